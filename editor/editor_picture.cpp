#include "editor/editor_picture.h"

#include <QPainter>
#include <cmath>

#include "tools/level_picture.h"
#include "tools/region_picture.h"
#include "ui/map_view.h"

namespace {

void DrawSelection(QPainter& painter, const TSite& site)
{
  painter.setPen(QPen(Qt::black, 2, Qt::DashLine));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(PicturePoint({site.x, site.y}), 10, 10);
}

// Every corner as a handle to drag, those of the selected region larger, and its outline
// dashed as the selected site's ring.
void DrawCorners(QPainter& painter, const std::vector<TRegion>& regions, int selected)
{
  for (int k = 1; k <= int(regions.size()); ++k) {
    QPolygonF outline;
    for (TPoint p : regions[k - 1].corners)
      outline << PicturePoint(p);
    const double half = k == selected ? 4 : 2.5;
    painter.setPen(QPen(k == selected ? Qt::black : RegionColour, 1));
    painter.setBrush(k == selected ? QColor(Qt::white) : RegionColour);
    for (QPointF at : outline)
      painter.drawRect(QRectF(at - QPointF(half, half), at + QPointF(half, half)));
    if (k == selected) {
      painter.setPen(QPen(Qt::black, 2, Qt::DashLine));
      painter.setBrush(Qt::NoBrush);
      painter.drawPolygon(outline);
    }
  }
}

// The corners set so far, joined in order, with a ring around the first: a click on it
// closes the region.
void DrawDraft(QPainter& painter, const std::vector<TPoint>& draft)
{
  if (draft.empty())
    return;
  QPolygonF path;
  for (TPoint p : draft)
    path << PicturePoint(p);
  painter.setPen(QPen(RegionColour, 2, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPolyline(path);
  painter.drawEllipse(path.front(), 8, 8);
  painter.setPen(Qt::NoPen);
  painter.setBrush(RegionColour);
  for (QPointF at : path)
    painter.drawEllipse(at, 3.5, 3.5);
}

// An arrow of one unit's length from the point along the direction, whatever the
// direction's own length, since only its way is the proof's.
void DrawProbe(QPainter& painter, const TProbeMark& probe)
{
  const QPointF at = PicturePoint(probe.at);
  painter.setBrush(Qt::NoBrush);
  if (probe.falling) {
    const double length = std::hypot(probe.falling->x, probe.falling->y);
    const QPointF way(probe.falling->x / length, -probe.falling->y / length);
    const QPointF tip = at + way * PixelsPerUnit;
    const QPointF side(-way.y(), way.x());
    painter.setPen(QPen(ProbeColour, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(at, tip);
    painter.setBrush(ProbeColour);
    painter.drawPolygon(QPolygonF({tip + way * 4, tip - way * 10 + side * 6,
                                   tip - way * 10 - side * 6}));
    painter.setBrush(Qt::NoBrush);
  }
  painter.setPen(QPen(ProbeColour, 2));
  painter.drawEllipse(at, 7, 7);
  painter.drawLine(at - QPointF(11, 0), at + QPointF(11, 0));
  painter.drawLine(at - QPointF(0, 11), at + QPointF(0, 11));
}

bool SameSite(const TSite& a, const TSite& b)
{
  return a.x == b.x && a.y == b.y && a.w == b.w && a.kind == b.kind && a.gx == b.gx &&
         a.gy == b.gy;
}

// The one site, from 1, in which the sites differ; 0 when none or more do.
int OnlyChange(const std::vector<TSite>& before, const std::vector<TSite>& after)
{
  if (before.size() != after.size())
    return 0;
  int changed = 0;
  for (int i = 1; i <= int(after.size()); ++i)
    if (!SameSite(before[i - 1], after[i - 1])) {
      if (changed != 0)
        return 0;
      changed = i;
    }
  return changed;
}

} // namespace

QImage TEditorPicture::Draw(const TMapSource& source, const TMapState& state,
                            const TEditorLayers& layers, const TEditorMarks& marks)
{
  const TBuiltMap& map = state.analysis.map;
  if (!GroundFits(source, layers.picture)) {
    moving_ = OnlyChange(sites_, source.sites);
    std::vector<bool> shown;
    for (int i = 1; i <= int(source.sites.size()); ++i)
      shown.push_back(i != moving_ && SiteHasPixels(source.sites[i - 1]));
    // The regions are drawn afresh on every picture: the ground is kept while they change.
    TPictureLayers ground = layers.picture;
    ground.regions = false;
    ground_ = MapGround(source, map, ground, shown);
    title_ = source.title;
    layers_ = layers.picture;
  }
  sites_ = source.sites;
  QImage picture = ground_;
  if (moving_ != 0)
    DrawSiteShapes(picture, source, map, layers.picture, moving_);
  // Below the candidates and the sites, which stay crisp on them.
  if (layers.picture.regions) {
    QPainter painter(&picture);
    DrawRegions(painter, source.regions);
  }
  DrawMapTop(picture, source, map, layers.picture);
  {
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // f is the same inside a region, since travel through it is not hindered.
    if (layers.levels)
      DrawLevelCurves(painter, state.curves);
    DrawCorners(painter, source.regions, marks.region);
    if (marks.site >= 1 && marks.site <= int(source.sites.size()))
      DrawSelection(painter, source.sites[marks.site - 1]);
    DrawDraft(painter, marks.draft);
  }
  if (layers.minima && state.verdict && state.verdict->sign == TSumSign::Positive)
    MarkMinima(picture, state.problem, state.verdict->minima);
  // Over the markers, so that the chosen point shows on a minimum too.
  if (marks.probe) {
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawProbe(painter, *marks.probe);
  }
  return picture;
}

bool TEditorPicture::GroundFits(const TMapSource& source, const TPictureLayers& layers) const
{
  if (ground_.isNull() || source.title != title_ || !(layers == layers_) ||
      source.sites.size() != sites_.size())
    return false;
  for (int i = 1; i <= int(sites_.size()); ++i)
    if (i != moving_ && !SameSite(source.sites[i - 1], sites_[i - 1]))
      return false;
  return true;
}
