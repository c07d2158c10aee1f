/*
 * Sets both in one call, so that shown and spoken text stay equal.
 */
#include "editor/spoken_text.h"

#include <QLabel>

void ShowSpokenText(QLabel* label, const QString& text)
{
  label->setText(text);
  label->setAccessibleDescription(text);
}
