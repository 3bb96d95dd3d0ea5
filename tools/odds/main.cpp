// zantpaigow-odds: the exact odds of ZANT Pai Gow over every deal, for a
// player who follows the hint, one who keeps the dealt order and one who sets
// the stronger high hand, printed as a Markdown table.
//
//   zantpaigow-odds [--threads N] [--stakes 5,25] [--quiet]
#include "every_deal_odds.h"
#include "holdings.h"

#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using paigow::Tally;
using paigow::odds::Results;

constexpr int kBarWidth = 40;
// More workers than this only adds start-up cost and memory.
constexpr int kMostThreads = 256;
// Both limits are whole dollars and also appear as plain text in Usage, so a change here needs one
// there. The lower limit keeps zero out of the division by stake in PrintRow, and the upper one
// lets ParseStakes narrow an int to int16_t without loss.
constexpr int16_t kSmallestStake = 1;
constexpr int16_t kLargestStake = 25;
// A command line the tool cannot take, as getopt's programs say it.
constexpr int kUsageStatus = 2;

// Goes to stdout when help was asked for and to stderr after a bad command line, so redirected
// output never mixes the table with an error.
void Usage(FILE *out)
{
    std::fprintf(out,
                 "Usage: zantpaigow-odds [--threads N] [--stakes 5,25] [--quiet]\n"
                 "Works out the exact odds of ZANT Pai Gow over every deal, for a player who\n"
                 "follows the hint, one who keeps the dealt order and one who sets the\n"
                 "stronger high hand, and prints them as a Markdown table.\n"
                 "\n"
                 "Options:\n"
                 "  --threads N    worker threads, 1 to 256 (default: the processors available)\n"
                 "  --stakes LIST  stakes in whole dollars, 1 to 25, comma separated\n"
                 "  --quiet        no progress bar (drawn only when standard error is a terminal)\n"
                 "  -h, --help     show this help and end\n"
                 "  -v, --version  show the version and end\n");
}

// Succeeds only if the number uses up the whole text: "12x", "" and " 5" all fail, as does a value
// too big for int. After "12x" `value` already holds 12, so callers must go by the result alone.
bool ParseInt(std::string_view text, int &value)
{
    const char *end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && ptr == end;
}

// Replaces whatever `stakes` held, so a second --stakes overrides the first. Order and duplicates
// are kept, and each entry becomes a table row per strategy. "5,,25" fails on its empty middle
// item, while "5,25," passes because nothing is left after the last comma.
bool ParseStakes(std::string_view text, std::vector<int16_t> &stakes)
{
    stakes.clear();
    while (!text.empty()) {
        const size_t comma = text.find(',');
        int stake = 0;
        if (!ParseInt(text.substr(0, comma), stake) || stake < kSmallestStake || stake > kLargestStake)
            return false;
        stakes.push_back(static_cast<int16_t>(stake));
        // The last item has no comma. Without the npos case, npos + 1 would wrap to 0 and the loop
        // would take the same item forever.
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    return !stakes.empty();
}

void ShowProgress(size_t done, size_t total)
{
    // Multiplying before dividing keeps the fraction in integer arithmetic: 1 of 3 gives 40 / 3 =
    // 13 marks. An empty job counts as complete, which also avoids dividing by zero.
    const int filled = total == 0 ? kBarWidth : static_cast<int>(done * kBarWidth / total);
    std::string bar(static_cast<size_t>(filled), '#');
    bar.resize(kBarWidth, '.');
    std::fprintf(stderr, "\r[%s] %3d%%  %zu/%zu holdings", bar.c_str(),
                 total == 0 ? 100 : static_cast<int>(done * 100 / total), done, total);
    // The carriage return keeps redrawing one line; only the finished bar ends it, so the table
    // starts on a fresh line.
    if (done == total)
        std::fputc('\n', stderr);
    std::fflush(stderr);
}

std::string Percent(int64_t part, int64_t total)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.4f%%",
                  100.0 * static_cast<double>(part) / static_cast<double>(total));
    return text;
}

// The sign is written apart from the amount so that it precedes the dollar sign: -0.25 gives
// "-$0.2500". Zero gets a plus.
std::string Dollars(double amount)
{
    char text[32];
    std::snprintf(text, sizeof text, "%s$%.4f", amount < 0 ? "-" : "+", amount < 0 ? -amount : amount);
    return text;
}

void PrintRow(const char *player, int16_t stake, const Tally &tally)
{
    const double net = paigow::ExpectedNet(tally, stake);
    std::printf("| %s | $%d | %s | %s | %s | %s | %+.5f |\n", player, stake,
                Percent(tally.wins, tally.total()).c_str(), Percent(tally.pushes, tally.total()).c_str(),
                Percent(tally.losses, tally.total()).c_str(), Dollars(net).c_str(), net / stake);
}

// The hint has a tally for each stake, parallel to `stakes`. The other two strategies have a
// single tally that serves every stake, so only their money columns change from row to row.
void PrintTable(const Results &results)
{
    std::printf("| Player sets the tiles by | Stake | Win | Push | Loss | Net per round "
                "| Return per $1 staked |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|\n");
    for (size_t s = 0; s < results.stakes.size(); ++s)
        PrintRow("the hint (best expected return)", results.stakes[s], results.hint[s]);
    for (size_t s = 0; s < results.stakes.size(); ++s)
        PrintRow("keeping the dealt order", results.stakes[s], results.dealtOrder);
    for (size_t s = 0; s < results.stakes.size(); ++s)
        PrintRow("the stronger high hand", results.stakes[s], results.strongerHigh);
    // The factors are fixed text while the count comes from the tally, so the two can be checked
    // against each other: the product is 35,341,488,000, too large for 32 bits.
    std::printf("\nEvery deal counted: %lld cases (35,960 player sets x 12 orders of their "
                "first two tiles x 20,475 dealer sets x 4 first tiles).\n",
                static_cast<long long>(results.dealtOrder.total()));
}

} // namespace

int main(int argc, char **argv)
{
    paigow::odds::Options options;
    const unsigned processors = std::thread::hardware_concurrency();
    // hardware_concurrency may return 0 when the count is unknown.
    options.threads = processors == 0 ? 2 : static_cast<int>(processors);
    bool quiet = false;

    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            Usage(stdout);
            return EXIT_SUCCESS;
        }
        if (arg == "--version" || arg == "-v") {
            std::printf("zantpaigow-odds %s\n", ZANT_VERSION);
            return EXIT_SUCCESS;
        }
        // Checked before either option is handled, so that argv[++i] below stays inside the
        // argument list.
        if ((arg == "--threads" || arg == "--stakes") && i + 1 >= argc) {
            std::fprintf(stderr, "zantpaigow-odds: %s needs a value\n\n", argv[i]);
            Usage(stderr);
            return kUsageStatus;
        }
        if (arg == "--quiet") {
            quiet = true;
        } else if (arg == "--threads") {
            if (!ParseInt(argv[++i], options.threads) || options.threads < 1
                || options.threads > kMostThreads) {
                std::fprintf(stderr, "zantpaigow-odds: bad thread count '%s' (1 to %d)\n", argv[i],
                             kMostThreads);
                return kUsageStatus;
            }
        } else if (arg == "--stakes") {
            if (!ParseStakes(argv[++i], options.stakes)) {
                std::fprintf(stderr, "zantpaigow-odds: bad stakes '%s'\n", argv[i]);
                return kUsageStatus;
            }
        } else {
            std::fprintf(stderr, "zantpaigow-odds: unknown argument '%s'\n\n", argv[i]);
            Usage(stderr);
            return kUsageStatus;
        }
    }
    // A bar redrawn with carriage returns only garbles a log or a pipe.
    if (!quiet && isatty(STDERR_FILENO))
        options.progress = ShowProgress;

    const Results results = paigow::odds::ComputeOdds(paigow::ChineseSetHoldings(), options);
    PrintTable(results);
    return EXIT_SUCCESS;
}
