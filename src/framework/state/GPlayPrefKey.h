/*
 * Defines the persistent keys as one shared set of objects, each tying a stored name to a value
 * type and, where given, a start value. Constructing an entry enrols it with `PreferenceKey`, and
 * `SeedMissing` later writes start values for the names the store lacks. A value already saved is
 * left alone, so a changed start value here reaches only stores without that key. The quoted text
 * is the identity on disk: changing it makes the saved value unreachable, and two entries with the
 * same text would share one value.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/config/GameConfig.h"
#include "framework/state/Preference.h"

namespace kestrine {

namespace date_logs {

// With no `readFormat` the read line uses the default 12-hour pattern, which shows 15:04:05 as
// 03:04:05. The write line shows the stored text instead.
inline constexpr DateLog kDayStart{.onRead = "StatusManager调试————读取 上次登录日期:",
                                   .onWrite = "StatusManager调试————保存 本次登录日期:"};
inline constexpr DateLog kFreeDraw{.onRead = "StatusManager调试————读取 上次免费转盘日期:",
                                   .onWrite = "StatusManager调试————保存 本次免费转盘日期:"};
inline constexpr DateLog kLeaving{.onRead = "StatusManager调试————读取 上次退出时间:",
                                  .onWrite = "StatusManager调试————保存 本次退出时间:"};
// `%T` gives the 24-hour clock in the read line. The format touches only the log; the stored text
// comes from `FormatDate` whatever is set here.
inline constexpr DateLog kVipAward{.onRead = "StatusManager调试————读取 VIP Award Date:",
                                   .onWrite = "StatusManager调试————保存 VIP Award Date:",
                                   .readFormat = "%F %T"};
// The tag sends these lines through `OstraLog` instead of the plain log. This is also the one
// entry with `onReadEmpty`, so reading it while the text is empty leaves a line too.
inline constexpr DateLog kChallengeStart{.onRead = "读取每日挑战开始计时日期:",
                                         .onWrite = "保存每日挑战开始计时日期:",
                                         .readFormat = "%F %I-%M-%S",
                                         .onReadEmpty = "没有挑战开始计时日期存档",
                                         .tag = "DailyChallengeStartDate"};

}  // namespace date_logs

/// The table of the player's stored values: each one's kind, key and start value. They are reached through
/// `StatusManager`. One without a start value stays missing until it is first written.
struct GPlayPrefKey {
  // Seeded as ordinary text, so until a group is stored `LevelGroup` reads as "None" and a test
  // for an empty string would not detect that state.
  static constexpr char kNoLevelGroup[] = "None";

  // Position and progress. `LevelManager` turns a section and a level into the running index.
  static inline const Preference<int> PlayingSection{"Game_Playing_Section", GameConfig::Start_Section};
  static inline const Preference<int> PlayingLevel{"Game_Playing_Level", GameConfig::Start_Level};
  static inline const Preference<int> HighestSection{"Game_Highest_Section", GameConfig::Start_Section};
  static inline const Preference<int> HighestLevel{"Game_Highest_Level", GameConfig::Start_Level};
  static inline const Preference<int> PlayingTotalLevel{"Game_Playing_Total_Level", 0};
  static inline const Preference<int> LowerDifficultyCount{"Game_Lower_Difficulty_Count", 0};
  static inline const Preference<std::string> LevelGroup{"Game_Level_Group",
                                                         kNoLevelGroup};                ///< the online levels' JSON
  // The braces make a list with one element, 0, not an empty list. Running indexes above 0 have no
  // entry until a longer list is written, so check the size before indexing.
  static inline const Preference<std::vector<int>> LevelStars{"Game_Level_Star", {0}};  ///< by running index

  // Gems and boosters
  static inline const Preference<int> Coin{"Game_Coin", GameConfig::Start_Coin};
  // `Add` limits the result only to the range of an int, not to zero: `Add(-3)` on a stock of 2
  // stores -1. Whoever spends must compare the balance first.
  static inline const Preference<int> Hint{"Game_Hint", GameConfig::Start_Hint};
  static inline const Preference<int> Shuffle{"Game_Shuffle", GameConfig::Start_Shuffle};
  static inline const Preference<int> Cleaner{"Game_Cleaner", GameConfig::Start_Cleaner};
  static inline const Preference<int> Star{"Game_Star", GameConfig::Start_Star};

  // Daily allowances; each is refilled by the screen that spends it
  static inline const Preference<int> FreeHint{"Game_Free_Hint", GameConfig::Game_Max_Free_Item};
  // Starts at the full allowance, whereas `LuckyDailyTime` below starts at 0 because it counts
  // what has been used.
  static inline const Preference<int> FreeShuffle{"Game_Free_Shuffle", GameConfig::Game_Max_Free_Item};
  static inline const Preference<int> FreeCleaner{"Game_Free_Cleaner", GameConfig::Game_Max_Free_Item};
  // Seeded as empty text, which reads as `kMinDate`, so a player who has never used a free item
  // looks like one whose last use was long ago.
  static inline const DatePreference LastFreeItmeUseTime{"Game_Free_Item_Last_Use_Date"};
  static inline const DatePreference LastFreeDrawDate{"Game_last_Free_Draw_Date", date_logs::kFreeDraw};
  static inline const Preference<int> LuckyDailyTime{"Lucky_Daily_Times", 0};  ///< spins used today
  static inline const Preference<int> LuckyDailyUpgrade{"Lucky_Daily_Upgrade", 0};
  static inline const Preference<int> ADGemLeft{"IAP_AD_Gem_Day_Left", GameConfig::IAP_Ad_Gem_Max};
  static inline const DatePreference LastADGemDate{"IAP_AD_Gem_Last_Date"};

  // Albums and backgrounds
  static inline const Preference<int> BgOnUse{"BG_ON_USE", 5};
  // Holds a theme's id. Granting an event album overwrites it after the unlock, so it names the
  // latest one and keeps no history.
  static inline const Preference<int> NewestThemeUnlock{"Theme_Newest_Unlock", 0};
  static inline const Preference<int> ThemeReduceCoin{"Theme_ReduceCoin", 0};  ///< progress to the next album
  static inline const Preference<float> RewardThemeSlider{"Game_RewardTheme_Slider_Scale", 0};
  static inline const Preference<bool> BGCLICK{"BG_CLICK", true};

  // Launches and days
  static inline const Preference<int> LaunchTime{"Total_Launch_Time", 0};
  static inline const Preference<int> LaunchDay{"Total_Launch_Day", 0};
  static inline const Preference<int> FocusTime{"Total_Focus_Time", 0};  ///< launches and resumes
  static inline const Preference<int> FirstDayPlayTime{"Total_First_Day_Play_Time", 0};
  static inline const DatePreference LastLaunchDate{"Total_Last_Launch_Date", date_logs::kDayStart};
  // `Start::Missing` makes seeding skip this key, so it stays absent from the store until the
  // first `Set`. The other dates in this table are seeded with empty text and therefore exist
  // after seeding.
  static inline const DatePreference LastLaunchTime{"Total_Last_Launch_Time", date_logs::kLeaving,
                                                    DatePreference::Start::Missing};
  static inline const DatePreference VIPAwardDate{"Total_Get_VIP_Award_Date", date_logs::kVipAward};

  // What has happened once
  static inline const Preference<bool> GuideShow{"Pop_Show_Guide", false};
  static inline const Preference<bool> PopTutorialShow{"Pop_Show_Tutorial", false};
  static inline const Preference<bool> PopRateShow{"Pop_Show_Rate", false};
  static inline const Preference<bool> PopFBLoginShow{"Pop_Show_FBLogin", false};
  static inline const Preference<bool> PopFBLikeShow{"Pop_Show_FBLike", false};
  static inline const Preference<bool> GameFBLoginAwardGet{"Game_FBLogin_Award_Get", false};
  static inline const Preference<bool> FirstRevive{"Game_First_Revive", false};
  static inline const Preference<bool> FirstDoubleAward{"Game_First_Double_Award", false};
  static inline const Preference<bool> TimeGuide{"Pop_Show_TimeGuide", false};
  static inline const Preference<bool> DailyFAQShow{"Pop_Show_Daily_FAQ", false};
  // Granting an event album sets this back to false, so unlike a plain once-only flag it can go
  // through false and true again for each album.
  static inline const Preference<bool> DailyThemeUnlockShow{"Pop_Show_Daily_Theme_Unlock", false};
  static inline const Preference<bool> DailyChallengeGameplayUnlock{"Pop_Show_Daily_Challenge_Unlock", false};
  static inline const Preference<bool> DailyChallengeLoginOpened{"Daily_Challenge_login_opened", false};

  // Daily events
  static inline const Preference<bool> DailyChallengeNewDay{"Daily_Challenge_New_Day", false};
  // The parentheses build seven false entries, indexes 0 to 6. A reader that indexes by day relies
  // on that length, so a write must store the whole list.
  static inline const Preference<std::vector<bool>> DailyChallengeUnlock{"Daily_Challenge_Unlock",
                                                                         std::vector(7, false)};
  // There is no start value, so seeding leaves the key absent and its presence in the store shows
  // that a choice has been written.
  static inline const Preference<int> DailyEventSelect{"Daily_Challenge_Daily_Event_Select"};  ///< a list position
  // Until a start is stored this reads as `kMinDate`, so test for that before computing elapsed
  // time from it.
  static inline const DatePreference DailyChallengeStartDate{"Daily_Challenge_Start_Date", date_logs::kChallengeStart};
  static inline const Preference<int> DailyChallengePlayingId{"Daily_Challenge_Playing_Id", 0};

  // Settings and consent
  static inline const Preference<bool> Vibrate{"Setting_Vibrate", true};
  static inline const Preference<bool> Notifaction{"Total_Notification", false};
  static inline const Preference<bool> GDPR{"GDPR_TAG", true};
  static inline const Preference<bool> GDPRShowEnable{"GDPR_SHOW_ENABLE", true};

  // Ads
  static inline const Preference<bool> RemoveADS{"IAP_Remove_ADS", false};
  // `RecordDayWin` looks at the subscription at the moment of the win and stores the counts
  // already doubled. A later change of this flag does not alter a reward that is owed.
  static inline const Preference<bool> OnSubscription{"IAP_On_Subscription", false};
  // An amount of 1.25 is stored as 1250000. An int therefore ends at about 2147.48, where `Add`
  // stops instead of wrapping round.
  static inline const Preference<int> PREF_IAA_VALUE{"PREF_IAA_VALUE"};  ///< today's revenue, in millionths
  static inline const Preference<std::string> PREF_IAA_LTV_VALUE{"PREF_IAA_LTV_VALUE"};
  // Kept in 64 bits, so it has to be read and written as `std::int64_t`; `Add` exists only for the
  // int entries.
  static inline const Preference<std::int64_t> PREF_IAA_LAST_TIME{"PREF_IAA_LAST_TIME"};

  // Emptied at every launch: the tokens belong in the user info
  static inline const Preference<std::string> userToken{"USER_TOKEN_SAVE"};
  static inline const Preference<std::string> firebaseToken{"FIREBASE_TOKEN"};

  // Stored, but no behaviour hangs on them
  static inline const Preference<int> ImageChange{"Game_ImageChange", GameConfig::Start_ImageChange};
  static inline const Preference<int> MagicBooster{"Game_Magic_Booster", GameConfig::Start_MagicBooster};
  static inline const Preference<bool> MagicBoosterUnlock{"Game_Magic_Booster_Unlock", false};
  static inline const Preference<int> Heart{"Game_Heart", GameConfig::Start_Hreat};
  static inline const Preference<int> HeartStatus{"Game_HeartStatus", 0};
  static inline const Preference<int> HeartCountDown{"Game_HeartCountDown", 0};
  static inline const Preference<bool> LoadingFirstIn{"Pop_FirstIn", true};
  static inline const Preference<bool> PopPushShow{"Pop_Show_Push", false};
  static inline const Preference<bool> PolicyShow{"Pop_Show_Policy", false};
  // Starts as true, unlike the neighbouring `Show` flags, so do not assume that false means the
  // untouched state.
  static inline const Preference<bool> DeadEndShuffleFirstShow{"Pop_Show_First_Dead_End", true};
  static inline const Preference<bool> BombGuideShow{"Pop_Show_BombGuide", false};
  static inline const Preference<int> DailyChallengeTypeId{"Daily_Challenge_Type_Id", 0};
  static inline const Preference<int> DailyEventHomeTimeShow{"Daily_Challenge_Home_Time", 0};
};

}  // namespace kestrine
