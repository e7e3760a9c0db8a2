/*
 * Registers two gallery scenes of the shared widgets. The first instantiates a page from a layout
 * embedded here and then puts its buttons, cells, reward slot and theme animation into states that
 * the markup leaves open. The second adds gems with their flight and shows a toast at the same
 * time.
 */
#include "engine/layout/Layouts.h"
#include "engine/resources/ResourceLoader.h"
#include "framework/panels/UIManager.h"
#include "framework/state/StatusManager.h"
#include "framework/text/LanguageManager.h"
#include "framework/themes/ThemeManager.h"
#include "framework/wallet/CoinManager.h"
#include "framework/widgets/AnimTheme.h"
#include "framework/widgets/BtnBase.h"
#include "framework/widgets/CellAward.h"
#include "framework/widgets/ImgReward.h"
#include "framework/widgets/ImgToast.h"
#include "gallery/Gallery.h"

namespace kestrine {
namespace {

// The scene function finds widgets by the name attributes here, or by the tag for ImgReward and
// AnimTheme, so a renamed node must be renamed there too.
constexpr const char* kPage = R"(
<Node fill="0">
  <Backdrop/>
  <BtnStar anchor="top-left" pivot="top-left" x="40" y="-54"/>
  <Column fill="0 160 0 0" spacing="26">
    <BtnIcon color="Yellow" text="Level 18" size="640 190"/>
    <Row height="150" spacing="30">
      <BtnIcon color="Green" key="FREE" icon="icon_ad" width="480"/>
      <BtnIcon color="Green" key="FREE" icon="icon_ad" width="480" interactable="false"/>
    </Row>
    <Row height="150" spacing="30">
      <BtnIcon color="Blue" text="Revive" icon="ic_gem" iconText="200" width="560"/>
      <BtnIcon color="Blue_Green" text="A caption that is too long" width="400"/>
    </Row>
    <Row height="100" spacing="24">
      <BtnIcon color="Yellow_Green" icon="ic_gem" iconText="50" size="240 96"/>
      <BtnIcon text="Grey" size="240 96"/>
      <BtnIcon color="#e0505f" icon="ic_home" size="100"/>
      <BtnIcon color="Blue" text="Try" size="170 72"/>
      <ImgLight/><ImgGameStar/>
    </Row>
    <Row height="190" spacing="54" align="bottom">
      <BtnBase name="Counted" color="Yellow" icon="btn_hint_img" badge="true"><FreeTag/></BtnBase>
      <BtnBase name="Free" color="Yellow" icon="btn_shuffle_img" badge="true"><FreeTag/></BtnBase>
      <BtnBase name="Priced" color="Yellow" icon="btn_hint_img" badge="true"><FreeTag/></BtnBase>
      <BtnBase name="Locked" color="Yellow" icon="btn_pliers_img" badge="true" interactable="false"><FreeTag/></BtnBase>
      <BtnBase name="Plain" color="Blue" icon="btn_pliers_img"/>
    </Row>
    <Row height="230" spacing="70" align="top">
      <BtnBase color="Blue" icon="ic_music" key="SETTING_MUSIC"/>
      <BtnBase color="Blue" icon="ic_pause" size="110"/>
      <BtnLuckyDraw/>
      <ImgReward/>
    </Row>
    <Row height="180" spacing="8">
      <CellAward type="Coin" count="300" size="168"/><CellAward type="Hint" count="2" size="168"/>
      <CellAward type="Shuffle" count="1" size="168"/><CellAward type="Cleaner" count="1" size="168"/>
      <CellAward type="Bonus" count="1" size="168"/><CellAward name="Pictured" size="168"/>
    </Row>
    <AnimTheme size="500 300"/>
  </Column>
</Node>)";

void ShowEveryWidget(Game& game) {
  // The name resolves to layouts/WidgetPage.xml, which the gallery entry supplies as a resource
  // holding kPage.
  Node& page = Layouts::Instantiate("WidgetPage", UIManager::Instance().Container(UILevel::PopUI));
  // Set before the refreshes below, two of which are for the Hint type.
  StatusManager::FreeHint.Set(0);
  // Hands each button its own FreeTag child, so a name passed here must belong to a BtnBase that
  // contains one. Plain has none and is given a title instead.
  const auto stock = [&](const char* name, GEnum_Money type, int count) {
    auto& button = page.Get<BtnBase>(name);
    button.RefreshCount(count, type, button.Get("FreeTag"));
  };
  // The four calls cover a stock of 4, two different types at 0, and a stock of 2 on a button that
  // the layout makes non-interactable.
  stock("Counted", GEnum_Money::Hint, 4);
  stock("Free", GEnum_Money::Shuffle, 0);
  stock("Priced", GEnum_Money::Hint, 0);
  stock("Locked", GEnum_Money::Cleaner, 2);
  page.Get<BtnBase>("Plain").RefreshTitle({}, 0, 100);
  const Sprite picture = ResourceLoader::LoadSprite("emoji:🦊");
  // The type is None, so the picture comes from customSprite; the layout gives this cell neither
  // type nor count.
  page.Get<CellAward>("Pictured").InitCell(GEnum_Money::None, 12, {.customSprite = picture});
  auto& slot = page.Get<ImgReward>("ImgReward");
  slot.InitUI(nullptr, 20, 2);
  slot.LightOn();
  page.Get<AnimTheme>("AnimTheme").ChangeTheme(*ThemeManager::Instance().FindTheme(2));
  game.Wait(1s);
}

void ShowGemsAndAToast(Game& game) {
  CoinManager::Instance().AddCoin(50, {.numberAni = true, .flyAni = true, .fromPoint = {0, -20}});
  // The English sentence itself serves as the lookup key.
  const std::string text = LanguageManager::GetText("Failed to receive reward cuz you didn't complete watching the ad");
  ImgToast::ShowToast(UIManager::Instance().Container(UILevel::Toast), text, 2);
  game.Wait(1.5s);
}

const Gallery kWidgets({
    {"Widgets", {.level = 7, .ads = false, .resources = {{"layouts/WidgetPage.xml", kPage}}}, ShowEveryWidget},
    {"GemFlight", {}, ShowGemsAndAToast},
});

}  // namespace
}  // namespace kestrine
