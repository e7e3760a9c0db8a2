#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/http/HttpClient.h"

namespace kestrine {

/// Sends a request and reads the JSON answer into a record. Nothing is tried again.
class NetworkTool {
 public:
  /// What every answer holds. A record with more hides `Read` with its own.
  struct ResponseData {
    /// Throws for a member of the wrong type; one that is missing or null keeps its default.
    void Read(const nlohmann::json& answer);

    bool result = false;
    std::string message;
  };

  /// Runs on the main thread: with null when the request failed, and not at all for an answer that is no `T`.
  template <class T>
  using Completion = std::type_identity_t<Callback<const T*>>;

  /// The constant that requests to the account server are signed with.
  static const std::string& MD5Key();

  template <class T = ResponseData>
  static void SendPostRequest(std::string url, HttpBody param, HttpFields headers, Completion<T> callBack) {
    Send<T>({std::move(url), std::move(param), std::move(headers)}, std::move(callBack));
  }
  template <class T = ResponseData>
  static void SendGetRequest(std::string url, HttpFields headers, Completion<T> callBack) {
    Send<T>({std::move(url), std::nullopt, std::move(headers)}, std::move(callBack));
  }
  /// Downloads a picture's bytes; `callBack` hears nothing when the download fails.
  static void SendGetImageRequest(std::string url, Callback<const std::string&> callBack);

 private:
  template <class T>
  static void Send(HttpRequest request, Completion<T> callBack) {
    Start(std::move(request), [callBack](const HttpResponse& response) { CallBack<T>(response, callBack); });
  }

  template <class T>
  static void CallBack(const HttpResponse& response, const Completion<T>& callBack) {
    if (!LogOutcome(response)) return callBack(nullptr);
    T record;
    if (!Parse(response.body, [&](const nlohmann::json& answer) { record.Read(answer); })) return;
    LogRecord(record);
    callBack(&record);
  }

  static void Start(HttpRequest request, std::function<void(const HttpResponse&)> done);
  /// Answers whether the request succeeded.
  static bool LogOutcome(const HttpResponse& response);
  static bool Parse(const std::string& body, const std::function<void(const nlohmann::json&)>& read);
  static void LogRecord(const ResponseData& record);
};

}  // namespace kestrine
