#include "table.h"

#include "pairings.h"

#include <algorithm>
#include <limits>

namespace paigow {
namespace {

constexpr int32_t kWalletCeiling = std::numeric_limits<int16_t>::max();

} // namespace

Table::Table(PieceSource &shoe, Dialogue &dialogue)
    : shoe_(shoe)
    , dialogue_(dialogue)
{
}

void Table::onChanged(std::function<void()> listener)
{
    changed_.push_back(std::move(listener));
}

void Table::onRoundSettled(std::function<void(const SettledRound &)> listener)
{
    settled_.push_back(std::move(listener));
}

void Table::onGameEnded(std::function<void()> listener)
{
    ended_listeners_.push_back(std::move(listener));
}

void Table::notify()
{
    for (const auto &listener : changed_)
        listener();
}

void Table::startPlay()
{
    if (phase_ == Phase::Ended)
        return;
    bet_ = 0;
    wallet_ = kStartingWallet;
    // The shoe keeps its one set for the life of the program; every deal
    // reshuffles it.
    if (!shoeFilled_) {
        shoe_.addChineseDominoes();
        shoeFilled_ = true;
    }
    showTileBacks();
    notify();
}

// ---- commands -------------------------------------------------------------
// Each command changes the table and then tells the listeners once.

void Table::stake(int16_t dollars)
{
    if (!canStake(dollars))
        return;

    showTileBacks();
    wallet_ = static_cast<int16_t>(wallet_ - dollars);
    bet_ = static_cast<int16_t>(bet_ + dollars);
    if (bet_ == kMaximumBet)
        runDeal();
    notify();
}

void Table::deal()
{
    if (!isAvailable(Command::Deal))
        return;
    runDeal();
    notify();
}

void Table::runDeal()
{
    phase_ = Phase::Arranging;
    dealer_.line = {};
    player_.line.settled = false;

    player_.arrangement = 0;
    dealer_.arrangement = 0;
    // The number decides the shuffle: the shoe starts over from it.
    if (shoe_.canSeed())
        shoe_.seed(numbers_.take());
    shoe_.shuffle();
    for (int position = 0; position < kTilesPerSide; ++position) {
        dealTile(player_.tiles[position]);
        dealTile(dealer_.tiles[position]);
    }
    playerDealt_ = player_.tiles;

    player_.faceUp = true;
    nameHands(player_);
}

void Table::dealTile(Tile &tile)
{
    // The shoe hands the halves over in an order of its own; a shoe that
    // cannot deal leaves the last tile in the place.
    int16_t first = tile.low;
    int16_t second = tile.high;
    shoe_.dealDomino(&first, &second);
    tile = Tile(first, second);
}

void Table::arrange()
{
    if (!isAvailable(Command::Arrange))
        return;
    // A pairing that makes the same hands as the one shown (two tiles of one
    // kind) is passed over.
    const int16_t next = NextDifferentPairing(player_.arrangement, player_.tiles);
    while (player_.arrangement != next)
        NextArrangement(player_.arrangement, player_.tiles);
    player_.faceUp = true;
    nameHands(player_);
    notify();
}

void Table::arrangeAs(int16_t pairing)
{
    if (!isAvailable(Command::Arrange) || pairing < 0 || pairing >= kArrangements)
        return;
    if (player_.arrangement == pairing)
        return;
    // Stepping is what decides the order of the tiles in each hand; the
    // side is shown once, at the pairing asked for.
    while (player_.arrangement != pairing)
        NextArrangement(player_.arrangement, player_.tiles);
    player_.faceUp = true;
    nameHands(player_);
    notify();
}

void Table::pairTiles(int box, int other)
{
    arrangeAs(pairingJoining(player_.arrangement, box, other));
}

int16_t Table::pairingJoining(int16_t arrangement, int box, int other)
{
    if (box < 0 || box >= kTilesPerSide || other < 0 || other >= kTilesPerSide || box == other
        || arrangement < 0 || arrangement >= kArrangements)
        return -1;
    // Which tile, counted in the order dealt, each box holds under each
    // pairing: the first tile dealt never moves, its mate is the second,
    // third or fourth tile dealt.
    constexpr int kDealtAt[kArrangements][kTilesPerSide]{{0, 1, 2, 3}, {0, 2, 1, 3}, {0, 3, 1, 2}};
    const int a = kDealtAt[arrangement][box];
    const int b = kDealtAt[arrangement][other];
    // Pairing k joins the first tile dealt with tile k + 1; two tiles that
    // are not the first leave the first with the one remaining.
    const int mate = a == 0 ? b : b == 0 ? a : 6 - a - b;
    return static_cast<int16_t>(mate - 1);
}

void Table::done()
{
    if (!isAvailable(Command::Done))
        return;
    if (MoveHighHandUp(player_.tiles))
        nameHands(player_);
    showdown();
    phase_ = Phase::Betting;
    // Back to betting with nothing on the table: the place a new round would
    // have to start, and so where a wallet too thin for it ends the game.
    if (endIfBroke())
        return;
    notify();
}

void Table::showdown()
{
    const DealerPlay play = PlayDealer(player_.tiles, dealer_.tiles, dealer_.arrangement);

    dealer_.faceUp = true;
    nameHands(dealer_);
    player_.faceUp = true;
    nameHands(player_);

    // A 16-bit wallet that wrapped would turn a winner broke; it stops at
    // the largest amount it can hold instead.
    const int32_t settled = wallet_ + SettlementFor(play.result, bet_);
    wallet_ = static_cast<int16_t>(std::min(settled, kWalletCeiling));
    const SettledRound round{.stake = bet_,
                             .play = play,
                             .dealNumber = numbers_.last(),
                             .playerDealt = playerDealt_,
                             .playerArrangement = player_.arrangement,
                             .playerFinal = player_.tiles,
                             .dealerFinal = dealer_.tiles};
    for (const auto &listener : settled_)
        listener(round);
    for (SideView *side : {&dealer_, &player_}) {
        side->line.settled = true;
        side->line.result = play.result;
    }

    bet_ = 0;
}

void Table::resetWallet()
{
    if (!isAvailable(Command::ResetWallet))
        return;
    if (wallet_ > kStartingWallet && !dialogue_.confirmWalletReset())
        return;
    while (!dialogue_.askGamblingQuestion()) { }
    dialogue_.showHelpLine();

    // A stake on the table is dropped, not paid back.
    bet_ = 0;
    wallet_ = kStartingWallet;
    notify();
}

// ---- what the table shows -------------------------------------------------

void Table::nameHands(SideView &side)
{
    if (!side.line.settled) {
        side.line = {.named = true,
                     .low = HandAt(side.tiles, kLowHandFirst),
                     .high = HandAt(side.tiles, kHighHandFirst)};
    }
}

void Table::showTileBacks()
{
    player_.faceUp = false;
    dealer_.faceUp = false;
}

bool Table::endIfBroke()
{
    // A stake the wallet covered is always played: only a table back to
    // betting with no bet on it, where a new round would have to start, can
    // find the wallet too thin for the smallest stake.
    if (phase_ != Phase::Betting || bet_ != 0 || wallet_ >= kMinimumStake)
        return false;
    // The player sees the table that ended the game behind the message.
    notify();
    dialogue_.announceBrokeEnding();
    phase_ = Phase::Ended;
    for (const auto &listener : ended_listeners_)
        listener();
    return true;
}

// ---- state ----------------------------------------------------------------

bool Table::isAvailable(Command command) const
{
    switch (command) {
    case Command::Stake:
    case Command::ResetWallet: return phase_ == Phase::Betting;
    case Command::Deal: return phase_ == Phase::Betting && bet_ > 0;
    case Command::Arrange:
    case Command::Done: return phase_ == Phase::Arranging;
    }
    return false;
}

bool Table::canStake(int16_t dollars) const
{
    return isAvailable(Command::Stake) && std::find(kStakes.begin(), kStakes.end(), dollars) != kStakes.end()
        && bet_ + dollars <= kMaximumBet && wallet_ >= dollars;
}

bool Table::canChooseNextDeal() const
{
    return isAvailable(Command::Stake) && shoe_.canSeed();
}

bool Table::canReplayLastDeal() const
{
    return canChooseNextDeal() && numbers_.last() != 0;
}

bool Table::queueDeal(uint32_t number)
{
    if (!canChooseNextDeal() || !numbers_.queue(number))
        return false;
    notify();
    return true;
}

bool Table::replayLastDeal()
{
    if (!canReplayLastDeal() || !numbers_.queueLast())
        return false;
    notify();
    return true;
}

std::optional<HandRanking> Table::handAt(Side side, int box) const
{
    const SideView &v = view(side);
    if (box < 0 || box >= kTilesPerSide || !v.faceUp)
        return std::nullopt;
    return RankHand(HandAt(v.tiles, box - box % 2));
}

void Table::setWalletForTesting(int16_t wallet)
{
    wallet_ = wallet;
    notify();
}

} // namespace paigow
