/*
 * Builds the game's data folder paths from the current scene's options and looks up its outside
 * links in the settings, keeping no copy of either.
 */
#include "framework/config/GameConfig.h"

#include "engine/core/Settings.h"
#include "engine/scene/Scene.h"

namespace kestrine {
namespace {

// Only joins the path and does not create the folder; `name` must be relative, since `/` drops
// everything before an absolute one.
std::filesystem::path SaveFolder(std::string_view name) {
  return Scene::Current().Options().dataFolder / "Kestrine" / "Data" / name;
}

}  // namespace

std::filesystem::path GameConfig::Path_Save_Data() { return SaveFolder("Save"); }
std::filesystem::path GameConfig::Path_Theme_Data() { return SaveFolder("Theme"); }
std::filesystem::path GameConfig::Path_Bg_Data() { return SaveFolder("Bg"); }
std::filesystem::path GameConfig::Path_Event_Data() { return SaveFolder("Event"); }
std::filesystem::path GameConfig::Path_Info_Data() { return SaveFolder("Info"); }

// The key is looked up again on each call.
std::string GameConfig::URL_AppIcon_Android() { return Settings::String("links.promotedAppAndroid"); }
std::string GameConfig::URL_AppIcon_iOS() { return Settings::String("links.promotedAppIos"); }
std::string GameConfig::URL_FB_Main_Page() { return Settings::String("links.socialPage"); }

}  // namespace kestrine
