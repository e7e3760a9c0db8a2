#pragma once

namespace kestrine {

/// A screen that shows how many boosters the player has: `GetUI<BoosterStocks>(Routes::PanelGame)`.
class BoosterStocks {
 public:
  virtual ~BoosterStocks() = default;
  /// Shows the stocks as they are now.
  virtual void RefashProp() = 0;
};

}  // namespace kestrine
