#pragma once

#include <atomic>
#include <cstddef>

/// Redraws the progress line in place. Safe to call from several threads.
void showProgress(std::size_t done, std::size_t total);

/// Counts the items that a loop takes up and redraws the progress line about a hundred times.
class ProgressCounter {
public:
    explicit ProgressCounter(std::size_t total);

    /// Safe to call from several threads.
    void countItem();

    /// Draws the line if one is due at this count.
    void drawIfDue(std::size_t done) const;

private:
    std::size_t total;
    std::size_t progressStep;
    std::atomic<std::size_t> progressCounter = 0;
};
