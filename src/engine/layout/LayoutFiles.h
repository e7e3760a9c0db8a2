#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kestrine {

/// An element of a layout file, as it is written.
struct LayoutElement {
  struct Setting {
    std::string name;
    std::string value;
  };

  std::string tag;
  /// The tag in lower case.
  std::string key;
  std::vector<Setting> attributes;
  std::vector<LayoutElement> children;

  /// Empty when there is no such attribute.
  std::string_view ValueOf(std::string_view name) const;
};

/// A parsed layout file. Its tree always holds a slot, and no longer the declarations of its parameters.
struct LayoutFile {
  std::string name;
  /// With their defaults.
  std::vector<LayoutElement::Setting> parameters;
  LayoutElement root;
};

/// The layout files by name. The folders are listed once, and a file is parsed when it is first wanted.
class LayoutFiles {
 public:
  /// What a name is looked up by.
  static std::string KeyOf(std::string_view name);

  bool Has(const std::string& key) { return Index().contains(key); }
  /// Null when there is none.
  const LayoutFile* Find(const std::string& key);
  std::vector<std::string> Names();
  const LayoutElement* FindStyle(std::string_view name);

 private:
  struct Entry {
    std::filesystem::path path;
    std::optional<LayoutFile> parsed;
  };
  using Entries = std::map<std::string, Entry>;

  static Entries List(const std::filesystem::path& folder);
  Entries& Index();

  std::optional<Entries> index_;
  std::optional<std::map<std::string, LayoutElement, std::less<>>> styles_;
};

}  // namespace kestrine
