#pragma once
// What the benchmarks print of repeated runs.

#include <algorithm>
#include <vector>

// The median of the run times (the upper one of an even count).
inline double Mediane(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
