#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrine {

/// A random UUID that is made on first use and then kept under that preference key. It does not come from the run's
/// seed, so no two installs share one.
std::string InstallId(std::string_view key);

/// An id that stands for this user of this computer in every install, and tells nothing about either. None where the
/// system has no machine id.
std::optional<std::string> LocalUserId();

}  // namespace kestrine
