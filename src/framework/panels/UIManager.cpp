/*
 * Keeps a registry of panels by key next to the scene nodes, which sit in one container per layer
 * under a common root. Opening instantiates a layout in its container, registers it, hands it its
 * data and then runs its open and show steps; closing runs the panel's own close steps before its
 * key is dropped. Callbacks and events fired on the way can open or close panels themselves, so
 * lookups are repeated after them. The input blocker lives here too, and `InitPointHolder` has to
 * run before the other blocker calls.
 */
#include "framework/panels/UIManager.h"

#include <ranges>

#include "engine/layout/Layouts.h"
#include "engine/motion/Actions.h"
#include "engine/resources/ResourceLoader.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Image.h"
#include "framework/core/OstraLog.h"

namespace kestrine {
namespace {

// Runs in the order of the enum, bottom to top. The containers become siblings in this order while
// `Panels` walks the map by enum value, so the two have to agree.
constexpr std::pair<UILevel, const char*> kContainers[] = {
    {UILevel::Bg, "Bg"},         {UILevel::AnimationUnderPage, "AnimationUnderPage"},
    {UILevel::Common, "Common"}, {UILevel::AnimationOnPage, "AnimationOnPage"},
    {UILevel::PopUI, "PopUI"},   {UILevel::Const, "Const"},
    {UILevel::Toast, "Toast"},   {UILevel::Forward, "Forward"},
};

// Above every widget that a guide lifts, and below the ads, which have to stay closable.
constexpr int kBlockerOrder = Scene::kOverlayOrder - 1;

}  // namespace

void SendEvent(GEvent event) { UIManager::Instance().Events().Send(event); }

UIManager::UIManager() : root_(Scene::Current().Canvas().AddChild("UIRoot")) {
  root_->Stretch();
  for (const auto& [level, name] : kContainers) {
    Node& container = root_->AddChild(name);
    container.Stretch();
    containers_[level] = container;
  }
}

// Throws `std::out_of_range` for a level that has no container, such as `Guide`.
Node& UIManager::Container(UILevel level) const { return *containers_.at(level); }

UIPanel* UIManager::OpenUIByName(std::string_view name, UILevel level, std::any data) {
  return Open(name, name, level, std::move(data));
}

UIPanel* UIManager::Open(std::string_view key, std::string_view name, UILevel level, std::any data) {
  if (UIPanel* fading = GetUI(key)) {
    if (fading->IsClosing()) CloseUI(*fading);
  }

  // Even now it may be a closed one: that whose close callback is asking for a successor.
  UIPanel* panel = GetUI(key);
  // A panel found closing here is still registered because its callback runs inside `Close`,
  // before `Remove` erases the key. It is passed over, and a new panel takes the key.
  if (panel && !panel->IsClosing()) {
    if (panel->TakesDataAgain()) panel->TakeData(std::move(data));
  } else if (!Layouts::Has(name)) {
    ResourceLoader::ReportMissing("panel", name);
    return nullptr;
  } else if (key == name) {
    panel = &Create(key, name, level);
    panel->Init(std::move(data));
    SendEvent(GEvent::UI_OpenPanel);
    OstraLog::Log(this, "", "开启界面:{0}", name);
    onPanelUpdate.Send();
  } else {
    panel = &CreateUIInstance(key, name, level, std::move(data));
  }

  // The set-up, the listeners or `OnOpen` may have ended the panel by now, so each step asks
  // again.
  if (!panel->IsEnding()) panel->OnOpen();
  if (!panel->IsEnding()) panel->Show();
  return panel;
}

// Registers the panel before `Init` runs, so its own hooks can already find it by key. The node
// carries the key, while `info_` keeps the class's name; `UIData` stays empty until `Init`.
UIPanel& UIManager::Create(std::string_view key, std::string_view name, UILevel level) {
  auto& panel = Layouts::Instantiate<UIPanel>(name, Container(level));
  panel.Stretch();
  panel.SetName(std::string(key));
  panel.info_ = {.PanelName = std::string(name), .Level = level};
  mAllUI[panel.Name()] = panel;
  return panel;
}

UIPanel& UIManager::CreateUIInstance(std::string_view key, std::string_view name, UILevel level, std::any data) {
  UIPanel& panel = Create(key, name, level);
  onPanelUpdate.Send();
  panel.Init(std::move(data));
  return panel;
}

bool UIManager::Remove(UIPanel& panel) {
  // Stops a second close from within the close callback. A fading panel passes, since the end of
  // its fade arrives here.
  if (panel.state_ == UIPanel::State::Closed) return false;
  panel.Close();
  // If the callback opened a successor under the same key, the entry now points to that one and
  // has to stay.
  if (GetUI(panel.Name()) == &panel) mAllUI.erase(panel.Name());
  return true;
}

void UIManager::CloseUI(std::string_view name) {
  if (UIPanel* panel = GetUI(name)) CloseUI(*panel);
}

void UIManager::CloseUI(UIPanel& panel) {
  if (!Remove(panel)) return;
  OstraLog::Log(this, "", "关闭界面:{0}", panel.Name());
  // Set before the event goes out, so that its listeners can read which panel closed.
  lastClosePanelName_ = panel.Name();
  SendEvent(GEvent::UI_ClosePanel);
  onPanelUpdate.Send();
}

void UIManager::CloseAllPanel() {
  // The former value is put back at the end, so a nested call does not clear the flag for the
  // outer one. Panels that callbacks open meanwhile are not in the list and stay open.
  const bool wasClosingAll = std::exchange(closingAll_, true);
  // From the top, so that a popup's opener is still there for its callback.
  const std::vector<UIPanel*> panels = Panels();
  for (UIPanel* panel : std::views::reverse(panels)) Remove(*panel);
  closingAll_ = wasClosingAll;
}

void UIManager::CloseAllUI() {
  for (UIPanel* panel : Panels()) panel->Destroy();
  mAllUI.clear();
}

std::vector<UIPanel*> UIManager::Panels() const {
  std::vector<UIPanel*> panels;
  for (const auto& [level, container] : containers_) {
    for (int i = 0; i < container->ChildCount(); ++i) {
      Node& child = container->ChildAt(i);
      // Comparing addresses skips a closed panel whose key a successor has taken: both children
      // bear the name, but only the registered one counts.
      if (UIPanel* panel = GetUI(child.Name()); panel == &child) panels.push_back(panel);
    }
  }
  return panels;
}

UIPanel* UIManager::TopPanel(std::string_view exceptPanel) const {
  const std::vector<UIPanel*> panels = Panels();
  for (UIPanel* panel : std::views::reverse(panels)) {
    // Compares the class's name, so the exception also covers instances opened under other keys.
    if (panel->Active() && !panel->Is(exceptPanel)) return panel;
  }
  return nullptr;
}

bool UIManager::IsOnTop(std::string_view panelName) const {
  const UIPanel* top = TopPanel();
  return top && top->Is(panelName);
}

void UIManager::ShowUI(std::string_view name) const {
  if (UIPanel* panel = GetUI(name)) panel->Show();
}

void UIManager::HideUI(std::string_view name) const {
  if (UIPanel* panel = GetUI(name)) panel->Hide();
}

void UIManager::HideAllUI() const {
  for (UIPanel* panel : Panels()) panel->Hide();
}

void UIManager::Push(UIPanel& panel) {
  // Copies the record while the panel still holds it. `Back` later opens it by class name, so a
  // panel that had another key returns under its class's name.
  mUIStack.push_back(panel.PanelInfo());
  Remove(panel);
}

void UIManager::Back(std::string_view currentPanelName) {
  if (mUIStack.empty()) return;
  const UIPanelInfo previous = std::move(mUIStack.back());
  // Popped before anything closes or opens, so callbacks that use the stack find it already up to
  // date. With an empty stack the current panel stays open.
  mUIStack.pop_back();
  CloseUI(currentPanelName);
  OpenUIByName(previous.PanelName, previous.Level, previous.UIData);
}

void UIManager::InitPointHolder() {
  auto& holder = Container(UILevel::Forward).AddChild<Image>("PointHolder");
  holder.Stretch();
  holder.SetColor(Color::Clear());
  holder.SetSortingOrder(kBlockerOrder);
  holder.SetInputMode(InputMode::Swallow);
  holder.SetActive(false);
  mPointHolder = holder;
}

void UIManager::SetPointEnable(bool enable) { mPointHolder->SetActive(!enable); }

bool UIManager::GetPointEnable() const { return !mPointHolder->Active(); }

void UIManager::ClosePointEnable(float openDuration, Callback<> callback) {
  SetPointEnable(false);
  Delay(this, openDuration, [this, callback = std::move(callback)] {
    // Input returns before the callback runs, so the callback may block it again.
    SetPointEnable(true);
    callback();
  });
}

// The scaler takes both values at once, so each setter passes the other's present value along.
void UIManager::SetResolution(Vec2 reference) { Scene::Current().SetCanvasScaler(reference, GetMatchOnWithOrHeight()); }

Vec2 UIManager::GetResolution() const { return Scene::Current().ReferenceResolution(); }

void UIManager::SetMatchOnWidthOrHeight(float match) { Scene::Current().SetCanvasScaler(GetResolution(), match); }

float UIManager::GetMatchOnWithOrHeight() const { return Scene::Current().MatchWidthOrHeight(); }

}  // namespace kestrine
