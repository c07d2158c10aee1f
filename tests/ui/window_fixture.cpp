/*
 * Builds a small catalogue of maps as real files, then operates the window on it through synthetic
 * mouse and key events. Pictures are drawn in memory, encoded as BMP bytes and written to the
 * fixture's directory beside the descriptions. Start fills the form that the other helpers
 * dereference, so it has to run before them, and the files have to be written before any step that
 * reads them. Results are read back from the live controls, found by object name.
 */
#include "window_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "ui/memo_lines.h"
#include "ui/picture_control.h"

QImage GridPicture(QRgb ground, int size)
{
  QImage picture(size, size, QImage::Format_RGB32);
  picture.fill(ground);
  QPainter painter(&picture);
  painter.setPen(QColor(160, 160, 160));
  // A line on every multiple of 60 up to the edge: size 100 gets lines at 0 and 60, size 40 only
  // those at 0.
  for (int line = 0; line < size; line += 60) {
    painter.drawLine(line, 0, line, size - 1);
    painter.drawLine(0, line, size - 1, line);
  }
  // The axes come after the grid because they cover grid lines. At sizes up to 600 the horizontal
  // one falls outside and is clipped away.
  painter.setPen(QColor(0, 0, 160));
  painter.drawLine(60, 0, 60, size - 1);
  painter.drawLine(0, 600, size - 1, 600);
  return picture;
}

QRgb GroundOf(const QImage& picture)
{
  // Pixel (30, 30) is the middle of the first grid cell, so no line touches it. The 0 for a null
  // picture has alpha 0 and equals no qRgb colour.
  return picture.isNull() ? 0 : picture.pixel(30, 30);
}

std::string BitmapBytes(const QImage& picture)
{
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "BMP");
  return buffer.data().toStdString();
}

// The weights go in as text, unparsed, so a test decides their exact spelling.
std::string QuadMap(const std::string& w1, const std::string& w2)
{
  return "[Orte]\r\nAnzahl=2\r\n"
         "A1_x=1\r\nA1_y=1\r\nA1_gauge=1\r\nA1_gauge_x=1\r\nA1_gauge_y=1\r\n"
         "A2_x=3\r\nA2_y=1\r\nA2_gauge=1\r\nA2_gauge_x=1\r\nA2_gauge_y=1\r\n"
         "[Gewichte]\r\nw1=" + w1 + "\r\nw2=" + w2 + "\r\n"
         "[Schnittpunkte]\r\nAnzahl=3\r\n"
         "P1_x=1\r\nP1_y=1\r\nP2_x=3\r\nP2_y=1\r\nP3_x=2\r\nP3_y=1\r\n";
}

void TWindowTest::WriteStandardFiles()
{
  dir.Write("000.bmp", BitmapBytes(GridPicture(StartGround)));
  QImage pin(9, 15, QImage::Format_RGB32);
  pin.fill(qRgb(0, 255, 0));
  pin.setPixel(8, 0, qRgb(255, 0, 0));
  dir.Write("cursor.bmp", BitmapBytes(pin));
  dir.Write("maps/index.txt",
            "quad\r\nnull\r\nneg\r\nover\r\nzero\r\nnodesc\r\nnopic\r\nbadpic\r\nlangername12\r\nabc\r\n");
  dir.Write("maps/quad.bmp", BitmapBytes(GridPicture(QuadGround)));
  dir.Write("maps/quad.ini", QuadMap("1", "2"));
  dir.Write("maps/null.bmp", BitmapBytes(GridPicture(QuadGround)));
  dir.Write("maps/null.ini", QuadMap("1", "-1"));
  dir.Write("maps/neg.bmp", BitmapBytes(GridPicture(QuadGround)));
  dir.Write("maps/neg.ini", QuadMap("1.5", "-3"));
  dir.Write("maps/over.bmp", BitmapBytes(GridPicture(QuadGround)));
  // At candidate 2 the gauge divides 1E10 by 1E-300; 1E310 is beyond the largest double, about
  // 1.8E308.
  dir.Write("maps/over.ini", "[Orte]\r\nAnzahl=1\r\nA1_gauge=1\r\nA1_gauge_x=1E-300\r\n"
                             "A1_gauge_y=1\r\n[Gewichte]\r\nw1=1\r\n"
                             "[Schnittpunkte]\r\nAnzahl=2\r\nP1_x=0\r\nP1_y=0\r\nP2_x=1E10\r\nP2_y=0\r\n");
  for (const char* name : {"nodesc", "langername12", "abc"})
    dir.Write(std::string("maps/") + name + ".bmp", BitmapBytes(GridPicture(NoDescriptionGround)));
  dir.Write("maps/zero.bmp", BitmapBytes(GridPicture(QuadGround)));
  // A1_gauge_x is left out on purpose: that is the zero divisor, and P1 at x = 2 lies off the
  // site's x = 1.
  dir.Write("maps/zero.ini", "[Orte]\r\nAnzahl=1\r\nA1_x=1\r\nA1_y=1\r\nA1_gauge=2\r\n"
                             "A1_gauge_y=1\r\n[Gewichte]\r\nw1=1\r\n"
                             "[Schnittpunkte]\r\nAnzahl=1\r\nP1_x=2\r\nP1_y=2\r\n");
  dir.Write("maps/nopic.ini", QuadMap("1", "2"));
  dir.Write("maps/badpic.bmp", "BM kein Bild");
  dir.Write("maps/badpic.ini", QuadMap("1", "2"));
}

// A failed ASSERT leaves only this function; the calling test goes on unless it checks for the
// failure.
void TWindowTest::Start()
{
  form = std::make_unique<TForm1>();
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
}

// Returns the widget the application reports as focused, which a focus proxy can make another than
// the one passed.
QWidget* TWindowTest::Focus(QWidget* control)
{
  // A closed message box leaves no window active on the offscreen platform.
  form->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
  control->setFocus();
  return QApplication::focusWidget();
}

void TWindowTest::TypeIntoChooser(const QString& keys)
{
  QTest::keyClicks(Focus(ComboBox1()), keys);
}

void TWindowTest::Pick(const QString& name)
{
  const int row = ComboBox1()->findText(name, Qt::MatchExactly);
  ASSERT_GE(row, 0) << name.toStdString();
  ComboBox1()->showPopup();
  QAbstractItemView* list = ComboBox1()->view();
  const QModelIndex entry = list->model()->index(row, 0);
  // The row must be scrolled into view first, since the click goes to its rectangle within the
  // viewport.
  list->scrollTo(entry);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(entry).center());
}

namespace {

// Through the platform window, which hands the press to the control under the mouse.
// (QTest would also take the point (0, 0) of a widget for its centre.)
void Press(QWidget* control, QPoint pixel, Qt::MouseButton button)
{
  QWidget* form = control->window();
  const QPoint at = control->mapTo(form, pixel);
  QTest::mousePress(form->windowHandle(), button, {}, at);
  QTest::mouseRelease(form->windowHandle(), button, {}, at);
}

} // namespace

void TWindowTest::PressMap(QPoint pixel, Qt::MouseButton button)
{
  Press(Image0(), pixel, button);
}

void TWindowTest::PressPin(QPoint pixel, Qt::MouseButton button)
{
  Press(ImageP(), pixel, button);
}

void TWindowTest::Click(QPushButton* button)
{
  // Sent straight to the button, at its centre, not routed through the window as Press does.
  QTest::mouseClick(button, Qt::LeftButton);
}

// Each lookup gives null when the form has no child of that type and name.
TPictureControl* TWindowTest::Image0() const { return form->findChild<TPictureControl*>("Image0"); }
TPictureControl* TWindowTest::ImageP() const { return form->findChild<TPictureControl*>("ImageP"); }
QComboBox* TWindowTest::ComboBox1() const { return form->findChild<QComboBox*>("ComboBox1"); }
QLineEdit* TWindowTest::Edit1() const { return form->findChild<QLineEdit*>("Edit1"); }
QPlainTextEdit* TWindowTest::Memo1() const { return form->findChild<QPlainTextEdit*>("Memo1"); }
QPlainTextEdit* TWindowTest::Memo2() const { return form->findChild<QPlainTextEdit*>("Memo2"); }
QPushButton* TWindowTest::Button1() const { return form->findChild<QPushButton*>("Button1"); }
QPushButton* TWindowTest::Button2() const { return form->findChild<QPushButton*>("Button2"); }

QStringList TWindowTest::ListingLines() const
{
  QStringList lines;
  for (const std::string& line : MemoLines(*Memo1()))
    lines << QString::fromStdString(line);
  return lines;
}
