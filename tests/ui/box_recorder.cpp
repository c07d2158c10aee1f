/*
 * A repeating one-millisecond timer looks for an active modal box, and because a box's own event
 * loop still delivers timer events, it is recorded and clicked while the code that opened it
 * waits.
 */
#include "box_recorder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

TBoxRecorder::TBoxRecorder()
{
  timer_.setInterval(1);
  QObject::connect(&timer_, &QTimer::timeout, [this] { CloseOpenBox(); });
  timer_.start();
}

QStringList TBoxRecorder::TakeTexts()
{
  QStringList texts;
  for (const TRecordedBox& box : boxes_)
    texts << box.text;
  boxes_.clear();
  return texts;
}

void TBoxRecorder::CloseOpenBox()
{
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (box == nullptr || !box->isVisible())
    return;
  TRecordedBox record{box->icon(), box->windowTitle(), box->text(), {}, false};
  for (QAbstractButton* button : box->buttons())
    record.buttons << button->text();
  for (QWidget* window : QApplication::topLevelWidgets())
    record.windowShown |= window->objectName() == "Form1" && window->isVisible();
  // Stored before the click, since closing the box lets the waiting code go on.
  boxes_.push_back(record);
  QTest::mouseClick(box->buttons().front(), Qt::LeftButton);
}
