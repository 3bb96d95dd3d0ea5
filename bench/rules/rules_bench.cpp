// How long ranking a hand and ending a deal take.
#include "hand_ranking.h"
#include "round_review.h"
#include "showdown.h"
#include "table.h"
#include "tile_catalogue.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using paigow::Dialogue;
using paigow::PieceSource;
using paigow::Table;

std::vector<paigow::Tile> ChineseSetTiles()
{
    std::vector<paigow::Tile> set;
    for (const paigow::TileKind &kind : paigow::ChineseSet())
        set.insert(set.end(), kind.copies, kind.tile);
    return set;
}

class ShuffledShoe : public PieceSource
{
public:
    void addChineseDominoes() override { set_ = ChineseSetTiles(); }
    void shuffle() override
    {
        std::shuffle(set_.begin(), set_.end(), rng_);
        next_ = 0;
    }
    void dealDomino(int16_t *first, int16_t *second) override
    {
        *first = set_[next_].low;
        *second = set_[next_].high;
        next_ = (next_ + 1) % set_.size();
    }

private:
    std::mt19937 rng_{12345};
    std::vector<paigow::Tile> set_;
    size_t next_ = 0;
};

class QuietDialogue : public Dialogue
{
public:
    bool confirmWalletReset() override { return true; }
    bool askGamblingQuestion() override { return true; }
    void showHelpLine() override { }
    void announceBrokeEnding() override { }
};

// Every ordered pair of two different tiles of the set, in turn.
void BM_RankHand(benchmark::State &state)
{
    const auto set = ChineseSetTiles();
    std::vector<std::pair<size_t, size_t>> hands;
    for (size_t i = 0; i < set.size(); ++i)
        for (size_t j = 0; j < set.size(); ++j)
            if (i != j)
                hands.emplace_back(i, j);
    size_t next = 0;
    for (auto _ : state) {
        const auto &[a, b] = hands[next];
        next = (next + 1) % hands.size();
        paigow::HandRanking ranking = paigow::RankHand({set[a], set[b]});
        benchmark::DoNotOptimize(ranking);
    }
}
BENCHMARK(BM_RankHand);

// Done on a freshly dealt table: the player's final hands, the dealer's
// search, both sides shown, the settlement and the wallet line.
void BM_Showdown(benchmark::State &state)
{
    ShuffledShoe shoe;
    QuietDialogue dialogue;
    Table table(shoe, dialogue);
    table.startPlay();
    for (auto _ : state) {
        state.PauseTiming();
        if (table.wallet() < 100)
            table.setWalletForTesting(500);
        table.stake(paigow::kMaximumBet); // $25 deals at once
        state.ResumeTiming();
        table.done();
        benchmark::DoNotOptimize(table.wallet());
    }
}
BENCHMARK(BM_Showdown);

// Done with the coach following the table, as the game plays it: the
// showdown and the review of the round (the hint's count of all three
// pairings). It runs on the window's thread, so it must stay far below what
// a player notices (goal: under 20 ms).
void BM_ShowdownWithCoach(benchmark::State &state)
{
    ShuffledShoe shoe;
    QuietDialogue dialogue;
    Table table(shoe, dialogue);
    paigow::Coach coach;
    coach.follow(table);
    benchmark::DoNotOptimize(&paigow::ChineseSetHoldings()); // built once per run
    table.startPlay();
    for (auto _ : state) {
        state.PauseTiming();
        if (table.wallet() < 100)
            table.setWalletForTesting(500);
        table.stake(paigow::kMaximumBet);
        state.ResumeTiming();
        table.done();
        benchmark::DoNotOptimize(coach.lastReview()->givenAway());
    }
    state.SetLabel("goal: under 20 ms");
}
BENCHMARK(BM_ShowdownWithCoach)->Unit(benchmark::kMicrosecond);

// The dealer's part alone, on the same kind of deals.
void BM_PlayDealer(benchmark::State &state)
{
    auto set = ChineseSetTiles();
    std::mt19937 rng(777);
    std::vector<std::pair<paigow::SideTiles, paigow::SideTiles>> deals(1024);
    for (auto &[player, dealer] : deals) {
        std::shuffle(set.begin(), set.end(), rng);
        for (int i = 0; i < paigow::kTilesPerSide; ++i) {
            player[i] = set[2 * i];
            dealer[i] = set[2 * i + 1];
        }
        paigow::MoveHighHandUp(player);
    }
    size_t next = 0;
    for (auto _ : state) {
        auto [player, dealer] = deals[next];
        next = (next + 1) % deals.size();
        int16_t arrangement = 0;
        benchmark::DoNotOptimize(paigow::PlayDealer(player, dealer, arrangement));
    }
}
BENCHMARK(BM_PlayDealer);

} // namespace

BENCHMARK_MAIN();
