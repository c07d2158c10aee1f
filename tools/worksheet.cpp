#include "tools/worksheet.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QtGui/qtguiglobal.h>
#include <algorithm>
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
  TProblem problem;
  TBuiltMap map;
  TVerdict verdict;
  std::vector<std::string> listing;  // the listing, then the verdict's lines
  TLevelCurves curves;
  TExactProblem exact;
  TExactMinimum minimum;
  std::string note;  // where the program marks other candidates than the exact minima
};

TSolution Solve(const TMapSource& source)
{
  if (const std::string fault = TitleFault(source.title); !fault.empty())
    throw TFailure(fault);
  TSolution solution;
  solution.problem = ProblemOf(source.sites);
  solution.map = BuildMap(solution.problem);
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
    solution.note = MarkedMinimaNote(solution.verdict.minima, solution.minimum,
                                     solution.exact.candidates);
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

// The map as its picture shows it, in vector form, scaled into the square at the corner.
void DrawMapAt(QPainter& painter, QPointF corner, double side, const TMapSource& source,
               const TSolution& solution, const TPictureLayers& layers, bool solved)
{
  painter.save();
  painter.translate(corner);
  painter.scale(side / MapAreaSize, side / MapAreaSize);
  const QRectF area(0, 0, MapAreaSize, MapAreaSize);
  painter.setClipRect(area);
  DrawMap(painter, source, solution.map, layers);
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

// The lines in columns of the listing font into the box, at the largest size up to the
// one given at which they all fit, the header at the top of every column; returns the
// height they took.
double DrawColumns(QPainter& painter, const QRectF& box, const std::vector<QString>& header,
                   const std::vector<QString>& lines, double points)
{
  int longest = 1;
  for (const QString& line : header)
    longest = std::max(longest, int(line.size()));
  for (const QString& line : lines)
    longest = std::max(longest, int(line.size()));
  for (int size = Dots(points);; --size) {
    const QFont font = ListingFont(size);
    const QFontMetricsF metrics(font, painter.device());
    const double advance = metrics.horizontalAdvance(' ');
    const double width = (longest + 3) * advance, height = metrics.lineSpacing();
    const int columns = std::max(1, int((box.width() + 3 * advance) / width));
    const int rows = int(box.height() / height) - int(header.size());
    const bool fits = rows >= 1 && longest * advance <= box.width() &&
                      (int(lines.size()) + rows - 1) / rows <= columns;
    if (!fits && size > 1)
      continue;
    painter.setFont(font);
    painter.setPen(Ink);
    const int perColumn = std::max(1, std::min(rows, int(lines.size())));
    for (int k = 0; k < int(lines.size()); k += perColumn) {
      const double x = box.left() + (k / perColumn) * width;
      double y = box.top() + metrics.ascent();
      for (const QString& line : header) {
        painter.drawText(QPointF(x, y), line);
        y += height;
      }
      for (int i = k; i < std::min(k + perColumn, int(lines.size())); ++i) {
        painter.drawText(QPointF(x, y), lines[i]);
        y += height;
      }
    }
    return (int(header.size()) + perColumn) * height;
  }
}

// The table of the sites, each column as wide as its widest text, numbers to the right.
std::vector<std::vector<QString>> SiteRows(const std::vector<TSite>& sites)
{
  std::vector<std::vector<QString>> rows{{}};
  for (const char* name : SiteColumnNames)
    rows[0].push_back(name);
  for (int i = 1; i <= int(sites.size()); ++i) {
    const TSite& s = sites[i - 1];
    rows.push_back({"A" + QString::number(i), NumberText(s.x), NumberText(s.y), KindText(s.kind),
                    NumberText(s.gx), NumberText(s.gy), NumberText(s.w)});
  }
  return rows;
}

std::vector<QString> Aligned(const std::vector<std::vector<QString>>& rows)
{
  std::vector<int> widths(rows[0].size(), 0);
  for (const std::vector<QString>& row : rows)
    for (std::size_t c = 0; c < row.size(); ++c)
      widths[c] = std::max(widths[c], int(row[c].size()));
  std::vector<QString> lines;
  for (const std::vector<QString>& row : rows) {
    QString line;
    for (std::size_t c = 0; c < row.size(); ++c) {
      const bool left = c == 0 || c == 3;
      line += (c == 0 ? "" : "  ") +
              (left ? row[c].leftJustified(widths[c]) : row[c].rightJustified(widths[c]));
    }
    lines.push_back(line.trimmed());
  }
  return lines;
}

double DrawHeading(QPainter& painter, double y, const QString& text)
{
  return y + DrawParagraph(painter, QPointF(Margin, y), TextWidth, text,
                           SheetFont(12, true)) + Dots(4);
}

void DrawTask(QPainter& painter, const TMapSource& source, const TSolution& solution)
{
  double y = DrawHead(painter, "Arbeitsblatt", Text(source.title));
  y += DrawParagraph(painter, QPointF(Margin, y), TextWidth,
                     "Die Zielfunktion f(X) ist die Summe der Abstände von X zu den Orten, "
                     "jeder in der Gauge seines Ortes gemessen (Kasten oder Raute, mit den "
                     "Ausdehnungen gx und gy) und mit dessen Gewicht multipliziert.",
                     SheetFont(11)) + Dots(10);
  const double side = 1300;
  TPictureLayers layers;
  layers.lines = false;
  layers.candidates = false;
  DrawMapAt(painter, QPointF((PageWidth - side) / 2, y), side, source, solution, layers, false);
  y += side + Dots(14);

  y = DrawHeading(painter, y, "Orte und Gewichte");
  std::vector<QString> table = Aligned(SiteRows(source.sites));
  const std::vector<QString> header{table.front()};
  table.erase(table.begin());
  // The answer keeps at least a quarter of the page's text height.
  const double answerRoom = 800;
  const double tableRoom = PageHeight - Margin - answerRoom - y;
  y += DrawColumns(painter, QRectF(Margin, y, TextWidth, tableRoom), header, table, 11) +
       Dots(14);

  y = DrawHeading(painter, y, "Wo liegt das Minimum von f? Begründen Sie.");
  painter.setPen(QPen(QColor(200, 200, 200), 2));
  for (double line = y + Dots(26); line <= PageHeight - Margin; line += Dots(26))
    painter.drawLine(QLineF(Margin, line, PageWidth - Margin, line));
}

// Why the first exactly minimal candidate is a minimum: f's slope in every fundamental
// direction there, exactly, and the verdict below them, in the box.
void DrawProof(QPainter& painter, const QRectF& box, const TMapSource& source,
               const TSolution& solution)
{
  const int k = solution.minimum.minima.front();
  const TExactPoint& x = solution.exact.candidates[k];
  double y = box.top();
  y += DrawParagraph(painter, QPointF(box.left(), y), box.width(),
                     "Beweis am Minimum P" + QString::number(k + 1) + " " +
                       Text(ExactPointText(x)),
                     SheetFont(12, true)) + Dots(4);
  if (!solution.note.empty())
    y += DrawParagraph(painter, QPointF(box.left(), y), box.width(), Text(solution.note),
                       SheetFont(10)) + Dots(4);
  std::vector<QString> lines;
  for (const std::string& line : ProofText(ProveAt(source.sites, x)))
    lines.push_back(Text(line));
  const QString verdict = lines.back();
  lines.pop_back();
  const std::vector<QString> header{lines.front()};
  lines.erase(lines.begin());
  const double room = box.bottom() - y - Dots(40);
  y += DrawColumns(painter, QRectF(box.left(), y, box.width(), room), header, lines, 10) +
       Dots(6);
  // On one line, as the tool prints it, smaller where the box is narrower than the line.
  DrawColumns(painter, QRectF(box.left(), y, box.width(), box.bottom() - y), {}, {verdict}, 10);
}

void DrawSolution(QPainter& painter, const TMapSource& source, const TSolution& solution)
{
  double y = DrawHead(painter, "Lösung", "Lösung: " + Text(source.title));
  const double side = 1100;
  DrawMapAt(painter, QPointF(Margin, y), side, source, solution, {}, true);
  const double left = Margin + side + Dots(16);
  QRectF beside(left, y, PageWidth - Margin - left, side);
  const bool minimum = !solution.minimum.minima.empty();
  beside.setTop(beside.top() +
                DrawParagraph(painter, beside.topLeft(), beside.width(),
                              QString("Im Bild: die Konstruktionslinien der Orte, ihre "
                                      "Schnittpunkte als Kandidaten, die Höhenlinien von f mit "
                                      "ihren Werten") +
                                (minimum ? " und die Markierung an jedem minimalen Kandidaten."
                                         : "."),
                              SheetFont(10)) + Dots(16));
  if (minimum)
    DrawProof(painter, beside, source, solution);
  y += side + Dots(14);

  y = DrawHeading(painter, y, "Auswertung der Kandidaten");
  std::vector<QString> listing;
  for (const std::string& line : solution.listing)
    listing.push_back(Text(line));
  DrawColumns(painter, QRectF(Margin, y, TextWidth, PageHeight - Margin - y), {}, listing, 10);
}

} // namespace

std::string WorksheetPdf(const TMapSource& source)
{
  const TSolution solution = Solve(source);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&buffer);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setResolution(Dpi);
    pdf.setTitle(Text(source.title));
    // Qt's PDF writer has no author field; the program is the document's creator.
    pdf.setCreator(ProgramName);
    QPainter painter(&pdf);
    DrawTask(painter, source, solution);
    pdf.newPage();
    DrawSolution(painter, source, solution);
  }
  return bytes.toStdString();
}

void WriteWorksheet(const TMapSource& source, std::string_view path)
{
  if (!ReplaceFileBytes(path, WorksheetPdf(source)))
    throw FileCreateError(std::string(path));
}
