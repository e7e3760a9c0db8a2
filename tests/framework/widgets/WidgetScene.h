/*
 * Builds the scene that the widget tests share: real layouts and tables, with blank panels bound
 * in place of the big screens. Tests derive from it or alias it, create widgets with Make, and
 * drive them through pointer events aimed at a node's place on the canvas.
 */
#pragma once

#include <gmock/gmock.h>

#include "app/Bindings.h"
#include "engine/input/Pointer.h"
#include "engine/layout/Layouts.h"
#include "framework/panels/UIManager.h"
#include "framework/screens/HomeRoutes.h"
#include "framework/screens/LevelRoutes.h"
#include "framework/tables/DataManager.h"
#include "framework/text/LanguageManager.h"
#include "services/AdScene.h"

namespace kestrine {

/// The shipped widgets and a new player, among blank screens that stand in for the real ones.
class WidgetScene : public AdScene {
 protected:
  WidgetScene() {
    BindLayouts();
    // Comes after BindLayouts so that the blank panels replace the shipped bindings for these
    // routes.
    StandIn(Routes::PanelHome, Routes::PanelGame, Routes::PanelLevelComplete, Routes::PanelPopShop,
            Routes::PanelPopGift, Routes::PanelPopReward, Routes::PanelThemeAlbum, Routes::PanelThemeImg,
            Routes::PanelPopLuckyDraw);
    Prepare();
    DataManager::Inst().LoadAllDatas();
    LanguageManager::Instance().InitText();
  }

  /// Above the screens.
  template <class T>
  T& Make(std::string_view layout) {
    T& widget = Layouts::Instantiate<T>(layout, ui.GetConstTransform());
    // Runs frames so that the widget is started and laid out before a test reads its bounds or
    // presses it.
    Frames();
    return widget;
  }

  // The pointer knows only screen points, so the node's canvas position is converted first. What
  // gets pressed depends on where the node is, so it must be laid out already.
  void Press(const Node& node) { Pointer::Instance().Press(scene.CanvasToScreen(node.CanvasPosition())); }
  void Release(const Node& node) { Pointer::Instance().Release(scene.CanvasToScreen(node.CanvasPosition())); }
  void Tap(const Node& node) {
    Press(node);
    Release(node);
    Frames();
  }

  UIManager& ui = UIManager::Instance();

 private:
  // Both folds run over the whole list of routes: first an empty layout is written for each, then
  // a plain panel that still accepts that route's own data type is bound to its name.
  template <class... Data>
  void StandIn(Route<Data>... routes) {
    (resources.Write(fmt::format("layouts/{}.xml", routes.name), "<Node/>"), ...);
    (Layouts::Bind<Panel<Data>>(routes.name), ...);
  }
};

}  // namespace kestrine
