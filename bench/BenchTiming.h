#pragma once
// Timing the benchmarks' steps: milliseconds of a step and the median of several runs.
#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

namespace kt::bench {

// The median of the runs (the mean of the middle two for an even count).
inline double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Milliseconds since start.
inline double MsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Milliseconds one call of f takes.
inline double TimeMs(const std::function<void()>& f)
{
    const auto start = std::chrono::steady_clock::now();
    f();
    return MsSince(start);
}

} // namespace kt::bench
