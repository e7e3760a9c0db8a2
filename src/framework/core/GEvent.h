/*
 * Gives each event a fixed number, written out so that adding or removing an entry does not shift
 * the others. Numbers run from 3001 to 3035 with gaps at 3009 and 3016 to 3018; a new entry needs
 * a free one, because the compiler accepts two enumerators of equal value.
 */
#pragma once

namespace kestrine {

/// The numbered events. Panels hear them on `UIManager`'s bus; widgets and services on the global one.
enum class GEvent {
  Game_TutorialComplete = 3001,
  Game_LevelComplete = 3002,
  Game_QuitWithOutSave = 3003,
  Game_Replay = 3004,
  Game_Revive = 3005,
  Game_Bomb_Revive = 3006,
  Game_RefreshBtnCount = 3007,
  Game_To_PausePanel = 3008,
  Game_Shuffle = 3010,
  Game_UseShuffle = 3011,
  Game_ClearEnergyCard = 3012,
  Game_RestoreHintCountDown = 3013,
  Game_Continue = 3014,
  Game_StarBtbRefresh = 3015,
  Game_DeadEnd = 3019,
  Game_Guide_MoreLink = 3020,
  Game_Guide_ErrorLink = 3021,
  IAP_Subscript = 3022,
  IAP_RemoveADS = 3023,
  IAP_GetVIPAward = 3024,
  Home_GameBegin = 3025,
  Home_TutorialBegin = 3026,
  Home_HideInterstitiasl = 3027,
  Date_NewDayCome = 3028,
  AD_RewardedVideoLoaded = 3029,
  Test_GreenScreen = 3030,
  UI_OpenPanel = 3031,
  UI_ClosePanel = 3032,
  UI_Guide = 3033,
  UI_CoinHeartCall = 3034,
  UI_BackToHome = 3035,
};

}  // namespace kestrine
