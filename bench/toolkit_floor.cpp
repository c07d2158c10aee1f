// The toolkit's floor of the program's start-up: the same window with the same
// controls, captions, fonts (Liberation's, as the window asks for them off Windows) and
// a 660 x 660 picture loaded from "000.bmp", built from stock widgets, but none of the
// program's own work (no catalogue, no carried fonts, no pin or icon pictures, no
// store, no handlers).
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

QFont PixelFont(const QString& family, QFont::StyleHint hint)
{
  QFont font;
  font.setFamilies({family});
  font.setStyleHint(hint);
  font.setPixelSize(11);
  return font;
}

template <class Control>
Control* Place(QWidget* form, int left, int top, int width, int height)
{
  auto* control = new Control(form);
  control->setGeometry(left, top, width, height);
  return control;
}

void PlaceLabel(QWidget* form, const char* caption, int left, int top, int width, int height)
{
  Place<QLabel>(form, left, top, width, height)->setText(caption);
}

QPlainTextEdit* PlaceTextBox(QWidget* form, const QFont& font, int left, int top, int width,
                             int height)
{
  auto* box = Place<QPlainTextEdit>(form, left, top, width, height);
  box->setFont(font);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  return box;
}

} // namespace

int main(int argc, char* argv[])
{
  QApplication application(argc, argv);
  QWidget form(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                            Qt::WindowCloseButtonHint);
  form.setWindowTitle("Vadoredizavoz");
  form.setFont(PixelFont("Liberation Sans", QFont::SansSerif));
  form.setBackgroundRole(QPalette::Button);
  form.setAutoFillBackground(true);
  form.setFixedSize(873, 669);
  form.move(206, 109);
  const QFont fixed = PixelFont("Liberation Mono", QFont::TypeWriter);

  Place<QLabel>(&form, 4, 4, 660, 660)->setPixmap(QPixmap("000.bmp"));
  Place<QLabel>(&form, 8, 8, 9, 15)->hide();
  PlaceLabel(&form, "Karte wählen:", 672, 8, 65, 13);
  Place<QComboBox>(&form, 672, 24, 193, 21)->setEditable(true);
  PlaceLabel(&form, "Aktueller Cursor:", 672, 56, 77, 13);
  Place<QLineEdit>(&form, 672, 72, 193, 22)->setFont(fixed);
  PlaceLabel(&form, "Schnittpunkte:", 672, 104, 69, 13);
  PlaceTextBox(&form, fixed, 672, 120, 193, 337)
    ->setPlainText("       X       |  f(X)\n---------------+--------\n");
  PlaceLabel(&form, "Gewichte:", 672, 468, 48, 13);
  PlaceTextBox(&form, fixed, 672, 484, 193, 149);
  Place<QPushButton>(&form, 672, 640, 97, 25)->setText("&Übernehmen");
  Place<QPushButton>(&form, 772, 640, 97, 25)->setText("&Zurücksetzen");

  form.show();
  return application.exec();
}
