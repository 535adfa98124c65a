#pragma once

#include <chrono>
#include <thread>

namespace fendrel::testing {

// Polls until the condition holds. The limit is generous and only ends a hang; nothing is timed.
template <typename Condition>
bool WaitUntil(Condition condition, std::chrono::seconds limit = std::chrono::seconds(60))
{
    const auto giveUp = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > giveUp)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

} // namespace fendrel::testing
