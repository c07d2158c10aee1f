#include "model/soft_extended.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <utility>

namespace {

constexpr int Bias = 16383;
constexpr int MaxExponent = 0x7FFF;  // of infinities and NaNs
constexpr std::uint16_t SignBit = 0x8000;
constexpr std::uint64_t IntegerBit = std::uint64_t(1) << 63;
// The significand of the NaN an invalid operation makes; any NaN would do, since a
// NaN is never looked at beyond being one.
constexpr std::uint64_t QuietNaN = std::uint64_t(3) << 62;
// The exponent of double's biased 0, as an 80-bit biased exponent.
constexpr int DoubleExponentOffset = Bias - 1023;

// A double's bits and back; the libc++ of Debian's emscripten has no std::bit_cast.
std::uint64_t BitsOf(double value)
{
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

double DoubleOf(std::uint64_t bits)
{
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

std::uint16_t SignOf(bool negative)
{
  return negative ? SignBit : 0;
}

bool Negative(TSoftExtended x)
{
  return x.SignExponent() & SignBit;
}

int ExponentOf(TSoftExtended x)
{
  return x.SignExponent() & MaxExponent;
}

// Of canonical patterns only zero has no bit in its significand.
bool IsZero(TSoftExtended x)
{
  return x.Significand() == 0;
}

bool IsInfinite(TSoftExtended x)
{
  return ExponentOf(x) == MaxExponent && x.Significand() == IntegerBit;
}

bool IsNaN(TSoftExtended x)
{
  return ExponentOf(x) == MaxExponent && x.Significand() != IntegerBit;
}

TSoftExtended Zero(bool negative)
{
  return TSoftExtended::FromBits(SignOf(negative), 0);
}

TSoftExtended Infinity(bool negative)
{
  return TSoftExtended::FromBits(SignOf(negative) | MaxExponent, IntegerBit);
}

TSoftExtended NaN()
{
  return TSoftExtended::FromBits(SignBit | MaxExponent, QuietNaN);
}

// A finite nonzero value as (-1)^negative * significand * 2^(exponent - Bias - 63),
// the significand's integer bit set; a subnormal's exponent then lies below 1.
struct TFinite {
  bool negative;
  int exponent;
  std::uint64_t significand;
};

TFinite Unpack(TSoftExtended x)
{
  // A subnormal has the scale of exponent 1 without the integer bit.
  const int exponent = std::max(ExponentOf(x), 1);
  const int shift = std::countl_zero(x.Significand());
  return {Negative(x), exponent - shift, x.Significand() << shift};
}

// hi:lo shifted right by n bits, every bit shifted out kept as the lowest bit of lo, so
// that a value beyond the last bit still rounds as more than nothing.
void ShiftRightSticky(std::uint64_t& hi, std::uint64_t& lo, int n)
{
  if (n == 0)
    return;
  if (n >= 128) {
    lo = (hi | lo) != 0;
    hi = 0;
  } else if (n >= 64) {
    const bool sticky = lo != 0 || (n > 64 && hi << (128 - n) != 0);
    lo = hi >> (n - 64) | sticky;
    hi = 0;
  } else {
    const bool sticky = lo << (64 - n) != 0;
    lo = lo >> n | hi << (64 - n) | sticky;
    hi >>= n;
  }
}

// The nonzero value (-1)^negative * (hi * 2^64 + lo) * 2^(exponent - Bias - 127),
// where the lowest bit of lo stands for any bits below it, rounded to nearest even at
// 64 bits: into the subnormals below exponent 1, to infinity beyond the largest.
TSoftExtended Round(bool negative, int exponent, std::uint64_t hi, std::uint64_t lo)
{
  if (hi == 0) {
    hi = std::exchange(lo, 0);
    exponent -= 64;
  }
  if (const int lead = std::countl_zero(hi); lead > 0) {
    hi = hi << lead | lo >> (64 - lead);
    lo <<= lead;
    exponent -= lead;
  }
  if (exponent < 1) {
    ShiftRightSticky(hi, lo, 1 - exponent);
    exponent = 1;
  }
  // The first bit of lo is half the last place; the others decide a tie.
  const bool half = lo >> 63, beyond = lo << 1 != 0;
  if (half && (beyond || (hi & 1))) {
    ++hi;
    if (hi == 0) {
      hi = IntegerBit;
      ++exponent;
    }
  }
  if (exponent >= MaxExponent)
    return Infinity(negative);
  // A subnormal, its integer bit clear, is encoded with exponent 0.
  const int encoded = hi & IntegerBit ? exponent : 0;
  return TSoftExtended::FromBits(SignOf(negative) | std::uint16_t(encoded), hi);
}

// The 128-bit product of two 64-bit numbers, from their 32-bit halves.
void MultiplyWide(std::uint64_t a, std::uint64_t b, std::uint64_t& hi, std::uint64_t& lo)
{
  constexpr std::uint64_t Low = 0xFFFFFFFF;
  const std::uint64_t low = (a & Low) * (b & Low), cross1 = (a >> 32) * (b & Low),
                      cross2 = (a & Low) * (b >> 32), high = (a >> 32) * (b >> 32);
  const std::uint64_t middle = (low >> 32) + (cross1 & Low) + (cross2 & Low);
  lo = middle << 32 | (low & Low);
  hi = high + (cross1 >> 32) + (cross2 >> 32) + (middle >> 32);
}

// (u1 * 2^64 + u0) / v and its remainder, for u1 < v and v with its top bit set:
// Knuth's long division in 32-bit digits, each estimated from the top digits and
// corrected at most twice.
std::uint64_t DivideWide(std::uint64_t u1, std::uint64_t u0, std::uint64_t v, std::uint64_t& r)
{
  constexpr std::uint64_t Digit = std::uint64_t(1) << 32;
  const std::uint64_t v1 = v >> 32, v0 = v & (Digit - 1);
  const auto nextDigit = [&](std::uint64_t top, std::uint64_t low) {
    std::uint64_t q = top / v1, rest = top - q * v1;
    while (q >= Digit || q * v0 > (rest << 32 | low)) {
      --q;
      rest += v1;
      if (rest >= Digit)
        break;
    }
    return q;
  };
  const std::uint64_t q1 = nextDigit(u1, u0 >> 32);
  const std::uint64_t middle = (u1 << 32 | u0 >> 32) - q1 * v;
  const std::uint64_t q0 = nextDigit(middle, u0 & (Digit - 1));
  r = (middle << 32 | (u0 & (Digit - 1))) - q0 * v;
  return q1 << 32 | q0;
}

// The quotient n / d of two significands with their integer bits set, which lies
// between 1/2 and 2, as hi:lo with the unit at the top bit of hi, the remainder as a
// sticky bit: n * 2^127 / d in two steps of 64 bits.
void DivideSignificands(std::uint64_t n, std::uint64_t d, std::uint64_t& hi, std::uint64_t& lo)
{
  std::uint64_t r;
  hi = DivideWide(n >> 1, n << 63, d, r);
  lo = DivideWide(r, 0, d, r);
  lo |= r != 0;
}

// The value rounded to nearest even after dividing by 2^n, n >= 1.
std::uint64_t RoundShift(std::uint64_t x, int n)
{
  if (n > 64)
    return 0;
  if (n == 64)
    return x > IntegerBit;
  const std::uint64_t kept = x >> n, rest = x & ((std::uint64_t(1) << n) - 1),
                      half = std::uint64_t(1) << (n - 1);
  return kept + (rest > half || (rest == half && (kept & 1)));
}

} // namespace

TSoftExtended::TSoftExtended(double value)
{
  const auto bits = BitsOf(value);
  const bool negative = bits >> 63;
  const int exponent = bits >> 52 & 0x7FF;
  const std::uint64_t fraction = bits & ((std::uint64_t(1) << 52) - 1);
  if (exponent == 0x7FF) {
    *this = fraction == 0 ? Infinity(negative) : NaN();
    return;
  }
  if (exponent == 0 && fraction == 0) {
    *this = Zero(negative);
    return;
  }
  // A subnormal double has the scale of exponent 1 without the implicit bit. Every
  // double is exact and normal in the wider format, so Round only normalises.
  *this = Round(negative, std::max(exponent, 1) + DoubleExponentOffset,
                (exponent != 0 ? IntegerBit : 0) | fraction << 11, 0);
}

TSoftExtended TSoftExtended::FromBits(std::uint16_t signExponent, std::uint64_t significand)
{
  TSoftExtended x;
  x.signExponent_ = signExponent;
  x.significand_ = significand;
  return x;
}

TSoftExtended::operator double() const
{
  if (IsNaN(*this))
    return std::numeric_limits<double>::quiet_NaN();
  constexpr std::uint64_t InfinityBits = std::uint64_t(0x7FF) << 52;
  const std::uint64_t sign = std::uint64_t(Negative(*this)) << 63;
  // The double's biased exponent where the value is a normal double.
  const int exponent = ExponentOf(*this) - DoubleExponentOffset;
  std::uint64_t bits = InfinityBits;
  if (exponent < 1)
    bits = RoundShift(significand_, 11 + 1 - exponent);
  else if (exponent < 0x7FF)
    // The integer bit, and a carry out of the rounding, add one to the exponent field;
    // a carry out of the largest double makes exactly the bits of infinity.
    bits = (std::uint64_t(exponent - 1) << 52) + RoundShift(significand_, 11);
  return DoubleOf(sign | bits);
}

// A whole number that an int holds is exact in double.
TSoftExtended::operator int() const
{
  return static_cast<int>(static_cast<double>(Trunc(*this)));
}

TSoftExtended operator+(TSoftExtended a, TSoftExtended b)
{
  if (IsNaN(a) || IsNaN(b))
    return NaN();
  if (IsInfinite(a) || IsInfinite(b)) {
    if (IsInfinite(a) && IsInfinite(b) && Negative(a) != Negative(b))
      return NaN();
    return IsInfinite(a) ? a : b;
  }
  if (IsZero(a) || IsZero(b)) {
    if (IsZero(a) && IsZero(b))
      return Zero(Negative(a) && Negative(b));
    return IsZero(a) ? b : a;
  }
  TFinite x = Unpack(a), y = Unpack(b);
  if (std::pair(x.exponent, x.significand) < std::pair(y.exponent, y.significand))
    std::swap(x, y);
  std::uint64_t hi = y.significand, lo = 0;
  ShiftRightSticky(hi, lo, x.exponent - y.exponent);
  if (x.negative == y.negative) {
    int exponent = x.exponent;
    hi += x.significand;
    if (hi < x.significand) {  // the sum's carry becomes its integer bit
      ShiftRightSticky(hi, lo, 1);
      hi |= IntegerBit;
      ++exponent;
    }
    return Round(x.negative, exponent, hi, lo);
  }
  // |x| >= |y|, so the difference has x's sign, and is +0 when they cancel.
  const std::uint64_t borrow = lo != 0;
  lo = 0 - lo;
  hi = x.significand - hi - borrow;
  if (hi == 0 && lo == 0)
    return Zero(false);
  return Round(x.negative, x.exponent, hi, lo);
}

TSoftExtended operator-(TSoftExtended a, TSoftExtended b)
{
  return a + TSoftExtended::FromBits(b.signExponent_ ^ SignBit, b.significand_);
}

TSoftExtended operator*(TSoftExtended a, TSoftExtended b)
{
  if (IsNaN(a) || IsNaN(b))
    return NaN();
  const bool negative = Negative(a) != Negative(b);
  if (IsInfinite(a) || IsInfinite(b))
    return IsZero(a) || IsZero(b) ? NaN() : Infinity(negative);
  if (IsZero(a) || IsZero(b))
    return Zero(negative);
  const TFinite x = Unpack(a), y = Unpack(b);
  std::uint64_t hi, lo;
  MultiplyWide(x.significand, y.significand, hi, lo);
  return Round(negative, x.exponent + y.exponent - Bias + 1, hi, lo);
}

TSoftExtended operator/(TSoftExtended a, TSoftExtended b)
{
  if (IsNaN(a) || IsNaN(b))
    return NaN();
  const bool negative = Negative(a) != Negative(b);
  if (IsInfinite(a))
    return IsInfinite(b) ? NaN() : Infinity(negative);
  if (IsZero(b))
    return IsZero(a) ? NaN() : Infinity(negative);
  if (IsInfinite(b) || IsZero(a))
    return Zero(negative);
  const TFinite x = Unpack(a), y = Unpack(b);
  std::uint64_t hi, lo;
  DivideSignificands(x.significand, y.significand, hi, lo);
  return Round(negative, x.exponent - y.exponent + Bias, hi, lo);
}

bool operator==(TSoftExtended a, TSoftExtended b)
{
  return (a <=> b) == 0;
}

std::partial_ordering operator<=>(TSoftExtended a, TSoftExtended b)
{
  if (IsNaN(a) || IsNaN(b))
    return std::partial_ordering::unordered;
  if (IsZero(a) && IsZero(b))
    return std::partial_ordering::equivalent;
  if (Negative(a) != Negative(b))
    return Negative(a) ? std::partial_ordering::less : std::partial_ordering::greater;
  // Canonical patterns grow in magnitude with exponent, then significand.
  // Compared member by member: the libc++ of Debian's emscripten has no <=> for pairs.
  const int ea = ExponentOf(a), eb = ExponentOf(b);
  const auto magnitude = ea != eb ? ea <=> eb : a.significand_ <=> b.significand_;
  return Negative(a) ? 0 <=> magnitude : magnitude;
}

TSoftExtended Fabs(TSoftExtended x)
{
  return TSoftExtended::FromBits(x.SignExponent() & ~SignBit, x.Significand());
}

TSoftExtended Trunc(TSoftExtended x)
{
  // From exponent Bias + 63 on, the last place is 1 or more: whole already, or
  // infinite, or NaN.
  const int exponent = ExponentOf(x);
  if (exponent >= Bias + 63)
    return x;
  if (exponent < Bias)
    return Zero(Negative(x));
  const int fraction = Bias + 63 - exponent;
  return TSoftExtended::FromBits(x.SignExponent(), x.Significand() >> fraction << fraction);
}
