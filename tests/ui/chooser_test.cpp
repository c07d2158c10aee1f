// The map chooser: each edit of the typed name and each pick from the list runs
// exactly one load; typing is limited to eight characters, a picked name is taken
// whole; Enter and leaving the field run none.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTest>

#include "model/problem.h"
#include "window_fixture.h"

namespace {

const QString ZeroSum = "Die Summe aller Gewichte ist gleich 0, somit kann keine Aussage über "
                        "ein Minima gegeben werden.";

QString Missing(const QString& name)
{
  return "Datei maps/" + name + ".bmp kann nicht geöffnet werden.";
}

using Chooser = TWindowTest;

TEST_F(Chooser, TypingLoadsEachPartialNameOnce)
{
  WriteStandardFiles();
  Start();
  TypeIntoChooser("abc");
  EXPECT_EQ(boxes.TakeTexts(), (QStringList{Missing("a"), Missing("ab"), ZeroSum}));
  EXPECT_EQ(CurrentMap, "abc");

  // "abc" is also an entry of the list, yet neither Enter nor leaving the field picks it.
  QTest::keyClick(Focus(ComboBox1()), Qt::Key_Return);
  Focus(Memo2());
  QApplication::processEvents();
  EXPECT_EQ(boxes.TakeTexts(), QStringList{});

  QTest::keyClick(Focus(ComboBox1()), Qt::Key_Backspace);
  EXPECT_EQ(boxes.TakeTexts(), QStringList{Missing("ab")});
  EXPECT_EQ(CurrentMap, "ab");
}

TEST_F(Chooser, TypingStopsAtEightCharacters)
{
  WriteStandardFiles();
  Start();
  TypeIntoChooser("abcdefghij");
  EXPECT_EQ(ComboBox1()->currentText(), "abcdefgh");
  EXPECT_EQ(boxes.TakeTexts().size(), 8);
  EXPECT_EQ(CurrentMap, "abcdefgh");

  // A character typed in front is the one dropped; the text stays, so nothing loads.
  QWidget* chooser = Focus(ComboBox1());
  QTest::keyClick(chooser, Qt::Key_Home);
  QTest::keyClick(chooser, Qt::Key_X);
  EXPECT_EQ(ComboBox1()->currentText(), "abcdefgh");
  EXPECT_EQ(boxes.TakeTexts(), QStringList{});

  // Pasting a long name over the text keeps its first eight characters, in one load.
  QApplication::clipboard()->setText("0123456789ab");
  QTest::keyClick(chooser, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(chooser, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(ComboBox1()->currentText(), "01234567");
  EXPECT_EQ(boxes.TakeTexts(), QStringList{Missing("01234567")});
}

TEST_F(Chooser, APickedNameIsTakenWholeAndMayNotGrow)
{
  WriteStandardFiles();
  Start();
  Pick("langername12");
  EXPECT_EQ(ComboBox1()->currentText(), "langername12");
  EXPECT_EQ(CurrentMap, "langername12");
  EXPECT_EQ(boxes.TakeTexts(), QStringList{ZeroSum});

  QWidget* chooser = Focus(ComboBox1());
  QTest::keyClick(chooser, Qt::Key_End);
  QTest::keyClick(chooser, Qt::Key_X);
  EXPECT_EQ(ComboBox1()->currentText(), "langername12");
  EXPECT_EQ(boxes.TakeTexts(), QStringList{});

  QTest::keyClick(Focus(ComboBox1()), Qt::Key_Backspace);
  EXPECT_EQ(CurrentMap, "langername1");
  EXPECT_EQ(boxes.TakeTexts(), QStringList{Missing("langername1")});
}

TEST_F(Chooser, EachPickLoadsOnce)
{
  WriteStandardFiles();
  Start();
  Pick("null");
  Pick("null");
  EXPECT_EQ(boxes.TakeTexts(), (QStringList{ZeroSum, ZeroSum}));

  // The arrow keys pick the next entry, as the platform's combo box does.
  QTest::keyClick(Focus(ComboBox1()), Qt::Key_Down);
  EXPECT_EQ(CurrentMap, "neg");
  EXPECT_EQ(boxes.TakeTexts().size(), 1);
}

} // namespace
