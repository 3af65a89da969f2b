#pragma once

// What a screen reader sees of the framework's own controls: a picture is a
// graphic named by its accessible name; a group box with a caption is a
// grouping named by it, and one without a caption is a decorative frame that
// stays out of the way (not shown to assistive technology). Installed once,
// by the first dialog.
void InstallAccessibleControls();
