/*
 * Supplies the tick count, the srand seeding and the calendar time through one object:
 * CurrentPlatform picks the installed replacement, or the static system object while that pointer
 * is null.
 */
#include "shoe/platform.h"

#include <cstdlib>
#include <ctime>

namespace zant::detail {
namespace {

class SystemPlatform final : public Platform
{
public:
    std::uint32_t TickCount() override
    {
        timespec now{};
        clock_gettime(CLOCK_BOOTTIME, &now);
        // Widened to 64 bits before multiplying: 5 s and 250000000 ns make 5250. The cut to 32
        // bits below wraps after about 49.7 days.
        const auto ms = static_cast<std::uint64_t>(now.tv_sec) * 1000u
            + static_cast<std::uint64_t>(now.tv_nsec) / 1000000u;
        return static_cast<std::uint32_t>(ms);
    }
    void SeedGenerator(unsigned seed) override { std::srand(seed); }
    std::int64_t CalendarTime() override { return static_cast<std::int64_t>(std::time(nullptr)); }
};

SystemPlatform g_system;
Platform *g_replacement = nullptr;

} // namespace

Platform &CurrentPlatform()
{
    return g_replacement ? *g_replacement : static_cast<Platform &>(g_system);
}

Platform *InstallPlatform(Platform *replacement)
{
    Platform *previous = g_replacement;
    g_replacement = replacement;
    return previous;
}

} // namespace zant::detail
