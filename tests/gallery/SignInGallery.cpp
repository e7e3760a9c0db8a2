/*
 * Registers one gallery scene, taken half a second after a Facebook login starts.
 */
#include "gallery/Gallery.h"
#include "services/account/LoginUtil.h"

namespace kestrine {
namespace {

const Gallery kSignIn({
    {"SignInSheet",
     {},
     [](Game& game) {
       LoginUtil::FacebookLogin({});
       game.Wait(0.5s);
     }},
});

}  // namespace
}  // namespace kestrine
