#pragma once

#include "board/rules/BoardGrid.h"
#include "engine/core/Callback.h"
#include "engine/motion/Tween.h"
#include "engine/widgets/Image.h"

namespace kestrine {

class CardBoard;
class CellGameCard;

/// A card was given a bomb.
struct GEventSetBoom {
  Ref<CellGameCard> cell;
};

/// A card of the rising board has begun to vanish.
struct GEventGetTarget {
  Ref<CellGameCard> cell;
};

/// The card in one cell of a board, or the gap that it has left. It shows the picture, the memory cover, the bomb and
/// the glows, and hands taps and swipes to its `CardBoard`, which makes it.
class CellGameCard : public Node {
 public:
  CellPos Cell() const { return cell_; }
  int Row() const { return cell_.row; }
  int Column() const { return cell_.column; }

  GEnum_Card Card() const { return _card; }
  void SetCard(GEnum_Card card);
  /// Matched, and still shrinking.
  bool Vanishing() const { return vanishing_; }
  bool InPlay() const { return _card != GEnum_Card::None && !vanishing_; }

  int ImgId() const { return _imgId; }
  /// Shows that picture of the set; an id beyond the set is folded into it.
  void SetImgId(int imgId);
  int ThemeId() const { return _themeId; }
  /// Counts from the next `SetImgId`.
  void SetThemeId(int themeId) { _themeId = themeId; }

  bool HighLight() const { return _highLight; }
  void SetHighLight(bool highLight);

  void OnMysteryCardHide() { ShowCover(true); }
  void OnMysteryCardShow() { ShowCover(false); }
  /// Lifts a memory card's cover for a moment.
  void ShowMysteryCard();

  // The bomb. A card carries one exactly while its prop is Bomb.

  GEnum_Prop Prop() const { return _prop; }
  /// Bomb lights one with the board's time; None defuses it.
  void SetProp(GEnum_Prop prop);
  int BombCountDown() const { return _bombCountDown; }
  void SetBombCountDown(int seconds);
  /// A bomb that is not set up does not count down.
  void SetBombSetUp(bool isSet) { _bombSetUp = isSet; }
  void SetBombStartUpDelay(float delayTime) { _bombSetDelayTime = delayTime; }
  /// One second passes. At 0 the level fails and the bomb leaves the card.
  void OnBombCountDown();
  enum class BombExit { Quiet, Defused, Blasted };
  void OnBombRemove(BombExit exit);
  /// How far the rising board had eased its event when it dealt the card; its bomb lasts longer by that.
  int LowerDifficultyCount() const { return _lowerDifficultyCount; }
  void SetLowerDifficultyCount(int count) { _lowerDifficultyCount = count; }

  // Where the card is. Places are in its parent's space; a slide and a gathering may overlap.

  void PlaceAt(Vec2 place);
  void SlideTo(Vec2 place, float seconds, Ease ease = Ease::OutQuad);
  /// From the middle of the board to its place.
  void FlyIn(float seconds);
  /// To the middle of the board and back, `seconds` each way.
  void Gather(float seconds);
  /// Ends a slide or a gathering at once, at the card's place.
  void CompleteMoves();

  // Animations of the face.

  void AniDismiss(float second = 0.15f);
  void AniWrong(float second = 0.5f);
  void AniHint(float second);
  void CloseAniHint();
  enum class ShowType { Squeeze, Spin };
  /// `onComplete` runs half way, when a change of picture is least seen.
  void AniShow(Callback<> onComplete, float second, float delay = 0, ShowType type = ShowType::Squeeze);
  void AniFlicker(float second);
  bool CheckImgCardTweening() const;

  Child<Image> ImgCardIcon{this, "ImgCardIcon"};
  /// While it is active the card ignores the pointer.
  Child<Image> ImgTutorialMask{this, "ImgTutorialMask"};

  bool CatchesPointer() const override { return true; }
  bool Handles(Gesture gesture) const override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDrop(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  friend class CardBoard;

  void SetCell(CellPos cell);
  bool TakesInput() const;
  void HandOverTap();
  void ShowCover(bool covered);
  void OnBombSet();
  void Reposition();
  Tween TweenGathering(float from, float to, float seconds);
  /// Stops whatever the face is doing, and puts it straight.
  void RestFace();

  Child<Image> ImgCardBg{this, "ImgCardBg"};
  Child<Image> ImgHintGlow{this, "ImgHintGlow"};
  Child<Image> ImgCardLight{this, "ImgCardLight"};
  Child<Image> ImgMysteryCard{this, "ImgMysteryCard"};
  Child<Image> ImgCardBomb{this, "ImgCardBomb"};
  Child<Image> ImgCardBombProgress{this, "ImgCardBombProgress"};

  /// A manager, which outlives every node.
  CardBoard* board_ = nullptr;
  CellPos cell_;
  GEnum_Card _card = GEnum_Card::None;
  GEnum_Prop _prop = GEnum_Prop::None;
  int _imgId = 0;
  int _themeId = 0;
  int _bombCountDown = 0;
  int _lowerDifficultyCount = 0;
  float _bombSetDelayTime = 0;
  bool _bombSetUp = false;
  bool _highLight = false;
  bool _onBooster = false;
  bool vanishing_ = false;
  Ref<Node> EfxCardBombLight;

  /// Where the card would be if it were not gathered, and how far it is drawn from there to the middle.
  Vec2 place_{0};
  float gathered_ = 0;
  Tween slide_;
  Tween gathering_;
  /// The face does one thing at a time.
  Tween face_;
  bool hinted_ = false;
};

}  // namespace kestrine
