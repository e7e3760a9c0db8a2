#pragma once

#include <vector>

#include "framework/themes/ThemeData.h"

// The save files of the albums, the backgrounds and the events. A missing or damaged file gives no records, and the
// records that are read have no table row yet.

namespace kestrine {

std::vector<ThemeData> LoadThemeSaveData();
std::vector<BackGroundData> LoadBgSaveData();
std::vector<DailyEventData> LoadEventSaveData();

void WriteSaveData(const std::vector<ThemeData*>& albums);
void WriteSaveData(const std::vector<BackGroundData*>& backgrounds);
void WriteSaveData(const std::vector<DailyEventData*>& events);

}  // namespace kestrine
