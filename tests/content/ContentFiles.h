#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kestrine {

/// The cells of one line of a table.
using TableRow = std::vector<std::string>;

/// The bytes of the file at `path` below the project's root. Throws when there is no such file.
std::string ReadProjectFile(const std::filesystem::path& path);

/// The pieces of `text` between its separators, empty ones included.
std::vector<std::string> SplitAt(std::string_view text, std::string_view separator);

/// The data rows of the shipped table `name` as they are written, so that a test can name a cell the game would refuse.
std::vector<TableRow> ReadTableRows(std::string_view name);

}  // namespace kestrine
