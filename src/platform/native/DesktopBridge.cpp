/*
 * Answers questions about the device from uname, the locale in the scene's options and a stored
 * id, and turns requests to share, rate or show an app into pages for Browser. The bridge keeps no
 * state of its own, so each call asks the system or the settings again. Sharing and rating pass
 * their setting on unchecked, because Browser::Open turns away an empty address.
 */
#include "platform/native/DesktopBridge.h"

#include <sys/utsname.h>

#include "engine/core/Settings.h"
#include "engine/scene/Scene.h"
#include "platform/native/Browser.h"
#include "platform/native/Identifiers.h"

namespace kestrine {
namespace {

struct Region {
  std::string_view code;
  std::string_view name;
};

// Where the game's languages are spoken most. Any other region goes by its code.
constexpr Region kRegions[] = {
    {"AR", "Argentina"}, {"AT", "Austria"},        {"AU", "Australia"},     {"BE", "Belgium"},
    {"BR", "Brazil"},    {"CA", "Canada"},         {"CH", "Switzerland"},   {"CL", "Chile"},
    {"CN", "China"},     {"CO", "Colombia"},       {"DE", "Germany"},       {"ES", "Spain"},
    {"FR", "France"},    {"GB", "United Kingdom"}, {"HK", "Hong Kong"},     {"IE", "Ireland"},
    {"IN", "India"},     {"IT", "Italy"},          {"JP", "Japan"},         {"KR", "South Korea"},
    {"MX", "Mexico"},    {"NZ", "New Zealand"},    {"PT", "Portugal"},      {"RU", "Russia"},
    {"SG", "Singapore"}, {"TW", "Taiwan"},         {"US", "United States"}, {"ZA", "South Africa"},
};

std::string RegionOf(std::string_view locale) {
  // Cuts off encoding and modifier first, because "UTF-8" holds a separator too: "de_AT.UTF-8"
  // becomes "de_AT" and gives "Austria", where the uncut text would give "8".
  locale = locale.substr(0, locale.find_first_of(".@"));
  // The last separator counts, so the script in "zh-Hant-TW" is passed over and the result is
  // "Taiwan". A bare "en" has no region.
  const size_t separator = locale.find_last_of("_-");
  if (separator == locale.npos) return "Unknown";
  const std::string_view code = locale.substr(separator + 1);
  const Region* region = std::ranges::find(kRegions, code, &Region::code);
  return std::string(region == std::end(kRegions) ? code : region->name);
}

}  // namespace

DeviceFacts DesktopBridge::Facts() {
  utsname system{};
  uname(&system);
  return {.model = fmt::format("Desktop {}", system.machine),
          .name = system.nodename,
          .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
          .region = RegionOf(Scene::Current().Options().locale)};
}

std::string DesktopBridge::GetUUID() { return InstallId("Device_UUID"); }

void DesktopBridge::ShareGame() { Browser::Instance().Open(Settings::String("links.share")); }

void DesktopBridge::RateUs() { Browser::Instance().Open(Settings::String("links.rating")); }

void DesktopBridge::launchAppDetail(const std::string& packageId) {
  const std::string& store = Settings::String("links.storePrefix");
  // Both parts are needed: the prefix alone could still pass as a web address and open a page that
  // belongs to no app.
  if (!store.empty() && !packageId.empty()) Browser::Instance().Open(store + packageId);
}

}  // namespace kestrine
