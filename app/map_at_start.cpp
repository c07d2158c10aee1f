/*
 * Turns an environment variable into a selection in the window's combo box, once at start.
 */
#include "app/map_at_start.h"

#include <QComboBox>
#include <QWidget>

void PickMapAtStart(QWidget& window)
{
  const QString name = qEnvironmentVariable("VADO_KARTE");
  auto* chooser = window.findChild<QComboBox*>("ComboBox1");
  const int index = name.isEmpty() || !chooser ? -1 : chooser->findText(name, Qt::MatchExactly);
  if (index < 0)
    return;
  chooser->setCurrentIndex(index);
  // setCurrentIndex alone does not send textActivated, which Qt keeps for a user's choice.
  emit chooser->textActivated(chooser->itemText(index));
}
