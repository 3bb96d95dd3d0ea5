// The library's few platform services: the millisecond tick count, the C
// library's generator and the calendar clock. The shuffle and the deal no
// longer draw from rand() (they have a generator of their own, random.h), but
// they still reseed it as they always have, from the tick count on each deck's
// shuffle and from the calendar time on each deal, because hosts may rely on
// rand() having been seeded by the library. The services are reached through
// one replaceable object so that tests can freeze the clock and watch the
// seeds.
#ifndef ZANTCARD_SHOE_PLATFORM_H
#define ZANTCARD_SHOE_PLATFORM_H

#include <cstdint>

namespace zant::detail {

class Platform
{
public:
    virtual ~Platform() = default;

    // Milliseconds since the system started (counting time asleep), modulo 2^32.
    virtual std::uint32_t TickCount() = 0;
    // srand
    virtual void SeedGenerator(unsigned seed) = 0;
    // time: seconds of the calendar clock
    virtual std::int64_t CalendarTime() = 0;
};

// The services in use: the system's own unless a replacement is installed.
Platform &CurrentPlatform();

// Makes `replacement` the services in use (null restores the system's own)
// and returns the replacement that was in use before, or null for the
// system's own. The library does not own the replacement.
Platform *InstallPlatform(Platform *replacement);

} // namespace zant::detail

#endif
