// Thousands of rounds on shuffled deals with random stakes and random
// pairings, each checked against the rules written a second time: the
// dealer's choice with the tie-break, the money, the final positions of both
// sides and what both rank lines say.
#include "test_support.h"

#include "hand_ranking.h"
#include "reference.h"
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
class ShuffledShoe : public PieceSource
{
public:
    explicit ShuffledShoe(std::mt19937 &rng)
        : rng_(rng)
    {
    }

    void addChineseDominoes() override
    {
        for (const Tile &tile : ChineseSetTiles())
            set_.push_back({tile.low, tile.high});
    }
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

using reference::RefHand;
using reference::Split;

std::string NameOf(const RefHand &hand)
{
    return HandName(RankHand({hand.a, hand.b}));
}
std::string DescriptionOf(const RefHand &hand)
{
    return HandDescription(RankHand({hand.a, hand.b}));
}

// A side's hands as they stand: low hand at 0-1, high hand at 2-3.
std::string Text(const Split &s)
{
    return s.low.a.text() + " " + s.low.b.text() + " " + s.high.a.text() + " " + s.high.b.text();
}

// The tiles of pairing k as they stand before Done.
Split Standing(const SideTiles &dealt, int k)
{
    const int mate = k + 1;
    std::array<Tile, 2> rest{};
    int n = 0;
    for (int i = 1; i < kTilesPerSide; ++i)
        if (i != mate)
            rest[n++] = dealt[i];
    return {{dealt[0], dealt[mate]}, {rest[0], rest[1]}};
}

TEST(TablePropertyTest, RandomRoundsMoveMoneyAndTilesAsTheRulesSay)
{
    std::mt19937 rng(20240611);
    ShuffledShoe shoe(rng);
    ScriptedDialogue dialogue; // answers yes to everything
    Table table(shoe, dialogue);
    TableSnapshot lastShown{};
    table.onChanged([&] { lastShown = Snapshot(table); });
    table.startPlay();

    auto chance = [&rng](int inN) { return std::uniform_int_distribution<int>(1, inN)(rng) == 1; };
    auto pick = [&rng](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
    // After every command the window's last refresh showed the final state.
    auto checkShown = [&] { ASSERT_EQ(lastShown, Snapshot(table)); };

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

        const int16_t walletBefore = table.wallet();
        // Stakes: random buttons until $25 deals or the player presses Deal.
        while (!table.isAvailable(Command::Done)) {
            const int16_t stake = kStakes[pick(0, static_cast<int>(kStakes.size()) - 1)];
            const int16_t wallet = table.wallet();
            const int16_t bet = table.bet();
            const bool accepted = bet + stake <= kMaximumBet && wallet >= stake;
            table.stake(stake);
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
        SideTiles player{};
        SideTiles dealer{};
        for (int i = 0; i < 4; ++i) {
            player[i] = Tile(shoe.dealt[2 * i].first, shoe.dealt[2 * i].second);
            dealer[i] = Tile(shoe.dealt[2 * i + 1].first, shoe.dealt[2 * i + 1].second);
        }
        ASSERT_EQ(SideText(table.tiles(Side::Dealer)), SideText(dealer));

        const int arranges = pick(0, 5);
        int arrangement = 0;
        for (int i = 0; i < arranges; ++i) {
            table.arrange();
            checkShown();
            arrangement = reference::NextArranged(player, arrangement);
            const Split shown = Standing(player, arrangement);
            ASSERT_EQ(SideText(table.tiles(Side::Player)), Text(shown));
            ASSERT_EQ(Caption(table, Side::Player),
                      "Player has " + NameOf(shown.low) + " and " + NameOf(shown.high));
            ASSERT_FALSE(table.rankLine(Side::Player).settled);
        }

        table.done();
        checkShown();

        const Split playerFinal = reference::Pairing(player, arrangement);
        const DealerPlay expected = reference::PlayOf(playerFinal, dealer);
        const Split dealerFinal = reference::Pairing(dealer, expected.arrangement);
        ++outcomes[static_cast<int>(expected.result)];
        ++pairings[expected.arrangement];

        ASSERT_EQ(SideText(table.tiles(Side::Player)), Text(playerFinal));
        ASSERT_EQ(SideText(table.tiles(Side::Dealer)), Text(dealerFinal));
        ASSERT_EQ(table.arrangement(Side::Dealer), expected.arrangement);
        ASSERT_EQ(table.arrangement(Side::Player), arrangement);

        int payout = 0;
        const char *dealerResult = " - Winner";
        const char *playerResult = " - LOSE";
        if (expected.result == DealerResult::Pushes) {
            payout = stake;
            dealerResult = " - Push";
            playerResult = " - PUSH";
        } else if (expected.result == DealerResult::Concedes) {
            payout = 2 * stake - 1;
            dealerResult = " - Lose";
            playerResult = " - WINNER";
        }
        const int unbounded = walletBefore - stake + payout;
        ceilingHits += unbounded > kWalletCeiling;
        ASSERT_EQ(table.wallet(), std::min(unbounded, int{kWalletCeiling}));
        ASSERT_EQ(table.bet(), 0);
        ASSERT_EQ(WalletLine(table), "Wallet: $" + std::to_string(table.wallet()) + "   Bet: $0");

        ASSERT_EQ(Caption(table, Side::Dealer),
                  "Dealer has " + NameOf(dealerFinal.low) + " and " + NameOf(dealerFinal.high)
                      + dealerResult);
        ASSERT_EQ(Caption(table, Side::Player),
                  "Player has " + NameOf(playerFinal.low) + " and " + NameOf(playerFinal.high)
                      + playerResult);
        ASSERT_TRUE(table.rankLine(Side::Dealer).settled);
        ASSERT_TRUE(table.rankLine(Side::Player).settled);

        for (const auto &[side, sides] :
             {std::pair{Side::Player, playerFinal}, std::pair{Side::Dealer, dealerFinal}}) {
            for (int box = 0; box < 4; ++box) {
                const RefHand &hand = box < 2 ? sides.low : sides.high;
                ASSERT_EQ(Description(table, side, box), DescriptionOf(hand));
            }
        }

        ASSERT_TRUE(table.isAvailable(Command::Stake));
        ASSERT_TRUE(table.isAvailable(Command::ResetWallet));
        ASSERT_FALSE(table.isAvailable(Command::Deal));
        ASSERT_FALSE(table.isAvailable(Command::Arrange));
        ASSERT_FALSE(table.isAvailable(Command::Done));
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
