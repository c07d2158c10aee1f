#include "ui/bitmap_file.h"

#include <QBuffer>
#include <QImageIOHandler>
#include <QImageReader>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>

#include "mapdata/file_access.h"
#include "model/failure.h"

namespace {

std::uint32_t LittleEndian(const std::string& bytes, std::size_t at, std::size_t size)
{
  std::uint32_t value = 0;
  for (std::size_t i = size; i-- > 0;)
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// Whether the file ends before the pixel data that the bitmap's headers announce: the
// decoder would show the rows it lacks as whatever memory held. Run-length code states
// the size of its data; uncompressed rows are padded to multiples of 4 bytes. Headers
// are read as the decoder reads them: the four sizes of the information header as that,
// any other size as the old core header, with signed 16-bit width and height.
bool CutShort(const std::string& bytes)
{
  constexpr std::size_t CoreHeaderEnd = 26, InfoHeaderEnd = 38;
  if (bytes.size() < CoreHeaderEnd)
    return false;  // shorter than any header: the decoder refuses it
  const std::uint32_t headerSize = LittleEndian(bytes, 14, 4);
  const bool info = headerSize == 40 || headerSize == 64 || headerSize == 108 || headerSize == 124;
  if (info && bytes.size() < InfoHeaderEnd)
    return false;
  const std::uint64_t offset = LittleEndian(bytes, 10, 4);
  if (offset > bytes.size())
    return true;
  const std::uint64_t available = bytes.size() - offset;
  constexpr std::uint32_t Rle8 = 1, Rle4 = 2;
  const std::uint32_t compression = info ? LittleEndian(bytes, 30, 4) : 0;
  if (compression == Rle8 || compression == Rle4)
    return LittleEndian(bytes, 34, 4) > available;
  const std::int64_t width = info ? std::int32_t(LittleEndian(bytes, 18, 4))
                                  : std::int16_t(LittleEndian(bytes, 18, 2));
  const std::int64_t height = info ? std::int32_t(LittleEndian(bytes, 22, 4))
                                   : std::int16_t(LittleEndian(bytes, 20, 2));
  const std::uint64_t bits = LittleEndian(bytes, info ? 28 : 24, 2);
  const std::uint64_t rowBytes = (std::uint64_t(std::abs(width)) * bits + 31) / 32 * 4;
  return rowBytes != 0 && std::uint64_t(std::abs(height)) > available / rowBytes;
}

// Run-length code may end early or skip pixels; those keep the first palette colour,
// as on a cleared bitmap, instead of whatever memory held. The decoder reuses a picture
// of its size and format, made here within Qt's allocation limit (reckoned at 4 bytes
// a pixel, so the 32-bit copy for drawing stays within it too): a header that claims
// more fails before anything is allocated.
QImage Decoded(const std::string& bytes)
{
  QBuffer buffer;
  buffer.setData(QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())));
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "BMP");
  QSize size = reader.size();
  // The reader gives a top-down bitmap's height as negative.
  if (size.height() < 0 && size.height() > std::numeric_limits<int>::min())
    size.setHeight(-size.height());
  QImage decoded;
  if (size.isValid() && QImageIOHandler::allocateImage(size, reader.imageFormat(), &decoded))
    decoded.fill(0);
  if (!reader.read(&decoded))
    return {};
  return decoded;
}

} // namespace

QImage ReadBitmapFile(const std::string& path)
{
  const std::optional<std::string> bytes = ReadFileBytes(path);
  if (!bytes)
    throw FileOpenError(path);
  const QImage picture = CutShort(*bytes) ? QImage() : Decoded(*bytes);
  if (picture.isNull())
    throw BitmapError(path);
  return picture;
}
