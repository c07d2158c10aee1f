// The two modal message boxes of the program: the error box that reports a failure
// ended a handler, and the information box for a weight sum that allows no minimum.
#pragma once

#include <QWidget>
#include <string>

// Critical icon, the application title as caption, the message with ErrorBoxText's
// full stop, one OK button.
void ShowErrorBox(QWidget* parent, const std::string& message);

// Caption "Information", information icon, the message as it stands, one OK button.
void ShowInformationBox(QWidget* parent, const std::string& message);
