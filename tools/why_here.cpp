#include "tools/why_here.h"

#include "mapdata/file_access.h"
#include "mapdata/map_file.h"
#include "model/failure.h"
#include "tools/descent_proof.h"

void ShowWhyHere(std::string_view name, const TExactPoint& x, std::ostream& out)
{
  // The program reads a missing description as a map without sites, whose f is 0
  // everywhere; a proof about it would only hide the misspelt name.
  const std::string path = MapPath(name, ".ini");
  if (!ReadFileBytes(path))
    throw FileOpenError(path);
  TProblem problem;
  ReadMapDescription(problem, path);
  const std::vector<TRegion> regions = ReadRegions(path);
  for (const std::string& line : ProofText(ProveAt(SitesOf(problem), regions, x)))
    out << line << '\n';
}

TRational TypedCoordinate(std::string_view text, std::string_view name)
{
  if (const std::optional<TRational> value = ParseRational(text))
    return *value;
  throw TFailure("Der Wert „" + std::string(text) + "“ von " + std::string(name) +
                 " ist keine Zahl; erlaubt sind ganze Zahlen, Dezimalzahlen mit Punkt oder "
                 "Komma wie 2.25 und 2,25, die Form 225E-2 und Brüche wie 9/4");
}
