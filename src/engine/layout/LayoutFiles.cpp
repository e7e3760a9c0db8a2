/*
 * Finds layout files by lower-case name and turns their XML into plain element trees. The index of
 * both folders is built on the first lookup, each file is parsed on its first Find and then kept
 * in its entry, and the styles are read together when a style is first asked for. The index does
 * not change once built, so the pointers handed out stay good as long as this object lives. Broken
 * XML and ambiguous names end in a FatalError.
 */
#include "engine/layout/LayoutFiles.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/core/FatalError.h"
#include "engine/resources/ResourceLoader.h"

namespace kestrine {
namespace {

namespace fs = std::filesystem;

// Keeps attributes in the order written, which later decides which value wins; text and comments
// between elements are dropped.
LayoutElement Convert(pugi::xml_node xml) {
  LayoutElement element{.tag = xml.name(), .key = LayoutFiles::KeyOf(xml.name())};
  for (const pugi::xml_attribute attribute : xml.attributes()) {
    element.attributes.push_back({attribute.name(), attribute.value()});
  }
  for (const pugi::xml_node child : xml.children()) {
    if (child.type() == pugi::node_element) element.children.push_back(Convert(child));
  }
  return element;
}

LayoutElement ReadRoot(const fs::path& path) {
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_file(path.c_str());
  if (!result) {
    throw FatalError(fmt::format("{}: {} at byte {}", path.filename().string(), result.description(), result.offset));
  }
  return Convert(document.document_element());
}

bool HoldsSlot(const LayoutElement& element) {
  return element.key == "slot" || std::ranges::any_of(element.children, HoldsSlot);
}

LayoutFile ReadLayout(const fs::path& path) {
  LayoutFile file{.name = path.stem().string(), .root = ReadRoot(path)};
  // Takes the children out and puts back those that are not parameters. Declarations are looked
  // for directly under the root and nowhere deeper.
  for (LayoutElement& child : std::exchange(file.root.children, {})) {
    if (child.key == "param") {
      file.parameters.push_back({std::string(child.ValueOf("name")), std::string(child.ValueOf("default"))});
    } else {
      file.root.children.push_back(std::move(child));
    }
  }
  // Without a slot, children written inside a use of this layout would have nowhere to go; by
  // default they come last under the root.
  if (!HoldsSlot(file.root)) file.root.children.push_back({.tag = "Slot", .key = "slot"});
  return file;
}

}  // namespace

std::string_view LayoutElement::ValueOf(std::string_view name) const {
  const auto found = std::ranges::find(attributes, name, &Setting::name);
  return found == attributes.end() ? std::string_view() : found->value;
}

std::string LayoutFiles::KeyOf(std::string_view name) {
  std::string key(name);
  // The cast matters because tolower is undefined for negative values, which a plain char may
  // hold.
  for (char& letter : key) letter = char(std::tolower(static_cast<unsigned char>(letter)));
  return key;
}

LayoutFiles::Entries LayoutFiles::List(const fs::path& folder) {
  Entries entries;
  if (!fs::is_directory(folder)) return entries;
  for (const fs::path& path : fs::recursive_directory_iterator(folder)) {
    if (path.extension() != ".xml" || path.filename() == "styles.xml") continue;
    if (!entries.emplace(KeyOf(path.stem().string()), Entry{path}).second) {
      throw FatalError(fmt::format("there are two layouts called {}", path.filename().string()));
    }
  }
  return entries;
}

LayoutFiles::Entries& LayoutFiles::Index() {
  if (index_) return *index_;
  Entries entries;
  for (const char* folder : {"layouts", "effects"}) {
    // A folder of overrides hides only the shipped files that it has names for.
    const fs::path shipped = ResourceLoader::ShippedFolder() / folder;
    if (const auto located = ResourceLoader::Locate(folder); located && *located != shipped) {
      // A merge keeps the entries already there, so the order sets the priority: overrides come
      // before shipped files, and layouts before effects.
      entries.merge(List(*located));
    }
    entries.merge(List(shipped));
  }
  return index_.emplace(std::move(entries));
}

const LayoutFile* LayoutFiles::Find(const std::string& key) {
  const auto found = Index().find(key);
  if (found == Index().end()) return nullptr;
  Entry& entry = found->second;
  // A file that has been parsed is not read again, so later changes on disk go unnoticed.
  if (!entry.parsed) entry.parsed = ReadLayout(entry.path);
  return &*entry.parsed;
}

std::vector<std::string> LayoutFiles::Names() {
  std::vector<std::string> names;
  for (const auto& [key, entry] : Index()) names.push_back(entry.path.stem().string());
  return names;
}

const LayoutElement* LayoutFiles::FindStyle(std::string_view name) {
  if (!styles_) {
    styles_.emplace();
    const auto path = ResourceLoader::Locate("layouts/styles.xml");
    // With no styles file the map stays empty and each lookup gives null. Of two styles with one
    // name, the later wins.
    for (LayoutElement& style : path ? ReadRoot(*path).children : std::vector<LayoutElement>()) {
      const std::string styleName(style.ValueOf("name"));
      // The name belongs to the style; left in, it would be applied as the name of the node that
      // uses the style.
      std::erase_if(style.attributes, [](const auto& attribute) { return attribute.name == "name"; });
      (*styles_)[styleName] = std::move(style);
    }
  }
  const auto found = styles_->find(name);
  return found == styles_->end() ? nullptr : &found->second;
}

}  // namespace kestrine
