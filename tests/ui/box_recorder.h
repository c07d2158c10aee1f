// Drives the program's real message boxes: while a recorder lives, every modal message
// box that opens is recorded (icon, caption, text, buttons, whether the main window
// was shown already) and closed with its first (its only) button.
#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <vector>

struct TRecordedBox {
  QMessageBox::Icon icon;
  QString caption;
  QString text;
  QStringList buttons;
  bool windowShown;
};

class TBoxRecorder {
public:
  TBoxRecorder();

  const std::vector<TRecordedBox>& boxes() const { return boxes_; }
  // The texts of the boxes so far, in order, and forgets them.
  QStringList TakeTexts();

private:
  void CloseOpenBox();

  QTimer timer_;
  std::vector<TRecordedBox> boxes_;
};
