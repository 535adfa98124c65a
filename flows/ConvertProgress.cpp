/*
 * Keeps the latest percentage of each running conversion under its key and reports count and mean
 * after every change.
 */
#include "flows/ConvertProgress.h"

namespace fendrel {

ConvertProgress::ConvertProgress(ShowFunction show) : show_(std::move(show)) {}

int ConvertProgress::Started()
{
    const int key = nextKey_++;
    percents_[key] = 0;
    Show();
    return key;
}

void ConvertProgress::Counted(int key, int percent)
{
    percents_[key] = percent;
    Show();
}

void ConvertProgress::Ended(int key)
{
    percents_.erase(key);
    Show();
}

void ConvertProgress::Show()
{
    int sum = 0;
    for (const auto& [key, percent] : percents_)
        sum += percent;
    const auto running = static_cast<int>(percents_.size());
    // Counts of 50 and 25 show 37; the test avoids dividing by zero.
    show_(running, running == 0 ? 0 : sum / running);
}

} // namespace fendrel
