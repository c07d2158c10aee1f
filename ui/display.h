// Whether there is a display to show a window on, asked before Qt is started: without
// one, Qt would abort with a long message about platform plugins.
#pragma once

// True with a display, or with a Qt platform named; otherwise false, after one line on
// standard error that says so, beginning with the program's name.
bool HaveDisplay(const char* program);
