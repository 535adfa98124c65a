#pragma once

class QTimer;
class QWidget;

namespace fendrel {

// The blinking arrow at the Save Config button that says tracked settings changed since the last
// save or launch. While it blinks, the button tells screen readers so in its description.
class ChangeIndicator {
public:
    ChangeIndicator(QTimer& timer, QWidget& arrow, QWidget& saveConfig);

    void Start();     // a tracked setting changed; a running blink keeps its rhythm
    void Tick();      // the arrow shows or hides
    void StopTimer(); // the arrow stays as it is
    void SwitchOff(); // the arrow goes away

private:
    QTimer& timer_;
    QWidget& arrow_;
    QWidget& saveConfig_;
};

} // namespace fendrel
