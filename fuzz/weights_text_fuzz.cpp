// The weights text round trip: weights from the input are written as text, saved to
// "temp.ini" and read back, and must come back as their three-decimal text reads.
// Lines from the input are added after the text, where they must change nothing, or
// before it, where they may change any weight but nothing else of the store.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "decimal_separator.h"
#include "fuzz/fuzz_support.h"
#include "mapdata/cp1252.h"
#include "mapdata/value_syntax.h"
#include "mapdata/weights_text.h"
#include "model/number_text.h"
#include "model/problem.h"

namespace {

using TLines = std::vector<std::string>;

// Byte 0 the site count, byte 1 the separator (bit 0) and where the edits go (bit 1),
// then eight bytes per weight, then the edited lines, split at LF.
struct TCase {
  int sites = 0;
  char separator = '.';
  bool editsFirst = false;
  std::vector<double> weights;
  TLines edits;
};

TCase Decode(std::string_view bytes)
{
  TCase c;
  if (bytes.size() < 2)
    return c;
  c.sites = static_cast<unsigned char>(bytes[0]) % (MaxSlots + 1);
  c.separator = (bytes[1] & 1) ? ',' : '.';
  c.editsFirst = (bytes[1] & 2) != 0;
  bytes.remove_prefix(2);
  for (int i = 0; i < c.sites; ++i) {
    double w = 0;
    if (bytes.size() >= sizeof w) {
      std::memcpy(&w, bytes.data(), sizeof w);
      bytes.remove_prefix(sizeof w);
    }
    // A map's weights are finite: its reader has no text for anything else.
    c.weights.push_back(std::isfinite(w) ? w : 0);
  }
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    c.edits.emplace_back(bytes.substr(0, end));
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
  }
  return c;
}

void Fill(const TCase& c)
{
  ResetProblem();
  SiteCount = static_cast<std::uint8_t>(c.sites);
  CandidateCount = 1;
  Candidates[1] = {4, 5, 6};
  for (int i = 1; i <= c.sites; ++i)
    Sites[i] = {double(i), -double(i), c.weights[i - 1], i, 0.5, 2};
}

void CheckEncoding(const TLines& lines)
{
  for (const std::string& line : lines) {
    const std::string bytes = Utf8ToCp1252(line);
    for (char c : {'\r', '\n', '\0'})
      Require(bytes.find(c) == std::string::npos || line.find(c) != std::string::npos,
              "encoding a line makes a line end or NUL of other bytes");
  }
}

void Apply(const TLines& lines)
{
  CheckEncoding(lines);
  SaveWeightsText(lines);
  ReadWeights(".\\temp.ini");
}

void CheckRestOfStore(const TCase& c)
{
  Require(SiteCount == c.sites && CandidateCount == 1 && Candidates[1].x == 4 &&
          Candidates[1].y == 5 && Candidates[1].value == 6, "applying changed the counts or candidates");
  for (int i = 1; i <= c.sites; ++i) {
    const TSite& s = Sites[i];
    Require(s.x == i && s.y == -i && s.kind == i && s.gx == 0.5 && s.gy == 2,
            "applying changed a site's position or gauge");
    Require(std::isfinite(s.w), "a weight read back is not finite");
  }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  EnterPrivateFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  const TCase c = Decode({reinterpret_cast<const char*>(data), size});
  const TSeparator separator(c.separator);
  Fill(c);

  const TLines text = WeightsText();
  Require(text.size() == 2u + c.sites && text[0] == "[Gewichte]" && text[1].empty(),
          "the weights text has the wrong frame");
  std::vector<double> shown;
  for (int i = 1; i <= c.sites; ++i) {
    const std::string prefix = " w" + std::to_string(i) + " = ";
    Require(text[i + 1].starts_with(prefix), "a weight line has the wrong key");
    shown.push_back(ParseReal(text[i + 1].substr(prefix.size()), NAN, DecimalSeparator()));
    Require(!std::isnan(shown.back()), "a weight line's value does not read");
    Require(std::fabs(shown.back() - c.weights[i - 1]) <=
            0.0005 * (1 + 1e-9) + std::fabs(c.weights[i - 1]) * 1e-15,
            "a weight line's value is not the weight rounded to three decimals");
  }

  TLines edited = c.editsFirst ? c.edits : text;
  edited.insert(edited.end(), c.editsFirst ? text.begin() : c.edits.begin(),
                c.editsFirst ? text.end() : c.edits.end());
  Apply(edited);
  CheckRestOfStore(c);
  if (c.editsFirst)
    return 0;
  for (int i = 1; i <= c.sites; ++i)
    Require(Sites[i].w == shown[i - 1], "a weight read back is not the one its line shows");

  // Applying the unedited text again changes nothing more.
  Apply(WeightsText());
  CheckRestOfStore(c);
  for (int i = 1; i <= c.sites; ++i)
    Require(Sites[i].w == shown[i - 1], "applying the text twice changed a weight");
  return 0;
}
