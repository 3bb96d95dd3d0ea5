// How long ranking a hand and ending a deal take.
#include "showdown.h"
#include "table.h"
#include "tiles.h"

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

std::vector<std::pair<int16_t, int16_t>> ChineseSet()
{
    std::vector<std::pair<int16_t, int16_t>> set;
    for (auto pair : {std::pair<int16_t, int16_t>{6, 6}, {1, 1}, {4, 4}, {1, 3}, {5, 5}, {3, 3},
                      {2, 2}, {5, 6}, {4, 6}, {1, 6}, {1, 5}}) {
        set.push_back(pair);
        set.push_back(pair);
    }
    for (auto single : {std::pair<int16_t, int16_t>{4, 5}, {3, 6}, {3, 5}, {2, 6}, {3, 4}, {2, 5},
                        {1, 4}, {2, 3}, {1, 2}, {2, 4}})
        set.push_back(single);
    return set;
}

class ShuffledShoe : public PieceSource {
public:
    void addChineseDominoes() override { set_ = ChineseSet(); }
    void shuffle() override
    {
        std::shuffle(set_.begin(), set_.end(), rng_);
        next_ = 0;
    }
    void dealDomino(int16_t *first, int16_t *second) override
    {
        *first = set_[next_].first;
        *second = set_[next_].second;
        next_ = (next_ + 1) % set_.size();
    }

private:
    std::mt19937 rng_{12345};
    std::vector<std::pair<int16_t, int16_t>> set_;
    size_t next_ = 0;
};

class QuietDialogue : public Dialogue {
public:
    int32_t showMsgBox(const std::string &, int32_t) override { return paigow::msgbox::kResultOk; }
    void endProgram() override {}
};

// Every ordered pair of two different tiles of the set, in turn.
void BM_RankHand(benchmark::State &state)
{
    const auto set = ChineseSet();
    std::vector<std::pair<size_t, size_t>> hands;
    for (size_t i = 0; i < set.size(); ++i)
        for (size_t j = 0; j < set.size(); ++j)
            if (i != j)
                hands.emplace_back(i, j);
    size_t next = 0;
    int16_t rank = 0;
    std::string description;
    for (auto _ : state) {
        const auto &[a, b] = hands[next];
        next = (next + 1) % hands.size();
        std::string name = paigow::RankHand(set[a].first, set[a].second, set[b].first,
                                            set[b].second, rank, description);
        benchmark::DoNotOptimize(name);
        benchmark::DoNotOptimize(rank);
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
        table.bet(paigow::kBetButtons - 1); // $25 deals at once
        state.ResumeTiming();
        table.done();
        benchmark::DoNotOptimize(table.wallet());
    }
}
BENCHMARK(BM_Showdown);

// The dealer's part alone, on the same kind of deals.
void BM_PlayDealer(benchmark::State &state)
{
    auto set = ChineseSet();
    std::mt19937 rng(777);
    std::vector<std::pair<paigow::SideTiles, paigow::SideTiles>> deals(1024);
    for (auto &[player, dealer] : deals) {
        std::shuffle(set.begin(), set.end(), rng);
        for (int i = 0; i < paigow::kTilesPerSide; ++i) {
            player.low[i] = set[2 * i].first;
            player.high[i] = set[2 * i].second;
            dealer.low[i] = set[2 * i + 1].first;
            dealer.high[i] = set[2 * i + 1].second;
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
