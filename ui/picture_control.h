// An image control as the window's map area and pin use it: a picture shown at its
// natural size from the top-left corner, clipped to the control, drawn into in place,
// and replaced whole from a bitmap file; a picture (Graphic) to assistive technology.
#pragma once

#include <QImage>
#include <QWidget>
#include <string>

class TPictureControl : public QWidget {
  Q_OBJECT

public:
  explicit TPictureControl(QWidget* parent = nullptr);

  // Replaces the picture with the bitmap in the file (ReadBitmapFile); when that fails,
  // the previous picture stays, with everything drawn on it.
  void LoadFromFile(const std::string& path);
  void SetPicture(const QImage& picture);

  // The shown picture in 32-bit RGB, for drawing into; call update() afterwards.
  QImage& Picture() { return picture_; }

  // Leaves out every pixel of the colour of the picture's bottom-left pixel.
  void SetTransparent(bool transparent);

signals:
  // Any button, at the pixel of the control under the mouse.
  void MouseDown(QPoint at);

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

private:
  QImage picture_;
  bool transparent_ = false;
};
