/*
 * Decides when the account server may be asked, and what is done with its answers. Registration
 * comes first, since the token it stores is a condition for both uploads and downloads.
 * `NetWorkParam` builds the bodies and headers, `NetworkTool` sends them, and a downloaded copy
 * goes on to `ProgressRestore`.
 */
#include "services/account/NetWorkController.h"

#include "engine/core/Log.h"
#include "engine/motion/Actions.h"
#include "framework/state/StatusManager.h"
#include "services/account/NetWorkConfig.h"
#include "services/account/NetWorkData.h"
#include "services/account/NetWorkParam.h"
#include "services/account/ProgressRestore.h"

namespace kestrine {
namespace {

bool HasServer() { return !NetWorkConfig::requestUrl().empty(); }
bool HasToken() { return !StatusManager::userInfo()->Get().token.empty(); }
bool MaySync() { return HasServer() && StatusManager::GameFBLoginAwardGet() && HasToken(); }

template <class Answer>
void Post(const char* endpoint, std::string body, HttpFields headers, std::function<void(const Answer*)> done) {
  NetworkTool::SendPostRequest<Answer>(NetWorkConfig::requestUrl() + endpoint, HttpBody::Json(std::move(body)),
                                       std::move(headers), {NetWorkController::Instance(), std::move(done)});
}

void StoreToken(const TokenResponseData* answer) {
  // Null stands for a failed request. In each of these cases the token stays empty, so a later
  // `GetTokenResponse` registers again.
  if (!answer || !answer->result || !answer->data || answer->data->token.empty()) return;
  const std::string& token = answer->data->token;
  if (HasControlCharacters(token)) return Log::Info("An account token that no header could carry was refused");
  StatusManager::userInfo()->Update([&](UserInfo& info) { info.token = token; });
}

void Register() {
  // The token is checked here and not in `GetTokenResponse`, because it is known only once the
  // user info has loaded.
  if (!HasToken()) Post<TokenResponseData>(NetWorkConfig::token, NetWorkParam::TokenParam(), {}, StoreToken);
}

}  // namespace

void NetWorkController::GetTokenResponse() {
  if (!HasServer()) return;
  Chain(Instance()).WaitUntil([] { return StatusManager::userInfo()->Loaded(); }).Call(Register).Start();
}

void NetWorkController::PostDataResponse(Callback<> action) {
  if (!MaySync()) return;
  const std::optional<std::string> body = NetWorkParam::PostDataParam();
  // Without a Facebook or Apple account there is no body; nothing is sent and `action` does not
  // run.
  if (!body) return;
  // The answer is ignored, so `action` also runs after a failed request, which passes null.
  Post<NetWorkData>(NetWorkConfig::syncData, *body, NetWorkParam::Header(), [action](const NetWorkData*) { action(); });
}

void NetWorkController::GetDataResponse(Callback<> action) {
  if (!MaySync()) return;
  const auto restore = [action](const SyncDataResponse* answer) {
    // An answer without a true `result` or without data is dropped, and `action` with it.
    // Otherwise `ProgressRestore` takes over the action and may hold it until a level ends.
    if (answer && answer->result && answer->data) ProgressRestore::Instance().Receive(*answer->data, action);
  };
  Post<SyncDataResponse>(NetWorkConfig::getData, NetWorkParam::GetDataParam(), NetWorkParam::Header(), restore);
}

}  // namespace kestrine
