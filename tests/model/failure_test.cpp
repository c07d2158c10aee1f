#include "model/failure.h"

#include <gtest/gtest.h>

TEST(ApplicationTitle, NameUpToFirstDotWithTheRestLowered)
{
  const struct { const char* file; const char* title; } cases[] = {
    {"vadoredizavoz", "vadoredizavoz"},
    {"Vadoredizavoz.exe", "Vadoredizavoz"},
    {"/usr/bin/MAPMAKER", "Mapmaker"},
    {"a.b.c", "a"},
    {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ApplicationTitle(c.file), c.title) << c.file;
}

TEST(ErrorBoxText, FullStopAfterCharactersBeyondTheFullStop)
{
  const struct { const char* message; const char* text; } cases[] = {
    {"Datei temp.ini kann nicht erstellt werden", "Datei temp.ini kann nicht erstellt werden."},
    {"Gleitkommaüberlauf", "Gleitkommaüberlauf."},
    {"Wert 7", "Wert 7."},
    {"Ende.", "Ende."},
    {"Liste,", "Liste,"},
    {"Klammer (a)", "Klammer (a)"},
    {"Blank ", "Blank "},
    {"Umlaut ö", "Umlaut ö."},
    {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ErrorBoxText(c.message), c.text) << c.message;
}

TEST(FileFailures, MessagesKeepThePathAsSpelled)
{
  EXPECT_STREQ(FileOpenError("maps\\index.txt").what(),
               "Datei maps\\index.txt kann nicht geöffnet werden");
  EXPECT_STREQ(FileCreateError("temp.ini").what(), "Datei temp.ini kann nicht erstellt werden");
  EXPECT_STREQ(BitmapError("maps/a.bmp").what(), "Datei maps/a.bmp ist kein gültiges Bitmap");
}
