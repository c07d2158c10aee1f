// A case of a table-driven test, known by its name: GoogleTest prints the case by it
// (in ctest's listing too, instead of its bytes), and CaseName makes it the test's name.
#pragma once

#include <ostream>
#include <string>

struct TNamedCase {
  const char* name;
};

inline std::ostream& operator<<(std::ostream& out, const TNamedCase& c)
{
  return out << c.name;
}

inline constexpr auto CaseName = [](const auto& info) { return std::string(info.param.name); };
