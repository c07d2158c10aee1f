// Candidate evaluation: the objective at every candidate, the candidate listing, the
// verdict of the weight sum and the selection of the candidates where f is smallest.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/problem.h"

// Where the listing goes, one line at a time, so that a failure at candidate k
// leaves the header and the lines of candidates 1 to k-1 behind.
class TLineSink {
public:
  virtual ~TLineSink() = default;
  virtual void Clear() = 0;
  virtual void Append(const std::string& line) = 0;
};

inline constexpr const char* ListHeader[2] = {
  "       X       |  f(X)",
  "---------------+--------",
};

// "(" x " / " y ")", both in the "0.00" form, as the listing and the readout show a point.
std::string PointText(TPoint p);

// " " + the candidate's point + " | " + its value in the "0.00" form.
std::string CandidateLine(const TProblem& problem, int j);
std::string CandidateLine(int j);

// The numbers of the candidates whose value equals the smallest one, in increasing order.
struct TSelection {
  int count = 0;
  std::array<std::uint8_t, MaxSlots> number{};
};

enum class TSumSign { Negative, Zero, Positive };

struct TVerdict {
  TSumSign sign;
  double sum;
  std::string message;  // for a negative or zero sum
  TSelection minima;    // for a positive sum
};

TSelection MinimalCandidates(const TProblem& problem);
TSelection MinimalCandidates();

// The sum of the weights of the sites in increasing order, rounded to double after each
// weight: the sum the verdict judges.
double WeightSum(const TProblem& problem);
double WeightSum();

// The verdict's message for a weight sum that is negative or zero; "" for a positive one.
std::string WeightSumMessage(double sum);

// Rewrites the listing, stores each candidate's value and returns the verdict; without a
// problem, the store's.
TVerdict Evaluate(TProblem& problem, TLineSink& listing);
TVerdict Evaluate(TLineSink& listing);
