#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

/// Whole files, read and replaced. Any thread may call these; none throws.
namespace kestrine::files {

enum class Access { Default, OwnerOnly };

std::optional<std::string> Read(const std::filesystem::path& path);
/// Makes the folder if need be and replaces the file by way of a temporary one, so that a crash or a failure leaves
/// the old text or the new.
[[nodiscard]] std::error_code Replace(const std::filesystem::path& path, std::string_view text,
                                      Access access = Access::Default);
/// Renames a damaged file to NAME.bad, so that the next save does not overwrite the only copy. One that was set
/// aside earlier moves on to NAME.bad.1, NAME.bad.2 and so on.
void SetAside(const std::filesystem::path& path);

}  // namespace kestrine::files
