// The worksheet ("Arbeitsblatt") a teacher hands out: a PDF of two A4 pages, the task
// (its title, the date and a field for the student's name, the objective and its gauges
// explained, the map with its sites, gauges and forbidden regions but without its title,
// their table, the question and room to answer) and its solution (the map with
// everything, the listing and verdict as mapmaker show prints them with each candidate's
// number, on a map with regions both minima, the restricted and the unrestricted one,
// and the exact proof at the minimum, the restricted one, and at the teacher's point). The map editor and mapmaker blatt
// both write it.
#pragma once

#include <QDate>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tools/intersections.h"
#include "tools/map_source.h"

struct TWorksheetOptions {
  std::string title;  // UTF-8; empty: the map's title
  QDate date = QDate::currentDate();
  // Where the solution also proves, beside the minimum.
  std::optional<TExactPoint> point;
  // The same map with other weights (VariantSites), so that neighbours get other sheets.
  std::optional<std::uint32_t> variant;
};

// The sites with each weight drawn anew by std::mt19937 from the seed (whose sequence
// the C++ standard fixes, so a seed gives the same sheet everywhere): a short decimal
// of tenths from 0,5 to 3 with the weight's sign, a weight of 0 staying 0. A draw whose
// map BuildMap refuses with the map's regions, or whose weight sum has another sign than the map's (which
// would change what the task is about), is replaced by the next; raises a TFailure
// when none of the first 100 draws will do.
std::vector<TSite> VariantSites(const std::vector<TSite>& sites,
                                const std::vector<TRegion>& regions, std::uint32_t seed);

// "17.12.2026".
std::string DateText(const QDate& date);

// The date as a user writes it, "17.12.2026" (one-digit day and month too), raising a
// TFailure that names the form when it is none or no day of the calendar.
QDate TypedDate(std::string_view text);

// The PDF of the source's worksheet. The map is built from the sites as mapmaker build
// builds it (ProblemOf, BuildMap) and evaluated as the program
// evaluates the built map; raises the first refusal of a map that cannot be built, a
// missing title's among them (the map's, and a task title of blanks only), and the
// objective's failures. Needs a QGuiApplication and the fonts of LoadPictureFont.
std::string WorksheetPdf(const TMapSource& source, const TWorksheetOptions& options = {});

// Writes that PDF in place of the file (ReplaceFileBytes), whole or not at all; raises
// the refusal before anything is written, and the file-create failure.
void WriteWorksheet(const TMapSource& source, std::string_view path,
                    const TWorksheetOptions& options = {});
