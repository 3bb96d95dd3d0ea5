// The library's few platform services: the millisecond tick count, the C
// library's generator and the calendar clock. They are reached through one
// replaceable object so that the shuffle and the deal can be driven by a
// scripted clock and generator.
#ifndef ZANTCARD_SHOE_PLATFORM_H
#define ZANTCARD_SHOE_PLATFORM_H

#include <cstdint>

namespace zant {

class Platform {
public:
    virtual ~Platform() = default;

    // Milliseconds since the system started (counting time asleep), modulo 2^32.
    virtual std::uint32_t TickCount() = 0;
    // srand
    virtual void SeedGenerator(unsigned seed) = 0;
    // rand: a non-negative integer
    virtual int Draw() = 0;
    // time: seconds of the calendar clock
    virtual std::int64_t CalendarTime() = 0;
};

// The services in use: the system's own unless a replacement is installed.
Platform &CurrentPlatform();

// Makes `replacement` the services in use (null restores the system's own)
// and returns the replacement that was in use before, or null for the
// system's own. The library does not own the replacement.
Platform *InstallPlatform(Platform *replacement);

} // namespace zant

#endif
