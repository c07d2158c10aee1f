/*
 * Checks which texts ParseInteger and ParseReal accept as numbers; both take a fallback that they
 * return for any text they cannot read whole. ParseReal also takes the decimal separator, so its
 * tests run once with a point and once with a comma, from cases written with a placeholder.
 */
#include "mapdata/value_syntax.h"

#include <gtest/gtest.h>

TEST(ParseInteger, DecimalAndHexadecimalForms)
{
  // Hexadecimal digits may fill all 32 bits and wrap, so $FFFFFFFF is -1, while the decimal
  // 2147483648, one above the largest value, is refused. Leading blanks are accepted, a trailing
  // one is not.
  const struct { const char* text; std::int32_t value; } cases[] = {
    {"42", 42}, {"  -7", -7}, {"+3", 3}, {"$1F", 31}, {"0x10", 16}, {"0X10", 16},
    {"-$10", -16}, {"$FFFFFFFF", -1}, {"2147483647", 2147483647},
    {"-2147483648", -2147483647 - 1},
    // Unreadable: the fallback.
    {"2147483648", 0}, {"$100000000", 0}, {"", 0}, {"$", 0}, {"0x", 0}, {"12a", 0},
    {"1.5", 0}, {"- 3", 0}, {"3 ", 0}, {"x10", 0}, {"٣", 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ParseInteger(c.text, 0), c.value) << '"' << c.text << '"';
  // A fallback other than 0 shows that the argument itself comes back.
  EXPECT_EQ(ParseInteger("zwei", -5), -5);
}

class ParseRealTest : public testing::TestWithParam<char> {
protected:
  // The text with '#' standing for the separator under test.
  static std::string With(const char* text)
  {
    std::string s(text);
    for (char& c : s)
      if (c == '#')
        c = GetParam();
    return s;
  }
};

TEST_P(ParseRealTest, SyntaxWithTheLocaleSeparator)
{
  // ParseReal accepts blanks on both sides. 1E-310 is below the normal range of a double but still
  // representable, so it is read; 1E-400 would round to 0 and counts as unreadable.
  const struct { const char* text; double value; } cases[] = {
    {"2#5", 2.5}, {" -1#25 ", -1.25}, {"+3", 3}, {"25E-1", 2.5}, {"25e-1", 2.5},
    {"1#5E+2", 150}, {"#5", 0.5}, {"7#", 7}, {"1E-310", 1e-310},
    // Unreadable, overflowing or too small: the fallback.
    {"", 0}, {"#", 0}, {"E5", 0}, {"1E", 0}, {"1E+", 0}, {"1#2#3", 0}, {"1 2", 0},
    {"0x10", 0}, {"inf", 0}, {"nan", 0}, {"1E400", 0}, {"-1E400", 0}, {"1E-400", 0},
    {"--1", 0}, {"1_0", 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ParseReal(With(c.text), 0, GetParam()), c.value) << '"' << With(c.text) << '"';
}

TEST_P(ParseRealTest, TheOtherSeparatorDoesNotRead)
{
  const char other = GetParam() == '.' ? ',' : '.';
  EXPECT_EQ(ParseReal(std::string("2") + other + "5", 0, GetParam()), 0);
  EXPECT_EQ(ParseReal("kaputt", 9, GetParam()), 9);
}

INSTANTIATE_TEST_SUITE_P(Separators, ParseRealTest, testing::Values('.', ','),
                         [](const auto& info) { return info.param == '.' ? "Point" : "Comma"; });
