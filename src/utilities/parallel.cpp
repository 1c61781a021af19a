#include "utilities/parallel.h"

#include "utilities/progress.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <execution>
#include <numeric>
#include <vector>

void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::vector<std::size_t> items(count);
    std::iota(items.begin(), items.end(), 0);

    // An exception that left the algorithm would abort the process, so it is carried round it.
    std::atomic<bool> failed = false;
    std::exception_ptr firstFailure;
    const auto workUnlessFailed = [&](std::size_t item) {
        try {
            if (!failed) {
                work(item);
            }
        } catch (...) {
            if (!failed.exchange(true)) {
                firstFailure = std::current_exception();
            }
        }
    };
    // Not par_unseq: the work may lock, allocate and print.
    std::for_each(std::execution::par, items.begin(), items.end(), workUnlessFailed);
    if (firstFailure) {
        std::rethrow_exception(firstFailure);
    }
}

void parallelForWithProgress(std::size_t count, const std::function<void(std::size_t)>& work) {
    ProgressCounter progress(count);
    parallelFor(count, [&](std::size_t item) {
        progress.countItem();
        work(item);
    });
}
