/*
 * Gives the code compile-time names for rows of the language table. A constant holds a row's Id,
 * not the text to show: `Text` passes it to `LanguageManager::GetText`, which looks it up in the
 * dictionary that `InitText` fills. `InitText` therefore has to run first; before that, and for a
 * key without an entry, the key itself comes back and is what the player would see. The identifier
 * matters only to the compiler, while the string has to match the table letter for letter, with
 * its case, spaces and spelling.
 */
#pragma once

#include <string>
#include <string_view>

namespace kestrine {

// The keys of the language table that the code uses by name. A key that ends in an underscore is a prefix, to which
// the caller appends a number.
struct GLanguage {
  /// The key's text; the same as `LanguageManager::GetText`.
  static std::string Text(std::string_view key);

  // Common words and button captions
  static constexpr std::string_view BACK = "Back";
  // The `COMMON_` part belongs to the identifier alone: the lookup is for "ACCEPT". To find the
  // row behind a constant, search the table for the string on the right, not for the name on the
  // left.
  static constexpr std::string_view COMMON_ACCEPT = "ACCEPT";
  // Here the string repeats the whole identifier. Both forms are mixed in this group, so one
  // cannot be worked out from the other, and a new constant needs its string copied from the row's
  // Id.
  static constexpr std::string_view COMMON_AD = "COMMON_AD";
  // The string has to keep the spelling of the row's Id. A changed identifier breaks the build
  // wherever it is used, but a changed string still compiles and shows up only at run time, as a
  // report of a missing text.
  static constexpr std::string_view COMMON_BOUNS = "COMMON_BOUNS";
  static constexpr std::string_view COMMON_CLAIM = "COMMON_CLAIM";
  static constexpr std::string_view COMMON_CLEANER = "COMMON_CLEANER";
  // Without an entry this one would show as the word "CLOSE", which can pass for a finished
  // caption. The report that `GetText` makes is then a better sign of a missing row than the look
  // of the screen.
  static constexpr std::string_view COMMON_CLOSE = "CLOSE";
  static constexpr std::string_view COMMON_COLLECT = "COLLECT";
  static constexpr std::string_view COMMON_CONNECT = "COMMON_CONNECT";
  static constexpr std::string_view COMMON_CONTINUE = "CONTINUE";
  static constexpr std::string_view COMMON_FREE = "FREE";
  static constexpr std::string_view COMMON_FULL = "COMMON_FULL";
  static constexpr std::string_view COMMON_GIVE_UP = "COMMON_GIVE_UP";
  static constexpr std::string_view COMMON_GO = "GO";
  static constexpr std::string_view COMMON_HINT = "HINT";
  static constexpr std::string_view COMMON_IMAGE = "IMAGE";
  static constexpr std::string_view COMMON_LEVEL = "COMMON_LEVEL";
  static constexpr std::string_view COMMON_LINE = "COMMON_LINE";
  // A separate row from `COMMON_LINE`. Lookups compare whole keys, and formatting only fills
  // placeholders, so nothing here picks between the two forms by a count; the caller has to name
  // the one it wants.
  static constexpr std::string_view COMMON_LINES = "COMMON_LINES";
  static constexpr std::string_view COMMON_LUCKY_DRAW = "COMMON_LUCKY_DRAW";
  // The full stop is part of the key: "LV" would be a different key and would not find this row.
  static constexpr std::string_view COMMON_LV = "LV.";
  static constexpr std::string_view COMMON_NEXT = "NEXT";
  static constexpr std::string_view COMMON_NO = "COMMON_NO";
  static constexpr std::string_view COMMON_OK = "OK";
  // The space and the small letters belong to the key. Neither "PRIVACY POLICY" nor
  // "Privacy_Policy" would match it.
  static constexpr std::string_view COMMON_PRIVACY = "Privacy Policy";
  static constexpr std::string_view COMMON_QUIT = "COMMON_QUIT";
  static constexpr std::string_view COMMON_REWARD = "COMMON_REWARD";
  static constexpr std::string_view COMMON_SAVE = "SAVE";
  static constexpr std::string_view COMMON_SETTING = "SETTING";
  static constexpr std::string_view COMMON_SHUFFLE = "SHUFFLE";
  static constexpr std::string_view COMMON_THEME = "THEME";
  static constexpr std::string_view COMMON_TIME_GUIDE = "COMMON_TIME_GUIDE";
  static constexpr std::string_view COMMON_TIMES = "COMMON_TIMES";
  static constexpr std::string_view COMMON_TIPS = "COMMON_TIPS";
  static constexpr std::string_view COMMON_UPDATE = "UPDATE";
  static constexpr std::string_view COMMON_USE = "COMMON_USE";
  // Mixed case, unlike most captions around it. The dictionary compares keys character by
  // character, so "VIDEO" would be another key.
  static constexpr std::string_view COMMON_VIDEO = "Video";
  static constexpr std::string_view COMMON_VIP = "VIP";
  static constexpr std::string_view COMMON_WATCH_AD = "COMMON_WATCH_AD";
  static constexpr std::string_view COMMON_WATCH_VIDEO = "COMMON_WATCH_VIDEO";
  static constexpr std::string_view COMMON_YES = "COMMON_YES";

  // Loading screen
  static constexpr std::string_view Preload_Tips = "Preload_Tips_";
  // The same string as `Preload_Tips` followed by 0, so this constant and a key built from the
  // prefix reach the same row. A `string_view` cannot hold the joined text, so the caller has to
  // build a `std::string` from the prefix and the number.
  static constexpr std::string_view Preload_Tips_0 = "Preload_Tips_0";
  static constexpr std::string_view Preload_Tips_1 = "Preload_Tips_1";
  static constexpr std::string_view Preload_Tips_2 = "Preload_Tips_2";
  static constexpr std::string_view Preload_Tips_3 = "Preload_Tips_3";
  static constexpr std::string_view Preload_Tips_4 = "Preload_Tips_4";
  static constexpr std::string_view Preload_Tips_5 = "Preload_Tips_5";
  static constexpr std::string_view Preload_Tips_6 = "Preload_Tips_6";
  // The highest tip with a name here; the run is 0 to 7, eight keys in all. A caller that builds
  // number 8 gets "Preload_Tips_8", and unless the table has that row, the player sees the key.
  // `LanguageManager::HasText` can tell beforehand whether a built key has a text.
  static constexpr std::string_view Preload_Tips_7 = "Preload_Tips_7";
  static constexpr std::string_view Preload_Title = "Preload_Title";

  // Home screen and notices
  static constexpr std::string_view HOME_PLAY = "PLAY";
  static constexpr std::string_view Notification_Content = "Notification_Content";
  static constexpr std::string_view Notification_FBLogin_Content = "Notification_FBLogin_Content";
  static constexpr std::string_view Notification_FBLogin_Title = "Notification_FBLogin_Title";
  static constexpr std::string_view Notification_Title = "Notification_Title";
  static constexpr std::string_view Notification_Upgrade_Content = "Notification_Upgrade_Content";
  static constexpr std::string_view Update_Title = "Update_Title";

  // Consent and tracking
  static constexpr std::string_view Consent_Data = "Consent_Data";
  static constexpr std::string_view Consent_Data_Online = "Consent_Data_Online";
  static constexpr std::string_view IDFA_Allow = "IDFA_Allow";
  static constexpr std::string_view IDFA_Allow_Tracking_Text = "IDFA_Allow_Tracking_Text";
  static constexpr std::string_view IDFA_Later = "IDFA_Later";
  static constexpr std::string_view IDFA_Not_To_Track_Text = "IDFA_Not_To_Track_Text";
  static constexpr std::string_view IDFA_Title = "IDFA_Title";
  // An identifier cannot contain spaces, so the underscore here stands for a space in the key. The
  // next constant follows the same pattern, and both keys would read as plain English if their
  // rows had no text.
  static constexpr std::string_view LEARN_MORE = "Learn More";
  static constexpr std::string_view PERSONALIZE_YOUR_EXPERIENCE = "Personalize Your Experience";
  static constexpr std::string_view Policy_Content = "Policy_Content";
  static constexpr std::string_view Policy_Title = "Policy_Title";
  static constexpr std::string_view WELCOME_TO_KESTRINE = "Welcome to Kestrine";

  // Level screen and its prompts
  static constexpr std::string_view Prop_Android_Back = "Prop_Android_Back";
  static constexpr std::string_view Prop_Android_Quit = "Prop_Android_Quit";
  static constexpr std::string_view Prop_Coin_Content = "Prop_Coin_Content";
  static constexpr std::string_view Prop_Shop_Content = "Prop_Shop_Content";
  static constexpr std::string_view Prop_Shuffle_Content = "Prop_Shuffle_Content";
  static constexpr std::string_view Prop_Shuffle_Title = "Prop_Shuffle_Title";
  static constexpr std::string_view Prop_Title = "Prop_Title";
  static constexpr std::string_view Toast_Dead_End_Title = "Toast_Dead_End_Title";

  // Pause and picture change
  static constexpr std::string_view IMAGE_BTN_TITLE = "IMAGE_BTN_TITLE";
  static constexpr std::string_view IMAGE_TITLE = "IMAGE_TITLE";
  static constexpr std::string_view IMAGE_UNLOCK_TITLE = "IMAGE_UNLOCK_TITLE";
  // This spelling is part of the key, here and in `IMGAE_UNLOCK_CONTENT`, and differs from the
  // `IMAGE_` keys above. A search for "IMAGE" misses both, and changing either string means
  // changing the Id in the table with it.
  static constexpr std::string_view IMGAE_CONTENT = "IMGAE_CONTENT";
  static constexpr std::string_view IMGAE_UNLOCK_CONTENT = "IMGAE_UNLOCK_CONTENT";
  static constexpr std::string_view PAUSE = "PAUSE";
  static constexpr std::string_view PAUSE_BGDES = "PAUSE_BGDES";
  // A different row from `COMMON_CONTINUE`, whose key is "CONTINUE". The two can therefore carry
  // different wording, and editing one translation leaves the other as it was.
  static constexpr std::string_view PAUSE_CONTINUE = "PAUSE_CONTINUE";
  // This key and "RESUME" below have no `PAUSE_` in their strings, though the other keys of the
  // group do.
  static constexpr std::string_view PAUSE_RESTART = "RESTART";
  static constexpr std::string_view PAUSE_RESUME = "RESUME";

  // Level complete
  static constexpr std::string_view GAME_COMPLETE_AD_TITLE = "GAME_COMPLETE_AD_TITLE";
  static constexpr std::string_view GAME_COMPLETE_APPLY = "GAME_COMPLETE_APPLY";
  // A prefix, although only the string shows its closing underscore, not the identifier. The named
  // numbers begin at 1, so a caller that counts from 0 has to add one: index 0 needs
  // "GAME_COMPLETE_CONTENT_1", and index 2 needs "GAME_COMPLETE_CONTENT_3".
  static constexpr std::string_view GAME_COMPLETE_CONTENT = "GAME_COMPLETE_CONTENT_";
  static constexpr std::string_view GAME_COMPLETE_CONTENT_1 = "GAME_COMPLETE_CONTENT_1";
  static constexpr std::string_view GAME_COMPLETE_CONTENT_2 = "GAME_COMPLETE_CONTENT_2";
  static constexpr std::string_view GAME_COMPLETE_CONTENT_3 = "GAME_COMPLETE_CONTENT_3";
  static constexpr std::string_view GAME_COMPLETE_GET_MORE = "GAME_COMPLETE_GET_MORE";
  static constexpr std::string_view GAME_COMPLETE_LEVEL_COMPLETED = "GAME_COMPLETE_LEVEL_COMPLETED";
  static constexpr std::string_view GAME_COMPLETE_LEVEL_REWARD = "GAME_COMPLETE_LEVEL_REWARD";
  static constexpr std::string_view GAME_COMPLETE_NEXT_LEVEL = "GAME_COMPLETE_NEXT_LEVEL";
  static constexpr std::string_view NEW_ALBUM_UNLOCKED = "NEW_ALBUM_UNLOCKED";

  // Level failed and revive
  static constexpr std::string_view GAME_FAIL_CONTENT = "GAME_FAIL_CONTENT";
  // A whole key of its own, not a variant that falls back to `GAME_FAIL_CONTENT`. If this row has
  // no text in the chosen language, `GetText` returns "GAME_FAIL_CONTENT_BOMB" rather than the
  // plain wording. The same holds for the `_DEAD` key and for the titles below.
  static constexpr std::string_view GAME_FAIL_CONTENT_BOMB = "GAME_FAIL_CONTENT_BOMB";
  static constexpr std::string_view GAME_FAIL_CONTENT_DEAD = "GAME_FAIL_CONTENT_DEAD";
  static constexpr std::string_view GAME_FAIL_REVIVE = "GAME_FAIL_REVIVE";
  static constexpr std::string_view GAME_FAIL_REVIVE_COUNT_DOWN_BTN = "GAME_FAIL_REVIVE_COUNT_DOWN_BTN";
  static constexpr std::string_view GAME_FAIL_REVIVE_COUNT_DOWN_TITLE = "GAME_FAIL_REVIVE_COUNT_DOWN_TITLE";
  static constexpr std::string_view GAME_FAIL_TITLE = "GAME_FAIL_TITLE";
  static constexpr std::string_view GAME_FAIL_TITLE_BOMB = "GAME_FAIL_TITLE_BOMB";
  static constexpr std::string_view GAME_FAIL_TITLE_DEAD = "GAME_FAIL_TITLE_DEAD";
  static constexpr std::string_view Result_Content = "Result_Content";
  static constexpr std::string_view Result_Home_Btn_Title = "Result_Home_Btn_Title";
  static constexpr std::string_view Result_Title = "Result_Title";
  static constexpr std::string_view Result_Try_Btn_Title = "Result_Try_Btn_Title";

  // Guides
  static constexpr std::string_view GUIDE_BOOM = "GUIDE_BOOM";
  static constexpr std::string_view GUIDE_BTN_TITLE = "GUIDE_BTN_TITLE";
  static constexpr std::string_view GUIDE_CLEAR = "GUIDE_CLEAR";
  // It has no closing underscore, so it counts as a full key and not as a prefix. The two numbered
  // keys after it put their digit straight after the word, as in "GUIDE_CONTENT0"; with an
  // underscore in between they would not be found.
  static constexpr std::string_view GUIDE_CONTENT = "GUIDE_CONTENT";
  static constexpr std::string_view GUIDE_CONTENT0 = "GUIDE_CONTENT0";
  static constexpr std::string_view GUIDE_CONTENT1 = "GUIDE_CONTENT1";
  static constexpr std::string_view GUIDE_HINT = "GUIDE_HINT";
  static constexpr std::string_view GUIDE_LINK_ERROR = "GUIDE_LINK_ERROR";
  static constexpr std::string_view GUIDE_LINK_MORE = "GUIDE_LINK_MORE";
  // A prefix whose named numbers run from 0 to 4, so an index that counts from 0 can be appended
  // unchanged: index 4 gives "GUIDE_POINT_4". The numbers of `GAME_COMPLETE_CONTENT` start at 1
  // instead, so code for one run cannot be reused for the other as it stands.
  static constexpr std::string_view GUIDE_POINT = "GUIDE_POINT_";
  static constexpr std::string_view GUIDE_POINT_0 = "GUIDE_POINT_0";
  static constexpr std::string_view GUIDE_POINT_1 = "GUIDE_POINT_1";
  static constexpr std::string_view GUIDE_POINT_2 = "GUIDE_POINT_2";
  static constexpr std::string_view GUIDE_POINT_3 = "GUIDE_POINT_3";
  static constexpr std::string_view GUIDE_POINT_4 = "GUIDE_POINT_4";
  static constexpr std::string_view GUIDE_SHUFFLE = "GUIDE_SHUFFLE";

  // Albums and backgrounds
  static constexpr std::string_view CHOOSE_WARNING = "CHOOSE WARNING";
  // Capital V here, small v in the three keys that follow. Case counts in a lookup, so the four do
  // not share one spelling of their first word, and a search that respects case finds only part of
  // them.
  static constexpr std::string_view RVTheme_All_Card = "RVTheme_All_Card";
  static constexpr std::string_view RvTheme_Card = "RvTheme_Card";
  static constexpr std::string_view RvTheme_Hint = "RvTheme_Hint";
  static constexpr std::string_view RvTheme_Title = "RvTheme_Title";
  static constexpr std::string_view THEME_ALBUM_CELL_IN_USE = "THEME_ALBUM_CELL_IN_USE";
  static constexpr std::string_view THEME_ALBUM_CELL_USE = "THEME_ALBUM_CELL_USE";
  static constexpr std::string_view THEME_ALBUM_SORT_DEFAULT = "THEME_ALBUM_SORT_DEFAULT";
  static constexpr std::string_view THEME_ALBUM_SORT_NOT_OWNED = "THEME_ALBUM_SORT_NOT_OWNED";
  static constexpr std::string_view THEME_ALBUM_SORT_OWNED = "THEME_ALBUM_SORT_OWNED";
  static constexpr std::string_view THEME_ALBUM_THEME = "THEME_ALBUM_THEME";
  static constexpr std::string_view THEME_ALBUM_TITLE = "THEME_ALBUM_TITLE";
  static constexpr std::string_view THEME_ALBUM_UNLOCK = "THEME_ALBUM_UNLOCK";
  static constexpr std::string_view THEME_BACKGROUND = "THEME_BACKGROUND";
  static constexpr std::string_view THEME_TITLE = "THEME_TITLE";
  static constexpr std::string_view VIDEO_UNLOCK = "VIDEO_UNLOCK";

  // Shop
  static constexpr std::string_view Shop_Free_Item_Come_Next_Day = "Shop_Free_Item_Come_Next_Day";
  // "Itme" is how this key and the next two are spelt, while the key before them has "Item". Both
  // spellings are live keys, so a replacement across the file would cut some constants off from
  // their rows.
  static constexpr std::string_view Shop_Free_Itme = "Shop_Free_Itme";
  static constexpr std::string_view Shop_Free_Itme_Cleaner = "Shop_Free_Itme_Cleaner";
  static constexpr std::string_view Shop_Free_Itme_Shuffle = "Shop_Free_Itme_Shuffle";
  static constexpr std::string_view Shop_Title = "Shop_Title";

  // Hearts
  static constexpr std::string_view Choose_Heart_Content = "Choose_Heart_Content";
  static constexpr std::string_view Choose_Heart_Title = "Choose_Heart_Title";
  static constexpr std::string_view Heart_Buy_Content = "Heart_Buy_Content";
  static constexpr std::string_view Heart_Buy_Limited_Content = "Heart_Buy_Limited_Content";
  static constexpr std::string_view Heart_Buy_Limited_Title = "Heart_Buy_Limited_Title";
  static constexpr std::string_view Heart_Buy_Title = "Heart_Buy_Title";
  static constexpr std::string_view Heart_Content = "Heart_Content";
  static constexpr std::string_view Heart_Title = "Heart_Title";

  // Gifts
  static constexpr std::string_view GIFT_Bomb_Guide_Content = "GIFT_Bomb_Guide_Content";
  static constexpr std::string_view GIFT_Bomb_Guide_Title = "GIFT_Bomb_Guide_Title";
  static constexpr std::string_view GIFT_FBLike_Btn_Title = "GIFT_FBLike_Btn_Title";
  static constexpr std::string_view GIFT_FBLike_Content = "GIFT_FBLike_Content";
  static constexpr std::string_view GIFT_FBLike_Like = "GIFT_FBLike_Like";
  static constexpr std::string_view GIFT_FBLike_Title = "GIFT_FBLike_Title";
  static constexpr std::string_view GIFT_IAP_Btn_Title = "GIFT_IAP_Btn_Title";
  static constexpr std::string_view GIFT_IAP_Title = "GIFT_IAP_Title";
  // The small p in the middle is part of the key, although the words around it begin with
  // capitals.
  static constexpr std::string_view GIFT_pause_Home = "GIFT_pause_Home";
  static constexpr std::string_view GIFT_Rate_Us_Btn_Title = "GIFT_Rate_Us_Btn_Title";
  static constexpr std::string_view GIFT_Rate_Us_Content = "GIFT_Rate_Us_Content";
  static constexpr std::string_view GIFT_Rate_Us_Title = "GIFT_Rate_Us_Title";
  static constexpr std::string_view GIFT_VIP_TITLE = "GIFT_VIP_TITLE";

  // Settings
  static constexpr std::string_view SETTING_APPLE_LOGIN = "SETTING_APPLE_LOGIN";
  static constexpr std::string_view SETTING_FB_LOGIN = "SETTING_FB_LOGIN";
  static constexpr std::string_view SETTING_FB_LOGOUT = "SETTING_FB_LOGOUT";
  static constexpr std::string_view SETTING_GUIDE = "SETTING_GUIDE";
  static constexpr std::string_view SETTING_MUSIC = "SETTING_MUSIC";
  static constexpr std::string_view SETTING_SOUND = "SETTING_SOUND";
  static constexpr std::string_view SETTING_TITLE = "SETTING_TITLE";
  // The one key in this group whose string drops the `SETTING_` prefix.
  static constexpr std::string_view SETTING_VIBRATION = "VIBRATION";

  // Sign-in
  static constexpr std::string_view Login_Apple_Login = "Login_Apple_Login";
  static constexpr std::string_view Login_Device = "Login_Device";
  static constexpr std::string_view Login_Error = "Login_Error";
  static constexpr std::string_view Login_Error_des = "Login_Error_des";
  static constexpr std::string_view Login_FB_Login = "Login_FB_Login";
  static constexpr std::string_view Login_Gem = "Login_Gem";
  static constexpr std::string_view Login_Guest = "Login_Guest";
  // Identifier and string differ in spelling, not only in a prefix: the row looked up is
  // "Login_Sign". The identifier can be renamed along with its uses without touching the table;
  // the string cannot.
  static constexpr std::string_view Login_Sigin = "Login_Sign";
  static constexpr std::string_view Login_Title = "Login_Title";
  // Again the two spellings differ, and the lookup is for "Login_Update".
  static constexpr std::string_view Login_Updata = "Login_Update";

  // Lucky wheel
  static constexpr std::string_view Lucky_Draw_Double_Collect = "DOUBLE_COLLECT";
  // The key is just "Max", with no hint of the wheel in it, so any other code that looks up "Max"
  // shares this row and a change of its wording.
  static constexpr std::string_view Lucky_Draw_Max = "Max";
  static constexpr std::string_view Lucky_Draw_Multiple = "Lucky_Draw_Multiple";
  // All capitals in the string, unlike the mixed case of its neighbours such as
  // "Lucky_Draw_Times".
  static constexpr std::string_view Lucky_Draw_Stop = "LUCKY_DRAW_STOP";
  static constexpr std::string_view Lucky_Draw_TimeOut = "Lucky_Draw_TimeOut";
  static constexpr std::string_view Lucky_Draw_Times = "Lucky_Draw_Times";
  static constexpr std::string_view Lucky_Draw_Upgrade = "Lucky_Draw_Upgrade";

  // Daily challenge
  static constexpr std::string_view DailyChallenge_Guid_Button_Next = "DailyChallenge_Guid_Button_Next";
  // The parts are told apart by letters and there is no prefix constant for them, so a caller
  // names each one rather than appending a number.
  static constexpr std::string_view DailyChallenge_Guid_Info_A = "DailyChallenge_Guid_Info_A";
  static constexpr std::string_view DailyChallenge_Guid_Info_B = "DailyChallenge_Guid_Info_B";
  static constexpr std::string_view DailyChallenge_Guid_Info_C = "DailyChallenge_Guid_Info_C";
  static constexpr std::string_view DailyChallenge_Guid_Title = "DailyChallenge_Guid_Title";
  // From here the word is "Guide"; the keys above have "Guid". `DailyChallenge_Guid_Title` and
  // `DailyChallenge_Guide_Title` both exist and lead to different rows, so taking one for the
  // other compiles without complaint and shows the wrong text. Check the letter when using either.
  static constexpr std::string_view DailyChallenge_Guide_Btn_Title = "DailyChallenge_Guide_Btn_Title";
  static constexpr std::string_view DailyChallenge_Guide_Content = "DailyChallenge_Guide_Content";
  static constexpr std::string_view DailyChallenge_Guide_Title = "DailyChallenge_Guide_Title";
  static constexpr std::string_view DailyChallenge_Preview_Title = "DailyChallenge_Preview_Title";
  static constexpr std::string_view DailyChallenge_Title = "DailyChallenge_Title";
  static constexpr std::string_view DailyChallenge_Title_Christmas = "DailyChallenge_Title_Christmas";
  static constexpr std::string_view DailyChallenge_Title_Gourmet = "DailyChallenge_Title_Gourmet";
  // The spelling of the last word is the same in identifier and key, and has to agree with the
  // table.
  static constexpr std::string_view DailyChallenge_Title_Hallonween = "DailyChallenge_Title_Hallonween";
  static constexpr std::string_view DailyChallenge_Title_PanelHome = "DailyChallenge_Title_PanelHome";
  static constexpr std::string_view DailyChallenge_Title_Thanksgiving = "DailyChallenge_Title_Thanksgiving";
  static constexpr std::string_view DailyChallenge_Title_The_End = "DailyChallenge_Title_The_End";
  static constexpr std::string_view DailyChallenge_Unlock_Panel_Info = "DailyChallenge_Unlock_Panel_Info";
  static constexpr std::string_view DailyChallenge_Unlock_Panel_Title = "DailyChallenge_Unlock_Panel_Title";
  // The first word is spelt "Daliy" in this key and the next. A search for "DailyChallenge" does
  // not find these two.
  static constexpr std::string_view DaliyChallenge_Login_Special_Album = "DaliyChallenge_Login_Special_Album";
  static constexpr std::string_view DaliyChallenge_Login_Start_In = "DaliyChallenge_Login_Start_In";

  // Reminders
  static constexpr std::string_view Notification_Message_Daily_Content_1 = "Notification_Message_Daily_Content_1";
  // The closing number is part of a complete key. Unlike the loading tips, these have no prefix
  // constant, so code that wants to choose by number has to pick between the named constants or
  // spell out the start of the key itself.
  static constexpr std::string_view Notification_Message_Daily_Content_2 = "Notification_Message_Daily_Content_2";
  static constexpr std::string_view Notification_Message_Daily_Title_1 = "Notification_Message_Daily_Title_1";
  static constexpr std::string_view Notification_Message_Daily_Title_2 = "Notification_Message_Daily_Title_2";
};

}  // namespace kestrine
