// The faults a teacher met when making an exercise, each through the window as they met
// it: a site beyond any pixel, a message that outlived its cause, typing lost on save and
// close, files that are no map, a source without a title, a random map over the open
// file, an export folder the program cannot run in, a minimum beside its own refusal, and
// texts cut at the picture's edge and under the export dialog's buttons.
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <filesystem>

#include "tools/level_picture.h"
#include "editor/export_dialog.h"
#include "editor/map_area.h"
#include "editor/sites_table.h"
#include "editor_fixture.h"
#include "mapdata/file_access.h"
#include "tools/map_picture.h"
#include "ui/builtin_pictures.h"
#include "ui/map_view.h"
#ifndef _WIN32
#include "file_size_limit.h"
#endif

namespace {

std::string Bytes(const std::string& path)
{
  return ReadFileBytes(path).value_or("(fehlt: " + path + ")");
}

QLineEdit* Title(TEditorWindow& window)
{
  return window.findChild<QLineEdit*>("mapTitle");
}

// The key pressed where the focus is, as a user presses it while typing.
void KeyWhereFocused(int key, Qt::KeyboardModifiers modifiers)
{
  QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
}

void TypeTitle(TEditorWindow& window, const QString& text)
{
  QLineEdit* title = Title(window);
  title->setFocus();
  title->selectAll();
  QTest::keyClick(title, Qt::Key_Delete);
  QTest::keyClicks(title, text);
}

} // namespace

TEST_F(EditorTest, Fault1_ASiteBeyondAnyPixelIsRefusedAndTheRestDrawn)
{
  OpenSites({Box(2, 2), Box(6, 6)});
  TypeIntoCell(0, 1, "1E10");
  EXPECT_TRUE(AnalysisText().contains("Abgelehnt: A1 liegt außerhalb jeder Bildzeile."))
    << AnalysisText().toStdString();
  EXPECT_FALSE(Action("actionExport")->isEnabled());
  EXPECT_EQ(Status(), "");
  // A2's disc is drawn in its colour, not left white.
  EXPECT_NE(Area()->grab().toImage().pixel(Pixel({6, 6})), qRgb(255, 255, 255));

  EXPECT_EQ(Answering({"OK"}, [&] { EXPECT_FALSE(window_.ExportTo("karte", "ordner")); }),
            QStringList{"Die Karte wird abgelehnt."});
  EXPECT_FALSE(std::filesystem::exists("ordner/maps/karte.ini"));
#ifndef _WIN32
  // Nor does a picture the disk cannot take leave the description without it.
  Key(Qt::Key_Z, Qt::ControlModifier);
  const TFileSizeLimit full(100000);
  EXPECT_EQ(Answering({"OK"}, [&] { EXPECT_FALSE(window_.ExportTo("karte", "ordner")); }),
            QStringList{"Datei ordner/maps/karte.bmp kann nicht erstellt werden."});
  EXPECT_FALSE(std::filesystem::exists("ordner/maps/karte.ini"));
#endif
}

TEST_F(EditorTest, Fault2_NoMessageOutlivesTheMapItWasAbout)
{
  OpenSites({Box(2, 2), Box(6, 6)});
  TypeIntoCell(0, 1, "1E10");
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Status(), "");
  EXPECT_NE(Area()->grab().toImage().pixel(Pixel({2, 2})), qRgb(255, 255, 255));
  OpenSites({Box(3, 3)}, "andere");
  EXPECT_EQ(Status(), "");
}

// The title typed without Return, and a cell left open, are taken before saving; the
// saved file then is the map shown, and the window is no longer modified.
TEST_F(EditorTest, Fault3_WhatIsStillBeingTypedIsSaved)
{
  OpenSites({Box(2, 2)});
  TypeTitle(window_, "Übung 1");
  KeyWhereFocused(Qt::Key_S, Qt::ControlModifier);
  EXPECT_NE(Bytes("karte.ini").find("Titel=\xDC" "bung 1\r\n"), std::string::npos) << Bytes("karte.ini");
  EXPECT_FALSE(window_.isWindowModified());

  QLineEdit* cell = OpenCell(0, 6);
  ASSERT_NE(cell, nullptr);
  QTest::keyClicks(cell, "7");
  KeyWhereFocused(Qt::Key_S, Qt::ControlModifier);
  EXPECT_NE(Bytes("karte.ini").find("w1=7\r\n"), std::string::npos) << Bytes("karte.ini");
  EXPECT_FALSE(window_.isWindowModified());
}

TEST_F(EditorTest, Fault3_ATitleStillBeingTypedIsAskedForBeforeClosing)
{
  OpenSites({Box(2, 2)});
  TypeTitle(window_, "Übung 1");
  // Beenden as Ctrl+Q triggers it where the platform has that shortcut, the title's
  // field keeping the focus.
  const QStringList asked = Answering({"Abbrechen"}, [&] { Action("actionQuit")->trigger(); });
  EXPECT_EQ(asked, QStringList{"Die Karte „Übung 1“ ist geändert. Sollen die Änderungen "
                               "gespeichert werden?"});
  EXPECT_TRUE(window_.isVisible());
  EXPECT_EQ(window_.Source().title, "Übung 1");
}

TEST_F(EditorTest, Fault4_AFileThatIsNoMapIsRefusedAndTheMapStays)
{
  OpenSites({Box(2, 2)});
  dir_.Write("notiz.txt", "Einkaufsliste\nBrot\n");
  dir_.Write("bild.png", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
  for (const char* file : {"notiz.txt", "bild.png"}) {
    const QStringList asked = Answering({"OK"}, [&] { EXPECT_FALSE(window_.OpenFile(file)); });
    EXPECT_EQ(asked, QStringList{QString("Datei %1 ist keine Karte: ihr fehlt der Abschnitt "
                                         "[Orte] mit der Anzahl der Orte.").arg(file)});
    EXPECT_EQ(Values(window_.Source().sites), Values({Box(2, 2)})) << file;
    EXPECT_TRUE(window_.windowTitle().startsWith("karte.ini")) << file;
  }
}

// A source is a source by its form, so one saved without a title opens as the source it
// is, to be saved back in its place.
TEST_F(EditorTest, Fault5_ASourceWithoutATitleStaysASource)
{
  OpenSites({Box(2, 2)});
  TypeTitle(window_, "");
  KeyWhereFocused(Qt::Key_Return, Qt::NoModifier);
  EXPECT_TRUE(AnalysisText().contains("Abgelehnt: Der Titel fehlt; mapmaker build braucht einen."))
    << AnalysisText().toStdString();
  ASSERT_TRUE(window_.SaveTo("karte.ini"));
  ASSERT_TRUE(window_.OpenFile("karte.ini"));
  EXPECT_EQ(Title(window_)->text(), "");
  ClickAt({5, 5});
  EXPECT_EQ(Answering({}, [&] { Key(Qt::Key_S, Qt::ControlModifier); }), QStringList{});
  EXPECT_NE(Bytes("karte.ini").find("A2_x=5\r\n"), std::string::npos);
}

TEST_F(EditorTest, Fault6_ARandomMapIsANewUntitledMap)
{
  OpenSites({Box(2, 2)});
  const std::string saved = Bytes("karte.ini");
  window_.MakeRandomMap(7);
  EXPECT_TRUE(window_.windowTitle().startsWith("Unbenannt")) << window_.windowTitle().toStdString();
  // Saving asks where, and the open file stays as it was.
  EXPECT_EQ(Answering({}, [&] { Key(Qt::Key_S, Qt::ControlModifier); }),
            QStringList{"Speichern unter"});
  EXPECT_EQ(Bytes("karte.ini"), saved);

  // With changes not saved, it asks first.
  OpenSites({Box(2, 2)});
  ClickAt({5, 5});
  const QStringList asked = Answering({"Abbrechen"}, [&] { Action("actionRandom")->trigger(); });
  EXPECT_EQ(asked, QStringList{"Die Karte „Prüfkarte“ ist geändert. Sollen die Änderungen "
                               "gespeichert werden?"});
  EXPECT_EQ(window_.Source().sites.size(), 2u);
}

TEST_F(EditorTest, Fault7_AnExportIntoANewFolderMakesAFolderTheProgramRunsIn)
{
  OpenSites({Box(2, 2), Diamond(6, 5)});
  Answering({"Schließen"}, [&] { EXPECT_TRUE(window_.ExportTo("neu", "ordner")); });
  // The pictures as this system's map tool draws them: the start picture's text is
  // rasterised by the system, so Windows' differs from the Linux-built one in build/run.
  EXPECT_EQ(QImage("ordner/000.bmp").convertToFormat(QImage::Format_RGB32),
            StartPicture().convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(QImage("ordner/cursor.bmp").convertToFormat(QImage::Format_RGB32), BuiltInPin());
  QString listing;
  EXPECT_EQ(Answering({}, [&] { listing = ListingInProgram("ordner", "neu"); }), QStringList{});
  EXPECT_TRUE(listing.contains("(2,00 / 2,00) |")) << listing.toStdString();

  // Pictures of the teacher's own stay.
  dir_.Write("eigen/000.bmp", "eigenes Bild");
  Answering({"Schließen"}, [&] { EXPECT_TRUE(window_.ExportTo("neu", "eigen")); });
  EXPECT_EQ(Bytes("eigen/000.bmp"), "eigenes Bild");
}

TEST_F(EditorTest, Fault8_AnUnboundedMapShowsOnlyItsRefusal)
{
  OpenSites({Box(3, 3, 1.5), Diamond(6, 6, -1)});
  EXPECT_TRUE(AnalysisText().contains("Abgelehnt: Die Zielfunktion fällt in Richtung"))
    << AnalysisText().toStdString();
  EXPECT_FALSE(AnalysisText().contains("Minimum f =")) << AnalysisText().toStdString();
  const QImage shown = Area()->grab().toImage();
  Action("layerMinima")->trigger();
  EXPECT_EQ(Area()->grab().toImage(), shown);
}

TEST_F(EditorTest, Fault9_LevelLabelsStayInsideThePicture)
{
  ASSERT_TRUE(window_.OpenFile(DATA_MAPS "/gross.ini"));
  const std::vector<TLevelLabel> labels = LevelLabels(window_.State().curves);
  ASSERT_FALSE(labels.empty());
  const QRectF picture(0, 0, MapAreaSize, MapAreaSize);
  for (const TLevelLabel& label : labels)
    EXPECT_TRUE(picture.contains(label.box)) << label.text.toStdString();
}

TEST(ExportDialog, Fault9_TheHintForANameTooLongIsShownWhole)
{
  TExportDialog dialog("karte", "ordner");
  dialog.show();
  QTest::keyClicks(dialog.findChild<QLineEdit*>("exportName"), "bung_fuer_klasse_9");
  QApplication::processEvents();
  auto* hint = dialog.findChild<QLabel*>("exportFault");
  const QRect buttons = dialog.findChild<QDialogButtonBox*>()->geometry();
  EXPECT_GE(hint->height(), hint->heightForWidth(hint->width()));
  EXPECT_LE(hint->geometry().bottom(), buttons.top());
}
