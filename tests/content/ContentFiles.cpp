/*
 * Reads project files for the tests in three steps: the bytes of a file, their pieces at a
 * separator, and the data rows of a table.
 */
#include "content/ContentFiles.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace kestrine {

std::string ReadProjectFile(const std::filesystem::path& path) {
  const std::ifstream file(KESTRINE_SOURCE_DIR / path, std::ios::binary);
  if (!file) throw std::runtime_error("Cannot read " + path.string());
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

std::vector<std::string> SplitAt(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // Each round cuts off the piece and its separator, so "a||b" at "|" gives "a", "" and "b".
  for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<TableRow> ReadTableRows(std::string_view name) {
  constexpr size_t kHeaderLines = 3;
  const std::vector<std::string> lines = SplitAt(ReadProjectFile(fmt::format("Data/Templete/{}.txt", name)), "\r\n");
  std::vector<TableRow> rows;
  for (size_t i = kHeaderLines; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    // The empty piece after the last line break is dropped here too, along with rows that have no
    // first cell.
    if (!line.empty() && !line.starts_with('|') && !line.starts_with("//")) rows.push_back(SplitAt(line, "|"));
  }
  return rows;
}

}  // namespace kestrine
