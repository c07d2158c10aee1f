/*
 * Reports how the weight of one site affects a map's minimum. The site text is checked against the
 * sites just read, and the problem then goes on in exact form together with its regions to the
 * range calculation.
 */
#include "tools/show_weight.h"

#include "mapdata/file_access.h"
#include "mapdata/map_file.h"
#include "model/failure.h"
#include "tools/weight_text.h"

namespace {

int SiteNumber(std::string_view text, std::string_view name, int sites)
{
  // The parsed value counts, not its spelling, so "4/2" means site 2; the bounds are tested before
  // the conversion to int.
  const std::optional<TRational> value = ParseRational(text);
  if (!value || denominator(*value) != 1 || *value < 1 || *value > sites)
    throw TFailure("Die Karte " + std::string(name) + " hat keinen Ort A" + std::string(text) +
                   ", nur A1 bis A" + std::to_string(sites));
  return numerator(*value).convert_to<int>();
}

} // namespace

void ShowWeight(std::string_view name, std::string_view site, std::ostream& out)
{
  const std::string path = MapPath(name, ".ini");
  // A missing description reads as a map without sites, which would blame the site number for a
  // misspelt name.
  if (!ReadFileBytes(path))
    throw FileOpenError(path);
  TProblem problem;
  ReadMapDescription(problem, path);
  const int i = SiteNumber(site, name, problem.siteCount);
  const TExactProblem exact = ExactProblem(problem, ReadRegions(path));
  const TWeightRange range = WeightRange(SitesOf(problem), exact.candidates, i);
  out << "Gewicht von A" << i << ": w = " << RationalText(exact.sites[i - 1].w) << '\n'
      << StayText(range) << '\n';
  for (const TEnvelopePiece& piece : range.pieces)
    out << PieceText(piece, exact.candidates) << '\n';
  for (const std::string& line : RefusedWeightsLines(range))
    out << line << '\n';
}
