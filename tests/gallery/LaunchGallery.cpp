#include "gallery/Gallery.h"

namespace kestrine {
namespace {

const Gallery kLaunch({
    {"Loading", {.launch = false}, [](Game& game) { game.Wait(1.8s); }},
});

}  // namespace
}  // namespace kestrine
