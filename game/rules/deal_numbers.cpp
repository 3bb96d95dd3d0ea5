/*
 * Reads typed deal numbers and picks the number each deal plays. take() uses up a queued number or
 * draws a fresh one, and records it so that queueLast() can queue it again.
 */
#include "deal_numbers.h"

namespace paigow {

ParsedDealNumber ParseDealNumber(std::string_view text)
{
    if (text.empty())
        return {0, DealNumberProblem::Empty};
    uint64_t value = 0;
    bool tooLarge = false;
    // The scan goes on after the value is too large, so a later stray character still reports
    // NotDigits.
    for (const char c : text) {
        if (c < '0' || c > '9')
            return {0, DealNumberProblem::NotDigits};
        // Past the last number the value only has to stay known as too large.
        if (!tooLarge) {
            // The value is at most 999,999,999 before this step, so it can reach 9,999,999,999,
            // which needs more than 32 bits.
            value = value * 10 + static_cast<uint64_t>(c - '0');
            tooLarge = value > kLastDealNumber;
        }
    }
    if (tooLarge)
        return {0, DealNumberProblem::TooLarge};
    if (value == 0)
        return {0, DealNumberProblem::Zero};
    return {static_cast<uint32_t>(value), DealNumberProblem::None};
}

DealNumbers::DealNumbers()
    : generator_(std::random_device{}())
{
}

bool DealNumbers::queue(uint32_t number)
{
    if (!IsDealNumber(number))
        return false;
    queued_ = number;
    return true;
}

bool DealNumbers::queueLast()
{
    if (last_ == 0)
        return false;
    queued_ = last_;
    return true;
}

uint32_t DealNumbers::take()
{
    if (queued_) {
        last_ = *queued_;
    } else {
        // Both ends are included, so a draw is never 0, which last_ keeps for "no deal yet".
        std::uniform_int_distribution<uint32_t> any(kFirstDealNumber, kLastDealNumber);
        last_ = any(generator_);
    }
    queued_.reset();
    return last_;
}

} // namespace paigow
