/*
 * Binds five functions of the piece library by name at run time and forwards the game's calls to
 * them. Each forwarding function goes through exports(), which loads the library on first use and
 * then hands out the same table of pointers. A load opens the file and passes the handle to
 * adopt(), which fills that shared table only when each export was found. Failure during a
 * forwarded call goes to the failure handler, while tryLoad and tryLoadFrom give it back to their
 * caller. The twips conversions at the end do not touch the library.
 */
#include "baszantcard.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace basZANTCard {
namespace {

// dlsym returns a bare address, so nothing checks these signatures against the library: a changed
// parameter has to be changed here by hand.
struct Exports {
    int16_t (*addChineseDominoesToShoe)() = nullptr;
    int16_t (*shuffle)() = nullptr;
    int16_t (*dealADomino)(int16_t *, int16_t *) = nullptr;
    int16_t (*drawChineseDomino)(int16_t, int16_t, const ZANT_Surface *, uint16_t, uint16_t,
                                 int16_t) = nullptr;
    int16_t (*drawDominoBacking)(const ZANT_Surface *, uint16_t, uint16_t, int16_t) = nullptr;
};

Exports g_exports;
bool g_loaded = false;
float g_twipsX = 15.0f;
float g_twipsY = 15.0f;

std::function<void(const std::string &)> &failureHandler()
{
    // A static inside the function exists from its first use, so a handler can be set before other
    // globals are initialised.
    static std::function<void(const std::string &)> handler = [](const std::string &message) {
        std::fprintf(stderr, "zantpaigow: %s\n", message.c_str());
        std::exit(1);
    };
    return handler;
}

std::filesystem::path programDirectory()
{
    std::error_code error;
    // The link names the running binary, so the search does not depend on the working directory.
    // If it cannot be read, the empty path makes openLibrary go straight to the system's loader.
    auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : self.parent_path();
}

std::string lastLoaderError()
{
    // Reading dlerror also clears it, so it is called once and its result kept.
    const char *error = dlerror();
    return error ? error : "the loader gave no reason";
}

void *openFile(const char *file, std::string *reason)
{
    // RTLD_NOW resolves the library's symbols here, so an unresolved one fails the load and not a
    // later call in mid-game.
    void *handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        *reason = lastLoaderError();
    return handle;
}

// Beside the program, then in ../lib (the installed layout), then wherever
// the system's loader looks. A file found but unusable is reported as it is
// rather than passed over for another copy.
void *openLibrary(std::string *reason)
{
    const auto dir = programDirectory();
    if (!dir.empty()) {
        for (const auto &candidate : {dir / kLibraryName, dir / ".." / "lib" / kLibraryName}) {
            std::error_code error;
            if (std::filesystem::exists(candidate, error))
                return openFile(candidate.c_str(), reason);
        }
    }
    // A name without a slash makes dlopen search the system's library path.
    return openFile(kLibraryName, reason);
}

template <typename F>
bool bind(void *handle, const char *name, F &slot, std::string *reason)
{
    slot = reinterpret_cast<F>(dlsym(handle, name));
    if (!slot)
        *reason = std::string("the export ") + name + " is missing";
    return slot != nullptr;
}

const Exports &exports()
{
    if (!g_loaded) {
        std::string message;
        if (!tryLoad(&message)) {
            failureHandler()(message);
            std::abort(); // a handler must not return
        }
    }
    return g_exports;
}

} // namespace

void setFailureHandler(std::function<void(const std::string &)> handler)
{
    failureHandler() = std::move(handler);
}

namespace {

bool adopt(void *handle, std::string reason, std::string *message)
{
    Exports e;
    // The chain stops at the first failure, so the reason names the first export missing, or keeps
    // the loader's message when there is no handle.
    const bool ok = handle
                    && bind(handle, "ZANT_AddChineseDominoesToShoe", e.addChineseDominoesToShoe, &reason)
                    && bind(handle, "ZANT_Shuffle", e.shuffle, &reason)
                    && bind(handle, "ZANT_DealADomino", e.dealADomino, &reason)
                    && bind(handle, "ZANT_DrawChineseDomino", e.drawChineseDomino, &reason)
                    && bind(handle, "ZANT_DrawDominoBacking", e.drawDominoBacking, &reason);
    if (!ok) {
        if (handle)
            dlclose(handle);
        if (message)
            *message = std::string("cannot use the piece library ") + kLibraryName + ": " + reason;
        return false;
    }
    // Copied only when complete: a failed attempt leaves the table as it was, and another may
    // follow.
    g_exports = e;
    g_loaded = true;
    return true;
}

} // namespace

bool tryLoad(std::string *message)
{
    if (g_loaded)
        return true;
    std::string reason;
    void *handle = openLibrary(&reason);
    return adopt(handle, std::move(reason), message);
}

bool tryLoadFrom(const std::string &file, std::string *message)
{
    // Once a library is bound the file given is not opened, and the answer is still true.
    if (g_loaded)
        return true;
    std::string reason;
    void *handle = openFile(file.c_str(), &reason);
    return adopt(handle, std::move(reason), message);
}

int16_t AddChineseDominoesToShoe() { return exports().addChineseDominoesToShoe(); }
int16_t Shuffle() { return exports().shuffle(); }
int16_t DealADomino(int16_t *first, int16_t *second) { return exports().dealADomino(first, second); }

int16_t DrawChineseDomino(int16_t first, int16_t second, const ZANT_Surface *surface, uint16_t x,
                          uint16_t y, int16_t orientation)
{
    return exports().drawChineseDomino(first, second, surface, x, y, orientation);
}

int16_t DrawDominoBacking(const ZANT_Surface *surface, uint16_t x, uint16_t y, int16_t orientation)
{
    return exports().drawDominoBacking(surface, x, y, orientation);
}

void setTwipsPerPixel(float x, float y)
{
    g_twipsX = x;
    g_twipsY = y;
}

// Converting to float before taking the magnitude keeps -32768 in range. At 15 twips per pixel, -4
// gives 60.
float PixelsToTwipsX(int16_t n) { return std::abs(static_cast<float>(n)) * g_twipsX; }
float PixelsToTwipsY(int16_t n) { return std::abs(static_cast<float>(n)) * g_twipsY; }
float TwipsToPixelsX(int16_t n) { return std::abs(static_cast<float>(n)) / g_twipsX; }

} // namespace basZANTCard
