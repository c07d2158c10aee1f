/*
 * Checks the rules by which TIniFile finds an entry and trims its value, and what it gives where
 * nothing can be read. Most cases go through Read, which writes a text to a file of its own, opens
 * it and asks for one key with a recognisable fallback. The last tests work on the file system
 * instead: a missing file, a directory in its place and paths spelled with backslashes.
 */
#include "mapdata/ini_reader.h"

#include <gtest/gtest.h>

#include "work_dir.h"

namespace {

// The fallback "<fehlt>" tells an entry that was not found from one found empty, which reads as
// "". No case may therefore use it as a real value.
std::string Read(const std::string& file, const char* section, const char* key)
{
  TWorkDir dir;
  dir.Write("t.ini", file);
  return TIniFile("t.ini").ReadString(section, key, "<fehlt>");
}

} // namespace

TEST(IniReader, ProfileReaderRules)
{
  // The NUL case needs its explicit length of 9: built from the literal alone, the string would
  // end before the NUL and test nothing. The literal is split after \0 because "\02" would be read
  // as a single octal escape.
  const struct { const char* rule; std::string file; const char* section; const char* key;
                 const char* value; } cases[] = {
    {"plain entry", "[Orte]\nAnzahl=3\n", "Orte", "Anzahl", "3"},
    {"names ignore case", "[oRTE]\nANZAHL=3\n", "Orte", "anzahl", "3"},
    {"umlauts ignore case", "[\xC4nderung]\n\xFC=1\n", "\xE4NDERUNG", "\xDC", "1"},
    {"blanks around names and value", "[ \tOrte\t ]\n \t w1 \t=\t 2.5 \t\n", "Orte", "w1", "2.5"},
    {"double quotes", "[a]\nk= \"x y\" \n", "a", "k", "x y"},
    {"single quotes", "[a]\nk='x'\n", "a", "k", "x"},
    {"one pair only", "[a]\nk=\"\"x\"\"\n", "a", "k", "\"x\""},
    {"unmatched quotes stay", "[a]\nk=\"x'\n", "a", "k", "\"x'"},
    {"a lone quote stays", "[a]\nk=\"\n", "a", "k", "\""},
    {"first key wins", "[a]\nk=1\nk=2\n", "a", "k", "1"},
    {"repeated section not merged", "[a]\nk=1\n[b]\n[a]\nj=2\n", "a", "j", "<fehlt>"},
    {"repeated section keeps the first", "[a]\nk=1\n[A]\nk=2\n", "a", "k", "1"},
    {"semicolon comment", "[a]\n;k=1\n  ;j=2\n", "a", "k", "<fehlt>"},
    {"hash is no comment", "[a]\n#k=1\n", "a", "#k", "1"},
    {"text after bracket ignored", "[a] Rest\nk=1\n", "a", "k", "1"},
    {"missing bracket opens", "[a\nk=1\n", "a", "k", "1"},
    {"no equals is no entry", "[a]\nk\n", "a", "k", "<fehlt>"},
    {"empty value", "[a]\nk=\n", "a", "k", ""},
    {"value keeps later equals", "[a]\nk=b=c\n", "a", "k", "b=c"},
    {"before the first section", "k=1\n[a]\n", "a", "k", "<fehlt>"},
    {"CR LF", "[a]\r\nk=1\r\nj=2\r\n", "a", "j", "2"},
    {"CR alone", "[a]\rk=1\rj=2", "a", "j", "2"},
    {"byte order mark spoils line 1", "\xEF\xBB\xBF[a]\nk=1\n", "a", "k", "<fehlt>"},
    {"NUL ends the value", std::string("[a]\nk=1\0" "2\n", 9), "a", "k", "1"},
    {"missing section", "[a]\nk=1\n", "b", "k", "<fehlt>"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Read(c.file, c.section, c.key), c.value) << c.rule;
}

TEST(IniReader, ValuesAreCutTo2047Bytes)
{
  // A value that is too long is cut, not refused: of 5000 digits the first 2047 come back, not the
  // fallback.
  const std::string value(5000, '7');
  EXPECT_EQ(Read("[a]\nk=" + value + "\n", "a", "k"), value.substr(0, 2047));
}

TEST(IniReader, MissingFileOrDirectoryReadsAsDefaults)
{
  TWorkDir dir;
  std::filesystem::create_directory("dir.ini");
  // Neither opening nor reading may throw here; each call returns the fallback it was given.
  EXPECT_EQ(TIniFile("fehlt.ini").ReadInteger("a", "k", 7), 7);
  EXPECT_EQ(TIniFile("dir.ini").ReadFloat("a", "k", 1.5), 1.5);
}

TEST(IniReader, BackslashNamesTheSameFolder)
{
  TWorkDir dir;
  dir.Write("maps/a.ini", "[Gewichte]\nw1=4\n");
  // The file was written under a path with a slash, so both spellings must lead to that one file
  // on every platform.
  EXPECT_EQ(TIniFile("maps\\a.ini").ReadInteger("Gewichte", "w1", 0), 4);
  EXPECT_EQ(TIniFile(".\\maps\\a.ini").ReadInteger("Gewichte", "w1", 0), 4);
}
