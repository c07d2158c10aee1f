#include "editor/map_area.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/map_view.h"

namespace {

// A little beyond the site's disc of radius 6, so that it is easy to grab.
constexpr int GrabRadius = 8;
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
                    const std::vector<TPoint>& candidates, const QString& description)
{
  setAccessibleDescription(description);
  picture_ = picture;
  sites_ = sites;
  candidates_ = candidates;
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

void TMapArea::SetProbing(bool probing)
{
  probing_ = probing;
  setCursor(probing ? Qt::CrossCursor : Qt::ArrowCursor);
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
  if (probing_ || (event->modifiers() & Qt::AltModifier)) {
    emit PointChosen(PointAt(pixel));
    return;
  }
  const int site = SiteAt(pixel);
  // A click on a candidate's dot asks why it is, or is not, the minimum, rather than
  // adding a site on it: the candidates are the points the proof is about, and a site
  // is still added there by a click just beside the dot, which the grid snaps onto it
  // where it lies on the grid.
  if (site == 0 && CandidateAt(pixel) >= 0) {
    emit PointChosen(PointAt(pixel));
    return;
  }
  if (site == 0) {
    emit EmptyClicked(MapPoint(pixel));
    return;
  }
  // Pressed before the drag begins, so that what is shown of the site at once is.
  emit SitePressed(site);
  dragged_ = site;
}

void TMapArea::mouseMoveEvent(QMouseEvent* event)
{
  if (dragged_ != 0 && (event->buttons() & Qt::LeftButton))
    emit SiteDragged(dragged_, MapPoint(PicturePixel(event->position())));
}

void TMapArea::mouseReleaseEvent(QMouseEvent* event)
{
  if (event->button() == Qt::LeftButton && dragged_ != 0) {
    dragged_ = 0;
    emit DragEnded();
  }
}

void TMapArea::keyPressEvent(QKeyEvent* event)
{
  switch (event->key()) {
  case Qt::Key_Delete: emit DeletePressed(); break;
  case Qt::Key_Left: emit ArrowPressed(-1, 0); break;
  case Qt::Key_Right: emit ArrowPressed(1, 0); break;
  case Qt::Key_Up: emit ArrowPressed(0, 1); break;
  case Qt::Key_Down: emit ArrowPressed(0, -1); break;
  default: QWidget::keyPressEvent(event);
  }
}

void TMapArea::contextMenuEvent(QContextMenuEvent* event)
{
  const int site = SiteAt(PicturePixel(event->pos()));
  if (site == 0)
    return;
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
