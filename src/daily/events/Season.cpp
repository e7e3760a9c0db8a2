/*
 * Holds the constant table of what differs between events, and finds its rows by event id or by
 * position. Both lookups return a pointer into that table, which stays valid for the whole run and
 * is not to be freed, or null when nothing matches.
 */
#include "daily/events/Season.h"

#include <algorithm>

#include "framework/analytics/GAnalyticKey.h"
#include "framework/config/GameConfig.h"
#include "framework/text/GLanguage.h"

namespace kestrine {
namespace {

using Key = GAnalyticKey;

// Row order matters, because AtListIndex counts rows: position 2 is Gourmet, whose id is 5, while
// id 2 is Halloween at position 1. A row that is moved or inserted has to match the event list's
// order.
constexpr Season kSeasons[] = {
    {1,
     "Beach",
     GLanguage::DailyChallenge_Title,
     GameConfig::Daily_Challenge_Unlock,
     {Key::event_beach_click, Key::challenge_beach_enter, Key::challenge_beach_clear, Key::challenge_beach_complete,
      Key::challenge_beach_restart}},
    {2,
     "Halloween",
     GLanguage::DailyChallenge_Title_Hallonween,
     GameConfig::Daily_Challenge_Hallonween_Unlock,
     {Key::event_halloween_click, Key::challenge_Halloween_enter, Key::challenge_Halloween_clear,
      Key::challenge_Halloween_complete, Key::challenge_Halloween_restart}},
    {5,
     "Gourmet",
     GLanguage::DailyChallenge_Title_Gourmet,
     GameConfig::Daily_Challenge_Gourmet_Unlock,
     {Key::event_gourmet_click, Key::challenge_Gourmet_enter, Key::challenge_Gourmet_clear,
      Key::challenge_Gourmet_complete, Key::challenge_Gourmet_restart}},
    {3,
     "ThanksGiving",
     GLanguage::DailyChallenge_Title_Thanksgiving,
     GameConfig::Daily_Challenge_Thanksgiving_Unlock,
     {Key::event_thanksgiving_click, Key::challenge_Thanksgiving_enter, Key::challenge_Thanksgiving_clear,
      Key::challenge_Thanksgiving_complete, Key::challenge_Thanksgiving_restart}},
    {4,
     "Christmas",
     GLanguage::DailyChallenge_Title_Christmas,
     GameConfig::Daily_Challenge_Christmas_Unlock,
     {Key::event_christmas_click, Key::challenge_Christmas_enter, Key::challenge_Christmas_clear,
      Key::challenge_Christmas_complete, Key::challenge_Christmas_restart}},
};

}  // namespace

const Season* Season::OfEvent(int eventId) {
  const auto* found = std::ranges::find(kSeasons, eventId, &Season::eventId);
  // A failed search yields the end of the array, which must not be dereferenced, so it is turned
  // into null.
  return found == std::end(kSeasons) ? nullptr : found;
}

const Season* Season::AtListIndex(int index) {
  return index >= 0 && index < std::ssize(kSeasons) ? &kSeasons[index] : nullptr;
}

}  // namespace kestrine
