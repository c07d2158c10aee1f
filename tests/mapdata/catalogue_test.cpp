#include "mapdata/catalogue.h"

#include <gtest/gtest.h>

#include "model/failure.h"
#include "work_dir.h"

using Lines = std::vector<std::string>;

TEST(Catalogue, LineEndsAndEmptyEntries)
{
  const struct { std::string bytes; Lines names; } cases[] = {
    {"box\r\ndiamond\r\n", {"box", "diamond"}},
    {"box\ndiamond", {"box", "diamond"}},
    {"box\rdiamond\r", {"box", "diamond"}},
    {"a\r\n\r\nb\n\n", {"a", "", "b", ""}},
    {"\n", {""}},
    {"a\n\r\nb", {"a", "", "b"}},
    {"", {}},
    {"M\xFCnchen\r\n", {"München"}},
  };
  for (const auto& c : cases) {
    TWorkDir dir;
    dir.Write("maps/index.txt", c.bytes);
    EXPECT_EQ(ReadCatalogue(), c.names) << c.bytes;
  }
}

TEST(Catalogue, UnreadableCatalogueFailsWithTheSpelledPath)
{
  for (const bool asDirectory : {false, true}) {
    TWorkDir dir;
    std::filesystem::create_directory("maps");
    if (asDirectory)
      std::filesystem::create_directory("maps/index.txt");
    try {
      ReadCatalogue();
      ADD_FAILURE() << "no failure";
    } catch (const TFailure& failure) {
      EXPECT_STREQ(failure.what(), "Datei maps\\index.txt kann nicht geöffnet werden");
    }
  }
}
