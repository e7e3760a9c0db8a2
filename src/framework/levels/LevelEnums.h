#pragma once

// The kinds that describe a board. Their numbers are stored in level files, tables and saved games.

namespace kestrine {

/// What stands in a cell. A memory card hides its picture until tapped; ice plays as a normal card.
enum class GEnum_Card { None = 0, Normal = 1, Memory = 2, Ice = 3 };

/// What a card carries. Only the bomb has an effect.
enum class GEnum_Prop { None = 0, Bomb = 1, Key = 2, Clound = 3 };

/// What lies under a cell: a hole in the board, or a slot.
enum class GEnum_CardBg { None = 0, Normal = 1 };

/// How the cards slide after a match. Center and Out move nothing.
enum class GEnum_Direction {
  None = 0,
  Up = 1,
  Down = 4,
  Right = 8,
  Left = 16,
  Center = 32,
  Out = 64,
  Random = 128,
  LeftAndRight = 256,
  UpAndDown = 512,
  Diffusion = 1024,
};

}  // namespace kestrine
