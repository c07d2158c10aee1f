/*
 * Checks how maps/index.txt becomes a list of names and how a name is added to such a text. The
 * reading tests put raw bytes into a fresh TWorkDir and call ReadCatalogue, which takes no path
 * and so must find the file from the working directory. The adding tests touch no file:
 * CatalogueWithName gets the old bytes and a new name, and the result is compared byte for byte.
 */
#include "mapdata/catalogue.h"

#include <gtest/gtest.h>

#include "model/failure.h"
#include "named_case.h"
#include "work_dir.h"

using Lines = std::vector<std::string>;

TEST(Catalogue, LineEndsAndEmptyEntries)
{
  // CR LF, a lone LF and a lone CR each end one line, and the last line end opens no further
  // entry: "\n" gives one empty name, no bytes give none. "a\n\r\nb" is LF, then CR LF, so one
  // empty name stands between a and b.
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
    // Both ways to be unreadable, no file at all and a directory of its name, must give the same
    // message.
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

struct TCatalogueCase : TNamedCase {
  // The texts before and after are file bytes with one byte an umlaut, the added name is UTF-8; a
  // name already listed must be found across the two encodings.
  std::string before;
  std::string added;
  std::string after;
};

class CatalogueTest : public testing::TestWithParam<TCatalogueCase> {};

TEST_P(CatalogueTest, AddsTheNameKeepingEveryByte)
{
  EXPECT_EQ(CatalogueWithName(GetParam().before, GetParam().added), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
  Rules, CatalogueTest,
  testing::Values(
    TCatalogueCase{{"Absent"}, "", "neu", "neu\r\n"},
    TCatalogueCase{{"Present"}, "kasten\r\nraute\r\n", "neu", "kasten\r\nraute\r\nneu\r\n"},
    TCatalogueCase{{"LastLineWithoutLineEnd"}, "kasten\r\nraute", "neu",
                   "kasten\r\nraute\r\nneu\r\n"},
    TCatalogueCase{{"OtherLineEndsKept"}, "kasten\nraute\r", "neu", "kasten\nraute\rneu\r\n"},
    TCatalogueCase{{"EightBitNameKept"}, "\xDC" "bung\r\n", "neu", "\xDC" "bung\r\nneu\r\n"},
    TCatalogueCase{{"EightBitNameAdded"}, "kasten\r\n", "\xC3\xBC" "bung", "kasten\r\n\xFC" "bung\r\n"},
    TCatalogueCase{{"AlreadyListed"}, "kasten\r\nneu\r\nraute", "neu", "kasten\r\nneu\r\nraute"},
    TCatalogueCase{{"EightBitAlreadyListed"}, "\xFC" "bung\r\n", "\xC3\xBC" "bung", "\xFC" "bung\r\n"}),
  CaseName);
