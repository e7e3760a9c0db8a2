/*
 * Carries requests to a single libcurl thread and brings their answers back to the main thread.
 * Send wraps a request in a Transfer and gives it to the Worker, whose loop starts new arrivals,
 * drives the running transfers and queues the callbacks of finished ones on the Dispatcher.
 * Arrivals cross threads under a mutex; running transfers belong to the worker's thread until it
 * is joined. Shutting down stops that thread, and the callbacks of unfinished requests are
 * dropped.
 */
#include "platform/http/CurlHttpClient.h"

#include <list>
#include <mutex>
#include <thread>

#include <curl/curl.h>

#include "engine/core/Dispatcher.h"
#include "engine/core/Settings.h"

namespace kestrine {
namespace {

template <auto Release>
struct ReleaseWith {
  void operator()(auto* handle) const { Release(handle); }
};

/// One request, from its making to its answer.
class Transfer {
 public:
  Transfer(const HttpRequest& request, std::chrono::milliseconds timeLimit, Callback<const HttpResponse&> callback)
      : done(std::move(callback)) {
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "https");
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (const std::string& caFile = Settings::String("http.caFile"); !caFile.empty()) {
      Set(CURLOPT_CAINFO, caFile.c_str());
      // Without this, libcurl could also accept authorities from its default directory, not just
      // those in the file.
      Set(CURLOPT_CAPATH, nullptr);
    }
    Set(CURLOPT_TIMEOUT_MS, long(timeLimit.count()));
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // or abandoning the request would wait for a slow name look-up
    Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    Set(CURLOPT_WRITEDATA, this);
    if (request.body) {
      // The size has to be set before the copy is made, or libcurl would measure the body up to
      // its first zero byte. Copying lets the request go once the constructor is done.
      Set(CURLOPT_POSTFIELDSIZE, long(request.body->content.size()));
      Set(CURLOPT_COPYPOSTFIELDS, request.body->content.c_str());
    }
    SetHeaders(request);
  }

  CURL* Handle() const { return handle_.get(); }

  HttpResponse Finish(CURLcode outcome) {
    if (outcome == CURLE_WRITE_ERROR) return {.error = "the answer is too long"};
    if (outcome != CURLE_OK) return {.error = curl_easy_strerror(outcome)};
    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    // A 204 gives 204 / 100 = 2 and succeeds; a 302 fails here, as libcurl follows redirects only
    // when told to.
    if (status / 100 != 2) return {.error = fmt::format("status {}", status)};
    return {.body = std::move(answer_)};
  }

  const Callback<const HttpResponse&> done;

 private:
  void Set(CURLoption option, auto value) { curl_easy_setopt(Handle(), option, value); }

  // To libcurl "Name:" means leaving out a header of its own, and "Name;" sending an empty one.
  void SetHeaders(const HttpRequest& request) {
    AddHeader("Accept:");
    AddHeader("Expect:");
    if (request.body) AddHeader("Content-Type: " + request.body->contentType);
    for (const auto& [name, value] : request.headers)
      AddHeader(value.empty() ? name + ";" : fmt::format("{}: {}", name, value));
    Set(CURLOPT_HTTPHEADER, headers_.get());
  }

  // The list is released first because appending returns the same head, and reset would otherwise
  // free the list it was just given.
  void AddHeader(const std::string& line) { headers_.reset(curl_slist_append(headers_.release(), line.c_str())); }

  static size_t Receive(char* bytes, size_t /*always 1*/, size_t count, void* transfer) {
    std::string& answer = static_cast<Transfer*>(transfer)->answer_;
    // An answer of exactly 1048576 bytes still fits; one byte more ends the transfer with the
    // write error that Finish puts into words.
    if (answer.size() + count > CurlHttpClient::kMaxAnswerBytes) return CURL_WRITEFUNC_ERROR;
    answer.append(bytes, count);
    return count;
  }

  // Declared before the handle so that it is freed after it: libcurl keeps a pointer to this list,
  // not a copy.
  std::unique_ptr<curl_slist, ReleaseWith<curl_slist_free_all>> headers_;
  std::unique_ptr<CURL, ReleaseWith<curl_easy_cleanup>> handle_{curl_easy_init()};
  std::string answer_;
};

bool HasSoundHeaders(const HttpRequest& request) {
  return std::ranges::none_of(request.headers,
                              [](const auto& header) { return HasControlCharacters(header.first + header.second); });
}

}  // namespace

/// The thread that moves all transfers along.
class CurlHttpClient::Worker {
 public:
  explicit Worker(Owner client) : client_(std::move(client)) {}

  void Add(std::unique_ptr<Transfer> transfer) {
    {
      const std::lock_guard lock(mutex_);
      arrivals_.push_back(std::move(transfer));
    }
    curl_multi_wakeup(multi_.get());
  }

 private:
  using Transfers = std::list<std::unique_ptr<Transfer>>;

  void Run(std::stop_token stop) {
    constexpr int kLongestSleepMs = 60'000;
    const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi_.get()); });
    while (!stop.stop_requested()) {
      StartArrivals();
      int unfinished = 0;
      curl_multi_perform(multi_.get(), &unfinished);
      DeliverFinished();
      // A wake-up that comes before the poll begins is kept and ends it at once, so neither an
      // arrival missed by StartArrivals nor a stop request waits out the minute.
      curl_multi_poll(multi_.get(), nullptr, 0, kLongestSleepMs, nullptr);
    }
    // Handles have to leave the multi handle before they are cleaned up.
    for (const auto& transfer : running_) curl_multi_remove_handle(multi_.get(), transfer->Handle());
  }

  void StartArrivals() {
    const std::lock_guard lock(mutex_);
    for (const auto& transfer : arrivals_) curl_multi_add_handle(multi_.get(), transfer->Handle());
    running_.splice(running_.end(), arrivals_);
  }

  void DeliverFinished() {
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &left)) {
      const auto finished = std::ranges::find(running_, message->easy_handle, &Transfer::Handle);
      Transfer& transfer = **finished;
      // Finish runs here, before the handle is removed, because removal invalidates the message.
      // The lambda holds its own callback and response, so the Transfer can be erased before it
      // runs.
      dispatcher_.QueueOnMainThread(
          client_, [done = transfer.done, response = transfer.Finish(message->data.result)] { done(response); });
      curl_multi_remove_handle(multi_.get(), transfer.Handle());
      running_.erase(finished);
    }
  }

  const Owner client_;
  Dispatcher& dispatcher_ = Dispatcher::Instance();
  const std::unique_ptr<CURLM, ReleaseWith<curl_multi_cleanup>> multi_{curl_multi_init()};
  std::mutex mutex_;
  Transfers arrivals_;  // guarded by the mutex
  Transfers running_;   // the thread's own
  // Has to stay the last member: the thread starts once everything it uses is made, and is stopped
  // and joined before any of that is destroyed.
  std::jthread thread_{[this](std::stop_token stop) { Run(stop); }};
};

CurlHttpClient::CurlHttpClient(std::chrono::milliseconds timeLimit) : timeLimit_(timeLimit) {}

CurlHttpClient::~CurlHttpClient() = default;

void CurlHttpClient::Send(HttpRequest request, Callback<const HttpResponse&> done) {
  // After shutdown a request is dropped without a call to done, and no new Worker is made.
  if (shutDown_) return;
  if (!HasSoundHeaders(request)) {
    Dispatcher::Instance().QueueOnMainThread(this, [done] { done({.error = "a header holds a control character"}); });
    return;
  }
  // The first transfer also starts libcurl, so it is made before the worker.
  auto transfer = std::make_unique<Transfer>(request, timeLimit_, std::move(done));
  if (!worker_) worker_ = std::make_unique<Worker>(this);
  worker_->Add(std::move(transfer));
}

void CurlHttpClient::OnShutDown() {
  shutDown_ = true;
  worker_.reset();
}

}  // namespace kestrine
