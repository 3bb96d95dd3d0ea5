// What the rules tests share beyond the fakes: a table driven through every
// command, and a snapshot of all it shows.
#pragma once

#include "exact_odds.h"
#include "fakes.h"
#include "gamewords.h"
#include "table.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace paigow::testing {

// The table's lines and descriptions in the game's words (English: the
// tests load no translation).
inline std::string HandName(const HandRanking &hand)
{
    return GameWords::handName(hand).toStdString();
}

inline std::string HandDescription(const HandRanking &hand)
{
    return GameWords::handDescription(hand).toStdString();
}

inline std::string WalletLine(const Table &table)
{
    return GameWords::walletLine(table.wallet(), table.bet()).toStdString();
}

inline std::string Caption(const Table &table, Side side)
{
    return GameWords::rankLine(side, table.rankLine(side)).toStdString();
}

// A box with no hand gives an empty string, so in a snapshot it compares as "" instead of
// dereferencing an empty optional.
inline std::string Description(const Table &table, Side side, int box)
{
    const std::optional<HandRanking> hand = table.handAt(side, box);
    return hand ? GameWords::handDescription(*hand).toStdString() : std::string();
}

// One line per thing the player would have seen, in order: every refresh
// of the table (with the wallet line it showed) and everything said.
using EventLog = std::vector<std::string>;

// The callback holds references to both the table and the log, so both must outlive any refresh
// that can still reach it. The wallet line is built inside the callback, which is why each entry
// keeps the amounts shown at that refresh and not the ones at the end of the test.
inline void RecordChanges(Table &table, EventLog &log)
{
    table.onChanged([&table, &log] { log.push_back("shown: " + WalletLine(table)); });
}

// Assigning onSay replaces whatever handler the dialogue had. Handing over the same log that
// RecordChanges uses puts sayings and refreshes in one sequence, so a test can check which came
// first.
inline void RecordSayings(ScriptedDialogue &dialogue, EventLog &log)
{
    dialogue.onSay = [&log](const Said &said) { log.push_back("said: " + said.words); };
}

// The player's moves: the five stakes and the other commands.
enum class Move { Bet5, Bet10, Bet15, Bet20, Bet25, Deal, Arrange, Done, ResetWallet };

// The list is kept by hand: a new Move has to be added here as well as in RunMove and MoveName.
// CommandOf needs a look too, since its default would take the newcomer for a stake.
inline constexpr std::array<Move, 9> kAllMoves{Move::Bet5,    Move::Bet10, Move::Bet15,
                                               Move::Bet20,   Move::Bet25, Move::Deal,
                                               Move::Arrange, Move::Done,  Move::ResetWallet};

// Bets pass their dollar amount to stake(). There is no default branch, so a value that is no
// enumerator leaves the table alone.
inline void RunMove(Table &table, Move move)
{
    switch (move) {
    case Move::Bet5: table.stake(5); break;
    case Move::Bet10: table.stake(10); break;
    case Move::Bet15: table.stake(15); break;
    case Move::Bet20: table.stake(20); break;
    case Move::Bet25: table.stake(25); break;
    case Move::Deal: table.deal(); break;
    case Move::Arrange: table.arrange(); break;
    case Move::Done: table.done(); break;
    case Move::ResetWallet: table.resetWallet(); break;
    }
}

// The five bets share one command through the default branch: Bet5 and Bet25 both give
// Command::Stake, so availability cannot be asked per amount.
inline Command CommandOf(Move move)
{
    switch (move) {
    case Move::Deal: return Command::Deal;
    case Move::Arrange: return Command::Arrange;
    case Move::Done: return Command::Done;
    case Move::ResetWallet: return Command::ResetWallet;
    default: return Command::Stake;
    }
}

inline const char *MoveName(Move move)
{
    switch (move) {
    case Move::Bet5: return "Bet $5";
    case Move::Bet10: return "Bet $10";
    case Move::Bet15: return "Bet $15";
    case Move::Bet20: return "Bet $20";
    case Move::Bet25: return "Bet $25";
    case Move::Deal: return "Deal";
    case Move::Arrange: return "Arrange";
    case Move::Done: return "Done";
    case Move::ResetWallet: return "Reset Wallet";
    }
    // Reached only by a value outside the enumerators, since each case above returns.
    return "?";
}

// Everything the window could show, for checking that a command changed
// nothing.
struct TableSnapshot {
    int16_t wallet, bet;
    std::string playerTiles, dealerTiles;
    int16_t playerArrangement, dealerArrangement;
    bool playerFaceUp, dealerFaceUp;
    std::string walletLine, playerCaption, dealerCaption;
    bool playerSettled, dealerSettled;
    // Player boxes come first, then the dealer's: with four tiles a side, 0 to 3 and 4 to 7.
    std::array<std::string, 8> descriptions;
    // Indexed by the order of the commands array in Snapshot, not by the numeric value of Command.
    std::array<bool, 5> available;
    bool ended;
    // The defaulted comparison takes in every field, so a new one is compared without further
    // work, but Snapshot has to fill it and PrintTo has to print it.
    bool operator==(const TableSnapshot &) const = default;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// TableSnapshot. The descriptions are compared but not printed here.
inline void PrintTo(const TableSnapshot &s, std::ostream *os)
{
    *os << "{wallet " << s.wallet << ", bet " << s.bet << ", player " << s.playerTiles << " ("
        << s.playerArrangement << (s.playerFaceUp ? ", up" : ", down") << "), dealer " << s.dealerTiles
        << " (" << s.dealerArrangement << (s.dealerFaceUp ? ", up" : ", down") << "), '" << s.walletLine
        << "', '" << s.playerCaption << "'" << (s.playerSettled ? " settled" : "") << ", '" << s.dealerCaption
        << "'" << (s.dealerSettled ? " settled" : "") << ", available";
    for (bool e : s.available)
        *os << (e ? " 1" : " 0");
    *os << (s.ended ? ", ended}" : "}");
}

// The initializer is positional: its values must follow the declaration order of the fields. The
// two empty braces stand for the descriptions and the availability flags, which the loops below
// fill.
inline TableSnapshot Snapshot(const Table &table)
{
    TableSnapshot s{table.wallet(),
                    table.bet(),
                    SideText(table.tiles(Side::Player)),
                    SideText(table.tiles(Side::Dealer)),
                    table.arrangement(Side::Player),
                    table.arrangement(Side::Dealer),
                    table.faceUp(Side::Player),
                    table.faceUp(Side::Dealer),
                    WalletLine(table),
                    Caption(table, Side::Player),
                    Caption(table, Side::Dealer),
                    table.rankLine(Side::Player).settled,
                    table.rankLine(Side::Dealer).settled,
                    {},
                    {},
                    table.hasEnded()};
    // One pass fills both halves of the array: with four tiles a side, box 1 writes entries 1 and
    // 5.
    for (int box = 0; box < kTilesPerSide; ++box) {
        s.descriptions[box] = Description(table, Side::Player, box);
        s.descriptions[kTilesPerSide + box] = Description(table, Side::Dealer, box);
    }
    const std::array<Command, 5> commands{Command::Stake, Command::Deal, Command::Arrange, Command::Done,
                                          Command::ResetWallet};
    for (size_t i = 0; i < commands.size(); ++i)
        s.available[i] = table.isAvailable(commands[i]);
    return s;
}

// Two tallies describe the same odds when their counts stand in the same
// ratio: a / a.total() == b / b.total() for each of the three outcomes.
inline ::testing::AssertionResult SameOdds(const Tally &a, const Tally &b)
{
    // Multiplying crosswise avoids division and its rounding. {1, 1, 2} of 4 matches {2, 2, 4} of
    // 8 because 1 * 8 == 2 * 4 and 2 * 8 == 4 * 4.
    const bool same = a.wins * b.total() == b.wins * a.total() && a.pushes * b.total() == b.pushes * a.total()
        && a.losses * b.total() == b.losses * a.total();
    // An all-zero tally makes both sides of each product zero and would match any other, so empty
    // tallies are refused here.
    if (same && a.total() != 0 && b.total() != 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
        << "{" << a.wins << ", " << a.pushes << ", " << a.losses << "} of " << a.total() << " vs {" << b.wins
        << ", " << b.pushes << ", " << b.losses << "} of " << b.total();
}

} // namespace paigow::testing
