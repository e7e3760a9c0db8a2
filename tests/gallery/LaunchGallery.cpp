/*
 * Registers the loading screen and the home screen for a new player, an advanced one and a
 * subscriber, plus a test panel reached by switching off the product setting. Loading sets launch
 * to false, so that the game is seen before it reaches home.
 */
#include "framework/state/StatusManager.h"
#include "gallery/Gallery.h"

namespace kestrine {
namespace {

const Gallery kLaunch({
    {"Loading", {.launch = false}, [](Game& game) { game.Wait(1.8s); }},
    {"HomeOfANewPlayer", {}, [](Game& game) { game.Wait(2s); }},
    {"Home", {.level = 18, .gems = 320}, [](Game& game) { game.Wait(2s); }},
    {"HomeOfASubscriber",
     {.level = 200, .gems = 12450, .prepare = [] { StatusManager::OnSubscription.Set(true); }},
     [](Game& game) { game.Wait(2s); }},
    {"HomeTestPanel", {.config = R"({"product": false})"}, [](Game& game) { game.Tap("BtnGameTest").Wait(1s); }},
});

}  // namespace
}  // namespace kestrine
