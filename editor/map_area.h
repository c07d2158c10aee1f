// The editor's map area: the picture at one picture pixel per screen pixel, and the
// mouse and keys that edit the sites on it and choose the point whose proof is shown.
// It edits nothing itself; it says what the user did, in map coordinates, and the
// window decides.
#pragma once

#include <QImage>
#include <QWidget>
#include <vector>

#include "model/problem.h"

class TMapArea : public QWidget {
  Q_OBJECT

public:
  explicit TMapArea(QWidget* parent = nullptr);

  // sites and candidates for finding the one under the mouse; the description is what a
  // screen reader says of the map shown.
  void Show(const QImage& picture, const std::vector<TSite>& sites,
            const std::vector<TPoint>& candidates, const QString& description);
  // The picture shown, at its full size.
  const QImage& Picture() const { return picture_; }
  // In probe mode every click chooses a point, as Alt+click does otherwise.
  void SetProbing(bool probing);

  // A site is being dragged.
  bool Dragging() const { return dragged_ != 0; }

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

signals:
  void EmptyClicked(TPoint at);
  void PointChosen(TPoint at);
  void SitePressed(int site);
  void SiteDragged(int site, TPoint at);
  void DragEnded();
  void DeletePressed();
  void ArrowPressed(int dx, int dy);
  void KindChosen(int site, std::int32_t kind);
  void DeleteChosen(int site);

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

private:
  QImage picture_;
  // The candidate whose dot is under the pixel, the nearest one, or -1 (0-based).
  int CandidateAt(QPoint pixel) const;

  std::vector<TSite> sites_;
  std::vector<TPoint> candidates_;
  bool probing_ = false;
  int dragged_ = 0;
};
