#include "tools/worksheet.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <QtGui/qtguiglobal.h>
#include <algorithm>
#include <optional>
#include <cmath>
#include <numeric>
#include <random>
#include <vector>

#if !QT_CONFIG(pdf)
#error "Dieses Qt hat keine PDF-Ausgabe (Feature pdf): das Arbeitsblatt braucht QPdfWriter"
#endif
#include <QPdfWriter>

#include "mapdata/file_access.h"
#include "model/evaluation.h"
#include "model/failure.h"
#include "tools/descent_proof.h"
#include "tools/exact_objective.h"
#include "tools/level_picture.h"
#include "tools/map_builder.h"
#include "tools/map_picture.h"
#include "tools/show_map.h"
#include "tools/site_text.h"
#include "ui/map_view.h"

namespace {

// The page is drawn in dots of 1/300 inch, the resolution of print; an A4 page is
// 2480 x 3508 of them. Text and the maps are vectors, the markers the program's pixels.
constexpr int Dpi = 300;
constexpr double PageWidth = 2480, PageHeight = 3508, Margin = 200;
constexpr double TextWidth = PageWidth - 2 * Margin;

const char* const ProgramName = "Vadoredizavoz";
const QColor Ink(30, 30, 30);
const QColor Faint(150, 150, 150);

int Dots(double points)
{
  return int(points * Dpi / 72 + 0.5);
}

// The fewest dots that are not smaller than the size: 8 pt are 33,3 dots.
int SmallestDots(double points)
{
  return int(std::ceil(points * Dpi / 72 - 1e-9));
}

// The listing's size, and the smallest at which it is still read at print size.
constexpr double ListingPoints = 10, SmallestListingPoints = 8;

QFont SheetFont(double points, bool bold = false)
{
  return PictureFont(Dots(points), bold);
}

QString Text(const std::string& utf8)
{
  return QString::fromStdString(utf8);
}

class TLinesSink : public TLineSink {
public:
  void Clear() override { lines.clear(); }
  void Append(const std::string& line) override { lines.push_back(line); }
  std::vector<std::string> lines;
};

// The map built from the source, what mapmaker show prints for it, and where f is
// exactly smallest.
struct TSolution {
  TMapSource source;  // with the variant's weights
  TProblem problem;
  TBuiltMap map;
  TVerdict verdict;
  std::vector<std::string> listing;  // the listing, then the verdict's lines
  TLevelCurves curves;
  TExactProblem exact;
  TExactMinimum minimum;
  // Where the program marks other candidates than the exact minima, and on a map with
  // regions both minima, each a line.
  std::vector<std::string> notes;
};

TSolution Solve(const TMapSource& original, const TWorksheetOptions& options)
{
  if (const std::string fault = TitleFault(original.title); !fault.empty())
    throw TFailure(fault);
  if (!options.title.empty())
    if (const std::string fault = TitleFault(options.title); !fault.empty())
      throw TFailure(fault + " (Titel des Arbeitsblatts)");
  TSolution solution;
  solution.source = original;
  if (options.variant)
    solution.source.sites = VariantSites(original.sites, original.regions, *options.variant);
  const TMapSource& source = solution.source;
  solution.problem = ProblemOf(source.sites);
  solution.map = BuildMap(solution.problem, source.regions);
  // The description holds every candidate in a form that reads back as the same double,
  // so these are the values the program lists for the built map.
  LoadCandidates(solution.problem, solution.map.candidates);
  TLinesSink listing;
  solution.verdict = Evaluate(solution.problem, listing);
  solution.listing = listing.lines;
  for (const std::string& line : VerdictLines(solution.problem, solution.verdict))
    solution.listing.push_back(line);
  solution.curves = LevelCurves(solution.problem, solution.map);
  if (solution.verdict.sign == TSumSign::Positive) {
    solution.exact = ExactProblem(source.sites, solution.map);
    solution.minimum = ExactMinimum(solution.exact);
    for (const std::string& note :
         {RestrictedMinimumText(solution.exact, solution.minimum),
          UnrestrictedMinimumNote(solution.exact),
          MarkedMinimaNote(solution.verdict.minima, solution.minimum, solution.exact.candidates)})
      if (!note.empty())
        solution.notes.push_back(note);
  }
  return solution;
}

// Writes the text from the point on, wrapped at the width, never cut off; returns the
// height it took.
double DrawParagraph(QPainter& painter, QPointF at, double width, const QString& text,
                     const QFont& font)
{
  painter.setFont(font);
  painter.setPen(Ink);
  QRectF used;
  painter.drawText(QRectF(at, QSizeF(width, PageHeight)),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text, &used);
  return used.height();
}

double ParagraphHeight(QPainter& painter, double width, const QString& text, const QFont& font)
{
  painter.setFont(font);
  return painter
    .boundingRect(QRectF(0, 0, width, PageHeight),
                  Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text)
    .height();
}

// The program's name and the page's kind in a small line, and the title below it;
// returns where the page's content begins.
double DrawHead(QPainter& painter, const QString& kind, const QString& title)
{
  painter.setFont(SheetFont(9));
  painter.setPen(Faint);
  const QRectF line(Margin, Margin, TextWidth, Dots(12));
  painter.drawText(line, Qt::AlignLeft | Qt::AlignTop, QString(ProgramName) + " · " + kind);
  double y = Margin + Dots(16);
  y += DrawParagraph(painter, QPointF(Margin, y), TextWidth, title, SheetFont(20, true));
  return y + Dots(10);
}

QString PageKind(const char* kind, const TWorksheetOptions& options)
{
  QString text = kind;
  if (options.variant)
    text += " · Variante " + QString::number(*options.variant);
  return text;
}

// The map as its picture shows it, in vector form, scaled into the square at the corner.
// The title stays off the picture: on the task it could give the answer away, on the
// solution the level labels would sit over it, and the page's heading names the map.
void DrawMapAt(QPainter& painter, QPointF corner, double side, const TSolution& solution,
               const TPictureLayers& layers, bool solved)
{
  TMapSource untitled = solution.source;
  untitled.title.clear();
  painter.save();
  painter.translate(corner);
  painter.scale(side / MapAreaSize, side / MapAreaSize);
  const QRectF area(0, 0, MapAreaSize, MapAreaSize);
  painter.setClipRect(area);
  DrawMap(painter, untitled, solution.map, layers);
  if (solved) {
    DrawLevelCurves(painter, solution.curves);
    if (solution.verdict.sign == TSumSign::Positive) {
      // The program's marker is drawn pixel by pixel; it lies on the page as that picture.
      QImage markers(MapAreaSize, MapAreaSize, QImage::Format_ARGB32);
      markers.fill(Qt::transparent);
      MarkMinima(markers, solution.problem, solution.verdict.minima);
      painter.drawImage(area, markers);
    }
  }
  painter.setClipping(false);
  painter.setPen(QPen(Faint, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(area);
  painter.restore();
}

// Lines of the listing font in balanced columns, each as wide as the longest line and a
// gap of three characters, the header at the top of every column.
struct TColumns {
  QFont font;
  double advance = 0, lineHeight = 0, columnWidth = 0, textWidth = 0;
  int columns = 1, rows = 0, headerRows = 0;

  double Height() const { return (headerRows + rows) * lineHeight; }
};

TColumns ColumnsAt(QPainter& painter, double width, const std::vector<QString>& header,
                   const std::vector<QString>& lines, int dots)
{
  int longest = 1;
  for (const QString& line : header)
    longest = std::max(longest, int(line.size()));
  for (const QString& line : lines)
    longest = std::max(longest, int(line.size()));
  TColumns layout;
  layout.font = ListingFont(dots);
  const QFontMetricsF metrics(layout.font, painter.device());
  layout.advance = metrics.horizontalAdvance(' ');
  layout.lineHeight = metrics.lineSpacing();
  layout.columnWidth = (longest + 3) * layout.advance;
  layout.textWidth = longest * layout.advance;
  layout.columns = std::max(1, int((width + 3 * layout.advance) / layout.columnWidth));
  layout.rows = (int(lines.size()) + layout.columns - 1) / layout.columns;
  layout.headerRows = int(header.size());
  return layout;
}

double DrawColumnsAt(QPainter& painter, QPointF corner, const TColumns& layout,
                     const std::vector<QString>& header, const std::vector<QString>& lines)
{
  painter.setFont(layout.font);
  painter.setPen(Ink);
  const QFontMetricsF metrics(layout.font, painter.device());
  for (int k = 0; k < int(lines.size()); k += std::max(1, layout.rows)) {
    const double x = corner.x() + (k / std::max(1, layout.rows)) * layout.columnWidth;
    double y = corner.y() + metrics.ascent();
    for (const QString& line : header) {
      painter.drawText(QPointF(x, y), line);
      y += layout.lineHeight;
    }
    for (int i = k; i < std::min(k + layout.rows, int(lines.size())); ++i) {
      painter.drawText(QPointF(x, y), lines[i]);
      y += layout.lineHeight;
    }
  }
  return layout.Height();
}

// The largest size from the first to the second (in points) at which the lines fit into
// the box, or none.
std::optional<TColumns> FitColumns(QPainter& painter, const QRectF& box,
                                   const std::vector<QString>& header,
                                   const std::vector<QString>& lines, double points,
                                   double smallest)
{
  for (int size = Dots(points); size >= std::max(1, SmallestDots(smallest)); --size) {
    const TColumns layout = ColumnsAt(painter, box.width(), header, lines, size);
    if (layout.textWidth <= box.width() && layout.Height() <= box.height())
      return layout;
  }
  return std::nullopt;
}

// The lines in columns into the box, at the largest size up to the one given at which
// they all fit, or at the smallest; returns the height they took.
double DrawColumns(QPainter& painter, const QRectF& box, const std::vector<QString>& header,
                   const std::vector<QString>& lines, double points)
{
  const std::optional<TColumns> fit = FitColumns(painter, box, header, lines, points, 0);
  return DrawColumnsAt(painter, box.topLeft(),
                       fit ? *fit : ColumnsAt(painter, box.width(), header, lines, 1), header,
                       lines);
}

// Rows of cells, each column as wide as its widest text, the columns flagged left
// aligned to the left, the others to the right.
std::vector<QString> Aligned(const std::vector<std::vector<QString>>& rows,
                             const std::vector<bool>& left, const QString& gap = "  ")
{
  std::vector<int> widths(rows[0].size(), 0);
  for (const std::vector<QString>& row : rows)
    for (std::size_t c = 0; c < row.size(); ++c)
      widths[c] = std::max(widths[c], int(row[c].size()));
  std::vector<QString> lines;
  for (const std::vector<QString>& row : rows) {
    QString line;
    for (std::size_t c = 0; c < row.size(); ++c)
      line += (c == 0 ? "" : gap) + (left[c] ? row[c].leftJustified(widths[c])
                                             : row[c].rightJustified(widths[c]));
    lines.push_back(line.trimmed());
  }
  return lines;
}

// The table of the sites, each gauge in words.
std::vector<QString> SiteTable(const std::vector<TSite>& sites)
{
  std::vector<std::vector<QString>> rows{{"Ort", "x", "y", "Eichfunktion", "Gewicht"}};
  for (int i = 1; i <= int(sites.size()); ++i) {
    const TSite& s = sites[i - 1];
    rows.push_back({"A" + QString::number(i), NumberText(s.x), NumberText(s.y),
                    GaugeText(s.kind, s.gx, s.gy), NumberText(s.w)});
  }
  return Aligned(rows, {true, false, false, true, false});
}

// The listing of mapmaker show with the candidate's number before each line: numbers,
// points and values each in a column of their own, the values' bar under the header's.
struct TNumberedListing {
  std::vector<QString> header;
  std::vector<QString> rows;     // candidate 1 first
  std::vector<QString> compact;  // number and value only
  std::vector<QString> verdict;
};

TNumberedListing Numbered(const TSolution& solution)
{
  const int count = solution.problem.candidateCount;
  std::vector<std::vector<QString>> cells;
  for (int j = 1; j <= count; ++j) {
    const QString line = Text(solution.listing[1 + j]);
    const qsizetype bar = line.indexOf('|');
    cells.push_back({"P" + QString::number(j), line.left(bar).trimmed(),
                     line.mid(bar + 1).trimmed()});
  }
  TNumberedListing listing;
  for (std::size_t i = 2 + count; i < solution.listing.size(); ++i)
    listing.verdict.push_back(Text(solution.listing[i]));
  int number = 0, point = 0, value = 0;
  for (const std::vector<QString>& row : cells) {
    number = std::max(number, int(row[0].size()));
    point = std::max(point, int(row[1].size()));
    value = std::max(value, int(row[2].size()));
  }
  for (const std::vector<QString>& row : cells) {
    listing.rows.push_back(row[0].leftJustified(number) + "  " + row[1].rightJustified(point) +
                           " | " + row[2].rightJustified(value));
    listing.compact.push_back(row[0].leftJustified(number) + " " + row[2].rightJustified(value));
  }
  const int barColumn = number + 2 + point + 1;
  for (const char* line : ListHeader) {
    const QString text = line;
    const int indent = std::max(0, barColumn - int(text.indexOf(QRegularExpression("[|+]"))));
    listing.header.push_back(QString(indent, ' ') + text);
  }
  return listing;
}

// The indices of the k candidates nearest the first marked minimum (the first k where
// there is none), in the listing's order.
std::vector<int> Nearest(const TSolution& solution, int k)
{
  const int count = solution.problem.candidateCount;
  std::vector<int> order(count);
  std::iota(order.begin(), order.end(), 0);
  if (solution.verdict.minima.count > 0) {
    const TCandidate& m = solution.problem.candidates[solution.verdict.minima.number[0]];
    const auto distance = [&](int i) {
      const TCandidate& c = solution.problem.candidates[i + 1];
      return std::hypot(c.x - m.x, c.y - m.y);
    };
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return distance(a) < distance(b); });
  }
  order.resize(k);
  std::sort(order.begin(), order.end());
  return order;
}

double DrawHeading(QPainter& painter, double y, const QString& text)
{
  return y + DrawParagraph(painter, QPointF(Margin, y), TextWidth, text,
                           SheetFont(12, true)) + Dots(4);
}

double HeadingHeight(QPainter& painter, const QString& text)
{
  return ParagraphHeight(painter, TextWidth, text, SheetFont(12, true)) + Dots(4);
}

// The listing below the heading into the rest of the page, never smaller than the
// smallest size read at print size: all of it where it fits, else the candidates nearest
// the minimum in full and the others by number and value in a table of their own.
void DrawListing(QPainter& painter, double y, const TSolution& solution)
{
  const TNumberedListing listing = Numbered(solution);
  const double bottom = PageHeight - Margin;
  std::vector<QString> all = listing.rows;
  all.insert(all.end(), listing.verdict.begin(), listing.verdict.end());
  const QString heading = "Auswertung der Kandidaten";
  const double top = y + HeadingHeight(painter, heading);
  if (const std::optional<TColumns> fit =
        FitColumns(painter, QRectF(Margin, top, TextWidth, bottom - top), listing.header, all,
                   ListingPoints, SmallestListingPoints)) {
    DrawHeading(painter, y, heading);
    DrawColumnsAt(painter, QPointF(Margin, top), *fit, listing.header, all);
    return;
  }
  const int smallest = SmallestDots(SmallestListingPoints);
  const int count = solution.problem.candidateCount;
  const bool minimum = solution.verdict.minima.count > 0;
  for (int k = count - 1; k >= 0; --k) {
    const std::vector<int> nearest = Nearest(solution, k);
    std::vector<QString> full, rest;
    for (int i : nearest)
      full.push_back(listing.rows[i]);
    full.insert(full.end(), listing.verdict.begin(), listing.verdict.end());
    for (int i = 0, n = 0; i < count; ++i)
      if (n < int(nearest.size()) && nearest[n] == i)
        ++n;
      else
        rest.push_back(listing.compact[i]);
    const QString first =
      k == 0 ? heading
             : heading + ": die " + QString::number(k) + " " +
                 (minimum ? "dem Minimum P" + QString::number(solution.verdict.minima.number[0]) +
                              " nächsten"
                          : "ersten");
    const QString second = (k == 0 ? "Alle " : "Die übrigen ") + QString::number(rest.size()) +
                           " Kandidaten mit Nummer und f(X)";
    const TColumns fullLayout = ColumnsAt(painter, TextWidth, listing.header, full, smallest);
    const TColumns restLayout = ColumnsAt(painter, TextWidth, {}, rest, smallest);
    const double secondTop = y + HeadingHeight(painter, first) + fullLayout.Height() + Dots(10);
    if (k > 0 && secondTop + HeadingHeight(painter, second) + restLayout.Height() > bottom)
      continue;
    double at = DrawHeading(painter, y, first);
    DrawColumnsAt(painter, QPointF(Margin, at), fullLayout, k == 0 ? std::vector<QString>{} : listing.header, full);
    at = DrawHeading(painter, secondTop, second);
    DrawColumnsAt(painter, QPointF(Margin, at), restLayout, {}, rest);
    return;
  }
}

bool ListingFits(QPainter& painter, double y, const TSolution& solution)
{
  const TNumberedListing listing = Numbered(solution);
  std::vector<QString> all = listing.rows;
  all.insert(all.end(), listing.verdict.begin(), listing.verdict.end());
  const double top = y + HeadingHeight(painter, "Auswertung der Kandidaten");
  return FitColumns(painter, QRectF(Margin, top, TextWidth, PageHeight - Margin - top),
                    listing.header, all, ListingPoints, SmallestListingPoints)
    .has_value();
}

// One line of text with subscripts, each piece flagged that is one.
void DrawFormula(QPainter& painter, QPointF baseline,
                 const std::vector<std::pair<QString, bool>>& pieces, double points)
{
  const QFont font = SheetFont(points), small = SheetFont(points * 0.7);
  painter.setPen(Ink);
  double x = baseline.x();
  for (const auto& [text, subscript] : pieces) {
    const QFont& used = subscript ? small : font;
    painter.setFont(used);
    painter.drawText(QPointF(x, baseline.y() + (subscript ? Dots(points * 0.25) : 0)), text);
    x += QFontMetricsF(used, painter.device()).horizontalAdvance(text);
  }
}

// What f is and how a student computes each gauge's distance; returns the height it took.
double DrawObjective(QPainter& painter, double y)
{
  const double top = y;
  y += DrawParagraph(painter, QPointF(Margin, y), TextWidth,
                     "Gesucht ist ein Punkt X, an dem die Zielfunktion", SheetFont(11));
  y += Dots(6);
  const QFontMetricsF metrics(SheetFont(13), painter.device());
  DrawFormula(painter, QPointF(Margin + Dots(30), y + metrics.ascent()),
              {{"f(X) = Σ w", false}, {"i", true}, {" · γ", false}, {"i", true},
               {"(X − A", false}, {"i", true}, {")", false}},
              13);
  y += metrics.lineSpacing() + Dots(8);
  const QString text[] = {
    "am kleinsten ist. Für jeden Ort A misst die Eichfunktion γ des Ortes den Abstand von X "
    "zu A; f ist die Summe dieser Abstände, jeder mit dem Gewicht w seines Ortes "
    "multipliziert. Liegt X waagerecht um dx und senkrecht um dy von A entfernt (beide "
    "ohne Vorzeichen gezählt), so misst",
    "•  ein Kasten gx × gy den größeren der beiden Quotienten: γ = max(dx/gx; dy/gy). Die "
    "Punkte mit γ = 1 bilden ein Rechteck der Breite 2·gx und der Höhe 2·gy um den Ort.",
    "•  eine Raute gx × gy die Summe der beiden Quotienten: γ = dx/gx + dy/gy. Die Punkte "
    "mit γ = 1 bilden eine Raute mit den Ecken gx links und rechts und gy über und unter "
    "dem Ort.",
    "Beispiel: dx = 3 und dy = 4 ergibt im Kasten 1 × 2 den Abstand max(3/1; 4/2) = 3, in "
    "der Raute 1 × 1 den Abstand 3/1 + 4/1 = 7.",
  };
  for (const QString& paragraph : text) {
    const double indent = paragraph.startsWith("•") ? Dots(18) : 0;
    y += DrawParagraph(painter, QPointF(Margin + indent, y), TextWidth - indent, paragraph,
                       SheetFont(11)) + Dots(4);
  }
  return y - top;
}

// The student's name to be written on a line, and the date at the right.
double DrawNameAndDate(QPainter& painter, double y, const TWorksheetOptions& options)
{
  const QFont font = SheetFont(11);
  const QFontMetricsF metrics(font, painter.device());
  painter.setFont(font);
  painter.setPen(Ink);
  const double baseline = y + metrics.ascent() + Dots(6);
  const QString name = "Name:";
  painter.drawText(QPointF(Margin, baseline), name);
  const QString date = "Datum: " + Text(DateText(options.date));
  const double dateWidth = metrics.horizontalAdvance(date);
  painter.drawText(QPointF(PageWidth - Margin - dateWidth, baseline), date);
  painter.setPen(QPen(Ink, 2));
  painter.drawLine(QLineF(Margin + metrics.horizontalAdvance(name) + Dots(6), baseline + Dots(2),
                          Margin + TextWidth * 0.6, baseline + Dots(2)));
  return metrics.lineSpacing() + Dots(20);
}

// With regions the task is the restricted one: where f is smallest among the points
// outside them.
QString QuestionText(std::size_t regions)
{
  if (regions == 0)
    return "Wo liegt das Minimum von f? Begründen Sie.";
  return QString("Wo liegt das Minimum von f, wenn der Standort nicht ") +
         (regions == 1 ? "im Sperrgebiet" : "in einem der Sperrgebiete") +
         " liegen darf? Begründen Sie.";
}

void DrawTask(QPainter& painter, const TSolution& solution, const TWorksheetOptions& options,
              const QString& title)
{
  double y = DrawHead(painter, PageKind("Arbeitsblatt", options), title);
  y += DrawNameAndDate(painter, y, options);
  y += DrawObjective(painter, y) + Dots(6);
  const double side = 1150;
  TPictureLayers layers;
  layers.lines = false;
  layers.candidates = false;
  DrawMapAt(painter, QPointF((PageWidth - side) / 2, y), side, solution, layers, false);
  y += side + Dots(14);

  y = DrawHeading(painter, y, "Orte und Gewichte");
  std::vector<QString> table = SiteTable(solution.source.sites);
  const std::vector<QString> header{table.front()};
  table.erase(table.begin());
  // The answer keeps a fifth of the page's text height, and gives up half of it before
  // the table is set smaller than print is read.
  const double answerRoom = 620;
  const QRectF room(Margin, y, TextWidth, PageHeight - Margin - answerRoom - y);
  std::optional<TColumns> fit = FitColumns(painter, room, header, table, 11, 8);
  if (!fit)
    fit = FitColumns(painter, room.adjusted(0, 0, 0, answerRoom / 2), header, table, 11, 8);
  y += (fit ? DrawColumnsAt(painter, room.topLeft(), *fit, header, table)
            : DrawColumns(painter, room, header, table, 11)) +
       Dots(14);

  y = DrawHeading(painter, y, QuestionText(solution.source.regions.size()));
  painter.setPen(QPen(QColor(200, 200, 200), 2));
  for (double line = y + Dots(26); line <= PageHeight - Margin; line += Dots(26))
    painter.drawLine(QLineF(Margin, line, PageWidth - Margin, line));
}

// Why f is, or is not, smallest at the point: f's slope in every fundamental direction
// there, exactly, and the verdict below them, in the box; returns where it ends.
double DrawProof(QPainter& painter, const QRectF& box, const TSolution& solution,
                 const QString& heading, const TExactPoint& x,
                 const std::vector<std::string>& notes)
{
  double y = box.top();
  y += DrawParagraph(painter, QPointF(box.left(), y), box.width(),
                     heading + " " + Text(ExactPointText(x)), SheetFont(12, true)) + Dots(4);
  for (const std::string& note : notes)
    y += DrawParagraph(painter, QPointF(box.left(), y), box.width(), Text(note),
                       SheetFont(10)) + Dots(4);
  std::vector<QString> lines;
  for (const std::string& line : ProofText(ProveAt(solution.source.sites, solution.source.regions, x)))
    lines.push_back(Text(line));
  const QString verdict = lines.back();
  lines.pop_back();
  const std::vector<QString> header{lines.front()};
  lines.erase(lines.begin());
  const double room = box.bottom() - y - Dots(40);
  y += DrawColumns(painter, QRectF(box.left(), y, box.width(), room), header, lines, 10) +
       Dots(6);
  // On one line, as the tool prints it, smaller where the box is narrower than the line;
  // across the page wrapped before it is set smaller than print is read. Beside the map
  // a wrapped line would be read interleaved with the map's labels.
  const QRectF rest(box.left(), y, box.width(), box.bottom() - y);
  if (const std::optional<TColumns> fit =
        FitColumns(painter, rest, {}, {verdict}, 10, box.width() < TextWidth ? 0 : 8))
    return y + DrawColumnsAt(painter, rest.topLeft(), *fit, {}, {verdict});
  return y + DrawParagraph(painter, rest.topLeft(), rest.width(), verdict, SheetFont(10));
}

void DrawSolution(QPainter& painter, const TSolution& solution, const TWorksheetOptions& options,
                  const QString& title)
{
  double y = DrawHead(painter, PageKind("Lösung", options), "Lösung: " + title);
  // A smaller map where the listing would not fit beside a full-sized one, so that more
  // of its lines are printed in full.
  const double side = ListingFits(painter, y + 1100 + Dots(14), solution) ? 1100 : 900;
  DrawMapAt(painter, QPointF(Margin, y), side, solution, {}, true);
  const double left = Margin + side + Dots(16);
  QRectF beside(left, y, PageWidth - Margin - left, side);
  const bool minimum = !solution.minimum.minima.empty();
  QString about;
  if (Text(solution.source.title) != title)
    about += "Karte: " + Text(solution.source.title) + ". ";
  if (options.variant)
    about += "Variante " + QString::number(*options.variant) +
             ": die Gewichte der Karte sind neu gezogen. ";
  about += QString("Im Bild: die Konstruktionslinien der Orte, ihre Schnittpunkte als "
                   "Kandidaten") +
           (solution.source.regions.empty() ? ", " : ", die Sperrgebiete, ") +
           "die Höhenlinien von f mit ihren Werten" +
           (minimum ? " und die Markierung an jedem minimalen Kandidaten." : ".");
  beside.setTop(beside.top() + DrawParagraph(painter, beside.topLeft(), beside.width(), about,
                                             SheetFont(10)) + Dots(16));
  if (minimum) {
    const int k = solution.minimum.minima.front();
    DrawProof(painter, beside, solution, "Beweis am Minimum P" + QString::number(k + 1),
              solution.exact.candidates[k], solution.notes);
  }
  y += side + Dots(14);
  // Across the page, where the verdict of a point that is no minimum, longer than the
  // minimum's, stays on one line at the proof's size.
  if (options.point)
    y = DrawProof(painter, QRectF(Margin, y, TextWidth, 700), solution, "Beweis an X =",
                  *options.point, {}) +
        Dots(14);
  DrawListing(painter, y, solution);
}

} // namespace

std::vector<TSite> VariantSites(const std::vector<TSite>& sites,
                                const std::vector<TRegion>& regions, std::uint32_t seed)
{
  // Tenths, as users write weights; eight of them, so that the engine's 32 bits pick one
  // without bias.
  constexpr double Weights[] = {0.5, 0.8, 1, 1.2, 1.5, 2, 2.5, 3};
  const auto sign = [](double sum) { return (sum > 0) - (sum < 0); };
  const int wanted = sign(WeightSum(ProblemOf(sites)));
  std::mt19937 engine(seed);
  for (int draw = 0; draw < 100; ++draw) {
    std::vector<TSite> variant = sites;
    for (TSite& site : variant) {
      const double weight = Weights[engine() % std::size(Weights)];
      site.w = site.w < 0 ? -weight : site.w > 0 ? weight : 0;
    }
    const TProblem problem = ProblemOf(variant);
    if (sign(WeightSum(problem)) == wanted && AnalyseMap(problem, regions).refusals.empty())
      return variant;
  }
  throw TFailure("Zur Variante " + std::to_string(seed) +
                 " lassen sich keine Gewichte ziehen, mit denen die Karte gebaut werden kann");
}

std::string DateText(const QDate& date)
{
  return date.toString("dd.MM.yyyy").toStdString();
}

QDate TypedDate(std::string_view text)
{
  const QDate date = QDate::fromString(QString::fromUtf8(text.data(), qsizetype(text.size())),
                                       "d.M.yyyy");
  if (!date.isValid())
    throw TFailure("Das Datum „" + std::string(text) +
                   "“ ist kein Tag des Kalenders in der Form TT.MM.JJJJ (17.12.2026)");
  return date;
}

std::string WorksheetPdf(const TMapSource& source, const TWorksheetOptions& options)
{
  const TSolution solution = Solve(source, options);
  const QString title = Text(options.title.empty() ? source.title : options.title);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&buffer);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setResolution(Dpi);
    pdf.setTitle(title);
    // Qt's PDF writer has no author field; the program is the document's creator.
    pdf.setCreator(ProgramName);
    QPainter painter(&pdf);
    DrawTask(painter, solution, options, title);
    pdf.newPage();
    DrawSolution(painter, solution, options, title);
  }
  return bytes.toStdString();
}

void WriteWorksheet(const TMapSource& source, std::string_view path,
                    const TWorksheetOptions& options)
{
  if (!ReplaceFileBytes(path, WorksheetPdf(source, options)))
    throw FileCreateError(std::string(path));
}
