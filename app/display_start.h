// Opening the display at start-up. Whatever keeps the program from reaching a display
// (none named, one that does not answer, a platform plugin that cannot load) ends it
// with one German line on stderr and exit status 1, instead of Qt's abort.
#pragma once

// Ends the program when no display is named at all; on Windows there always is one.
void RequireDisplay();

// Holds back Qt's messages while the application object opens the display; a fatal one
// ends the program with the line for its cause.
void CatchDisplayFailure();

// The display is open: the messages held back are printed and Qt's own handler returns.
void ReleaseDisplayMessages();
