#pragma once

#include "engine/widgets/LayoutGroup.h"

namespace kestrine {

/// The row of the music, sound and vibration switches, with the social page's button where there is such a page.
/// It wires itself.
class SettingSwitches : public LayoutGroup {
 public:
  void OnCreate() override;

 private:
  void ShowOffMarks();
};

}  // namespace kestrine
