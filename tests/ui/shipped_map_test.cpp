// The program's window on a shipped map as the build made it: the lake of `see`, whose
// candidates are those of the restricted problem, is shown as any other map, and the
// marker stands on the shore point, not on the minimum without the lake in the water.
#include <QImage>
#include <gtest/gtest.h>

#include "mapdata/file_access.h"
#include "model/problem.h"
#include "ui/map_view.h"
#include "ui/picture_control.h"
#include "window_fixture.h"

namespace {

class ShippedMap : public TWindowTest {
protected:
  void Ship(const std::string& name)
  {
    for (const char* ext : {".ini", ".bmp"})
      dir.Write("maps/" + name + ext,
                ReadFileBytes(std::string(RUN_DIR "/maps/") + name + ext).value());
    dir.Write("maps/index.txt", "quad\r\n" + name + "\r\n");
  }
};

} // namespace

TEST_F(ShippedMap, TheLakeMarksItsShorePoint)
{
  WriteStandardFiles();
  Ship("see");
  Start();
  Pick("see");
  EXPECT_EQ(boxes.boxes().size(), 0u);
  EXPECT_EQ(SiteCount, 5);
  const QImage shipped(RUN_DIR "/maps/see.bmp");
  ASSERT_FALSE(shipped.isNull());
  QImage expected = shipped.convertToFormat(Image0()->Picture().format());
  const TPixel shore = MapToPixel({5, 6.8});
  DrawMarker(expected, shore.px, shore.py);
  EXPECT_TRUE(Image0()->Picture() == expected);
  // The listing holds no point in the water: not (5 / 4.5), the minimum without the lake.
  for (const QString& line : ListingLines())
    EXPECT_FALSE(line.startsWith(" (5.00 / 4.50)")) << line.toStdString();
  EXPECT_TRUE(ListingLines().contains(" (5.00 / 6.80) | 57.65"));
}
