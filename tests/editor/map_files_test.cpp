// Files: every shipped source opened and exported gives mapmaker build's files byte for
// byte, and saved as a source builds to the same map; a built map opens through the
// program's reader; the catalogue and name rules; the overwrite and unsaved prompts.
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "editor/export_dialog.h"
#include "editor/map_export.h"
#include "editor/program_start.h"
#include "editor/worksheet_dialog.h"
#include "editor_fixture.h"
#include "mapdata/file_access.h"
#include "mapdata/text_lines.h"
#include "named_case.h"
#include "program_run.h"
#include "tools/worksheet.h"
#include "ui/main_window.h"

namespace {

std::string Bytes(const std::filesystem::path& path)
{
  return ReadFileBytes(path.string()).value_or("(fehlt: " + path.string() + ")");
}

std::vector<std::string> ShippedNames()
{
  const std::string catalogue = Bytes(RUN_DIR "/maps/index.txt");
  std::vector<std::string> names;
  for (std::string_view line : SplitLines(catalogue))
    names.emplace_back(line);
  return names;
}

const std::filesystem::path Built = RUN_DIR "/maps";

} // namespace

TEST_F(EditorTest, EveryShippedSourceExportsAndSavesAsMapmakerBuildsIt)
{
  // The picture's labels are drawn by the system's font engine, so the reference picture is
  // the one this system's mapmaker builds (the shipped pictures are built on Linux); the
  // description holds only numbers and is the shipped one everywhere.
  for (const std::string& name : ShippedNames()) {
    SCOPED_TRACE(name);
    const QString qname = QString::fromStdString(name);
    ASSERT_TRUE(window_.OpenFile(DATA_MAPS "/" + qname + ".ini"));
    ASSERT_TRUE(Action("actionExport")->isEnabled());
    EXPECT_EQ(Answering({"Schließen"}, [&] { EXPECT_TRUE(window_.ExportTo(qname, "export")); }),
              QStringList{"Die Karte „" + qname + "“ steht jetzt im Kartenordner export."});

    std::filesystem::create_directories("source");
    ASSERT_TRUE(window_.SaveTo("source/" + qname + ".ini"));
    EXPECT_FALSE(window_.isWindowModified());
    std::filesystem::create_directories("rebuilt");
    QProcess mapmaker;
    ASSERT_TRUE(RunToEnd(mapmaker, MAPMAKER_PATH, {"build", "source/" + qname + ".ini", "rebuilt"}));
    EXPECT_TRUE(Bytes("rebuilt/" + name + ".ini") == Bytes(Built / (name + ".ini")));
    for (const char* ext : {".ini", ".bmp"})
      EXPECT_TRUE(Bytes("export/maps/" + name + ext) == Bytes("rebuilt/" + name + ext)) << ext;

    // The built map through the program's own reader: the same sites, so the same
    // description once exported again.
    ASSERT_TRUE(window_.OpenFile(QString::fromStdString((Built / (name + ".ini")).string())));
    Answering({"Schließen"}, [&] { EXPECT_TRUE(window_.ExportTo(qname, "again")); });
    EXPECT_TRUE(Bytes("again/maps/" + name + ".ini") == Bytes(Built / (name + ".ini")));
  }
  // A missing catalogue is created, and each map is added to it in turn.
  EXPECT_EQ(Bytes("export/maps/index.txt"), Bytes(Built / "index.txt"));
}

// A folder and a map as a teacher names them, with umlauts and blanks: they reach the
// file system as spelled on every system (on Windows as UTF-16, never through the ANSI
// code page), so the export lands there, an existing map there is found before it is
// overwritten, and the saved source opens again.
TEST_F(EditorTest, ExportsSavesAndOpensInAFolderWithUmlautsAndBlanks)
{
  const QString folder = "Übungen für Klasse 9";
  ASSERT_TRUE(window_.OpenFile(DATA_MAPS "/kasten.ini"));
  std::filesystem::create_directories(NativePath(folder.toStdString()));
  ASSERT_TRUE(window_.SaveTo(folder + "/Übung1.ini"));
  Answering({"Schließen"}, [&] { EXPECT_TRUE(window_.ExportTo("Übung1", folder)); });
  for (const char* file : {"/maps/Übung1.ini", "/maps/Übung1.bmp", "/maps/index.txt"})
    EXPECT_TRUE(std::filesystem::exists(NativePath(folder.toStdString() + file))) << file;
  EXPECT_EQ(Bytes(NativePath(folder.toStdString() + "/maps/index.txt")), "\xDC" "bung1\r\n");

  const QStringList asked =
    Answering({"Abbrechen"}, [&] { EXPECT_FALSE(window_.ExportTo("Übung1", folder)); });
  ASSERT_EQ(asked.size(), 1);
  EXPECT_TRUE(asked[0].startsWith("Im Kartenordner " + folder + " gibt es die Karte „Übung1“ schon."))
    << asked[0].toStdString();

  ASSERT_TRUE(window_.OpenFile(folder + "/Übung1.ini"));
  EXPECT_TRUE(window_.windowTitle().contains("Übung1")) << window_.windowTitle().toStdString();
}

// Exported into that folder, with the pictures the export adds there, the map is found
// by the program running there and evaluated as the shipped map of the same source.
TEST_F(EditorTest, TheProgramInThatFolderOpensTheExportedMap)
{
  const std::string folder = "Übungen für Klasse 9";
  ASSERT_TRUE(window_.OpenFile(DATA_MAPS "/kasten.ini"));
  Answering({"Schließen"}, [&] { EXPECT_TRUE(window_.ExportTo("Übung1", QString::fromStdString(folder))); });
  for (const std::string file : {"000.bmp", "cursor.bmp", "maps/kasten.ini", "maps/kasten.bmp", "maps/index.txt"}) {
    std::filesystem::create_directories(NativePath("shipped/maps"));
    std::filesystem::copy_file(NativePath(RUN_DIR "/" + file), NativePath("shipped/" + file));
  }
  const QString exported = ListingInProgram(folder, "Übung1");
  EXPECT_TRUE(exported.contains("(5,00 / 5,00) | 15,50")) << exported.toStdString();
  EXPECT_EQ(exported, ListingInProgram("shipped", "kasten"));
}

// A source is saved and opened under any name a teacher gives it; only the map's name
// in a map folder is short, asked for by the export and needed by mapmaker build, which
// names the built files after it.
TEST_F(EditorTest, ASourceMayHaveAnyNameAndTheExportAsksForAShortOne)
{
  const QString file = "Übung Klasse 11.ini";
  OpenSites({Box(2, 2), Diamond(6, 5.5)});
  EXPECT_EQ(Answering({}, [&] { EXPECT_TRUE(window_.SaveTo(file)); }), QStringList{});
  ASSERT_TRUE(std::filesystem::exists(NativePath(file.toStdString())));
  ASSERT_TRUE(window_.OpenFile("karte.ini"));
  EXPECT_EQ(Answering({}, [&] { EXPECT_TRUE(window_.OpenFile(file)); }), QStringList{});
  EXPECT_EQ(Values(window_.Source().sites), Values({Box(2, 2), Diamond(6, 5.5)}));
  EXPECT_TRUE(window_.windowTitle().startsWith(file)) << window_.windowTitle().toStdString();
  ClickAt({4, 4});
  EXPECT_EQ(Answering({}, [&] { Key(Qt::Key_S, Qt::ControlModifier); }), QStringList{});
  EXPECT_FALSE(window_.isWindowModified());

  QString hint;
  bool mayAccept = true;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<TExportDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Name(), "Übung Klasse 11");
    hint = dialog->findChild<QLabel*>("exportFault")->text();
    mayAccept = dialog->findChild<QPushButton*>("exportAccept")->isEnabled();
    dialog->reject();
  });
  ASSERT_TRUE(Action("actionExport")->isEnabled()) << AnalysisText().toStdString();
  Action("actionExport")->trigger();
  EXPECT_TRUE(hint.startsWith("Der Kartenname „Übung Klasse 11“ hat 15 Zeichen")) << hint.toStdString();
  EXPECT_FALSE(mayAccept);

  QProcess mapmaker;
  EXPECT_FALSE(RunToEnd(mapmaker, MAPMAKER_PATH, {"build", file, "."}));
  EXPECT_TRUE(QString::fromUtf8(mapmaker.readAllStandardError())
                .contains("Der Kartenname „Übung Klasse 11“ muss 1 bis 8 Zeichen lang sein"));
}

struct TNameCase : TNamedCase {
  const char* text;
  const char* fault;  // its beginning; empty for a name that is fine
};

class MapNameTest : public testing::TestWithParam<TNameCase> {};

TEST_P(MapNameTest, OneToEightLettersDigitsUnderscoresAndHyphens)
{
  const QString fault = MapNameFault(QString::fromUtf8(GetParam().text));
  if (*GetParam().fault == 0)
    EXPECT_EQ(fault, "");
  else
    EXPECT_TRUE(fault.startsWith(QString::fromUtf8(GetParam().fault))) << fault.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
  Rules, MapNameTest,
  testing::Values(
    TNameCase{{"Plain"}, "gross", ""},
    TNameCase{{"EightWithAllKinds"}, "\xC3\x9C" "b_1-Ab9", ""},
    TNameCase{{"Empty"}, "", "Der Kartenname fehlt."},
    TNameCase{{"Nine"}, "neunzeich", "Der Kartenname „neunzeich“ hat 9 Zeichen; die Kartenauswahl des Programms nimmt höchstens 8 an."},
    TNameCase{{"Blank"}, "a b", "Das Leerzeichen ist im Kartennamen nicht erlaubt"},
    TNameCase{{"Slash"}, "../x", "Das Zeichen „.“ ist im Kartennamen nicht erlaubt"},
    TNameCase{{"Backslash"}, "a\\b", "Das Zeichen „\\“"},
    TNameCase{{"LetterWithoutCp1252"}, "\xCE\xA9", "Das Zeichen „Ω“"},
    TNameCase{{"EuroSign"}, "\xE2\x82\xAC", "Das Zeichen „€“"}),
  CaseName);

TEST_F(EditorTest, ExportAsksBeforeOverwritingAndKeepsTheCatalogueOnFailure)
{
  OpenSites({{2, 2, 1, GaugeBox, 1, 1}, {6, 5, 1, GaugeDiamond, 1, 1}});
  Answering({"Schließen"}, [&] { EXPECT_TRUE(window_.ExportTo("neu", "ordner")); });
  dir_.Write("ordner/maps/neu.ini", "eigene");
  QStringList asked;
  asked = Answering({"Abbrechen"}, [&] { EXPECT_FALSE(window_.ExportTo("neu", "ordner")); });
  EXPECT_EQ(asked, QStringList{"Im Kartenordner ordner gibt es die Karte „neu“ schon. Soll sie überschrieben werden?"});
  EXPECT_EQ(Bytes("ordner/maps/neu.ini"), "eigene");

  // A folder where the catalogue should be: the failure is shown and nothing is lost.
  std::filesystem::create_directories("kaputt/maps/index.txt");
  asked = Answering({"OK"}, [&] { EXPECT_FALSE(window_.ExportTo("neu", "kaputt")); });
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(asked[0], "Datei kaputt/maps/index.txt kann nicht geöffnet werden.");
  EXPECT_TRUE(std::filesystem::is_directory("kaputt/maps/index.txt"));
}

struct TPromptCase : TNamedCase {
  const char* action;
  const char* button;
  bool changesKept;  // the edited map is still shown
  bool saved;
};

class UnsavedPromptTest : public EditorTest, public testing::WithParamInterface<TPromptCase> {};

TEST_P(UnsavedPromptTest, AsksBeforeChangesAreLost)
{
  OpenSites({{2, 2, 1, GaugeBox, 1, 1}});
  const std::string saved = Bytes("karte.ini");
  ClickAt({5, 5});
  ASSERT_TRUE(window_.isWindowModified());
  const QStringList asked = Answering({GetParam().button}, [&] {
    if (std::string(GetParam().action) == "close")
      window_.close();
    else
      Action(GetParam().action)->trigger();
  });
  EXPECT_EQ(asked, QStringList{"Die Karte „Prüfkarte“ ist geändert. Sollen die Änderungen gespeichert werden?"});
  EXPECT_EQ(window_.Source().sites.size() == 2, GetParam().changesKept);
  EXPECT_EQ(Bytes("karte.ini") != saved, GetParam().saved);
  if (GetParam().saved) {
    EXPECT_NE(Bytes("karte.ini").find("A2_x=5\r\n"), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(
  Prompts, UnsavedPromptTest,
  testing::Values(TPromptCase{{"NewCancelled"}, "actionNew", "Abbrechen", true, false},
                  TPromptCase{{"NewDiscarding"}, "actionNew", "Verwerfen", false, false},
                  TPromptCase{{"NewSaving"}, "actionNew", "Speichern", false, true},
                  TPromptCase{{"OpenCancelled"}, "actionOpen", "Abbrechen", true, false},
                  TPromptCase{{"CloseCancelled"}, "close", "Abbrechen", true, false},
                  TPromptCase{{"CloseSaving"}, "close", "Speichern", true, true}),
  CaseName);

// The folder as a whole, however long: its middle is left out where the dialog is too
// narrow for it, and the tooltip gives it whole.
TEST(ExportDialog, ShowsTheWholeFolderShortenedInItsMiddle)
{
  const QString path = "/home/lehrerin/Dokumente/Unterricht/Mathematik/Oberstufe/Schuljahr "
                       "2024-25/Übungen für Klasse 11 b";
  TExportDialog dialog("karte", path);
  dialog.show();
  QApplication::processEvents();
  auto* folder = dialog.findChild<QLabel*>("exportFolder");
  ASSERT_NE(folder, nullptr);
  const QString shown = folder->text();
  EXPECT_TRUE(shown.startsWith("/home/lehrerin/")) << shown.toStdString();
  // How much of each end fits depends on the font; an end cut off would lose "11 b".
  EXPECT_TRUE(shown.endsWith("11 b")) << shown.toStdString();
  EXPECT_TRUE(shown.contains("…")) << shown.toStdString();
  EXPECT_LE(folder->fontMetrics().horizontalAdvance(shown), folder->contentsRect().width());
  EXPECT_EQ(folder->toolTip(), path);
  EXPECT_EQ(dialog.Folder(), path);
  EXPECT_LE(dialog.width(), 1366);

  TExportDialog near("karte", "Übungen");
  near.show();
  QApplication::processEvents();
  EXPECT_EQ(near.findChild<QLabel*>("exportFolder")->text(), "Übungen");
}

TEST(ExportDialog, RefusesABadNameAsItIsTyped)
{
  TExportDialog dialog("karte", "ordner");
  auto* name = dialog.findChild<QLineEdit*>("exportName");
  auto* accept = dialog.findChild<QPushButton*>("exportAccept");
  EXPECT_TRUE(accept->isEnabled());
  QTest::keyClicks(name, " 2");
  EXPECT_FALSE(accept->isEnabled());
  EXPECT_TRUE(dialog.findChild<QLabel*>("exportFault")->text().startsWith("Das Leerzeichen"));
  QTest::keyClick(name, Qt::Key_Backspace);
  QTest::keyClick(name, Qt::Key_Backspace);
  EXPECT_TRUE(accept->isEnabled());
  EXPECT_EQ(dialog.Name(), "karte");
  EXPECT_EQ(dialog.Folder(), "ordner");
}

// The program that "Im Programm ansehen" starts is the one built beside the editor.
TEST(ProgramStart, FindsTheProgramBesideTheEditor)
{
  EXPECT_EQ(ProgramFile(QCoreApplication::applicationDirPath()),
            QFileInfo(PROGRAM_PATH).canonicalFilePath());
}

#ifndef _WIN32
// Installed, the command in bin is the launcher, which would start the program in the
// user's data folder: the program in libexec is the one that starts in the chosen one.
TEST(ProgramStart, FindsTheInstalledProgramBeforeTheLauncher)
{
  TWorkDir dir;
  for (const char* file : {"usr/bin/vadoredizavoz", "usr/libexec/vadoredizavoz/vadoredizavoz"}) {
    dir.Write(file, "#!/bin/sh\n");
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
  }
  EXPECT_EQ(ProgramFile(QString::fromStdString((dir.path() / "usr/bin").string())),
            QFileInfo("usr/libexec/vadoredizavoz/vadoredizavoz").canonicalFilePath());
}
#endif

TEST_F(EditorTest, AFailedSaveLeavesTheFileAsItWas)
{
  OpenSites({{2, 2, 1, GaugeBox, 1, 1}});
  const std::string saved = Bytes("karte.ini");
  ClickAt({5, 5});
  // The new text cannot be written beside the file, where a folder stands in its way.
  std::filesystem::create_directories("karte.ini.neu");
  const QStringList asked = Answering({"OK"}, [&] { EXPECT_FALSE(window_.SaveTo("karte.ini")); });
  EXPECT_EQ(asked, QStringList{"Datei karte.ini kann nicht erstellt werden."});
  EXPECT_EQ(Bytes("karte.ini"), saved);
  EXPECT_TRUE(window_.windowTitle().startsWith("karte.ini[*]"));
  EXPECT_TRUE(window_.isWindowModified());
}

namespace {

std::string PageText(const QString& pdf, int page)
{
  QProcess process;
  const QString number = QString::number(page);
  if (!RunToEnd(process, PDFTOTEXT_PATH, {"-layout", "-f", number, "-l", number, pdf, "-"},
                QIODevice::ReadOnly | QIODevice::Text))
    return "(pdftotext: " + pdf.toStdString() + ")";
  return process.readAllStandardOutput().toStdString();
}

} // namespace

// "Arbeitsblatt…" asks where to save and writes the worksheet mapmaker blatt writes (the
// same function, here under the tests' decimal comma) of the map as it is now, a value
// just typed included.
TEST_F(EditorTest, TheWorksheetIsTheOneMapmakerWrites)
{
  ASSERT_TRUE(window_.OpenFile(DATA_MAPS "/kasten.ini"));
  ASSERT_TRUE(Action("actionWorksheet")->isEnabled());
  // A menu entry's accessible name is its text without the mnemonic.
  QMenu* file = Action("actionWorksheet")->associatedObjects().size() > 0
                  ? qobject_cast<QMenu*>(Action("actionWorksheet")->associatedObjects().front())
                  : nullptr;
  ASSERT_NE(file, nullptr);
  QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(file);
  QStringList names;
  for (int i = 0; i < menu->childCount(); ++i)
    names << menu->child(i)->text(QAccessible::Name);
  EXPECT_TRUE(names.contains("Arbeitsblatt…")) << names.join(", ").toStdString();
  // The sheet's options are asked first; closing that dialog writes nothing.
  EXPECT_EQ(Answering({}, [&] { Action("actionWorksheet")->trigger(); }),
            QStringList{"Arbeitsblatt"});
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 0);

  OpenCell(0, 6)->setText("3");
  ASSERT_TRUE(window_.WorksheetTo("blatt.pdf"));
  EXPECT_EQ(Status(), "Arbeitsblatt blatt.pdf geschrieben");
  ASSERT_TRUE(window_.SaveTo("kasten.ini"));
  WriteWorksheet(ReadMapSource("kasten.ini"), "tool.pdf");
  for (int page : {1, 2})
    EXPECT_EQ(PageText("blatt.pdf", page), PageText("tool.pdf", page)) << page;
  EXPECT_NE(PageText("blatt.pdf", 2).find("Minimum: P6 (5,00 / 5,00)"), std::string::npos);
}

// The solution proves the exact minimum at its exact point, on a map whose minimum as
// doubles lies in a neighbouring cell of the boxes' lines.
TEST_F(EditorTest, TheWorksheetProvesTheExactMinimum)
{
  OpenSites({{7, 8.75, -1, GaugeDiamond, 3, 2}, {3, 2.75, 1.5, GaugeDiamond, 1, 1},
             {4.75, 2.25, 1.5, GaugeBox, 1, 2}, {7, 2.5, 1, GaugeBox, 1, 1},
             {3, 3.75, 1.5, GaugeBox, 3, 1}, {3, 8.25, 1, GaugeBox, 2, 1}});
  ASSERT_TRUE(window_.WorksheetTo("blatt.pdf"));
  const std::string solution = PageText("blatt.pdf", 2);
  EXPECT_NE(solution.find("Beweis am Minimum P18 (4,2 / 3,35)"), std::string::npos) << solution;
  EXPECT_NE(solution.find("X ist ein lokales Minimum"), std::string::npos) << solution;
  EXPECT_EQ(solution.find("am steilsten"), std::string::npos) << solution;
}

// The dialog before a sheet holds what it cannot be made with, and its options reach
// the sheet: the task's own title on page 1, the map's title nowhere there.
TEST_F(EditorTest, TheWorksheetsOptionsAreAskedAndReachTheSheet)
{
  ASSERT_TRUE(window_.OpenFile(DATA_MAPS "/kasten.ini"));
  TWorksheetDialog ask(QString::fromStdString(window_.Source().title));
  auto* title = ask.findChild<QLineEdit*>("worksheetTitle");
  auto* point = ask.findChild<QLineEdit*>("worksheetPoint");
  auto* accept = ask.findChild<QPushButton*>("worksheetAccept");
  EXPECT_EQ(title->text().toStdString(), window_.Source().title);
  EXPECT_TRUE(accept->isEnabled());
  const struct { const char* title; const char* point; bool accepted; } cases[] = {
    {"", "", false},
    {"Übung 3", "vier", false},
    {"Übung 3", "4,2", false},
    {"Übung 3", "21/5 / 67/20", true},
    {"Übung 3", "", true},
  };
  for (const auto& c : cases) {
    title->setText(QString::fromUtf8(c.title));
    point->setText(QString::fromUtf8(c.point));
    EXPECT_EQ(accept->isEnabled(), c.accepted) << c.title << " " << c.point;
  }
  ask.findChild<QCheckBox*>("worksheetVariant")->setChecked(true);
  ask.findChild<QSpinBox*>("worksheetSeed")->setValue(7);
  const TWorksheetOptions options = ask.Options();
  EXPECT_EQ(options.title, "Übung 3");
  EXPECT_EQ(options.variant, std::optional<std::uint32_t>(7));
  EXPECT_FALSE(options.point);

  ASSERT_TRUE(window_.WorksheetTo("blatt.pdf", options));
  const std::string task = PageText("blatt.pdf", 1);
  EXPECT_NE(task.find("Übung 3"), std::string::npos) << task;
  EXPECT_EQ(task.find(window_.Source().title), std::string::npos) << task;
  EXPECT_NE(PageText("blatt.pdf", 2).find("Variante 7"), std::string::npos);
}

// While mapmaker build refuses the map, the entry is disabled, and the step behind it
// gives the refusal and writes nothing.
TEST_F(EditorTest, AMapThatCannotBeBuiltGivesNoWorksheet)
{
  OpenSites({Box(3, 3, 1.5), Diamond(6, 6, -1)});
  EXPECT_FALSE(Action("actionWorksheet")->isEnabled());
  const QStringList asked =
    Answering({"OK"}, [&] { EXPECT_FALSE(window_.WorksheetTo("blatt.pdf")); });
  ASSERT_EQ(asked.size(), 1);
  EXPECT_TRUE(asked[0].startsWith("Die Zielfunktion fällt in Richtung")) << asked[0].toStdString();
  EXPECT_FALSE(std::filesystem::exists("blatt.pdf"));
  TypeIntoCell(1, 6, "1");
  EXPECT_TRUE(Action("actionWorksheet")->isEnabled());
}
