// The editor's window in a fresh working directory, with the steps a user takes on it:
// clicks, double clicks, drags and context menus on the map area at map points, regions
// drawn, and cells typed in the sites table.
#pragma once

#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "editor/editor_window.h"
#include "work_dir.h"

class QLineEdit;
class TMapArea;
class TSitesTable;

class EditorTest : public testing::Test {
protected:
  EditorTest();

  TMapArea* Area();
  TSitesTable* Table();
  // The analysis panel's lines, each ended by "\n", without those they open into.
  QString AnalysisText();
  QString Status();
  QAction* Action(const char* name);
  QUndoStack* UndoStack() { return window_.UndoStack(); }

  // Writes the source into the working directory and opens it.
  void OpenSites(const std::vector<TSite>& sites, const std::string& name = "karte");

  void ClickAt(TPoint p);
  // As a platform sends it: a click, then the double click's press and its release.
  void DoubleClickAt(TPoint p);
  void DragFromTo(TPoint from, const std::vector<TPoint>& through);
  // Opens the map area's context menu at the point and chooses the item.
  void ChooseFromMenuAt(TPoint p, const QString& item);
  // A finger pressed at the path's first point, moved through the others and lifted at
  // the last. Held long, it opens the context menu at its first point before it lifts, as
  // the page makes a long press a right click, and chooses the item; a menu that opens
  // where no item is named is closed.
  enum class THold { Short, Long };
  void FingerAlong(const std::vector<TPoint>& path, THold hold = THold::Short,
                   const QString& item = {});
  // In the drawing mode, a click on each corner and one on the first again; the mode is
  // left as it was.
  void DrawRegion(const std::vector<TPoint>& corners);
  // A key pressed on the map area, which the window's shortcuts reach from there.
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // The cell's editor, opened with its text selected.
  QLineEdit* OpenCell(int row, int column);
  QString CellText(int row, int column);
  // Types the text into the cell's editor and presses Return.
  void TypeIntoCell(int row, int column, const QString& text);

  // Runs the step, answering the message boxes it opens in turn with the buttons of
  // those texts, closing any beyond them and any other dialog; returns the boxes' texts
  // and the other dialogs' titles.
  QStringList Answering(const QStringList& buttons, const std::function<void()>& step);

  TWorkDir dir_;
  TEditorWindow window_;
};

TSite Box(double x, double y, double w = 1, double gx = 1);
TSite Diamond(double x, double y, double w = 1);

std::vector<double> Values(const std::vector<TSite>& sites);

// The pixel of the map point in the map area.
QPoint Pixel(TPoint p);

// The program's window started in the folder, as the program starts there, with the map
// picked from its chooser; the listing it then shows.
QString ListingInProgram(const std::string& folder, const QString& map);

// Texts in GoogleTest's messages as text, not as their UTF-16 code units.
inline void PrintTo(const QString& text, std::ostream* out)
{
  *out << '"' << text.toStdString() << '"';
}
