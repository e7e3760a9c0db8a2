/*
 * Ties the names of screens and widgets to the C++ classes that implement them. BindLayouts is the
 * single entry point: it binds the shared widgets, the board's parts and the loading screen here,
 * then calls one function for each remaining group of screens, defined in a file of its own.
 * App::Launch calls it before it connects the services.
 */
#include "app/Bindings.h"

#include "app/PanelPreload.h"
#include "board/BoardView.h"
#include "board/cards/CardBoard.h"
#include "engine/layout/Layouts.h"
#include "framework/effects/EfxEndlessTrail.h"
#include "framework/panels/PopBase.h"
#include "framework/panels/UIBase.h"
#include "framework/screens/HomeRoutes.h"
#include "framework/wallet/BtnCoin.h"
#include "framework/widgets/AnimTheme.h"
#include "framework/widgets/BtnBase.h"
#include "framework/widgets/BtnIcon.h"
#include "framework/widgets/BtnLuckyDraw.h"
#include "framework/widgets/BtnStar.h"
#include "framework/widgets/CellAward.h"
#include "framework/widgets/ImgReward.h"
#include "framework/widgets/ImgToast.h"
#include "framework/widgets/SettingSwitches.h"
#include "framework/widgets/SmallViews.h"

namespace kestrine {
namespace {

void BindWidgets() {
  Layouts::Bind<AnimTheme>("AnimTheme");
  Layouts::Bind<BtnBase>("BtnBase");
  Layouts::Bind<BtnCoin>("BtnCoin");
  Layouts::Bind<BtnGame>("BtnGame");
  Layouts::Bind<BtnHeart>("BtnHeart");
  Layouts::Bind<BtnHome>("BtnHome");
  Layouts::Bind<BtnIcon>("BtnIcon");
  Layouts::Bind<BtnLuckyDraw>("BtnLuckyDraw");
  Layouts::Bind<BtnStar>("BtnStar");
  Layouts::Bind<CellAward>("CellAward");
  // The bound name is a separate string and need not match the class, so renaming a class leaves
  // it as it was.
  Layouts::Bind<EfxEndlessTrail>("efx_endless_trail");
  Layouts::Bind<ImgGameStar>("ImgGameStar");
  Layouts::Bind<ImgLight>("ImgLight");
  Layouts::Bind<ImgReward>("ImgReward");
  Layouts::Bind<ImgToast>("ImgToast");
  Layouts::Bind<MailPopBase>("MailPopBase");
  Layouts::Bind<PopBase>("PopBase");
  Layouts::Bind<SettingSwitches>("SettingSwitches");
  Layouts::Bind<UIBase>("UIBase");
}

void BindBoard() {
  Layouts::Bind<BoardView>("BoardView");
  // The card cells are bound in lower case, unlike BoardView and LinkLines beside them.
  Layouts::Bind<CellGameCard>("cellgamecard");
  Layouts::Bind<CellGameCardBg>("cellgamecardbg");
  Layouts::Bind<LinkLines>("LinkLines");
}

}  // namespace

// A new group needs its declaration in Bindings.h and a call here; without the call its names stay
// unbound.
void BindLayouts() {
  BindWidgets();
  BindBoard();
  Layouts::Bind<PanelPreload>(Routes::PanelPreload);
  BindLevelScreens();
  BindGuides();
  BindHomeScreens();
  BindAlbumScreens();
  BindRewardScreens();
  BindDailyScreens();
}

}  // namespace kestrine
