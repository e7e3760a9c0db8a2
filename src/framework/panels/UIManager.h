#pragma once

#include <map>

#include "framework/core/ManagerBase.h"
#include "framework/panels/UIPanel.h"

namespace kestrine {

/// Opens, finds and closes the screens, keeps them on their layers, and owns the input blocker.
class UIManager : public ManagerBase<UIManager, 3000> {
 public:
  UIManager();

  /// Makes the screen, or opens the open one again. One that is fading out is closed first. The answer is null only
  /// when there is no such screen.
  template <class Data>
  UIPanel* OpenUI(Route<Data> route, UILevel level = UILevel::Common, std::type_identity_t<Data> data = {}) {
    return OpenUIByName(route.name, level, std::any(std::move(data)));
  }
  /// The same for a screen known only by its name, with a record of its own type or none.
  UIPanel* OpenUIByName(std::string_view name, UILevel level, std::any data = {});
  /// Opens a second screen of the same class under another key, and tells no other screen of it.
  template <class Data>
  UIPanel* OpenUI(std::string_view key, Route<Data> route, UILevel level, std::type_identity_t<Data> data) {
    return Open(key, route.name, level, std::move(data));
  }

  /// At once, with no fade.
  void CloseUI(std::string_view name);
  void CloseUI(UIPanel& panel);
  /// Closes the screens that are open now, without events; the caller opens the next one.
  void CloseAllPanel();
  /// True inside `CloseAllPanel`, when a close callback should not open what normally follows its screen.
  bool ClosingAll() const { return closingAll_; }
  /// Drops every screen without its close steps.
  void CloseAllUI();

  /// The open screen of that name as a `T`, which may be an interface that it implements; or null.
  template <class T = UIPanel>
  T* GetUI(std::string_view name) const {
    const auto found = mAllUI.find(name);
    return found == mAllUI.end() ? nullptr : dynamic_cast<T*>(found->second.Get());
  }
  /// The topmost screen that is not hidden, or null.
  UIPanel* TopPanel(std::string_view exceptPanel = {}) const;
  bool IsOnTop(std::string_view panelName) const;
  /// Bottom to top, hidden ones too.
  std::vector<UIPanel*> Panels() const;
  const std::string& LastClosePanelName() const { return lastClosePanelName_; }

  void ShowUI(std::string_view name) const;
  void HideUI(std::string_view name) const;
  void HideAllUI() const;
  /// Closes a screen quietly, for `Back` to open again in place of the one it names.
  void Push(UIPanel& panel);
  void Back(std::string_view currentPanelName);

  /// The input blocker. It keeps no count of holders: the latest call decides.
  void InitPointHolder();
  void SetPointEnable(bool enable);
  bool GetPointEnable() const;
  void ClosePointEnable(float openDuration, Callback<> callback = {});

  void SetResolution(Vec2 reference);
  Vec2 GetResolution() const;
  void SetMatchOnWidthOrHeight(float match);
  float GetMatchOnWithOrHeight() const;

  Node& RootCanvas() const { return *root_; }
  Node& Container(UILevel level) const;
  Node& GetConstTransform() const { return Container(UILevel::Const); }

  EventBus& Events() { return events_; }

  /// After every open and close: the gem counter and the banner follow the screen on top.
  Signal<> onPanelUpdate;

 private:
  UIPanel* Open(std::string_view key, std::string_view name, UILevel level, std::any data);
  UIPanel& Create(std::string_view key, std::string_view name, UILevel level);
  /// Makes a screen under `key` without telling the others: the gem counter and the banner follow before it is set up.
  UIPanel& CreateUIInstance(std::string_view key, std::string_view name, UILevel level, std::any data);
  /// False when the panel was being closed already.
  bool Remove(UIPanel& panel);

  Ref<Node> root_;
  std::map<UILevel, Ref<Node>> containers_;
  Ref<Node> mPointHolder;
  std::map<std::string, Ref<UIPanel>, std::less<>> mAllUI;
  std::vector<UIPanelInfo> mUIStack;
  std::string lastClosePanelName_;
  EventBus events_;
  bool closingAll_ = false;
};

}  // namespace kestrine
