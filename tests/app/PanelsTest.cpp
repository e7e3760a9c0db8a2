/*
 * Pins down how `UIManager` opens, stacks, hides and closes panels. Two routes, A and B, show the
 * same one-button popup, and each popup writes what happens to it into a shared trace. A test acts
 * on the manager or taps in the game, then takes the trace and compares it in order, or asks which
 * panels are open and on top.
 */
#include <gmock/gmock.h>

#include "driver/Game.h"
#include "engine/layout/Layouts.h"
#include "engine/widgets/Button.h"
#include "framework/panels/UIManager.h"

namespace kestrine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Trace = std::vector<std::string>;

// `trace` has to be set by whoever opens a probe, since `Note` follows the pointer without a
// check.
struct ProbeData : UIPanelData {
  Trace* trace = nullptr;
};

/// A popup that notes what happens to it, and closes when its button is pressed.
class Probe : public Panel<ProbeData> {
  void Note(const std::string& what) { mData().trace->push_back(Name() + " " + what); }

  void OnInit() override { Note("init"); }
  void OnOpen() override {
    Note("open");
    // Registering only now keeps a probe from hearing its own opening, which is sent between its
    // init and its open.
    RegisterEvent({GEvent::UI_OpenPanel, GEvent::UI_ClosePanel});
    OnClick(Get<Button>("BtnBuy"), [this] {
      Note("buys");
      CloseSelf();
    });
  }
  void OnClose() override { Note("close"); }
  void ProcessMsg(GEvent event, const EventMessage&) override {
    Note(event == GEvent::UI_OpenPanel ? "hears an open" : "hears a close");
  }
};

constexpr Route<ProbeData> kA{"A"};
constexpr Route<ProbeData> kB{"B"};
constexpr const char* kLayout = R"(<Popup><IconButton name="BtnBuy"/></Popup>)";

class Panels : public testing::Test {
 protected:
  Panels() {
    Layouts::Bind<Probe>(kA);
    Layouts::Bind<Probe>(kB);
  }

  UIPanel& Open(Route<ProbeData> route, UILevel level = UILevel::PopUI) {
    return *ui.OpenUI(route, level, {.trace = &trace});
  }
  // Empties the trace as it hands it over, so each expectation covers only what happened since the
  // last call.
  Trace Take() { return std::exchange(trace, {}); }

  // Declared before the game and so destroyed after it: a probe that closes while the game is torn
  // down still has a trace to write to.
  Trace trace;
  Game game{{.resources = {{"layouts/A.xml", kLayout}, {"layouts/B.xml", kLayout}}}};
  UIManager& ui = UIManager::Instance();
};

TEST_F(Panels, OpenAndCloseInTheOrderThatScreensRelyOn) {
  Open(kA);
  Take();
  // The callback runs while B is still on top and before its `OnClose`; the event goes out only
  // after that, when A is already on top.
  Open(kB).OnClosed(ui, [&] { trace.push_back("callback under " + ui.TopPanel()->Name()); });
  EXPECT_THAT(Take(), ElementsAre("B init", "A hears an open", "B open"));

  ui.Events().Register(ui, GEvent::UI_ClosePanel,
                       [&](const EventMessage&) { trace.push_back("heard under " + ui.TopPanel()->Name()); });
  ui.CloseUI(kB);
  EXPECT_THAT(Take(), ElementsAre("callback under B", "B close", "A hears a close", "heard under A"));
  EXPECT_EQ(ui.LastClosePanelName(), "B");
  EXPECT_EQ(game.Top(), "A");
}

// B is newer but on a lower layer, so A stays on top. Passing `kA` to `TopPanel` leaves A out of
// the search, which yields B.
TEST_F(Panels, TheTopOneIsTheNewestShownOnTheHighestLayer) {
  Open(kA);
  Open(kB, UILevel::Common);
  EXPECT_TRUE(ui.IsOnTop(kA));
  EXPECT_EQ(ui.TopPanel(kA)->Name(), "B");
  ui.HideUI(kA);
  EXPECT_TRUE(ui.IsOnTop(kB));
  ui.HideAllUI();
  EXPECT_EQ(ui.TopPanel(), nullptr);
}

TEST_F(Panels, OneThatFadesOutTakesNoSecondPressAndLetsNoneThrough) {
  Open(kA);
  Open(kB);
  Take();
  // Both popups have the same layout, so A's button lies right under B's, and a second tap that
  // went through would add "A buys".
  game.Tap("B/BtnBuy").Tap("B/BtnBuy").Wait(0.1s);
  EXPECT_TRUE(game.IsOpen("B"));
  game.Wait(0.15s);
  EXPECT_THAT(Take(), ElementsAre("B buys", "B close", "A hears a close"));
}

TEST_F(Panels, TheFadeOfAnOldOneNeverClosesItsSuccessor) {
  // The first A is still fading when the second opens; the wait below outlasts that fade.
  Open(kA).CloseSelf();
  Open(kA);
  game.Wait(1s);
  EXPECT_THAT(Take(), ElementsAre("A init", "A open", "A close", "A init", "A open"));
  EXPECT_TRUE(game.CanTap("BtnBuy"));
}

TEST_F(Panels, ACloseCallbackCanOpenTheSameScreenAfresh) {
  Open(kA).OnClosed(ui, [&] { Open(kA); });
  ui.CloseUI(kA);
  game.Wait(1s);
  EXPECT_THAT(game.Panels(), ElementsAre("PanelHome", "A"));
  EXPECT_TRUE(game.CanTap("BtnBuy"));
}

// The second opening runs `OnOpen` again but not `OnInit`, so the probe registers and sets its
// click twice. A single "A hears an open" and a single "A buys" show that neither has doubled.
TEST_F(Panels, OpeningAnOpenOneAgainWiresNothingTwice) {
  Open(kA);
  Take();
  Open(kA);
  Open(kB, UILevel::Common);
  game.Tap("A/BtnBuy");
  EXPECT_THAT(Take(), ElementsAre("A open", "B init", "A hears an open", "B open", "A buys"));
}

// The twin's opening is not announced, so A hears nothing of it, but its closing is.
TEST_F(Panels, OneUnderItsOwnKeyOpensQuietlyBesideItsTwin) {
  Open(kA);
  Take();
  ui.OpenUI("Back", kA, UILevel::PopUI, {.trace = &trace});
  EXPECT_THAT(game.Panels(), ElementsAre("PanelHome", "A", "Back"));
  game.Tap("Back/BtnBuy").Wait(1s);
  EXPECT_THAT(Take(), ElementsAre("Back init", "Back open", "Back buys", "Back close", "A hears a close"));
  EXPECT_EQ(ui.LastClosePanelName(), "Back");
}

// B goes first, and its callback closes the old A and opens a new one while the manager is still
// working through the panels. The old A must not close again, and the new one must survive.
TEST_F(Panels, ClosingAllSkipsOneThatACallbackClosedAndKeepsOneThatItOpened) {
  Open(kA);
  Open(kB).OnClosed(ui, [&] {
    ui.CloseUI(kA);
    Open(kA);
  });
  Take();
  ui.CloseAllPanel();
  EXPECT_EQ(std::ranges::count(trace, "A close"), 1);
  EXPECT_THAT(game.Panels(), ElementsAre("A"));
}

TEST_F(Panels, ClosingAllSendsNoEvent) {
  Open(kA);
  Open(kB);
  Take();
  ui.CloseAllPanel();
  EXPECT_THAT(Take(), ElementsAre("B close", "A close"));
  // Still the panel closed during the launch, as closing all leaves this name alone.
  EXPECT_EQ(ui.LastClosePanelName(), "PanelPreload");
}

TEST_F(Panels, TheBlockerCoversEvenALiftedWidgetAndTheLatestCallDecides) {
  Open(kA).Get("BtnBuy").SetSortingOrder(500);
  bool timeUp = false;
  ui.ClosePointEnable(3, {ui, [&] { timeUp = true; }});
  EXPECT_THAT(game.Wait(1s).Screen().buttons, IsEmpty());

  // Lifts the blocker after one of its three seconds, yet the timer runs on: its callback comes
  // only after the two seconds below.
  ui.SetPointEnable(true);
  EXPECT_TRUE(game.CanTap("BtnBuy"));
  EXPECT_FALSE(timeUp);
  game.Wait(2s);
  EXPECT_TRUE(timeUp);
}

}  // namespace
}  // namespace kestrine
