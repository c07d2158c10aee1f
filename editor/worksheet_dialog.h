// The question before a worksheet: the task's title (the map's as the default), a variant
// of the weights for neighbours, and a point of the teacher's to prove beside the
// minimum, as mapmaker blatt takes them on its command line.
#pragma once

#include <QDialog>

#include "tools/exact_problem.h"
#include "tools/worksheet.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class TWorksheetDialog : public QDialog {
  Q_OBJECT

public:
  TWorksheetDialog(const QString& title, QWidget* parent = nullptr);

  // The options as chosen; only while the dialog accepts them.
  TWorksheetOptions Options() const;

private:
  void Check();

  QLineEdit* title_;
  QCheckBox* variant_;
  QSpinBox* seed_;
  QLineEdit* point_;
  QLabel* fault_;
  QPushButton* accept_;
};
