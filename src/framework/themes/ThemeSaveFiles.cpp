/*
 * Turns albums, backgrounds and events into JSON and back. Loading goes from LoadList through
 * ParseList to the ReadFields overload for the record's type, and writing goes from WriteList to
 * the matching ToJson. A field survives the round trip only if both overloads use the same key.
 * The link to the table row is written as null and not read, so the caller has to set it again
 * after loading.
 */
#include "framework/themes/ThemeSaveFiles.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "framework/config/GameConfig.h"
#include "framework/dates/IsoDate.h"
#include "framework/state/SaveFile.h"

namespace kestrine {
namespace {

using Json = nlohmann::ordered_json;

std::filesystem::path AlbumFile() { return GameConfig::Path_Theme_Data() / GameConfig::Path_Theme_File; }
std::filesystem::path BackgroundFile() { return GameConfig::Path_Bg_Data() / GameConfig::Path_Bg_File; }
std::filesystem::path EventFile() { return GameConfig::Path_Event_Data() / GameConfig::Path_Event_File; }

// The id is missing here because ParseList reads it before it calls any ReadFields.
void ReadFields(const JsonRecord& record, ThemeData& album) {
  record.Read("onUse", album.onUse);
  record.Read("unlock", album.unlock);
  record.Read("unlockTime", album.unlockTime);
  record.Read("isNew", album.isNew);
  record.Read("rewardVideoCount", album.rewardVideoCount);
}

// The ordered JSON type keeps the keys in the order given here.
Json ToJson(const ThemeData& album) {
  return {
      {"id", album.id},           {"onUse", album.onUse},
      {"unlock", album.unlock},   {"unlockTime", album.unlockTime},
      {"isNew", album.isNew},     {"rewardVideoCount", album.rewardVideoCount},
      {"themeTemplete", nullptr},
  };
}

void ReadFields(const JsonRecord& record, BackGroundData& background) {
  record.Read("onUse", background.onUse);
  record.Read("unlock", background.unlock);
  record.Read("unlockTime", background.unlockTime);
  record.Read("haveUsed", background.haveUsed);
}

// inTry is written but not read back, so a loaded background has its default value.
Json ToJson(const BackGroundData& background) {
  return {
      {"id", background.id},       {"onUse", background.onUse},           {"unlock", background.unlock},
      {"inTry", background.inTry}, {"unlockTime", background.unlockTime}, {"haveUsed", background.haveUsed},
      {"groundTemplete", nullptr},
  };
}

void ReadFields(const JsonRecord& record, DailyEventData& event) {
  record.Read("isStart", event.isStart);
  record.Read("isOver", event.isOver);
  record.Read("isComplete", event.isComplete);
  record.Read("nowPlayLevelIndex", event.nowPlayLevelIndex);
  record.Read("unlockTime", event.unlockTime);
  record.Read("lowerDifficultCount", event.lowerDifficultCount);
  // A date that does not read is no reason to give up the days that were won.
  const IsoDate start = ParseIsoDate(record.Get<std::string>("startDate")).value_or(IsoDate());
  // The date and its offset share one string in the file, so they are read together, and a string
  // that does not parse resets both.
  event.startDate = start.local;
  event.startUtcOffset = start.utcOffset;
}

Json ToJson(const DailyEventData& event) {
  return {
      {"id", event.id},
      {"isStart", event.isStart},
      {"isOver", event.isOver},
      {"isComplete", event.isComplete},
      {"nowPlayLevelIndex", event.nowPlayLevelIndex},
      {"unlockTime", event.unlockTime},
      {"startDate", FormatIsoDate({event.startDate, event.startUtcOffset})},
      {"lowerDifficultCount", event.lowerDifficultCount},
      {"dailyChallengeTemplete", nullptr},
  };
}

// Builds the whole list or none of it: a record without an id throws, and the records read before
// it are dropped with the local list. The id is required because it is what ties a record to its
// table row.
template <class Record>
std::vector<Record> ParseList(std::string_view text) {
  // Held in a variable so that the parsed text outlives the loop, whose entries are read by
  // reference.
  const Json json = ParseJson(text);
  std::vector<Record> list;
  for (const Json& entry : JsonArray(json)) {
    const JsonRecord record(entry);
    if (!record.Find("id")) throw BadText("a record has no id");
    // The record joins the list with only its id set, and ReadFields then fills it in place.
    list.push_back({.id = record.Get<int>("id")});
    ReadFields(record, list.back());
  }
  return list;
}

// An empty result is a normal start: initBackGroundData and InitDailyEventData then build a
// first-run record for each row.
template <class Record>
std::vector<Record> LoadList(const std::filesystem::path& file) {
  return LoadSaveFile(file, "ThemeManager", ParseList<Record>).value_or(std::vector<Record>());
}

// The pointers must not be null. Backgrounds and events are matched by id when they are loaded, so
// the order of the list does not matter to them.
template <class Record>
void WriteList(const std::filesystem::path& file, const std::vector<Record*>& list) {
  // Starts as an array because a default Json is null, and an empty list would then be written as
  // null instead of [].
  Json json = Json::array();
  for (const Record* record : list) json.push_back(ToJson(*record));
  if (WriteSaveFile(file, JsonText(json))) Log::Info("ThemeManager调试————保存成功");
}

}  // namespace

std::vector<ThemeData> LoadThemeSaveData() { return LoadList<ThemeData>(AlbumFile()); }
std::vector<BackGroundData> LoadBgSaveData() { return LoadList<BackGroundData>(BackgroundFile()); }
std::vector<DailyEventData> LoadEventSaveData() { return LoadList<DailyEventData>(EventFile()); }

void WriteSaveData(const std::vector<ThemeData*>& albums) { WriteList(AlbumFile(), albums); }
void WriteSaveData(const std::vector<BackGroundData*>& backgrounds) { WriteList(BackgroundFile(), backgrounds); }
void WriteSaveData(const std::vector<DailyEventData*>& events) { WriteList(EventFile(), events); }

}  // namespace kestrine
