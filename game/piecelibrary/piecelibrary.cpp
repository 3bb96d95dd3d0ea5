/*
 * Loads the piece library at run time and forwards the game's calls to its exports. The wrappers
 * go through `exports()`, which loads the library on first use and hands a failure to the failure
 * handler. `tryLoad` and `tryLoadFrom` load it ahead of time and report failure to the caller
 * instead; both end in `adopt`, which looks up the functions and keeps them only if the required
 * ones are there. Newer exports may be missing: their pointers are then null, and the drawing
 * wrappers fall back to older exports or return a status.
 */
#include "piecelibrary.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

// Follows the Linux link to the running executable, so the result does not depend on the working
// directory. On failure the path is empty and `openLibrary` goes straight to the system's search.
std::filesystem::path programDirectory()
{
    std::error_code error;
    auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : self.parent_path();
}

// `dlerror` clears the error as it returns it, so it is called once and its result kept; it may be
// null.
std::string lastLoaderError()
{
    const char *error = dlerror();
    return error ? error : "the loader gave no reason";
}

void *openFile(const char *file, std::string *reason)
{
    // `RTLD_NOW` resolves the library's symbols at once, so an unresolved function fails here and
    // not in the middle of a game. `RTLD_LOCAL` keeps its names out of other libraries' lookups.
    void *handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        *reason = lastLoaderError();
    return handle;
}

// Beside the program, then in ../lib (the installed layout), then wherever
// the system's loader looks. A file found but unusable is reported as it is
// rather than passed over for another copy.
// `found` tells whether a file by the library's name was there: the loader
// does not say whether it found nothing on its search path or found a file
// it could not load, so only a file of our own places counts as found.
void *openLibrary(bool *found, std::string *reason)
{
    const auto dir = programDirectory();
    if (!dir.empty()) {
        for (const auto &candidate :
             {dir / PieceLibrary::kLibraryName, dir / ".." / "lib" / PieceLibrary::kLibraryName}) {
            std::error_code error;
            // The overload with an error code does not throw; a place that cannot be examined
            // counts as not there.
            if (std::filesystem::exists(candidate, error)) {
                *found = true;
                return openFile(candidate.c_str(), reason);
            }
        }
    }
    *found = false;
    return openFile(PieceLibrary::kLibraryName, reason);
}

// `F` is deduced from the slot, so the field's declared type decides how the export is called;
// `dlsym` checks only the name.
template <typename F>
bool bind(void *handle, const char *name, F &slot, std::string *reason, std::string *missing)
{
    slot = reinterpret_cast<F>(dlsym(handle, name));
    if (!slot) {
        *reason = std::string("the export ") + name + " is missing";
        *missing = name;
    }
    return slot != nullptr;
}

template <typename F> void bindOptional(void *handle, const char *name, F &slot)
{
    slot = reinterpret_cast<F>(dlsym(handle, name));
}

// The 2.0 exports take unsigned 16-bit positions.
bool fitsUnsigned16(int32_t v)
{
    return v >= 0 && v <= 0xFFFF;
}

} // namespace

PieceLibrary &PieceLibrary::instance()
{
    static PieceLibrary library;
    return library;
}

// Until a handler is set, a failed load prints the message to stderr and ends the program with
// status 1.
PieceLibrary::PieceLibrary()
    : m_failureHandler([](const std::string &message) {
        std::fprintf(stderr, "zantpaigow: %s\n", message.c_str());
        std::exit(1);
    })
{
}

void PieceLibrary::setFailureHandler(std::function<void(const std::string &)> handler)
{
    m_failureHandler = std::move(handler);
}

// Loads on first need and returns at once afterwards. A caller gets the table only after a
// successful load, so the required pointers need no null check.
const PieceLibrary::Exports &PieceLibrary::exports()
{
    if (!m_loaded) {
        std::string message;
        if (!tryLoad(&message)) {
            m_failureHandler(message);
            std::abort(); // a handler must not return
        }
    }
    return m_exports;
}

bool PieceLibrary::adopt(void *handle, bool found, std::string reason, std::string *message)
{
    // Filled as a local copy and stored at the end, so a failed attempt leaves `m_exports`
    // untouched.
    Exports e;
    std::string missing;
    // The chain stops at the first missing export, so `reason` and `missing` name that one. A null
    // handle skips it and keeps the loader's reason.
    const bool ok = handle
        && bind(handle, "ZANT_AddChineseDominoesToShoe", e.addChineseDominoesToShoe, &reason, &missing)
        && bind(handle, "ZANT_Shuffle", e.shuffle, &reason, &missing)
        && bind(handle, "ZANT_DealADomino", e.dealADomino, &reason, &missing)
        && bind(handle, "ZANT_DrawChineseDomino", e.drawChineseDomino, &reason, &missing)
        && bind(handle, "ZANT_DrawDominoBacking", e.drawDominoBacking, &reason, &missing);
    if (ok) {
        // Both or neither: drawing at scale 2 needs the faces and the backs.
        bindOptional(handle, "ZANT_DrawChineseDominoAt", e.drawChineseDominoAt);
        bindOptional(handle, "ZANT_DrawDominoBackingAt", e.drawDominoBackingAt);
        if (!e.drawChineseDominoAt || !e.drawDominoBackingAt) {
            e.drawChineseDominoAt = nullptr;
            e.drawDominoBackingAt = nullptr;
        }
        // Drawing at any size came with scales 3 and 4 (2.2): with it bound,
        // the largest scale is the header's, without it the 2.1 one.
        bindOptional(handle, "ZANT_DrawChineseDominoSized", e.drawChineseDominoSized);
        bindOptional(handle, "ZANT_DrawDominoBackingSized", e.drawDominoBackingSized);
        // Sized drawing is kept only together with the scaled pair. `largestScale` relies on this:
        // a non-null sized pointer means that the scaled exports are there too.
        if (!e.drawChineseDominoAt || !e.drawChineseDominoSized || !e.drawDominoBackingSized) {
            e.drawChineseDominoSized = nullptr;
            e.drawDominoBackingSized = nullptr;
        }
    }
    if (!ok) {
        if (handle) {
            // The pointers found so far die with the local copy, so nothing refers to the library
            // once it is closed.
            dlclose(handle);
            m_failure = {Failure::Kind::ExportMissing, missing};
        } else {
            m_failure = {found ? Failure::Kind::NotLoadable : Failure::Kind::NotFound, reason};
        }
        if (message)
            *message = std::string("cannot use the piece library ") + kLibraryName + ": " + reason;
        return false;
    }
    // Exports the game can do without.
    e.seedShoe = reinterpret_cast<void (*)(uint64_t)>(dlsym(handle, "ZANT_SeedShoe"));
    m_exports = e;
    // The handle is not kept and not closed after success, so the stored pointers remain valid
    // while the program runs.
    m_loaded = true;
    m_failure = {};
    return true;
}

// Once loaded, further calls return true and leave `message` alone. After a failure a new call
// searches again.
bool PieceLibrary::tryLoad(std::string *message)
{
    if (m_loaded)
        return true;
    std::string reason;
    bool found = false;
    void *handle = openLibrary(&found, &reason);
    return adopt(handle, found, std::move(reason), message);
}

// Tries this one file without searching elsewhere. If a library is already loaded, `file` is
// ignored and the loaded one stays.
bool PieceLibrary::tryLoadFrom(const std::string &file, std::string *message)
{
    if (m_loaded)
        return true;
    std::string reason;
    std::error_code error;
    const bool found = std::filesystem::exists(file, error);
    void *handle = openFile(file.c_str(), &reason);
    return adopt(handle, found, std::move(reason), message);
}

int16_t PieceLibrary::addChineseDominoesToShoe()
{
    return exports().addChineseDominoesToShoe();
}
int16_t PieceLibrary::shuffle()
{
    return exports().shuffle();
}
int16_t PieceLibrary::dealADomino(int16_t *first, int16_t *second)
{
    return exports().dealADomino(first, second);
}

int16_t PieceLibrary::drawChineseDomino(int16_t first, int16_t second, const ZANT_Surface *surface,
                                        uint16_t x, uint16_t y, int16_t orientation)
{
    return exports().drawChineseDomino(first, second, surface, x, y, orientation);
}

int16_t PieceLibrary::drawDominoBacking(const ZANT_Surface *surface, uint16_t x, uint16_t y,
                                        int16_t orientation)
{
    return exports().drawDominoBacking(surface, x, y, orientation);
}

// Three steps: the header's largest scale with sized drawing, `kLargestScale21` with the scaled
// pair alone, and 1 with neither.
int PieceLibrary::largestScale()
{
    const Exports &e = exports();
    if (e.drawChineseDominoSized)
        return ZANT_LARGEST_SCALE;
    return e.drawChineseDominoAt ? kLargestScale21 : 1;
}

bool PieceLibrary::canDrawSized()
{
    return exports().drawChineseDominoSized != nullptr;
}

int16_t PieceLibrary::drawChineseDominoSized(int16_t first, int16_t second, const ZANT_Surface *surface,
                                             int32_t x, int32_t y, int16_t orientation, int32_t width)
{
    const Exports &e = exports();
    // Without the export the call draws nothing and returns an argument status, with a null
    // surface told apart. `canDrawSized` lets a caller find out beforehand.
    if (!e.drawChineseDominoSized)
        return surface ? ZANT_StatusBadArgument : ZANT_StatusNullArgument;
    return e.drawChineseDominoSized(first, second, surface, x, y, orientation, width, nullptr);
}

int16_t PieceLibrary::drawDominoBackingSized(const ZANT_Surface *surface, int32_t x, int32_t y,
                                             int16_t orientation, int32_t width)
{
    const Exports &e = exports();
    if (!e.drawDominoBackingSized)
        return surface ? ZANT_StatusBadArgument : ZANT_StatusNullArgument;
    return e.drawDominoBackingSized(surface, x, y, orientation, width, nullptr);
}

// Prefers the scaled export. Without it, the older one can stand in for scale 1 at positions from
// 0 to 65535; scale 2 or x = -5 returns a status and draws nothing.
int16_t PieceLibrary::drawChineseDominoAt(int16_t first, int16_t second, const ZANT_Surface *surface,
                                          int32_t x, int32_t y, int16_t orientation, int32_t scale)
{
    const Exports &e = exports();
    if (e.drawChineseDominoAt)
        return e.drawChineseDominoAt(first, second, surface, x, y, orientation, scale);
    if (scale != 1 || !fitsUnsigned16(x) || !fitsUnsigned16(y))
        return surface ? ZANT_StatusBadArgument : ZANT_StatusNullArgument;
    return e.drawChineseDomino(first, second, surface, static_cast<uint16_t>(x), static_cast<uint16_t>(y),
                               orientation);
}

// The same fallback as for the faces, so faces and backs accept the same scales and positions with
// a given library.
int16_t PieceLibrary::drawDominoBackingAt(const ZANT_Surface *surface, int32_t x, int32_t y,
                                          int16_t orientation, int32_t scale)
{
    const Exports &e = exports();
    if (e.drawDominoBackingAt)
        return e.drawDominoBackingAt(surface, x, y, orientation, scale);
    if (scale != 1 || !fitsUnsigned16(x) || !fitsUnsigned16(y))
        return surface ? ZANT_StatusBadArgument : ZANT_StatusNullArgument;
    return e.drawDominoBacking(surface, static_cast<uint16_t>(x), static_cast<uint16_t>(y), orientation);
}

bool PieceLibrary::canSeedShoe()
{
    const Exports &e = exports();
    return e.seedShoe != nullptr;
}

// Without the export the seed is silently dropped, so a caller that needs a repeatable shoe has to
// ask `canSeedShoe` first.
void PieceLibrary::seedShoe(uint64_t seed)
{
    if (const auto seedWith = exports().seedShoe)
        seedWith(seed);
}
