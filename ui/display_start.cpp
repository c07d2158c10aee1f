#include "ui/display_start.h"

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

const char* programName = "";
QtMessageHandler previousHandler = nullptr;
// Qt's messages from before the display was open, each with its type.
QList<std::pair<QtMsgType, QString>> heldMessages;
QString unreachableDisplay;  // "DISPLAY=:1": the display that did not answer
QString failedPlugin;        // the platform plugin that Qt could not find or load

// Only X11 and Wayland are named by variables; a Windows session always has its desktop,
// and a page its browser window.
bool NoDisplayNamed()
{
#if defined(Q_OS_WIN) || defined(Q_OS_WASM)
  return false;
#else
  auto isSet = [](const char* name) { return !qEnvironmentVariableIsEmpty(name); };
  return !isSet("QT_QPA_PLATFORM") && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY");
#endif
}

[[noreturn]] void Exit(const QString& cause)
{
  std::fprintf(stderr, "%s: %s\n", programName, cause.toLocal8Bit().constData());
  std::fflush(stderr);
  // Qt aborts after a fatal message returns; the program stops here instead.
  std::_Exit(1);
}

// Qt names the cause in its warnings before the fatal message; these patterns read the
// display and the plugin from them.
void NoteCause(const QString& message)
{
  static const QRegularExpression x11(QStringLiteral("could not connect to display ?(.*)$"));
  static const QRegularExpression plugin(
      QStringLiteral("Could not (?:find|load) the Qt platform plugin \"([^\"]*)\""));
  if (auto match = x11.match(message); match.hasMatch())
    unreachableDisplay = QStringLiteral("DISPLAY=") + match.captured(1);
  else if (message.startsWith(QLatin1String("Failed to create wl_display")))
    unreachableDisplay = QStringLiteral("WAYLAND_DISPLAY=") + qEnvironmentVariable("WAYLAND_DISPLAY");
  else if (auto match = plugin.match(message); match.hasMatch() && failedPlugin.isEmpty())
    failedPlugin = match.captured(1);
}

void HoldMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
  if (type != QtFatalMsg) {
    NoteCause(message);
    heldMessages.append({type, message});
    return;
  }
  if (!unreachableDisplay.isEmpty())
    Exit(QStringLiteral("grafische Anzeige nicht erreichbar (%1)").arg(unreachableDisplay));
  const QString plugin =
      failedPlugin.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM") : failedPlugin;
  Exit(plugin.isEmpty()
           ? QStringLiteral("grafische Anzeige kann nicht geöffnet werden (kein Plattform-Plugin ladbar)")
           : QStringLiteral("grafische Anzeige kann nicht geöffnet werden "
                            "(Plattform-Plugin „%1“ nicht ladbar)").arg(plugin));
}

} // namespace

void CatchDisplayFailure(const char* program)
{
  programName = program;
  if (NoDisplayNamed())
    Exit(QStringLiteral("keine grafische Anzeige gefunden (DISPLAY ist nicht gesetzt)"));
  previousHandler = qInstallMessageHandler(HoldMessage);
}

void ReleaseDisplayMessages()
{
  qInstallMessageHandler(previousHandler);
  // Through the handler before, so that one which drops a message drops it here too.
  for (const auto& [type, message] : std::as_const(heldMessages))
    previousHandler(type, QMessageLogContext(), message);
  heldMessages.clear();
}
