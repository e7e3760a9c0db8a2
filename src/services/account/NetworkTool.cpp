/*
 * Holds the parts of sending and answering that do not depend on the record's type, so the
 * templates in the header stay small. A response goes through `LogOutcome`, then `Parse`, then
 * `LogRecord`, and only then to the caller.
 */
#include "services/account/NetworkTool.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "platform/http/OutsideJson.h"

namespace kestrine {

const std::string& NetworkTool::MD5Key() { return Settings::String("account.md5Key"); }

void NetworkTool::Start(HttpRequest request, std::function<void(const HttpResponse&)> done) {
  // Logged first, because the request is moved away below.
  Log::Info("网络调试————发送请求：{}", request.url);
  HttpClient& client = HttpClient::Instance();
  client.Send(std::move(request), {client, std::move(done)});
}

void NetworkTool::SendGetImageRequest(std::string url, Callback<const std::string&> callBack) {
  Start({std::move(url)}, [callBack](const HttpResponse& response) {
    if (!response.Succeeded()) return Log::Info("网络调试————请求失败：{}", response.error);
    Log::Info("下载成功");
    callBack(response.body);
  });
}

bool NetworkTool::LogOutcome(const HttpResponse& response) {
  Log::Info("{}{}", response.Succeeded() ? "网络调试————请求成功：" : "网络调试————请求失败：", response.error);
  return response.Succeeded();
}

bool NetworkTool::Parse(const std::string& body, const std::function<void(const nlohmann::json&)>& read) {
  const auto answer = ParseJsonObject(body);
  if (!answer) return false;
  try {
    // `read` may throw with the record partly filled; the false result makes `CallBack` discard
    // it.
    read(*answer);
    return true;
  } catch (const std::exception&) {
    return false;  // unlogged, as the reason may quote the body
  }
}

// Takes the common base, so members of a larger record, such as an account token, stay out of the
// log.
void NetworkTool::LogRecord(const ResponseData& record) {
  Log::Info("网络调试————解析数据：result:{}", record.result ? "True" : "False");
  Log::Info("网络调试————解析数据：message:{}", record.message);
}

}  // namespace kestrine
