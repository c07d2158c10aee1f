/*
 * Both boxes are one modal box with an OK button, differing in icon, caption and wording; each
 * call returns once the box is closed.
 */
#include "ui/message_boxes.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "model/failure.h"

namespace {

void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
             const QString& text)
{
  QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
  // Qt's default guesses the format and would render a message that looks like HTML instead of
  // showing its characters.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

} // namespace

void ShowErrorBox(QWidget* parent, const std::string& message)
{
  // A program in a page is no file: there its first argument names it.
  QString program = QCoreApplication::applicationFilePath();
  // With an empty argument list, value(0) gives an empty string where indexing would be out of
  // range.
  if (program.isEmpty())
    program = QCoreApplication::arguments().value(0);
  const std::string title = ApplicationTitle(program.toStdString());
  ShowBox(parent, QMessageBox::Critical, QString::fromStdString(title),
          QString::fromStdString(ErrorBoxText(message)));
}

void ShowInformationBox(QWidget* parent, const std::string& message)
{
  ShowBox(parent, QMessageBox::Information, "Information", QString::fromStdString(message));
}
