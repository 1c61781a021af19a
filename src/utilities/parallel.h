#pragma once

#include <cstddef>
#include <functional>

/// Calls `work(i)` for every i below `count`, on all cores and in any order, and waits for them.
/// If a call throws, no more are started, and the first exception reaches the caller.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

/// The same, with a progress line.
void parallelForWithProgress(std::size_t count, const std::function<void(std::size_t)>& work);
