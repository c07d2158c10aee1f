// The main window driven as a user drives it, in fixture working directories: its
// layout, the start-up, the map choice, the apply and reset buttons with the order of
// their steps and their failures, the presses on the map and the pin, and the boxes.
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <utility>

#include "decimal_separator.h"
#include "model/problem.h"
#include "named_case.h"
#include "ui/builtin_pictures.h"
#include "ui/map_view.h"
#include "ui/picture_control.h"
#include "window_fixture.h"

namespace {

const QString ZeroSum = "Die Summe aller Gewichte ist gleich 0, somit kann keine Aussage über "
                        "ein Minima gegeben werden.";
const QString NegativeSum = "Die Summe aller Gewichte ist mit -1.50 kleiner als 0, somit liegt "
                            "das Minima im Unendlichen.";
const QStringList Header = {"       X       |  f(X)", "---------------+--------"};
const QStringList QuadWeights = {"[Gewichte]", "", " w1 = 1.000", " w2 = 2.000"};
const QStringList QuadListing = Header + QStringList{" (1.00 / 1.00) | 4.00",
                                                     " (3.00 / 1.00) | 2.00",
                                                     " (2.00 / 1.00) | 3.00"};
const QPoint QuadMinimum(240, 540);

// A map picture as it should look: the fixture's grid with markers at the pixels.
QImage Marked(QRgb ground, const std::vector<QPoint>& markers)
{
  QImage picture = GridPicture(ground);
  for (QPoint at : markers)
    DrawMarker(picture, at.x(), at.y());
  return picture;
}

QStringList Lines(const QString& text)
{
  QStringList lines = text.split('\n');
  if (lines.back().isEmpty())
    lines.removeLast();
  return lines;
}

std::string FileText(const char* path)
{
  std::ifstream file(path, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

void RemoveFile(const TWorkDir& dir, const char* relative)
{
  std::filesystem::remove_all(dir.path() / relative);
}

using Window = TWindowTest;

TEST_F(Window, HasTheDesignedLayout)
{
  WriteStandardFiles();
  Start();
  EXPECT_EQ(form->objectName(), "Form1");
  EXPECT_EQ(form->windowTitle(), "Vadoredizavoz");
  EXPECT_EQ(form->size(), QSize(873, 669));
  EXPECT_EQ(form->minimumSize(), form->maximumSize());
  EXPECT_TRUE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(form->backgroundRole(), QPalette::Button);
  EXPECT_EQ(form->windowIcon().pixmap(32, 32).size(), QSize(32, 32));

  const struct {
    const char* name;
    const char* kind;
    QRect geometry;
    const char* caption;
  } controls[] = {
    {"Image0", "TPictureControl", {4, 4, 660, 660}, ""},
    {"ImageP", "TPictureControl", {8, 8, 9, 15}, ""},
    {"Label3", "QLabel", {672, 8, 65, 13}, "Karte wählen:"},
    {"ComboBox1", "QComboBox", {672, 24, 193, 21}, ""},
    {"Label1", "QLabel", {672, 56, 77, 13}, "Aktueller Cursor:"},
    {"Edit1", "QLineEdit", {672, 72, 193, 22}, ""},
    {"Label2", "QLabel", {672, 104, 69, 13}, "Schnittpunkte:"},
    {"Memo1", "QPlainTextEdit", {672, 120, 193, 337}, ""},
    {"Label4", "QLabel", {672, 468, 48, 13}, "Gewichte:"},
    {"Memo2", "QPlainTextEdit", {672, 484, 193, 149}, ""},
    {"Button1", "QPushButton", {672, 640, 97, 25}, "&Übernehmen"},
    {"Button2", "QPushButton", {772, 640, 97, 25}, "&Zurücksetzen"},
  };
  for (const auto& control : controls) {
    SCOPED_TRACE(control.name);
    auto* widget = form->findChild<QWidget*>(control.name);
    ASSERT_NE(widget, nullptr);
    EXPECT_STREQ(widget->metaObject()->className(), control.kind);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      // A label grows to show its whole caption in a wider font.
      EXPECT_EQ(label->text(), control.caption);
      EXPECT_EQ(label->pos(), control.geometry.topLeft());
      EXPECT_EQ(label->height(), control.geometry.height());
      EXPECT_GE(label->width(), std::max(control.geometry.width(), label->sizeHint().width()));
    } else {
      EXPECT_EQ(widget->geometry(), control.geometry);
    }
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
      EXPECT_EQ(button->text(), control.caption);
    }
  }
  EXPECT_FALSE(ImageP()->isVisible());
  EXPECT_TRUE(ComboBox1()->isEditable());
  EXPECT_EQ(ComboBox1()->view()->sizeHintForRow(0), 13);

  // The pin lies above the map area.
  EXPECT_GT(form->children().indexOf(ImageP()), form->children().indexOf(Image0()));

  for (QWidget* box : {static_cast<QWidget*>(Edit1()), static_cast<QWidget*>(Memo1()),
                       static_cast<QWidget*>(Memo2())}) {
    SCOPED_TRACE(box->objectName().toStdString());
    const QFontInfo font(box->font());
    EXPECT_TRUE(font.fixedPitch());
    EXPECT_EQ(font.pixelSize(), 11);
  }
  EXPECT_EQ(QFontInfo(form->font()).pixelSize(), 11);
  EXPECT_FALSE(QFontInfo(form->font()).fixedPitch());
}

TEST_F(Window, NamesEachBoxByItsLabel)
{
  WriteStandardFiles();
  Start();
  const struct {
    QWidget* box;
    const char* label;
  } named[] = {
    {ComboBox1(), "Karte wählen:"},
    {Edit1(), "Aktueller Cursor:"},
    {Memo1(), "Schnittpunkte:"},
    {Memo2(), "Gewichte:"},
  };
  for (const auto& pair : named) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(pair.box);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), pair.label);
  }
}

// Every text the window shows has glyphs in the font it is drawn in: on a system that
// finds no font for it, each character would be drawn as an empty box.
TEST_F(Window, FindsAFontForEveryTextItShows)
{
  WriteStandardFiles();
  Start();
  const struct {
    const char* name;
    QString text;
  } texts[] = {
    {"Label3", "Karte wählen:"},
    {"Label1", "Aktueller Cursor:"},
    {"Label2", "Schnittpunkte:"},
    {"Label4", "Gewichte:"},
    {"Button1", "Übernehmen"},
    {"Button2", "Zurücksetzen"},
    {"Memo1", Header.join("") + "0123456789.,()/"},
    {"Memo2", "[Gewichte] w=0123456789.,-"},
    {"Edit1", "(0123456789.,/) | f(X)"},
  };
  for (const auto& shown : texts) {
    SCOPED_TRACE(shown.name);
    auto* widget = form->findChild<QWidget*>(shown.name);
    ASSERT_NE(widget, nullptr);
    const QFontMetrics metrics(widget->font());
    for (QChar c : shown.text)
      EXPECT_TRUE(metrics.inFont(c)) << QString(c).toStdString();
  }
}

// Off Windows the window asks for its stand-in fonts by their own names: a family that
// the machine lacks, asked for first, sends the font database searching for fallbacks
// at every start.
TEST_F(Window, AsksForFontsItFindsByName)
{
#ifdef Q_OS_WIN
  GTEST_SKIP() << "Windows asks for the designed fonts, whichever the machine has";
#endif
  WriteStandardFiles();
  Start();
  const QStringList known = QFontDatabase::families();
  for (QWidget* widget : {static_cast<QWidget*>(form.get()), static_cast<QWidget*>(Edit1()),
                          static_cast<QWidget*>(Memo1()), static_cast<QWidget*>(Memo2())}) {
    SCOPED_TRACE(widget->objectName().toStdString());
    const QStringList asked = widget->font().families();
    ASSERT_FALSE(asked.isEmpty());
    EXPECT_TRUE(known.contains(asked.first())) << asked.first().toStdString();
    EXPECT_EQ(QFontInfo(widget->font()).family(), asked.first());
  }
}

// The program registers the carried fonts its window is drawn in and no others, since
// each one registered is read and parsed at every start: one for each family and weight
// of the window's text. The tests register them as the program does.
TEST_F(Window, CarriesOnlyTheFontsItIsDrawnIn)
{
#ifdef Q_OS_WIN
  GTEST_SKIP() << "Windows draws the window in its own fonts";
#endif
  WriteStandardFiles();
  Start();
  std::set<std::pair<QString, int>> drawnIn;
  QList<QWidget*> widgets = form->findChildren<QWidget*>();
  widgets.append(form.get());
  for (QWidget* widget : widgets) {
    const QFontInfo font(widget->font());
    drawnIn.insert({font.family(), font.weight()});
  }
  // Registered fonts are numbered from 0 on.
  std::size_t registered = 0;
  for (;; ++registered) {
    const QStringList families = QFontDatabase::applicationFontFamilies(int(registered));
    if (families.isEmpty())
      break;
    EXPECT_TRUE(std::any_of(drawnIn.begin(), drawnIn.end(),
                            [&](const auto& font) { return families.contains(font.first); }))
      << families.join(", ").toStdString();
  }
  EXPECT_EQ(registered, drawnIn.size());
}

// A screen reader finds the map area as a picture named "Karte", described by the map
// it shows and, after a press, by the readout too.
TEST_F(Window, DescribesTheMapAreaToAssistiveTechnology)
{
  WriteStandardFiles();
  Start();
  QAccessibleInterface* map = QAccessible::queryAccessibleInterface(Image0());
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->role(), QAccessible::Graphic);
  EXPECT_EQ(map->text(QAccessible::Name), "Karte");
  EXPECT_EQ(map->text(QAccessible::Description), "Keine Karte gewählt");
  Pick("quad");
  EXPECT_EQ(map->text(QAccessible::Description), "Karte „quad“");
  PressMap({60, 600});
  EXPECT_EQ(map->text(QAccessible::Description),
            "Karte „quad“, angeklickt: (0.00 / 0.00)  ->  7.00");
  // A map without a picture leaves the one shown, and the press's readout is gone.
  Pick("nopic");
  boxes.TakeTexts();
  EXPECT_EQ(map->text(QAccessible::Description), "Karte „quad“");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(ImageP())->text(QAccessible::Name), "Stecknadel");
}

// The control that has the keyboard focus, or the named control it belongs to.
QString FocusedControl()
{
  for (QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget())
    if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_"))
      return w->objectName();
  return {};
}

TEST_F(Window, MovesTheFocusInTheDesignedOrder)
{
  WriteStandardFiles();
  Start();
  QStringList order = {FocusedControl()};
  for (int step = 0; step < 6; ++step) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    order << FocusedControl();
  }
  EXPECT_EQ(order, (QStringList{"Memo1", "Edit1", "ComboBox1", "Memo2", "Button1", "Button2",
                                "Memo1"}));
}

// --- Start-up -------------------------------------------------------------------

struct TStartUp : TNamedCase {
  std::function<void(const TWorkDir&)> spoil;
  QString box;  // empty: none
  QRgb ground;  // 0: no picture
  bool pinFromFile;
  int entries;
};

class StartUp : public TWindowTest, public testing::WithParamInterface<TStartUp> {};

TEST_P(StartUp, RunsItsStepsInOrderUpToTheFirstFailure)
{
  const TStartUp& scenario = GetParam();
  WriteStandardFiles();
  scenario.spoil(dir);
  Start();

  ASSERT_EQ(boxes.boxes().size(), scenario.box.isEmpty() ? 0u : 1u);
  if (!scenario.box.isEmpty()) {
    const TRecordedBox& box = boxes.boxes().front();
    EXPECT_EQ(box.text, scenario.box);
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_FALSE(box.windowShown);
  }
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(GroundOf(Image0()->Picture()), scenario.ground);
  EXPECT_EQ(ImageP()->Picture() == BuiltInPin(), !scenario.pinFromFile);
  EXPECT_EQ(ComboBox1()->count(), scenario.entries);
  if (scenario.entries > 0) {
    EXPECT_EQ(ComboBox1()->itemText(0), "quad");
  }
  EXPECT_EQ(ComboBox1()->currentText(), "");
  EXPECT_EQ(CurrentMap, "");
  EXPECT_EQ(SiteCount, 0);
  EXPECT_EQ(ListingLines(), Header);
  EXPECT_EQ(Memo2()->toPlainText(), "");
  EXPECT_EQ(Edit1()->text(), "");
  EXPECT_FALSE(ImageP()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Window, StartUp, testing::Values(
  TStartUp{"Complete", [](const TWorkDir&) {}, "", StartGround, true, 10},
  TStartUp{"NoStartPicture", [](const TWorkDir& d) { RemoveFile(d, "000.bmp"); },
           "Datei 000.bmp kann nicht geöffnet werden.", 0, false, 0},
  TStartUp{"StartPictureNoBitmap", [](const TWorkDir& d) { d.Write("000.bmp", "BM"); },
           "Datei 000.bmp ist kein gültiges Bitmap.", 0, false, 0},
  TStartUp{"NoPinPicture", [](const TWorkDir& d) { RemoveFile(d, "cursor.bmp"); },
           "Datei cursor.bmp kann nicht geöffnet werden.", StartGround, false, 0},
  TStartUp{"NoCatalogue", [](const TWorkDir& d) { RemoveFile(d, "maps/index.txt"); },
           "Datei maps\\index.txt kann nicht geöffnet werden.", StartGround, true, 0},
  TStartUp{"CatalogueIsAFolder",
           [](const TWorkDir& d) { RemoveFile(d, "maps/index.txt"); d.Write("maps/index.txt/x", ""); },
           "Datei maps\\index.txt kann nicht geöffnet werden.", StartGround, true, 0}
), CaseName);

// --- Choosing a map ---------------------------------------------------------------

struct TChoice : TNamedCase {
  QString box;  // empty: none
  QMessageBox::Icon icon;
  QRgb ground;
  std::vector<QPoint> markers;
  QStringList listing;
  QStringList weights;
  int sites;
};

class MapChoice : public TWindowTest, public testing::WithParamInterface<TChoice> {};

// Chosen after "quad", whose marker, pin and readout show what a step cleared or kept.
TEST_P(MapChoice, RunsItsStepsInOrderUpToTheFirstFailure)
{
  const TChoice& scenario = GetParam();
  WriteStandardFiles();
  Start();
  Pick("quad");
  PressMap({300, 300});
  ASSERT_TRUE(ImageP()->isVisible());
  ASSERT_EQ(boxes.boxes().size(), 0u);

  Pick(scenario.name);
  EXPECT_EQ(boxes.boxes().size(), scenario.box.isEmpty() ? 0u : 1u);
  for (const TRecordedBox& box : boxes.boxes()) {
    EXPECT_EQ(box.text, scenario.box);
    EXPECT_EQ(box.icon, scenario.icon);
  }
  EXPECT_EQ(CurrentMap, scenario.name);
  EXPECT_EQ(ComboBox1()->currentText(), scenario.name);
  EXPECT_EQ(SiteCount, scenario.sites);
  EXPECT_FALSE(ImageP()->isVisible());
  EXPECT_EQ(Edit1()->text(), "");
  EXPECT_EQ(ListingLines(), scenario.listing);
  EXPECT_EQ(Lines(Memo2()->toPlainText()), scenario.weights);
  EXPECT_TRUE(Image0()->Picture() == Marked(scenario.ground, scenario.markers));
}

INSTANTIATE_TEST_SUITE_P(Window, MapChoice, testing::Values(
  TChoice{"quad", "", {}, QuadGround, {QuadMinimum}, QuadListing, QuadWeights, 2},
  TChoice{"null", ZeroSum, QMessageBox::Information, QuadGround, {},
          Header + QStringList{" (1.00 / 1.00) | -2.00", " (3.00 / 1.00) | 2.00",
                               " (2.00 / 1.00) | 0.00"},
          {"[Gewichte]", "", " w1 = 1.000", " w2 = -1.000"}, 2},
  TChoice{"neg", NegativeSum, QMessageBox::Information, QuadGround, {},
          Header + QStringList{" (1.00 / 1.00) | -6.00", " (3.00 / 1.00) | 3.00",
                               " (2.00 / 1.00) | -1.50"},
          {"[Gewichte]", "", " w1 = 1.500", " w2 = -3.000"}, 2},
  TChoice{"over", "Gleitkommaüberlauf.", QMessageBox::Critical, QuadGround, {},
          Header + QStringList{" (0.00 / 0.00) | 0.00"}, {"[Gewichte]", "", " w1 = 1.000"}, 1},
  TChoice{"zero", "Gleitkommadivision durch Null.", QMessageBox::Critical, QuadGround, {},
          Header, {"[Gewichte]", "", " w1 = 1.000"}, 1},
  TChoice{"nodesc", ZeroSum, QMessageBox::Information, NoDescriptionGround, {}, Header,
          {"[Gewichte]", ""}, 0},
  TChoice{"nopic", "Datei maps/nopic.bmp kann nicht geöffnet werden.", QMessageBox::Critical,
          QuadGround, {QuadMinimum}, Header, QuadWeights, 0},
  TChoice{"badpic", "Datei maps/badpic.bmp ist kein gültiges Bitmap.", QMessageBox::Critical,
          QuadGround, {QuadMinimum}, Header, QuadWeights, 0}
), CaseName);

// --- Apply and reset --------------------------------------------------------------

struct TButtonCase : TNamedCase {
  std::function<void(TWindowTest&)> before;
  bool apply;  // Button1, else Button2
  QString box;  // empty: none
  QRgb ground;
  std::vector<QPoint> markers;
  std::vector<double> weights;
  QStringList weightsText;
  const char* scratch;  // the expected "temp.ini", or nullptr when it must not exist
  bool pinStays;
};

// "quad" chosen, a press on the map, and the weight of site 2 edited to 0.5.
void ChooseQuadAndEdit(TWindowTest& t)
{
  t.Pick("quad");
  t.PressMap({300, 300});
  t.Memo2()->setPlainText("[Gewichte]\n\n w1 = 1.000\n w2 = 0.5\n");
}

const QStringList EditedWeights = {"[Gewichte]", "", " w1 = 1.000", " w2 = 0.5"};
const char* const EditedScratch = "[Gewichte]\r\n\r\n w1 = 1.000\r\n w2 = 0.5\r\n";

class WeightButton : public TWindowTest, public testing::WithParamInterface<TButtonCase> {};

TEST_P(WeightButton, RunsItsStepsInOrderUpToTheFirstFailure)
{
  const TButtonCase& scenario = GetParam();
  WriteStandardFiles();
  Start();
  scenario.before(*this);
  boxes.TakeTexts();
  const QString readout = Edit1()->text();

  Click(scenario.apply ? Button1() : Button2());
  EXPECT_EQ(boxes.TakeTexts(), scenario.box.isEmpty() ? QStringList{} : QStringList{scenario.box});
  EXPECT_TRUE(Image0()->Picture() == Marked(scenario.ground, scenario.markers));
  ASSERT_EQ(SiteCount, static_cast<int>(scenario.weights.size()));
  for (int i = 1; i <= SiteCount; ++i)
    EXPECT_EQ(Sites[i].w, scenario.weights[i - 1]) << "site " << i;
  EXPECT_EQ(Lines(Memo2()->toPlainText()), scenario.weightsText);
  if (scenario.scratch != nullptr) {
    EXPECT_EQ(FileText("temp.ini"), scenario.scratch);
  } else {
    EXPECT_FALSE(std::filesystem::is_regular_file("temp.ini"));
  }
  EXPECT_EQ(ImageP()->isVisible(), scenario.pinStays);
  EXPECT_EQ(Edit1()->text(), scenario.pinStays ? readout : "");
}

INSTANTIATE_TEST_SUITE_P(Window, WeightButton, testing::Values(
  TButtonCase{"ApplyBeforeAnyMap", [](TWindowTest&) {}, true, ZeroSum, StartGround, {}, {}, {},
              "", false},
  TButtonCase{"ResetBeforeAnyMap", [](TWindowTest&) {}, false, ZeroSum, StartGround, {}, {},
              {"[Gewichte]", ""}, nullptr, false},
  TButtonCase{"ApplyAnEditedWeight", ChooseQuadAndEdit, true, "", QuadGround, {{120, 540}},
              {1, 0.5}, EditedWeights, EditedScratch, false},
  TButtonCase{"ApplyWithoutAScratchFile",
              [](TWindowTest& t) { ChooseQuadAndEdit(t); t.dir.Write("temp.ini/x", ""); }, true,
              "Datei temp.ini kann nicht erstellt werden.", QuadGround, {QuadMinimum}, {1, 2},
              EditedWeights, nullptr, true},
  TButtonCase{"ApplyWithThePictureGone",
              [](TWindowTest& t) { ChooseQuadAndEdit(t); RemoveFile(t.dir, "maps/quad.bmp"); },
              true, "Datei maps/quad.bmp kann nicht geöffnet werden.", QuadGround,
              {QuadMinimum}, {1, 2}, EditedWeights, EditedScratch, true},
  TButtonCase{"ResetAnEditedWeight",
              [](TWindowTest& t) {
                ChooseQuadAndEdit(t);
                t.Click(t.Button1());
                t.Memo2()->setPlainText("w2 = 9");
              },
              false, "", QuadGround, {QuadMinimum}, {1, 2}, QuadWeights, EditedScratch, false},
  TButtonCase{"ResetWithThePictureGone",
              [](TWindowTest& t) { ChooseQuadAndEdit(t); RemoveFile(t.dir, "maps/quad.bmp"); },
              false, "Datei maps/quad.bmp kann nicht geöffnet werden.", QuadGround,
              {QuadMinimum}, {1, 2}, EditedWeights, nullptr, true},
  TButtonCase{"ResetWithTheDescriptionGone",
              [](TWindowTest& t) { ChooseQuadAndEdit(t); RemoveFile(t.dir, "maps/quad.ini"); },
              false, ZeroSum, QuadGround, {}, {0, 0},
              {"[Gewichte]", "", " w1 = 0.000", " w2 = 0.000"}, nullptr, false}
), CaseName);

// The keys type a no-break space and an arrow; a tab moves the focus, so it comes pasted.
// Windows-1252 writes the no-break space as 0xA0, a value the syntax does not read, and
// has no arrow.
TEST_F(Window, ApplyWritesTheWeightsTextAsTyped)
{
  WriteStandardFiles();
  Start();
  Pick("quad");
  QWidget* memo = Focus(Memo2());
  QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
  for (QChar c : QString("[Gewichte]\n w1 = 9\u00A0\n; Maß \u2192 Gewicht\n")) {
    if (c == '\n')
      QTest::keyClick(memo, Qt::Key_Return);
    else
      QTest::sendKeyEvent(QTest::Click, memo, Qt::Key_unknown, QString(c), {});
  }
  QApplication::clipboard()->setText(" w2 =\t2");
  QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
  Click(Button1());
  EXPECT_EQ(FileText("temp.ini"), "[Gewichte]\r\n w1 = 9\xA0\r\n; Ma\xDF ? Gewicht\r\n w2 =\t2\r\n");
  ASSERT_EQ(SiteCount, 2);
  EXPECT_EQ(Sites[1].w, 0);
  EXPECT_EQ(Sites[2].w, 2);
  EXPECT_EQ(boxes.TakeTexts(), QStringList{});
}

// --- Presses on the map and the pin -----------------------------------------------

struct TPress : TNamedCase {
  const char* map;  // empty: none chosen
  QPoint pixel;
  Qt::MouseButton button;
  QString readout;
};

class MapPress : public TWindowTest, public testing::WithParamInterface<TPress> {};

TEST_P(MapPress, PlacesThePinAndShowsTheReadout)
{
  const TPress& press = GetParam();
  WriteStandardFiles();
  Start();
  if (*press.map != '\0')
    Pick(press.map);
  PressMap(press.pixel, press.button);
  EXPECT_EQ(Edit1()->text(), press.readout);
  EXPECT_TRUE(ImageP()->isVisible());
  // The pin's tip, its top-right pixel, lies just left of the pressed pixel.
  EXPECT_EQ(ImageP()->pos(), QPoint(4 + press.pixel.x() - 9, 4 + press.pixel.y()));
  EXPECT_EQ(boxes.boxes().size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Window, MapPress, testing::Values(
  TPress{"AtTheOrigin", "quad", {60, 600}, Qt::LeftButton, "(0.00 / 0.00)  ->  7.00"},
  TPress{"TopLeftWithTheRightButton", "quad", {0, 0}, Qt::RightButton,
         "(-1.00 / 10.00)  ->  27.00"},
  TPress{"BottomRightWithNoMap", "", {659, 659}, Qt::MiddleButton, "(9.98 / -0.98)  ->  0.00"}
), CaseName);

// A press on the pin, on its transparent corner too, probes the map under the mouse.
TEST_F(Window, PressOnThePinProbesTheMapUnderTheMouse)
{
  WriteStandardFiles();
  Start();
  Pick("quad");
  PressMap({100, 100});
  ASSERT_EQ(ImageP()->pos(), QPoint(95, 104));
  PressPin({0, 0}, Qt::RightButton);
  EXPECT_EQ(Edit1()->text(), "(0.52 / 8.33)  ->  22.00");
  EXPECT_EQ(ImageP()->pos(), QPoint(86, 104));
}

// The pin has moved already when f fails; the readout keeps its text.
TEST_F(Window, PressWhereTheObjectiveFailsKeepsTheReadout)
{
  WriteStandardFiles();
  Start();
  Pick("zero");
  boxes.TakeTexts();
  Edit1()->setText("vorher");
  PressMap({60, 600});
  EXPECT_EQ(boxes.TakeTexts(), QStringList{"Gleitkommadivision durch Null."});
  EXPECT_TRUE(ImageP()->isVisible());
  EXPECT_EQ(ImageP()->pos(), QPoint(55, 604));
  EXPECT_EQ(Edit1()->text(), "vorher");
}

// --- Boxes, locale, speed, screenshot ------------------------------------------------

TEST_F(Window, ShowsTheRealMessageBoxes)
{
  WriteStandardFiles();
  Start();
  Pick("nopic");
  Pick("null");
  ASSERT_EQ(boxes.boxes().size(), 2u);
  const TRecordedBox& error = boxes.boxes()[0];
  EXPECT_EQ(error.icon, QMessageBox::Critical);
  EXPECT_EQ(error.caption, "ui_tests");
  EXPECT_EQ(error.text, "Datei maps/nopic.bmp kann nicht geöffnet werden.");
  EXPECT_EQ(error.buttons, QStringList{"OK"});
  EXPECT_TRUE(error.windowShown);
  const TRecordedBox& information = boxes.boxes()[1];
  EXPECT_EQ(information.icon, QMessageBox::Information);
  EXPECT_EQ(information.caption, "Information");
  EXPECT_EQ(information.text, ZeroSum);
  EXPECT_EQ(information.buttons, QStringList{"OK"});
}

// A map name is shown as the text it is, never as markup.
TEST_F(Window, ShowsAMapNameInAnErrorBoxAsPlainText)
{
  WriteStandardFiles();
  dir.Write("maps/index.txt", "<b>x</b>\r\n");
  Start();
  Pick("<b>x</b>");
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, "Datei maps/<b>x</b>.bmp kann nicht geöffnet werden.");
}

TEST_F(Window, WritesAndReadsNumbersWithTheLocalesSeparator)
{
  const TSeparator comma(',');
  WriteStandardFiles();
  Start();
  Pick("quad");
  EXPECT_EQ(Lines(Memo2()->toPlainText()),
            (QStringList{"[Gewichte]", "", " w1 = 1,000", " w2 = 2,000"}));
  PressMap({60, 600});
  EXPECT_EQ(Edit1()->text(), "(0,00 / 0,00)  ->  7,00");
  Memo2()->setPlainText("[Gewichte]\n w1 = 1,000\n w2 = 0,5\n");
  Click(Button1());
  EXPECT_EQ(Sites[2].w, 0.5);
  EXPECT_TRUE(Image0()->Picture() == Marked(QuadGround, {{120, 540}}));
}

// A reset of 255 candidates lists every one of them; how long it takes is measured in
// bench/ (Button2Click).
TEST_F(Window, ListsTwoHundredFiftyFiveCandidates)
{
  WriteStandardFiles();
  std::string map = "[Orte]\r\nAnzahl=1\r\nA1_gauge=2\r\nA1_gauge_x=1\r\nA1_gauge_y=1\r\n"
                    "[Gewichte]\r\nw1=1\r\n[Schnittpunkte]\r\nAnzahl=255\r\n";
  for (int j = 1; j <= 255; ++j) {
    const std::string key = std::to_string(j);
    map += "P" + key + "_x=" + std::to_string(j % 10) + "\r\n";
    map += "P" + key + "_y=" + std::to_string(j / 30) + "\r\n";
  }
  dir.Write("maps/viele.ini", map);
  dir.Write("maps/viele.bmp", BitmapBytes(GridPicture(QuadGround)));
  dir.Write("maps/index.txt", "viele\r\n");
  Start();
  Pick("viele");
  Click(Button2());
  EXPECT_EQ(ListingLines().size(), 257);
  EXPECT_EQ(ListingLines().back(), " (5.00 / 8.00) | 13.00");
}

// The listing is a table: a line wider than the box (far candidates here, the rule line
// in a font with wider glyphs) scrolls sideways rather than breaking its columns.
TEST_F(Window, ListingLinesNeverWrap)
{
  WriteStandardFiles();
  dir.Write("maps/weit.ini", "[Orte]\r\nAnzahl=1\r\nA1_gauge=2\r\nA1_gauge_x=1\r\nA1_gauge_y=1\r\n"
                             "[Gewichte]\r\nw1=1\r\n[Schnittpunkte]\r\nAnzahl=1\r\n"
                             "P1_x=-1000.25\r\nP1_y=-2000.5\r\n");
  dir.Write("maps/weit.bmp", BitmapBytes(GridPicture(QuadGround)));
  dir.Write("maps/index.txt", "weit\r\n");
  Start();
  Pick("weit");
  ASSERT_EQ(ListingLines().back(), " (-1000.25 / -2000.50) | 3000.75");
  auto* layout = qobject_cast<QPlainTextDocumentLayout*>(Memo1()->document()->documentLayout());
  for (QTextBlock line = Memo1()->document()->begin(); line.isValid(); line = line.next()) {
    layout->ensureBlockLayout(line);
    EXPECT_EQ(line.layout()->lineCount(), 1) << line.text().toStdString();
  }
}

// With a map chosen, the header's rule line, 24 characters, fits the box also where the
// fixed font is drawn on whole pixels (7 a character under Wine).
TEST_F(Window, TheListingsHeaderFitsItsBox)
{
  WriteStandardFiles();
  Start();
  Pick("quad");
  EXPECT_EQ(Memo1()->horizontalScrollBar()->maximum(), 0);
}

} // namespace
