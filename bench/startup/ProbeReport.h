#pragma once

class QWidget;

// Once `window` has been painted for the first time: prints the monotonic clock in nanoseconds
// and the process's peak resident memory in kilobytes on one line, and ends the event loop.
void ReportWhenShown(QWidget& window);
