#pragma once

#include <functional>
#include <map>

namespace fendrel {

// The image tools' one progress bar, shared by every conversion that runs: it shows the mean of
// their latest counts, and how many run, and goes away when the last one ends.
class ConvertProgress {
public:
    // running is 0 when the bar goes away.
    using ShowFunction = std::function<void(int running, int meanPercent)>;
    explicit ConvertProgress(ShowFunction show);

    int Started(); // a key for the conversion's later counts and its end
    void Counted(int key, int percent);
    void Ended(int key);

private:
    void Show();

    ShowFunction show_;
    std::map<int, int> percents_;
    int nextKey_ = 0;
};

} // namespace fendrel
