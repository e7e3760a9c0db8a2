/*
 * Loads the lists of guide steps from a JSON resource, and keeps in the preferences which steps
 * are finished. kFamilies ties each guide type to its list in the file and to its preference keys.
 * Load fills one vector for each list it finds, and Find looks a step up there by its id.
 */
#include "level_screens/guides/steps/GuideAssets.h"

#include <array>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/ResourceLoader.h"
#include "framework/state/JsonRecord.h"
#include "framework/state/StatusManager.h"

namespace kestrine {
namespace {

constexpr std::string_view kPath = "Data/TextData/guidedataassets";

struct Family {
  GuideType type;
  /// In the preference keys, and in the file.
  std::string_view name, list;
};
// The order must be that of GuideType, because KeyOf uses the type as an index. The names are part
// of saved keys, such as CardCollect1, so changing one would make its finished steps count as
// unfinished.
constexpr std::array<Family, 4> kFamilies{{
    {GuideType::Normal, "Normal", ""},
    {GuideType::CardCollect, "CardCollect", "CardCollect"},
    {GuideType::EnergyCollect, "EnergyCollect", "EnergyCollect"},
    {GuideType::CollectAward, "CollectAward", "CardAward"},
}};

/// The flag holds until the step is finished.
std::string KeyOf(GuideStep step) { return fmt::format("{}{}", kFamilies.at(size_t(step.guideType)).name, step.id); }

// The order in the file gives the step ids: the first entry is step 0.
std::vector<GuideItem> ReadItems(const nlohmann::ordered_json& list) {
  std::vector<GuideItem> items;
  for (const auto& entry : JsonArray(list)) {
    const JsonRecord item(entry);
    items.push_back({item.Get<int>("Level"), item.Get<std::string>("txt")});
  }
  return items;
}

}  // namespace

// The stored flag means unfinished, and defaults to true for a step that has never been saved.
bool GuideStep::Finished() const { return !StatusManager::GetBool(KeyOf(*this), true); }

void GuideStep::Finish() const { StatusManager::SetBool(KeyOf(*this), false); }

GuideAssets GuideAssets::Load() try {
  const nlohmann::ordered_json file = ParseJson(ResourceLoader::LoadText(kPath).value_or(""));
  GuideAssets assets;
  for (const Family& family : kFamilies) {
    // A list that the file lacks leaves its family out of the map, and Find then returns null.
    if (const auto* list = JsonRecord(file).Find(family.list)) assets.families_[family.type] = ReadItems(*list);
  }
  return assets;
} catch (const BadText& error) {
  Log::Error("{}: {}", kPath, error.what());
  return {};
}

const GuideItem* GuideAssets::Find(GuideStep step) const {
  const auto family = families_.find(step.guideType);
  if (family == families_.end() || step.id < 0 || step.id >= int(family->second.size())) return nullptr;
  // The pointer leads into this object's own vector, so it must not outlive the assets.
  return &family->second[step.id];
}

}  // namespace kestrine
