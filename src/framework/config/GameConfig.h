#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kestrine {

/// The tuning values. A "level" is the number the player sees; an "index" is the running index, which is one less.
struct GameConfig {
  // What a new player starts with
  static constexpr int Start_Section = 0;
  static constexpr int Start_Level = 0;
  static constexpr int Start_Star = 0;
  static constexpr int Start_Coin = 200;
  static constexpr int Start_Hint = 4;
  static constexpr int Start_Shuffle = 2;
  static constexpr int Start_Cleaner = 2;
  static constexpr int Start_ImageChange = 0;
  static constexpr int Start_MagicBooster = 0;
  static constexpr int Start_Hreat = 5;

  // Prices and rewards, in gems
  static constexpr int Game_Hint_Price = 100;
  static constexpr int Game_Shuffle_Price = 50;
  static constexpr int Game_Cleaner_Price = 100;
  static constexpr int Game_Video_Coin_Reward = 50;
  static constexpr int Game_Video_Coin_Revive = 200;

  // What a day allows: videos for gems, videos for each booster, and the subscriber's award
  static constexpr int IAP_Ad_Gem_Max = 10;
  static constexpr int Game_Max_Free_Item = 5;
  static constexpr int VIP_Award_Coin = 300;
  static constexpr int VIP_Award_Hint = 2;
  static constexpr int VIP_Award_Shuffle = 1;

  // The highest index from which a home button or an ad shows
  static constexpr int Icon_Show_Shop_level = 1;
  static constexpr int Icon_Show_Theme_level = 1;
  static constexpr int Icon_Show_Lucky_Draw_level = 7;
  static constexpr int AD_Banner_Show_Level = 1;
  static constexpr int AD_Interstitial_Show_Level = 4;  ///< unless the remote configuration says otherwise

  // The level at which a popup is offered
  static constexpr int Icon_Show_FB_Login = 13;
  static constexpr int Pop_FBLog_Show_Level = 20;
  static constexpr int Pop_Rate_Show_Level = 3;

  // The level at which a booster or the bomb is introduced, and the flag that says its guide is still to show
  static constexpr int Guide_Hint = 4;
  static constexpr int Guide_Shuffle = 6;
  static constexpr int Guide_Clear = 10;
  static constexpr int Guide_Boom = 8;
  static constexpr std::string_view Guide_Hint_Key = "Guide_Hint_Key";
  static constexpr std::string_view Guide_Shuffle_Key = "Guide_Shuffle_Key";
  static constexpr std::string_view Guide_Clear_Key = "Guide_Clear_Key";
  static constexpr std::string_view Guide_Boom_Key = "Guide_Boom_Key";

  // Stars per card that fill the bar and that earn each award level; stars per second left
  static constexpr int Game_Total_Multi = 4;
  static constexpr int Game_Award1_Multi = 2;
  static constexpr int Game_Award2_Multi = 4;
  static constexpr float Game_Time_Award_Multi = 0.7f;

  // A bomb's seconds
  static constexpr int Game_Prop_Bomb_time = 90;
  static constexpr int Game_Endless_Prop_Bomb_time = 30;

  // Help for beginners: idle seconds before a hint, then the indexes below which each aid is given
  static constexpr int Game_Hint_Auto_Hint_Second = 3;
  static constexpr int Game_Hint_Auto_Hint_Util_Level = 3;
  static constexpr int Game_Compare_Fail_Line_Show_Level = 5;
  static constexpr int Game_Complete_Ad_Btn_Show_Level = 1;

  // How a level or an event day gets easier after failures
  static constexpr int Game_Max_Lower_Difficulty = 3;
  static constexpr int Game_Lower_Difficulty_Card_Dismiss = 1;  ///< pictures fewer per step
  static constexpr int Game_Max_Lower_Difficulty_Daily = 3;
  static constexpr float Game_Lower_Difficulty_Daily_Bomb = 5;   ///< bomb seconds more per step
  static constexpr float Game_lower_Difficulty_Daily_Speed = 2;  ///< taken off the rising board's speed

  // Albums
  static constexpr int Theme_Max_Img = 60;
  static constexpr int Min_Theme_Count = 5;

  // The index from which each event starts
  static constexpr int Daily_Challenge_Unlock = 15;
  static constexpr int Daily_Challenge_Hallonween_Unlock = 30;
  static constexpr int Daily_Challenge_Gourmet_Unlock = 50;
  static constexpr int Daily_Challenge_Thanksgiving_Unlock = 70;
  static constexpr int Daily_Challenge_Christmas_Unlock = 100;
  static constexpr int Daily_Challenge_Revive_Destory_Line = 6;  ///< rows that a revive takes back

  // The save files and their folders, below the running scene's data folder
  static std::filesystem::path Path_Save_Data();
  static std::filesystem::path Path_Theme_Data();
  static std::filesystem::path Path_Bg_Data();
  static std::filesystem::path Path_Event_Data();
  static std::filesystem::path Path_Info_Data();
  static constexpr std::string_view Path_Save_File = "SaveGame.json";
  static constexpr std::string_view Path_Theme_File = "SaveAlbum.json";
  static constexpr std::string_view Path_Bg_File = "SaveBg.json";
  static constexpr std::string_view Path_Event_File = "SaveEvent.json";
  static constexpr std::string_view Path_Info_File = "SaveInfo.json";
  static constexpr std::string_view Path_Level_Data = "Data/LevelData/";

  /// The form of stored dates, which `FormatDate` writes.
  static constexpr std::string_view Date_Format = "yyyy-MM-dd HH:mm:ss";

  // Outside addresses, from the settings; empty where the deployment has none
  static std::string URL_AppIcon_Android();
  static std::string URL_AppIcon_iOS();
  static std::string URL_FB_Main_Page();

  // Not in use
  static constexpr int Preload_Level_Count = 1;
  static constexpr int Revive_Add_Time = 50;
  static constexpr int Game_Fast_Level_Complete = 10;
  static constexpr double Daily_Challenge_Days = 7;
  static constexpr int Daily_Challenge_Type_Id = 0;
  static constexpr int Pop_Push_Show_Level = 10;
  static constexpr int Pop_Bomb_Guide_Show_Level = 6;
  static constexpr int Guide_RedDot_ToAlbum_Bg_Show_level = 0;
};

}  // namespace kestrine
