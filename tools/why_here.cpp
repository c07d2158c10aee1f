#include "tools/why_here.h"

#include "mapdata/file_access.h"
#include "mapdata/map_file.h"
#include "model/failure.h"
#include "tools/descent_proof.h"

void ShowWhyHere(std::string_view name, TPoint x, std::ostream& out)
{
  // The program reads a missing description as a map without sites, whose f is 0
  // everywhere; a proof about it would only hide the misspelt name.
  const std::string path = MapPath(name, ".ini");
  if (!ReadFileBytes(path))
    throw FileOpenError(path);
  CurrentMap = name;
  ResetProblem();
  ReadMapFile(name);
  const std::vector<TSite> sites(Sites.slot, Sites.slot + SiteCount);
  for (const std::string& line : ProofText(ProveAt(sites, x)))
    out << line << '\n';
}
