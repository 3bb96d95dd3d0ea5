// Thousands of rounds on shuffled deals with random stakes and random
// pairings, each checked against a plain re-working of the rules: the
// dealer's choice by brute force with the tie-break, the money, the final
// positions of both sides and what both rank lines say.
#include "test_support.h"

#include "table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

namespace paigow::testing {
namespace {

constexpr int kRounds = 5000;
constexpr int16_t kWalletCeiling = 32767;

// The real set, shuffled by a seeded generator; each tile comes out with its
// halves in either order, as the library may hand them over.
class ShuffledShoe : public PieceSource {
public:
    explicit ShuffledShoe(std::mt19937 &rng) : rng_(rng) {}

    void addChineseDominoes() override { set_ = ChineseSet(); }
    void shuffle() override
    {
        order_ = set_;
        std::shuffle(order_.begin(), order_.end(), rng_);
        for (Halves &tile : order_) {
            if (rng_() & 1)
                std::swap(tile.first, tile.second);
        }
        next_ = 0;
        dealt.clear();
    }
    void dealDomino(int16_t *first, int16_t *second) override
    {
        if (next_ >= order_.size()) {
            ADD_FAILURE() << "dealt past the end of the shoe";
            return;
        }
        *first = order_[next_].first;
        *second = order_[next_].second;
        dealt.push_back(order_[next_++]);
    }

    std::vector<Halves> dealt; // this round's tiles, as handed over

private:
    std::mt19937 &rng_;
    std::vector<Halves> set_;
    std::vector<Halves> order_;
    size_t next_ = 0;
};

// Remembers what the table looked like at its last refresh.
class LastViewListener : public TableListener {
public:
    explicit LastViewListener(const Table &table) : table_(table) {}
    void tableChanged() override { last = Snapshot(table_); }
    TableSnapshot last{};

private:
    const Table &table_;
};

struct Hand {
    Halves first, second;
};

Halves LowFirst(Halves tile)
{
    return tile.first <= tile.second ? tile : Halves{tile.second, tile.first};
}

int16_t RankOf(const Hand &hand)
{
    int16_t rank = 0;
    std::string description;
    RankHand(hand.first.first, hand.first.second, hand.second.first, hand.second.second, rank,
             description);
    return rank;
}

std::string NameOf(const Hand &hand)
{
    int16_t rank = 0;
    std::string description;
    return RankHand(hand.first.first, hand.first.second, hand.second.first, hand.second.second,
                    rank, description);
}

std::string DescriptionOf(const Hand &hand)
{
    int16_t rank = 0;
    std::string description;
    RankHand(hand.first.first, hand.first.second, hand.second.first, hand.second.second, rank,
             description);
    return description;
}

int16_t BestOf(const Hand &hand)
{
    return BestTileRank(hand.first.first, hand.first.second, hand.second.first,
                        hand.second.second);
}

// The dealer takes a hand with a better rank, or with the same rank and a
// best tile at least as good.
bool DealerTakes(const Hand &dealer, const Hand &player)
{
    if (RankOf(dealer) != RankOf(player))
        return RankOf(dealer) < RankOf(player);
    return BestOf(dealer) <= BestOf(player);
}

// Which dealt tiles form the two hands of each pairing.
constexpr std::array<std::array<int, 4>, 3> kPairings{{{0, 1, 2, 3}, {0, 2, 1, 3}, {0, 3, 1, 2}}};

struct Sides {
    Hand low, high; // as they stand at positions 0-1 and 2-3
};

Sides Pair(const std::array<Halves, 4> &dealt, int pairing)
{
    const auto &p = kPairings[pairing];
    return {{dealt[p[0]], dealt[p[1]]}, {dealt[p[2]], dealt[p[3]]}};
}

// Final play: the hand with the strictly better rank goes to 2-3.
Sides Final(Sides sides)
{
    if (RankOf(sides.low) < RankOf(sides.high))
        std::swap(sides.low, sides.high);
    return sides;
}

std::string Text(const Sides &s)
{
    auto tile = [](Halves t) { return std::to_string(t.first) + "/" + std::to_string(t.second); };
    return tile(s.low.first) + " " + tile(s.low.second) + " " + tile(s.high.first) + " " +
           tile(s.high.second);
}

enum class Outcome { DealerWins, Push, PlayerWins };

struct Expected {
    Outcome outcome;
    int pairing;
};

Expected DealerChoice(const std::array<Halves, 4> &dealer, const Sides &player)
{
    int firstSplit = -1;
    for (int k = 0; k < 3; ++k) {
        const Sides pairing = Pair(dealer, k);
        // The dealer's stronger hand meets the player's stronger hand; with
        // equal ranks the hand at 2-3 counts as the stronger.
        const bool firstStronger = RankOf(pairing.low) < RankOf(pairing.high);
        const Hand &high = firstStronger ? pairing.low : pairing.high;
        const Hand &low = firstStronger ? pairing.high : pairing.low;
        const bool takesHigh = DealerTakes(high, player.high);
        const bool takesLow = DealerTakes(low, player.low);
        if (takesHigh && takesLow)
            return {Outcome::DealerWins, k};
        if (takesHigh != takesLow && firstSplit < 0)
            firstSplit = k;
    }
    if (firstSplit >= 0)
        return {Outcome::Push, firstSplit};
    return {Outcome::PlayerWins, 0};
}

TEST(TablePropertyTest, RandomRoundsMoveMoneyAndTilesAsTheRulesSay)
{
    std::mt19937 rng(20240611);
    ShuffledShoe shoe(rng);
    ScriptedDialogue dialogue; // answers OK to everything: never "No"
    Table table(shoe, dialogue);
    LastViewListener view(table);
    table.setListener(&view);
    table.startPlay();

    auto chance = [&rng](int inN) { return std::uniform_int_distribution<int>(1, inN)(rng) == 1; };
    auto pick = [&rng](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(rng);
    };
    // After every command the window's last refresh showed the final state.
    auto checkShown = [&] { ASSERT_EQ(view.last, Snapshot(table)); };

    std::array<int, 3> outcomes{};
    std::array<int, 3> pairings{};
    int ceilingHits = 0;

    for (int round = 0; round < kRounds && !HasFatalFailure(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Keep the game going, and now and then play near the ceiling.
        if (table.wallet() < 30 || (table.wallet() > 1000 && chance(8))) {
            table.resetWallet();
            ASSERT_EQ(table.wallet(), 500);
            checkShown();
        }
        if (chance(40)) {
            table.setWalletForTesting(static_cast<int16_t>(pick(32690, kWalletCeiling)));
            checkShown();
        }
        if (chance(10)) {
            table.toggleRankingTips();
            checkShown();
        }

        const int16_t walletBefore = table.wallet();
        // Stakes: random buttons until $25 deals or the player presses Deal.
        while (!table.isEnabled(Command::Done)) {
            const int index = pick(0, kBetButtons - 1);
            const int16_t stake = static_cast<int16_t>((index + 1) * 5);
            const int16_t wallet = table.wallet();
            const int16_t bet = table.bet();
            const bool accepted = bet + stake <= kMaximumBet && wallet >= stake;
            table.bet(index);
            checkShown();
            ASSERT_EQ(table.wallet(), accepted ? wallet - stake : wallet);
            if (table.bet() < kMaximumBet) {
                ASSERT_EQ(table.bet(), accepted ? bet + stake : bet);
                if (table.bet() > 0 && chance(3)) {
                    table.deal();
                    checkShown();
                }
            }
        }
        ASSERT_FALSE(table.hasEnded());
        const int16_t stake = table.bet();
        ASSERT_EQ(table.wallet(), walletBefore - stake);

        // The deal: player from the 1st, 3rd, 5th and 7th tile, low half first.
        ASSERT_EQ(shoe.dealt.size(), 8u);
        std::array<Halves, 4> player{};
        std::array<Halves, 4> dealer{};
        for (int i = 0; i < 4; ++i) {
            player[i] = LowFirst(shoe.dealt[2 * i]);
            dealer[i] = LowFirst(shoe.dealt[2 * i + 1]);
        }
        ASSERT_EQ(SideText(table.tiles(Side::Dealer)), Text(Pair(dealer, 0)));

        const int arranges = pick(0, 5);
        for (int i = 0; i < arranges; ++i) {
            table.arrange();
            checkShown();
            if (chance(10)) {
                table.toggleTileRank();
                checkShown();
            }
            const Sides shown = Pair(player, (i + 1) % 3);
            ASSERT_EQ(SideText(table.tiles(Side::Player)), Text(shown));
            const std::string line = table.tileRankChecked()
                                         ? "Player has " + NameOf(shown.low) + " and " +
                                               NameOf(shown.high)
                                         : "";
            ASSERT_EQ(table.rankLine(Side::Player).caption, line);
        }

        table.done();
        checkShown();

        const Sides playerFinal = Final(Pair(player, arranges % 3));
        const Expected expected = DealerChoice(dealer, playerFinal);
        const Sides dealerFinal = Final(Pair(dealer, expected.pairing));
        ++outcomes[static_cast<int>(expected.outcome)];
        ++pairings[expected.pairing];

        ASSERT_EQ(SideText(table.tiles(Side::Player)), Text(playerFinal));
        ASSERT_EQ(SideText(table.tiles(Side::Dealer)), Text(dealerFinal));
        ASSERT_EQ(table.arrangement(Side::Dealer), expected.pairing);
        ASSERT_EQ(table.arrangement(Side::Player), arranges % 3);

        int payout = 0;
        const char *dealerResult = " - Winner";
        const char *playerResult = " - LOSE";
        if (expected.outcome == Outcome::Push) {
            payout = stake;
            dealerResult = " - Push";
            playerResult = " - PUSH";
        } else if (expected.outcome == Outcome::PlayerWins) {
            payout = 2 * stake - 1;
            dealerResult = " - Lose";
            playerResult = " - WINNER";
        }
        const int unbounded = walletBefore - stake + payout;
        ceilingHits += unbounded > kWalletCeiling;
        ASSERT_EQ(table.wallet(), std::min(unbounded, int{kWalletCeiling}));
        ASSERT_EQ(table.bet(), 0);
        ASSERT_EQ(table.walletLine(), "Wallet: $" + std::to_string(table.wallet()) + "   Bet: $0");

        ASSERT_EQ(table.rankLine(Side::Dealer).caption, "Dealer has " + NameOf(dealerFinal.low) +
                                                            " and " + NameOf(dealerFinal.high) +
                                                            dealerResult);
        ASSERT_EQ(table.rankLine(Side::Player).caption, "Player has " + NameOf(playerFinal.low) +
                                                            " and " + NameOf(playerFinal.high) +
                                                            playerResult);
        ASSERT_EQ(table.rankLine(Side::Dealer).tag, "NO");
        ASSERT_EQ(table.rankLine(Side::Player).tag, "NO");

        const bool tips = table.rankingTipsChecked();
        for (const auto &[side, sides] :
             {std::pair{Side::Player, playerFinal}, std::pair{Side::Dealer, dealerFinal}}) {
            for (int box = 0; box < 4; ++box) {
                const Hand &hand = box < 2 ? sides.low : sides.high;
                ASSERT_EQ(table.toolTip(side, box), tips ? DescriptionOf(hand) : "");
            }
        }

        ASSERT_TRUE(table.isEnabled(Command::Bet0));
        ASSERT_TRUE(table.isEnabled(Command::ResetWallet));
        ASSERT_FALSE(table.isEnabled(Command::Deal));
        ASSERT_FALSE(table.isEnabled(Command::Arrange));
        ASSERT_FALSE(table.isEnabled(Command::Done));
    }

    // The rounds reached every outcome, every pairing and the ceiling.
    for (int count : outcomes)
        EXPECT_GT(count, 0);
    for (int count : pairings)
        EXPECT_GT(count, 0);
    EXPECT_GT(ceilingHits, 0);
    EXPECT_FALSE(table.hasEnded());
}

} // namespace
} // namespace paigow::testing
