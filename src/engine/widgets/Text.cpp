/*
 * Turns marked-up text into a layout when one is needed, and draws it or finds its links from
 * that. Changes to the text or its style end in Invalidate, which drops the cached layout and
 * natural width; Layout makes a new one for whoever asks next. When the rectangle grows with the
 * text, OnLayout writes the measured size back into the node. LayoutOrigin and TapArea rely on the
 * box that Layout stored, so Layout has to run before them.
 */
#include "engine/widgets/Text.h"

#include "engine/draw/Painter.h"
#include "engine/text/Lettering.h"

namespace kestrine {
namespace {

// A little under 0.6, so that a size of 60 % which rounding leaves slightly low still passes in
// Fits.
constexpr float kSmallestLegibleScale = 0.599f;
/// In ems, above and below a line of capitals.
constexpr float kTapMargin = 0.3f;

Text::Outline ReadOutline(const Attribute& attribute) {
  const auto [width, color] = attribute.SplitLast();
  return {width.AsFloat(), color.AsColor()};
}

Text::Shadow ReadShadow(const Attribute& attribute) {
  const auto [offset, color] = attribute.SplitLast();
  return {offset.AsVec2(), color.AsColor()};
}

}  // namespace

void Text::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  markup_ = Markup::Parse(text_);
  // Looking a glyph up reports it if it is missing, even from a text that never shows.
  for (const Markup::Character& character : markup_.characters) TextLayout::GlyphOf(character.code);
  Invalidate();
}

void Text::SetFontSize(float size) { Restyle(style_.fontSize, size); }

void Text::SetAlign(Vec2 place) { Restyle(style_.align, place); }

void Text::SetSpacing(float spacing) { Restyle(style_.spacing, spacing); }

void Text::SetOutline(std::optional<Outline> outline) {
  Change(outline_, outline);
  // The outline's width is also the layout's margin, so a new width lays the text out again and a
  // new colour alone does not come through here.
  Restyle(style_.margin, outline ? outline->width : 0);
}

void Text::SetGrow(Grow grow) { Restyle(grow_, grow); }

void Text::Invalidate() {
  layout_.reset();
  Redraw();
  // Has to look at naturalWidth_ before it is reset: a value there means that someone has asked
  // for it and may depend on it.
  if (grow_ != Grow::None || naturalWidth_) Relayout();
  naturalWidth_.reset();
}

const TextLayout& Text::Layout() {
  Vec2 box = glm::max(Size(), 0.f);
  // A side of 0 sets no limit, so the text takes what it needs on the side that grows.
  if (grow_ == Grow::Width) box.x = 0;
  if (grow_ == Grow::Height) box.y = 0;
  // The rectangle can change without a call to Invalidate, so the box is compared too.
  if (!layout_ || box != layoutBox_) {
    layout_ = TextLayout::Make(markup_, style_, box);
    layoutBox_ = box;
  }
  return *layout_;
}

float Text::NaturalWidth() {
  if (!naturalWidth_) naturalWidth_ = TextLayout::Make(markup_, style_, Vec2(0)).size.x;
  return *naturalWidth_;
}

bool Text::Fits() {
  const TextLayout& layout = Layout();
  return !layout.overflows && layout.fontSize >= FontSize() * kSmallestLegibleScale;
}

// Equal sizes leave the origin at the corner. On a side where the box is 0, an align of 0.5 puts
// it in the middle of the rectangle.
Vec2 Text::LayoutOrigin() const { return LocalRect().min + (Size() - layoutBox_) * style_.align; }

Rect Text::TapArea(const TextLayout& layout, const TextLayout::Letter& letter) const {
  const Vec2 pen = LayoutOrigin() + letter.pen;
  const float margin = layout.fontSize * kTapMargin;
  // Reaches beyond the capitals on both sides: at a font size of 20 the margin is 6.
  return {pen - Vec2(0, margin), pen + Vec2(letter.advance, layout.capHeight + margin)};
}

std::vector<std::pair<std::string, Vec2>> Text::Links() {
  std::vector<std::pair<std::string, Vec2>> links;
  for (size_t link = 0; link < markup_.links.size(); ++link) {
    std::vector<Vec2> centers;
    const TextLayout& layout = Layout();
    for (const TextLayout::Letter& letter : layout.letters) {
      if (letter.character.link == link) centers.push_back(TapArea(layout, letter).Center());
    }
    // Takes the middle letter, the third of five, and not the mean, which could miss the letters
    // of a link broken over two lines. A link without letters is left out.
    if (!centers.empty()) links.emplace_back(markup_.links[link], ToCanvas() * centers[centers.size() / 2]);
  }
  return links;
}

void Text::OnPointerClick(const PointerEvent& event) {
  const Vec2 point = ToCanvas().Inverse() * event.position;
  const TextLayout& layout = Layout();
  for (const TextLayout::Letter& letter : layout.letters) {
    if (!letter.character.link || !TapArea(layout, letter).Contains(point)) continue;
    const std::string id = markup_.links[*letter.character.link];  // a listener may set another text
    return onLink.Send(id);
  }
}

bool Text::SetAttribute(const Attribute& attribute) {
  const std::string_view name = attribute.name;
  const bool none = attribute.value.empty() || attribute.value == "none";
  if (name == "text") {
    SetText(attribute.value);
  } else if (name == "key") {
    if (!attribute.value.empty()) SetText(Translator::Instance().Translate(attribute.value));
  } else if (name == "fontSize") {
    SetFontSize(attribute.AsFloat());
  } else if (name == "align") {
    SetAlign(attribute.AsPlace());
  } else if (name == "wrap") {
    Restyle(style_.wrap, attribute.AsBool());
  } else if (name == "lineSpacing") {
    Restyle(style_.lineSpacing, attribute.AsFloat());
  } else if (name == "spacing") {
    SetSpacing(attribute.AsFloat());
  } else if (name == "outline") {
    SetOutline(none ? std::nullopt : std::optional(ReadOutline(attribute)));
  } else if (name == "shadow") {
    SetShadow(none ? std::nullopt : std::optional(ReadShadow(attribute)));
  } else if (name == "grow") {
    SetGrow(attribute.AsOneOf<Grow>({{"none", Grow::None}, {"width", Grow::Width}, {"height", Grow::Height}}));
  } else {
    return Graphic::SetAttribute(attribute);
  }
  return true;
}

void Text::OnLayout() {
  if (grow_ == Grow::None) return;
  const int axis = grow_ == Grow::Width ? 0 : 1;
  Vec2 delta = SizeDelta();
  // The size delta adds to the span between the anchors. If they span half of a parent 400 wide, a
  // text of 260 needs a delta of 60.
  const float span = Parent() ? Parent()->Size()[axis] * (AnchorMax() - AnchorMin())[axis] : 0;
  delta[axis] = Layout().size[axis] - span;
  SetSizeDelta(delta);
}

void Text::Draw(Painter& painter) {
  if (Alpha() <= 0 || markup_.characters.empty()) return;
  const TextLayout& layout = Layout();
  const Rect area = LocalRect();
  // Letters may stand outside the rectangle, so the visibility test is widened: a layout of 300 in
  // a width of 200 at font size 20 adds 120 on either side.
  const Vec2 overhang = glm::max(layout.size - area.Size(), 0.f) + layout.fontSize;
  if (!painter.Shows({area.min - overhang, area.max + overhang})) return;

  // The outline and the shadow lie under the whole letter and would show through it, so they fade sooner.
  const float opacity = Alpha() * painter.GroupAlpha();
  // At an Alpha of 0.5 and a group alpha of 1 the colour keeps 0.125 of its own alpha.
  const auto faded = [&](Color color) { return color.WithAlpha(color.a * Alpha() * opacity * opacity); };
  // Outline and shadow shrink with the letters: laid out at 30 instead of 40, an outline of 4
  // becomes 3.
  const float shrink = layout.fontSize / FontSize();
  const float outlineWidth = style_.margin * shrink;
  const Lettering lettering(painter, layout, LayoutOrigin());
  // The order stacks them: shadow, then outline, then letters on top.
  if (shadow_) lettering.DrawShapes(faded(shadow_->color), outlineWidth, shadow_->offset * shrink);
  if (outline_) lettering.DrawShapes(faded(outline_->color), outlineWidth, Vec2(0));
  lettering.DrawLetters(GetColor());
}

}  // namespace kestrine
