#include "ui/picture_control.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

#include "ui/bitmap_file.h"

namespace {

// Only the part within `size` is shown, so only that part is masked: a large picture
// costs no more on every repaint than a small one.
QImage WithoutKeyColour(const QImage& picture, QSize size)
{
  const QRgb key = picture.pixel(0, picture.height() - 1);
  QImage shown = picture.copy(QRect(QPoint(0, 0), size).intersected(picture.rect()))
                   .convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x)
      if (shown.pixel(x, y) == key)
        shown.setPixel(x, y, qRgba(0, 0, 0, 0));
  return shown;
}

// To assistive technology the control is a picture, not a filler.
QAccessibleInterface* AccessiblePicture(const QString& className, QObject* object)
{
  if (className == "TPictureControl" && object->isWidgetType())
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
  return nullptr;
}

} // namespace

TPictureControl::TPictureControl(QWidget* parent)
  : QWidget(parent)
{
  static const bool installed = (QAccessible::installFactory(AccessiblePicture), true);
  (void)installed;
}

void TPictureControl::LoadFromFile(const std::string& path)
{
  SetPicture(ReadBitmapFile(path));
}

void TPictureControl::SetPicture(const QImage& picture)
{
  // Drawing sets pixels by colour, which needs a format without a palette.
  picture_ = picture.convertToFormat(QImage::Format_RGB32);
  update();
}

void TPictureControl::SetTransparent(bool transparent)
{
  transparent_ = transparent;
  update();
}

void TPictureControl::paintEvent(QPaintEvent*)
{
  if (picture_.isNull())
    return;
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), transparent_ ? WithoutKeyColour(picture_, size()) : picture_);
}

void TPictureControl::mousePressEvent(QMouseEvent* event)
{
  const QPointF at = event->position();
  emit MouseDown(QPoint(qFloor(at.x()), qFloor(at.y())));
}
