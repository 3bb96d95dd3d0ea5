// A clock that tests drive: ticks come from a script (repeated from its start
// when used up), and every call, the C library's seeding included, is
// recorded.
#ifndef ZANT_TESTS_SHOE_SCRIPTED_PLATFORM_H
#define ZANT_TESTS_SHOE_SCRIPTED_PLATFORM_H

#include "shoe/platform.h"
#include "zantcard.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

class ScriptedPlatform final : public zant::detail::Platform
{
public:
    enum class Call { Tick, Seed, Time };

    std::vector<std::uint32_t> ticks{0};
    std::int64_t calendarTime = 0;

    std::vector<Call> calls;
    std::vector<unsigned> seeds;

    std::uint32_t TickCount() override
    {
        calls.push_back(Call::Tick);
        return ticks[tickIndex_++ % ticks.size()];
    }
    void SeedGenerator(unsigned seed) override
    {
        calls.push_back(Call::Seed);
        seeds.push_back(seed);
        std::srand(seed);
    }
    std::int64_t CalendarTime() override
    {
        calls.push_back(Call::Time);
        return calendarTime;
    }

private:
    std::size_t tickIndex_ = 0;
};

// Every test starts and ends with an empty shoe, the system's clock and the
// operating system's randomness.
class ShoeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZANT_EmptyShoe();
        ZANT_SeedShoe(0);
    }
    void TearDown() override
    {
        zant::detail::InstallPlatform(nullptr);
        ZANT_SeedShoe(0);
        ZANT_EmptyShoe();
    }
    void UseScript() { zant::detail::InstallPlatform(&script); }

    ScriptedPlatform script;
};

// A dealt piece as the caller sees it.
struct Dealt {
    std::int16_t first = 0;
    std::string firstName;
    std::int16_t second = 0;
    std::string secondName;

    bool operator==(const Dealt &) const = default;
};

inline void PrintTo(const Dealt &d, std::ostream *os)
{
    *os << "(" << d.first << " \"" << d.firstName << "\", " << d.second << " \"" << d.secondName << "\")";
}

// Deals everything left in the shoe through the bounded export.
inline std::vector<Dealt> DealAll()
{
    std::vector<Dealt> out;
    char firstName[64];
    char secondName[64];
    Dealt d;
    while (ZANT_DealACardN(&d.first, firstName, sizeof firstName, &d.second, secondName, sizeof secondName)
           == ZANT_StatusOk) {
        d.firstName = firstName;
        d.secondName = secondName;
        out.push_back(d);
    }
    return out;
}

// The two values of every piece left in the shoe, in dealing order.
inline std::vector<std::pair<int, int>> DealAllValues()
{
    std::vector<std::pair<int, int>> out;
    std::int16_t first = 0;
    std::int16_t second = 0;
    while (ZANT_DealADomino(&first, &second) == ZANT_StatusOk)
        out.emplace_back(first, second);
    return out;
}

#endif
