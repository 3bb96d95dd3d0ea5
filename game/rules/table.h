// The table: everything one game of Pai Gow keeps between the player's
// commands, and the commands themselves.
//
// The player stakes $5 to $25 from a wallet that starts at $500, the dealer
// deals four tiles to each side, the player steps through the three pairings
// and presses Done; the dealer then picks its pairing against the player's
// final hands, both sides are shown and the wallet is settled. The windows
// only show this state and forward commands; every decision is made here.
#pragma once

#include "ports.h"
#include "tiles.h"

#include <array>
#include <cstdint>
#include <string>

namespace paigow {

constexpr int16_t kStartingWallet = 500;
constexpr int16_t kMinimumStake = 5;
constexpr int16_t kMaximumBet = 25;
constexpr int kBetButtons = 5; // stakes of 5, 10, 15, 20 and 25 dollars

enum class Side { Player, Dealer };

// Every command the table accepts; each is a no-op while it is disabled.
enum class Command { Bet0, Bet1, Bet2, Bet3, Bet4, Deal, Arrange, Done, ResetWallet };

// Told after each visible change (tiles drawn, a rank line or the wallet line
// rewritten), so a view can refresh while a command is still running, for
// example before the broke message appears.
class TableListener {
public:
    virtual ~TableListener() = default;
    virtual void tableChanged() = 0;
};

// A rank line as the table shows it. A non-empty tag ("NO") freezes the
// caption until the next deal clears it.
struct RankLine {
    std::string caption;
    std::string tag;
};

// A settled round: the stake it was played for and the dealer's play (0
// concedes, 1-3 push, 4-6 win; see showdown.h).
struct SettledRound {
    int16_t bet = 0;
    int16_t dealerPlay = 0;
};

class Table {
public:
    Table(PieceSource &shoe, Dialogue &dialogue);

    void setListener(TableListener *listener);

    // The start of play: wallet 500, bet 0, eight backs, one Chinese set
    // added to the shoe, the wallet line written.
    void startPlay();

    // Commands. bet(i) stakes (i + 1) x 5 dollars.
    void bet(int index);
    void deal();
    void arrange();
    void done();
    void resetWallet();
    void toggleTileRank();     // View > "&Tile Rank"
    void toggleRankingTips();  // View > "&Ranking Tips"

    bool isEnabled(Command command) const;
    bool hasEnded() const;      // the broke ending ran

    int16_t wallet() const;
    int16_t bet() const;
    const SideTiles &tiles(Side side) const;
    int16_t arrangement(Side side) const;
    bool faceUp(Side side) const;

    bool tileRankChecked() const;
    bool rankingTipsChecked() const;

    const std::string &walletLine() const;      // "Wallet: $500   Bet: $0"
    const RankLine &rankLine(Side side) const;
    // The tool tip of tile box `box` (0-3) of a side: its hand's description,
    // or empty while the side is face down or "&Ranking Tips" is off.
    const std::string &toolTip(Side side, int box) const;

    // How many rounds have been settled since the table was made, and the
    // last of them; both change as the wallet is settled, before the outcome
    // is written to the rank lines.
    uint32_t roundsSettled() const;
    const SettledRound &lastRound() const;

    // For tests and tools only: a table in a given state.
    void setWalletForTesting(int16_t wallet);

private:
    struct SideView {
        const char *word; // "Player" or "Dealer"
        SideTiles tiles;
        int16_t arrangement = 0;
        bool faceUp = false;
        RankLine line;
        std::array<std::string, kTilesPerSide> toolTips;
    };

    SideView &view(Side side);
    const SideView &view(Side side) const;

    void runBet(int index);
    void runDeal();
    void dealTile(SideTiles &tiles, int position);
    void showdown();

    void showSideTiles(SideView &side, bool forceRank);
    void showPlayerTiles(bool forceRank);
    void showDealerTiles();
    void showTileBacks();
    void updateRankLabel(SideView &side, bool forceRank);
    void enableArranging(bool arranging);
    void writeWalletLine();
    void showWallet();
    void notify();

    PieceSource &shoe_;
    Dialogue &dialogue_;
    TableListener *listener_ = nullptr;

    int16_t wallet_ = kStartingWallet;
    int16_t bet_ = 0;
    SideView player_{"Player", {}, 0, false, {}, {}};
    SideView dealer_{"Dealer", {}, 0, false, {}, {}};

    // Enabled states as the window was designed: only the stakes and Reset
    // Wallet at first. The five bet buttons and the Bet menu share one state.
    bool betsEnabled_ = true;
    bool resetEnabled_ = true;
    bool dealEnabled_ = false;
    bool arrangeEnabled_ = false;
    bool doneEnabled_ = false;

    bool tileRank_ = true;
    bool rankingTips_ = true;

    std::string walletLine_;
    uint32_t roundsSettled_ = 0;
    SettledRound lastRound_;
    bool shoeFilled_ = false;
    bool ended_ = false;
};

} // namespace paigow
