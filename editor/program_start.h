// Starting the program itself in a map folder, to look at an exported map there.
#pragma once

#include <QString>

// The program file for the editor in that folder: installed, the one in libexec beside
// the bin folder; in the build folder, and on Windows always, the one beside it. Empty
// when there is none.
QString ProgramFile(const QString& editorFolder);

// Starts the program detached with the folder as its working directory, with no shell
// between and no arguments; in a page, opens the program's page when the folder is the
// browser's storage. False when it cannot be started.
bool StartProgramIn(const QString& folder);
