/*
 * Turns a tag, an optional class name and a message with numbered placeholders into one line of
 * the debug log.
 */
#include "framework/core/OstraLog.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>
#include <fmt/args.h>

namespace kestrine {

std::string OstraLog::ClassName(const std::type_info& type) {
  // The demangler allocates its result with malloc, hence `std::free` as the deleter; on failure
  // it returns null and the raw type name is used.
  const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                        std::free);
  const std::string full = readable ? readable.get() : type.name();
  // Without a colon `rfind` gives npos, and npos + 1 wraps to 0, which keeps the whole name.
  return full.substr(full.rfind(':') + 1);
}

void OstraLog::Write(std::string_view tag, std::string_view caller, std::string_view message,
                     const std::vector<std::string>& args) {
  std::string format = "[Ostra] ";
  for (const std::string_view label : {tag, caller}) {
    if (!label.empty()) format += fmt::format("[{}] ", label);
  }
  format += message;

  fmt::dynamic_format_arg_store<fmt::format_context> store;
  for (const std::string& arg : args) store.push_back(arg);
  try {
    kestrine::Log::Info("{}", fmt::vformat(format, store));
  } catch (const fmt::format_error&) {
    kestrine::Log::Info("Format exception while logging message {{ {} }} with arguments {{ {} }}", format,
                        fmt::join(args, ","));
  }
}

}  // namespace kestrine
