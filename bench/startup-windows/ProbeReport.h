#pragma once

#include <windows.h>

// Once the window and all its controls have been painted for the first time, writes the
// performance counter's reading to standard output and ends the program.
void ReportFirstPaint(HWND window);
