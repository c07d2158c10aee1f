#include "ui/page_announce.h"

#ifdef __EMSCRIPTEN__
#include <algorithm>
#include <emscripten.h>

namespace {

// A listener hears a few lines at a time; the field itself holds the rest.
constexpr std::size_t SpokenLines = 4;

} // namespace

void AnnounceInPage(const std::vector<std::string>& lines)
{
  std::string text;
  for (std::size_t i = 0; i < lines.size() && i < SpokenLines; ++i)
    text += lines[i] + '\n';
  if (const std::size_t more = lines.size() - std::min(lines.size(), SpokenLines); more > 0)
    text += "und " + std::to_string(more) + (more == 1 ? " weitere Zeile\n" : " weitere Zeilen\n");
  EM_ASM({ if (window.announce) window.announce(UTF8ToString($0).split('\n').slice(0, -1)); }, text.c_str());
}

#else

void AnnounceInPage(const std::vector<std::string>&) {}

#endif
