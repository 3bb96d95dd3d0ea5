/*
 * zantcard-demo - deals a hand of Pai Gow tiles from the ZANTCard library.
 *
 * The library is loaded by name at run time, the way a game would: first
 * from ../lib beside this program (a build tree or an install prefix), then
 * from the system's library path. It fills the shoe with one Chinese set,
 * shuffles, deals four tiles to the player and four to the dealer in turn,
 * and prints each tile lower half first, then the shoe's counts.
 */
#define _GNU_SOURCE
#include "zantcard.h"

#include <dlfcn.h>
#include <limits.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#define LIBRARY_NAME "libzantcard.so.2"
#define TILES_PER_HAND 4

typedef int16_t (*AddSetFn)(void);
typedef int16_t (*ShuffleFn)(void);
typedef int16_t (*DealDominoFn)(int16_t *first, int16_t *second);
typedef int16_t (*CountFn)(void);

struct Library {
    AddSetFn addChineseDominoesToShoe;
    ShuffleFn shuffle;
    DealDominoFn dealADomino;
    CountFn totalDecks, totalCards, cardsDealt, cardsRemaining;
};

/* ../lib/libzantcard.so.2 relative to this program, if it exists. */
static void *open_beside_program(void)
{
    char self[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0)
        return NULL;
    self[length] = '\0';
    char *slash = strrchr(self, '/');
    if (!slash)
        return NULL;
    *slash = '\0';
    char path[PATH_MAX + sizeof "/../lib/" LIBRARY_NAME];
    snprintf(path, sizeof path, "%s/../lib/%s", self, LIBRARY_NAME);
    if (access(path, R_OK) != 0)
        return NULL;
    return dlopen(path, RTLD_NOW | RTLD_LOCAL);
}

static void *open_library(void)
{
    void *handle = open_beside_program();
    return handle ? handle : dlopen(LIBRARY_NAME, RTLD_NOW | RTLD_LOCAL);
}

static int bind_export(void *handle, const char *name, void **slot)
{
    *slot = dlsym(handle, name);
    if (!*slot)
        fprintf(stderr, "zantcard-demo: %s has no %s\n", LIBRARY_NAME, name);
    return *slot != NULL;
}

static int bind_all(void *handle, struct Library *lib)
{
    /* dlsym hands back object pointers; POSIX lets them be used as
     * function pointers, so they are copied across bit for bit. */
    void *slots[7];
    static const char *const names[7] = {
        "ZANT_AddChineseDominoesToShoe",
        "ZANT_Shuffle",
        "ZANT_DealADomino",
        "ZANT_TotalDecks",
        "ZANT_TotalCards",
        "ZANT_CardsDealt",
        "ZANT_CardsRemaining",
    };
    for (int i = 0; i < 7; ++i)
        if (!bind_export(handle, names[i], &slots[i]))
            return 0;
    memcpy(&lib->addChineseDominoesToShoe, &slots[0], sizeof slots[0]);
    memcpy(&lib->shuffle, &slots[1], sizeof slots[1]);
    memcpy(&lib->dealADomino, &slots[2], sizeof slots[2]);
    memcpy(&lib->totalDecks, &slots[3], sizeof slots[3]);
    memcpy(&lib->totalCards, &slots[4], sizeof slots[4]);
    memcpy(&lib->cardsDealt, &slots[5], sizeof slots[5]);
    memcpy(&lib->cardsRemaining, &slots[6], sizeof slots[6]);
    return 1;
}

struct Tile {
    int16_t low, high;
};

static int deal_tile(const struct Library *lib, struct Tile *tile)
{
    int16_t first = 0, second = 0;
    int16_t status = lib->dealADomino(&first, &second);
    if (status != ZANT_StatusOk) {
        fprintf(stderr, "zantcard-demo: deal failed with status %d\n", status);
        return 0;
    }
    /* A tile comes with either half first; show the lower one first. */
    tile->low = first < second ? first : second;
    tile->high = first < second ? second : first;
    return 1;
}

static void print_hand(const char *side, const struct Tile *tiles)
{
    printf("%s:", side);
    for (int i = 0; i < TILES_PER_HAND; ++i)
        printf(" %d/%d", tiles[i].low, tiles[i].high);
    printf("\n");
}

/* Returns -1 to go on, else the status to end with. */
static int read_command_line(int argc, char **argv)
{
    static const char usage[] = "Usage: zantcard-demo\n"
                                "Loads the ZANTCard piece library by name, deals a hand of four Chinese\n"
                                "dominoes to a player and to a dealer from it, and prints them.\n"
                                "  -h, --help     show this help and end\n"
                                "  -v, --version  show the version and end\n";
    if (argc < 2)
        return -1;
    if (argc == 2 && (strcmp(argv[1], "-h") == 0 || strcmp(argv[1], "--help") == 0)) {
        fputs(usage, stdout);
        return 0;
    }
    if (argc == 2 && (strcmp(argv[1], "-v") == 0 || strcmp(argv[1], "--version") == 0)) {
        printf("zantcard-demo %s\n", ZANT_VERSION);
        return 0;
    }
    fprintf(stderr, "zantcard-demo: unexpected argument '%s'\n\n%s", argv[1], usage);
    return 2;
}

int main(int argc, char **argv)
{
    const int ended = read_command_line(argc, argv);
    if (ended >= 0)
        return ended;
    void *handle = open_library();
    if (!handle) {
        fprintf(stderr, "zantcard-demo: cannot load %s: %s\n", LIBRARY_NAME, dlerror());
        return 1;
    }
    struct Library lib;
    if (!bind_all(handle, &lib)) {
        dlclose(handle);
        return 1;
    }

    int16_t status = lib.addChineseDominoesToShoe();
    if (status == ZANT_StatusOk)
        status = lib.shuffle();
    if (status != ZANT_StatusOk) {
        fprintf(stderr, "zantcard-demo: cannot fill and shuffle the shoe (status %d)\n", status);
        dlclose(handle);
        return 1;
    }

    /* Player, dealer, player, dealer ... as at the table. */
    struct Tile player[TILES_PER_HAND], dealer[TILES_PER_HAND];
    for (int i = 0; i < TILES_PER_HAND; ++i) {
        if (!deal_tile(&lib, &player[i]) || !deal_tile(&lib, &dealer[i])) {
            dlclose(handle);
            return 1;
        }
    }
    print_hand("player", player);
    print_hand("dealer", dealer);
    printf("shoe: decks %d, tiles %d, dealt %d, remaining %d\n", lib.totalDecks(), lib.totalCards(),
           lib.cardsDealt(), lib.cardsRemaining());

    dlclose(handle);
    return 0;
}
