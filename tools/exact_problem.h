// A map's problem in exact numbers, beside the doubles the program computes with: each
// site's numbers as the decimals they are written as, and each candidate where its lines
// cross exactly. Derived when a teaching answer asks for it, not on every step of an edit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/problem.h"
#include "tools/exact_rational.h"
#include "tools/intersections.h"
#include "tools/regions.h"

struct TBuiltMap;

struct TExactSite {
  std::int32_t kind;
  TRational x, y, w, gx, gy;
};

struct TExactProblem {
  std::vector<TExactSite> sites;
  std::vector<TExactPoint> candidates;  // in the order of the map's candidates
  // The forbidden regions, none for the unrestricted problem; with them the candidates
  // are those of the restricted problem, and `unrestricted` are the crossings of the
  // lines in the whole plane, the candidates without the regions.
  std::vector<TExactRegion> regions{};
  std::vector<TExactPoint> unrestricted{};
};

TExactSite ExactSite(const TSite& site);
std::vector<TExactSite> ExactSites(const std::vector<TSite>& sites);

// The point's coordinates as the decimals they are written as.
TExactPoint DecimalPoint(TPoint p);

// "(x / y)" of the exact point, each a short decimal or a fraction.
std::string ExactPointText(const TExactPoint& p);

// "P12 (4,5 / 4)": the candidate (from 0) as the analysis numbers it.
std::string CandidateText(const std::vector<TExactPoint>& candidates, int candidate);

// A point as a user types it, x and y as ParseRational takes them, split by a slash with
// blanks around it or by a semicolon: "4,2 / 3,35", "21/5 / 67/20", "4.2; 3.35".
std::optional<TExactPoint> ParseExactPoint(std::string_view text);

// The problem of the sites whose map this is, each candidate the exact crossing of the
// lines (or of a line and an edge, or the corner) that gave it (ExactPointOf), with the
// map's regions.
TExactProblem ExactProblem(const std::vector<TSite>& sites, const TBuiltMap& map);

// The problem of a map read from its description, with the regions read from it
// (ReadRegions): where its candidates are those the tool builds from its sites and
// regions, their exact points, else the decimals it holds.
TExactProblem ExactProblem(const TProblem& problem, const std::vector<TRegion>& regions = {});
