/*
 * Tweens a popup's card between scale zero and one; hiding ends by deactivating the card first and
 * running the callback second.
 */
#include "framework/panels/AniUtil.h"

#include "engine/motion/Tweens.h"

namespace kestrine {

void AniUtil::PopShow(Node& popBg, float duration) {
  popBg.SetScale(0);
  tween::Scale(popBg, 1, duration);
}

void AniUtil::PopHide(Node& popBg, Callback<> callback, float duration) {
  tween::Scale(popBg, 0, duration).OnComplete(popBg, [node = Ref(popBg), callback = std::move(callback)] {
    node->SetActive(false);
    callback();
  });
}

}  // namespace kestrine
