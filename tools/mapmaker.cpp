// mapmaker, the tool for map authors: shows a map as the program evaluates it, builds a
// map's description and picture from its source, and draws the program's other
// pictures. Messages are German, like the program's.

#include <QGuiApplication>
#include <iostream>
#include <string>
#include <vector>

#include "model/failure.h"
#include "tools/map_builder.h"
#include "tools/map_picture.h"
#include "ui/picture_font.h"
#include "tools/map_source.h"
#include "tools/map_writer.h"
#include "tools/show_map.h"
#include "tools/show_weight.h"
#include "tools/worksheet.h"
#include "tools/why_here.h"
#include "ui/builtin_pictures.h"
#include "ui/system_locale.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

const char* const Usage =
  "Aufruf: mapmaker show NAME          Karte NAME aus maps/ auswerten wie das Programm\n"
  "        mapmaker warum NAME X Y     Richtungsableitungen von f am Punkt (X / Y) der Karte\n"
  "                                    (X und Y als 2.25, 2,25, 225E-2 oder 9/4)\n"
  "        mapmaker gewicht NAME I     Bereich des Gewichts von Ort AI der Karte\n"
  "        mapmaker build QUELLE ZIEL  Beschreibung und Bild der Karte nach ZIEL schreiben\n"
  "        mapmaker blatt QUELLE DATEI.pdf\n"
  "                                    Arbeitsblatt der Karte (Aufgabe und Lösung) schreiben\n"
  "        mapmaker start DATEI        Startbild (000.bmp) zeichnen\n"
  "        mapmaker pin DATEI          Bild der Stecknadel (cursor.bmp) schreiben\n"
  "        mapmaker icon DATEI         Fenstersymbol schreiben\n";

void Build(const std::string& sourcePath, const std::string& outDir)
{
  try {
    const TMapSource source = ReadMapSource(sourcePath);
    const TBuiltMap map = BuildMap(ProblemOf(source.sites));
    for (const std::string& warning : map.warnings)
      std::cerr << sourcePath << ": Warnung: " << ErrorBoxText(warning) << '\n';
    WriteMap(source, map, outDir);
  } catch (const TFailure& failure) {
    throw TFailure(sourcePath + ": " + failure.what());
  }
}

// The worksheet's numbers have the separator of the user's locale, as show prints them.
void Sheet(const std::string& sourcePath, const std::string& pdfPath)
{
  UseSystemDecimalSeparator();
  try {
    WriteWorksheet(ReadMapSource(sourcePath), pdfPath);
  } catch (const TFailure& failure) {
    throw TFailure(sourcePath + ": " + failure.what());
  }
}

// The offscreen platform warns that it has no runtime folder, which it never uses, and
// the Windows platform of its settings for windows, of which the tool opens none; in a
// build log that would only hide the lines that matter.
void QuietPlatformNotices(QtMsgType type, const QMessageLogContext& context,
                          const QString& message)
{
  const bool aboutWindows = context.category && QByteArray(context.category).startsWith("qt.qpa.windows");
  if (!message.startsWith("QStandardPaths: XDG_RUNTIME_DIR") && !aboutWindows)
    std::cerr << qFormatLogMessage(type, context, message).toStdString() << '\n';
}

// The drawing verbs need a QGuiApplication for text; on Linux the offscreen platform
// lets them run at build time on machines without a display. Windows always has its
// desktop and its own platform.
int Draw(int argc, char* argv[], const std::string& verb, const std::vector<std::string>& args)
{
#ifndef Q_OS_WIN
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
  qInstallMessageHandler(QuietPlatformNotices);
  QGuiApplication application(argc, argv);
  LoadPictureFont();
  if (verb == "build")
    Build(args[0], args[1]);
  else if (verb == "blatt")
    Sheet(args[0], args[1]);
  else if (verb == "start")
    SavePicture(StartPicture(), args[0]);
  else if (verb == "pin")
    SavePicture(BuiltInPin(), args[0]);
  else
    SavePicture(WindowIcon(), args[0]);
  return 0;
}

// The messages are UTF-8. A Windows console shows them so only when told; written to a
// file or a pipe they stay UTF-8, with the CR LF line ends of the text-mode stdout.
void UseUtf8Console()
{
#ifdef Q_OS_WIN
  SetConsoleOutputCP(CP_UTF8);
#endif
}

} // namespace

int main(int argc, char* argv[])
{
  UseUtf8Console();
  const std::vector<std::string> words(argv + 1, argv + argc);
  const std::string verb = words.empty() ? "" : words[0];
  const std::vector<std::string> args(words.empty() ? words.end() : words.begin() + 1,
                                      words.end());
  const bool known = (verb == "show" && args.size() == 1) ||
                     (verb == "warum" && args.size() == 3) ||
                     (verb == "gewicht" && args.size() == 2) ||
                     ((verb == "build" || verb == "blatt") && args.size() == 2) ||
                     ((verb == "start" || verb == "pin" || verb == "icon") && args.size() == 1);
  if (!known) {
    std::cerr << Usage;
    return 2;
  }
  try {
    if (verb != "show" && verb != "warum" && verb != "gewicht")
      return Draw(argc, argv, verb, args);
    UseSystemDecimalSeparator();
    if (verb == "show")
      ShowMap(args[0], std::cout);
    else if (verb == "gewicht")
      ShowWeight(args[0], args[1], std::cout);
    else
      ShowWhyHere(args[0], {TypedCoordinate(args[1], "X"), TypedCoordinate(args[2], "Y")},
                  std::cout);
    return 0;
  } catch (const TFailure& failure) {
    std::cout << std::flush;
    std::cerr << ErrorBoxText(failure.what()) << '\n';
    return 1;
  }
}
