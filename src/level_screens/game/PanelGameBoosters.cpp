// The buttons of the bottom bar, their guides, and the pause button.

#include <array>
#include <utility>

#include "engine/core/Log.h"
#include "framework/analytics/GAnalyticKey.h"
#include "framework/core/Utils.h"
#include "framework/panels/UIManager.h"
#include "framework/ports/Analytics.h"
#include "framework/state/StatusManager.h"
#include "framework/text/UIExtension.h"
#include "framework/widgets/BtnBase.h"
#include "level_screens/game/PanelGame.h"
#include "level_screens/guides/GuideManager.h"

namespace kestrine {

// One row holds all that differs between boosters, so the functions below treat them alike. A new
// booster needs a row and a place in All().
struct PanelGame::Booster {
  GEnum_Money type;
  /// As analytics know it.
  std::string_view name;
  // A reference to the stored count, so each read gives the current stock.
  const Preference<int>& stock;
  std::string_view button, lockCover, freeTag;
  /// The level that introduces it, and the flag that holds until then.
  int level;
  std::string_view guideKey;
  FunGuideType guide;
  void (*apply)(GameManager& board);

  // A flag that was never stored reads as true, so a new player starts with the booster locked.
  // CheckGuide stores false to unlock it.
  bool Locked() const { return StatusManager::GetBool(guideKey, true); }

  static const Booster kHint, kCleaner, kShuffle;
  static std::array<const Booster*, 3> All() { return {&kHint, &kCleaner, &kShuffle}; }
};

// clang-format off
const PanelGame::Booster PanelGame::Booster::kHint{
    GEnum_Money::Hint, "hint", StatusManager::Hint, "BtnGameHint", "ImgHintLockMask", "ImgHintFree",
    GameConfig::Guide_Hint, GameConfig::Guide_Hint_Key, FunGuideType::hint,
    [](GameManager& board) { board.Hint(); }};
const PanelGame::Booster PanelGame::Booster::kCleaner{
    GEnum_Money::Cleaner, "cleaner", StatusManager::Cleaner, "BtnGameCleaner", "ImgCleanLockMask", "ImgClearFree",
    GameConfig::Guide_Clear, GameConfig::Guide_Clear_Key, FunGuideType::clear,
    [](GameManager& board) { board.Cleaner(); }};
const PanelGame::Booster PanelGame::Booster::kShuffle{
    GEnum_Money::Shuffle, "shuffle", StatusManager::Shuffle, "BtnGameShuffle", "ImgShuffleLockMask", "ImgShuffleFree",
    GameConfig::Guide_Shuffle, GameConfig::Guide_Shuffle_Key, FunGuideType::shuffle,
    [](GameManager& board) { board.Shuffle(); board.ShuffeAnim(); }};
// clang-format on

namespace {

constexpr float kButtonRest = 1.5f;
constexpr int kLastLevelWithLinkNotices = 3;

bool InGuide() { return GuideManager::Instance().InGuide(); }

}  // namespace

void PanelGame::WireBoosters() {
  for (const Booster* booster : Booster::All()) {
    // The pointer may be kept by the handler because the rows are static.
    OnClick(Get<Button>(booster->button), [this, booster] { OnBoosterClick(*booster); });
  }
}

void PanelGame::RefreshAllItmeCount() {
  for (const Booster* booster : Booster::All()) {
    Get<BtnBase>(booster->button).RefreshCount(booster->stock(), booster->type, Get(booster->freeTag));
    // The cover goes by the level number, while a press is refused by the stored flag. CheckGuide
    // brings the two together at the start of a level.
    Get(booster->lockCover).SetActive(PlayingLevelNumber() < booster->level);
  }
  // Comes after the loop, so that the bombs on the board have the last word on the cleaner's
  // badge.
  RefreshCleanerBadge();
}

void PanelGame::RefreshCleanerBadge() {
  if (PlayingLevelNumber() < Booster::kCleaner.level) return;
  const bool bombOnBoard = !_gameManager.BombGameCardList().empty();
  BtnGameCleaner->_imgTitleBg->SetActive(bombOnBoard);
  BtnGameCleaner->_textTitle->SetActive(bombOnBoard);
}

void PanelGame::OnBoosterClick(const Booster& booster) {
  if (!TakesCommands()) return;
  // A press counts as the player's move and starts a waiting clock. Its first tick runs at once
  // and may lose the level, which is why UseBooster asks TakesCommands again.
  StartGameCountDown();
  RestoreHintCountDown();
  Utils::DisableCountDown(Get(booster.button), kButtonRest);
  PlayClick();
  if (booster.type == GEnum_Money::Shuffle) Analytics::Report(GAnalyticKey::Shuffle_active);
  // Reported before the booster is used, so the count is the stock before this use.
  Analytics::Report(GAnalyticKey::Item_use, {{"level", std::to_string(LevelManager::PlayingIndex())},
                                             {"type", std::string(booster.name)},
                                             {"count", std::to_string(booster.stock())}});
  UseBooster(booster);
}

// The event's way in: it starts no clock and reports no use, but passes the same checks and pays
// the same price as the button.
void PanelGame::UseShuffle() { UseBooster(Booster::kShuffle); }

void PanelGame::UseBooster(const Booster& booster) {
  // The tick that started the clock may have been the last.
  if (!TakesCommands() || booster.Locked()) return;
  // With no bomb on the board the cleaner is refused before anything is paid.
  if (booster.type == GEnum_Money::Cleaner && _gameManager.BombGameCardList().empty()) return;

  // A guided use is free, and so is a hint for which the board asks no price. With a stock of 0 a
  // free use still works and leaves the stock at 0.
  const bool free = InGuide() || (booster.type == GEnum_Money::Hint && !_gameManager.CostHint());
  if (!free) {
    // An empty stock leads to the offer, and the booster is applied only if that popup grants it.
    if (booster.stock() <= 0) return OfferFreeItem(booster);
    booster.stock.Add(-1);
    PlayClick();
  }
  booster.apply(_gameManager);
  RefreshAllItmeCount();
}

void PanelGame::OfferFreeItem(const Booster& booster) {
  UIPanel* offer = UIManager::Instance().OpenUI(Routes::PanelPopFreeItem, UILevel::PopUI, {.itemType = booster.type});
  if (!offer) return;
  // Tied to the level, so a popup that outlives it cannot apply a booster to the next one.
  offer->OnClosed(level_, [this, &booster] {
    // The exchange clears the flag as it reads it, so one grant is used once. The booster is
    // applied directly and no stock is spent.
    if (std::exchange(FreeItemUsed, false)) booster.apply(_gameManager);
    RefreshAllItmeCount();
  });
}

void PanelGame::CheckGuide() {
  for (const Booster* booster : Booster::All()) {
    if (PlayingLevelNumber() < booster->level || !booster->Locked()) continue;
    // Each booster at or below the player's level is unlocked, but only one whose level is exactly
    // this is introduced. With a booster of level 5, a player who arrives at level 7 gets it
    // without a guide.
    StatusManager::SetBool(booster->guideKey, false);
    if (PlayingLevelNumber() == booster->level) Introduce(*booster);
  }
}

void PanelGame::Introduce(const Booster& booster) {
  auto& button = Get<BtnBase>(booster.button);
  button.RefreshTitle();
  Node& tag = Get(booster.freeTag);
  // The tag is dressed as free for as long as the guide is open. The refresh on closing puts the
  // real count back.
  tag.SetActive(true);
  tag.Get("ImgPriceGem").SetActive(false);
  UIExtension::LocalizationText(tag.Get<Text>("TextFree"), GLanguage::COMMON_FREE);

  UIPanel* guide =
      UIManager::Instance().OpenUI(Routes::PanelFunGuide, UILevel::Common, {.target = button, .type = booster.guide});
  if (guide) guide->OnClosed(this, [this] { RefreshAllItmeCount(); });
}

void PanelGame::SetBoomEvent(const GEventSetBoom& message) {
  // The flag is spent only on the guide's own level; a bomb on another level leaves it as it was.
  if (PlayingLevelNumber() != GameConfig::Guide_Boom || !StatusManager::GetBool(GameConfig::Guide_Boom_Key, true))
    return;
  StatusManager::SetBool(GameConfig::Guide_Boom_Key, false);
  UIManager::Instance().OpenUI(Routes::PanelFunGuide, UILevel::Common,
                               {.target = message.cell, .type = FunGuideType::boom});
}

void PanelGame::ShowToastGuide(FunGuideType type) {
  // Levels 1 to 3 show these notices.
  if (PlayingLevelNumber() > kLastLevelWithLinkNotices) return;
  UIManager::Instance().OpenUI(Routes::PanelFunGuide, UILevel::Common, {.type = type});
}

void PanelGame::BtnThemeClick() {
  if (!TakesCommands()) return;
  StartGameCountDown();
  if (!TakesCommands()) return;  // that tick was the last
  PlayClick();
  Analytics::Report(GAnalyticKey::click_change_album);
  UIManager::Instance().OpenUI(Routes::PanelPopTheme, UILevel::PopUI);
}

void PanelGame::OnBtnPauseClick() {
  // The pause can also be asked for by an event, without a press on this screen, so a panel or
  // guide already open has to be ruled out here.
  if (!TakesCommands() || !IsOnTop() || InGuide()) return Log::Info("PanelGame————暂停界面不展示");
  Analytics::Report(GAnalyticKey::click_pause);
  Log::Info("PanelGame————暂停界面展示");
  Utils::DisableCountDown(Get("BtnGamePause"), kButtonRest);
  Analytics::Report(GAnalyticKey::Level_pause);
  PlayClick();
  UIManager::Instance().OpenUI(Routes::PanelPopPause, UILevel::PopUI, {.caller = PauseCaller::Game});
}

}  // namespace kestrine
