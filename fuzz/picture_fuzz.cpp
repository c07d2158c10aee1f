// A map picture: the input loaded through the image control, as the window loads every
// picture, into a control that shows a marked picture. A load either gives a picture to
// draw on, within Qt's image allocation limit and the same on a second load, or fails
// with the bitmap error and keeps the marked picture as it was.

#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "model/failure.h"
#include "ui/map_view.h"
#include "ui/picture_control.h"

namespace {

constexpr const char* PicturePath = "maps/k.bmp";

TPictureControl* control;
QImage marked;

// The loaded picture, or nothing after the failure.
std::optional<QImage> Load()
{
  control->SetPicture(marked);
  try {
    control->LoadFromFile(PicturePath);
  } catch (const TFailure& failure) {
    Require(std::string_view(failure.what()) == BitmapError(PicturePath).what(),
            "a failed load has another message than the bitmap error");
    Require(control->Picture() == marked, "a failed load changed the previous picture");
    return std::nullopt;
  }
  const QImage& picture = control->Picture();
  Require(!picture.isNull() && picture.format() == QImage::Format_RGB32,
          "a loaded picture is none to draw on");
  Require(std::int64_t(picture.width()) * picture.height() * 4 <=
          std::int64_t(QImageReader::allocationLimit()) << 20,
          "a loaded picture exceeds the image allocation limit");
  return picture;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv)
{
  EnterPrivateFolder();
  // The application lives as long as the process, with arguments of its own: Qt would
  // take libFuzzer's for its own options.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int qtArgc = 1;
  static char* qtArgv[] = {(*argv)[0], nullptr};
  new QApplication(qtArgc, qtArgv);
  // The window relies on Qt's limit of 128 MB; at a smaller one the same code refuses
  // the same headers, and a picture at the limit costs milliseconds instead of seconds.
  QImageReader::setAllocationLimit(16);
  control = new TPictureControl;
  marked = QImage(40, 30, QImage::Format_RGB32);
  marked.fill(qRgb(255, 255, 224));
  DrawMarker(marked, 20, 15);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  WriteInput(PicturePath, data, size);
  const std::optional<QImage> first = Load();
  if (first) {
    DrawMarker(control->Picture(), first->width() / 2, first->height() / 2);
  }
  // Pixels the decoder leaves out would be whatever memory held, which differs.
  const std::optional<QImage> second = Load();
  Require(first.has_value() == second.has_value() && (!first || *first == *second),
          "two loads of the same picture differ");
  return 0;
}
