#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "framework/config/Award.h"
#include "framework/core/GameEnums.h"
#include "framework/panels/Route.h"

// The loading screen and the screens of home/. An album's record belongs to ThemeManager and stays where it is for
// the whole run.
namespace kestrine {

struct ThemeData;

struct PanelHomeData : UIPanelData {
  enum class Status { FirstOpen, Home };
  Status status = Status::FirstOpen;
};

enum class AwardType { Normal = 0, RateUs = 2, FBLike = 3, VIP = 5, BumbGuide = 6 };

struct PanelPopGiftData : UIPanelData {
  AwardType type = AwardType::Normal;
  std::vector<Award> awardList;
  bool fromLuckyDraw = false;
};

struct PanelPopShopData : UIPanelData {
  /// The screen that was on top when the shop was asked for.
  std::string fromPanalName;
  /// What the player lacked gems for, if anything.
  int costPrice = 0;
  NeedCoinType type = NeedCoinType::None;
};

enum class NotificationType { Notification, Update, FBLogin };

struct PanelPopNotificationData : UIPanelData {
  NotificationType type = NotificationType::Notification;
  std::string content;
  /// The update cannot be put off.
  bool force = false;
};

enum class GDPRType { Accept, Change };

struct PanelPopGDPRData : UIPanelData {
  GDPRType type = GDPRType::Accept;
};

struct PanelThemeAlbumData : UIPanelData {
  bool haveNewThemeUnlock = false;
};

struct PanelThemeImgData : UIPanelData {
  ThemeData* themeData = nullptr;
};

enum class PopRewardType { AlbumUnLock, AlbumLock };

struct PanelPopRewardData : UIPanelData {
  PopRewardType rewardType = PopRewardType::AlbumLock;
  ThemeData* themeData = nullptr;
  /// Runs when the popup closes.
  Callback<> action;
};

struct PanelPopRewardThemeData : UIPanelData {
  ThemeData* themeData = nullptr;
};
using PanelPopImageData = PanelPopRewardThemeData;

struct PanelPopUpGradeData : UIPanelData {
  std::string orignUpgrade;
  std::string newUpgrade;
  int upgradePrice = 0;
  /// Runs when the player confirms.
  Callback<> callback;
};

namespace Routes {

inline constexpr Route<> PanelPreload{"PanelPreload"};
inline constexpr Route<PanelHomeData> PanelHome{"PanelHome"};
inline constexpr Route<PanelPopGiftData> PanelPopGift{"PanelPopGift"};
inline constexpr Route<PanelPopShopData> PanelPopShop{"PanelPopShop"};
inline constexpr Route<> PanelPopSetting{"PanelPopSetting"};
inline constexpr Route<PanelPopNotificationData> PanelPopNotification{"PanelPopNotification"};
inline constexpr Route<> PanelPopFBLogin{"PanelPopFBLogin"};
inline constexpr Route<> PanelPopFBLoginError{"PanelPopFBLoginError"};
inline constexpr Route<PanelPopGDPRData> PanelPopGDPR{"PanelPopGDPR"};
inline constexpr Route<> PanelPopIDFA{"PanelPopIDFA"};
inline constexpr Route<> PanelPopTips{"PanelPopTips"};
inline constexpr Route<PanelThemeAlbumData> PanelThemeAlbum{"PanelThemeAlbum"};
inline constexpr Route<PanelThemeImgData> PanelThemeImg{"PanelThemeImg"};
inline constexpr Route<PanelPopRewardData> PanelPopReward{"PanelPopReward"};
inline constexpr Route<PanelPopRewardThemeData> PanelPopRewardTheme{"PanelPopRewardTheme"};
inline constexpr Route<PanelPopImageData> PanelPopImage{"PanelPopImage"};
inline constexpr Route<> PanelPopLuckyDraw{"PanelPopLuckyDraw"};
inline constexpr Route<PanelPopUpGradeData> PanelPopUpGrade{"PanelPopUpGrade"};

}  // namespace Routes
}  // namespace kestrine
