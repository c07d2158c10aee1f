#include "ui/picture_control.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtMath>
#include <optional>

#include "mapdata/file_access.h"
#include "model/failure.h"

namespace {

QImage WithoutKeyColour(const QImage& picture)
{
  QImage shown = picture.convertToFormat(QImage::Format_ARGB32);
  const QRgb key = shown.pixel(0, shown.height() - 1);
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x)
      if (shown.pixel(x, y) == key)
        shown.setPixel(x, y, qRgba(0, 0, 0, 0));
  return shown;
}

} // namespace

TPictureControl::TPictureControl(QWidget* parent)
  : QWidget(parent)
{
}

void TPictureControl::LoadFromFile(const std::string& path)
{
  const std::optional<std::string> bytes = ReadFileBytes(path);
  if (!bytes)
    throw FileOpenError(path);
  // Every picture the program loads is named ".bmp", which selects the bitmap format.
  QImage loaded;
  if (!loaded.loadFromData(QByteArray::fromRawData(bytes->data(), qsizetype(bytes->size())), "BMP"))
    throw BitmapError(path);
  SetPicture(loaded);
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
  painter.drawImage(QPoint(0, 0), transparent_ ? WithoutKeyColour(picture_) : picture_);
}

void TPictureControl::mousePressEvent(QMouseEvent* event)
{
  const QPointF at = event->position();
  emit MouseDown(QPoint(qFloor(at.x()), qFloor(at.y())));
}
