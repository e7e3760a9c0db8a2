#pragma once

#include <string_view>

namespace kestrine {

/// Base of what a screen is opened with, and the whole record of one that needs nothing.
struct UIPanelData {};

/// How any folder opens a screen without knowing its class: its name and its kind of data record.
template <class Data = UIPanelData>
struct Route {
  std::string_view name;

  constexpr operator std::string_view() const { return name; }
};

/// The layers of the screen, bottom to top. `AlwayBottom`, `Guide` and `AlwayTop` have no container.
enum class UILevel {
  AlwayBottom = -3,
  Bg,
  AnimationUnderPage,
  Common,
  AnimationOnPage,
  PopUI,
  Guide,
  Const,
  Toast,
  Forward,
  AlwayTop,
};

}  // namespace kestrine
