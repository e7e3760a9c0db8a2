/*
 * Reads and writes whole save files as text; text that cannot be used is reported and set aside,
 * and a failed write comes back as false.
 */
#include "framework/state/SaveFile.h"

#include "engine/core/Log.h"
#include "framework/core/OstraLog.h"

namespace kestrine {

std::optional<std::string> ReadSaveText(const std::filesystem::path& file, std::string_view reader) {
  std::error_code ignored;
  // A file that was never written is no damage, so it returns before anything is logged or set
  // aside. An error in the check itself also gives false and counts as missing.
  if (!std::filesystem::exists(file, ignored)) return std::nullopt;
  std::optional<std::string> text = files::Read(file);
  if (text && !text->empty()) return text;

  if (!text) OstraLog::StaticLog("读取调试", "发生错误{0}", "the file cannot be read");
  Log::Info("{}调试————读取失败，地址：{}", reader, file.string());
  SetAsideDamaged(file, text ? "it is empty" : "it cannot be read");
  return std::nullopt;
}

void SetAsideDamaged(const std::filesystem::path& file, std::string_view reason) {
  Log::Error("{} is damaged: {}", file.string(), reason);
  files::SetAside(file);
}

bool WriteSaveFile(const std::filesystem::path& file, std::string_view text, files::Access access) {
  const std::error_code error = files::Replace(file, text, access);
  if (error) Log::Error("{} could not be saved: {}", file.string(), error.message());
  return !error;
}

}  // namespace kestrine
