#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Manager.h"
#include "engine/layout/LayoutFiles.h"
#include "engine/scene/Node.h"

namespace kestrine {

/// Builds nodes from the XML files in layouts/ and effects/ (docs/layouts.md). Names match in any letter case.
class Layouts : public Singleton<Layouts> {
 public:
  using Factory = std::function<std::unique_ptr<Node>()>;

  Layouts();

  /// Lets the element or layout `name` be made as a `T`.
  template <class T>
  static void Bind(std::string_view name) {
    Instance().Bind(name, [] { return std::make_unique<T>(); });
  }
  void Bind(std::string_view name, Factory factory);

  /// Whether there is a layout file of that name.
  static bool Has(std::string_view name);
  /// The name of every layout file, in alphabetical order.
  static std::vector<std::string> Names();
  /// Makes the layout `name` as the last child of `parent`. A missing or faulty one throws a `FatalError`.
  template <class T = Node>
  static T& Instantiate(std::string_view name, Node& parent) {
    return dynamic_cast<T&>(Instance().Build(name, parent));
  }

 private:
  class Builder;

  Node& Build(std::string_view name, Node& parent);

  LayoutFiles files_;
  std::unordered_map<std::string, Factory> factories_;
};

}  // namespace kestrine
