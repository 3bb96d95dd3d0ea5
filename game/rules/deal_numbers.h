// Deal numbers: every round's shuffle follows from a number a person can read
// and type, 1 to 999,999,999, so that any deal can be played again by its
// number, as solitaire players play a numbered deal.
//
// The table draws a fresh number for each round unless one was queued for
// the next deal (a number the player typed, or the last deal again).
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string_view>

namespace paigow {

constexpr uint32_t kFirstDealNumber = 1;
constexpr uint32_t kLastDealNumber = 999'999'999;

constexpr bool IsDealNumber(uint64_t number)
{
    return number >= kFirstDealNumber && number <= kLastDealNumber;
}

// What is wrong with a typed deal number.
enum class DealNumberProblem { None, Empty, NotDigits, Zero, TooLarge };

struct ParsedDealNumber {
    uint32_t number = 0; // 0 unless problem is None
    DealNumberProblem problem = DealNumberProblem::Empty;
};

// Reads a deal number: digits only (no sign, no spaces, no separators),
// leading zeros allowed, 1 to 999,999,999.
ParsedDealNumber ParseDealNumber(std::string_view text);

// The numbers of the deals: a queue of one for the next deal, the last
// number dealt, and a generator for the rest.
class DealNumbers
{
public:
    // Draws from the operating system's randomness.
    DealNumbers();

    // The next deal plays this number; false (and nothing queued) for a
    // number out of range.
    bool queue(uint32_t number);
    // The next deal plays the last one again; false before any deal.
    bool queueLast();
    std::optional<uint32_t> queued() const { return queued_; }

    // The number of the next deal: the queued one, else a fresh draw. It
    // becomes the last number and the queue empties.
    uint32_t take();
    // The last number taken, 0 before the first deal.
    uint32_t last() const { return last_; }

private:
    std::mt19937_64 generator_;
    std::optional<uint32_t> queued_;
    uint32_t last_ = 0;
};

} // namespace paigow
