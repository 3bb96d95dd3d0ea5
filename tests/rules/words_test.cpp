// The game's English words for the rules' values, letter for letter as the
// game has always written them (no translation is loaded in these tests).
#include "test_support.h"

#include "gamewords.h"

#include <gtest/gtest.h>

namespace paigow::testing {
namespace {

// Pins the exact English that GameWords produces for messages, wallet amounts, tiles, rank lines
// and hands. The tests pass rule values straight to the GameWords functions and compare the
// converted strings, so a changed space or capital fails. Hands go through RankHand first, and the
// last test checks that value itself, field by field, before it becomes text. No table is needed,
// and the tests share no state.
TEST(WordsTest, TableMessagesKeepTheirEnglish)
{
    EXPECT_EQ(GameWords::confirmWalletReset().toStdString(),
              "Are you sure you wish to reset your wallet back to $500.00?");
    EXPECT_EQ(GameWords::gamblingQuestion().toStdString(), "Do you have a gambling problem?");
    EXPECT_EQ(GameWords::helpLine().toStdString(),
              "The first step to recovery is to admit you need help.\n\n"
              "If you need help with a gambling problem in the US, call 1-800-GAMBLER");
    EXPECT_EQ(GameWords::brokeEnding().toStdString(),
              "Congratulations! You are flat broke. I hope you learned your lesson. Gambling is evil.");
}

// No problem gives an empty text. The limit 999999999 is written out in each of the other
// messages, so changing the accepted range means changing these strings as well.
TEST(WordsTest, DealNumberProblemsKeepTheirEnglish)
{
    const struct {
        DealNumberProblem problem;
        const char *text;
    } cases[] = {
        {DealNumberProblem::None, ""},
        {DealNumberProblem::Empty, "Type a deal number from 1 to 999999999."},
        {DealNumberProblem::NotDigits, "A deal number is digits only (0 to 9), from 1 to 999999999."},
        {DealNumberProblem::Zero, "There is no deal 0: deals are numbered from 1 to 999999999."},
        {DealNumberProblem::TooLarge, "Deals are numbered from 1 to 999999999 only."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GameWords::dealNumberProblem(c.problem).toStdString(), c.text);
}

// 32767 is the largest int16_t, the type in which TableSnapshot holds the wallet, and it must
// print without a sign or thousands separator. A bet is shown even beside an empty wallet, and the
// tile given as 4, 2 prints as 2/4 because Tile puts its low half first.
TEST(WordsTest, WalletLineAndTilesKeepTheirEnglish)
{
    EXPECT_EQ(GameWords::walletLine(500, 0).toStdString(), "Wallet: $500   Bet: $0");
    EXPECT_EQ(GameWords::walletLine(32767, 25).toStdString(), "Wallet: $32767   Bet: $25");
    EXPECT_EQ(GameWords::walletLine(0, 5).toStdString(), "Wallet: $0   Bet: $5");
    EXPECT_EQ(GameWords::tile(Tile(4, 2)).toStdString(), "2/4");
}

// An unnamed line says nothing; an unsettled one has no outcome.
TEST(WordsTest, RankLinesBeforeTheShowdown)
{
    EXPECT_EQ(GameWords::rankLine(Side::Player, RankLine{}).toStdString(), "");
    // The low hand is a wild one: 1/2 counts as 6, and 6 + 9 = 15 leaves 5, hence *5*. The settled
    // flag and the result keep their defaults, and no outcome follows the hands.
    const RankLine line{.named = true, .low = {Tile(1, 2), Tile(4, 5)}, .high = {Tile(4, 5), Tile(3, 6)}};
    EXPECT_EQ(GameWords::rankLine(Side::Player, line).toStdString(), "Player has *5* and Gow 13");
    EXPECT_EQ(GameWords::rankLine(Side::Dealer, line).toStdString(), "Dealer has *5* and Gow 13");
}

// A settled line keeps the classic English outcome after its hands, on
// each side and for each result.
TEST(WordsTest, RankLinesAfterTheShowdown)
{
    const RankLine dealt{.named = true, .low = {Tile(1, 2), Tile(4, 5)}, .high = {Tile(4, 5), Tile(3, 6)}};
    // The result is told from the dealer's side, so Concedes is a win for the player and Wins is a
    // loss. The player's outcome is in capitals and the dealer's is not, which is why each result
    // is listed once per side.
    const struct {
        Side side;
        DealerResult result;
        const char *text;
    } cases[] = {
        {Side::Player, DealerResult::Concedes, "Player has *5* and Gow 13 - WINNER"},
        {Side::Dealer, DealerResult::Concedes, "Dealer has *5* and Gow 13 - Lose"},
        {Side::Player, DealerResult::Pushes, "Player has *5* and Gow 13 - PUSH"},
        {Side::Dealer, DealerResult::Pushes, "Dealer has *5* and Gow 13 - Push"},
        {Side::Player, DealerResult::Wins, "Player has *5* and Gow 13 - LOSE"},
        {Side::Dealer, DealerResult::Wins, "Dealer has *5* and Gow 13 - Winner"},
    };
    for (const auto &c : cases) {
        // Each case starts from a fresh copy, so the flag and result set for one cannot leak into
        // the next.
        RankLine line = dealt;
        line.settled = true;
        line.result = c.result;
        EXPECT_EQ(GameWords::rankLine(c.side, line).toStdString(), c.text);
    }
}

// Every named hand by its English name and its rank, best first, as the
// classic game wrote them.
TEST(WordsTest, NamedHandsKeepTheirNameAndRank)
{
    // The number in a name is the rank of the hand, and the cases run from 1 to 20 without a gap;
    // point hands start at 21. Wong and Gong each have two ranks, the better one with 6/6 and the
    // other with 1/1.
    const struct {
        Hand hand;
        const char *name;
    } cases[] = {
        {{Tile(1, 2), Tile(2, 4)}, "Gee Joon 1"}, {{Tile(6, 6), Tile(6, 6)}, "Teen 2"},
        {{Tile(1, 1), Tile(1, 1)}, "Day 3"},      {{Tile(4, 4), Tile(4, 4)}, "Yun 4"},
        {{Tile(1, 3), Tile(1, 3)}, "Gor 5"},      {{Tile(5, 5), Tile(5, 5)}, "Mooy 6"},
        {{Tile(3, 3), Tile(3, 3)}, "Chong 7"},    {{Tile(2, 2), Tile(2, 2)}, "Bon 8"},
        {{Tile(5, 6), Tile(5, 6)}, "Foo 9"},      {{Tile(4, 6), Tile(4, 6)}, "Ping 10"},
        {{Tile(1, 6), Tile(1, 6)}, "Tit 11"},     {{Tile(1, 5), Tile(1, 5)}, "Look 12"},
        {{Tile(4, 5), Tile(3, 6)}, "Gow 13"},     {{Tile(3, 5), Tile(2, 6)}, "Bot 14"},
        {{Tile(3, 4), Tile(2, 5)}, "Chit 15"},    {{Tile(1, 4), Tile(2, 3)}, "NG 16"},
        {{Tile(6, 6), Tile(3, 6)}, "Wong 17"},    {{Tile(1, 1), Tile(4, 5)}, "Wong 18"},
        {{Tile(6, 6), Tile(2, 6)}, "Gong 19"},    {{Tile(1, 1), Tile(3, 5)}, "Gong 20"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GameWords::handName(RankHand(c.hand)).toStdString(), c.name);
}

// The values the words are made from, worked by hand.
TEST(WordsTest, HandsAreGivenAsValues)
{
    // After the kind, rank and two tiles come the points, the full total and the value given to
    // the wild tile: 5, 15, 6 reads as 15->5 with the wild as 6. Plain points carry 0 in the last
    // place. The tile order is part of the value: Wong puts 6/6 first and wild hands put the wild
    // tile first, whichever way they were given, while Gee Joon and unmatched pairs keep the given
    // order.
    const struct {
        Hand hand;
        HandRanking expected;
    } cases[] = {
        {{Tile(4, 5), Tile(6, 6)}, {HandKind::Wong, 17, Tile(6, 6), Tile(4, 5)}},
        {{Tile(1, 1), Tile(3, 5)}, {HandKind::Gong, 20, Tile(1, 1), Tile(3, 5)}},
        {{Tile(2, 4), Tile(1, 2)}, {HandKind::GeeJoon, 1, Tile(2, 4), Tile(1, 2)}},
        {{Tile(3, 6), Tile(4, 5)}, {HandKind::Unmatched, 13, Tile(3, 6), Tile(4, 5)}},
        {{Tile(1, 5), Tile(1, 5)}, {HandKind::Pair, 12, Tile(1, 5), Tile(1, 5)}},
        {{Tile(4, 5), Tile(1, 2)}, {HandKind::WildPoints, 25, Tile(1, 2), Tile(4, 5), 5, 15, 6}},
        {{Tile(3, 3), Tile(2, 4)}, {HandKind::WildPoints, 21, Tile(2, 4), Tile(3, 3), 9, 9, 3}},
        {{Tile(6, 6), Tile(1, 1)}, {HandKind::Points, 26, Tile(6, 6), Tile(1, 1), 4, 14, 0}},
    };
    for (const auto &c : cases) {
        // Names the case in a failure message by its expected hand, since the loop runs all of
        // them through one comparison.
        SCOPED_TRACE(HandName(c.expected));
        EXPECT_EQ(RankHand(c.hand), c.expected);
    }
}

} // namespace
} // namespace paigow::testing
