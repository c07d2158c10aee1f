// The map source reader, as mapmaker build and the editor read a source: the input is
// "quelle.ini". Under either decimal separator it reads to the same source or is refused
// with the same message; what it reads is a map the build can take (a title, at most 255
// sites of kind 1 or 2 with extents above 0, finite numbers), and written as a source
// again, it reads back to the same sites, and its title to one that then stays.

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "fuzz/fuzz_support.h"
#include "mapdata/file_access.h"
#include "model/failure.h"
#include "tools/map_source.h"
#include "tools/map_writer.h"

namespace {

// The source's text, or the refusal's message after "!".
std::string Outcome(std::string_view path)
{
  try {
    return SourceText(ReadMapSource(path));
  } catch (const TFailure& failure) {
    Require(*failure.what() != '\0', "a refusal has no message");
    return std::string("!") + failure.what();
  }
}

void CheckSource(const TMapSource& source)
{
  Require(TitleFault(source.title).empty(), "a source without a title is taken");
  Require(SiteFaults(source.sites).empty(), "a source with a faulty site is taken");
  for (const TSite& s : source.sites)
    Require(std::isfinite(s.x) && std::isfinite(s.y) && std::isfinite(s.w) &&
            std::isfinite(s.gx) && std::isfinite(s.gy), "a number of a site is not finite");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  EnterPrivateFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  WriteInput("quelle.ini", data, size);
  std::optional<std::string> first;
  ForEachSeparator([&](char) {
    const std::string outcome = Outcome("quelle.ini");
    Require(!first || *first == outcome, "the separator changes what a source reads as");
    first = outcome;
  });
  if (first->starts_with('!'))
    return 0;
  const TMapSource source = ReadMapSource("quelle.ini");
  CheckSource(source);
  // Written again it reads back to the same sites. The title may read back otherwise
  // once: the reader strips outer blanks and quotes, and a title cut at a NUL byte or
  // at 2047 bytes may end in a blank or begin with a quote; written once more, it stays.
  Require(WriteFileBytes("zurueck.ini", *first), "the source could not be written again");
  const TMapSource again = ReadMapSource("zurueck.ini");
  Require(SourceText({"", "", again.sites}) == SourceText({"", "", source.sites}),
          "the sites of a source written again read differently");
  Require(WriteFileBytes("nochmal.ini", SourceText(again)), "the source could not be written again");
  Require(Outcome("nochmal.ini") == SourceText(again), "a title written again keeps changing");
  return 0;
}
