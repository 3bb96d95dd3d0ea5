// Scripted stand-ins for the shoe and the message box, and a short way of
// writing tiles ("2/5"), shared by the rules tests.
#pragma once

#include "ports.h"
#include "table.h"
#include "tiles.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <deque>
#include <sstream>
#include <string>
#include <vector>

namespace paigow::testing {

struct Halves {
    int16_t first;
    int16_t second;
    bool operator==(const Halves &) const = default;
};

// "2/5" -> {2, 5}, kept in the order written.
inline Halves ParseTile(const std::string &text)
{
    const auto slash = text.find('/');
    return {static_cast<int16_t>(std::stoi(text.substr(0, slash))),
            static_cast<int16_t>(std::stoi(text.substr(slash + 1)))};
}

// "6/6 4/4 4/5 3/6" -> the four tiles of a side, positions 0 to 3.
inline std::array<Halves, kTilesPerSide> ParseSide(const std::string &text)
{
    std::istringstream in(text);
    std::array<Halves, kTilesPerSide> side{};
    for (Halves &tile : side) {
        std::string word;
        in >> word;
        tile = ParseTile(word);
    }
    return side;
}

inline SideTiles MakeSide(const std::string &text)
{
    SideTiles tiles;
    const auto side = ParseSide(text);
    for (int i = 0; i < kTilesPerSide; ++i) {
        tiles.low[i] = side[i].first;
        tiles.high[i] = side[i].second;
    }
    return tiles;
}

inline std::string SideText(const SideTiles &tiles)
{
    std::string text;
    for (int i = 0; i < kTilesPerSide; ++i) {
        if (i)
            text += ' ';
        text += std::to_string(tiles.low[i]) + "/" + std::to_string(tiles.high[i]);
    }
    return text;
}

// The 32 tiles of a Chinese set: eleven pairs and ten single tiles.
inline std::vector<Halves> ChineseSet()
{
    std::vector<Halves> set;
    for (const char *pair : {"6/6", "1/1", "4/4", "1/3", "5/5", "3/3", "2/2", "5/6", "4/6",
                             "1/6", "1/5"}) {
        set.push_back(ParseTile(pair));
        set.push_back(ParseTile(pair));
    }
    for (const char *single : {"4/5", "3/6", "3/5", "2/6", "3/4", "2/5", "1/4", "2/3", "1/2",
                               "2/4"})
        set.push_back(ParseTile(single));
    return set;
}

// A shoe that deals exactly what the test queued, in order.
class ScriptedShoe : public PieceSource {
public:
    // Queues one deal: the shoe hands them out player, dealer, player, ...
    void queueDeal(const std::string &player, const std::string &dealer)
    {
        const auto p = ParseSide(player);
        const auto d = ParseSide(dealer);
        for (int i = 0; i < kTilesPerSide; ++i) {
            pieces.push_back(p[i]);
            pieces.push_back(d[i]);
        }
    }

    void addChineseDominoes() override
    {
        ++setsAdded;
        calls += 'A';
    }
    void shuffle() override
    {
        ++shuffles;
        calls += 'S';
    }
    void dealDomino(int16_t *first, int16_t *second) override
    {
        ++dealt;
        calls += 'D';
        if (pieces.empty()) {
            ADD_FAILURE() << "the table dealt more tiles than the test queued";
            return;
        }
        *first = pieces.front().first;
        *second = pieces.front().second;
        pieces.pop_front();
    }

    std::deque<Halves> pieces;
    int setsAdded = 0;
    int shuffles = 0;
    int dealt = 0;
    std::string calls; // A add a set, S shuffle, D deal one tile
};

// One line per thing the player would have seen, in order: every refresh
// of the table (with the wallet line it showed) and every message box.
using EventLog = std::vector<std::string>;

class RecordingListener : public TableListener {
public:
    RecordingListener(const Table &table, EventLog &log) : table_(table), log_(log) {}
    void tableChanged() override { log_.push_back("shown: " + table_.walletLine()); }

private:
    const Table &table_;
    EventLog &log_;
};

struct Prompt {
    std::string text;
    int32_t style;
};

// A message box that answers from a script; with the script used up it
// presses OK, which ends every loop of questions.
class ScriptedDialogue : public Dialogue {
public:
    explicit ScriptedDialogue(EventLog *log = nullptr) : log_(log) {}

    int32_t showMsgBox(const std::string &prompt, int32_t style) override
    {
        prompts.push_back({prompt, style});
        if (log_)
            log_->push_back("message: " + prompt);
        if (answers.empty())
            return msgbox::kResultOk;
        const int32_t answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void endProgram() override
    {
        ++endings;
        if (log_)
            log_->push_back("ended");
    }

    std::deque<int32_t> answers;
    std::vector<Prompt> prompts;
    int endings = 0;

private:
    EventLog *log_;
};

inline void RunCommand(Table &table, Command command)
{
    switch (command) {
    case Command::Bet0: table.bet(0); break;
    case Command::Bet1: table.bet(1); break;
    case Command::Bet2: table.bet(2); break;
    case Command::Bet3: table.bet(3); break;
    case Command::Bet4: table.bet(4); break;
    case Command::Deal: table.deal(); break;
    case Command::Arrange: table.arrange(); break;
    case Command::Done: table.done(); break;
    case Command::ResetWallet: table.resetWallet(); break;
    }
}

inline constexpr std::array<Command, 9> kAllCommands{
    Command::Bet0, Command::Bet1, Command::Bet2,    Command::Bet3,       Command::Bet4,
    Command::Deal, Command::Arrange, Command::Done, Command::ResetWallet};

inline const char *CommandName(Command command)
{
    switch (command) {
    case Command::Bet0: return "Bet $5";
    case Command::Bet1: return "Bet $10";
    case Command::Bet2: return "Bet $15";
    case Command::Bet3: return "Bet $20";
    case Command::Bet4: return "Bet $25";
    case Command::Deal: return "Deal";
    case Command::Arrange: return "Arrange";
    case Command::Done: return "Done";
    case Command::ResetWallet: return "Reset Wallet";
    }
    return "?";
}

// Everything the window could show, for checking that a command changed
// nothing.
struct TableSnapshot {
    int16_t wallet, bet;
    std::string playerTiles, dealerTiles;
    int16_t playerArrangement, dealerArrangement;
    bool playerFaceUp, dealerFaceUp;
    std::string walletLine, playerCaption, playerTag, dealerCaption, dealerTag;
    std::array<std::string, 8> toolTips;
    std::array<bool, 9> enabled;
    bool tileRank, rankingTips, ended;
    bool operator==(const TableSnapshot &) const = default;
};

inline void PrintTo(const TableSnapshot &s, std::ostream *os)
{
    *os << "{wallet " << s.wallet << ", bet " << s.bet << ", player " << s.playerTiles
        << " (" << s.playerArrangement << (s.playerFaceUp ? ", up" : ", down") << "), dealer "
        << s.dealerTiles << " (" << s.dealerArrangement << (s.dealerFaceUp ? ", up" : ", down")
        << "), '" << s.walletLine << "', '" << s.playerCaption << "' [" << s.playerTag
        << "], '" << s.dealerCaption << "' [" << s.dealerTag << "], enabled";
    for (bool e : s.enabled)
        *os << (e ? " 1" : " 0");
    *os << (s.ended ? ", ended}" : "}");
}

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
                    table.walletLine(),
                    table.rankLine(Side::Player).caption,
                    table.rankLine(Side::Player).tag,
                    table.rankLine(Side::Dealer).caption,
                    table.rankLine(Side::Dealer).tag,
                    {},
                    {},
                    table.tileRankChecked(),
                    table.rankingTipsChecked(),
                    table.hasEnded()};
    for (int box = 0; box < kTilesPerSide; ++box) {
        s.toolTips[box] = table.toolTip(Side::Player, box);
        s.toolTips[kTilesPerSide + box] = table.toolTip(Side::Dealer, box);
    }
    for (size_t i = 0; i < kAllCommands.size(); ++i)
        s.enabled[i] = table.isEnabled(kAllCommands[i]);
    return s;
}

} // namespace paigow::testing
