/*
 * Loads remote values from an https address or a file and holds them in fetched_ until
 * ActivateFetched lays them over values_. Both ways end in Finish. Answers that are known at once
 * still go through the dispatcher's queue, so that done does not run inside the caller's own call.
 */
#include "platform/remote/DesktopBackend.h"

#include "engine/core/Dispatcher.h"
#include "engine/core/Settings.h"
#include "engine/storage/Files.h"
#include "platform/http/HttpClient.h"

namespace kestrine {

void DesktopBackend::CheckDependencies(Callback<DependencyStatus> done) {
  Dispatcher::Instance().QueueOnMainThread(this, [done] { done(DependencyStatus::Available); });
}

void DesktopBackend::Fetch(Callback<FetchStatus> done) {
  const std::string& source = Settings::String("remoteConfig.source");
  if (source.empty()) {
    Dispatcher::Instance().QueueOnMainThread(this, [done] { done(FetchStatus::Cancelled); });
  } else if (source.starts_with("https://")) {
    const auto finish = [this, done](const HttpResponse& response) { Finish(ParseJsonMembers(response.body), done); };
    HttpClient::Instance().Send({.url = source}, {this, finish});
  } else {
    FetchFile(source, done);
  }
}

void DesktopBackend::ActivateFetched() {
  // Overwrites key by key, so defaults that the source does not name remain. The exchange empties
  // fetched_, and a second call without a new fetch changes nothing.
  for (auto& [key, value] : std::exchange(fetched_, {})) values_[key] = std::move(value);
}

void DesktopBackend::FetchFile(const std::string& path, const Callback<FetchStatus>& done) {
  Dispatcher& dispatcher = Dispatcher::Instance();
  // Only reading and parsing happen off the main thread; the members are touched after the hop
  // back, so they need no lock.
  dispatcher.RunAsync([this, owner = Owner(this), &dispatcher, path, done] {
    auto fetched = ParseJsonMembers(files::Read(path).value_or(""));
    dispatcher.QueueOnMainThread(owner, [this, fetched = std::move(fetched), done] { Finish(fetched, done); });
  });
}

void DesktopBackend::Finish(std::optional<TextMap> fetched, const Callback<FetchStatus>& done) {
  // A failure leaves the values of an earlier fetch waiting. Moving the map out does not empty the
  // optional, so the next line still sees success.
  if (fetched) fetched_ = std::move(*fetched);
  done(fetched ? FetchStatus::Success : FetchStatus::Failure);
}

}  // namespace kestrine
