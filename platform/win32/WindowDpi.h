#pragma once

#include <windows.h>

// The dots per inch a window is drawn at. Where the system cannot say per
// window (before Windows 10), the screen's.
UINT DpiOfWindow(HWND window);

// GetSystemMetrics at a given DPI, scaled from the system's where the
// per-DPI call does not exist.
int SystemMetricForDpi(int index, UINT dpi);
