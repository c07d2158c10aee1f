// Texts that a screen reader must hear: a label's accessible name says what it is
// ("Urteil"), and the text it shows goes into its description, which screen readers read
// after the name; a name alone would hide the text.
#pragma once

#include <QString>

class QLabel;

void ShowSpokenText(QLabel* label, const QString& text);
