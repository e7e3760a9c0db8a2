/*
 * Checks the HTTP client and its users against a real HTTPS server in the same process. The
 * fixture starts a peer and a game that trusts its certificate; a request goes out through the
 * client, and its answer arrives while AwaitNetwork plays frames. Tests swap the peer's handler to
 * change the answer, and read the peer's list of requests or the game's log to see what happened.
 */
#include <gmock/gmock.h>

#include "platform/http/CurlHttpClient.h"
#include "sdk/native/MobleInfoTool.h"
#include "services/Online.h"
#include "services/account/NetworkTool.h"

namespace kestrine {
namespace {

using namespace testing;

class ThreadsHttp : public Test {
 protected:
  HttpResponse Send(HttpClient& client, HttpRequest request) {
    std::optional<HttpResponse> response;
    client.Send(std::move(request), {client, [&](const HttpResponse& answer) { response = answer; }});
    // Checked before any frame is played: callers rely on Send returning before their callback
    // runs.
    EXPECT_FALSE(response) << "the answer comes in a later frame";
    AwaitNetwork(game, [&] { return response.has_value(); });
    return *response;
  }

  // Declared before the game, whose settings need the peer's host and certificate file. The game
  // is also destroyed first, while the peer still exists.
  HttpsPeer peer{Always({R"({"result": true})"})};
  Game game{{.config = Trusting(peer, fmt::format(R"("attribution": {{"referrerHost": "{}"}})", peer.Host()))}};
};

TEST_F(ThreadsHttp, RefusesPlainHttpLocalFilesAndHeadersWithControlCharacters) {
  const HttpRequest requests[] = {{"http://" + peer.Host() + "/refused"},
                                  {"file://" + peer.CertificateFile().string()},
                                  {.url = peer.Url("/refused"), .headers = {{"h-token", "a\r\nh-os: other"}}}};
  for (const HttpRequest& request : requests) {
    EXPECT_THAT(Send(HttpClient::Instance(), request).error, AnyOf("Unsupported protocol", HasSubstr("control")));
  }
  EXPECT_THAT(peer.Requests("/refused"), IsEmpty());
}

TEST_F(ThreadsHttp, AnAnswerMayFillItsLimitButNotPassIt) {
  peer.SetHandler(Always({std::string(CurlHttpClient::kMaxAnswerBytes, 'x')}));
  EXPECT_EQ(Send(HttpClient::Instance(), {peer.Url("/")}).body.size(), CurlHttpClient::kMaxAnswerBytes);
  peer.SetHandler(Always({std::string(CurlHttpClient::kMaxAnswerBytes + 1, 'x')}));
  EXPECT_FALSE(Send(HttpClient::Instance(), {peer.Url("/")}).Succeeded());
}

TEST_F(ThreadsHttp, AStalledRequestFailsAtTheTimeLimit) {
  peer.SetHandler(Always({.stall = true}));
  // A client of its own with a short limit, since the peer holds a stalled request until it is
  // destroyed.
  CurlHttpClient impatient(200ms);
  EXPECT_THAT(Send(impatient, {peer.Url("/")}).error, HasSubstr("Timeout"));
}

TEST_F(ThreadsHttp, AnInstallReportsItsReferrerOnce) {
  AwaitNetwork(game, [&] { return CountLogged(game, "返回归因成功") == 1; });
  game.Relaunch();
  // Still one after the relaunch, so the second run sent nothing.
  EXPECT_EQ(CountLogged(game, "发送请求"), 1);

  const HttpsPeer::Request report = peer.Requests("/packageLog/installreferrer.php").at(0);
  EXPECT_THAT(report.headers, Contains(Pair("Content-Type", "application/x-www-form-urlencoded")));
  EXPECT_THAT(report.body, StartsWith("packagename=game.kestrine&referrer=" + MobleInfoTool::Instance().UUID() +
                                      "_%7B%22trackerName%22%3A%22Organic%22%2C%22network%22"));
}

TEST_F(ThreadsHttp, APictureArrivesAsItsBytesAndAFailedDownloadAsNothing) {
  // The length is given because the bytes include a zero, at which a plain C string would end.
  const std::string picture("\x89PNG\r\n\x1a\n\0\xff", 10);
  std::vector<std::string> received;
  // The callback stays silent on failure, so the end of a download is read from the log, as
  // success or failure.
  const auto outcomes = [&] { return CountLogged(game, "下载成功") + CountLogged(game, "请求失败"); };
  const auto download = [&](int status) {
    peer.SetHandler(Always({.body = picture, .status = status}));
    const int before = outcomes();
    NetworkTool::SendGetImageRequest(peer.Url("/picture.png"), {HttpClient::Instance(), [&](const std::string& bytes) {
                                                                  received.push_back(bytes);
                                                                }});
    AwaitNetwork(game, [&] { return outcomes() > before; });
  };
  download(200);
  download(404);
  EXPECT_THAT(received, ElementsAre(picture));
}

TEST_F(ThreadsHttp, AnAnswerWhoseScreenHasClosedIsDropped) {
  struct Screen : Object {};
  auto screen = std::make_unique<Screen>();
  bool heard = false;
  NetworkTool::SendGetImageRequest(peer.Url("/picture.png"), {*screen, [&](const std::string&) { heard = true; }});
  // Destroys the owner of the callback while the request is under way. The download still finishes
  // and is logged, and one more frame gives a late callback its chance to run.
  screen.reset();
  AwaitNetwork(game, [&] { return CountLogged(game, "下载成功") == 1; });
  game.Drive().Frame();
  EXPECT_FALSE(heard);
}

}  // namespace
}  // namespace kestrine
