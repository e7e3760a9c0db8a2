#pragma once

#include <any>
#include <initializer_list>

#include "engine/core/Callback.h"
#include "engine/core/EventBus.h"
#include "engine/scene/Node.h"
#include "framework/core/ManagerBase.h"
#include "framework/panels/Route.h"

namespace kestrine {

class Button;
class UIBase;

/// What `UIManager` knows of an open panel.
struct UIPanelInfo {
  /// The class's name, also when the panel is registered under another key.
  std::string PanelName;
  UILevel Level = UILevel::Common;
  std::any UIData;
};

/// Base of every screen: its life as `UIManager` drives it, and the fades of its child "UIBase" and of the dark
/// "ImgBgMask" behind that. Screens derive from `Panel`, which adds their data record.
class UIPanel : public Node {
 public:
  const UIPanelInfo& PanelInfo() const { return info_; }
  bool Is(std::string_view panelName) const { return info_.PanelName == panelName; }
  /// The record of a panel of that route; null for any other panel.
  template <class Data>
  const Data* DataAs(Route<Data> route) const {
    return Is(route) ? std::any_cast<Data>(&info_.UIData) : nullptr;
  }

  /// The opener's callback. It runs once as the panel closes, before `OnClose`, unless its owner has gone.
  void OnClosed(Owner owner, std::function<void()> callback) { onClosed_ = {std::move(owner), std::move(callback)}; }

  /// Fades out and closes. From this call on the panel takes no more presses.
  void CloseSelf();
  bool IsClosing() const { return state_ != State::Open; }

  UIBase& GetUIBase() const;

  /// A panel keeps the pointer from those beneath it, unless its layout says input="none".
  bool CatchesPointer() const override { return true; }

 protected:
  /// Once, when the panel is made.
  virtual void OnInit() {}
  virtual void InitUI() {}
  virtual void RegisterUIEvent() {}
  /// Each time it is opened, also while it is open already.
  virtual void OnOpen() {}
  virtual void OnShow() {}
  virtual void OnHide() {}
  /// Other panels may have closed by now; look before using one.
  virtual void OnClose() {}

  virtual bool UseAnimAtion() const { return true; }
  /// The fades of the content and the mask; a screen with an entrance or exit of its own replaces them. The close
  /// has to end in `callback`, which closes the screen.
  virtual void OpenAnimAtion();
  virtual void CloseAnimAtion(std::function<void()> callback);
  virtual void OpenAnimAtionEvent() {}
  virtual void CloseAnimAtionEvent() {}

  /// Has those events delivered to `ProcessMsg`.
  void RegisterEvent(std::initializer_list<GEvent> events);
  virtual void ProcessMsg(GEvent event, const EventMessage& message);

  /// Makes `handler` what the panel does on a tap. Wiring a button again replaces the handler.
  void OnClick(Button& button, std::function<void()> handler);
  template <class Screen>
  void OnClick(Button& button, void (Screen::*handler)()) {
    OnClick(button, [this, handler] { (static_cast<Screen*>(this)->*handler)(); });
  }
  static void PlayClick();

  UIPanelInfo info_;

 private:
  friend class UIManager;
  enum class State { Open, Fading, Closed };

  /// Keeps the record if it is of the screen's kind, and an empty one if not.
  virtual void TakeData(std::any data) = 0;
  /// Whether opening the open panel again hands it the new record.
  virtual bool TakesDataAgain() const { return false; }

  void Init(std::any data);
  void Show();
  void Hide();
  void Close();

  Callback<> onClosed_;
  State state_ = State::Open;
};

/// A screen that is opened with a `Data`.
template <class Data = UIPanelData>
class Panel : public UIPanel {
 public:
  Data& mData() { return std::any_cast<Data&>(info_.UIData); }
  const Data& mData() const { return std::any_cast<const Data&>(info_.UIData); }

 private:
  void TakeData(std::any data) final { info_.UIData = data.type() == typeid(Data) ? std::move(data) : Data(); }
};

}  // namespace kestrine
