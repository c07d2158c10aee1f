// A map description read into the store and evaluated, under both decimal separators,
// then shown as the window shows it: the minima marked on a map picture and presses on
// it read out. A floating-point failure is a result like any other; what is checked is
// the listing (header, one line per candidate evaluated, numbers that read back to
// their values), the verdict and its selection, that a failure happened where it is
// reported, the markers, and the readouts.

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "mapdata/map_file.h"
#include "mapdata/value_syntax.h"
#include "model/evaluation.h"
#include "model/failure.h"
#include "model/number_text.h"
#include "model/problem.h"
#include "ui/map_view.h"

namespace {

struct TListing : TLineSink {
  std::vector<std::string> lines;
  void Clear() override { lines.clear(); }
  void Append(const std::string& line) override { lines.push_back(line); }
};

// The "0.00" text of value at the front of rest, which it leaves after the number.
void CheckNumber(std::string_view& rest, double value)
{
  std::size_t n = rest.starts_with('-') ? 1 : 0;
  while (n < rest.size() && rest[n] >= '0' && rest[n] <= '9')
    ++n;
  const std::string_view text = rest.substr(0, n + 3);
  Require(n > 0 && text.size() == n + 3 && text[n] == DecimalSeparator() &&
          text.find_first_not_of("0123456789", n + 1) == std::string_view::npos,
          "a number of the listing is not in the 0.00 form");
  Require(!text.starts_with('-') || text.find_first_of("123456789") != std::string_view::npos,
          "a number of the listing reads -0.00");
  const double read = ParseReal(text, NAN, DecimalSeparator());
  Require(std::fabs(read - value) <= 0.005 * (1 + 1e-9) + std::fabs(value) * 1e-15,
          "a number of the listing is not its value rounded to two decimals");
  rest.remove_prefix(text.size());
}

void Expect(std::string_view& rest, std::string_view part)
{
  Require(rest.starts_with(part), "a line of the listing is malformed");
  rest.remove_prefix(part.size());
}

void CheckLine(std::string_view line, const TCandidate& c)
{
  Expect(line, " (");
  CheckNumber(line, c.x);
  Expect(line, " / ");
  CheckNumber(line, c.y);
  Expect(line, ") | ");
  CheckNumber(line, c.value);
  Require(line.empty(), "a line of the listing runs on");
}

void CheckVerdict(const TVerdict& verdict)
{
  Require(std::isfinite(verdict.sum), "the weight sum is not finite");
  if (verdict.sign != TSumSign::Positive) {
    Require(verdict.sign == (verdict.sum < 0 ? TSumSign::Negative : TSumSign::Zero) &&
            verdict.sum <= 0 && verdict.message.starts_with("Die Summe aller Gewichte ist "),
            "the verdict of a sum that is not positive is wrong");
    return;
  }
  Require(verdict.sum > 0 && verdict.message.empty(), "the verdict of a positive sum is wrong");
  double least = INFINITY;
  for (int j = 1; j <= CandidateCount; ++j)
    least = std::fmin(least, Candidates[j].value);
  int k = 0;
  for (int j = 1; j <= CandidateCount; ++j)
    if (Candidates[j].value == least) {
      Require(k < verdict.minima.count && verdict.minima.number[k] == j,
              "the selection misses a minimal candidate");
      ++k;
    }
  Require(k == verdict.minima.count, "the selection holds a candidate that is not minimal");
}

// A failure at candidate k leaves the lines of 1 to k-1 and must recur at k; one
// after the last candidate can only be the weight sum's overflow.
void CheckFailure(const TFailure& failure, const TListing& listing)
{
  const std::string_view message = failure.what();
  Require(message == ZeroDivideMessage || message == InvalidOpMessage ||
          message == OverflowMessage, "a failure has an unknown message");
  const int k = int(listing.lines.size()) - 2 + 1;
  Require(k >= 1 && k <= CandidateCount + 1, "the listing has more lines than candidates");
  if (k == CandidateCount + 1) {
    Require(message == OverflowMessage, "the weight sum fails other than by overflow");
    return;
  }
  Require(Candidates[k].value == 0, "the failing candidate's value changed");
  try {
    Objective({Candidates[k].x, Candidates[k].y});
  } catch (const TFailure& again) {
    Require(message == again.what(), "the failure at candidate k is a different one");
    return;
  }
  Require(false, "candidate k, where evaluation failed, evaluates");
}

const QRgb Ground = qRgb(255, 255, 224);

// Markers at the selected candidates' pixels up to the first without one, which must
// fail with the invalid operation, and nothing drawn beyond their boxes.
void Marking(const TSelection& minima)
{
  QImage picture(MapAreaSize, MapAreaSize, QImage::Format_RGB32);
  picture.fill(Ground);
  int drawn = 0;
  try {
    MarkMinima(picture, minima);
    drawn = minima.count;
  } catch (const TFailure& failure) {
    Require(std::string_view(failure.what()) == InvalidOpMessage,
            "marking fails other than by the invalid operation");
    for (; drawn < minima.count; ++drawn) {
      const TCandidate& c = Candidates[minima.number[drawn]];
      try {
        MapToPixel({c.x, c.y});
      } catch (const TFailure&) {
        break;
      }
    }
    Require(drawn < minima.count, "marking fails where every candidate has a pixel");
  }
  QImage expected(MapAreaSize, MapAreaSize, QImage::Format_RGB32);
  expected.fill(Ground);
  for (int k = 0; k < drawn; ++k) {
    const TCandidate& c = Candidates[minima.number[k]];
    const TPixel at = MapToPixel({c.x, c.y});
    DrawMarker(expected, at.px, at.py);
    Require(!picture.valid(at.px, at.py) || k + 1 < drawn ||
            picture.pixel(at.px, at.py) == qRgb(0, 0, 0), "the last marker has no black core");
  }
  Require(picture == expected, "the markers are not those of the candidates in turn");
}

// A press at the pixel reads out the point and f there, or fails as f fails there.
void Press(int px, int py)
{
  const TPoint p = PixelToMap(px, py);
  std::string readout;
  try {
    readout = ReadoutText(p);
  } catch (const TFailure& failure) {
    try {
      Objective(p);
    } catch (const TFailure& again) {
      Require(std::string_view(failure.what()) == again.what(),
              "a readout fails other than f at its point");
      return;
    }
    Require(false, "a readout fails where f does not");
  }
  std::string_view rest = readout;
  Expect(rest, "(");
  CheckNumber(rest, p.x);
  Expect(rest, " / ");
  CheckNumber(rest, p.y);
  Expect(rest, ")  ->  ");
  CheckNumber(rest, Objective(p));
  Require(rest.empty(), "a readout runs on");
}

// The markers and presses do not depend on the separator, so they are checked once.
void Evaluation(bool andShow)
{
  ResetProblem();
  ReadMapFile("k");
  TListing listing;
  try {
    const TVerdict verdict = Evaluate(listing);
    Require(listing.lines.size() == 2u + CandidateCount, "the listing lacks lines");
    CheckVerdict(verdict);
    if (andShow && verdict.sign == TSumSign::Positive)
      Marking(verdict.minima);
  } catch (const TFailure& failure) {
    CheckFailure(failure, listing);
  }
  Require(listing.lines.size() >= 2 && listing.lines[0] == ListHeader[0] &&
          listing.lines[1] == ListHeader[1], "the listing lacks its header");
  for (std::size_t j = 1; j + 2 <= listing.lines.size(); ++j)
    CheckLine(listing.lines[j + 1], Candidates[int(j)]);
  for (int j = CandidateCount + 1; j <= MaxSlots; ++j)
    Require(Candidates[j].value == 0, "a slot beyond the count got a value");
  if (!andShow)
    return;
  // The corners, the origin, and the first site's pixel where it has one.
  for (TPixel at : {TPixel{0, 0}, TPixel{659, 659}, TPixel{OriginColumn, OriginRow}})
    Press(at.px, at.py);
  if (SiteCount > 0) {
    try {
      const TPixel at = MapToPixel({Sites[1].x, Sites[1].y});
      Press(at.px, at.py);
    } catch (const TFailure&) {
    }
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
  WriteInput(MapPath("k", ".ini"), data, size);
  ForEachSeparator([](char separator) { Evaluation(separator == '.'); });
  return 0;
}
