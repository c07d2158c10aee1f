// Opening the display at start-up, for the program and the map editor alike. Whatever
// keeps a program from reaching a display (none named, one that does not answer, a
// platform plugin that cannot load) ends it with one German line on stderr, headed by
// the program's name, and exit status 1, instead of Qt's abort.
#pragma once

// Ends the program at once when no display is named at all (on Linux; Windows always
// has its desktop); otherwise holds back Qt's messages while the application object
// opens the display, and ends the program with the line for its cause when Qt gives up.
void CatchDisplayFailure(const char* program);

// The display is open: the messages held back are printed and Qt's own handler returns.
void ReleaseDisplayMessages();
