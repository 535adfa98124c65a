// The frame every export shares: C linkage, the calling convention, and no exception ever leaving
// the library (a failure inside gives the export's empty result).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "dovrak/src/Text.h"

#define DOVRAK_EXPORT(type, name, params) extern "C" DOVRAK_API type DOVRAK_CALL name params

namespace dovrak {

// Runs `build`; if it throws (memory ran out), the result is the empty text of fixed length n.
template <class Build>
DovrakResult Guard(std::size_t n, Build&& build) noexcept
{
    try {
        return build();
    } catch (...) {
        return FixedResult({}, n);
    }
}

// The same for an exact-length result.
template <class Build>
DovrakResult GuardExact(Build&& build) noexcept
{
    return Guard(0, static_cast<Build&&>(build));
}

// A status text: `done` when nothing went wrong, otherwise "Failed: " and what went wrong.
inline std::string Outcome(std::string_view done, const std::string& failure)
{
    return failure.empty() ? std::string(done) : "Failed: " + failure;
}

} // namespace dovrak
