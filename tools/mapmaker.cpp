// mapmaker, the tool for map authors: shows a map as the program evaluates it, builds a
// map's description and picture from its source, and draws the program's other
// pictures. Messages are German, like the program's.

#include <QGuiApplication>
#include <cstdint>
#include <iostream>
#include <optional>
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
#include <shellapi.h>
#endif

namespace {

const char* const Usage =
  "Aufruf: mapmaker show NAME          Karte NAME aus maps/ auswerten wie das Programm\n"
  "        mapmaker warum NAME X Y     Richtungsableitungen von f am Punkt (X / Y) der Karte\n"
  "                                    (X und Y als 2.25, 2,25, 225E-2 oder 9/4)\n"
  "        mapmaker gewicht NAME I     Bereich des Gewichts von Ort AI der Karte\n"
  "        mapmaker build QUELLE ZIEL  Beschreibung und Bild der Karte nach ZIEL schreiben\n"
  "        mapmaker blatt QUELLE DATEI.pdf [--titel TEXT] [--datum TT.MM.JJJJ]\n"
  "                       [--variante ZAHL] [--punkt X Y]\n"
  "                                    Arbeitsblatt der Karte (Aufgabe und Lösung) schreiben:\n"
  "                                    mit eigenem Titel (sonst dem der Karte), Datum (sonst\n"
  "                                    heute), den Gewichten der Variante ZAHL (0 bis\n"
  "                                    4294967295) und dem Beweis auch am Punkt (X / Y)\n"
  "        mapmaker start DATEI        Startbild (000.bmp) zeichnen\n"
  "        mapmaker pin DATEI          Bild der Stecknadel (cursor.bmp) schreiben\n"
  "        mapmaker icon DATEI         Fenstersymbol schreiben\n";

void Build(const std::string& sourcePath, const std::string& outDir)
{
  try {
    const TMapSource source = ReadMapSource(sourcePath);
    const TBuiltMap map = BuildMap(ProblemOf(source.sites), source.regions);
    for (const std::string& warning : map.warnings)
      std::cerr << sourcePath << ": Warnung: " << ErrorBoxText(warning) << '\n';
    WriteMap(source, map, outDir);
  } catch (const TFailure& failure) {
    throw TFailure(sourcePath + ": " + failure.what());
  }
}

// The words of blatt: the source, the file and the options, each with its values as
// typed; none where an option is unknown, lacks its values or is given twice.
struct TSheetWords {
  std::string source, pdf;
  std::optional<std::string> title, date, variant;
  std::optional<std::pair<std::string, std::string>> point;
};

std::optional<TSheetWords> SheetWords(const std::vector<std::string>& args)
{
  if (args.size() < 2)
    return std::nullopt;
  TSheetWords words{args[0], args[1], {}, {}, {}, {}};
  for (std::size_t i = 2; i < args.size(); ++i) {
    const std::string& option = args[i];
    const std::size_t values = option == "--punkt" ? 2 : 1;
    if (i + values >= args.size())
      return std::nullopt;
    std::optional<std::string>* single = option == "--titel"      ? &words.title
                                         : option == "--datum"    ? &words.date
                                         : option == "--variante" ? &words.variant
                                                                  : nullptr;
    if (single && !*single)
      *single = args[i + 1];
    else if (option == "--punkt" && !words.point)
      words.point = std::pair(args[i + 1], args[i + 2]);
    else
      return std::nullopt;
    i += values;
  }
  return words;
}

// A seed as a user writes it, decimal digits only.
std::uint32_t TypedVariant(const std::string& text)
{
  std::uint64_t value = 0;
  bool digits = !text.empty() && text.size() <= 10;
  for (const char c : text) {
    digits = digits && c >= '0' && c <= '9';
    value = value * 10 + std::uint64_t(c - '0');
  }
  if (!digits || value > 0xFFFFFFFFu)
    throw TFailure("Die Variante „" + text + "“ ist keine ganze Zahl von 0 bis 4294967295");
  return std::uint32_t(value);
}

TWorksheetOptions SheetOptions(const TSheetWords& words)
{
  TWorksheetOptions options;
  if (words.title) {
    if (!TitleFault(*words.title).empty())
      throw TFailure("Der Titel des Arbeitsblatts ist leer");
    options.title = *words.title;
  }
  if (words.date)
    options.date = TypedDate(*words.date);
  if (words.variant)
    options.variant = TypedVariant(*words.variant);
  if (words.point)
    options.point = TExactPoint{TypedCoordinate(words.point->first, "X"),
                                TypedCoordinate(words.point->second, "Y")};
  return options;
}

// The worksheet's numbers have the separator of the user's locale, as show prints them.
void Sheet(const std::vector<std::string>& args)
{
  UseSystemDecimalSeparator();
  const TSheetWords words = *SheetWords(args);
  const TWorksheetOptions options = SheetOptions(words);
  const std::string& sourcePath = words.source;
  try {
    WriteWorksheet(ReadMapSource(sourcePath), words.pdf, options);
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
  DropLocaleNotice();
  QGuiApplication application(argc, argv);
  LoadPictureFont();
  if (verb == "build")
    Build(args[0], args[1]);
  else if (verb == "blatt")
    Sheet(args);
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

// The words after the program's name, in UTF-8 as the paths are taken. A Windows
// program's argv is in the ANSI code page, which cannot hold every file name
// ("Übung Klasse 11.ini" is mangled where it is not Windows-1252), so there they are
// taken from the wide command line.
std::vector<std::string> Words(int argc, char* argv[])
{
#ifdef Q_OS_WIN
  (void)argc;
  (void)argv;
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> words;
  for (int i = 1; i < count; ++i)
    words.push_back(QString::fromWCharArray(wide[i]).toStdString());
  LocalFree(wide);
  return words;
#else
  return {argv + 1, argv + argc};
#endif
}

} // namespace

int main(int argc, char* argv[])
{
  UseUtf8Console();
  const std::vector<std::string> words = Words(argc, argv);
  const std::string verb = words.empty() ? "" : words[0];
  const std::vector<std::string> args(words.empty() ? words.end() : words.begin() + 1,
                                      words.end());
  const bool known = (verb == "show" && args.size() == 1) ||
                     (verb == "warum" && args.size() == 3) ||
                     (verb == "gewicht" && args.size() == 2) ||
                     (verb == "build" && args.size() == 2) ||
                     (verb == "blatt" && SheetWords(args)) ||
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
