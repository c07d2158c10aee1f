#include "ui/picture_font.h"

#include <QFontDatabase>
#include <QStringList>
#include <string>
#include <utility>

#include "model/failure.h"

void LoadPictureFont()
{
  const std::pair<const char*, const char*> fonts[] = {
    {":/fonts/LiberationSans-Regular.ttf", PictureFamily},
    {":/fonts/LiberationSans-Bold.ttf", PictureFamily},
    {":/fonts/LiberationMono-Regular.ttf", ListingFamily},
  };
  for (const auto& [file, family] : fonts) {
    const int id = QFontDatabase::addApplicationFont(file);
    if (id < 0 || !QFontDatabase::applicationFontFamilies(id).contains(family))
      throw TFailure(std::string("Die Schrift ") + family + " ist nicht ladbar (" + file + ")");
  }
}
