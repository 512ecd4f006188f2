#pragma once

#include <ctime>
#include <vector>

namespace sandlark::bench {

/// What a clock reads, in milliseconds.
double Milliseconds(clockid_t clock);

/// This thread's processor time in `work`, in milliseconds: other programs disturb it less than the wall clock.
template <class Work>
double TimeOf(Work&& work) {
    const double start = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
    work();
    return Milliseconds(CLOCK_THREAD_CPUTIME_ID) - start;
}

/// The sample that this share of them does not exceed.
double Quantile(std::vector<double> samples, double share);

/// How often this thread has called `new`.
size_t AllocationCount();

/// The most that the process has had resident.
double PeakMegabytes();

}  // namespace sandlark::bench
