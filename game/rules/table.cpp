#include "table.h"

#include "showdown.h"

#include <algorithm>
#include <limits>

namespace paigow {
namespace {

constexpr int16_t kStakeStep = 5; // bet button i stakes (i + 1) x 5 dollars
constexpr int32_t kWalletCeiling = std::numeric_limits<int16_t>::max();

constexpr int32_t kBrokeStyle = msgbox::kIconInformation | msgbox::kBlink; // 192
constexpr int32_t kQuestionStyle = msgbox::kYesNo | msgbox::kIconQuestion |
                                   msgbox::kBlink | msgbox::kDefaultButton2; // 420
constexpr int32_t kHelpStyle = msgbox::kOk | msgbox::kIconInformation; // 64

constexpr const char *kBrokeMessage =
    "Congratulations! You are flat broke. I hope you learned your lesson. "
    "Gambling is evil.";
constexpr const char *kConfirmReset =
    "Are you sure you wish to reset your wallet back to $500.00?";
constexpr const char *kProblemQuestion = "Do you have a gambling problem?";
constexpr const char *kHelpLine =
    "The first step to recovery is to admit you need help.\r\n\r\n"
    "If you need help with a gambling problem in the US, call 1-800-GAMBLER";

constexpr const char *kFrozenTag = "NO";

const std::string kNoToolTip;

} // namespace

Table::Table(PieceSource &shoe, Dialogue &dialogue) : shoe_(shoe), dialogue_(dialogue) {}

void Table::setListener(TableListener *listener) { listener_ = listener; }

void Table::notify()
{
    if (listener_)
        listener_->tableChanged();
}

Table::SideView &Table::view(Side side) { return side == Side::Player ? player_ : dealer_; }

const Table::SideView &Table::view(Side side) const
{
    return side == Side::Player ? player_ : dealer_;
}

void Table::startPlay()
{
    if (ended_)
        return;
    bet_ = 0;
    wallet_ = kStartingWallet;
    dealer_.faceUp = false;
    player_.faceUp = false;
    // The shoe keeps its one set for the life of the program; every deal
    // reshuffles it.
    if (!shoeFilled_) {
        shoe_.addChineseDominoes();
        shoeFilled_ = true;
    }
    showTileBacks();
    showWallet();
}

// ---- commands -------------------------------------------------------------

void Table::bet(int index)
{
    if (ended_ || !betsEnabled_ || index < 0 || index >= kBetButtons)
        return;
    runBet(index);
}

void Table::runBet(int index)
{
    if (bet_ >= kMaximumBet)
        return;
    const int16_t stake = static_cast<int16_t>((index + 1) * kStakeStep);
    if (bet_ + stake > kMaximumBet || wallet_ < stake)
        return;

    dealEnabled_ = true;
    showTileBacks();
    wallet_ = static_cast<int16_t>(wallet_ - stake);
    bet_ = static_cast<int16_t>(bet_ + stake);
    showWallet();
    // A stake that broke the wallet ended the game: no deal follows it.
    if (ended_)
        return;
    if (bet_ == kMaximumBet)
        runDeal();
}

void Table::deal()
{
    if (ended_ || !dealEnabled_)
        return;
    runDeal();
}

void Table::runDeal()
{
    enableArranging(true);
    dealEnabled_ = false;
    dealer_.line.caption.clear();
    dealer_.line.tag.clear();
    player_.line.tag.clear();
    notify();

    player_.arrangement = 0;
    dealer_.arrangement = 0;
    shoe_.shuffle();
    for (int position = 0; position < kTilesPerSide; ++position) {
        dealTile(player_.tiles, position);
        dealTile(dealer_.tiles, position);
    }

    player_.faceUp = true;
    showPlayerTiles(false);
}

void Table::dealTile(SideTiles &tiles, int position)
{
    // The shoe hands the halves over in an order of its own; the table keeps
    // every tile low half first.
    shoe_.dealDomino(&tiles.low[position], &tiles.high[position]);
    if (tiles.high[position] < tiles.low[position])
        SwapValues(tiles.low[position], tiles.high[position]);
}

void Table::arrange()
{
    if (ended_ || !arrangeEnabled_)
        return;
    NextArrangement(player_.arrangement, player_.tiles);
    player_.faceUp = true;
    showPlayerTiles(false);
}

void Table::done()
{
    if (ended_ || !doneEnabled_)
        return;
    if (MoveHighHandUp(player_.tiles)) {
        player_.faceUp = true;
        showPlayerTiles(false);
    }
    showdown();
    if (ended_)
        return;
    enableArranging(false);
}

void Table::showdown()
{
    const int16_t play = PlayDealer(player_.tiles, dealer_.tiles, dealer_.arrangement);

    dealer_.faceUp = true;
    showDealerTiles();
    player_.faceUp = true;
    showPlayerTiles(true);

    // A 16-bit wallet that wrapped would turn a winner broke; it stops at
    // the largest amount it can hold instead.
    const int32_t settled = wallet_ + SettlementFor(play, bet_);
    wallet_ = static_cast<int16_t>(std::min(settled, kWalletCeiling));
    lastRound_ = {bet_, play};
    ++roundsSettled_;
    dealer_.line.caption += DealerOutcomeText(play);
    player_.line.caption += PlayerOutcomeText(play);
    dealer_.line.tag = kFrozenTag;
    player_.line.tag = kFrozenTag;
    notify();

    bet_ = 0;
    showWallet();
}

void Table::resetWallet()
{
    if (ended_ || !resetEnabled_)
        return;
    if (wallet_ > kStartingWallet &&
        dialogue_.showMsgBox(kConfirmReset, kQuestionStyle) == msgbox::kResultNo)
        return;
    while (dialogue_.showMsgBox(kProblemQuestion, kQuestionStyle) == msgbox::kResultNo) {
    }
    dialogue_.showMsgBox(kHelpLine, kHelpStyle);

    // A stake on the table is dropped, not paid back.
    bet_ = 0;
    wallet_ = kStartingWallet;
    dealEnabled_ = false;
    showWallet();
}

void Table::toggleTileRank()
{
    if (ended_)
        return;
    tileRank_ = !tileRank_;
    showPlayerTiles(dealer_.faceUp);
}

void Table::toggleRankingTips()
{
    if (ended_)
        return;
    rankingTips_ = !rankingTips_;
    showPlayerTiles(dealer_.faceUp);
    showDealerTiles();
}

// ---- what the table shows -------------------------------------------------

void Table::showPlayerTiles(bool forceRank) { showSideTiles(player_, forceRank); }

// The dealer's line, once its tiles are up, is always shown in full.
void Table::showDealerTiles() { showSideTiles(dealer_, true); }

void Table::showSideTiles(SideView &side, bool forceRank)
{
    for (int first : {kLowHandFirst, kHighHandFirst}) {
        int16_t rank = 0;
        std::string description;
        RankHand(side.tiles.low[first], side.tiles.high[first], side.tiles.low[first + 1],
                 side.tiles.high[first + 1], rank, description);
        // Face-down tiles never explain themselves.
        const bool showTip = rankingTips_ && side.faceUp;
        side.toolTips[first] = showTip ? description : std::string();
        side.toolTips[first + 1] = side.toolTips[first];
        notify();
    }
    if (side.faceUp)
        updateRankLabel(side, forceRank);
}

void Table::updateRankLabel(SideView &side, bool forceRank)
{
    std::string text;
    if (forceRank || tileRank_) {
        int16_t rank = 0;
        std::string description;
        const SideTiles &t = side.tiles;
        text = std::string(side.word) + " has " +
               RankHand(t.low[0], t.high[0], t.low[1], t.high[1], rank, description) +
               " and " +
               RankHand(t.low[2], t.high[2], t.low[3], t.high[3], rank, description);
    }
    if (side.line.tag.empty())
        side.line.caption = text;
    notify();
}

void Table::showTileBacks()
{
    player_.faceUp = false;
    dealer_.faceUp = false;
    for (std::string &tip : player_.toolTips)
        tip.clear();
    for (std::string &tip : dealer_.toolTips)
        tip.clear();
    notify();
}

void Table::enableArranging(bool arranging)
{
    betsEnabled_ = !arranging;
    resetEnabled_ = !arranging;
    arrangeEnabled_ = arranging;
    doneEnabled_ = arranging;
    notify();
}

void Table::writeWalletLine()
{
    walletLine_ = "Wallet: $" + std::to_string(wallet_) + "   Bet: $" + std::to_string(bet_);
    notify();
}

void Table::showWallet()
{
    writeWalletLine();
    if (wallet_ >= kMinimumStake)
        return;
    dialogue_.showMsgBox(kBrokeMessage, kBrokeStyle);
    ended_ = true;
    dialogue_.endProgram();
}

// ---- state ----------------------------------------------------------------

bool Table::isEnabled(Command command) const
{
    if (ended_)
        return false;
    switch (command) {
    case Command::Bet0:
    case Command::Bet1:
    case Command::Bet2:
    case Command::Bet3:
    case Command::Bet4:
        return betsEnabled_;
    case Command::Deal:
        return dealEnabled_;
    case Command::Arrange:
        return arrangeEnabled_;
    case Command::Done:
        return doneEnabled_;
    case Command::ResetWallet:
        return resetEnabled_;
    }
    return false;
}

bool Table::hasEnded() const { return ended_; }
int16_t Table::wallet() const { return wallet_; }
int16_t Table::bet() const { return bet_; }
const SideTiles &Table::tiles(Side side) const { return view(side).tiles; }
int16_t Table::arrangement(Side side) const { return view(side).arrangement; }
bool Table::faceUp(Side side) const { return view(side).faceUp; }
bool Table::tileRankChecked() const { return tileRank_; }
bool Table::rankingTipsChecked() const { return rankingTips_; }
const std::string &Table::walletLine() const { return walletLine_; }
uint32_t Table::roundsSettled() const { return roundsSettled_; }
const SettledRound &Table::lastRound() const { return lastRound_; }
const RankLine &Table::rankLine(Side side) const { return view(side).line; }

const std::string &Table::toolTip(Side side, int box) const
{
    if (box < 0 || box >= kTilesPerSide)
        return kNoToolTip;
    return view(side).toolTips[box];
}

void Table::setWalletForTesting(int16_t wallet)
{
    wallet_ = wallet;
    writeWalletLine();
}

} // namespace paigow
