/*
 * Subclasses a window to catch its first WM_PAINT, prints the performance counter's reading and
 * ends the message loop.
 */
#include "bench/startup-windows/ProbeReport.h"

#include <commctrl.h>

#include <string>

namespace {

LRESULT CALLBACK WatchPaint(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (message != WM_PAINT)
        return DefSubclassProc(window, message, wParam, lParam);
    const LRESULT painted = DefSubclassProc(window, message, wParam, lParam);
    // The controls paint after their window: they are made to paint now, then the time is taken.
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    // GDI may hold drawing calls in a batch; flushing puts them inside the measured time.
    GdiFlush();
    LARGE_INTEGER now{};
    QueryPerformanceCounter(&now);
    const std::string line = std::to_string(now.QuadPart) + "\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    // One report only: later paints go straight to the window's own procedure.
    RemoveWindowSubclass(window, WatchPaint, 0);
    PostQuitMessage(0);
    return painted;
}

} // namespace

void ReportFirstPaint(HWND window) { SetWindowSubclass(window, WatchPaint, 0, 0); }
