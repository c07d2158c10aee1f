// Qt's own texts under the German locale of these tests: shortcuts, standard buttons and
// the file dialog, as both programs show them once UseGermanQtTexts has run.
#include <QFileDialog>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include "ui/qt_texts.h"

TEST(QtTexts, AreGermanUnderAGermanLocale)
{
  UseGermanQtTexts();
  EXPECT_EQ(QKeySequence(QKeySequence::New).toString(QKeySequence::NativeText), "Strg+N");
  QMessageBox box(QMessageBox::Question, "", "", QMessageBox::Cancel);
  EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), "Abbrechen");
  QFileDialog dialog;
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  QStringList labels;
  for (const QLabel* label : dialog.findChildren<QLabel*>())
    labels << label->text();
  EXPECT_TRUE(labels.contains("Suchen in:")) << labels.join(" | ").toStdString();
}
