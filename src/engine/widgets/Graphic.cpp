/*
 * Hands the colour, opacity and pointer attributes to their setters and passes other names to
 * Node, returning its answer.
 */
#include "engine/widgets/Graphic.h"

namespace kestrine {

bool Graphic::SetAttribute(const Attribute& attribute) {
  if (attribute.name == "color") {
    SetColor(attribute.AsColor());
  } else if (attribute.name == "alpha") {
    SetAlpha(attribute.AsFloat());
  } else if (attribute.name == "hit") {
    SetCatchesPointer(attribute.AsBool());
  } else {
    return Node::SetAttribute(attribute);
  }
  return true;
}

}  // namespace kestrine
