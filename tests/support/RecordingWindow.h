/*
 * Keeps the window's position in plain fields that a test can preset or check directly, and lists
 * the indicator calls in order as "stop" and "off". Every position counts as in reach, so none is
 * refused here.
 */
#pragma once

#include "settings/SettingsFiles.h"

#include <string>
#include <vector>

namespace fendrel::test {

// Records what the settings code asks of the window.
class RecordingWindow : public SettingsWindow {
public:
    int top = 1;
    int left = 1;
    std::vector<std::string> indicatorCalls;

    int Top() const override { return top; }
    int Left() const override { return left; }
    void SetTop(int value) override { top = value; }
    void SetLeft(int value) override { left = value; }
    bool TitleBarInReachAt(int, int) const override { return true; }
    void StopIndicatorTimer() override { indicatorCalls.push_back("stop"); }
    void SwitchIndicatorOff() override { indicatorCalls.push_back("off"); }
};

} // namespace fendrel::test
