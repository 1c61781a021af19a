#pragma once

#include <chrono>

/// Measures wall time from its construction on.
class Stopwatch {
public:
    /// In whole microseconds.
    double seconds() const {
        const auto elapsed = std::chrono::floor<std::chrono::microseconds>(Clock::now() - start);
        return static_cast<double>(elapsed.count()) * 1e-6;
    }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start = Clock::now();
};
