/*
 * Runs the player's state on two temporary folders, so that a test can launch, end and launch
 * again on the same data. Launch closes the scene before it, opens a new one at the current test
 * time, provides settings, resources and noting services, and then runs the start-up steps in a
 * fixed order. Log lines and sent events gather in the fixture rather than in the scene, so they
 * add up over launches. Wait needs a launched scene, because it steps that scene.
 */
#include "framework/state/StateTest.h"

#include "app/SettingsFile.h"
#include "engine/resources/ResourceLoader.h"
#include "engine/storage/Files.h"
#include "framework/dates/DateManager.h"
#include "framework/ports/Analytics.h"
#include "framework/ports/Reminders.h"
#include "framework/ports/RemoteConfig.h"
#include "framework/state/OwedReward.h"
#include "framework/tables/DataManager.h"
#include "framework/text/LanguageManager.h"

namespace kestrine {
namespace {

class NotedAnalytics : public Analytics {
 public:
  explicit NotedAnalytics(std::vector<std::string>& notes) : notes_(notes) {}

  void LogEvent(std::string_view name, const EventParams&) override { notes_.emplace_back(name); }
  void FBLogUnlockAchievementEvent(std::string_view description) override { notes_.emplace_back(description); }
  void AdImpressionTrackedEvent(std::string_view, std::string_view) override {}
  void AdjustImpressDataLog(const EventParams&) override {}
  void LogBackendEvent(std::string_view, const EventParams&) override {}
  void AdjustLogEvent(std::string_view, const EventParams&) override {}

 private:
  std::vector<std::string>& notes_;
};

class NotedReminders : public Reminders {
 public:
  explicit NotedReminders(std::vector<std::string>& notes) : notes_(notes) {}

  void InitNotifications() override { notes_.push_back("init"); }

  void NotificationDailyMessage(const std::string& title, const std::string&, int hour, const std::string& type,
                                int id) override {
    notes_.push_back(fmt::format("{} {} at {}: {}", type, id, hour, title));
  }

 private:
  std::vector<std::string>& notes_;
};

class RemoteLevels : public RemoteConfig {
 public:
  explicit RemoteLevels(const std::string& levels) : levels_(levels) {}

  std::string GetStringRemoteConfig(std::string_view key) override { return key == "Level_Group_9991" ? levels_ : ""; }
  int GetIntRemoteConfig(std::string_view) override { return 0; }
  bool GetBoolRemoteConfig(std::string_view) override { return false; }
  float GetFloatRemoteConfig(std::string_view) override { return 0; }

 private:
  // A reference to the fixture's string, so a test can change the remote levels without launching
  // again.
  const std::string& levels_;
};

}  // namespace

// Relies on the cells of a row coming in column order: push_back decides where a cell lands, and
// cell.column only finds its background. A cell without a card gets picture 0.
CellGrid<SavedCell> BoardOf(const LevelData& level, int picture) {
  CellGrid<SavedCell> board(level.row);
  for (const auto& row : level.cardDataArr) {
    for (const CardData& cell : row) {
      board[cell.row].push_back({.cardBg = level.cardBgDataArr[cell.row][cell.column].cardBg,
                                 .card = cell.card,
                                 .imgId = cell.card == GEnum_Card::None ? 0 : picture});
    }
  }
  return board;
}

void StateTest::Launch(std::chrono::microseconds later) {
  // Must come before the addition, since End sets `now` to the time the old scene had reached.
  End();
  now += later;
  const auto keepLine = [this](std::string_view line) {
    const std::lock_guard lock(logMutex_);
    log_.emplace_back(line);
  };
  scene_.emplace(SceneOptions{.dataFolder = data.Path(), .now = now, .locale = locale, .logSink = keepLine});
  Log::SetEnabled(true);
  SettingsFile settings;
  settings.OverlayText(R"({"showLog": true})", "the test");
  settings.OverlayText(config, "the test");
  Settings::Provide(settings.Values());
  ResourceLoader::Provide(resources.Path());
  Analytics::Provide<NotedAnalytics>(sent);
  Reminders::Provide<NotedReminders>(sent);
  RemoteConfig::Provide<RemoteLevels>(remoteLevels);

  StatusManager::Instance().InitStatus();
  Levels().PreLoadSectionIndex();
  DataManager::Inst().LoadAllDatas();
  Themes().InitThemeData();
  LanguageManager::Instance().InitText();
  // Follows the loading of balances, tables and themes, because a reward can add to a balance and
  // unlock a theme.
  OwedReward::GrantAll();
  Themes().CheckThemeStatus();
  DateManager::Instance().InitDate();
}

void StateTest::End() {
  // Carries the time spent in Wait over to the next launch. Without a scene `now` stays as the
  // test set it, so a second End changes nothing.
  if (scene_) now = Clock::Now();
  scene_.reset();
}

void StateTest::Wait(std::chrono::duration<double> span) {
  constexpr std::chrono::duration<double> kFrame = 90ms;  // long, and no fraction of a second
  // Steps whole frames, so the time passed is rounded up: a span of 0.1 s takes two frames, 0.18
  // s, and a span of zero takes none.
  for (auto waited = 0 * kFrame; waited < span; waited += kFrame) scene_->Step(kFrame.count());
}

void StateTest::UseTable(std::string_view name, const std::vector<std::string>& rows) {
  resources.Write(fmt::format("Data/Templete/{}.txt", name),
                  fmt::format("about\r\nnames\r\nkinds\r\n{}\r\n", fmt::join(rows, "\r\n")));
}

std::string StateTest::Read(const std::string& file) const { return files::Read(data / file).value_or(""); }

int StateTest::TimesLogged(std::string_view words) {
  const std::lock_guard lock(logMutex_);
  // Counts lines, not occurrences, over all launches so far.
  return int(std::ranges::count_if(log_, [&](const std::string& line) { return line.find(words) != line.npos; }));
}

}  // namespace kestrine
