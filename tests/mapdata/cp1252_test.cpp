#include "mapdata/cp1252.h"

#include <gtest/gtest.h>

TEST(Cp1252, DecodesTheGermanLettersAndTheHighRange)
{
  EXPECT_EQ(Cp1252ToUtf8("K\xE4rnten \xDC\x62"), "Kärnten Üb");
  EXPECT_EQ(Cp1252ToUtf8("\x80\x9F\xFF"), "€Ÿÿ");
  EXPECT_EQ(Cp1252ToUtf8("\x81"), "\xC2\x81");  // undefined: the control character
}

TEST(Cp1252, EncodingRoundTripsEveryByte)
{
  std::string all;
  for (int b = 1; b < 256; ++b)
    all += char(b);
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(Cp1252, WhatItLacksBecomesAQuestionMark)
{
  const struct { const char* utf8; const char* bytes; } cases[] = {
    {"Weg→Ziel", "Weg?Ziel"},
    {"\xF0\x9F\x98\x80", "?"},   // outside the basic plane
    {"a\xC3", "a?"},              // cut short
    {"\xFF\xFE", "??"},           // no UTF-8 at all
    {"\xC3\x28", "?("},           // a lead byte without its continuation
    {"w1\xC0\x8D\xC0\x8A", "w1????"}, // overlong CR LF: no line break in temp.ini
    {"\xC0\x80", "??"},              // overlong NUL
    {"\xE0\x83\xA4", "???"},         // overlong ä
  };
  for (const auto& c : cases)
    EXPECT_EQ(Utf8ToCp1252(c.utf8), c.bytes) << c.utf8;
}
