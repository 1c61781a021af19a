#include "utilities/parallel.h"

#include "utilities/progress.h"

#include <algorithm>
#include <execution>
#include <numeric>
#include <vector>

void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::vector<std::size_t> items(count);
    std::iota(items.begin(), items.end(), 0);
    // Not par_unseq: the work may lock, allocate and print.
    std::for_each(std::execution::par, items.begin(), items.end(), std::cref(work));
}

void parallelForWithProgress(std::size_t count, const std::function<void(std::size_t)>& work) {
    ProgressCounter progress(count);
    parallelFor(count, [&](std::size_t item) {
        progress.countItem();
        work(item);
    });
}
