#pragma once

#include "engine/core/Manager.h"

namespace kestrine {

class Node;

/// The corner of its widget at which a step's bubble sits.
enum class GuidePopType { LeftTop, RightTop, LeftBottom, RightBottom };

/// Lets any screen make one of its widgets the target of a step guide. `GuideManager` serves it.
class StepGuides : public Singleton<StepGuides> {
 public:
  /// Attaches step `id` of the family `CardCollect`. It shows once it is due.
  virtual void AddCardSelectView(Node& obj, int id, GuidePopType popType) = 0;
};

}  // namespace kestrine
