// The main window TForm1: the whole user interface, its start-up and the handlers of
// every event, each of which runs its steps in a fixed order up to the first failure.
#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TPictureControl;

class TForm1 : public QWidget {
  Q_OBJECT

public:
  // Builds the window and runs FormCreate, whose failure is reported before the
  // window is shown.
  explicit TForm1(QWidget* parent = nullptr);

  // In a page: the weights another tab has just applied to the map shown here, taken as
  // if applied here, unless the box holds edits of this tab's not yet applied.
  void TakeAppliedWeights();

private:
  void PlaceControls();

  template <class... Args>
  auto Guarded(void (TForm1::*handler)(Args...));

  void FormCreate();
  void ChooserEdited(const QString& edited);
  void ChooserPicked(const QString& picked);
  void ComboBox1Change();
  void Button1Click();
  void Button2Click();
  void ApplyStoredWeights();
  void Image0MouseDown(QPoint at);
  void ImagePMouseDown(QPoint at);

  void FillChooser();
  void LoadMap(const std::string& name);
  void LoadMapPicture(const std::string& name);
  void ReloadMapPicture();
  void DescribeMapArea();
  void HidePinAndReadout();
  void EvaluateAndShow();
  void PlacePin(QPoint at);
  // WeightsText() into the weights box, and the box's lines as the user left them
  // through SaveWeightsText to "temp.ini".
  void ShowWeightsText();
  void SaveWeightsBox();

  TPictureControl* Image0;
  TPictureControl* ImageP;
  QLabel* Label3;
  QComboBox* ComboBox1;
  QLabel* Label1;
  QLineEdit* Edit1;
  QLabel* Label2;
  QPlainTextEdit* Memo1;
  QLabel* Label4;
  QPlainTextEdit* Memo2;
  QPushButton* Button1;
  QPushButton* Button2;

  // The chooser's text after the last edit or pick, against which typing is limited.
  QString chooserText_;
  // The map whose picture the map area shows; empty for the start picture.
  QString shownMap_;
};
