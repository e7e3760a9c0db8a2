#pragma once

#include <chrono>
#include <memory>

#include "platform/http/HttpClient.h"

namespace kestrine {

/// HTTPS through libcurl, on one thread that starts with the first request. The certificate and the host name are
/// always checked: against the setting `http.caFile`, or the system's authorities when that is empty.
class CurlHttpClient final : public HttpClient {
 public:
  static constexpr std::chrono::seconds kTimeLimit{15};
  static constexpr std::size_t kMaxAnswerBytes = 1 << 20;

  explicit CurlHttpClient(std::chrono::milliseconds timeLimit = kTimeLimit);
  ~CurlHttpClient() override;

  void Send(HttpRequest request, Callback<const HttpResponse&> done) override;
  /// Abandons the requests under way.
  void OnShutDown() override;

 private:
  class Worker;

  const std::chrono::milliseconds timeLimit_;
  std::unique_ptr<Worker> worker_;
  bool shutDown_ = false;
};

}  // namespace kestrine
