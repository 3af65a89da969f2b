#pragma once

// The offscreen platform cannot raise a window and says so with a warning
// each time a dialog is restored, thousands of lines in a benchmark run.
// Drops exactly that warning; every other message goes where it went before.
void QuietPlatformWarnings();
