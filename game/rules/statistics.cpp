#include "statistics.h"

#include "showdown.h"

#include <algorithm>

namespace paigow {
namespace {

constexpr int16_t kLastDealerPlay = kDealerWinsBase + kArrangements - 1; // 6

} // namespace

void SessionStatistics::record(int16_t bet, int16_t dealerPlay)
{
    if (bet < 1 || dealerPlay < kDealerConcedes || dealerPlay > kLastDealerPlay)
        return;
    // The stake left the wallet when it was bet; the settlement gives back
    // what the round paid, so the round nets the difference.
    const int32_t net = SettlementFor(dealerPlay, bet) - bet;
    staked_ += bet;
    if (dealerPlay == kDealerConcedes) {
        ++wins_;
        moneyWon_ += net;
        biggestWin_ = std::max(biggestWin_, net);
    } else if (dealerPlay < kDealerWinsBase) {
        ++pushes_;
    } else {
        ++losses_;
        moneyLost_ -= net;
    }
}

bool SessionStatistics::follow(const Table &table)
{
    const uint32_t settled = table.roundsSettled();
    if (settled == roundsSeen_)
        return false;
    // A count that went down belongs to another table: start following it.
    const bool newRound = settled > roundsSeen_;
    roundsSeen_ = settled;
    if (newRound)
        record(table.lastRound());
    return newRound;
}

double SessionStatistics::returnPerDollar() const
{
    if (staked_ == 0)
        return 0.0;
    return static_cast<double>(net()) / static_cast<double>(staked_);
}

void SessionStatistics::clear()
{
    const uint32_t seen = roundsSeen_;
    *this = SessionStatistics();
    roundsSeen_ = seen;
}

} // namespace paigow
