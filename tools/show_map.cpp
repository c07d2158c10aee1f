/*
 * Evaluates a named map, printing the listing line by line as it arises and the verdict after it.
 * The problem sits in global state, so it is reset before the file is read.
 */
#include "tools/show_map.h"

#include "mapdata/map_file.h"
#include "model/number_text.h"

namespace {

class TStreamSink : public TLineSink {
public:
  explicit TStreamSink(std::ostream& out) : out_(out) {}
  // Nothing has been printed when the evaluation clears the listing.
  void Clear() override {}
  // Flushed per line, so that the lines listed so far are already out if the evaluation throws.
  void Append(const std::string& line) override { out_ << line << '\n' << std::flush; }

private:
  std::ostream& out_;
};

} // namespace

void ShowMap(std::string_view name, std::ostream& out)
{
  CurrentMap = name;
  ResetProblem();
  ReadMapFile(name);
  TStreamSink listing(out);
  const TVerdict verdict = Evaluate(listing);
  for (const std::string& line : VerdictLines(Store, verdict))
    out << line << '\n';
}

std::vector<std::string> VerdictLines(const TProblem& problem, const TVerdict& verdict)
{
  if (verdict.sign != TSumSign::Positive)
    return {verdict.message};
  std::vector<std::string> lines;
  for (int k = 0; k < verdict.minima.count; ++k) {
    // The stored number is itself the index into candidates, with no shift by one.
    const int j = verdict.minima.number[k];
    lines.push_back("Minimum: P" + std::to_string(j) + ' ' +
                    PointText({problem.candidates[j].x, problem.candidates[j].y}));
  }
  return lines;
}
