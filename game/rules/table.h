// The table: everything one game of Pai Gow keeps between the player's
// commands, and the commands themselves.
//
// The player stakes $5 to $25 from a wallet that starts at $500, the dealer
// deals four tiles to each side, the player steps through the three pairings
// and presses Done; the dealer then picks its pairing against the player's
// final hands, both sides are shown and the wallet is settled. A stake the
// wallet covered is always played; a wallet that cannot cover the smallest
// stake when a new round would have to start ends the game. The windows only show
// this state and forward commands; every decision of play is made here.
#pragma once

#include "deal_numbers.h"
#include "dialogue.h"
#include "hand_ranking.h"
#include "shoe.h"
#include "showdown.h"
#include "tile.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace paigow {

constexpr int16_t kStartingWallet = 500;
constexpr int16_t kMinimumStake = 5;
constexpr int16_t kMaximumBet = 25;
// The stakes the player may add to the bet.
constexpr std::array<int16_t, 5> kStakes{5, 10, 15, 20, 25};

enum class Side { Player, Dealer };

// The commands of play. A command that is not available does nothing.
enum class Command { Stake, Deal, Arrange, Done, ResetWallet };

// Where play stands: stakes are placed (and the deal made) while betting,
// the player steps through the pairings while arranging, and nothing is
// taken once the game has ended.
enum class Phase { Betting, Arranging, Ended };

// What a side's rank line says ("Player has Gow 13 and *5*", with the
// outcome added at the showdown): nothing before the side's first hands are
// named; then the two hands as they stood, low hand (tiles 0-1) first. A
// settled line keeps its outcome until the next deal.
struct RankLine {
    bool named = false;
    Hand low;
    Hand high;
    bool settled = false;
    DealerResult result = DealerResult::Concedes; // once settled
    constexpr bool operator==(const RankLine &) const = default;
};

// A round the showdown settled: its stake and how the dealer played it, and
// what a review of the round needs: the deal's number (0 for a shoe that
// cannot number deals), both sides' tiles as dealt, the pairing the player
// chose and both sides' tiles as they were shown at the showdown.
struct SettledRound {
    int16_t stake = 0;
    DealerPlay play;
    uint32_t dealNumber = 0;
    SideTiles playerDealt{};
    int16_t playerArrangement = 0;
    SideTiles playerFinal{};
    SideTiles dealerFinal{};
};

class Table
{
public:
    Table(PieceSource &shoe, Dialogue &dialogue);

    // Listeners, called in the order they were added. changed: once for each
    // command that changed the table (a queued deal too), when it is done,
    // or before the broke ending is announced so that a view shows the table
    // it ends. roundSettled: as the wallet is settled, before the outcome is
    // written to the rank lines. gameEnded: once, when the broke ending has
    // been announced; the table then takes no more commands.
    void onChanged(std::function<void()> listener);
    void onRoundSettled(std::function<void(const SettledRound &)> listener);
    void onGameEnded(std::function<void()> listener);

    // The start of play: wallet 500, bet 0, eight backs, one Chinese set
    // added to the shoe, the wallet line written.
    void startPlay();

    // Adds one of kStakes to the bet; any other amount, a bet it would carry
    // past $25 or a stake the wallet cannot cover is ignored. A bet that
    // reaches $25 deals at once.
    void stake(int16_t dollars);
    // Whether stake(dollars) would be taken now: while betting, one of
    // kStakes, within $25 with the bet and covered by the wallet.
    bool canStake(int16_t dollars) const;
    void deal();
    // Steps the player's tiles to the next pairing, passing over a pairing
    // that plays alike with the one shown (see pairings.h).
    void arrange();
    // Sets the player's pairing (0-2) directly: the tiles, rank lines and
    // the dealer's later play are exactly those of stepping the pairings
    // to it. Another value, or a table not arranging, is ignored.
    void arrangeAs(int16_t pairing);
    // Makes the player's tiles in boxes `box` and `other` (0-3, different)
    // one hand and the other two the other hand, as arrangeAs does.
    void pairTiles(int box, int other);
    void done();
    void resetWallet();

    bool isAvailable(Command command) const;

    // The pairing that puts the tiles in boxes `box` and `other` into one
    // hand, from a side arranged as `arrangement`; -1 for boxes out of range
    // or the same box twice.
    static int16_t pairingJoining(int16_t arrangement, int box, int other);
    Phase phase() const { return phase_; }
    bool hasEnded() const { return phase_ == Phase::Ended; }

    // Numbered deals (see deal_numbers.h), when the shoe can follow a seed.
    // The next deal can be chosen while betting: a number, or the last deal
    // again. Each returns false, changing nothing, when it is not available
    // or the number is out of range. The stake is placed as usual.
    bool canNumberDeals() const { return shoe_.canSeed(); }
    bool canChooseNextDeal() const;
    bool canReplayLastDeal() const;
    bool queueDeal(uint32_t number);
    bool replayLastDeal();
    std::optional<uint32_t> queuedDeal() const { return numbers_.queued(); }
    // The number of the deal on the table or last dealt; 0 before the first
    // numbered deal.
    uint32_t dealNumber() const { return numbers_.last(); }

    int16_t wallet() const { return wallet_; }
    int16_t bet() const { return bet_; }
    const SideTiles &tiles(Side side) const { return view(side).tiles; }
    int16_t arrangement(Side side) const { return view(side).arrangement; }
    bool faceUp(Side side) const { return view(side).faceUp; }

    // Rank lines always name both hands once a side is up; whether an
    // unsettled line is shown is for the view to decide.
    const RankLine &rankLine(Side side) const { return view(side).line; }
    // The hand that tile `box` (0-3) belongs to, or nothing while the side is
    // face down.
    std::optional<HandRanking> handAt(Side side, int box) const;

    // For tests and tools only: a table in a given state.
    void setWalletForTesting(int16_t wallet);

private:
    struct SideView {
        SideTiles tiles{};
        int16_t arrangement = 0;
        bool faceUp = false;
        RankLine line;
    };

    SideView &view(Side side) { return side == Side::Player ? player_ : dealer_; }
    const SideView &view(Side side) const { return side == Side::Player ? player_ : dealer_; }

    void runDeal();
    void dealTile(Tile &tile);
    void showdown();

    void nameHands(SideView &side);
    void showTileBacks();
    bool endIfBroke();
    void notify();

    PieceSource &shoe_;
    Dialogue &dialogue_;
    DealNumbers numbers_;
    SideTiles playerDealt_{};
    std::vector<std::function<void()>> changed_;
    std::vector<std::function<void(const SettledRound &)>> settled_;
    std::vector<std::function<void()>> ended_listeners_;

    int16_t wallet_ = kStartingWallet;
    int16_t bet_ = 0;
    SideView player_;
    SideView dealer_;

    // Betting at first: only stakes and Reset Wallet.
    Phase phase_ = Phase::Betting;
    bool shoeFilled_ = false;
};

} // namespace paigow
