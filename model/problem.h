// The problem: weighted sites and candidate points in fixed tables, and the objective of
// the weighted median problem with box and diamond gauges. The program's store is its one
// instance of it; the map tool and the editor work on values of their own.
// Sums and quotients run in extended precision (TExtended) and are rounded to double
// where noted; division by zero, 0/0 and overflow raise a TFailure.
#pragma once

#include <cassert>
#include <cstdint>
#include <string>
#include <vector>

#include "model/extended.h"

struct TSite {
  double x;
  double y;
  double w;
  std::int32_t kind;
  double gx;
  double gy;
};

struct TCandidate {
  double x;
  double y;
  double value;
};

struct TPoint {
  double x;
  double y;
};

inline constexpr int MaxSlots = 255;
inline constexpr std::int32_t GaugeBox = 1;
inline constexpr std::int32_t GaugeDiamond = 2;

// A fixed table whose slots are numbered 1 to MaxSlots; there is no slot 0.
template <class T>
struct TSlotTable {
  T slot[MaxSlots];
  T& operator[](int i) { assert(i >= 1 && i <= MaxSlots); return slot[i - 1]; }
  const T& operator[](int i) const { assert(i >= 1 && i <= MaxSlots); return slot[i - 1]; }
};

struct TProblem {
  std::uint8_t siteCount = 0;
  std::uint8_t candidateCount = 0;
  TSlotTable<TSite> sites = {};
  TSlotTable<TCandidate> candidates = {};
};

// The program's store, under the names its handlers use. Only the program's handlers and
// mapmaker show write it; the map tool and the editor keep problems of their own.
inline TProblem Store;
inline std::uint8_t& SiteCount = Store.siteCount;
inline std::uint8_t& CandidateCount = Store.candidateCount;
inline TSlotTable<TSite>& Sites = Store.sites;
inline TSlotTable<TCandidate>& Candidates = Store.candidates;
extern std::string CurrentMap;

// Zeroes both counts and every slot of both tables; CurrentMap stays.
void ResetProblem(TProblem& problem);
void ResetProblem();

// The problem of the sites in slots 1 to sites.size() (at most MaxSlots), no candidates.
TProblem ProblemOf(const std::vector<TSite>& sites);

// The sites in use, slots 1 to the count.
std::vector<TSite> SitesOf(const TProblem& problem);

// The points as the candidates in slots 1 to points.size() (at most MaxSlots), their
// values 0; the sites stay.
void LoadCandidates(TProblem& problem, const std::vector<TPoint>& points);

// The gauge of kind 1 (box: the larger of |dx|/gx and |dy|/gy) or 2 (diamond: their
// sum) of X - A; 0 for any other kind. The x quotient is formed first, so its
// failure is the one reported when both extents are 0.
double GaugeDistance(std::int32_t kind, TPoint A, TPoint X, double gx, double gy);

// f(X) = sum of w_i * gauge_i(X - A_i) over the sites in increasing order, the running
// sum rounded to double after each site; without a problem, over the store's.
double Objective(const TProblem& problem, TPoint X);
double Objective(TPoint X);

// Rounds an extended intermediate to double, raising the overflow failure where
// the result lies beyond the range of a double.
double RoundToDouble(TExtended value);
