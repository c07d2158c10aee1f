// The software extended type against the hardware: two operands from the input, each
// a double or a raw 80-bit pattern as the first byte's two low bits choose, through
// every operation; a difference aborts.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "extended_comparison.h"
#include "fuzz/fuzz_support.h"

namespace {

// The input's bytes in turn, zeros after its end.
struct TInput {
  const std::uint8_t* data;
  std::size_t size;

  template <class T>
  T Take()
  {
    T x{};
    const std::size_t n = std::min(sizeof x, size);
    std::memcpy(&x, data, n);
    data += n;
    size -= n;
    return x;
  }
};

long double Operand(TInput& input, bool raw)
{
  if (!raw)
    return input.Take<double>();
  const auto significand = input.Take<std::uint64_t>();
  return Canonical({input.Take<std::uint16_t>(), significand});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  TInput input{data, size};
  const auto kinds = input.Take<std::uint8_t>();
  const long double a = Operand(input, kinds & 1);
  const long double b = Operand(input, kinds & 2);
  const std::string mismatch = Mismatch(a, b);
  Require(mismatch.empty(), mismatch);
  return 0;
}
