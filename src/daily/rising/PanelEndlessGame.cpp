// Opening the screen, and laying out its board.

#include "daily/rising/PanelEndlessGame.h"

#include "engine/scene/Scene.h"
#include "framework/core/TestManager.h"
#include "framework/effects/ParticleManager.h"
#include "framework/panels/UIBase.h"
#include "framework/panels/UIManager.h"
#include "framework/screens/LevelRoutes.h"
#include "framework/state/OwedReward.h"
#include "framework/text/GLanguage.h"
#include "framework/text/LanguageManager.h"
#include "framework/themes/ThemeData.h"

namespace kestrine {
namespace {

constexpr int kFirstRows = 3;
/// How thick the blank row and the border cells are.
constexpr float kBorder = 40;
constexpr float kWideScreen = 0.7f;
constexpr float kSideInset = 50;
constexpr float kSideInsetOnWideScreen = 200;
constexpr Vec2 kTopCentre{0.5f, 1};

// Judged by width over height: 1536 by 2048 gives 0.75 and the wide inset of 200, while 1080 by
// 1920 gives about 0.56 and an inset of 50.
float SideInset() {
  const Vec2 screen = Scene::Current().ScreenSize();
  return screen.x / screen.y >= kWideScreen ? kSideInsetOnWideScreen : kSideInset;
}

}  // namespace

void PanelEndlessGame::OnInit() {
  Get<Text>("TextTitle")
      .SetText(LanguageManager::Format(GLanguage::DailyChallenge_Preview_Title, mData().dayIndex + 1));
  // A day without usable data still gets its title, but there is no template to take a background
  // from.
  if (HasDay()) Get<Image>("ImgBaseBg").SetSprite(mData().eventData->dailyChallengeTemplete->backGround);
}

void PanelEndlessGame::OnOpen() {
  TypedEventBus::Register<GEventGameFail>(this, [this](const GEventGameFail& message) { LevelFail(message); });
  TypedEventBus::Register<GEventGetTarget>(this, [this](const GEventGetTarget& message) { GetTarget(message); });
  using enum GEvent;
  RegisterEvent({Game_QuitWithOutSave, UI_OpenPanel, UI_ClosePanel, Game_Replay, Game_Revive, Game_Bomb_Revive});
  // The back key's popup opens without an event.
  UIManager::Instance().onPanelUpdate.Replace(this, [this] {
    if (UIManager::Instance().TopPanel() != this) StopGameCountDown();
  });
  OnClick(BtnNavBack, &PanelEndlessGame::OnBtnPauseClick);
  WireCheats();
  StartBoard();
}

void PanelEndlessGame::OnClose() {
  // Ends the screen's own play before the manager destroys the cards it works on.
  EndBoard();
  _endlessGameManager.LeaveBoard();
  // A reward still owed when the screen closes is granted here rather than left in the record.
  OwedReward::EventDay.Grant();
}

void PanelEndlessGame::ProcessMsg(GEvent event, const EventMessage&) {
  switch (event) {
    case GEvent::Game_QuitWithOutSave:
      return Quit();
    case GEvent::UI_OpenPanel:
      return StopGameCountDown();
    case GEvent::UI_ClosePanel:
      return ContinueGame();
    case GEvent::Game_Replay:
      return Restart();
    case GEvent::Game_Revive:
      // Runs under `attempt_`, so a revival belongs to the current attempt and ends with it.
      StartRoutine(attempt_, Revive());
      return;
    case GEvent::Game_Bomb_Revive:
      return BombRevive();
    default:
      return;
  }
}

void PanelEndlessGame::OnBtnPauseClick() {
  PlayClick();
  UIManager::Instance().OpenUI(Routes::PanelPopPause, UILevel::PopUI,
                               {.caller = PauseCaller::EndlessGame, .isFromDaily = true});
}

void PanelEndlessGame::WireCheats() {
  Get("CheatObject").SetActive(!TestManager::Instance().product);
  OnClick(Get<Button>("BtnCheatComplete"), &PanelEndlessGame::LevelComplete);
  OnClick(Get<Button>("BtnCheatFailDead"), [this] { LevelFail({GEnum_Fail::Dead}); });
  OnClick(Get<Button>("BtnCheatFailBomb"), [this] { LevelFail({GEnum_Fail::Bomb}); });
}

// Null until `InitGame` has laid out the first rows, so callers must be ready for no board.
const CardBoard* PanelEndlessGame::BoardInPlay() const {
  return stage_ == Stage::Starting ? nullptr : &_endlessGameManager;
}

// Guards what later steps take for granted: `LayoutGrid` divides by the column count, and dealing
// a card picks from the picture list.
bool PanelEndlessGame::HasDay() const {
  const auto& level = mData().levelData;
  return mData().eventData && level && level->column > 0 && !level->imgIdList.empty();
}

// The old board ends even when there is no day to start. The level goes to the manager before the
// routine begins, because the layout and the rows read it from there.
void PanelEndlessGame::StartBoard() {
  EndBoard();
  if (!HasDay()) return;
  InitLevelData();
  StartRoutine(attempt_, InitGame());
}

void PanelEndlessGame::InitLevelData() {
  const PanelEndlessGameData& day = mData();
  _endlessGameManager.InitGame(*day.levelData, {*ImgBoardCardBgBg, *ImgBoardCardBg, Get("ImgLinkLines")});
  // Easing applies to the first win of an event that is over: a count of 2 then gives 2, while a
  // replay or a running event gives 0.
  _isLowerDifficuly = !day.havePlayed && day.eventData->isOver ? day.eventData->lowerDifficultCount : 0;
}

// The order matters: the cell size must be known before rows are placed, and the blank row must
// come first to become row 0. `stage_` changes once the rows stand, which is when `BoardInPlay`
// starts to return the board.
Routine PanelEndlessGame::InitGame() {
  co_await EndOfFrame();  // by then the screen's areas have their sizes
  LayoutGrid();
  InitTarget();
  InitOneLine(/*blankLine=*/true, /*moveUp=*/false);
  for (int row = 0; row < kFirstRows; ++row) InitOneLine(/*blankLine=*/false, /*moveUp=*/true);
  ParticleManager::ChangeSortingOrder(EffBigFirework, kEffectOrder);
  EffBigFirework->SetActive(false);
  FailWarring(false);
  stage_ = Stage::Playing;
  ContinueGame();
}

void PanelEndlessGame::LayoutGrid() {
  const float width = GetUIBase().ImgBaseBoardBg->Size().x - 2 * SideInset();
  // Cells are square, so this serves as width and height. A base 900 wide with insets of 50 leaves
  // 800; less two borders of 40 that is 720, so 8 columns get 90 each.
  _cellHight = (width - 2 * kBorder) / float(_endlessGameManager.PlayingLevelData().column);
  // The tower keeps its height, so that a day is as hard on a tall screen as on any other.
  Tower->SetSize({width, Tower->Size().y});
  // An earlier attempt may have left the scroll raised and the holders grown, so the position and
  // both sizes are set afresh.
  ImgBoadCardScroll->SetAnchoredPosition({0, 0});
  // The holders hang from the top of the shaft and grow downwards, so the first row lies just out of sight.
  ImgBoardCardBgBg->SetSize(ImgBoadCardScroll->Size());
  ImgBoardCardBg->SetSize(ImgBoadCardScroll->Size());
}

// Adds a row to the manager's board and places its cells just below the holders' present bottom
// edge. With holders 800 wide and 1000 tall, the blank row's centre lies at -1020 and the holders
// grow to 1040; a following row of 90 is centred at -1085. Across, the left border cell is centred
// at -380 and the first card at -315.
void PanelEndlessGame::InitOneLine(bool blankLine, bool moveUp) {
  EndlessGameManager& board = _endlessGameManager;
  board.InitOneLine(blankLine);

  const float height = blankLine ? kBorder : _cellHight;
  const Vec2 holder = ImgBoardCardBgBg->Size();
  float left = -holder.x / 2;
  for (int column = 0; column < board.Columns(); ++column) {
    const bool border = column == 0 || column == board.Columns() - 1;
    const Vec2 size{border ? kBorder : _cellHight, height};
    const Vec2 place{left + size.x / 2, -holder.y - height / 2};
    left += size.x;

    CellGameCardBg& slot = board.CardBgAt({board.Rows() - 1, column});
    CellGameCard& card = board.CardAt({board.Rows() - 1, column});
    for (Node* view : std::initializer_list<Node*>{&slot, &card}) {
      // Anchored at the top, cells already placed keep their distance from it when the holder
      // grows downwards.
      view->SetAnchors(kTopCentre, kTopCentre);
      view->SetSize(size);
    }
    slot.SetLocalPosition(place);
    card.PlaceAt(place);
  }

  // Comes after placing, since the places were worked out from the height before growth.
  GrowBoard(height);
  // Raises the whole board by the new row's height: three rows of 90 lift it by 270. The blank row
  // is added without a lift.
  if (moveUp) ImgBoadCardScroll->SetAnchoredPosition(ImgBoadCardScroll->AnchoredPosition() + Vec2(0, height));
}

// Both holders grow together, because `InitOneLine` measures the slots' holder and uses the same
// places for the cards.
void PanelEndlessGame::GrowBoard(float height) {
  for (Node* holder : {&*ImgBoardCardBgBg, &*ImgBoardCardBg}) holder->SetSize(holder->Size() + Vec2(0, height));
}

}  // namespace kestrine
