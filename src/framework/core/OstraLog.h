#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace kestrine {

/// The tagged debug log of the game and the SDK layer. In a message "{0}", "{1}" ... stand for the arguments.
class OstraLog {
 public:
  /// Also names the class of `object`.
  template <class Caller>
  static void Log(const Caller* object, std::string_view tag, std::string_view message, const auto&... args) {
    if (kestrine::Log::Enabled()) Write(tag, ClassName(typeid(*object)), message, {fmt::to_string(args)...});
  }

  static void StaticLog(std::string_view tag, std::string_view message, const auto&... args) {
    if (kestrine::Log::Enabled()) Write(tag, {}, message, {fmt::to_string(args)...});
  }

 private:
  static std::string ClassName(const std::type_info& type);
  static void Write(std::string_view tag, std::string_view caller, std::string_view message,
                    const std::vector<std::string>& args);
};

}  // namespace kestrine
