/*
 * Turns analytics reports into JSON lines, gathered in memory and written in the background.
 * Reports end in Record, which formats a line into linesOfFrame_; at the Flush phase OnFrame hands
 * the frame's batch to the Writer, whose queue a single worker empties into the file.
 * linesOfFrame_ has no lock, so recording belongs on the thread that runs OnFrame, while the
 * Writer's mutex guards what the worker shares. Replies to callers go through the Dispatcher.
 */
#include "platform/analytics/AnalyticsJournal.h"

#include <fstream>
#include <mutex>

#include "engine/core/Dispatcher.h"
#include "engine/core/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "platform/http/OutsideJson.h"
#include "platform/native/Identifiers.h"

namespace kestrine {
namespace {

constexpr std::string_view kDeviceIdKey = "Attribution_Device_Id";

std::string ToJson(std::int64_t value) { return fmt::to_string(value); }
// JSON has no NaN or infinity, and printing one would spoil the whole line for a reader.
std::string ToJson(double value) { return std::isfinite(value) ? fmt::to_string(value) : "null"; }
std::string ToJson(const std::string& value) { return JsonString(value); }

// Keeps the order of the parameters: an integer level of 3 and a text mode of daily give
// {"level":3,"mode":"daily"}.
std::string ToJson(const AnalyticsParameters& parameters) {
  std::vector<std::string> members;
  for (const auto& [name, value] : parameters) {
    members.push_back(JsonString(name) + ":" + std::visit([](const auto& held) { return ToJson(held); }, value));
  }
  return fmt::format("{{{}}}", fmt::join(members, ","));
}

}  // namespace

/// The file, and the lines on their way to it. They keep their order, whichever worker comes first.
class AnalyticsJournal::Writer {
 public:
  explicit Writer(const std::filesystem::path& folder) : file_(folder / kFile), olderFile_(folder / kOlderFile) {}

  /// True when a worker has to be sent to `WriteAll`, as none is at it. One at a time leaves the others to the saves.
  bool Queue(const std::vector<std::string>& lines) {
    const std::lock_guard lock(mutex_);
    queue_.insert(queue_.end(), lines.begin(), lines.end());
    // Only the call that turns writing_ from false to true asks for a worker; lines queued while
    // it is true are fetched by the running worker's next Take.
    return !std::exchange(writing_, true);
  }

  void WriteAll() {
    for (auto lines = Take(); !lines.empty(); lines = Take()) Append(lines);
  }

 private:
  std::vector<std::string> Take() {
    const std::lock_guard lock(mutex_);
    // Cleared under the same lock that finds the queue empty, so lines queued later see false and
    // call for a new worker instead of being stranded.
    writing_ = !queue_.empty();
    return std::exchange(queue_, {});
  }

  void Append(const std::vector<std::string>& lines) {
    std::error_code error;
    std::filesystem::create_directories(file_.parent_path(), error);
    std::uintmax_t size = std::filesystem::file_size(file_, error);
    // On failure file_size returns the largest possible number, so a journal that does not exist
    // yet has to be set to empty here.
    if (error) size = 0;

    std::ofstream stream(file_, std::ios::app | std::ios::binary);
    for (const std::string& line : lines) {
      // With 1048500 bytes in the file, a line of 100 would make 1048600, over the limit of
      // 1048576, so the file is moved aside and the line begins a new one.
      if (size + line.size() > kMaxFileBytes) {
        stream.close();
        std::filesystem::rename(file_, olderFile_, error);
        stream.open(file_, std::ios::trunc | std::ios::binary);
        size = 0;
      }
      stream << line;
      size += line.size();
    }
    if (!stream.flush()) Log::Info("Analytics events could not be written to {}", file_.string());
  }

  const std::filesystem::path file_;
  const std::filesystem::path olderFile_;
  std::mutex mutex_;
  std::vector<std::string> queue_;
  bool writing_ = false;
};

AnalyticsJournal::AnalyticsJournal() : writer_(std::make_shared<Writer>(Scene::Current().Options().dataFolder)) {}

void AnalyticsJournal::LogBackendEvent(std::string_view name, const AnalyticsParameters& parameters) {
  Record("backend", name, parameters);
}

void AnalyticsJournal::LogEngineEvent(std::string_view name, const AnalyticsParameters& parameters) {
  Record("engine", name, parameters);
}

void AnalyticsJournal::StartSocial(Callback<> started) {
  Dispatcher::Instance().QueueOnMainThread(this, [this, started] {
    // Set before the callback, which may ask SocialStarted() at once.
    socialStarted_ = true;
    started();
  });
}

std::string AnalyticsJournal::SocialAppId() const { return Settings::String("social.appId"); }

void AnalyticsJournal::ActivateApp() { Record("social", "activate_app", {}); }

void AnalyticsJournal::LogSocialEvent(std::string_view name, const AnalyticsParameters& parameters,
                                      std::optional<double> valueToSum) {
  Record("social", name, parameters, valueToSum);
}

void AnalyticsJournal::StartAttribution(AttributionSettings settings) {
  const bool production = settings.environment == AttributionSettings::Environment::Production;
  Record("attribution", "start", {{"environment", production ? "production" : "sandbox"}});
  // With a device id already stored, onChanged is not called. InstallId gets the same key that
  // AttributionDeviceId reads.
  if (!AttributionDeviceId().empty()) return;

  const Attribution organic{.trackerName = "Organic", .network = "Organic", .adid = InstallId(kDeviceIdKey)};
  Dispatcher::Instance().QueueOnMainThread(this, [onChanged = settings.onChanged, organic] { onChanged(organic); });
}

void AnalyticsJournal::TrackEvent(const std::string& /*eventToken*/, const AnalyticsParameters& parameters) {
  Record("attribution", "event", parameters);
}

void AnalyticsJournal::TrackAdRevenue(const std::string& source, const std::string& impression) {
  Record("attribution", "ad_revenue", {{"source", source}, {"impression", impression}});
}

std::string AnalyticsJournal::AttributionDeviceId() const {
  return Preferences::Instance().Get<std::string>(kDeviceIdKey);
}

void AnalyticsJournal::RequestAdvertisingId(Callback<const std::string&> answer) {
  Dispatcher::Instance().QueueOnMainThread(this, [this, answer] { answer(AdvertisingId()); });
}

void AnalyticsJournal::OnFrame(Phase phase) {
  if (phase != Phase::Flush || linesOfFrame_.empty()) return;
  if (writer_->Queue(std::exchange(linesOfFrame_, {}))) {
    // The lambda shares ownership of the Writer, so the queue outlives the journal for as long as
    // the worker needs it.
    Dispatcher::Instance().RunAsync([writer = writer_] { writer->WriteAll(); });
  }
}

void AnalyticsJournal::Record(std::string_view service, std::string_view name, const AnalyticsParameters& parameters,
                              std::optional<double> valueToSum) {
  const std::string sum = valueToSum ? R"(,"valueToSum":)" + ToJson(*valueToSum) : "";
  // The service goes in unescaped, as each caller passes a fixed word; the name already has its
  // quotes from JsonString. A valueToSum of 2.5 adds ,"valueToSum":2.5 after the params.
  linesOfFrame_.push_back(fmt::format(R"({{"time":"{}","service":"{}","name":{},"params":{}{}}})"
                                      "\n",
                                      FormatDate(Clock::Now()), service, JsonString(name), ToJson(parameters), sum));
}

}  // namespace kestrine
