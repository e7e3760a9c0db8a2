/*
 * Drives the pointer with presses, moves and releases at canvas points and compares what the
 * widgets note down with the expected order. Buttons and pieces made by Add append to one shared
 * list, which Heard hands over and empties, so a check covers what happened since the last one.
 * Later tests also read scroll positions and a field's value, after stepping frames for glides and
 * tweens.
 */
#include <gmock/gmock.h>

#include "engine/TestScene.h"
#include "engine/input/Pointer.h"
#include "engine/motion/Tweens.h"
#include "engine/widgets/NumberField.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"

namespace kestrine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Notes = std::vector<std::string>;

/// Takes clicks, drags and drops, as a card does.
class Piece : public Image {
 public:
  bool Handles(Gesture gesture) const override { return gesture != Gesture::Press && gesture != Gesture::Scroll; }
  void OnPointerClick(const PointerEvent&) override { notes->push_back("click " + Name()); }
  void OnDrop(const PointerEvent& event) override { notes->push_back(event.dragged->Name() + " on " + Name()); }
  void OnEndDrag(const PointerEvent&) override { notes->push_back("end " + Name()); }

  Notes* notes = nullptr;
};

/// Points are on the canvas.
class PointerTest : public TestScene {
 protected:
  template <class T>
  T& Add(Node& parent, std::string name, Vec2 at = Vec2(0), Vec2 size = Vec2(200)) {
    T& node = parent.AddChild<T>(name);
    node.SetSize(size);
    node.SetAnchoredPosition(at);
    if constexpr (std::is_same_v<T, Button>) node.onClick.Add(node, [this, name] { notes.push_back(name); });
    if constexpr (std::is_same_v<T, Piece>) node.notes = &notes;
    return node;
  }

  /// 400 high, onto 2400 of content.
  ScrollView& AddList() {
    auto& list = Add<ScrollView>(canvas, "List", Vec2(0), Vec2(400));
    // Centred at -1000 and 2400 high, the content has its top at 200, level with the list's, which
    // is position 0; the range to scroll is 2400 - 400 = 2000.
    Add<Node>(list, "Content", {0, -1000}, {400, 2400});
    return list;
  }

  void Press(Vec2 at) { pointer.Press(scene.CanvasToScreen(at)); }
  void Release(Vec2 at) { pointer.Release(scene.CanvasToScreen(at)); }
  void Tap(Vec2 at) {
    Press(at);
    Release(at);
  }
  // Spreads the way over five frames, so that the movement has a speed, and leaves the pointer
  // down for the caller to release.
  void Pull(Vec2 from, Vec2 to) {
    Press(from);
    for (int step = 1; step <= 5; ++step) {
      pointer.Move(scene.CanvasToScreen(glm::mix(from, to, step / 5.f)));
      Frames();
    }
  }
  Notes Heard() { return std::exchange(notes, {}); }

  Pointer& pointer = Pointer::Instance();
  Notes notes;
};

TEST_F(PointerTest, ATapGoesToTheTopmostImageAndBubbles) {
  auto& low = Add<Button>(canvas, "Low");
  Add<Image>(low, "Ear", {300, 0}).SetAlpha(0);
  auto& high = Add<Button>(canvas, "High");
  // Ear lies outside High and is fully transparent, yet it takes the second tap and passes it up
  // to Low.
  Tap({0, 0});
  Tap({300, 0});
  EXPECT_THAT(Heard(), ElementsAre("High", "Low"));

  // Clipping cuts Ear off, as it lies outside Low's 200 square, and the swallowed tap reaches
  // neither High nor Low beneath it.
  low.SetClips(true);
  Tap({300, 0});
  high.SetInputMode(InputMode::Swallow);
  Tap({0, 0});
  EXPECT_THAT(Heard(), IsEmpty());

  // The sorting order lifts Low over its later sibling; PassThrough then lets the tap fall to
  // High.
  low.SetSortingOrder(1);
  Tap({0, 0});
  low.SetInputMode(InputMode::PassThrough);
  high.SetInputMode(InputMode::Normal);
  Tap({0, 0});
  EXPECT_THAT(Heard(), ElementsAre("Low", "High"));
}

TEST_F(PointerTest, WhatHappensDuringAPressCanSpoilItsClick) {
  // Each of these runs while the button is held down, after which it must stay silent and, if it
  // still exists, return to full scale.
  const std::function<void(Button&)> spoilers[] = {
      [&](Button& button) { Add<Image>(*button.Parent(), "Blocker"); },
      [](Button& button) { button.Parent()->SetInputMode(InputMode::Swallow); },
      [](Button& button) { button.SetInteractable(false); },
      [](Button& button) {
        button.SetAnchoredPosition({500, 0});
      },
      [&](Button& button) {
        Add<Button>(*button.Parent(), "Successor");
        button.Destroy();
      },
      [&](Button&) {
        scene.SetPaused(PauseReason::Background, true);
        scene.SetPaused(PauseReason::Background, false);
      },
  };
  for (const auto& spoil : spoilers) {
    Node& panel = canvas.AddChild("Panel");
    // A Ref, since one of the spoilers destroys the button; it then tests false, where a plain
    // reference would dangle.
    const Ref<Button> button = Add<Button>(panel, "Button");
    button->SetAttribute({"pressScale", "0.5"});
    Press({0, 0});
    Wait(0.2);
    // Half scale proves that the press arrived, without which the silence after the release would
    // mean nothing.
    EXPECT_EQ(button->Scale().x, 0.5f);
    spoil(*button);
    Frames();
    Release({0, 0});
    Wait(0.2);
    EXPECT_THAT(Heard(), IsEmpty()) << "case " << &spoil - spoilers;
    EXPECT_TRUE(!button || button->Scale().x == 1);
    panel.Destroy();
  }
}

TEST_F(PointerTest, OnlyTheOverlayReactsWhileItPausesTheGame) {
  Add<Button>(canvas, "Game");
  Add<Button>(scene.Overlays(), "Close", {400, 0});
  scene.SetPaused(PauseReason::Overlay, true);
  Tap({0, 0});
  Tap({400, 0});
  EXPECT_THAT(Heard(), ElementsAre("Close"));
}

TEST_F(PointerTest, ADropComesBeforeTheEndOfTheDragAndIsNoClick) {
  auto& a = Add<Piece>(canvas, "A");
  Add<Piece>(canvas, "B", {300, 0});
  const auto drag = [&](Vec2 to) {
    Pull({0, 0}, to);
    Release(to);
    return Heard();
  };
  EXPECT_THAT(drag({300, 0}), ElementsAre("A on B", "end A"));
  // 80 is still within A, which reaches 100 to each side, so A is dropped on itself; 5 is too
  // short to count as a drag.
  EXPECT_THAT(drag({80, 0}), ElementsAre("A on A", "end A"));
  EXPECT_THAT(drag({5, 0}), ElementsAre("click A"));
  EXPECT_THAT(drag({0, 500}), ElementsAre("end A"));

  Pull({0, 0}, {300, 0});
  // With the dragged piece gone, B must hear of no drop, since its note reads the name of that
  // piece.
  a.Destroy();
  Frames();
  Release({300, 0});
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(PointerTest, AFlungListGlidesToAStopAndItsButtonIsNotClicked) {
  ScrollView& list = AddList();
  Add<Button>(list.Content(), "Item", {0, 1000});
  Tap({0, 0});
  EXPECT_THAT(Heard(), ElementsAre("Item"));

  Pull({0, 0}, {0, 150});
  Release({0, 150});
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_NEAR(list.Position(), 150 / 2000.f, 1e-4);
  Wait(4);
  const float rest = list.Position();
  // More than 0.2 means over 400 units, of which the pull made 150, so the glide did the rest.
  EXPECT_GT(rest, 0.2f);
  Wait(1);
  EXPECT_EQ(list.Position(), rest);
}

TEST_F(PointerTest, AListResistsAtItsEndsAndSpringsBack) {
  ScrollView& list = AddList();
  Pull({0, 0}, {0, -400});
  EXPECT_LT(list.Position(), 0);
  EXPECT_GT(list.Position(), -400 / 2000.f);
  Release({0, -400});
  Wait(2);
  EXPECT_NEAR(list.Position(), 0, 1e-3);

  list.SetPosition(0.9f);
  // From 0.9 there are 200 units left; the pull covers 150, and what follows has to settle at 1,
  // not beyond.
  Pull({0, -150}, {0, 0});
  Release({0, 0});
  Wait(3);
  EXPECT_NEAR(list.Position(), 1, 1e-3);

  pointer.Wheel(scene.CanvasToScreen({0, 0}), 50);
  Wait(1);
  EXPECT_NEAR(list.Position(), 0, 1e-3);
}

TEST_F(PointerTest, ATweenTakesTheContentOverFromAGlide) {
  ScrollView& list = AddList();
  Pull({0, 0}, {0, 150});
  Release({0, 150});
  // Moving y from the starting -1000 to 0 is 1000 of the 2000, hence 0.5; a glide still running
  // would push it off that.
  tween::AnchorPosY(list.Content(), 0, 0.2f);
  Wait(2);
  EXPECT_FLOAT_EQ(list.Position(), 0.5f);
}

TEST_F(PointerTest, AGroupKeepsOneToggleOnAndTellsTheOldOneFirst) {
  auto& group = canvas.AddChild<ToggleGroup>();
  auto& a = Add<Toggle>(group, "A");
  auto& b = Add<Toggle>(group, "B", {300, 0});
  const Node& mark = a.AddChild("On");
  for (Toggle* toggle : {&a, &b}) {
    toggle->onValueChanged.Add(toggle, [this, toggle](bool on) { notes.push_back(toggle->Name() + (on ? "+" : "-")); });
  }
  // A goes off before B comes on, and the third tap, on B again, does nothing while the group
  // insists on one.
  for (const float x : {0, 300, 300}) Tap({x, 0});
  EXPECT_THAT(Heard(), ElementsAre("A+", "A-", "B+"));
  EXPECT_FALSE(mark.Active());

  group.SetAllowSwitchOff(true);
  Tap({300, 0});
  EXPECT_THAT(Heard(), ElementsAre("B-"));
}

TEST_F(PointerTest, ANumberFieldTakesDigitsOnceTapped) {
  auto& field = Add<NumberField>(canvas, "Field");
  const Text& text = field.AddChild<Text>();
  pointer.Type("1");
  EXPECT_EQ(field.Value(), std::nullopt);
  Tap({0, 0});
  pointer.Type("4x27\b");
  EXPECT_EQ(text.GetText(), "42");
  pointer.Type("99999999999");
  // Seven of the eleven nines fit after 42; a tenth digit would make 4,299,999,999, more than a
  // 32-bit int holds.
  EXPECT_EQ(field.Value(), 429'999'999);
}

}  // namespace
}  // namespace kestrine
