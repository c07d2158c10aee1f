/*
 * Turns a map's state into German text for three uses: the rows of the analysis panel, the plain
 * listing of candidates, and one running sentence that describes the map area. Nothing is kept
 * between calls; each function reads what it is handed and builds new strings. The verdict is
 * optional, so it is tested before it is read, and the sign of the weight sum then decides whether
 * minima are named at all. Candidates are numbered from 1 in the text, while the built map's
 * vector starts at 0.
 */
#include "editor/analysis_text.h"

#include "editor/regions_model.h"
#include "model/failure.h"
#include "model/number_text.h"
#include "tools/descent_proof.h"
#include "tools/show_map.h"

namespace {

// The caller must have made sure that state.verdict holds a value, since it is read here untested.
// The weight sum comes first in every case; then follows one of three endings: the program's
// message, the note that no crossing exists, or the list of minima.
void VerdictLines(const TMapState& state, std::vector<TAnalysisLine>& lines)
{
  const TVerdict& verdict = *state.verdict;
  lines.push_back({"Gewichtssumme: " + FormatFixed(verdict.sum, 2), {}});
  if (verdict.sign != TSumSign::Positive) {
    lines.push_back({verdict.message, {}});
    return;
  }
  const int k = verdict.minima.count;
  if (k == 0) {
    lines.push_back({"Kein Schnittpunkt im Kartenbereich, also kein Minimum", {}});
    return;
  }
  lines.push_back({"Minimum f = " + FormatFixed(state.minimum, 2) + " an " + std::to_string(k) +
                     (k == 1 ? " Schnittpunkt:" : " Schnittpunkten:"),
                   {}});
  for (int m = 0; m < k; ++m) {
    // The verdict's numbers count from 1: number 3 is printed as P3 and read from candidates[2].
    const int j = verdict.minima.number[m];
    lines.push_back({"  P" + std::to_string(j) + " " +
                       PointText(state.analysis.map.candidates[j - 1]),
                     {}});
  }
}

// Where the program marks the minimum, or why it marks none.
std::string MinimumText(const TMapState& state)
{
  // These tests must come first: the lines below read the verdict and then number[0], which names
  // a minimum only when the count is at least 1.
  if (!state.verdict || (state.verdict->sign == TSumSign::Positive &&
                         state.verdict->minima.count == 0))
    return "kein Minimum angezeigt (siehe Auswertung)";
  if (state.verdict->sign == TSumSign::Negative)
    return "die Summe der Gewichte ist kleiner als 0, das Minimum liegt im Unendlichen";
  if (state.verdict->sign == TSumSign::Zero)
    return "die Summe der Gewichte ist 0, keine Aussage über ein Minimum";
  const TSelection& minima = state.verdict->minima;
  std::string text = "Minimum an P" + std::to_string(minima.number[0]) + " " +
                     PointText(state.analysis.map.candidates[minima.number[0] - 1]);
  // Only the first minimum is spelled out; with three minima the text ends in "und 2 weiteren".
  if (minima.count > 1)
    text += " und " + std::to_string(minima.count - 1) + " weiteren";
  return text;
}

} // namespace

// The order of the lines is fixed, from the verdict through notes, refusals and failure to the
// warnings. The window compares the result with the lines it shows and rebuilds its tree when they
// differ.
std::vector<TAnalysisLine> AnalysisLines(const TMapState& state,
                                         const std::vector<std::string>& exactNotes)
{
  const TMapAnalysis& analysis = state.analysis;
  std::vector<TAnalysisLine> lines;
  // Without sites the program's verdict on a sum of 0 would only puzzle.
  if (state.problem.siteCount == 0)
    lines.push_back({"Noch keine Orte: ein Klick auf die Karte setzt einen Ort.", {}});
  else {
    lines.push_back({"Schnittpunkte: " + std::to_string(analysis.map.candidates.size()) +
                       " von höchstens " + std::to_string(MaxSlots),
                     {}});
    if (state.verdict)
      VerdictLines(state, lines);
  }
  for (const std::string& note : exactNotes)
    lines.push_back({note, {}});
  for (const std::string& refusal : analysis.refusals)
    lines.push_back({"Abgelehnt: " + ErrorBoxText(refusal), {}});
  if (!state.failure.empty())
    lines.push_back({"Fehler: " + ErrorBoxText(state.failure), {}});
  const std::vector<std::string>& warnings = analysis.map.warnings;
  if (warnings.size() == 1)
    lines.push_back({"Warnung: " + ErrorBoxText(warnings.front()), {}});
  // From two warnings up, one row carries their count and each text becomes a detail below it, so
  // that the panel does not fill with near-identical rows.
  if (warnings.size() > 1) {
    TAnalysisLine many{"Warnung: " + std::to_string(warnings.size()) +
                         " Schnittpunkte nicht genau darstellbar.", {}};
    for (const std::string& warning : warnings)
      many.details.push_back(ErrorBoxText(warning));
    lines.push_back(many);
  }
  // This line never stands alone: what makes MayExport false, a refusal or a failure, has already
  // added its own line above.
  if (!MayExport(state))
    lines.push_back({"Die Karte kann nicht in einen Kartenordner übernommen werden, solange "
                     "mapmaker build sie ablehnt.",
                     {}});
  return lines;
}

std::vector<std::string> ListingLines(const TMapState& state)
{
  if (!state.verdict)
    return {};
  std::vector<std::string> lines(std::begin(ListHeader), std::end(ListHeader));
  for (int j = 1; j <= state.problem.candidateCount; ++j)
    lines.push_back(CandidateLine(state.problem, j));
  // The arguments select another overload than the function above: this one takes the problem and
  // its verdict and returns its lines.
  for (const std::string& line : VerdictLines(state.problem, *state.verdict))
    lines.push_back(line);
  return lines;
}

std::string MapAreaText(const TMapSource& source, const TMapState& state, int selected,
                        int selectedRegion, const std::vector<TPoint>& draft,
                        const std::optional<TExactPoint>& chosen)
{
  const std::size_t sites = source.sites.size();
  const std::size_t regions = source.regions.size();
  std::string text = sites == 0 ? "Keine Orte; ein Klick auf die Karte setzt einen Ort"
                                : std::to_string(sites) + (sites == 1 ? " Ort" : " Orte");
  if (regions > 0)
    text += ", " + std::to_string(regions) + (regions == 1 ? " Sperrgebiet" : " Sperrgebiete");
  if (sites > 0)
    text += ", " + MinimumText(state);
  if (selectedRegion != 0) {
    // A selected region takes precedence over a selected site, and its number must lie between 1
    // and the number of regions.
    const TRegion& region = source.regions[selectedRegion - 1];
    text += ", gewählt: Sperrgebiet " + std::to_string(selectedRegion) + " mit " +
            std::to_string(region.corners.size()) + " Ecken " +
            CornersText(region).toStdString();
  } else
    text += selected == 0 ? ", kein Ort gewählt" : ", gewählt: Ort A" + std::to_string(selected);
  if (!draft.empty())
    text += ", neues Sperrgebiet mit " + std::to_string(draft.size()) +
            (draft.size() == 1 ? " Ecke " : " Ecken ") + CornersText({draft}).toStdString();
  if (chosen)
    text += ", Punkt X = " + ExactPointText(*chosen);
  return text;
}

// Warnings do not count here: a map with inexact candidates may still be exported.
bool MayExport(const TMapState& state)
{
  return state.analysis.refusals.empty() && state.failure.empty();
}
