// The lines of a text box: each line ends with a break, as in the platform's memo, so
// an empty box has no line, and the empty line after the last break is none either.
#include <gtest/gtest.h>

#include "named_case.h"
#include "ui/memo_lines.h"

namespace {

struct TText : TNamedCase {
  QString text;
  std::vector<std::string> lines;
};

class MemoText : public testing::TestWithParam<TText> {};

TEST_P(MemoText, ReadsAsTheseLines)
{
  QPlainTextEdit memo;
  memo.setPlainText(GetParam().text);
  EXPECT_EQ(MemoLines(memo), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(MemoLines, MemoText, testing::Values(
  TText{"Empty", "", {}},
  TText{"OneLineWithoutBreak", "[Gewichte]", {"[Gewichte]"}},
  TText{"OneLineWithBreak", "[Gewichte]\n", {"[Gewichte]"}},
  TText{"EmptyLineBeforeTheLastBreak", "[Gewichte]\n\n", {"[Gewichte]", ""}},
  TText{"EmptyLinesOnly", "\n\n", {"", ""}},
  TText{"UmlautsAndLineSeparator", QString("Gewichte für\u2028 w1 = 1.000\n"),
        {"Gewichte für", " w1 = 1.000"}},
  TText{"NoBreakSpaceTabAndArrowAsTyped", QString(" w1 = 9\u00A0\n w2 =\t2 \u2192\n"),
        {" w1 = 9\u00A0", " w2 =\t2 \u2192"}}
), CaseName);

TEST(MemoLines, WrittenLinesReadBackUnchanged)
{
  const std::vector<std::string> lines = {"[Gewichte]", "", " w1 = 1.000", " w2 = -2.500"};
  QPlainTextEdit memo;
  SetMemoLines(memo, lines);
  EXPECT_EQ(MemoLines(memo), lines);
  SetMemoLines(memo, {});
  EXPECT_EQ(memo.toPlainText(), "");
}

// A failure in the middle of a listing leaves the lines appended before it.
TEST(MemoLines, ListingWritesItsLinesAlsoWhenLeftByAFailure)
{
  QPlainTextEdit memo;
  memo.setPlainText("alt\n");
  try {
    TMemoListing listing(memo);
    listing.Append("vorher");
    listing.Clear();
    listing.Append("eins");
    listing.Append("zwei");
    throw std::runtime_error("Gleitkommaüberlauf");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(MemoLines(memo), (std::vector<std::string>{"eins", "zwei"}));
}

} // namespace
