// PieceLibrary: the game's run-time binding to the ZANTCard piece library.
//
// The library is bound by name, on the first call: the game looks for
// libzantcard.so.2 beside the program, then in ../lib, then on the system's
// search path. If it cannot be loaded, or lacks an export, the failure
// handler runs (by default it prints the reason and exits with status 1);
// it never returns into the caller. Exports of later versions that the game
// can do without are bound when present: without the drawing at any size of
// 2.2 the game reduces the nearest scale the library has, without the drawing
// at a scale of 2.1 it draws at scale 1, without the seeded shoe it plays unnumbered
// deals. The library keeps one shoe per process, so the game has one
// PieceLibrary, instance().
#pragma once

#include <zantcard.h>

#include <cstdint>
#include <functional>
#include <string>

class PieceLibrary
{
public:
    static constexpr const char *kLibraryName = "libzantcard.so.2";

    static PieceLibrary &instance();

    // Why the library could not be bound, for a player in the player's own
    // language: the kind, and the loader's words or the export's name as
    // the detail.
    struct Failure {
        enum class Kind {
            None,          // bound, or not tried yet
            NotFound,      // no file by the library's name where the game looks
            NotLoadable,   // a file by its name that the loader refused
            ExportMissing, // a library without one of the exports the game needs
        };
        Kind kind = Kind::None;
        std::string detail;
    };

    PieceLibrary(const PieceLibrary &) = delete;
    PieceLibrary &operator=(const PieceLibrary &) = delete;

    // Replaces what happens when the library cannot be bound. The handler
    // gets one line naming the library and the reason; it must not return.
    void setFailureHandler(std::function<void(const std::string &message)> handler);

    // Binds the library now (normally the first call does it). Returns false
    // and fills `message` (when not null) instead of running the failure
    // handler. Once bound, the library stays bound.
    bool tryLoad(std::string *message);
    // As tryLoad, from one given file only (tests bind stand-in libraries).
    bool tryLoadFrom(const std::string &file, std::string *message);
    // Why the last attempt to bind failed; kind None once bound.
    const Failure &lastFailure() const { return m_failure; }

    // The library's exports the game uses; each returns the library's status.
    int16_t addChineseDominoesToShoe();
    int16_t shuffle();
    int16_t dealADomino(int16_t *first, int16_t *second);
    int16_t drawChineseDomino(int16_t first, int16_t second, const ZANT_Surface *surface, uint16_t x,
                              uint16_t y, int16_t orientation);
    int16_t drawDominoBacking(const ZANT_Surface *surface, uint16_t x, uint16_t y, int16_t orientation);

    // The largest scale the bound library draws at: ZANT_LARGEST_SCALE for
    // a library that draws at any size (2.2 and later), 2 for a 2.1 library,
    // 1 for a 2.0 library, which lacks the "...At" exports.
    static constexpr int kLargestScale21 = 2;
    int largestScale();
    // Whether the library draws at any size (the "...Sized" exports of 2.2).
    bool canDrawSized();
    // Drawing at an upright width in pixels, from 1x to largestScale() x,
    // onto the whole surface (no options). Without the 2.2 exports, returns
    // ZANT_StatusBadArgument (ZANT_StatusNullArgument for a null surface)
    // and draws nothing.
    int16_t drawChineseDominoSized(int16_t first, int16_t second, const ZANT_Surface *surface, int32_t x,
                                   int32_t y, int16_t orientation, int32_t width);
    int16_t drawDominoBackingSized(const ZANT_Surface *surface, int32_t x, int32_t y, int16_t orientation,
                                   int32_t width);
    // Drawing at a scale, with signed positions. Without the 2.1 exports,
    // scale 1 goes to the 2.0 export (a position it cannot take, left of or
    // above the surface or beyond 65535, draws nothing and returns
    // ZANT_StatusBadArgument), and any other scale returns
    // ZANT_StatusBadArgument.
    int16_t drawChineseDominoAt(int16_t first, int16_t second, const ZANT_Surface *surface, int32_t x,
                                int32_t y, int16_t orientation, int32_t scale);
    int16_t drawDominoBackingAt(const ZANT_Surface *surface, int32_t x, int32_t y, int16_t orientation,
                                int32_t scale);
    // Whether the library can seed its shoe (ZANT_SeedShoe, 2.1 and later).
    bool canSeedShoe();
    // Seeds the shoe when the library can (see ZANT_SeedShoe), else does
    // nothing.
    void seedShoe(uint64_t seed);

private:
    struct Exports {
        int16_t (*addChineseDominoesToShoe)() = nullptr;
        int16_t (*shuffle)() = nullptr;
        int16_t (*dealADomino)(int16_t *, int16_t *) = nullptr;
        int16_t (*drawChineseDomino)(int16_t, int16_t, const ZANT_Surface *, uint16_t, uint16_t, int16_t)
            = nullptr;
        int16_t (*drawDominoBacking)(const ZANT_Surface *, uint16_t, uint16_t, int16_t) = nullptr;
        // Optional (since 2.1): null when the library lacks them.
        int16_t (*drawChineseDominoAt)(int16_t, int16_t, const ZANT_Surface *, int32_t, int32_t, int16_t,
                                       int32_t)
            = nullptr;
        int16_t (*drawDominoBackingAt)(const ZANT_Surface *, int32_t, int32_t, int16_t, int32_t) = nullptr;
        // Optional (since 2.2): null when the library lacks either.
        int16_t (*drawChineseDominoSized)(int16_t, int16_t, const ZANT_Surface *, int32_t, int32_t, int16_t,
                                          int32_t, const ZANT_DrawOptions *)
            = nullptr;
        int16_t (*drawDominoBackingSized)(const ZANT_Surface *, int32_t, int32_t, int16_t, int32_t,
                                          const ZANT_DrawOptions *)
            = nullptr;
        // Optional: null when the library lacks them.
        void (*seedShoe)(uint64_t) = nullptr;
    };

    PieceLibrary();
    const Exports &exports();
    bool adopt(void *handle, bool found, std::string reason, std::string *message);

    Exports m_exports;
    Failure m_failure;
    bool m_loaded = false;
    std::function<void(const std::string &)> m_failureHandler;
};
