/*
 * Carries a panel through set-up, showing, fading and closing, with virtual hooks that screens
 * override. `CloseSelf` starts the fade, whose end calls `UIManager::CloseUI`, and that calls back
 * into `Close`. The state moves from Open through Fading to Closed, or straight to Closed when the
 * manager closes the panel at once.
 */
#include "framework/panels/UIPanel.h"

#include "engine/audio/AudioKit.h"
#include "engine/motion/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "framework/config/SoundConfig.h"
#include "framework/panels/UIBase.h"
#include "framework/panels/UIManager.h"

namespace kestrine {
namespace {

constexpr float kFadeInSeconds = 0.5f;
constexpr float kFadeOutSeconds = 0.2f;
constexpr float kOpenEventDelay = 0.2f;
constexpr float kMaskAlpha = 0.5f;
constexpr float kMaskSeconds = 0.5f;

/// The texts and pictures that fade in one by one, and so end opaque whatever alpha they had.
std::vector<Graphic*> FadingIn(Node& content) {
  std::vector<Graphic*> graphics = content.FindAll<Graphic>();
  // True drops a graphic from the fade: anything neither image nor text, and images that have no
  // sprite, clip their children or bear the name "ImgEnableMask".
  std::erase_if(graphics, [](const Graphic* graphic) {
    const auto* image = dynamic_cast<const Image*>(graphic);
    if (!image) return !dynamic_cast<const Text*>(graphic);
    return !image->GetSprite() || image->Clips() || image->Name() == "ImgEnableMask";
  });
  return graphics;
}

}  // namespace

UIBase& UIPanel::GetUIBase() const { return Get<UIBase>("UIBase"); }

void UIPanel::Init(std::any data) {
  // The data comes first, because the hooks below may read it.
  TakeData(std::move(data));
  OnInit();
  InitUI();
  OpenAnimAtion();
  RegisterUIEvent();
}

void UIPanel::Show() {
  SetActive(true);
  OnShow();
}

void UIPanel::Hide() {
  OnHide();
  SetActive(false);
}

void UIPanel::CloseSelf() {
  if (IsClosing()) return;
  state_ = State::Fading;
  // Only the normal mode changes, so a panel set to let the pointer through keeps doing so.
  if (GetInputMode() == InputMode::Normal) SetInputMode(InputMode::Swallow);
  CloseAnimAtion([this] { UIManager::Instance().CloseUI(*this); });
}

void UIPanel::Close() {
  state_ = State::Closed;
  // Emptied before it is called, so it cannot run twice. The state is already Closed, which makes
  // `Remove` refuse a nested close.
  std::exchange(onClosed_, {})();
  OnClose();
  Destroy();
}

void UIPanel::OpenAnimAtion() {
  if (!UseAnimAtion()) return;
  if (Node* content = Find("UIBase")) {
    for (Graphic* graphic : FadingIn(*content)) {
      graphic->SetAlpha(0);
      tween::Fade(*graphic, 1, kFadeInSeconds);
    }
  }
  Sequence(this).Wait(kOpenEventDelay).SetId("PanelOpenAnim").OnComplete(this, [this] { OpenAnimAtionEvent(); });
  if (Image* mask = Find<Image>("ImgBgMask")) tween::Fade(*mask, kMaskAlpha, kMaskSeconds);
}

void UIPanel::CloseAnimAtion(std::function<void()> callback) {
  auto finish = [this, callback = std::move(callback)] {
    CloseAnimAtionEvent();
    callback();
  };
  // Without animation the panel closes within this call, and `CloseAnimAtionEvent` still runs; the
  // opening counterpart is skipped in that case.
  if (!UseAnimAtion()) return finish();

  if (Image* mask = Find<Image>("ImgBgMask")) tween::Fade(*mask, 0, kMaskSeconds);
  Sequence fade(this);
  // As a group, so that lines and sparkles go too, and a fade-in that is still running cannot undo it.
  if (Node* content = Find("UIBase"))
    fade.Insert(0, tween::FadeGroup(*content, 0, kFadeOutSeconds));
  else
    fade.Wait(kFadeOutSeconds);
  fade.SetId("PanelCloseAnim").OnComplete(this, std::move(finish));
}

void UIPanel::RegisterEvent(std::initializer_list<GEvent> events) {
  for (const GEvent event : events) {
    UIManager::Instance().Events().Register(this, event,
                                            [this, event](const EventMessage& message) { ProcessMsg(event, message); });
  }
}

// Reached when a screen registers events without overriding this method.
void UIPanel::ProcessMsg(GEvent event, const EventMessage&) {
  throw std::logic_error(fmt::format("{} does not implement event {}", Name(), int(event)));
}

void UIPanel::OnClick(Button& button, std::function<void()> handler) {
  button.onClick.Replace(this, std::move(handler));
}

void UIPanel::PlayClick() { AudioKit::PlaySound(SoundConfig::Eff_Click); }

}  // namespace kestrine
