/*
 * Fills a particle recipe from attributes, one per call to Read. Read finds the field that belongs
 * to the name, and the field's type selects the Parse overload that converts the value. Lists go
 * through ReadList, which converts them word by word.
 */
#include "engine/widgets/ParticleRecipe.h"

#include <sstream>

#include "engine/resources/ResourceLoader.h"

namespace kestrine {
namespace {

template <class T>
std::vector<T> ReadList(const Attribute& attribute, T (*readOne)(const Attribute&)) {
  std::vector<T> list;
  std::istringstream words{std::string(attribute.value)};
  // Each word becomes an attribute of its own under the same name, so single values and list
  // entries are converted by the same functions.
  for (std::string word; words >> word;) list.push_back(readOne({attribute.name, word}));
  if (list.empty()) attribute.Reject();
  return list;
}

void Parse(const Attribute& attribute, bool& field) { field = attribute.AsBool(); }
void Parse(const Attribute& attribute, int& field) { field = attribute.AsInt(); }
void Parse(const Attribute& attribute, float& field) { field = attribute.AsFloat(); }

void Parse(const Attribute& attribute, ParticleRecipe::Range& field) {
  const Vec2 ends = attribute.AsVec2();
  field = {ends.x, ends.y};
}

void Parse(const Attribute& attribute, ParticleRecipe::Shape& field) {
  using enum ParticleRecipe::Shape;
  field = attribute.AsOneOf<ParticleRecipe::Shape>({{"rect", Rect}, {"disc", Disc}, {"ring", Ring}});
}

void Parse(const Attribute& attribute, std::vector<float>& field) {
  // The element type is spelled out because it cannot be deduced from a lambda, which only then
  // converts to the function pointer.
  field = ReadList<float>(attribute, [](const Attribute& word) { return word.AsFloat(); });
}

void Parse(const Attribute& attribute, std::vector<Color>& field) {
  field = ReadList<Color>(attribute, [](const Attribute& word) { return word.AsColor(); });
}

void Parse(const Attribute& attribute, std::vector<Sprite>& field) {
  // Sprites are loaded while reading, so the recipe holds them and not their names.
  field = ReadList<Sprite>(attribute, [](const Attribute& word) { return ResourceLoader::LoadSprite(word.value); });
}

}  // namespace

bool ParticleRecipe::Read(const Attribute& attribute) {
  // Stores the value only if the name matches, and tells whether it did. Each chain below
  // therefore stops at its match, and as the names are all different, one call fills at most one
  // field. Some names differ from their fields: particleSize goes to width.
  const auto is = [&](std::string_view name, auto& field) {
    if (attribute.name == name) Parse(attribute, field);
    return attribute.name == name;
  };
  const bool timing = is("delay", delay) || is("duration", duration) || is("loop", loop) || is("prewarm", prewarm) ||
                      is("burst", burst) || is("rate", rate) || is("spacing", spacing);
  const bool flight = is("shape", shape) || is("canvasSpace", inCanvasSpace) || is("life", life) ||
                      is("speed", speed) || is("direction", direction) || is("spread", spread) ||
                      is("gravity", gravity) || is("drag", drag) || is("sway", sway);
  const bool look = is("sprite", sprites) || is("colors", colors) || is("particleSize", width) || is("angle", angle) ||
                    is("spin", spin) || is("flutter", flutter) || is("spinning", spinning) || is("aligned", aligned) ||
                    is("additive", additive);
  const bool ageing = is("sizeOverLife", sizeOverLife) || is("alphaOverLife", alphaOverLife) ||
                      is("angleOverLife", angleOverLife) || is("colorOverLife", colorOverLife);
  // Checked after the value has been stored, and on every call, so a duration of 0 or less is
  // rejected.
  if (duration <= 0) attribute.Reject();
  return timing || flight || look || ageing;
}

}  // namespace kestrine
