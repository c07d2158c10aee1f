#include "ui/message_boxes.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "model/failure.h"

namespace {

void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
             const QString& text)
{
  QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

} // namespace

void ShowErrorBox(QWidget* parent, const std::string& message)
{
  const std::string title = ApplicationTitle(QCoreApplication::applicationFilePath().toStdString());
  ShowBox(parent, QMessageBox::Critical, QString::fromStdString(title),
          QString::fromStdString(ErrorBoxText(message)));
}

void ShowInformationBox(QWidget* parent, const std::string& message)
{
  ShowBox(parent, QMessageBox::Information, "Information", QString::fromStdString(message));
}
