#include "editor/map_area.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

#include "tools/map_picture.h"
#include "ui/map_view.h"

namespace {

// A little beyond the site's disc of radius 6, so that it is easy to grab.
constexpr int GrabRadius = 8;
// A region's outline within reach of a click.
constexpr int OutlineReach = 4;
// A little beyond a candidate's dot of radius 2.5, and well inside a quarter grid step
// (15 pixels), so that a click beside the dot still adds a site there.
constexpr int CandidateRadius = 4;

// The squared distance in pixels from the point's pixel to the pixel, in doubles, since
// a point far off the map has no int pixel.
double PixelDistance2(TPoint p, QPoint pixel)
{
  const double dx = OriginColumn + p.x * PixelsPerUnit - pixel.x();
  const double dy = OriginRow - p.y * PixelsPerUnit - pixel.y();
  return dx * dx + dy * dy;
}

TPoint MapPoint(QPoint pixel)
{
  return PixelToMap(pixel.x(), pixel.y());
}

QPolygonF Outline(const TRegion& region)
{
  QPolygonF outline;
  for (TPoint p : region.corners)
    outline << PicturePoint(p);
  return outline;
}

double SegmentDistance2(QPointF a, QPointF b, QPointF p)
{
  const QPointF ab = b - a;
  const double length2 = QPointF::dotProduct(ab, ab);
  const double t =
    length2 == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0);
  const QPointF d = p - (a + t * ab);
  return QPointF::dotProduct(d, d);
}

bool OnOutline(const TRegion& region, QPoint pixel)
{
  const QPolygonF outline = Outline(region);
  for (int j = 0; j < outline.size(); ++j)
    if (SegmentDistance2(outline[j], outline[(j + 1) % outline.size()], pixel) <=
        OutlineReach * OutlineReach)
      return true;
  return false;
}

} // namespace

TMapArea::TMapArea(QWidget* parent) : QWidget(parent)
{
  setObjectName("mapArea");
  setAccessibleName("Kartenfläche");
  // One picture pixel a screen pixel where the window has room, smaller where it has not:
  // the press is taken back to the picture's pixel, so a point means the same at any size.
  setMinimumSize(MapAreaSize / 2, MapAreaSize / 2);
  setMaximumSize(MapAreaSize, MapAreaSize);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  setFocusPolicy(Qt::StrongFocus);
}

void TMapArea::Show(const QImage& picture, const std::vector<TSite>& sites,
                    const std::vector<TPoint>& candidates, const std::vector<TRegion>& regions,
                    const std::vector<TPoint>& draft, const QString& description)
{
  setAccessibleDescription(description);
  picture_ = picture;
  sites_ = sites;
  candidates_ = candidates;
  regions_ = regions;
  draft_ = draft;
  update();
}

int TMapArea::SiteAt(QPoint pixel) const
{
  int nearest = 0;
  double best = GrabRadius * GrabRadius;
  for (int i = 1; i <= int(sites_.size()); ++i) {
    const double d = PixelDistance2({sites_[i - 1].x, sites_[i - 1].y}, pixel);
    if (d <= best) {
      best = d;
      nearest = i;
    }
  }
  return nearest;
}

int TMapArea::CandidateAt(QPoint pixel) const
{
  int nearest = -1;
  double best = CandidateRadius * CandidateRadius;
  for (int j = 0; j < int(candidates_.size()); ++j)
    if (const double d = PixelDistance2(candidates_[j], pixel); d <= best) {
      best = d;
      nearest = j;
    }
  return nearest;
}

TPoint TMapArea::PointAt(QPoint pixel) const
{
  const int candidate = CandidateAt(pixel);
  return candidate >= 0 ? candidates_[candidate] : MapPoint(pixel);
}

TMapArea::TCorner TMapArea::CornerAt(QPoint pixel) const
{
  TCorner nearest;
  double best = GrabRadius * GrabRadius;
  for (int k = 1; k <= int(regions_.size()); ++k)
    for (int j = 0; j < int(regions_[k - 1].corners.size()); ++j)
      if (const double d = PixelDistance2(regions_[k - 1].corners[j], pixel); d <= best) {
        best = d;
        nearest = {k, j};
      }
  return nearest;
}

int TMapArea::OutlineAt(QPoint pixel) const
{
  for (int k = 1; k <= int(regions_.size()); ++k)
    if (OnOutline(regions_[k - 1], pixel))
      return k;
  return 0;
}

int TMapArea::RegionAt(QPoint pixel) const
{
  if (const int outline = OutlineAt(pixel); outline != 0)
    return outline;
  int holding = 0;
  for (int k = 1; k <= int(regions_.size()); ++k)
    if (Outline(regions_[k - 1]).containsPoint(pixel, Qt::OddEvenFill))
      holding = k;
  return holding;
}

void TMapArea::SetProbing(bool probing)
{
  probing_ = probing;
  setCursor(probing || drawing_ ? Qt::CrossCursor : Qt::ArrowCursor);
}

void TMapArea::SetDrawing(bool drawing)
{
  drawing_ = drawing;
  setCursor(probing_ || drawing ? Qt::CrossCursor : Qt::ArrowCursor);
}

QSize TMapArea::sizeHint() const
{
  return {MapAreaSize, MapAreaSize};
}

double TMapArea::Scale() const
{
  return std::min(1.0, std::min(width(), height()) / double(MapAreaSize));
}

QPoint TMapArea::PicturePixel(QPointF at) const
{
  const double scale = Scale();
  return {int(std::floor(at.x() / scale)), int(std::floor(at.y() / scale))};
}

void TMapArea::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  const double scale = Scale();
  if (scale == 1) {
    painter.drawImage(0, 0, picture_);
    return;
  }
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRectF(0, 0, MapAreaSize * scale, MapAreaSize * scale), picture_);
}

void TMapArea::mousePressEvent(QMouseEvent* event)
{
  if (event->button() != Qt::LeftButton)
    return;
  const QPoint pixel = PicturePixel(event->position());
  finger_.reset();
  if (event->pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen)
    finger_ = TFinger{event->position().toPoint()};
  if (drawing_) {
    if (!draft_.empty() && PixelDistance2(draft_.front(), pixel) <= GrabRadius * GrabRadius)
      emit DraftClosed();
    else
      emit CornerClicked(MapPoint(pixel));
    return;
  }
  if (probing_ || (event->modifiers() & Qt::AltModifier)) {
    emit PointChosen(PointAt(pixel));
    return;
  }
  const int site = SiteAt(pixel);
  // Below the sites, which were there first; a corner where a site stands is reached
  // by moving the site aside.
  if (const TCorner corner = CornerAt(pixel); site == 0 && corner.region != 0) {
    emit CornerPressed(corner.region, corner.corner);
    draggedCorner_ = corner;
    return;
  }
  // A click on a candidate's dot asks why it is, or is not, the minimum, rather than
  // adding a site on it: the candidates are the points the proof is about, and a site
  // is still added there by a click just beside the dot, which the grid snaps onto it
  // where it lies on the grid.
  if (site == 0 && CandidateAt(pixel) >= 0) {
    emit PointChosen(PointAt(pixel));
    return;
  }
  // A click inside a region adds a site there: a site may lie in it, only the new
  // facility may not. The outline selects the region.
  if (const int region = OutlineAt(pixel); site == 0 && region != 0) {
    emit RegionPressed(region);
    return;
  }
  if (site == 0) {
    if (finger_)
      finger_->adds = true;
    else
      emit EmptyClicked(MapPoint(pixel));
    return;
  }
  // Pressed before the drag begins, so that what is shown of the site at once is.
  emit SitePressed(site);
  dragged_ = site;
}

void TMapArea::mouseMoveEvent(QMouseEvent* event)
{
  if (!(event->buttons() & Qt::LeftButton))
    return;
  if (finger_ && !finger_->moved) {
    if ((event->position().toPoint() - finger_->at).manhattanLength() <
        QApplication::startDragDistance())
      return;
    finger_->moved = true;
    finger_->adds = false;
  }
  const TPoint at = MapPoint(PicturePixel(event->position()));
  if (dragged_ != 0)
    emit SiteDragged(dragged_, at);
  else if (draggedCorner_.region != 0)
    emit CornerDragged(draggedCorner_.region, draggedCorner_.corner, at);
}

void TMapArea::mouseReleaseEvent(QMouseEvent* event)
{
  if (event->button() != Qt::LeftButton)
    return;
  const std::optional<TFinger> finger = std::exchange(finger_, std::nullopt);
  if (finger && finger->adds)
    emit EmptyClicked(MapPoint(PicturePixel(finger->at)));
  EndDrag();
}

void TMapArea::EndDrag()
{
  if (Dragging()) {
    dragged_ = 0;
    draggedCorner_ = {};
    emit DragEnded();
  }
}

// The double click's first click has set its corner.
void TMapArea::mouseDoubleClickEvent(QMouseEvent* event)
{
  if (drawing_ && event->button() == Qt::LeftButton)
    emit DraftClosed();
  else
    mousePressEvent(event);
}

void TMapArea::keyPressEvent(QKeyEvent* event)
{
  switch (event->key()) {
  case Qt::Key_Escape: emit DraftCancelled(); break;
  case Qt::Key_Backspace: emit DraftShortened(); break;
  case Qt::Key_Left: emit ArrowPressed(-1, 0); break;
  case Qt::Key_Right: emit ArrowPressed(1, 0); break;
  case Qt::Key_Up: emit ArrowPressed(0, 1); break;
  case Qt::Key_Down: emit ArrowPressed(0, -1); break;
  default: QWidget::keyPressEvent(event);
  }
}

void TMapArea::contextMenuEvent(QContextMenuEvent* event)
{
  // On a touch screen the menu comes from a long press, which began as a left press.
  finger_.reset();
  EndDrag();
  const QPoint pixel = PicturePixel(event->pos());
  const int site = SiteAt(pixel);
  if (site == 0) {
    if (const int region = RegionAt(pixel); region != 0)
      RegionMenu(region, event->globalPos());
    return;
  }
  emit SitePressed(site);
  QMenu menu(this);
  menu.setObjectName("siteMenu");
  menu.setAccessibleName(QString("Ort A%1").arg(site));
  QAction* box = menu.addAction("Kasten");
  QAction* diamond = menu.addAction("Raute");
  menu.addSeparator();
  QAction* remove = menu.addAction("Löschen");
  QAction* chosen = menu.exec(event->globalPos());
  if (chosen == box)
    emit KindChosen(site, GaugeBox);
  else if (chosen == diamond)
    emit KindChosen(site, GaugeDiamond);
  else if (chosen == remove)
    emit DeleteChosen(site);
}

void TMapArea::RegionMenu(int region, QPoint at)
{
  emit RegionPressed(region);
  QMenu menu(this);
  menu.setObjectName("regionMenu");
  menu.setAccessibleName(QString("Sperrgebiet %1").arg(region));
  QAction* remove = menu.addAction("Löschen");
  if (menu.exec(at) == remove)
    emit DeleteRegionChosen(region);
}
