/*
 * Builds node trees from layout files, where an element is either a class with a factory or a
 * template, which is another layout file. A template's parameters take their values from the
 * attributes of the element that uses it, and its slot is filled with that element's children.
 * Attributes are applied from the innermost template outwards, so the user of a template has the
 * last word. Once the whole tree stands, its nodes are told of their creation, deepest first, and
 * queued to start.
 */
#include "engine/layout/Layouts.h"

#include <algorithm>
#include <cctype>
#include <list>

#include "engine/core/FatalError.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/Line.h"
#include "engine/widgets/NumberField.h"
#include "engine/widgets/Particles.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"

namespace kestrine {
namespace {

// Templates or styles that nest deeper than this contain themselves.
constexpr int kDeepestNesting = 32;

/// One use of a layout file: what its parameters stand for, and where the children for its slot are written.
struct Use {
  // Uses form a chain through outer, with each one living on the stack of the call that builds its
  // layout.
  const LayoutFile& file;
  /// The element that names the file, and the use that the element belongs to; null for the outermost layout.
  const LayoutElement* element = nullptr;
  const Use* outer = nullptr;
  int depth = 0;
  std::vector<Attribute> parameters;

  [[noreturn]] void Fail(std::string_view problem) const {
    throw FatalError(fmt::format("{}.xml: {}", file.name, problem));
  }
};

/// An attribute with its styles and parameters worked out.
struct Assignment {
  Attribute attribute;
  /// It has set a template's parameter, so the node does not get it.
  bool taken = false;
};

/// What the elements that use a layout hand to its root element.
struct Handover {
  const Layouts::Factory* factory = nullptr;
  // Runs from the nearest using element to the outermost, so that the last match is the strongest.
  // The entries point into vectors of calls still running, so that taking one is seen by the
  // element that owns it.
  std::vector<Assignment*> assignments;
};

template <class T, class... Args>
Layouts::Factory FactoryOf(Args... args) {
  return [=] { return std::make_unique<T>(args...); };
}

int DepthOf(const Node& node) { return node.Parent() ? DepthOf(*node.Parent()) + 1 : 0; }

/// The longest parameter whose name `text` begins with.
const Attribute* ParameterAt(std::string_view text, const Use& use) {
  // With parameters size and sizeMax, the text sizeMax matches both and the longer one is meant;
  // the order of declaration does not matter.
  const Attribute* longest = nullptr;
  for (const Attribute& parameter : use.parameters) {
    if (!text.starts_with(parameter.name)) continue;
    if (!longest || parameter.name.size() > longest->name.size()) longest = &parameter;
  }
  return longest;
}

}  // namespace

/// Makes the nodes of one layout, with those of all the templates that it uses.
class Layouts::Builder {
 public:
  explicit Builder(Layouts& layouts) : layouts_(layouts) {}

  Node& Build(const LayoutFile& file, Node& parent) {
    Node& root = MakeLayout({.file = file}, parent, {.factory = FactoryFor(LayoutFiles::KeyOf(file.name))});
    // Children thus finish OnCreate before their parent starts it, and the stable sort keeps nodes
    // of one depth in the order they were made.
    std::ranges::stable_sort(made_, std::greater(), &Made::depth);
    for (const Made& made : made_) {
      made.node->OnCreate();
      Scene::Current().QueueStart(*made.node);
    }
    return root;
  }

 private:
  struct Made {
    Node* node;
    int depth;
  };

  // Gives null for a name that has no class, which for a layout's root means a plain Node unless
  // its own tag names a class.
  const Factory* FactoryFor(const std::string& key) const {
    const auto found = layouts_.factories_.find(key);
    return found == layouts_.factories_.end() ? nullptr : &found->second;
  }

  Node& MakeLayout(Use use, Node& parent, const Handover& handover) {
    if (use.depth > kDeepestNesting) use.Fail("the layout contains itself");
    for (const auto& [name, fallback] : use.file.parameters) {
      // Parameters are added one by one, so a default may refer to those declared above it. The
      // text comes from the file being used, hence its own use.
      std::string_view value = Substitute(fallback, use);
      for (Assignment* given : handover.assignments) {
        // A value already taken by an outer template is not handed on to one nested at its root.
        if (given->taken || given->attribute.name != name) continue;
        value = given->attribute.value;
        // Marked even when a later assignment of the same name wins, so that none of them reaches
        // the node as an attribute.
        given->taken = true;
      }
      use.parameters.push_back({name, value});
    }
    return MakeElement(use.file.root, use, parent, handover);
  }

  Node& MakeElement(const LayoutElement& element, const Use& use, Node& parent, const Handover& handover) {
    const bool isRoot = &element == &use.file.root;
    std::vector<Assignment> assignments;
    // Goes in first, so that a name written on the root replaces the file's name.
    if (isRoot) assignments.push_back({{"name", use.file.name}});
    Resolve(element, use, assignments);

    // A class bound to the outer layout beats the one that the root's own tag would give.
    const Factory* factory = handover.factory ? handover.factory : FactoryFor(element.key);
    const LayoutFile* file = layouts_.files_.Find(element.key);
    // A root may be written as the class that is bound to its own file.
    if (!file || (isRoot && file == &use.file)) {
      if (!file && !FactoryFor(element.key)) use.Fail(fmt::format("there is no element {}", element.tag));
      Node& node = parent.Adopt(factory ? (*factory)() : std::make_unique<Node>());
      made_.push_back({&node, DepthOf(node)});
      // The order matters: own attributes first, then the children, and the sets last because
      // their targets may be among those children.
      Apply(assignments, element, use, node);
      MakeChildren(element, use, node);
      ApplySets(element, use, node);
      return node;
    }

    Handover inner{.factory = factory};
    // These pointers hold as long as the vector does not grow, so everything must be resolved
    // before this.
    for (Assignment& assignment : assignments) inner.assignments.push_back(&assignment);
    inner.assignments.insert(inner.assignments.end(), handover.assignments.begin(), handover.assignments.end());
    Node& node = MakeLayout({*file, &element, &use, use.depth + 1}, parent, inner);
    // The template has applied its own attributes by now, so this overrides them: a width of 100
    // on its root gives way to 200 written here.
    Apply(assignments, element, use, node);
    ApplySets(element, use, node);
    return node;
  }

  void MakeChildren(const LayoutElement& element, const Use& use, Node& parent) {
    for (const LayoutElement& child : element.children) {
      if (child.key == "slot") {
        // The slot's children belong to the file that wrote them, so they are made with the outer
        // use and see its parameters. The outermost layout has no using element, and its slot
        // stays empty.
        if (use.element) MakeChildren(*use.element, *use.outer, parent);
      } else if (child.key != "set") {
        MakeElement(child, use, parent, {});
      }
    }
  }

  void ApplySets(const LayoutElement& element, const Use& use, Node& node) {
    for (const LayoutElement& set : element.children) {
      if (set.key != "set") continue;
      const std::string_view path = Substitute(set.ValueOf("target"), use);
      Node* target = node.FindNode(path);
      if (!target) use.Fail(fmt::format("{} has no {} to set", element.tag, path));
      std::vector<Assignment> assignments;
      Resolve(set, use, assignments);
      // The target says where to look and is no attribute of the node found.
      std::erase_if(assignments, [](const Assignment& given) { return given.attribute.name == "target"; });
      Apply(assignments, set, use, *target);
      MakeChildren(set, use, *target);
      ApplySets(set, use, *target);
    }
  }

  void Resolve(const LayoutElement& element, const Use& use, std::vector<Assignment>& assignments, int depth = 0) {
    if (depth > kDeepestNesting) use.Fail("a style starts from itself");
    assignments.reserve(assignments.size() + element.attributes.size());
    for (const auto& [name, written] : element.attributes) {
      const std::string_view value = Substitute(written, use);
      // A parameter that comes out empty leaves the node's own value alone, while an attribute
      // written as empty is passed on.
      if (value.empty() && !written.empty()) continue;
      if (name != "style") {
        assignments.push_back({{name, value}});
      } else if (const LayoutElement* style = layouts_.files_.FindStyle(value)) {
        // A style unfolds at the place where it is written: attributes after it override it, and
        // it overrides those before. Its parameters are those of the use at hand.
        Resolve(*style, use, assignments, depth + 1);
      } else {
        use.Fail(fmt::format("there is no style {}", value));
      }
    }
  }

  std::string_view Substitute(std::string_view text, const Use& use) {
    // Text without a mark is returned as a view of the original, with no copy.
    if (text.find('$') == text.npos) return text;
    // A list keeps its strings in place as it grows, so the views returned earlier stay valid.
    std::string& result = substituted_.emplace_back();
    // With size set to 12, "$size px" becomes "12 px", while "$5" stays as it is because no letter
    // follows the mark. An inserted value is not searched for marks again.
    for (size_t mark; (mark = text.find('$')) != text.npos;) {
      result += text.substr(0, mark);
      text.remove_prefix(mark + 1);
      if (const Attribute* parameter = ParameterAt(text, use)) {
        result += parameter->value;
        text.remove_prefix(parameter->name.size());
      } else if (!text.empty() && std::isalpha(static_cast<unsigned char>(text.front()))) {
        use.Fail(fmt::format("there is no parameter ${}", text));
      } else {
        result += '$';
      }
    }
    return result += text;
  }

  static void Apply(const std::vector<Assignment>& assignments, const LayoutElement& element, const Use& use,
                    Node& node) {
    // Adds the file, element and node to the message, since the node that rejects a value does not
    // know where it was written.
    try {
      for (const auto& [attribute, taken] : assignments) {
        if (!taken && !node.SetAttribute(attribute)) throw FatalError(fmt::format("no attribute {}", attribute.name));
      }
    } catch (const FatalError& error) {
      use.Fail(fmt::format("{} {}: {}", element.tag, node.Name(), error.what()));
    }
  }

  Layouts& layouts_;
  std::vector<Made> made_;
  /// Holds the text of the attributes that had parameters in them.
  std::list<std::string> substituted_;
};

// The keys are in lower case because they are looked up by KeyOf, which makes tags indifferent to
// case.
Layouts::Layouts()
    : factories_{{"node", FactoryOf<Node>()},
                 {"image", FactoryOf<Image>()},
                 {"text", FactoryOf<Text>()},
                 {"line", FactoryOf<Line>()},
                 {"particles", FactoryOf<Particles>()},
                 {"button", FactoryOf<Button>()},
                 {"toggle", FactoryOf<Toggle>()},
                 {"togglegroup", FactoryOf<ToggleGroup>()},
                 {"scrollview", FactoryOf<ScrollView>()},
                 {"row", FactoryOf<LayoutGroup>(LayoutGroup::Flow::Row)},
                 {"column", FactoryOf<LayoutGroup>(LayoutGroup::Flow::Column)},
                 {"grid", FactoryOf<LayoutGroup>(LayoutGroup::Flow::Grid)},
                 {"numberfield", FactoryOf<NumberField>()}} {}

void Layouts::Bind(std::string_view name, Factory factory) {
  // Binding a name again replaces its factory, the built-in ones included. A name that matches a
  // layout file sets the class of that layout's root.
  factories_[LayoutFiles::KeyOf(name)] = std::move(factory);
}

bool Layouts::Has(std::string_view name) { return Instance().files_.Has(LayoutFiles::KeyOf(name)); }

std::vector<std::string> Layouts::Names() { return Instance().files_.Names(); }

Node& Layouts::Build(std::string_view name, Node& parent) {
  const LayoutFile* file = files_.Find(LayoutFiles::KeyOf(name));
  if (!file) throw FatalError(fmt::format("there is no layout {}", name));
  // The builder and its substituted texts last for this one call, which ends after the nodes have
  // been created and queued.
  return Builder(*this).Build(*file, parent);
}

}  // namespace kestrine
