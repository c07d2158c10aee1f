/*
 * Cuts text into views of the caller's buffer, without copying, so that buffer must outlive the
 * returned lines.
 */
#include "mapdata/text_lines.h"

std::vector<std::string_view> SplitLines(std::string_view bytes)
{
  std::vector<std::string_view> lines;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find_first_of("\r\n");
    lines.push_back(bytes.substr(0, end));
    if (end == std::string_view::npos)
      break;
    bytes.remove_prefix(end + (bytes.substr(end, 2) == "\r\n" ? 2 : 1));
  }
  return lines;
}
