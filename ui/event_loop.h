// The event loop of the program and the map editor, entered once the window is shown.
// In a page the loop never returns to main, which it must allow for.
#pragma once

// Runs the application's event loop until the last window closes; returns its exit code.
int RunEventLoop();
