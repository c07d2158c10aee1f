#include "editor/map_area.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>

#include "ui/map_view.h"

namespace {

// A little beyond the site's disc of radius 6, so that it is easy to grab.
constexpr int GrabRadius = 8;

TPoint MapPoint(QPoint pixel)
{
  return PixelToMap(pixel.x(), pixel.y());
}

} // namespace

TMapArea::TMapArea(QWidget* parent) : QWidget(parent)
{
  setObjectName("mapArea");
  setAccessibleName("Kartenfläche");
  setFixedSize(MapAreaSize, MapAreaSize);
  setFocusPolicy(Qt::StrongFocus);
}

void TMapArea::Show(const QImage& picture, const std::vector<TSite>& sites, int selected)
{
  picture_ = picture;
  sites_ = sites;
  setAccessibleDescription(selected == 0 ? QString("Kein Ort gewählt")
                                         : QString("Gewählt: Ort A%1").arg(selected));
  update();
}

int TMapArea::SiteAt(QPoint pixel) const
{
  int nearest = 0;
  double best = GrabRadius * GrabRadius;
  for (int i = 1; i <= int(sites_.size()); ++i) {
    // In doubles, since a site far off the map has no int pixel.
    const double dx = OriginColumn + sites_[i - 1].x * PixelsPerUnit - pixel.x();
    const double dy = OriginRow - sites_[i - 1].y * PixelsPerUnit - pixel.y();
    if (dx * dx + dy * dy <= best) {
      best = dx * dx + dy * dy;
      nearest = i;
    }
  }
  return nearest;
}

void TMapArea::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.drawImage(0, 0, picture_);
}

void TMapArea::mousePressEvent(QMouseEvent* event)
{
  if (event->button() != Qt::LeftButton)
    return;
  const int site = SiteAt(event->position().toPoint());
  if (site == 0) {
    emit EmptyClicked(MapPoint(event->position().toPoint()));
    return;
  }
  dragged_ = site;
  emit SitePressed(site);
}

void TMapArea::mouseMoveEvent(QMouseEvent* event)
{
  if (dragged_ != 0 && (event->buttons() & Qt::LeftButton))
    emit SiteDragged(dragged_, MapPoint(event->position().toPoint()));
}

void TMapArea::mouseReleaseEvent(QMouseEvent* event)
{
  if (event->button() == Qt::LeftButton)
    dragged_ = 0;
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
  const int site = SiteAt(event->pos());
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
