#pragma once

#include <cstddef>
#include <vector>

namespace Platform {

// The stand-ins record the calls they get for tests to read; an app run left open for days calls
// them without end, so a record keeps the newest calls only.
inline constexpr size_t MAX_RECORDED_CALLS = 4096;

// The record with room for one more call: when it is full, the oldest quarter goes.
template <typename T>
std::vector<T>& KeepRoom(std::vector<T>& calls) {
    if (calls.size() >= MAX_RECORDED_CALLS)
        calls.erase(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(MAX_RECORDED_CALLS / 4));
    return calls;
}

}  // namespace Platform
