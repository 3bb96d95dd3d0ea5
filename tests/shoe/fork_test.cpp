// Shoes across fork(): a child never continues its parent's sequence unless
// the caller seeded the shoe, in which case both follow the seed.
#include "scripted_platform.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using Pairs = std::vector<std::pair<int, int>>;

// Runs `next` (a hand of eight) in the parent and in a child forked now;
// returns both hands.
std::pair<Pairs, Pairs> InParentAndChild(const std::function<Pairs()> &next)
{
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        const Pairs hand = next();
        std::vector<int> flat;
        for (auto [a, b] : hand) {
            flat.push_back(a);
            flat.push_back(b);
        }
        const auto bytes = static_cast<ssize_t>(flat.size() * sizeof(int));
        _exit(write(fds[1], flat.data(), static_cast<size_t>(bytes)) == bytes ? 0 : 1);
    }
    close(fds[1]);
    const Pairs parent = next();
    std::vector<int> flat(16);
    const ssize_t got = read(fds[0], flat.data(), flat.size() * sizeof(int));
    close(fds[0]);
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(got, static_cast<ssize_t>(flat.size() * sizeof(int)));
    Pairs fromChild;
    for (std::size_t i = 0; i + 1 < flat.size(); i += 2)
        fromChild.emplace_back(flat[i], flat[i + 1]);
    return {parent, fromChild};
}

Pairs ShuffleAndDealEight(ZANT_Shoe *shoe)
{
    EXPECT_EQ(shoe ? ZANT_ShoeShuffle(shoe) : ZANT_Shuffle(), ZANT_StatusOk);
    Pairs hand;
    for (int i = 0; i < 8; ++i) {
        std::int16_t a = 0, b = 0;
        EXPECT_EQ(shoe ? ZANT_ShoeDealADomino(shoe, &a, &b) : ZANT_DealADomino(&a, &b), ZANT_StatusOk);
        hand.emplace_back(a, b);
    }
    return hand;
}

using ForkedShoes = ShoeTest;

// A server that shuffles once and forks its workers: every worker must get
// other deals than its parent. Eight cards of a shuffled pack come out alike
// by chance about one time in 3 * 10^13.
TEST_F(ForkedShoes, AnUnseededChildDealsOtherPiecesThanItsParent)
{
    ZANT_Shoe *shoe = ZANT_CreateShoe();
    ASSERT_NE(shoe, nullptr);
    ASSERT_EQ(ZANT_ShoeAddStandardDeck(shoe, 0), ZANT_StatusOk);
    ASSERT_EQ(ZANT_AddStandardDeckToShoe(0), ZANT_StatusOk);
    ShuffleAndDealEight(shoe);
    ShuffleAndDealEight(nullptr);

    for (ZANT_Shoe *which : {shoe, static_cast<ZANT_Shoe *>(nullptr)}) {
        const auto [parent, child] = InParentAndChild([which] { return ShuffleAndDealEight(which); });
        ASSERT_EQ(parent.size(), 8u);
        EXPECT_NE(parent, child) << (which ? "a caller's shoe" : "the process's shoe")
                                 << " continued its parent's sequence in the child";
    }
    ZANT_DestroyShoe(shoe);
}

// What a seed promises holds on both sides of fork(): parent and child deal
// what the seed gives without any fork.
TEST_F(ForkedShoes, ASeededShoeFollowsItsSeedInParentAndChild)
{
    const auto seededRound = [](ZANT_Shoe *shoe) {
        if (shoe) {
            EXPECT_EQ(ZANT_ShoeSeed(shoe, 31337), ZANT_StatusOk);
        } else {
            ZANT_SeedShoe(31337);
        }
        ShuffleAndDealEight(shoe); // one round before the fork
        return ShuffleAndDealEight(shoe);
    };
    ZANT_Shoe *shoe = ZANT_CreateShoe();
    ASSERT_NE(shoe, nullptr);
    ASSERT_EQ(ZANT_ShoeAddChineseDominoes(shoe), ZANT_StatusOk);
    ASSERT_EQ(ZANT_AddChineseDominoesToShoe(), ZANT_StatusOk);
    const Pairs unforked = seededRound(shoe);
    EXPECT_EQ(seededRound(nullptr), unforked);

    for (ZANT_Shoe *which : {shoe, static_cast<ZANT_Shoe *>(nullptr)}) {
        if (which)
            ASSERT_EQ(ZANT_ShoeSeed(which, 31337), ZANT_StatusOk);
        else
            ZANT_SeedShoe(31337);
        ShuffleAndDealEight(which);
        const auto [parent, child] = InParentAndChild([which] { return ShuffleAndDealEight(which); });
        EXPECT_EQ(parent, unforked);
        EXPECT_EQ(child, unforked);
    }
    ZANT_DestroyShoe(shoe);
}

} // namespace
