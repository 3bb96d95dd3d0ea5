// The built shared library as a foreign program meets it: what it exports,
// its SONAME, and loading it by name to play a set through.
#include "zantcard.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Runs the command through the shell and returns its standard output. A failure is recorded
// without ending the test, so the caller still gets whatever was read, possibly an empty string,
// and has to cope with that.
std::string RunCommand(const std::string &command)
{
    std::string output;
    FILE *pipe = popen(command.c_str(), "r");
    if (!pipe) {
        ADD_FAILURE() << "cannot run " << command;
        return output;
    }
    std::array<char, 4096> chunk;
    std::size_t got = 0;
    while ((got = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0)
        output.append(chunk.data(), got);
    // pclose waits for the command and yields its exit status, so a tool that is absent or rejects
    // the file fails here even if it printed something.
    EXPECT_EQ(pclose(pipe), 0) << command;
    return output;
}

// Function names declared with ZANT_API in the public header.
std::set<std::string> DeclaredFunctions()
{
    std::ifstream in(ZANT_HEADER_FILE);
    EXPECT_TRUE(in) << ZANT_HEADER_FILE;
    std::string code, line;
    // Blank and preprocessor lines are dropped before matching, so the line that defines ZANT_API
    // is not taken for a declaration.
    while (std::getline(in, line))
        if (line.find_first_not_of(" \t") == std::string::npos || line[line.find_first_not_of(" \t")] != '#')
            code += line + '\n';
    std::set<std::string> names;
    // The match cannot cross a semicolon or brace, which keeps it inside one declaration, though
    // it may span several lines. The captured name must be followed by a parenthesis, so in
    // "ZANT_API ZANT_DeckHandle ZANT_GetDeckHandle(" the return type is passed over and
    // ZANT_GetDeckHandle is taken.
    const std::regex declaration(R"(ZANT_API[^;{}]*?\b(ZANT_\w+)\s*\()");
    for (std::sregex_iterator it(code.begin(), code.end(), declaration), end; it != end; ++it)
        names.insert((*it)[1]);
    return names;
}

// One row of the nm listing: its type letter and the name without a version suffix.
struct Symbol {
    char type;
    std::string name;
};

std::vector<Symbol> DefinedDynamicSymbols()
{
    // The dynamic table holds what other programs can link to; --defined-only leaves out the
    // symbols the library itself imports.
    std::istringstream listing(RunCommand(std::string("nm -D --defined-only ") + ZANT_LIBRARY_FILE));
    std::vector<Symbol> symbols;
    std::string line;
    while (std::getline(listing, line)) {
        std::istringstream fields(line);
        std::string address, type, name;
        // A row without address, type and name is not a symbol and is skipped.
        if (!(fields >> address >> type >> name))
            continue;
        // A versioned name such as "name@@V1" is cut to "name"; without an '@', find returns npos
        // and substr keeps the whole name.
        symbols.push_back({type[0], name.substr(0, name.find('@'))});
    }
    return symbols;
}

// Checks the header reader itself. If it found no names, the test that loops over the declared
// functions would pass without checking anything.
TEST(LibraryExports, HeaderDeclaresEveryShoeFunction)
{
    const auto declared = DeclaredFunctions();
    for (const char *name : {"ZANT_AddStandardDeckToShoe", "ZANT_GetDeckHandle", "ZANT_EmptyShoe",
                             "ZANT_DealACardN", "ZANT_DrawCardBacking", "ZANT_DrawChineseDominoAt",
                             "ZANT_DrawCardBackingAt", "ZANT_CreateShoe", "ZANT_ShoeDealACard"})
        EXPECT_TRUE(declared.count(name)) << name << " not found: the header reader is off";
}

TEST(LibraryExports, EveryDefinedSymbolIsAFunctionOfTheHeader)
{
    const auto declared = DeclaredFunctions();
    const auto symbols = DefinedDynamicSymbols();
    // An empty listing would let the loop below pass unchecked.
    ASSERT_FALSE(symbols.empty());
    for (const auto &symbol : symbols) {
        EXPECT_TRUE(declared.count(symbol.name))
            << symbol.type << " " << symbol.name << " is exported but not a ZANT_API function";
        // 'T' marks a global symbol in the code section; exported data or a weak symbol has
        // another letter.
        EXPECT_EQ(symbol.type, 'T') << symbol.name << " should be a function";
    }
}

// The converse of the previous test: together they require the exported and declared names to be
// the same set.
TEST(LibraryExports, EveryFunctionOfTheHeaderIsExported)
{
    std::set<std::string> exported;
    for (const auto &symbol : DefinedDynamicSymbols())
        exported.insert(symbol.name);
    for (const auto &name : DeclaredFunctions())
        EXPECT_TRUE(exported.count(name)) << name << " is not exported";
}

TEST(LibraryExports, SonameIsMajorVersionTwo)
{
    const std::string dynamic = RunCommand(std::string("readelf -d ") + ZANT_LIBRARY_FILE);
    // The closing bracket is part of the match, so a longer name such as libzantcard.so.2.3 does
    // not pass.
    EXPECT_NE(dynamic.find("Library soname: [libzantcard.so.2]"), std::string::npos) << dynamic;
    const std::string file = ZANT_LIBRARY_FILE;
    const std::string version = std::to_string(ZANT_VERSION_MAJOR) + "." + std::to_string(ZANT_VERSION_MINOR)
        + "." + std::to_string(ZANT_VERSION_PATCH);
    // The literal pins the header's version, so a version change has to be made here too.
    EXPECT_EQ(version, "2.3.0");
    EXPECT_TRUE(file.ends_with("/libzantcard.so." + version)) << file;
}

// Loaded by name from the library path, as a game does.
class LoadedByName : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A name without a slash makes the loader search its library path. RTLD_NOW resolves every
        // function reference at once, so an unresolved one fails here and not in mid-test;
        // RTLD_LOCAL keeps the symbols out of the global scope, so they are reached through dlsym.
        handle_ = dlopen("libzantcard.so.2", RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle_, nullptr) << dlerror();
    }
    void TearDown() override
    {
        // TearDown runs even when SetUp failed, and then there is no handle to close.
        if (handle_) {
            // dlclose need not unload the library, so the shoe is emptied first and no decks are
            // left for the next test.
            Bind(emptyShoe_, "ZANT_EmptyShoe");
            if (emptyShoe_)
                emptyShoe_();
            dlclose(handle_);
        }
    }
    // Looks up a function and stores it in the slot, whose type sets the cast. Nothing checks that
    // type against the header, so each pointer must be declared with the exact signature. A fatal
    // failure leaves only this function, which is why the tests wrap calls in
    // ASSERT_NO_FATAL_FAILURE.
    template <typename F> void Bind(F &slot, const char *name)
    {
        slot = reinterpret_cast<F>(dlsym(handle_, name));
        ASSERT_NE(slot, nullptr) << name;
    }

    void *handle_ = nullptr;
    void (*emptyShoe_)() = nullptr;
};

TEST_F(LoadedByName, ReportsItsVersionAndATextForEveryStatus)
{
    uint32_t (*version)() = nullptr;
    const char *(*statusText)(int16_t) = nullptr;
    ASSERT_NO_FATAL_FAILURE(Bind(version, "ZANT_Version"));
    ASSERT_NO_FATAL_FAILURE(Bind(statusText, "ZANT_StatusText"));
    // One byte each for major, minor and patch: 2.3.0 gives 0x020300.
    EXPECT_EQ(version(), 0x020300u);
    EXPECT_EQ(version(), static_cast<uint32_t>(ZANT_VERSION_NUMBER));

    const std::map<int16_t, std::string> texts = {
        {ZANT_StatusOk, "success"},
        {ZANT_StatusNoRoom, "no room: out of memory, or the shoe would pass 32767 pieces or decks"},
        {ZANT_StatusBadArgument,
         "bad argument: a value out of range, an unknown deck or a surface that cannot be drawn on"},
        {ZANT_StatusNullArgument, "null argument: a zero deck handle or a null surface"},
        {ZANT_StatusNoPieces, "no pieces: the shoe has no decks or nothing left to deal"},
    };
    for (const auto &[status, text] : texts)
        EXPECT_EQ(statusText(status), text) << status;
    // Values that belong to no status, including both ends of int16_t, must still give a text and
    // not null.
    for (int16_t unknown : {1, -1, -13, -15, -19, -22, -32, -34, 32767, -32768}) {
        ASSERT_NE(statusText(unknown), nullptr);
        EXPECT_STREQ(statusText(unknown), "unknown status") << unknown;
    }
}

TEST_F(LoadedByName, ShufflesAndDealsAChineseSet)
{
    int16_t (*addChinese)() = nullptr;
    int16_t (*addDeck)(int32_t) = nullptr;
    ZANT_DeckHandle (*deckHandle)(int16_t) = nullptr;
    int16_t (*addCard)(ZANT_DeckHandle, int16_t, const char *, int16_t, const char *) = nullptr;
    int16_t (*totalDecks)() = nullptr;
    int16_t (*totalCards)() = nullptr;
    int16_t (*cardsDealt)() = nullptr;
    int16_t (*cardsRemaining)() = nullptr;
    int16_t (*shuffle)() = nullptr;
    int16_t (*dealADomino)(int16_t *, int16_t *) = nullptr;
    int16_t (*dealACard)(int16_t *, char *, int16_t *, char *) = nullptr;
    ASSERT_NO_FATAL_FAILURE(Bind(addChinese, "ZANT_AddChineseDominoesToShoe"));
    ASSERT_NO_FATAL_FAILURE(Bind(addDeck, "ZANT_AddDeck"));
    ASSERT_NO_FATAL_FAILURE(Bind(deckHandle, "ZANT_GetDeckHandle"));
    ASSERT_NO_FATAL_FAILURE(Bind(addCard, "ZANT_AddCard"));
    ASSERT_NO_FATAL_FAILURE(Bind(totalDecks, "ZANT_TotalDecks"));
    ASSERT_NO_FATAL_FAILURE(Bind(totalCards, "ZANT_TotalCards"));
    ASSERT_NO_FATAL_FAILURE(Bind(cardsDealt, "ZANT_CardsDealt"));
    ASSERT_NO_FATAL_FAILURE(Bind(cardsRemaining, "ZANT_CardsRemaining"));
    ASSERT_NO_FATAL_FAILURE(Bind(shuffle, "ZANT_Shuffle"));
    ASSERT_NO_FATAL_FAILURE(Bind(dealADomino, "ZANT_DealADomino"));
    ASSERT_NO_FATAL_FAILURE(Bind(dealACard, "ZANT_DealACard"));

    EXPECT_EQ(totalDecks(), 0);
    EXPECT_EQ(shuffle(), ZANT_StatusNoPieces);
    ASSERT_EQ(addChinese(), ZANT_StatusOk);
    ASSERT_EQ(shuffle(), ZANT_StatusOk);

    // Eight tiles dealt player, dealer, player, dealer ... as the game does.
    std::map<std::pair<int, int>, int> tiles;
    for (int i = 0; i < 8; ++i) {
        int16_t first = 0, second = 0;
        ASSERT_EQ(dealADomino(&first, &second), ZANT_StatusOk);
        // The smaller value goes first in the key, so a tile dealt as (3, 1) counts with (1, 3).
        ++tiles[{std::min(first, second), std::max(first, second)}];
    }
    EXPECT_EQ(cardsDealt(), 8);
    EXPECT_EQ(cardsRemaining(), 24);
    // The other deal function takes the remaining 24 tiles, showing that both draw from the same
    // shoe.
    for (int i = 8; i < 32; ++i) {
        int16_t first = 0, second = 0;
        char firstName[ZANT_NAME_BUFFER_SIZE], secondName[ZANT_NAME_BUFFER_SIZE];
        ASSERT_EQ(dealACard(&first, firstName, &second, secondName), ZANT_StatusOk);
        EXPECT_GE(first, 1);
        EXPECT_LE(first, 6);
        EXPECT_NE(std::string(firstName), "");
        ++tiles[{std::min(first, second), std::max(first, second)}];
    }
    EXPECT_EQ(dealADomino(nullptr, nullptr), ZANT_StatusNoPieces);
    int copies = 0;
    for (const auto &[tile, count] : tiles)
        copies += count;
    EXPECT_EQ(copies, 32);
    // Eleven tiles come twice and ten once: 22 + 10 = 32 pieces, 21 different. The size is checked
    // before the lookups below because operator[] would insert an absent tile.
    EXPECT_EQ(tiles.size(), 21u);
    EXPECT_EQ((tiles[{1, 3}]), 2);
    EXPECT_EQ((tiles[{1, 2}]), 1);

    ASSERT_EQ(addDeck(0), ZANT_StatusOk);
    // The Chinese set is deck 0, so the new deck has index 1.
    const ZANT_DeckHandle deck = deckHandle(1);
    ASSERT_NE(deck, 0u);
    EXPECT_EQ(addCard(deck, 12, nullptr, 3, nullptr), ZANT_StatusOk);
    EXPECT_EQ(addCard(0, 12, nullptr, 3, nullptr), ZANT_StatusNullArgument);
    EXPECT_EQ(totalDecks(), 2);
    // The 32 dealt tiles still count, plus the one card; the call with a zero handle added
    // nothing.
    EXPECT_EQ(totalCards(), 33);
    int16_t rank = 0, suit = 0;
    char rankName[ZANT_NAME_BUFFER_SIZE], suitName[ZANT_NAME_BUFFER_SIZE];
    // The set is used up, so the single new card is the only piece this deal can give.
    ASSERT_EQ(dealACard(&rank, rankName, &suit, suitName), ZANT_StatusOk);
    EXPECT_EQ(std::string(rankName) + " of " + suitName, "Queen of Hearts");
}

} // namespace
