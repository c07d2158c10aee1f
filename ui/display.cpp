/*
 * Judges by three environment variables alone, without connecting, so a display that is named but
 * does not answer still gives true.
 */
#include "ui/display.h"

#include <cstdio>
#include <cstdlib>

namespace {

bool IsSet(const char* name)
{
  const char* value = std::getenv(name);
  // A variable set to nothing counts as unset.
  return value != nullptr && *value != '\0';
}

} // namespace

bool HaveDisplay(const char* program)
{
  if (IsSet("QT_QPA_PLATFORM") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY"))
    return true;
  std::fprintf(stderr, "%s: keine grafische Anzeige gefunden (DISPLAY ist nicht gesetzt)\n",
               program);
  return false;
}
