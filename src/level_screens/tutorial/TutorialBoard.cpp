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

/// The picture that each step reveals: links of no, one and two turns, two pairs that do not link yet, and the rest.
constexpr std::array kStepPictures{25, 1, 2, 3, 4, 5, 4, 6, 3, 7};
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

/// Masks every card but those of one picture.
void MaskCards(std::optional<int> revealed = {}) {
  for (CellGameCard* card : Board().ActiveCards()) card->ImgTutorialMask->SetActive(card->ImgId() != revealed);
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
  if (_tutorialMark >= int(kStepPictures.size())) return MaskCards();

  const int picture = kStepPictures[_tutorialMark];
  MaskCards(picture);
  if (_tutorialMark < kFirstUnaidedStep) TutorialHandMove(picture);
  ++_tutorialMark;
}

void TutorialBoard::ReviseLine(LinkPath& path) const {
  // The last pair that the hand shows is about a card in the way, so its line goes straight through that card.
  if (_tutorialMark == kFirstUnaidedStep) path = {path.front(), path.back()};
}

void TutorialBoard::TutorialHandMove(int imgID) {
  HideHand();
  std::vector<Vec2> places;
  for (const CellGameCard* card : Board().ActiveCards()) {
    if (card->ImgId() == imgID) places.push_back(Board().CardBgAt(card->Cell()).WorldPosition());
  }
  if (places.size() < 2) return;

  Node& hand = *_tutorialHand;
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
