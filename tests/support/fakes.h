// The scripted shoe and dialogue every test of the table uses, and the short
// way of writing tiles ("2/5", "6/6 4/4 4/5 3/6"). Free of any test
// framework, so the rules tests and the window tests share them.
#pragma once

#include "dialogue.h"
#include "gamewords.h"
#include "shoe.h"
#include "tile.h"
#include "tile_catalogue.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace paigow::testing {

// A tile as the shoe hands it over: the halves in the shoe's own order.
struct Halves {
    int16_t first = 0;
    int16_t second = 0;
    bool operator==(const Halves &) const = default;
};

// "5/2" -> {5, 2}, kept in the order written.
inline Halves ParseHalves(const std::string &text)
{
    const auto slash = text.find('/');
    return {static_cast<int16_t>(std::stoi(text.substr(0, slash))),
            static_cast<int16_t>(std::stoi(text.substr(slash + 1)))};
}

inline Tile ParseTile(const std::string &text)
{
    const Halves h = ParseHalves(text);
    return Tile(h.first, h.second);
}

// "6/6 4/4 4/5 3/6" -> the halves of four tiles, positions 0 to 3.
inline std::array<Halves, kTilesPerSide> ParseHalvesOfSide(const std::string &text)
{
    std::istringstream in(text);
    std::array<Halves, kTilesPerSide> side{};
    for (Halves &tile : side) {
        std::string word;
        in >> word;
        tile = ParseHalves(word);
    }
    return side;
}

inline SideTiles MakeSide(const std::string &text)
{
    SideTiles tiles;
    const auto halves = ParseHalvesOfSide(text);
    for (int i = 0; i < kTilesPerSide; ++i)
        tiles[i] = Tile(halves[i].first, halves[i].second);
    return tiles;
}

inline std::string SideText(const SideTiles &tiles)
{
    std::string text;
    for (int i = 0; i < kTilesPerSide; ++i)
        text += (i ? " " : "") + tiles[i].text();
    return text;
}

// The 32 tiles of the set, each kind as often as the set holds it.
inline std::vector<Tile> ChineseSetTiles()
{
    std::vector<Tile> set;
    for (const TileKind &kind : ChineseSet())
        set.insert(set.end(), kind.copies, kind.tile);
    return set;
}

// A shoe that deals exactly what the test queued, in order, after any number
// of shuffles. Dealing past the queue leaves the places alone and counts it.
class ScriptedShoe : public PieceSource
{
public:
    // Queues one deal: the shoe hands them out player, dealer, player, ...
    void queueDeal(const std::string &player, const std::string &dealer)
    {
        const auto p = ParseHalvesOfSide(player);
        const auto d = ParseHalvesOfSide(dealer);
        for (int i = 0; i < kTilesPerSide; ++i) {
            pieces.push_back(p[i]);
            pieces.push_back(d[i]);
        }
    }

    // Queues tiles as they are dealt: player, dealer, player, ...
    void load(const std::vector<Halves> &tiles) { pieces.assign(tiles.begin(), tiles.end()); }

    void addChineseDominoes() override
    {
        ++setsAdded;
        calls += 'A';
    }
    void shuffle() override
    {
        ++shuffles;
        calls += 'S';
        if (onShuffle)
            onShuffle();
    }
    void dealDomino(int16_t *first, int16_t *second) override
    {
        ++dealt;
        calls += 'D';
        if (pieces.empty()) {
            ++overdealt;
            return;
        }
        *first = pieces.front().first;
        *second = pieces.front().second;
        pieces.pop_front();
    }

    std::deque<Halves> pieces;
    // Called on each shuffle: lets a test lay out a new shoe.
    std::function<void()> onShuffle;
    int setsAdded = 0;
    int shuffles = 0;
    int dealt = 0;
    int overdealt = 0; // deals asked for with nothing queued
    std::string calls; // A add a set, S shuffle, D deal one tile
};

// A shoe of the real set that can follow a seed as the piece library's does:
// seed() puts the set back in the order it was added and reseeds, and each
// shuffle reorders the shoe as it stands, so that a shuffle without a seed
// before it depends on everything shuffled before.
class SeededShoe : public PieceSource
{
public:
    void addChineseDominoes() override
    {
        calls += 'A';
        for (const Tile &tile : ChineseSetTiles())
            set_.push_back(tile);
        order_ = set_;
    }
    void shuffle() override
    {
        calls += 'S';
        std::shuffle(order_.begin(), order_.end(), rng_);
        next_ = 0;
    }
    void dealDomino(int16_t *first, int16_t *second) override
    {
        calls += 'D';
        if (next_ >= order_.size())
            return;
        // The halves come high first on every other tile, as a shoe may
        // hand them over.
        const Tile tile = order_[next_];
        *first = next_ % 2 ? tile.high : tile.low;
        *second = next_ % 2 ? tile.low : tile.high;
        ++next_;
    }
    bool canSeed() const override { return seedable; }
    void seed(uint64_t value) override
    {
        calls += 'N';
        seeds.push_back(value);
        order_ = set_;
        rng_.seed(value);
    }

    bool seedable = true;
    std::vector<uint64_t> seeds;
    std::string calls; // A add a set, N seed, S shuffle, D deal one tile

private:
    std::vector<Tile> set_;
    std::vector<Tile> order_;
    size_t next_ = 0;
    std::mt19937_64 rng_{1};
};

// What the table said to the player, by intent, with the game's words.
enum class Intent { ConfirmWalletReset, GamblingQuestion, HelpLine, BrokeEnding };

struct Said {
    Intent intent;
    std::string words;
    bool answer; // what the player answered; true where nothing was asked
};

// A player who answers the table's questions from a script; with the script
// used up every answer is yes, which ends every loop of questions.
class ScriptedDialogue : public Dialogue
{
public:
    bool confirmWalletReset() override
    {
        return say(Intent::ConfirmWalletReset, GameWords::confirmWalletReset().toStdString());
    }
    bool askGamblingQuestion() override
    {
        return say(Intent::GamblingQuestion, GameWords::gamblingQuestion().toStdString());
    }
    void showHelpLine() override { say(Intent::HelpLine, GameWords::helpLine().toStdString()); }
    void announceBrokeEnding() override { say(Intent::BrokeEnding, GameWords::brokeEnding().toStdString()); }

    std::deque<bool> answers;
    // Answers every question the script does not, when set.
    std::function<bool(Intent)> decide;
    std::vector<Said> said;
    // Called as each thing is said, before the answer: lets a test look at
    // what was shown at that moment.
    std::function<void(const Said &)> onSay;

private:
    bool say(Intent intent, const std::string &text)
    {
        const bool asks = intent == Intent::ConfirmWalletReset || intent == Intent::GamblingQuestion;
        bool answer = true;
        if (asks && !answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        } else if (asks && decide) {
            answer = decide(intent);
        }
        said.push_back({intent, text, answer});
        if (onSay)
            onSay(said.back());
        return answer;
    }
};

} // namespace paigow::testing
