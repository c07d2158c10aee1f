#include "ui/picture_font.h"

#include <QFontDatabase>
#include <QResource>
#include <QStringList>
#include <initializer_list>
#include <string>

#include "model/failure.h"

namespace {

struct TCarriedFont {
  const char* file;
  const char* family;
};

constexpr TCarriedFont SansRegular = {":/fonts/LiberationSans-Regular.ttf", PictureFamily};
constexpr TCarriedFont SansBold = {":/fonts/LiberationSans-Bold.ttf", PictureFamily};
constexpr TCarriedFont MonoRegular = {":/fonts/LiberationMono-Regular.ttf", ListingFamily};

// The font is read where the resource lies in the program, not copied onto the heap
// first, as registering it by its file name would.
void Load(std::initializer_list<TCarriedFont> fonts)
{
  for (const auto& [file, family] : fonts) {
    const int id = QFontDatabase::addApplicationFontFromData(QResource(file).uncompressedData());
    if (id < 0 || !QFontDatabase::applicationFontFamilies(id).contains(family))
      throw TFailure(std::string("Die Schrift ") + family + " ist nicht ladbar (" + file + ")");
  }
}

} // namespace

void LoadPictureFont()
{
  Load({SansRegular, SansBold, MonoRegular});
}

void LoadWindowFonts()
{
  Load({SansRegular, MonoRegular});
}
