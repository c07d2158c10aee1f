#include "ui/main_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <algorithm>
#include <exception>
#include <limits>

#include "mapdata/catalogue.h"
#include "mapdata/map_file.h"
#include "mapdata/weights_text.h"
#include "model/evaluation.h"
#include "model/number_text.h"
#include "model/problem.h"
#include "ui/builtin_pictures.h"
#include "ui/finger_style.h"
#include "ui/map_view.h"
#include "ui/memo_lines.h"
#include "ui/message_boxes.h"
#include "ui/page_announce.h"
#include "ui/picture_control.h"
#include "ui/picture_font.h"

namespace {

constexpr int MaxTypedName = 8;
constexpr int ChooserItemHeight = 13;
constexpr int ButtonHeight = 25;

// Windows has the fonts the window was designed in. Elsewhere Liberation stands in:
// Liberation Sans for "MS Sans Serif", Liberation Mono with the metrics of "Courier New",
// so that the listing's columns line up. The stand-in is asked for by its own name: a
// family that the machine lacks, asked for first, sends fontconfig searching for
// fallbacks at every start, and the first fallback would be the stand-in anyway.
QString Family(const char* designed, const char* standIn)
{
#ifdef Q_OS_WIN
  Q_UNUSED(standIn);
  return designed;
#else
  Q_UNUSED(designed);
  return standIn;
#endif
}

// The window was designed in "MS Sans Serif" 8 pt, 11 pixels high at 96 dots per inch;
// the geometry is in pixels, so the fonts are too.
QFont DialogFont()
{
  QFont font;
  font.setFamilies({Family("MS Sans Serif", PictureFamily)});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(11);
  return font;
}

QFont FixedFont()
{
  QFont font;
  font.setFamilies({Family("Courier New", ListingFamily)});
  font.setStyleHint(QFont::TypeWriter);
  font.setPixelSize(11);
  return font;
}

class TFixedItemHeight : public QStyledItemDelegate {
public:
  TFixedItemHeight(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
  {
    return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
  }

private:
  int height_;
};

template <class Control>
Control* Place(QWidget* form, const char* name, int left, int top, int width, int height)
{
  auto* control = new Control(form);
  control->setObjectName(name);
  control->setGeometry(left, top, width, height);
  return control;
}

// A label that names its box, for the keyboard and for screen readers. It grows to
// its caption, as the designer's labels do, since the fallback font is wider.
QLabel* PlaceLabel(QWidget* form, const char* name, const char* caption, QWidget* box,
                   int left, int top, int width, int height)
{
  QLabel* label = Place<QLabel>(form, name, left, top, width, height);
  label->setText(caption);
  label->resize(std::max(width, label->sizeHint().width()), height);
  label->setBuddy(box);
  box->setAccessibleName(caption);
  return label;
}

QPlainTextEdit* PlaceTextBox(QWidget* form, const char* name, int left, int top, int width,
                             int height)
{
  auto* box = Place<QPlainTextEdit>(form, name, left, top, width, height);
  box->setFont(FixedFont());
  // The text sits 2 pixels inside the frame, as in the edit controls the window was
  // designed with; with Qt's 4 the listing's rule line (24 characters of 7 pixels where
  // the font is drawn on whole pixels) would be wider than the box.
  box->document()->setDocumentMargin(2);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  box->setTabChangesFocus(true);
  return box;
}

// What a screen reader hears of a new listing, whose rows are too many to read out: how
// many candidates, and where the smallest value lies.
std::vector<std::string> ListingGist(const TProblem& problem, const TSelection& minima)
{
  const int count = problem.candidateCount;
  if (minima.count == 0)
    return {"Keine Schnittpunkte"};
  const TCandidate& first = problem.candidates[minima.number[0]];
  std::vector<std::string> gist{
      count == 1 ? "1 Schnittpunkt" : std::to_string(count) + " Schnittpunkte",
      "Minimum f = " + FormatFixed(first.value, 2) + " an " + std::to_string(minima.count) +
          (minima.count == 1 ? " Schnittpunkt:" : " Schnittpunkten:")};
  for (int k = 0; k < minima.count; ++k) {
    const TCandidate& c = problem.candidates[minima.number[k]];
    gist.push_back(PointText({c.x, c.y}));
  }
  return gist;
}

} // namespace

// The one place where failures end: the handler stops at the failing step, the steps
// before it stay done, the error box shows the message, and the event loop goes on.
template <class... Args>
auto TForm1::Guarded(void (TForm1::*handler)(Args...))
{
  return [this, handler](Args... args) {
    try {
      (this->*handler)(args...);
    } catch (const std::exception& failure) {
      ShowErrorBox(this, failure.what());
    }
  };
}

TForm1::TForm1(QWidget* parent)
  : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                        Qt::WindowCloseButtonHint)
{
  setObjectName("Form1");
  setWindowTitle("Vadoredizavoz");
  setWindowIcon(QIcon(QPixmap::fromImage(WindowIcon())));
  setFont(DialogFont());
  setBackgroundRole(QPalette::Button);
  setAutoFillBackground(true);
  setFixedSize(873, 669);
  move(206, 109);
  PlaceControls();
  Guarded(&TForm1::FormCreate)();
}

void TForm1::PlaceControls()
{
  Image0 = Place<TPictureControl>(this, "Image0", 4, 4, MapAreaSize, MapAreaSize);
  Image0->setAccessibleName("Karte");
  ImageP = Place<TPictureControl>(this, "ImageP", 8, 8, 9, 15);
  ImageP->setAccessibleName("Stecknadel");
  ImageP->SetPicture(BuiltInPin());
  ImageP->SetTransparent(true);
  ImageP->hide();

  ComboBox1 = Place<QComboBox>(this, "ComboBox1", 672, 24, 193, 21);
  ComboBox1->setEditable(true);
  // A picked entry becomes the text whole, which the line edit would cut at 32767
  // characters; typing is limited in ChooserEdited.
  ComboBox1->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
  ComboBox1->setCompleter(nullptr);
  ComboBox1->setInsertPolicy(QComboBox::NoInsert);
  // A finger's target is taller than the designed rows and buttons (in a page on a touch
  // screen); the weights box makes room for the buttons.
  const int finger = style()->pixelMetric(PM_FingerTarget);
  ComboBox1->setItemDelegate(new TFixedItemHeight(std::max(ChooserItemHeight, finger), ComboBox1));
  // Only a pick from the list is a change of its own; the combo box would also take a
  // typed name that matches an entry for a pick, on Enter and (from Qt 6.5 on) on
  // leaving the field.
  disconnect(ComboBox1->lineEdit(), &QLineEdit::returnPressed, ComboBox1, nullptr);
  disconnect(ComboBox1->lineEdit(), &QLineEdit::editingFinished, ComboBox1, nullptr);
  Label3 = PlaceLabel(this, "Label3", "Karte wählen:", ComboBox1, 672, 8, 65, 13);

  Edit1 = Place<QLineEdit>(this, "Edit1", 672, 72, 193, 22);
  Edit1->setFont(FixedFont());
  connect(Edit1, &QLineEdit::textChanged, this, &TForm1::DescribeMapArea);
  Label1 = PlaceLabel(this, "Label1", "Aktueller Cursor:", Edit1, 672, 56, 77, 13);

  Memo1 = PlaceTextBox(this, "Memo1", 672, 120, 193, 337);
  // The listing is a table: a line too wide for the box (far candidates, a wider font)
  // scrolls rather than breaking its columns.
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  SetMemoLines(*Memo1, {ListHeader[0], ListHeader[1]});
  Label2 = PlaceLabel(this, "Label2", "Schnittpunkte:", Memo1, 672, 104, 69, 13);

  const int buttonHeight = std::max(ButtonHeight, finger);
  const int buttonTop = 665 - buttonHeight;
  Memo2 = PlaceTextBox(this, "Memo2", 672, 484, 193, buttonTop - 7 - 484);
  Label4 = PlaceLabel(this, "Label4", "Gewichte:", Memo2, 672, 468, 48, 13);

  Button1 = Place<QPushButton>(this, "Button1", 672, buttonTop, 97, buttonHeight);
  Button1->setText("&Übernehmen");
  Button2 = Place<QPushButton>(this, "Button2", 772, buttonTop, 97, buttonHeight);
  Button2->setText("&Zurücksetzen");

  ImageP->raise();
  setTabOrder(Memo1, Edit1);
  setTabOrder(Edit1, ComboBox1);
  setTabOrder(ComboBox1, Memo2);
  setTabOrder(Memo2, Button1);
  setTabOrder(Button1, Button2);
  Memo1->setFocus();
  DescribeMapArea();

  connect(Image0, &TPictureControl::MouseDown, this, Guarded(&TForm1::Image0MouseDown));
  connect(ImageP, &TPictureControl::MouseDown, this, Guarded(&TForm1::ImagePMouseDown));
  connect(ComboBox1->lineEdit(), &QLineEdit::textEdited, this, Guarded(&TForm1::ChooserEdited));
  connect(ComboBox1, &QComboBox::textActivated, this, Guarded(&TForm1::ChooserPicked));
  connect(Button1, &QPushButton::clicked, this, Guarded(&TForm1::Button1Click));
  connect(Button2, &QPushButton::clicked, this, Guarded(&TForm1::Button2Click));
}

void TForm1::FormCreate()
{
  CurrentMap.clear();
  ResetProblem();
  Image0->LoadFromFile("000.bmp");
  ImageP->LoadFromFile("cursor.bmp");
  FillChooser();
}

void TForm1::FillChooser()
{
  const std::vector<std::string> names = ReadCatalogue();
  ComboBox1->clear();
  for (const std::string& name : names)
    ComboBox1->addItem(QString::fromStdString(name));
  // Adding to an editable combo box makes the first entry its text.
  ComboBox1->setCurrentIndex(-1);
  chooserText_.clear();
}

// Typing is limited to MaxTypedName characters, yet a longer name picked from the list
// may be edited: an edit may not make the text longer than it was. The excess is what
// was just typed or pasted, before the cursor.
void TForm1::ChooserEdited(const QString& edited)
{
  QLineEdit* edit = ComboBox1->lineEdit();
  const qsizetype excess = edited.size() - std::max<qsizetype>(MaxTypedName, chooserText_.size());
  if (excess > 0) {
    const qsizetype cursor = edit->cursorPosition();
    const qsizetype start = std::max<qsizetype>(0, cursor - excess);
    edit->setText(QString(edited).remove(start, excess));
    edit->setCursorPosition(int(start));
  }
  if (edit->text() == chooserText_)
    return;
  chooserText_ = edit->text();
  ComboBox1Change();
}

void TForm1::ChooserPicked(const QString& picked)
{
  chooserText_ = picked;
  ComboBox1Change();
}

void TForm1::ComboBox1Change()
{
  CurrentMap = ComboBox1->currentText().toStdString();
  LoadMap(CurrentMap);
  EvaluateAndShow();
}

void TForm1::LoadMap(const std::string& name)
{
  ResetProblem();
  ImageP->hide();
  Edit1->clear();
  SetMemoLines(*Memo1, {ListHeader[0], ListHeader[1]});
  LoadMapPicture(name);
  ReadMapFile(name);
  ShowWeightsText();
}

void TForm1::Button1Click()
{
  SaveWeightsBox();
  ReloadMapPicture();
  ReadWeights(".\\temp.ini");
  HidePinAndReadout();
  EvaluateAndShow();
}

void TForm1::TakeAppliedWeights()
{
  if (!Memo2->document()->isModified())
    Guarded(&TForm1::ApplyStoredWeights)();
}

void TForm1::ApplyStoredWeights()
{
  ReloadMapPicture();
  ReadWeights(".\\temp.ini");
  ShowWeightsText();
  HidePinAndReadout();
  EvaluateAndShow();
}

void TForm1::Button2Click()
{
  ReloadMapPicture();
  ReadWeights("maps\\" + CurrentMap + ".ini");
  ShowWeightsText();
  HidePinAndReadout();
  EvaluateAndShow();
}

void TForm1::LoadMapPicture(const std::string& name)
{
  Image0->LoadFromFile(MapPath(name, ".bmp"));
  shownMap_ = QString::fromStdString(name);
  DescribeMapArea();
}

void TForm1::ReloadMapPicture()
{
  if (!CurrentMap.empty())
    LoadMapPicture(CurrentMap);
}

// What a screen reader says of the map area besides its name: the map shown, and the
// readout of the last press while it stands.
void TForm1::DescribeMapArea()
{
  QString description = shownMap_.isEmpty() ? "Keine Karte gewählt" : "Karte „" + shownMap_ + "“";
  if (!Edit1->text().isEmpty())
    description += ", angeklickt: " + Edit1->text();
  Image0->setAccessibleDescription(description);
}

void TForm1::HidePinAndReadout()
{
  ImageP->hide();
  Edit1->clear();
}

void TForm1::EvaluateAndShow()
{
  const TVerdict verdict = [this] {
    TMemoListing listing(*Memo1);
    return Evaluate(listing);
  }();
  if (verdict.sign == TSumSign::Positive) {
    // Asked for first: the repaint runs once the handler has ended, also through a
    // failure, and shows every marker drawn.
    Image0->update();
    MarkMinima(Image0->Picture(), verdict.minima);
    AnnounceInPage(ListingGist(Store, verdict.minima));
  } else {
    ShowInformationBox(this, verdict.message);
  }
}

void TForm1::Image0MouseDown(QPoint at)
{
  PlacePin(at);
  const std::string readout = ReadoutText(PixelToMap(at.x(), at.y()));
  Edit1->setText(QString::fromStdString(readout));
  AnnounceInPage({readout});
}

void TForm1::ImagePMouseDown(QPoint at)
{
  Image0MouseDown(ImageP->pos() - Image0->pos() + at);
}

// The pin's tip, its top-right pixel, lies just left of the clicked pixel.
void TForm1::PlacePin(QPoint at)
{
  ImageP->move(Image0->x() + at.x() - ImageP->width(), Image0->y() + at.y());
  ImageP->show();
}

// The box's modification marks edits not yet applied.
void TForm1::ShowWeightsText()
{
  SetMemoLines(*Memo2, WeightsText());
  Memo2->document()->setModified(false);
}

void TForm1::SaveWeightsBox()
{
  SaveWeightsText(MemoLines(*Memo2));
  Memo2->document()->setModified(false);
}
