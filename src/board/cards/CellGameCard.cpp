/*
 * Shows one cell's card and keeps its state, while the board decides what a tap or swipe means.
 * Pointer events are filtered by whether the card can take input, then passed to the board, with a
 * memory card lifting its cover first. Changing the kind of card resets its face, and turning it
 * into a gap also strips its glow, bomb and picture. A bomb is lit and removed through the prop,
 * counts down one call at a time, and is entered in the board's bomb list for as long as it burns,
 * so the board must be set before a bomb is given.
 */
#include "board/cards/CellGameCard.h"

#include <algorithm>

#include "board/cards/CardBoard.h"
#include "engine/audio/AudioKit.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/Log.h"
#include "engine/layout/Layouts.h"
#include "engine/motion/Actions.h"
#include "engine/motion/Tweens.h"
#include "engine/widgets/Text.h"
#include "framework/analytics/GAnalyticKey.h"
#include "framework/config/SoundConfig.h"
#include "framework/core/TypedEvents.h"
#include "framework/effects/ParticleManager.h"
#include "framework/ports/Analytics.h"
#include "framework/themes/ThemeManager.h"

namespace kestrine {
namespace {

constexpr float kPeekSeconds = 1.5f;
constexpr float kBombBeat = 0.8f;
constexpr float kBombBeatSeconds = 2;

void ReportMissingPicture(int themeId, int imgId) {
  Log::Info("Debug_CellGameCard:=====================Exception==================================");
  Log::Info("the picture set has no such picture");
  Log::Info("Debug_CellGameCard:=====================Theme id:[{}]Img id:[{}]==================================",
            themeId, imgId);
  Analytics::Report(GAnalyticKey::Debug_CellGameCard_129, {{"Theme id", themeId}, {"Img id", imgId}});
}

}  // namespace

void CellGameCard::SetCell(CellPos cell) {
  cell_ = cell;
  Get<Text>("TextCardRow").SetText(fmt::format("{},", cell.row));
  Get<Text>("TextCardColumn").SetText(std::to_string(cell.column));
}

void CellGameCard::SetCard(GEnum_Card card) {
  _card = card;
  // A view is reused for new cards, so the mark and the animation of an earlier match must not
  // carry over.
  vanishing_ = false;
  RestFace();
  ImgCardBg->SetActive(card != GEnum_Card::None);
  ShowCover(card == GEnum_Card::Memory);
  if (card != GEnum_Card::None) return;

  SetHighLight(false);
  SetProp(GEnum_Prop::None);
  _imgId = 0;
  SetSiblingIndex(0);  // a gap must not take the taps meant for a card that slides over it
}

void CellGameCard::SetImgId(int imgId) {
  _imgId = imgId;
  if (const Sprite picture = ThemeManager::GetCardImgFolded(_themeId, _imgId)) {
    ImgCardIcon->SetSprite(picture);
  } else {
    // The id is stored all the same and the old sprite stays, so the card is matched by an id that
    // its picture may not show.
    ReportMissingPicture(_themeId, imgId);
  }
}

void CellGameCard::SetHighLight(bool highLight) {
  if (_highLight == highLight) return;
  _highLight = highLight;
  ImgCardLight->SetActive(highLight);
  if (highLight) SetSiblingIndex(Parent()->ChildCount());  // the glow reaches over the neighbours
}

void CellGameCard::ShowCover(bool covered) {
  ImgMysteryCard->SetActive(covered);
  ImgCardIcon->SetActive(!covered);
}

void CellGameCard::ShowMysteryCard() {
  board_->OnMemoryCardTapped();
  // The cover and the picture are never shown together, so a visible picture means the card is
  // already open. A second tap then starts no second timer.
  if (ImgCardIcon->Active()) return;
  OnMysteryCardShow();
  Delay(this, kPeekSeconds, [this] {
    // Within the 1.5 s the card may have been matched or dealt as another kind, and must not be
    // covered then.
    if (_card == GEnum_Card::Memory && !vanishing_) OnMysteryCardHide();
  });
}

void CellGameCard::SetProp(GEnum_Prop prop) {
  // Must come before the new prop is stored, since the removal looks for the old Bomb. Giving a
  // bomb to a card that has one therefore restarts it without an effect and without a second entry
  // in the list.
  OnBombRemove(prop == GEnum_Prop::None ? BombExit::Defused : BombExit::Quiet);
  _prop = prop;
  if (prop != GEnum_Prop::Bomb) return;
  OnBombSet();
  TypedEventBus::Send(GEventSetBoom{this});
}

void CellGameCard::OnBombSet() {
  ImgCardBomb->SetActive(true);
  ImgCardBombProgress->SetActive(true);
  EfxCardBombLight = Layouts::Instantiate("efx_bomb_light", Get("EfxCardBombLight"));
  tween::PunchScale(ImgCardBomb, kBombBeat, kBombBeatSeconds, {.vibrato = 1}).SetLoops(kForever);
  _bombSetDelayTime = 0;
  _bombSetUp = true;
  SetBombCountDown(board_->BombTime(*this));
  board_->_bombGameCardList.emplace_back(this);
}

void CellGameCard::SetBombCountDown(int seconds) {
  _bombCountDown = seconds;
  // The bar shows the share of the board's full time: 15 of 60 seconds fills a quarter. That time
  // is the divisor, so it has to be above 0.
  ImgCardBombProgress->SetFillAmount(float(seconds) / float(board_->BombTime(*this)));
}

void CellGameCard::OnBombCountDown() {
  if (_prop != GEnum_Prop::Bomb) return;
  // The delay uses up whole calls: 2.5 goes to 1.5, 0.5 and -0.5, so three seconds pass before the
  // countdown moves. After that, a bomb of 3 seconds fails the level on the third call.
  if (_bombSetDelayTime > 0) {
    --_bombSetDelayTime;
    return;
  }
  if (!_bombSetUp) return;
  SetBombCountDown(_bombCountDown - 1);
  if (_bombCountDown > 0) return;
  TypedEventBus::Send(GEventGameFail{GEnum_Fail::Bomb, WorldPosition()});
  OnBombRemove(BombExit::Quiet);
}

void CellGameCard::OnBombRemove(BombExit exit) {
  // Makes a repeated removal harmless, for instance when the bomb has already been taken off
  // during the fail event.
  if (_prop != GEnum_Prop::Bomb) return;
  _prop = GEnum_Prop::None;
  if (exit != BombExit::Quiet) {
    const auto effect = exit == BombExit::Defused ? "efx_chaidanqi" : "efx_endlessexp_dissapperar";
    ParticleManager::Instance().PlayParticle(effect, {}).SetWorldPosition(WorldPosition());
  }
  // The endless pulse is stopped before the scale is reset, or it would go on changing it.
  tween::KillOn(*ImgCardBomb);
  ImgCardBomb->SetScale(1);
  ImgCardBomb->SetActive(false);
  ImgCardBombProgress->SetActive(false);
  EfxCardBombLight->Destroy();
  std::erase(board_->_bombGameCardList, Ref(this));
}

bool CellGameCard::Handles(Gesture gesture) const {
  return gesture == Gesture::Click || gesture == Gesture::Drag || gesture == Gesture::Drop;
}

bool CellGameCard::TakesInput() const { return InPlay() && !_onBooster && !ImgTutorialMask->Active(); }

void CellGameCard::OnPointerClick(const PointerEvent&) {
  if (!TakesInput()) return;
  if (_card == GEnum_Card::Memory) ShowMysteryCard();
  // The tap is queued, so a memory card has shown its picture before the board gets to compare it.
  Dispatcher::Instance().QueueOnMainThread(this, [this] { HandOverTap(); });
}

void CellGameCard::OnDrag(const PointerEvent&) {
  if (TakesInput()) board_->DragCard(*this);
}

void CellGameCard::OnDrop(const PointerEvent& event) {
  auto* from = dynamic_cast<CellGameCard*>(event.dragged.Get());
  // Something other than a card may be dropped here, which gives null. Whether `from` is still in
  // play is left to `OnCardClick`, which disregards a first pick that is not.
  if (!from || !TakesInput() || from->ImgTutorialMask->Active()) return;
  if (from != this) return board_->DropChooseCard(*from, *this);
  AudioKit::PlaySound(SoundConfig::Eff_ClickCard);
  // A drag that ends on the card it began on counts as a plain tap.
  OnPointerClick(event);
}

void CellGameCard::OnEndDrag(const PointerEvent&) {
  // Asks only about the mask, so a card that went out of play during the drag still loses its
  // glow.
  if (!ImgTutorialMask->Active()) board_->DragCardEnd(*this);
}

}  // namespace kestrine
