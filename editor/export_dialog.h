// The question before an export: the map's name, checked as it is typed, and the map
// folder, the program's working directory.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class TPathLabel;

class TExportDialog : public QDialog {
  Q_OBJECT

public:
  TExportDialog(const QString& name, const QString& folder, QWidget* parent = nullptr);

  QString Name() const;
  QString Folder() const;

private:
  void CheckName();

  QLineEdit* name_;
  TPathLabel* folder_;
  QLabel* fault_;
  QPushButton* accept_;
};
