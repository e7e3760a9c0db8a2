/*
 * Checks which analytics back-ends receive an event, in what form, and how the journal on disk
 * stores it. A report goes through AnalyticManager to the back-ends, whose records end up in a
 * file of JSON lines that ReadJournal turns into short texts. Journalled empties that file first,
 * so a test sees what its own calls added. TakeEvents shows the same reports from the game's side,
 * before the back-ends convert the parameters.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "driver/Game.h"
#include "platform/analytics/AnalyticsJournal.h"
#include "services/analytics/AnalyticManager.h"

namespace kestrine {
namespace {

using Json = nlohmann::ordered_json;
using namespace testing;

/// Each line of a journal as "service name parameters".
std::vector<std::string> ReadJournal(const std::filesystem::path& file) {
  std::vector<std::string> records;
  std::ifstream stream(file);
  for (std::string line; std::getline(stream, line);) {
    const Json record = Json::parse(line);
    records.push_back(fmt::format("{} {} {}{}", record["service"].get<std::string>(), record["name"].get<std::string>(),
                                  record["params"].dump(), record.contains("valueToSum") ? " summed" : ""));
  }
  return records;
}

/// What `report` adds to the journal.
std::vector<std::string> Journalled(Game& game, const std::function<void(AnalyticManager&)>& report) {
  const std::filesystem::path file = game.DataFolder() / AnalyticsJournal::kFile;
  // The launch makes reports of its own; they must be written before the file is removed, or they
  // would mix with those of `report`.
  game.Wait(1s);
  std::filesystem::remove(file);
  game.TakeEvents();
  report(AnalyticManager::Instance());
  game.Drive().Frame();
  return ReadJournal(file);
}

TEST(ThreadsAnalytics, AnEventGoesToEachBackEndInTurnWithTheTypesThatItTakes) {
  Game game;
  // One value of each kind, since the back-ends differ: "backend" takes a double as text but a
  // float as a number, "attribution" takes everything as text, and the empty value is left out by
  // all four.
  const EventParams params{{"level", 12}, {"ratio", 0.4f}, {"revenue", 0.01}, {"none", {}}, {"text", "a\"\n"}};
  const auto records = Journalled(game, [&](AnalyticManager& analytics) {
    analytics.LogEvent("Level_clear_5", params);
    analytics.LogEvent("Level_clear_6");
    // Neither the empty name nor the call that ends in 0 leaves a record or a sent event.
    analytics.LogEvent("");
    analytics.LogEvent("Level_start", {}, 0);
  });
  EXPECT_THAT(records,
              ElementsAre(R"(backend Level_clear_5 {"level":12,"ratio":0.4,"revenue":"0.01","text":"a\"\n"})",
                          R"(social Level_clear_5 {"level":12,"ratio":0.4,"revenue":0.01,"text":"a\"\n"} summed)",
                          R"(engine Level_clear_5 {"level":12,"ratio":0.4,"revenue":0.01,"text":"a\"\n"})",
                          R"(attribution event {"level":"12","ratio":"0.4","revenue":"0.01","text":"a\"\n"})",
                          "backend Level_clear_6 {}", "social Level_clear_6 {}", "engine Level_clear_6 {}"));
  EXPECT_THAT(game.TakeEvents(), ElementsAre(SentEvent{"Level_clear_5", params}, SentEvent{"Level_clear_6"}));

  // An empty sid is replaced by a visible text, not sent as it is.
  AnalyticManager::Instance().AdImpressionTrackedEvent("", "Banner");
  EXPECT_THAT(game.TakeEvents(),
              ElementsAre(SentEvent{"Ad_impression_unit", {{"sid", "null-string"}, {"stype", "Banner"}}}));

  AnalyticManager::Instance().LogEvent("Level_finish", "time", "01:05", "level", 3);
  EXPECT_THAT(game.TakeEvents(), ElementsAre(SentEvent{"Level_finish", {{"time", "01:05"}, {"level", 3}}}));
}

TEST(ThreadsAnalytics, OutsideAReleaseBuildOnlyTheStandardEventsGoOut) {
  Game game({.config = R"({"product": false})"});
  const auto records = Journalled(game, [](AnalyticManager& analytics) {
    analytics.LogEvent("Level_clear_5");
    analytics.FBLogAchieveLevelEvent("10");
    analytics.FBLogUnlockAchievementEvent("patient");
  });
  EXPECT_THAT(records, ElementsAre(R"(social fb_mobile_level_achieved {"fb_level":"10"})",
                                   R"(social fb_mobile_achievement_unlocked {"fb_description":"patient"})"));
  EXPECT_THAT(game.TakeEvents(), IsEmpty());
}

TEST(ThreadsAnalytics, BackEndsThatHaveNotStartedDropTheEvent) {
  Game game({.launch = false});
  game.Drive().Frame();
  // Reported after a single frame without a launch. The second of waiting shows that the dropped
  // events are not kept for later: the engine's record is the one that appears.
  Analytics::Report("Early");
  AnalyticManager::Instance().FBLogAchieveLevelEvent("Early");
  game.Wait(1s);
  auto records = ReadJournal(game.DataFolder() / AnalyticsJournal::kFile);
  std::erase_if(records, [](const std::string& record) { return record.find("Early") == record.npos; });
  EXPECT_THAT(records, ElementsAre("engine Early {}"));
}

TEST(ThreadsAnalytics, TheJournalKeepsItsOrderItsCapAndTheLastEventsOfARun) {
  constexpr int kEvents = 50;
  Game game;
  for (int i = 0; i < kEvents; ++i) {
    // Nineteen such records at most fit in one file, because twenty paddings and their names
    // exceed the cap. Fifty therefore overflow both files and the oldest are lost, while finding
    // more than 19 proves that both files hold some.
    const std::string padding(AnalyticsJournal::kMaxFileBytes / 20, 'x');
    AnalyticsBackends::Instance().LogEngineEvent(fmt::format("Long{:02}", i), {{"padding", padding}});
    // The last event gets no step after it, so it depends on Quit to write out what is still
    // waiting.
    if (i < kEvents - 1) game.Drive().GetScene().Step(0);  // without waiting for the workers
  }
  game.Quit();

  std::vector<std::string> names;
  // The older file comes first, so that the names of both form one rising sequence; two-digit
  // numbers make text order match number order.
  for (const std::string_view file : {AnalyticsJournal::kOlderFile, AnalyticsJournal::kFile}) {
    EXPECT_LE(std::filesystem::file_size(game.DataFolder() / file), AnalyticsJournal::kMaxFileBytes);
    for (const std::string& record : ReadJournal(game.DataFolder() / file)) {
      if (record.starts_with("engine Long")) names.push_back(record.substr(7, 6));
    }
  }
  ASSERT_THAT(names, SizeIs(Gt(19u)));
  EXPECT_TRUE(std::ranges::is_sorted(names));
  EXPECT_EQ(names.back(), "Long49");
}

}  // namespace
}  // namespace kestrine
