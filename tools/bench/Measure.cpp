/*
 * Supplies the clock, memory and quantile figures for the benchmarks; replacing the global
 * operator new lets it count allocations per thread, and the matching deletes must release with
 * free what malloc gave.
 */
#include "tools/bench/Measure.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

thread_local size_t allocationCount = 0;

}  // namespace

[[gnu::noinline]] void* operator new(size_t size) {
    ++allocationCount;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

namespace sandlark::bench {

double Milliseconds(clockid_t clock) {
    timespec now;
    clock_gettime(clock, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double Quantile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    // The index rounds down: of 360 samples, share 0.99 gives 355.41 and so the sample at 355.
    return samples.at(static_cast<size_t>(share * (samples.size() - 1)));
}

size_t AllocationCount() {
    return allocationCount;
}

double PeakMegabytes() {
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports this in kilobytes.
    return usage.ru_maxrss / 1024.0;
}

}  // namespace sandlark::bench
