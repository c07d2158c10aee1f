// The main window in a fixture working directory: small map files and pictures written
// by the test, the window started as the program starts it, and helpers that drive it
// with mouse and key events as a user would.
#pragma once

#include <QImage>
#include <QPoint>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "box_recorder.h"
#include "qt_printers.h"
#include "ui/main_window.h"
#include "work_dir.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TPictureControl;

// A map picture: the grid of one map unit on a ground of the given colour, which the
// tests tell pictures apart by (see GroundOf).
QImage GridPicture(QRgb ground, int size = 660);
QRgb GroundOf(const QImage& picture);

std::string BitmapBytes(const QImage& picture);

inline const QRgb StartGround = qRgb(200, 200, 200);
inline const QRgb QuadGround = qRgb(255, 255, 224);
inline const QRgb NoDescriptionGround = qRgb(224, 255, 224);

// Two box-gauge sites at (1, 1) and (3, 1) with the weights w1 and w2, and the
// candidates (1, 1), (3, 1), (2, 1).
std::string QuadMap(const std::string& w1, const std::string& w2);

class TWindowTest : public testing::Test {
public:
  // 000.bmp, cursor.bmp, the catalogue and the maps every test may choose:
  //   quad (w 1, 2: minimum at candidate 2, pixel (240, 540)), null (weights 1, -1),
  //   neg (1.5, -3), over (overflows at its candidate 2, (1E10, 0)),
  //   nodesc and abc and langername12 (a picture only), nopic (a description only),
  //   badpic (a picture file that is no bitmap), zero (a site with gx = 0 at (1, 1):
  //   f divides by zero wherever x is not 1).
  void WriteStandardFiles();
  // Creates and shows the window as the program does, and makes it the active one.
  void Start();

  // Picks the entry from the chooser's drop-down list with the mouse.
  void Pick(const QString& name);
  // Presses the mouse at the pixel of the map area, or of the pin, through the window,
  // so the pin above the map takes the presses that land on it.
  void PressMap(QPoint pixel, Qt::MouseButton button = Qt::LeftButton);
  void PressPin(QPoint pixel, Qt::MouseButton button);
  void Click(QPushButton* button);
  // Gives the control the keyboard focus; key events go to the widget returned.
  QWidget* Focus(QWidget* control);
  void TypeIntoChooser(const QString& keys);

  TPictureControl* Image0() const;
  TPictureControl* ImageP() const;
  QComboBox* ComboBox1() const;
  QLineEdit* Edit1() const;
  QPlainTextEdit* Memo1() const;
  QPlainTextEdit* Memo2() const;
  QPushButton* Button1() const;
  QPushButton* Button2() const;

  QStringList ListingLines() const;

  TWorkDir dir;
  TBoxRecorder boxes;
  std::unique_ptr<TForm1> form;
};
