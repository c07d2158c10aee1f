// The editor's window in a fresh working directory, with the steps a user takes on it:
// clicks and drags on the map area at map points, and cells typed in the sites table.
#pragma once

#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "editor/editor_window.h"
#include "work_dir.h"

class TMapArea;
class TSitesTable;

class EditorTest : public testing::Test {
protected:
  EditorTest();

  TMapArea* Area();
  TSitesTable* Table();
  QString AnalysisText();
  QAction* Action(const char* name);

  // Writes the source into the working directory and opens it.
  void OpenSites(const std::vector<TSite>& sites, const std::string& name = "karte");

  void ClickAt(TPoint p);
  void DragFromTo(TPoint from, const std::vector<TPoint>& through);
  // A key pressed on the map area, which the window's shortcuts reach from there.
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // Types the text into the cell's editor and presses Return.
  void TypeIntoCell(int row, int column, const QString& text);

  // Runs the step, answering the message boxes it opens in turn with the buttons of
  // those texts, closing any beyond them; returns the boxes' texts.
  QStringList Answering(const QStringList& buttons, const std::function<void()>& step);

  TWorkDir dir_;
  TEditorWindow window_;
};

std::vector<double> Values(const std::vector<TSite>& sites);
