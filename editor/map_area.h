// The editor's map area: the picture at one picture pixel per screen pixel, and the
// mouse and keys that edit the sites and forbidden regions on it and choose the point
// whose proof is shown.
// It edits nothing itself; it says what the user did, in map coordinates, and the
// window decides.
#pragma once

#include <QImage>
#include <QWidget>
#include <optional>
#include <vector>

#include "model/problem.h"
#include "tools/map_source.h"

class TMapArea : public QWidget {
  Q_OBJECT

public:
  explicit TMapArea(QWidget* parent = nullptr);

  // sites, candidates, regions and the corners of the region being drawn for finding the
  // one under the mouse; the description is what a screen reader says of the map shown.
  void Show(const QImage& picture, const std::vector<TSite>& sites,
            const std::vector<TPoint>& candidates, const std::vector<TRegion>& regions,
            const std::vector<TPoint>& draft, const QString& description);
  // The picture shown, at its full size.
  const QImage& Picture() const { return picture_; }
  // In probe mode every click chooses a point, as Alt+click does otherwise.
  void SetProbing(bool probing);
  // While a region is drawn every click sets a corner.
  void SetDrawing(bool drawing);

  // A site or a region's corner is being dragged.
  bool Dragging() const { return dragged_ != 0 || draggedCorner_.region != 0; }

  QSize sizeHint() const override;
  // Screen pixels a picture pixel: 1 where the area has room for the picture, else less.
  double Scale() const;
  // The picture's pixel under a point of the area.
  QPoint PicturePixel(QPointF at) const;

  // The site whose disc is under the pixel, the nearest one, or 0.
  int SiteAt(QPoint pixel) const;
  // The point chosen by a click on the pixel: the candidate whose dot is under it, the
  // nearest one, or else the pixel's own point.
  TPoint PointAt(QPoint pixel) const;

  // A region's corner: the region from 1 (0 for none), the corner from 0.
  struct TCorner {
    int region = 0;
    int corner = 0;
  };
  // The corner whose handle is under the pixel, the nearest one.
  TCorner CornerAt(QPoint pixel) const;
  // The first region whose outline runs by the pixel, or 0.
  int OutlineAt(QPoint pixel) const;
  // That one, else the last one drawn that holds the pixel, or 0.
  int RegionAt(QPoint pixel) const;

signals:
  void EmptyClicked(TPoint at);
  void PointChosen(TPoint at);
  void SitePressed(int site);
  void SiteDragged(int site, TPoint at);
  void DragEnded();
  void ArrowPressed(int dx, int dy);
  void KindChosen(int site, std::int32_t kind);
  void DeleteChosen(int site);
  // Drawing a region: a corner set, a click on the first corner or a double click, Escape
  // and Backspace.
  void CornerClicked(TPoint at);
  void DraftClosed();
  void DraftCancelled();
  void DraftShortened();
  void CornerPressed(int region, int corner);
  void CornerDragged(int region, int corner, TPoint at);
  void RegionPressed(int region);
  void DeleteRegionChosen(int region);

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

private:
  void RegionMenu(int region, QPoint at);
  void EndDrag();

  QImage picture_;
  // The candidate whose dot is under the pixel, the nearest one, or -1 (0-based).
  int CandidateAt(QPoint pixel) const;

  std::vector<TSite> sites_;
  std::vector<TPoint> candidates_;
  std::vector<TRegion> regions_;
  std::vector<TPoint> draft_;
  bool probing_ = false;
  bool drawing_ = false;
  int dragged_ = 0;
  TCorner draggedCorner_;

  // A finger's press is a tap, a drag or a long press, which only its course tells apart:
  // a tap on empty ground adds its site when the finger lifts, a site or corner follows
  // the finger once it has moved a drag's distance, and a long press adds and moves
  // nothing. Empty while no finger is down.
  struct TFinger {
    QPoint at;
    bool moved = false;
    bool adds = false;
  };
  std::optional<TFinger> finger_;
};
