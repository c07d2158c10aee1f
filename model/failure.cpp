/*
 * Builds failures with German messages, returning them rather than throwing, and shapes the error
 * box's title and text.
 */
#include "model/failure.h"

TFailure FileOpenError(std::string_view path)
{
  return TFailure("Datei " + std::string(path) + " kann nicht geöffnet werden");
}

TFailure FileCreateError(std::string_view path)
{
  return TFailure("Datei " + std::string(path) + " kann nicht erstellt werden");
}

TFailure BitmapError(std::string_view path)
{
  return TFailure("Datei " + std::string(path) + " ist kein gültiges Bitmap");
}

std::string ApplicationTitle(std::string_view programFile)
{
  // Either slash ends the directory part, so "C:\a/MAP.EXE" leaves "MAP.EXE".
  const auto slash = programFile.find_last_of("/\\");
  if (slash != std::string_view::npos)
    programFile.remove_prefix(slash + 1);
  // Without a dot, find gives npos and substr keeps the whole name.
  std::string title(programFile.substr(0, programFile.find('.')));
  // Only ASCII capitals change, so the bytes of UTF-8 characters stay intact.
  for (std::size_t i = 1; i < title.size(); ++i)
    if (title[i] >= 'A' && title[i] <= 'Z')
      title[i] = char(title[i] - 'A' + 'a');
  return title;
}

std::string ErrorBoxText(std::string_view message)
{
  std::string text(message);
  // Bytes of a multi-byte UTF-8 character are all above '.', as is the character.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
    text += '.';
  return text;
}
