/*
 * Keeps the event texts as compile-time constants beside two lookups. RewardedLog builds a name
 * from a placement and a step, using tables of its own and not these constants. adjustDic takes a
 * finished name and finds a token only if kAttributedEvents holds the same text. That array is
 * made from the constants, so it has to stand below them and follows when one of their texts
 * changes. There is no state, and nothing has to be set up first.
 */
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "framework/analytics/RewardedVideoType.h"

namespace kestrine {

/// The names of the analytics events. Dashboards rely on each text as it stands, the odd ones too.
struct GAnalyticKey {
  /// The event of one step of a rewarded video's funnel at one placement; empty where the step has none.
  static std::string RewardedLog(RewardedVideoType type, RewardedVideoStatus status);

  /// The attribution map: the event's token from the settings, or nothing for an event that is not in the map.
  /// Tokens are never logged.
  static std::optional<std::string> adjustDic(std::string_view eventName);

  // Ad impressions and first video clicks
  static constexpr std::string_view Ad_impression_unit = "Ad_impression_unit";
  // This text and the next begin in lower case, unlike Level_failed and Level_clear. Names are
  // compared with their case, so the spelling has to be kept. Neither is in kAttributedEvents, and
  // adjustDic returns nothing for them.
  static constexpr std::string_view level_fail_video_click_first = "level_fail_video_click_first";
  static constexpr std::string_view level_clear_video_click_first = "level_clear_video_click_first";

  // Level milestones and retention
  static constexpr std::string_view Level_start_1 = "Level_start_1";
  // The numbered starts run without a gap from 1 to 15, and later levels have no constant. No
  // start is in kAttributedEvents, so only the clears further down can find a token among the
  // level milestones.
  static constexpr std::string_view Level_start_2 = "Level_start_2";
  static constexpr std::string_view Level_start_3 = "Level_start_3";
  static constexpr std::string_view Level_start_4 = "Level_start_4";
  static constexpr std::string_view Level_start_5 = "Level_start_5";
  static constexpr std::string_view Level_start_6 = "Level_start_6";
  static constexpr std::string_view Level_start_7 = "Level_start_7";
  static constexpr std::string_view Level_start_8 = "Level_start_8";
  static constexpr std::string_view Level_start_9 = "Level_start_9";
  static constexpr std::string_view Level_start_10 = "Level_start_10";
  static constexpr std::string_view Level_start_11 = "Level_start_11";
  static constexpr std::string_view Level_start_12 = "Level_start_12";
  static constexpr std::string_view Level_start_13 = "Level_start_13";
  static constexpr std::string_view Level_start_14 = "Level_start_14";
  static constexpr std::string_view Level_start_15 = "Level_start_15";
  // Attributed in its own right. The lookup compares whole texts, so a token for Level_clear does
  // not cover Level_clear_1, which has its own entry and its own key in the settings.
  static constexpr std::string_view Level_clear = "Level_clear";
  // The number is appended directly. With 7 the result equals Level_clear_7 and finds a token;
  // with 16 it is Level_clear_16, which is not in the attribution map, and adjustDic returns
  // nothing. The bare prefix is not in the map either.
  static constexpr std::string_view Level_clear_ = "Level_clear_";  // a prefix
  static constexpr std::string_view Level_clear_1 = "Level_clear_1";
  // Named here but not attributed, like the clears of levels 4, 6, 8, 9, 11, 13 and 14. To
  // attribute one of them it has to be added to kAttributedEvents and given a token in the
  // settings, under attribution.eventTokens followed by the event's text.
  static constexpr std::string_view Level_clear_2 = "Level_clear_2";
  static constexpr std::string_view Level_clear_3 = "Level_clear_3";
  static constexpr std::string_view Level_clear_4 = "Level_clear_4";
  static constexpr std::string_view Level_clear_5 = "Level_clear_5";
  static constexpr std::string_view Level_clear_6 = "Level_clear_6";
  static constexpr std::string_view Level_clear_7 = "Level_clear_7";
  static constexpr std::string_view Level_clear_8 = "Level_clear_8";
  static constexpr std::string_view Level_clear_9 = "Level_clear_9";
  static constexpr std::string_view Level_clear_10 = "Level_clear_10";
  static constexpr std::string_view Level_clear_11 = "Level_clear_11";
  static constexpr std::string_view Level_clear_12 = "Level_clear_12";
  static constexpr std::string_view Level_clear_13 = "Level_clear_13";
  static constexpr std::string_view Level_clear_14 = "Level_clear_14";
  static constexpr std::string_view Level_clear_15 = "Level_clear_15";
  // From here the levels go up in tens as far as 100, and all nine of these are attributed. A
  // level between them, such as 25, has no constant.
  static constexpr std::string_view Level_clear_20 = "Level_clear_20";
  static constexpr std::string_view Level_clear_30 = "Level_clear_30";
  static constexpr std::string_view Level_clear_40 = "Level_clear_40";
  static constexpr std::string_view Level_clear_50 = "Level_clear_50";
  static constexpr std::string_view Level_clear_60 = "Level_clear_60";
  static constexpr std::string_view Level_clear_70 = "Level_clear_70";
  static constexpr std::string_view Level_clear_80 = "Level_clear_80";
  static constexpr std::string_view Level_clear_90 = "Level_clear_90";
  static constexpr std::string_view Level_clear_100 = "Level_clear_100";
  // Has to be formatted before it is sent. With 2 it becomes Day_2_retention, which is in the
  // attribution map; with 4 it becomes Day_4_retention, which is not, so adjustDic returns
  // nothing.
  static constexpr std::string_view Day_retention = "Day_{0}_retention";  // a format for the count of launch days
  // These three equal what the format above yields for 2, 3 and 7, and the attribution map lists
  // them through these constants. If the format changes, they have to change with it, or the
  // formatted names no longer find their tokens.
  static constexpr std::string_view Day_2_retention = "Day_2_retention";
  static constexpr std::string_view Day_3_retention = "Day_3_retention";
  static constexpr std::string_view Day_7_retention = "Day_7_retention";

  // Level outcomes, items, rewards and home
  static constexpr std::string_view Level_time_guide_click = "Level_time_guide_click";
  // Not a prefix: it has no underscore at its end, so appending 1 would give Level_start1 and not
  // the milestone Level_start_1.
  static constexpr std::string_view Level_start = "Level_start";
  // A different event from Level_clear. Of the two only Level_clear is attributed, so sending this
  // one in its place would find no token.
  static constexpr std::string_view Level_finish = "Level_finish";
  // The word is failed here, but fail in level_fail_video_click_first and in the names that start
  // with Ad_level_fail. A name put together from one form does not match the other.
  static constexpr std::string_view Level_failed = "Level_failed";
  static constexpr std::string_view Level_failed_revive = "Level_failed_revive";
  static constexpr std::string_view Level_quit = "Level_quit";
  static constexpr std::string_view All_level_clear = "All_level_clear";
  static constexpr std::string_view Item_use = "Item_use";
  // Begins with Reward_video, whereas the rewarded-video totals further down begin with
  // Ad_rewarded_video. Ad_rewarded_video_end is attributed and this name is not.
  static constexpr std::string_view Reward_video_end_status = "Reward_video_end_status";
  static constexpr std::string_view diamonds_consumption = "diamonds_consumption";
  static constexpr std::string_view Home_play = "Home_play";
  static constexpr std::string_view Home_image = "Home_image";
  static constexpr std::string_view Home_subscription = "Home_subscription";
  static constexpr std::string_view Home_setting = "Home_setting";
  static constexpr std::string_view click_home_shop = "click_home_shop";
  // Not the same event as Home_play above; the two texts are counted apart, and neither is
  // attributed.
  static constexpr std::string_view click_home_play = "click_home_play";
  static constexpr std::string_view cross_promotion_vantor_click = "cross_promotion_vantor_click";

  // Level screen, pause, level end, bombs, settings, boosters and rating
  static constexpr std::string_view Level_pause = "Level_pause";
  static constexpr std::string_view Level_shuffle = "Level_shuffle";
  static constexpr std::string_view Level_hint = "Level_hint";
  static constexpr std::string_view Level_change_image = "Level_change_image";
  // Spelled with a double r in both the identifier and the text. The text is what reaches the
  // dashboards, so another spelling would count as another event.
  static constexpr std::string_view Level_start_tutorrial = "Level_start_tutorrial";
  static constexpr std::string_view Level_Tutorial_Skip = "Level_Tutorial_Skip";
  static constexpr std::string_view Level_Tutorial_Complete = "Level_Tutorial_Complete";
  // Stands outside the rewarded funnel. The names that RewardedLog builds for PopImage_ImageChange
  // begin with Ad_level_change_image and have constants further down.
  static constexpr std::string_view Level_change_image_set = "Level_change_image_set";
  static constexpr std::string_view Level_pause_resume = "Level_pause_resume";
  static constexpr std::string_view Level_pause_restart = "Level_pause_restart";
  // An event of its own beside Level_pause_restart, not a variant that a lookup would treat as
  // equal. Level_failed_restart has a companion of the same form below.
  static constexpr std::string_view Level_pause_restart_withValue = "Level_pause_restart_withValue";
  static constexpr std::string_view Level_pause_image = "Level_pause_image";
  static constexpr std::string_view Level_pause_setting = "Level_pause_setting";
  static constexpr std::string_view Level_finish_reward = "Level_finish_reward";
  static constexpr std::string_view Level_finish_next = "Level_finish_next";
  static constexpr std::string_view Level_finish_restart = "Level_finish_restart";
  static constexpr std::string_view Level_finish_home = "Level_finish_home";
  // Level_failed has its revive event under the same stem. For bombs the revive event is
  // Bomb_end_revive, under the stem Bomb_end and not under this one.
  static constexpr std::string_view Bomb_exploded = "Bomb_exploded";
  static constexpr std::string_view Level_failed_restart = "Level_failed_restart";
  static constexpr std::string_view Level_failed_restart_withValue = "Level_failed_restart_withValue";
  static constexpr std::string_view Level_failed_home = "Level_failed_home";
  static constexpr std::string_view Bomb_exploded_restart = "Bomb_exploded_restart";
  static constexpr std::string_view Bomb_exploded_home = "Bomb_exploded_home";
  static constexpr std::string_view Image_free_click = "Image_free_click";
  static constexpr std::string_view Setting_music = "Setting_music";
  static constexpr std::string_view Setting_sound = "Setting_sound";
  static constexpr std::string_view Setting_tutorial = "Setting_tutorial";
  static constexpr std::string_view Setting_FB_like_click = "Setting_FB_like_click";
  static constexpr std::string_view Level_magic_booster = "Level_magic_booster";
  static constexpr std::string_view Level_magic_booster_use = "Level_magic_booster_use";
  static constexpr std::string_view Rate_pop_show = "Level_magic_booster";
  static constexpr std::string_view Rate_high_star_submit = "Level_magic_booster_use";
  static constexpr std::string_view Push_pop_show = "Push_pop_show";
  static constexpr std::string_view Push_pop_ok = "Push_pop_ok";
  static constexpr std::string_view Level_magic_booster_max = "Level_magic_booster_max";
  static constexpr std::string_view Level_magic_booster_unlocked = "Level_magic_booster_unlocked";

  // Prompts, consent, shop, all levels cleared, quitting and board states
  static constexpr std::string_view Update_pop_show = "Update_pop_show";
  static constexpr std::string_view Update_pop_click = "Update_pop_click";
  static constexpr std::string_view Privacy_pop_show = "Privacy_pop_show";
  static constexpr std::string_view Privacy_pop_click = "Privacy_pop_click";
  // None of the consent names, whether with sdk_consent or with consent_gdpr, is in the
  // attribution map, so adjustDic gives no token for them.
  static constexpr std::string_view show_sdk_consent_privacy = "show_sdk_consent_privacy";
  static constexpr std::string_view show_sdk_consent_option = "show_sdk_consent_option";
  static constexpr std::string_view click_sdk_consent_save_accept = "click_sdk_consent_save_accept";
  static constexpr std::string_view click_sdk_consent_save_reject = "click_sdk_consent_save_reject";
  static constexpr std::string_view click_sdk_consent_more = "click_sdk_consent_more";
  static constexpr std::string_view consent_gdpr_yes = "consent_gdpr_yes";
  static constexpr std::string_view consent_gdpr_no = "consent_gdpr_no";
  static constexpr std::string_view consent_gdpr_reprompt = "consent_gdpr_reprompt";
  // Begins with the whole of show_sdk_consent_privacy. A search by prefix for the shorter name
  // would catch this one too, so the full text has to be compared.
  static constexpr std::string_view show_sdk_consent_privacy_count = "show_sdk_consent_privacy_count";
  static constexpr std::string_view Swipe_match = "Swipe_match";
  static constexpr std::string_view Shop_click = "Shop_click";
  static constexpr std::string_view Level_booster_more_gems = "Level_booster_more_gems";
  // This name and the three after it extend All_level_clear, which is an event by itself further
  // up. Only the full text tells the five apart.
  static constexpr std::string_view All_level_clear_word_install = "All_level_clear_word_install";
  static constexpr std::string_view All_level_clear_rate = "All_level_clear_rate";
  static constexpr std::string_view All_level_clear_share = "All_level_clear_share";
  static constexpr std::string_view All_level_clear_home = "All_level_clear_home";
  static constexpr std::string_view Quit_back_home_pop = "Quit_back_home_pop";
  static constexpr std::string_view Quit_back_home_yes = "Quit_back_home_yes";
  static constexpr std::string_view Quit_game_pop = "Quit_game_pop";
  static constexpr std::string_view Quit_game_yes = "Quit_game_yes";
  static constexpr std::string_view First_stuck = "First_stuck";
  static constexpr std::string_view Shuffle_passive = "Shuffle_passive";
  static constexpr std::string_view Shuffle_active = "Shuffle_active";
  // Time_end and Bomb_end each have a companion with _revive added. The revive names that
  // RewardedLog builds are different texts, with the prefixes Ad_dailychallenge_revive and
  // Ad_dailychallenge_bobm_revive.
  static constexpr std::string_view Time_end = "Time_end";
  static constexpr std::string_view Time_end_revive = "Time_end_revive";
  static constexpr std::string_view Bomb_end = "Bomb_end";
  static constexpr std::string_view Bomb_end_revive = "Bomb_end_revive";
  // Written wholly in lower case, unlike First_stuck above. They are two separate events.
  static constexpr std::string_view stuck_occur = "stuck_occur";

  // Albums, backgrounds, lives, lucky draw and picture-set change
  static constexpr std::string_view click_home_album = "click_home_album";
  static constexpr std::string_view click_star_bar = "click_star_bar";
  static constexpr std::string_view click_album_banner_ad = "click_album_banner_ad";
  static constexpr std::string_view click_album_theme = "click_album_theme";
  static constexpr std::string_view collect_album_theme = "collect_album_theme";
  static constexpr std::string_view click_album_reward = "click_album_reward";
  static constexpr std::string_view click_album_sort = "click_album_sort";
  // The same words as click_album_theme above in another order. The two are different events, so
  // the order needs a look when one of them is picked.
  static constexpr std::string_view click_theme_album = "click_theme_album";
  static constexpr std::string_view click_theme_bg = "click_theme_bg";
  static constexpr std::string_view click_bg_try = "click_bg_try";
  static constexpr std::string_view buy_bg = "buy_bg";
  static constexpr std::string_view unlock_album_popups_click = "unlock_album_popups_click";
  static constexpr std::string_view album_unlocked_click = "album_unlocked_click";
  static constexpr std::string_view album_locked_click = "album_locked_click";
  static constexpr std::string_view out_of_life = "out_of_life";
  static constexpr std::string_view click_life_bar = "click_life_bar";
  // Refill and infinite each have a click name here and a buy name below. The texts are
  // independent, so sending the one does not count for the other.
  static constexpr std::string_view click_refill_life = "click_refill_life";
  static constexpr std::string_view click_infinite_life = "click_infinite_life";
  static constexpr std::string_view buy_refill_life = "buy_refill_life";
  static constexpr std::string_view buy_infinite_life = "buy_infinite_life";
  static constexpr std::string_view click_lucky_draw_home = "click_lucky_draw_home";
  static constexpr std::string_view click_lucky_draw_pause = "click_lucky_draw_pause";
  static constexpr std::string_view click_lucky_draw_done = "click_lucky_draw_done";
  static constexpr std::string_view click_lucky_draw_spin = "click_lucky_draw_spin";
  static constexpr std::string_view click_lucky_draw_upgrade = "click_lucky_draw_upgrade";
  static constexpr std::string_view lucky_draw_result = "lucky_draw_result";
  static constexpr std::string_view click_done_album = "click_done_album";
  static constexpr std::string_view click_pause = "click_pause";
  static constexpr std::string_view click_pause_album = "click_pause_album";
  static constexpr std::string_view buy_album = "buy_album";
  static constexpr std::string_view click_change_album = "click_change_album";
  // Neither this name nor click_change_album belongs to the funnel names that begin with
  // Ad_change_album, which RewardedLog builds for ThemeChange.
  static constexpr std::string_view change_album = "change_album";

  // Daily challenge events and guides
  static constexpr std::string_view challenge_beach_enter = "challenge_beach_enter";
  // Five themes each have an enter, a clear, a restart and a complete name. In these names beach
  // is in lower case and the other four themes have a capital, so a text built from a theme has to
  // follow that: challenge_Halloween_enter matches and challenge_halloween_enter does not.
  static constexpr std::string_view challenge_Halloween_enter = "challenge_Halloween_enter";
  static constexpr std::string_view challenge_Thanksgiving_enter = "challenge_Thanksgiving_enter";
  static constexpr std::string_view challenge_Christmas_enter = "challenge_Christmas_enter";
  static constexpr std::string_view challenge_Gourmet_enter = "challenge_Gourmet_enter";
  static constexpr std::string_view challenge_beach_clear = "challenge_beach_clear";
  static constexpr std::string_view challenge_Halloween_clear = "challenge_Halloween_clear";
  static constexpr std::string_view challenge_Thanksgiving_clear = "challenge_Thanksgiving_clear";
  static constexpr std::string_view challenge_Christmas_clear = "challenge_Christmas_clear";
  static constexpr std::string_view challenge_Gourmet_clear = "challenge_Gourmet_clear";
  static constexpr std::string_view challenge_beach_restart = "challenge_beach_restart";
  static constexpr std::string_view challenge_Halloween_restart = "challenge_Halloween_restart";
  static constexpr std::string_view challenge_Thanksgiving_restart = "challenge_Thanksgiving_restart";
  static constexpr std::string_view challenge_Christmas_restart = "challenge_Christmas_restart";
  static constexpr std::string_view challenge_Gourmet_restart = "challenge_Gourmet_restart";
  // Here all five themes are in lower case, so event_halloween_click goes with
  // challenge_Halloween_enter. One theme string cannot serve both patterns without a change of
  // case.
  static constexpr std::string_view event_beach_click = "event_beach_click";
  static constexpr std::string_view event_halloween_click = "event_halloween_click";
  static constexpr std::string_view event_thanksgiving_click = "event_thanksgiving_click";
  static constexpr std::string_view event_christmas_click = "event_christmas_click";
  static constexpr std::string_view event_gourmet_click = "event_gourmet_click";
  static constexpr std::string_view click_home_challenge = "click_home_challenge";
  static constexpr std::string_view challenge_guide_pop = "challenge_guide_pop";
  // Complete and clear are separate events, and each theme has both.
  static constexpr std::string_view challenge_beach_complete = "challenge_beach_complete";
  static constexpr std::string_view challenge_Halloween_complete = "challenge_Halloween_complete";
  static constexpr std::string_view challenge_Thanksgiving_complete = "challenge_Thanksgiving_complete";
  static constexpr std::string_view challenge_Christmas_complete = "challenge_Christmas_complete";
  static constexpr std::string_view challenge_Gourmet_complete = "challenge_Gourmet_complete";
  static constexpr std::string_view challenge_faq_click = "challenge_faq_click";
  static constexpr std::string_view FB_like_popups_click = "FB_like_popups_click";
  static constexpr std::string_view Bomb_guide_click = "Bomb_guide_click";
  static constexpr std::string_view first_guidepop_show = "first_guidepop_show";
  static constexpr std::string_view first_guidepop_click = "first_guidepop_click";

  // Interstitial and rewarded-video totals
  static constexpr std::string_view Ad_total_interstitial_request = "Ad_total_interstitial_request";
  // One of three similar names: _request, _request_show and _show. Only Ad_total_interstitial_show
  // is in the attribution map, so sending this one in its place would find no token.
  static constexpr std::string_view Ad_total_interstitial_request_show = "Ad_total_interstitial_request_show";
  static constexpr std::string_view Ad_total_interstitial_show = "Ad_total_interstitial_show";
  static constexpr std::string_view Ad_total_interstitial_failed = "Ad_total_interstitial_failed";
  static constexpr std::string_view Ad_total_interstitial_click = "Ad_total_interstitial_click";
  static constexpr std::string_view Ad_total_interstitial_limited_time = "Ad_total_interstitial_limited_time";
  static constexpr std::string_view Ad_total_interstitial_ready = "Ad_total_interstitial_ready";
  // Names no placement, and RewardedLog does not build it; code that counts the total has to send
  // it beside the placement's own event. In this family the click, showing and end names are
  // attributed. Ad_rewarded_video_show is not, though it differs from the showing name by three
  // letters.
  static constexpr std::string_view Ad_rewarded_video_click = "Ad_rewarded_video_click";
  static constexpr std::string_view Ad_rewarded_video_not_ready = "Ad_rewarded_video_not_ready";
  // The names with one_video and those with another_video form two parallel pairs, each with a
  // ready interval and a failure.
  static constexpr std::string_view Ad_rewarded_one_video_ready_interval = "Ad_rewarded_one_video_ready_interval";
  static constexpr std::string_view Ad_rewarded_one_video_failed = "Ad_rewarded_one_video_failed";
  static constexpr std::string_view Ad_rewarded_another_video_ready_interval =
      "Ad_rewarded_another_video_ready_interval";
  static constexpr std::string_view Ad_rewarded_another_video_failed = "Ad_rewarded_another_video_failed";
  static constexpr std::string_view Ad_rewarded_video_show = "Ad_rewarded_video_show";
  static constexpr std::string_view Ad_rewarded_video_showing = "Ad_rewarded_video_showing";
  static constexpr std::string_view Ad_rewarded_video_end = "Ad_rewarded_video_end";

  // Rewarded-video and interstitial placements
  static constexpr std::string_view Ad_level_change_image_show = "Ad_level_change_image_show";
  // With the name above, these are the six steps that RewardedLog builds for PopImage_ImageChange:
  // the prefix Ad_level_change_image followed by _show, _video_ready, _video_click, _video_show,
  // _video_showing and _video_end. The function has its own tables and does not read these
  // constants, so a changed text has to be changed in both places.
  static constexpr std::string_view Ad_level_change_image_video_ready = "Ad_level_change_image_video_ready";
  static constexpr std::string_view Ad_level_change_image_video_click = "Ad_level_change_image_video_click";
  static constexpr std::string_view Ad_level_change_image_video_show = "Ad_level_change_image_video_show";
  static constexpr std::string_view Ad_level_change_image_video_showing = "Ad_level_change_image_video_showing";
  static constexpr std::string_view Ad_level_change_image_video_end = "Ad_level_change_image_video_end";
  // The six steps for PopProp_Coin. In each such set _video_show and _video_showing are two steps,
  // the fourth and the fifth in the suffix table, and not two spellings of one.
  static constexpr std::string_view Ad_level_hint_no_gem_show = "Ad_level_hint_no_gem_show";
  static constexpr std::string_view Ad_level_hint_no_gem_video_ready = "Ad_level_hint_no_gem_video_ready";
  static constexpr std::string_view Ad_level_hint_no_gem_video_click = "Ad_level_hint_no_gem_video_click";
  static constexpr std::string_view Ad_level_hint_no_gem_video_show = "Ad_level_hint_no_gem_video_show";
  static constexpr std::string_view Ad_level_hint_no_gem_video_showing = "Ad_level_hint_no_gem_video_showing";
  static constexpr std::string_view Ad_level_hint_no_gem_video_end = "Ad_level_hint_no_gem_video_end";
  // This name and the next are not funnel steps, because the suffix table has _video_click but no
  // plain _click. Ad_level_image_set_click is easily confused with Ad_level_image_set_video_click,
  // which RewardedLog does build.
  static constexpr std::string_view Ad_level_image_click = "Ad_level_image_click";
  static constexpr std::string_view Ad_level_image_set_click = "Ad_level_image_set_click";
  // From here on the six steps for PopImage_Unlock_FromGame. PopImage_Unlock_FromHome has the
  // prefix Ad_home_image_set, which keeps the two sources apart in the counts.
  static constexpr std::string_view Ad_level_image_set_show = "Ad_level_image_set_show";
  static constexpr std::string_view Ad_level_image_set_video_ready = "Ad_level_image_set_video_ready";
  static constexpr std::string_view Ad_level_image_set_video_click = "Ad_level_image_set_video_click";
  static constexpr std::string_view Ad_level_image_set_video_show = "Ad_level_image_set_video_show";
  static constexpr std::string_view Ad_level_image_set_video_showing = "Ad_level_image_set_video_showing";
  static constexpr std::string_view Ad_level_image_set_video_end = "Ad_level_image_set_video_end";
  // Laid out like the level names above: two click names that RewardedLog does not build, then the
  // six steps for PopImage_Unlock_FromHome.
  static constexpr std::string_view Ad_home_image_click = "Ad_home_image_click";
  static constexpr std::string_view Ad_home_image_set_click = "Ad_home_image_set_click";
  static constexpr std::string_view Ad_home_image_set_show = "Ad_home_image_set_show";
  static constexpr std::string_view Ad_home_image_set_video_ready = "Ad_home_image_set_video_ready";
  static constexpr std::string_view Ad_home_image_set_video_click = "Ad_home_image_set_video_click";
  static constexpr std::string_view Ad_home_image_set_video_show = "Ad_home_image_set_video_show";
  static constexpr std::string_view Ad_home_image_set_video_showing = "Ad_home_image_set_video_showing";
  static constexpr std::string_view Ad_home_image_set_video_end = "Ad_home_image_set_video_end";
  // The six steps for the type Complete, whose prefix says level_clear.
  // Ad_level_clear_interstitial and its relatives further down begin with the same letters but do
  // not come from RewardedLog.
  static constexpr std::string_view Ad_level_clear_show = "Ad_level_clear_show";
  static constexpr std::string_view Ad_level_clear_video_ready = "Ad_level_clear_video_ready";
  static constexpr std::string_view Ad_level_clear_video_click = "Ad_level_clear_video_click";
  static constexpr std::string_view Ad_level_clear_video_show = "Ad_level_clear_video_show";
  static constexpr std::string_view Ad_level_clear_video_showing = "Ad_level_clear_video_showing";
  static constexpr std::string_view Ad_level_clear_video_end = "Ad_level_clear_video_end";
  // The six steps for the type Shop, followed by one name that is not a step.
  static constexpr std::string_view Ad_shop_show = "Ad_shop_show";
  static constexpr std::string_view Ad_shop_video_ready = "Ad_shop_video_ready";
  static constexpr std::string_view Ad_shop_video_click = "Ad_shop_video_click";
  static constexpr std::string_view Ad_shop_video_show = "Ad_shop_video_show";
  static constexpr std::string_view Ad_shop_video_showing = "Ad_shop_video_showing";
  static constexpr std::string_view Ad_shop_video_end = "Ad_shop_video_end";
  // The suffix table ends with _video_end, so RewardedLog cannot yield this name; whoever reports
  // it has to use the constant. The same holds for Ad_BG_video_reward and Ad_album_video_reward.
  static constexpr std::string_view Ad_shop_video_reward = "Ad_shop_video_reward";
  // The six steps for the type LuckyDraw.
  static constexpr std::string_view Ad_lucky_draw_show = "Ad_lucky_draw_show";
  static constexpr std::string_view Ad_lucky_draw_video_ready = "Ad_lucky_draw_video_ready";
  static constexpr std::string_view Ad_lucky_draw_video_click = "Ad_lucky_draw_video_click";
  static constexpr std::string_view Ad_lucky_draw_video_show = "Ad_lucky_draw_video_show";
  static constexpr std::string_view Ad_lucky_draw_video_showing = "Ad_lucky_draw_video_showing";
  static constexpr std::string_view Ad_lucky_draw_video_end = "Ad_lucky_draw_video_end";
  // This name and the two after it share the prefix of the LuckyDraw funnel, but their endings are
  // not in the suffix table, so RewardedLog does not return them.
  static constexpr std::string_view Ad_lucky_draw_main = "Ad_lucky_draw_main";
  static constexpr std::string_view Ad_lucky_draw_pause = "Ad_lucky_draw_pause";
  static constexpr std::string_view Ad_lucky_draw_level_clear = "Ad_lucky_draw_level_clear";
  // The six steps for the type Fail. The prefix is Ad_level_fail; Ad_level_failed_returnhome
  // further down contains it but belongs to no placement in the table.
  static constexpr std::string_view Ad_level_fail_show = "Ad_level_fail_show";
  static constexpr std::string_view Ad_level_fail_video_ready = "Ad_level_fail_video_ready";
  static constexpr std::string_view Ad_level_fail_video_click = "Ad_level_fail_video_click";
  static constexpr std::string_view Ad_level_fail_video_show = "Ad_level_fail_video_show";
  static constexpr std::string_view Ad_level_fail_video_showing = "Ad_level_fail_video_showing";
  static constexpr std::string_view Ad_level_fail_video_end = "Ad_level_fail_video_end";
  // The steps for ThemeChange, where the type speaks of a theme and the text of an album. The type
  // Album is another placement, with the prefix Ad_album, and the two must not be exchanged.
  static constexpr std::string_view Ad_change_album_show = "Ad_change_album_show";
  static constexpr std::string_view Ad_change_album_video_ready = "Ad_change_album_video_ready";
  static constexpr std::string_view Ad_change_album_video_click = "Ad_change_album_video_click";
  static constexpr std::string_view Ad_change_album_video_show = "Ad_change_album_video_show";
  static constexpr std::string_view Ad_change_album_video_showing = "Ad_change_album_video_showing";
  static constexpr std::string_view Ad_change_album_video_shown = "Ad_change_album_video_show";
  static constexpr std::string_view Ad_change_album_video_showin = "Ad_change_album_video_showing";
  static constexpr std::string_view Ad_change_album_video_end = "Ad_change_album_video_end";
  static constexpr std::string_view click_pause_bg = "click_pause_bg";
  static constexpr std::string_view Ad_BG_video_reward = "Ad_BG_video_reward";
  static constexpr std::string_view Ad_album_video_reward = "Ad_album_video_reward";
  // From here to Ad_main_return_interstitial each text is written out whole and not put together
  // from a prefix and a step. None of them is attributed; for interstitials the map has the total,
  // Ad_total_interstitial_show.
  static constexpr std::string_view Ad_level_start_interstitial = "Ad_level_start_interstitial";
  static constexpr std::string_view Ad_level_clear_interstitial = "Ad_level_clear_interstitial";
  static constexpr std::string_view Ad_level_clear_restart_interstitial = "Ad_level_clear_restart_interstitial";
  static constexpr std::string_view Ad_level_failed_returnhome = "Ad_level_failed_returnhome";
  static constexpr std::string_view Ad_level_clear_interstitial_level = "Ad_level_clear_interstitial_level";
  static constexpr std::string_view Ad_failed_interstitial = "Ad_failed_interstitial";
  static constexpr std::string_view Ad_pause_interstitial = "Ad_pause_interstitial";
  static constexpr std::string_view Ad_pause_resume_interstitial = "Ad_pause_resume_interstitial";
  static constexpr std::string_view Ad_pause_restart_interstitial = "Ad_pause_restart_interstitial";
  static constexpr std::string_view Ad_main_return_interstitial = "Ad_main_return_interstitial";
  // Ends like a funnel step, but Ad_failed is not a prefix in the placement table; the type Fail
  // uses Ad_level_fail. Ad_pause_show and Ad_main_return_show are likewise names that RewardedLog
  // does not build.
  static constexpr std::string_view Ad_failed_show = "Ad_failed_show";
  static constexpr std::string_view Ad_failed_restart_click = "Ad_failed_restart_click";
  static constexpr std::string_view Ad_pause_show = "Ad_pause_show";
  static constexpr std::string_view Ad_pause_resume_click = "Ad_pause_resume_click";
  static constexpr std::string_view Ad_pause_restart_click = "Ad_pause_restart_click";
  static constexpr std::string_view Ad_main_return_show = "Ad_main_return_show";
  // Has pause between the prefix Ad_BG and the ending, so it matches no step of the type Bg.
  static constexpr std::string_view Ad_BG_pause_show = "Ad_BG_pause_show";
  // The five video steps that RewardedLog builds for Bg. For the status Appear it returns an empty
  // string there, because that row has namesAppear set to false.
  static constexpr std::string_view Ad_BG_video_ready = "Ad_BG_video_ready";
  static constexpr std::string_view Ad_BG_video_click = "Ad_BG_video_click";
  static constexpr std::string_view Ad_BG_video_show = "Ad_BG_video_show";
  static constexpr std::string_view Ad_BG_video_showing = "Ad_BG_video_showing";
  static constexpr std::string_view Ad_BG_video_end = "Ad_BG_video_end";
  // The endings _album and _pause are not in the suffix table, so this name and the next have to
  // be sent through their constants.
  static constexpr std::string_view Ad_BG_video_album = "Ad_BG_video_album";
  static constexpr std::string_view Ad_BG_video_pause = "Ad_BG_video_pause";
  // The five video steps for the type Album, which has no name for Appear either.
  static constexpr std::string_view Ad_album_video_ready = "Ad_album_video_ready";
  static constexpr std::string_view Ad_album_video_click = "Ad_album_video_click";
  static constexpr std::string_view Ad_album_video_show = "Ad_album_video_show";
  static constexpr std::string_view Ad_album_video_showing = "Ad_album_video_showing";
  static constexpr std::string_view Ad_album_video_end = "Ad_album_video_end";
  // This name and Ad_BG_show consist of a placement's prefix and _show, yet RewardedLog returns an
  // empty string for Appear at both placements. The screen that offers the video reports them
  // itself, and a caller of RewardedLog has to expect the empty result.
  static constexpr std::string_view Ad_album_show = "Ad_album_show";
  static constexpr std::string_view Ad_BG_show = "Ad_BG_show";
  static constexpr std::string_view click_done_challenge = "click_done_challenge";
  static constexpr std::string_view click_tutorial_skip = "click_tutorial_skip";
  // The six steps for Endless_Fail: the type says endless where the text says dailychallenge, so a
  // search for one word does not find the other.
  static constexpr std::string_view Ad_dailychallenge_revive_show = "Ad_dailychallenge_revive_show";
  static constexpr std::string_view Ad_dailychallenge_revive_video_ready = "Ad_dailychallenge_revive_video_ready";
  static constexpr std::string_view Ad_dailychallenge_revive_video_click = "Ad_dailychallenge_revive_video_click";
  static constexpr std::string_view Ad_dailychallenge_revive_video_show = "Ad_dailychallenge_revive_video_show";
  static constexpr std::string_view Ad_dailychallenge_revive_video_showing = "Ad_dailychallenge_revive_video_showing";
  static constexpr std::string_view Ad_dailychallenge_revive_video_end = "Ad_dailychallenge_revive_video_end";
  // The six steps for Endless_Bomb. The placement's prefix is spelled bobm as well, so the built
  // names and these constants agree; changing one side alone would split the event in two.
  static constexpr std::string_view Ad_dailychallenge_bobm_revive_show = "Ad_dailychallenge_bobm_revive_show";
  static constexpr std::string_view Ad_dailychallenge_bobm_revive_video_ready =
      "Ad_dailychallenge_bobm_revive_video_ready";
  static constexpr std::string_view Ad_dailychallenge_bobm_revive_video_click =
      "Ad_dailychallenge_bobm_revive_video_click";
  static constexpr std::string_view Ad_dailychallenge_bobm_revive_video_show =
      "Ad_dailychallenge_bobm_revive_video_show";
  static constexpr std::string_view Ad_dailychallenge_bobm_revive_video_showing =
      "Ad_dailychallenge_bobm_revive_video_showing";
  static constexpr std::string_view Ad_dailychallenge_bobm_revive_video_end = "Ad_dailychallenge_bobm_revive_video_end";

  // Sign-in, level set version, tracking consent, ad value and debug
  static constexpr std::string_view click_sign_in_first_open = "click_sign_in_first_open";
  static constexpr std::string_view click_guest_first_open = "click_guest_first_open";
  static constexpr std::string_view click_sign_in_setting = "click_sign_in_setting";
  // Home has a capital here, while setting, fb and apple in the names around it are in lower case.
  // A comparison by text needs exactly this form.
  static constexpr std::string_view click_sign_in_Home = "click_sign_in_Home";
  static constexpr std::string_view click_sign_in_fb = "click_sign_in_fb";
  static constexpr std::string_view click_sign_in_apple = "click_sign_in_apple";
  // Both ways of signing in, fb and apple, have a click name and a success name. There is no name
  // for a failed sign-in beside them.
  static constexpr std::string_view sign_in_success_fb = "sign_in_success_fb";
  static constexpr std::string_view sign_in_success_apple = "sign_in_success_apple";
  // The text ends in an underscore that the identifier does not show. The version is appended
  // directly, so 3 gives Level_Group_Version_3; adding an underscore first would double it.
  static constexpr std::string_view Level_Group_Version = "Level_Group_Version_";  // a prefix
  static constexpr std::string_view idfa_user = "idfa_user";
  static constexpr std::string_view Nonidfa_user = "Nonidfa_user";
  static constexpr std::string_view ATT_start = "ATT_start";
  static constexpr std::string_view ATT_step1_click = "ATT_step1_click";
  static constexpr std::string_view ATT_step2_click = "ATT_step2_click";
  static constexpr std::string_view ATT_authorized = "ATT_authorized";
  static constexpr std::string_view ATT_denied = "ATT_denied";
  // All four of these are attributed, each with its own key in the settings. They run from 40 down
  // to 10 here and from 10 up in kAttributedEvents, which makes no difference, because the lookup
  // searches for the text and not for a position.
  static constexpr std::string_view AdLTV_OneDay_Top40Percent = "AdLTV_OneDay_Top40Percent";
  static constexpr std::string_view AdLTV_OneDay_Top30Percent = "AdLTV_OneDay_Top30Percent";
  static constexpr std::string_view AdLTV_OneDay_Top20Percent = "AdLTV_OneDay_Top20Percent";
  static constexpr std::string_view AdLTV_OneDay_Top10Percent = "AdLTV_OneDay_Top10Percent";
  static constexpr std::string_view Debug_CellGameCard_129 = "Debug_CellGameCard_129";

  /// The keys of the attribution map.
  static constexpr std::array kAttributedEvents = {
      Ad_rewarded_video_click,
      Ad_rewarded_video_showing,
      Ad_rewarded_video_end,
      Ad_total_interstitial_show,
      Ad_impression_unit,
      Level_clear,
      Level_clear_1,
      Level_clear_3,
      Level_clear_7,
      Level_clear_12,
      Level_clear_15,
      Level_clear_5,
      Level_clear_10,
      Level_clear_20,
      Level_clear_30,
      Level_clear_40,
      Level_clear_50,
      Level_clear_60,
      Level_clear_70,
      Level_clear_80,
      Level_clear_90,
      Level_clear_100,
      Day_2_retention,
      Day_3_retention,
      Day_7_retention,
      AdLTV_OneDay_Top10Percent,
      AdLTV_OneDay_Top20Percent,
      AdLTV_OneDay_Top30Percent,
      AdLTV_OneDay_Top40Percent,
  };
};

}  // namespace kestrine
