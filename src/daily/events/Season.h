#pragma once

#include <string_view>

namespace kestrine {

/// What tells one of the five events from the others, beyond its row of the event table.
struct Season {
  /// The analytics events about it.
  struct Reports {
    std::string_view click, enter, clear, complete, restart;
  };

  /// Null for an id that is none of the five.
  static const Season* OfEvent(int eventId);
  /// By position in `ThemeManager::DailyEventDataList`, which is not the order of the ids; null past the fifth.
  static const Season* AtListIndex(int index);

  int eventId = 0;
  /// Its map is laid out by "Base", "ImgWayPointHolder" and "Day", each followed by this.
  std::string_view skin;
  std::string_view titleKey;
  int unlockLevel = 0;
  Reports reports;
};

}  // namespace kestrine
