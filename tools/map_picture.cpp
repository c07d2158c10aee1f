/*
 * Paints a map in two passes over one white square: DrawGround lays the grid, title, axes, lines,
 * figures and regions, and DrawTop sets candidates and discs over them. MapPicture runs both
 * through DrawMap, while MapGround, DrawSiteShapes and DrawMapTop hand out the passes singly on an
 * image the caller keeps, so the order of calls is the stacking order. Map points become pixels
 * through MapToPixel, which raises a TFailure for a point it has no pixel for; SiteHasPixels turns
 * that into a plain answer. PictureBytes encodes a finished image in memory before SavePicture
 * touches the file.
 */
#include "tools/map_picture.h"

#include <QBuffer>
#include <QFileInfo>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "mapdata/file_access.h"
#include "model/failure.h"
#include "tools/region_picture.h"
#include "ui/map_view.h"
#include "ui/picture_font.h"

namespace {

const QColor GridColour(228, 228, 228);
const QColor AxisColour(80, 80, 80);
const QColor CandidateColour(35, 35, 35);

// Site colours that stay apart from each other, from the grid and from the black and
// white of the minimum marker; repeated for maps with more sites.
const QColor SiteColours[] = {
  {31, 119, 180}, {214, 39, 40}, {44, 160, 44}, {148, 103, 189}, {255, 127, 14},
  {140, 86, 75}, {227, 119, 194}, {23, 190, 207}, {188, 189, 34},
};

// Sites count from 1. Site 9 takes the last of the nine colours, and site 10 gives index 9 % 9 =
// 0, the first one again.
QColor SiteColour(int site)
{
  return SiteColours[(site - 1) % std::size(SiteColours)];
}

// The corner that the map view's marker is centred on: its rings span the 8 pixels on
// each side of it.
QPointF At(TPoint p)
{
  // The failure of MapToPixel passes through here, so callers make sure beforehand that the point
  // has a pixel.
  const TPixel pixel = MapToPixel(p);
  return QPointF(pixel.px, pixel.py);
}

void DrawGrid(QPainter& painter, const QColor& colour)
{
  // A pen of width 1 reaches half a pixel to each side of its line. At px = 100 the line runs at
  // 100.5 and covers 100 to 101, exactly one column; without the 0.5 it would straddle two.
  painter.setPen(QPen(colour, 1));
  // From -1 to 10, so the grid goes one unit beyond each end of the axis numbers 0 to 9.
  for (int k = -1; k <= 10; ++k) {
    const TPixel pixel = MapToPixel({double(k), double(k)});
    painter.drawLine(QLineF(pixel.px + 0.5, 0, pixel.px + 0.5, MapAreaSize));
    painter.drawLine(QLineF(0, pixel.py + 0.5, MapAreaSize, pixel.py + 0.5));
  }
}

void DrawAxes(QPainter& painter)
{
  const TPixel origin = MapToPixel({0, 0});
  painter.setPen(QPen(AxisColour, 1));
  painter.drawLine(QLineF(origin.px + 0.5, 0, origin.px + 0.5, MapAreaSize));
  painter.drawLine(QLineF(0, origin.py + 0.5, MapAreaSize, origin.py + 0.5));
  painter.setFont(PictureFont(11, false));
  for (int k = 0; k <= 9; ++k) {
    const TPixel x = MapToPixel({double(k), 0});
    const TPixel y = MapToPixel({0, double(k)});
    // The box ends at x.px - 2, so the number stands left of its grid line and below the axis.
    painter.drawText(QRectF(x.px - 20, origin.py + 3, 18, 14),
                     Qt::AlignRight | Qt::AlignTop, QString::number(k));
    // The 0 of the origin is already written under the x axis; the y axis starts its numbers at 1.
    if (k > 0)
      painter.drawText(QRectF(origin.px - 24, y.py + 2, 20, 14),
                       Qt::AlignRight | Qt::AlignTop, QString::number(k));
  }
  painter.setFont(PictureFont(13, true));
  painter.drawText(QRectF(MapAreaSize - 20, origin.py - 18, 16, 16), Qt::AlignCenter, "x");
  painter.drawText(QRectF(origin.px + 4, 2, 16, 16), Qt::AlignCenter, "y");
}

void DrawTitle(QPainter& painter, const std::string& title)
{
  // The font must be set before boundingRect, which measures the text in the painter's current
  // font.
  painter.setFont(PictureFont(15, true));
  const QString text = QString::fromStdString(title);
  const QRectF box(8, MapAreaSize - 30, MapAreaSize - 16, 24);
  const QRectF bounds = painter.boundingRect(box, Qt::AlignRight | Qt::AlignVCenter, text);
  // Blanks out the grid behind the text, 4 pixels wider and 2 higher on each side than the
  // measured text. This works because the grid is drawn first.
  painter.fillRect(bounds.adjusted(-4, -2, 4, 2), Qt::white);
  painter.setPen(CandidateColour);
  painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, text);
}

// How far a construction line is drawn from its site along x and y: far enough beyond the
// picture in both directions.
constexpr double LineReach = 30;

void DrawLine(QPainter& painter, const TLine& line)
{
  // Scales the direction so that its longer component covers LineReach: (3, 1) gives reach 10 and
  // ends at 30 and 10 from the site. The direction need not have length 1, but it must not be
  // zero. For a line through its site both ends stay in the square that SiteHasPixels tests.
  const double reach =
    LineReach / std::max(std::fabs(line.direction.x), std::fabs(line.direction.y));
  const TPoint a = line.through, d = line.direction;
  QColor colour = SiteColour(line.site);
  colour.setAlpha(150);
  painter.setPen(QPen(colour, 1));
  painter.drawLine(At({a.x - reach * d.x, a.y - reach * d.y}),
                   At({a.x + reach * d.x, a.y + reach * d.y}));
}

// Any kind but GaugeBox is drawn as a diamond. For a site at (2, 3) with gx = 1 and gy = 2 the box
// has the corners (1, 1) and (3, 5), the diamond the tips (1, 3), (2, 1), (3, 3) and (2, 5).
void DrawUnitFigure(QPainter& painter, const TSite& s, int site)
{
  QPolygonF outline;
  if (s.kind == GaugeBox)
    outline << At({s.x - s.gx, s.y - s.gy}) << At({s.x + s.gx, s.y - s.gy})
            << At({s.x + s.gx, s.y + s.gy}) << At({s.x - s.gx, s.y + s.gy});
  else
    outline << At({s.x - s.gx, s.y}) << At({s.x, s.y - s.gy}) << At({s.x + s.gx, s.y})
            << At({s.x, s.y + s.gy});
  QColor fill = SiteColour(site);
  // Nearly transparent, so that lines and other figures underneath stay visible.
  fill.setAlpha(28);
  painter.setPen(QPen(SiteColour(site), 1.5));
  painter.setBrush(fill);
  painter.drawPolygon(outline);
}

// Above right of the disc, clear of the minimum marker.
void DrawLabel(QPainter& painter, QPointF centre, const QString& text, const QColor& colour)
{
  DrawHaloText(painter, centre + QPointF(9, -9), text, PictureFont(13, true), colour);
}

// Sets its own pen and brush, since DrawTop calls it with the pen switched off and the candidates'
// brush. The white rim keeps neighbouring discs apart.
void DrawSite(QPainter& painter, const TSite& s, int site)
{
  const QPointF centre = At({s.x, s.y});
  painter.setPen(QPen(Qt::white, 1.5));
  painter.setBrush(SiteColour(site));
  painter.drawEllipse(centre, 6, 6);
  DrawLabel(painter, centre, "A" + QString::number(site), SiteColour(site).darker(130));
}

QImage WhitePicture()
{
  QImage picture(MapAreaSize, MapAreaSize, QImage::Format_RGB32);
  // A new QImage holds uninitialised memory, so it has to be filled before anything is painted on
  // it.
  picture.fill(Qt::white);
  return picture;
}

// Needs one entry in shown for each site, site i at shown[i - 1]. A site without pixels must be
// false there, or the failure of MapToPixel ends the whole picture.
void DrawGround(QPainter& painter, const TMapSource& source, const TBuiltMap& map,
                const TPictureLayers& layers, const std::vector<bool>& shown)
{
  // Drawn before antialiasing is switched on below; the title comes right after, so that its white
  // box covers grid lines but no axis.
  if (layers.grid)
    DrawGrid(painter, GridColour);
  DrawTitle(painter, source.title);
  painter.setRenderHint(QPainter::Antialiasing);
  if (layers.axes)
    DrawAxes(painter);
  if (layers.lines)
    for (const TLine& line : map.lines)
      if (shown[line.site - 1])
        DrawLine(painter, line);
  if (layers.figures)
    for (int i = 1; i <= int(source.sites.size()); ++i)
      if (shown[i - 1])
        DrawUnitFigure(painter, source.sites[i - 1], i);
  if (layers.regions)
    DrawRegions(painter, source.regions);
}

void DrawTop(QPainter& painter, const TMapSource& source, const TBuiltMap& map,
             const TPictureLayers& layers)
{
  // Set again here because DrawMapTop comes with a fresh painter, which has not been through
  // DrawGround.
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(CandidateColour);
  // The candidates get no pixel test, so each of them must have one.
  if (layers.candidates)
    for (const TPoint& p : map.candidates)
      painter.drawEllipse(At(p), 2.5, 2.5);
  // Asks SiteHasPixels rather than a list of shown sites, so a site left out of the ground still
  // gets its disc here.
  if (layers.sites)
    for (int i = 1; i <= int(source.sites.size()); ++i)
      if (SiteHasPixels(source.sites[i - 1]))
        DrawSite(painter, source.sites[i - 1], i);
}

} // namespace

bool SiteHasPixels(const TSite& s)
{
  // Its figure, its lines and its disc lie in the square of this half-side around it.
  const double reach = std::max({LineReach, s.gx, s.gy});
  // Two opposite corners bound the square in x and in y. With gx = 50 at the origin they are (-50,
  // -50) and (50, 50); with extents below 30, LineReach decides. Failures of other types are
  // passed on.
  try {
    MapToPixel({s.x - reach, s.y - reach});
    MapToPixel({s.x + reach, s.y + reach});
    return true;
  } catch (const TFailure&) {
    return false;
  }
}

// The text is drawn, not outlined into a path: outlines of a font depend on what the
// process drew with it before, so a map drawn by the editor would differ from the same
// map drawn by the tool. It is shaped once into glyphs and those drawn nine times, since
// shaping is most of what a drawText costs.
void DrawHaloText(QPainter& painter, QPointF baseline, const QString& text, const QFont& font,
                  const QColor& colour)
{
  QTextLayout layout(text, font);
  // No width is set, so the whole text goes on one line. Its ascent is read after endLayout, which
  // lays the line out.
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  // The glyph runs stand on the line's baseline, an ascent below the layout's top.
  const QPointF at = baseline - QPointF(0, line.ascent());
  const QList<QGlyphRun> runs = layout.glyphRuns();
  // The offsets -1, 0 and 1 in both directions give a halo one pixel wide. Every run is drawn in
  // white before the first one in colour, so the halo of one run cannot cover the letters of
  // another.
  painter.setPen(Qt::white);
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      for (const QGlyphRun& run : runs)
        painter.drawGlyphRun(at + QPointF(dx, dy), run);
  painter.setPen(colour);
  for (const QGlyphRun& run : runs)
    painter.drawGlyphRun(at, run);
}

// Rows count downwards while y grows upwards, hence the minus. Unlike MapToPixel this has no range
// check: a point far off the map gives coordinates outside the picture.
QPointF PicturePoint(TPoint p)
{
  return QPointF(OriginColumn + p.x * PixelsPerUnit, OriginRow - p.y * PixelsPerUnit);
}

// The size is in pixels, not points, so it does not depend on the resolution of the device.
QFont PictureFont(int pixels, bool bold)
{
  QFont font(PictureFamily);
  font.setPixelSize(pixels);
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

QFont ListingFont(int pixels)
{
  QFont font(ListingFamily);
  font.setPixelSize(pixels);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

QImage MapPicture(const TMapSource& source, const TBuiltMap& map, const TPictureLayers& layers)
{
  QImage picture = WhitePicture();
  QPainter painter(&picture);
  DrawMap(painter, source, map, layers);
  return picture;
}

void DrawMap(QPainter& painter, const TMapSource& source, const TBuiltMap& map,
             const TPictureLayers& layers)
{
  // Tested once for each site, so that a site far off the map drops out and the rest is still
  // drawn.
  std::vector<bool> shown;
  for (const TSite& s : source.sites)
    shown.push_back(SiteHasPixels(s));
  DrawGround(painter, source, map, layers, shown);
  DrawTop(painter, source, map, layers);
}

QImage MapGround(const TMapSource& source, const TBuiltMap& map, const TPictureLayers& layers,
                 const std::vector<bool>& shown)
{
  QImage picture = WhitePicture();
  QPainter painter(&picture);
  DrawGround(painter, source, map, layers, shown);
  return picture;
}

// Meant for a ground made with shown[site - 1] false. Otherwise the translucent lines and figure
// would lie there twice and look darker. site counts from 1 and must be in source.sites.
void DrawSiteShapes(QImage& picture, const TMapSource& source, const TBuiltMap& map,
                    const TPictureLayers& layers, int site)
{
  // Leaves the picture as it is when the site has been moved off the map.
  if (!SiteHasPixels(source.sites[site - 1]))
    return;
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  if (layers.lines)
    for (const TLine& line : map.lines)
      if (line.site == site)
        DrawLine(painter, line);
  if (layers.figures)
    DrawUnitFigure(painter, source.sites[site - 1], site);
}

void DrawMapTop(QImage& picture, const TMapSource& source, const TBuiltMap& map,
                const TPictureLayers& layers)
{
  QPainter painter(&picture);
  DrawTop(painter, source, map, layers);
}

QImage StartPicture()
{
  QImage picture = WhitePicture();
  QPainter painter(&picture);
  DrawGrid(painter, QColor(240, 240, 240));
  painter.setRenderHint(QPainter::Antialiasing);

  // Towards the map chooser, which stands to the right of the picture's top.
  painter.setPen(AxisColour);
  painter.setFont(PictureFont(15, true));
  // The text ends at x = 618 and the arrow starts at 628; both are centred on y = 30, the text as
  // 18 + 24 / 2.
  painter.drawText(QRectF(300, 18, 318, 24), Qt::AlignRight | Qt::AlignVCenter,
                   "Hier rechts eine Karte wählen");
  painter.setPen(Qt::NoPen);
  painter.setBrush(AxisColour);
  painter.drawPolygon(QPolygonF() << QPointF(628, 22) << QPointF(648, 30) << QPointF(628, 38));

  // The arrow was filled without a pen, and text needs one.
  painter.setPen(QColor(30, 30, 30));
  painter.setFont(PictureFont(46, true));
  painter.drawText(QRectF(0, 190, MapAreaSize, 60), Qt::AlignCenter, "Vadoredizavoz");
  painter.setFont(PictureFont(17, false));
  painter.drawText(QRectF(0, 254, MapAreaSize, 26), Qt::AlignCenter,
                   "Das gewichtete Medianproblem mit polyedrischen Gauges");
  painter.setFont(PictureFont(15, false));
  const char* const steps[] = {
    "Wählen Sie rechts unter „Karte wählen:“ eine Karte aus.",
    "Ein Klick auf die Karte zeigt den Punkt und seinen Zielfunktionswert.",
    "Unter „Gewichte:“ lassen sich die Gewichte ändern und übernehmen.",
  };
  // The lines start at 330, 360 and 390. Qt reads the char arrays as UTF-8, which the umlauts and
  // quotation marks rely on.
  for (int i = 0; i < 3; ++i)
    painter.drawText(QRectF(0, 330 + 30 * i, MapAreaSize, 24), Qt::AlignCenter, steps[i]);
  return picture;
}

std::string PictureBytes(const QImage& picture, const std::string& path)
{
  // The part after the last dot, in capitals: "out/m1.bmp" gives "BMP".
  const QByteArray format = QFileInfo(QString::fromStdString(path)).suffix().toUpper().toLatin1();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!picture.save(&buffer, format.constData()))
    throw FileCreateError(path);
  // Takes the length from the array, so zero bytes in the picture data are kept.
  return bytes.toStdString();
}

void SavePicture(const QImage& picture, const std::string& path)
{
  // The bytes are complete before ReplaceFileBytes is called, so a picture that cannot be encoded
  // leaves an existing file alone.
  if (!ReplaceFileBytes(path, PictureBytes(picture, path)))
    throw FileCreateError(path);
}
