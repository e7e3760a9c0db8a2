#pragma once

namespace kestrine {

/// Kinds of reward and item; the tables name them by number.
enum class GEnum_Money { None, Coin, Hint, Shuffle, ImgChange, Revive, MagicBooster, Star, Bonus, Cleaner };

/// Why a level was lost; `Dead` is the rising board reaching its dead line.
enum class GEnum_Fail { TimeOut, Bomb, Dead };

/// What a won level completed.
enum class GEnum_Complete { Level, Section, All };

/// `Endless` is the rising board.
enum class Genum_GameMode { Normal, Endless };

/// What gems were spent on.
enum class GEnum_ConsumeType { None, Hint, Shuffle, Cleaner, LuckyDrawUpgrade, UnlockTheme, UnlockBg, DailyChallenge };

/// What the player lacked gems for.
enum class NeedCoinType { None, Hint, Shuffle, Cleaner, Revive, ChallengeLevel, Theme };

}  // namespace kestrine
