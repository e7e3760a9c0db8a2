#include "level_screens/tutorial/TutorialBoard.h"

#include <array>

#include "board/GameManager.h"
#include "engine/motion/Tweens.h"
#include "framework/panels/UIManager.h"

namespace kestrine {
namespace {

struct FixedPair {
  int imgId;
  CellPos first, second;
};
constexpr std::array<FixedPair, 8> kPairs{{
    {25, {3, 2}, {3, 4}},
    {1, {2, 4}, {3, 5}},
    {2, {3, 1}, {1, 5}},
    {3, {4, 1}, {5, 2}},
    {4, {1, 2}, {4, 2}},
    {5, {2, 3}, {1, 4}},
    {6, {2, 2}, {4, 5}},
    {7, {5, 1}, {2, 5}},
}};

/// What a step reveals.
struct Step {
  int picture;
  /// The masks go clear before they lift, and stay clear when they cover their cards again.
  bool clearMask = true;
};
/// Links of no, one and two turns, two pairs that do not link yet, and the rest. The masks of those two are only
/// lifted, so the next step covers their cards as before.
constexpr std::array<Step, 10> kSteps{{
    {25},
    {1},
    {2},
    {3, false},
    {4, false},
    {5},
    {4},
    {6},
    {3},
    {7},
}};
/// From here on the player has no hand to follow, and may skip.
constexpr int kFirstUnaidedStep = 5;

constexpr float kFirstStepDelay = 0.5f;
constexpr float kNextStepDelay = 1;
constexpr float kStepLeadIn = 0.01f;
constexpr float kGatherSeconds = 0.5f;
constexpr float kShrinkSeconds = 0.5f;
/// After the cards have gathered, and after they have shrunk away.
constexpr float kSkipPause = 0.5f;

constexpr char kHandTweens[] = "HandAnim";
constexpr float kHandBeat = 0.1f;
constexpr float kHandRest = 0.5f;
constexpr float kHandTravel = 0.5f;
constexpr float kHandPressed = 0.9f;

GameManager& Board() { return GameManager::Instance(); }

/// Covers every card; a mask keeps the alpha that it had.
void MaskCards() {
  for (CellGameCard* card : Board().ActiveCards()) card->ImgTutorialMask->SetActive(true);
}

void Reveal(const Step& step) {
  for (CellGameCard* card : Board().ActiveCards()) {
    if (card->ImgId() != step.picture) continue;
    if (step.clearMask) card->ImgTutorialMask->SetAlpha(0);
    card->ImgTutorialMask->SetActive(false);
  }
}

}  // namespace

void TutorialBoard::TutorialSet(Node& hand) {
  _tutorialHand = hand;
  _tutorialMark = 0;
  MaskCards();
  TutorialSetGame();
}

void TutorialBoard::TutorialSetGame() {
  for (const FixedPair& pair : kPairs) {
    for (const CellPos cell : {pair.first, pair.second}) Board().CardAt(cell).SetImgId(pair.imgId);
  }
  ProcessStepAfter(kFirstStepDelay);
}

void TutorialBoard::OnPairTested() {
  HideHand();
  HoldInput(true);
  ProcessStepAfter(kNextStepDelay);
}

void TutorialBoard::ProcessStepAfter(float seconds) {
  Delay(script_, seconds + kStepLeadIn, [this] { ProcessTutorialStep(); });
}

void TutorialBoard::ProcessTutorialStep() {
  HoldInput(false);
  if (_tutorialMark == kFirstUnaidedStep) showSkip_();
  MaskCards();
  if (_tutorialMark >= int(kSteps.size())) return;

  const Step& step = kSteps[_tutorialMark];
  Reveal(step);
  if (_tutorialMark < kFirstUnaidedStep) TutorialHandMove(step.picture);
  if (_tutorialMark == kFirstUnaidedStep) HideHand();
  ++_tutorialMark;
}

void TutorialBoard::ReviseLine(LinkPath& path) const {
  // The last pair that the hand shows is about a card in the way, so its line goes straight through that card.
  if (_tutorialMark == kFirstUnaidedStep) path = {path.front(), path.back()};
}

void TutorialBoard::TutorialHandMove(int imgID) {
  tween::KillId(kHandTweens);
  Node& hand = *_tutorialHand;
  hand.SetWorldPosition(Vec2(0));
  std::vector<Vec2> places;
  for (const CellGameCard* card : Board().ActiveCards()) {
    if (card->ImgId() == imgID) places.push_back(Board().CardBgAt(card->Cell()).WorldPosition());
  }
  if (places.size() < 2) return;

  auto& image = dynamic_cast<Image&>(hand.ChildAt(0));
  image.SetAlpha(0);
  hand.SetScale(1);
  hand.SetWorldPosition(places[0]);
  hand.SetActive(true);
  const auto press = [&hand] { return tween::Scale(hand, kHandPressed, kHandBeat).SetLoops(2, Loop::Yoyo); };
  Sequence(script_)
      .Append(tween::Fade(image, 1, kHandBeat))
      .Wait(kHandBeat)
      .Append(press())
      .Wait(kHandRest)
      .Append(tween::Move(hand, places[1], kHandTravel))
      .Append(press())
      .Wait(kHandRest)
      .Append(tween::Fade(image, 0, kHandBeat))
      .SetId(kHandTweens)
      .OnComplete(script_, [this, imgID] { TutorialHandMove(imgID); });
}

void TutorialBoard::HideHand() {
  tween::KillId(kHandTweens);
  if (_tutorialHand) _tutorialHand->SetActive(false);
}

void TutorialBoard::TutorialSkipAnim() {
  Stop();
  HoldInput(true);
  for (CellGameCard* card : Board().ActiveCards()) {
    card->SlideTo(Vec2(0), kGatherSeconds, Ease::InBack);
    tween::Scale(*card, 0, kShrinkSeconds).SetDelay(kGatherSeconds + kSkipPause);
  }
  Delay(script_, kGatherSeconds + kSkipPause + kShrinkSeconds + kSkipPause, [this] { HoldInput(false); });
}

void TutorialBoard::Stop() {
  script_.Reset();
  HideHand();
  if (holdsInput_) HoldInput(false);
}

void TutorialBoard::HoldInput(bool hold) {
  holdsInput_ = hold;
  UIManager::Instance().SetPointEnable(!hold);
}

}  // namespace kestrine
