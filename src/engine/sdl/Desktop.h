#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioKit.h"

/// What the desktop can tell or do without a window.
namespace kestrine::desktop {

std::filesystem::path UserDataFolder(const std::string& application);
/// Such as "de_DE"; from LANG where that is set.
std::string SystemLocale();
/// Hands an address to the system's browser, through no shell.
bool OpenUrl(const std::string& url);
/// Null when there is no audio device.
std::unique_ptr<Speaker> OpenSpeaker();

}  // namespace kestrine::desktop
