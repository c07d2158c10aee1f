#include "scratch_run.h"

#include <QBuffer>
#include <QImage>
#include <string>
#include <system_error>
#include <unistd.h>

#include "full_map.h"
#include "mapdata/file_access.h"
#include "ui/builtin_pictures.h"
#include "ui/map_view.h"

namespace {

// A map picture as the shipped ones look: a pale ground with the grid of one map unit
// and the two axes, pixel by pixel so that no font or painter engine is needed.
QImage GridPicture(QRgb ground)
{
  QImage picture(MapAreaSize, MapAreaSize, QImage::Format_RGB32);
  picture.fill(ground);
  for (int y = 0; y < MapAreaSize; ++y)
    for (int x = 0; x < MapAreaSize; ++x) {
      if (x == OriginColumn || y == OriginRow)
        picture.setPixel(x, y, qRgb(0, 0, 160));
      else if (x % PixelsPerUnit == 0 || y % PixelsPerUnit == 0)
        picture.setPixel(x, y, qRgb(160, 160, 160));
    }
  return picture;
}

std::string BitmapBytes(const QImage& picture)
{
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "BMP");
  return buffer.data().toStdString();
}

} // namespace

TScratchRun::TScratchRun()
{
  std::string pattern = (std::filesystem::temp_directory_path() / "vado-bench-XXXXXX").string();
  path_ = mkdtemp(pattern.data());
  previous_ = std::filesystem::current_path();
  std::filesystem::current_path(path_);
  std::filesystem::create_directory("maps");
  const std::string name = FullMapName;
  WriteFileBytes("000.bmp", BitmapBytes(GridPicture(qRgb(200, 200, 200))));
  WriteFileBytes("cursor.bmp", BitmapBytes(BuiltInPin()));
  WriteFileBytes("maps/index.txt", name + "\r\n");
  WriteFileBytes(MapPath(name, ".bmp"), BitmapBytes(GridPicture(qRgb(255, 255, 224))));
  WriteFileBytes(MapPath(name, ".ini"), FullMapText());
  ResetProblem();
}

TScratchRun::~TScratchRun()
{
  std::error_code ignored;
  std::filesystem::current_path(previous_, ignored);
  std::filesystem::remove_all(path_, ignored);
}
