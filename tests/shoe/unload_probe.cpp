// Loads the shared library given on the command line, fills, shuffles and
// deals its shoe, and unloads it with decks still in it; then checks that it
// really left the process and that loading it again gives an empty shoe.
// Run under a leak checker, this shows the shoe is released on unload.
#include "zantcard.h"

#include <dlfcn.h>

#include <cstdio>
#include <string>

namespace {

// Resolves every library call at run time through a dlopen handle, so the probe itself can drop
// the library and look for it afterwards. Each of two passes in main opens the library, binds its
// exports into a Library, checks for an empty shoe, fills and deals, empties, fills again, and
// closes with the decks still in. The function pointers hold only until dlclose, so each pass
// starts with a new Library. The first failure prints a message and ends the run with status 1.
struct Library {
    void *handle = nullptr;
    int16_t (*addChinese)() = nullptr;
    int16_t (*addPack)(int16_t) = nullptr;
    int16_t (*addDominoes)(int16_t) = nullptr;
    int16_t (*addDeck)(int32_t) = nullptr;
    ZANT_DeckHandle (*deckHandle)(int16_t) = nullptr;
    int16_t (*addCard)(ZANT_DeckHandle, int16_t, const char *, int16_t, const char *) = nullptr;
    int16_t (*addDomino)(ZANT_DeckHandle, int16_t, int16_t) = nullptr;
    int16_t (*totalDecks)() = nullptr;
    int16_t (*totalCards)() = nullptr;
    int16_t (*shuffle)() = nullptr;
    int16_t (*dealACard)(int16_t *, char *, int16_t *, char *) = nullptr;
    void (*emptyShoe)() = nullptr;
};

// F is deduced from the slot, so the cast takes its signature from the field in Library; dlsym
// checks only the name, and the field must match the header's declaration.
template <typename F> bool Bind(void *handle, const char *name, F &slot)
{
    slot = reinterpret_cast<F>(dlsym(handle, name));
    if (!slot)
        std::fprintf(stderr, "missing export %s\n", name);
    return slot != nullptr;
}

bool Open(const char *path, Library &lib)
{
    // RTLD_NOW makes an unresolved symbol fail here, where dlerror can report it, rather than at a
    // later call.
    lib.handle = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (!lib.handle) {
        std::fprintf(stderr, "cannot load %s: %s\n", path, dlerror());
        return false;
    }
    return Bind(lib.handle, "ZANT_AddChineseDominoesToShoe", lib.addChinese)
        && Bind(lib.handle, "ZANT_AddStandardDeckToShoe", lib.addPack)
        && Bind(lib.handle, "ZANT_AddStandardDominoesToShoe", lib.addDominoes)
        && Bind(lib.handle, "ZANT_AddDeck", lib.addDeck)
        && Bind(lib.handle, "ZANT_GetDeckHandle", lib.deckHandle)
        && Bind(lib.handle, "ZANT_AddCard", lib.addCard) && Bind(lib.handle, "ZANT_AddDomino", lib.addDomino)
        && Bind(lib.handle, "ZANT_TotalDecks", lib.totalDecks)
        && Bind(lib.handle, "ZANT_TotalCards", lib.totalCards)
        && Bind(lib.handle, "ZANT_Shuffle", lib.shuffle) && Bind(lib.handle, "ZANT_DealACard", lib.dealACard)
        && Bind(lib.handle, "ZANT_EmptyShoe", lib.emptyShoe);
}

bool Check(bool ok, const char *what)
{
    if (!ok)
        std::fprintf(stderr, "failed: %s\n", what);
    return ok;
}

// Names too long to sit inside a string object, so they take memory of
// their own that must be released too.
const std::string kLongRank(48, 'R');
const std::string kLongSuit(64, 'S');

// Needs an empty shoe: the deck index and the totals below count from zero decks.
bool FillAndDeal(Library &lib)
{
    bool ok = Check(lib.addChinese() == ZANT_StatusOk, "Chinese set")
        && Check(lib.addPack(2) == ZANT_StatusOk, "pack with jokers")
        && Check(lib.addDominoes(12) == ZANT_StatusOk, "double-twelve set")
        && Check(lib.addDeck(0) == ZANT_StatusOk, "empty deck");
    if (!ok)
        return false;
    // Decks are indexed from 0 in the order added, so 3 is the empty deck added last.
    const ZANT_DeckHandle custom = lib.deckHandle(3);
    for (int i = 0; i < 20 && ok; ++i)
        ok = Check(lib.addCard(custom, 20, kLongRank.c_str(), 9, kLongSuit.c_str()) == ZANT_StatusOk,
                   "long-named card")
            && Check(lib.addDomino(custom, 3, 4) == ZANT_StatusOk, "domino");
    ok = ok && Check(lib.totalDecks() == 4, "four decks")
        && Check(lib.totalCards() == 32 + 54 + 91 + 40, "every piece counted")
        && Check(lib.shuffle() == ZANT_StatusOk, "shuffle");
    // The longest name added has 64 characters, 65 with its terminator, so 80 holds it.
    char rankName[80], suitName[80];
    for (int i = 0; i < 40 && ok; ++i)
        ok = Check(lib.dealACard(nullptr, rankName, nullptr, suitName) == ZANT_StatusOk, "deal");
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s LIBRARY\n", argv[0]);
        return 2;
    }
    const char *path = argv[1];
    for (int load = 0; load < 2; ++load) {
        Library lib;
        if (!Open(path, lib))
            return 1;
        if (!Check(lib.totalDecks() == 0 && lib.totalCards() == 0, "a freshly loaded shoe is empty"))
            return 1;
        if (!FillAndDeal(lib))
            return 1;
        lib.emptyShoe();
        if (!Check(lib.totalDecks() == 0, "emptied shoe") || !FillAndDeal(lib))
            return 1;
        if (dlclose(lib.handle) != 0) {
            std::fprintf(stderr, "dlclose: %s\n", dlerror());
            return 1;
        }
        // A zero from dlclose only means the reference was dropped. RTLD_NOLOAD loads nothing and
        // returns null unless the library is still resident.
        if (!Check(dlopen(path, RTLD_NOW | RTLD_NOLOAD) == nullptr, "the library is unloaded"))
            return 1;
    }
    std::puts("shoe released on unload");
    return 0;
}
