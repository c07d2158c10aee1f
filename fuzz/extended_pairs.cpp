// The software extended type against the hardware on 10^8 random pairs of operands from
// a fixed seed, each pair through every operation: one line per operation, or the
// first difference with the operands' bits and status 1.

#include <cstdio>
#include <string>

#include "extended_comparison.h"

int main()
{
  constexpr long long Pairs = 100'000'000;
  TOperandSource source(0x80B175);
  for (long long i = 0; i < Pairs; ++i) {
    const auto [a, b] = source.Pair();
    if (const std::string mismatch = Mismatch(a, b); !mismatch.empty()) {
      std::printf("Abweichung beim Paar %lld, %s\n", i + 1, mismatch.c_str());
      return 1;
    }
  }
  for (const TExtendedOp op : ExtendedOps)
    std::printf("%s: %lld Paare wie die Hardware\n", NameOf(op), Pairs);
  return 0;
}
