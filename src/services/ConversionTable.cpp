#include "services/ConversionTable.h"

#include <span>

namespace sorabi {
namespace {

/// Evenly spaced minima, in cents so that no rounding error gathers along a run.
/// Each minimum that the lifetime value reaches raises the conversion value by one.
struct Run {
    int from;
    int to;
    int step;
};

constexpr Run adOnlyRuns[] = {
    {.from = 0, .to = 10, .step = 2},  {.from = 11, .to = 50, .step = 1}, {.from = 52, .to = 70, .step = 2},
    {.from = 73, .to = 85, .step = 3}, {.from = 90, .to = 95, .step = 5},
};

constexpr Run adIapRuns[] = {
    {.from = 0, .to = 100, .step = 4},      {.from = 105, .to = 200, .step = 5},
    {.from = 210, .to = 300, .step = 10},   {.from = 400, .to = 500, .step = 100},
    {.from = 750, .to = 1750, .step = 250},
};

struct Table {
    std::span<const Run> runs;
    int mediumFrom;
    int highFrom;
};

constexpr Table adOnly{.runs = adOnlyRuns, .mediumFrom = 30, .highFrom = 70};
constexpr Table adIap{.runs = adIapRuns, .mediumFrom = 100, .highFrom = 200};

} // namespace

Conversion conversionFor(double lifetimeDollars, RevenueModel type)
{
    const Table& table = type == RevenueModel::AD_ONLY ? adOnly : adIap;
    const auto reaches = [lifetimeDollars](int cents) { return lifetimeDollars >= cents / 100.0; };

    int value = 0;
    for (const Run& run : table.runs) {
        for (int cents = run.from; cents <= run.to && reaches(cents); cents += run.step)
            ++value;
    }
    return {value, reaches(table.highFrom) ? "high" : reaches(table.mediumFrom) ? "medium" : "low"};
}

} // namespace sorabi
