/*
 * Runs a whole game against a local HTTPS server to check how a player's progress is registered,
 * uploaded and restored. The fixture configures the game with the server's address, sends requests
 * through the network controller and waits until the log shows an outcome for each one. The tests
 * then look at what the server received, or at the level and albums the game now holds. Where a
 * test needs a particular answer, it swaps the server's handler. A sync or restore needs an
 * account, so those tests sign in first.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "board/GameManager.h"
#include "engine/storage/Files.h"
#include "framework/core/Utils.h"
#include "framework/levels/LevelManager.h"
#include "framework/panels/UIManager.h"
#include "framework/ports/Analytics.h"
#include "framework/screens/HomeRoutes.h"
#include "framework/screens/LevelRoutes.h"
#include "framework/state/StatusManager.h"
#include "framework/themes/ThemeManager.h"
#include "platform/analytics/AnalyticsJournal.h"
#include "platform/remote/MobileBackend.h"
#include "sdk/native/MessageHandle.h"
#include "services/Online.h"
#include "services/account/LoginUtil.h"
#include "services/account/NetWorkController.h"

namespace kestrine {
namespace {

using Json = nlohmann::ordered_json;
using namespace testing;

constexpr const char* kMd5Key = "sixteen-char-key";
// An album that a new install does not own, so finding it unlocked after a restore shows that the
// restore did it.
constexpr int kLockedAlbum = 20;

/// Keeps the furthest level and every album of each account.
class AccountServer {
 public:
  // A sync stores its data and then falls through to the same answer as a restore, so both return
  // the account's merged progress.
  HttpsPeer::Answer operator()(const HttpsPeer::Request& request) {
    const Json body = Json::parse(request.body);
    if (request.path == "/api/v1/register")
      return Accept({{"token", fmt::format("secret-{}", ++installs_)}, {"uid", 7}});
    if (request.path == "/api/v1/syncData") {
      // A restore sends a token but no account name, so this link is the only way to find its
      // account. A token that has never synced leads to an empty name and to blank progress.
      Progress& progress = accounts_[accountOfToken_[body["token"]] = body["account_id"]];
      // The level arrives as text. Taking the maximum means that an account at 45 stays there when
      // a new install uploads level 1.
      progress.level = std::max(progress.level, std::stoi(body["level"].get<std::string>()));
      const Json lists = Json::parse(body["unlock_theme"].get<std::string>());
      // The ids come in as numbers and are kept as text, so album 20 goes back to the game as
      // "20".
      for (const Json& id : lists[0]["value"]) progress.albums.insert(id.dump());
    }
    const Progress& progress = accounts_[accountOfToken_[body["token"]]];
    return Accept({{"level", progress.level}, {"theme", progress.albums}});
  }

 private:
  struct Progress {
    int level = 0;
    std::set<std::string> albums;
  };

  static HttpsPeer::Answer Accept(const Json& data) { return {Json{{"result", true}, {"data", data}}.dump()}; }

  int installs_ = 0;
  std::map<std::string, std::string> accountOfToken_;
  std::map<std::string, Progress> accounts_;
};

/// The members' names in their order, once the signature has been checked.
std::vector<std::string> SignedMembers(const Json& body) {
  std::vector<std::string> names;
  std::string values;
  // The ordered JSON type keeps the members as they were sent. That matters because the signature
  // covers the joined values in that order, followed by the key. Reading each value as a string
  // also makes a member of another type throw.
  for (const auto& [name, value] : body.items()) {
    names.push_back(name);
    if (name != "md5") values += value.get<std::string>();
  }
  EXPECT_EQ(body["md5"], Utils::CalculateMD5Hash(values + kMd5Key));
  return names;
}

std::string Token() { return StatusManager::userInfo()->Get().token; }
// The result is dereferenced unchecked, so the id has to belong to an existing album.
ThemeData& Album(int id) { return *ThemeManager::Instance().FindTheme(id); }

class ThreadsAccount : public Test {
 protected:
  /// A new install, on the home screen, whose registration has been answered.
  void Install(int level = 1, std::string_view settings = R"("product": true)") {
    // Only the game is replaced. The peer and its accounts live on, which lets a second call in
    // the same test act as another device.
    game.reset();
    game.emplace(GameSetup{.level = level, .locale = "de_DE", .config = Config(peer, settings)});
    AwaitAnswers();
  }

  // The settings are raw JSON members pasted in after a comma, so they must not be empty. Passing
  // any replaces the default, including its "product" member.
  static std::string Config(const HttpsPeer& server, std::string_view settings = R"("product": true)") {
    return Trusting(server,
                    fmt::format(R"("account": {{"url": "{}", "md5Key": "{}"}}, "signIn": {{"profileId": "ada"}}, {})",
                                server.Url("/api/v1/"), kMd5Key, settings));
  }

  // Compares the count of logged sends with the logged successes and failures together. When
  // nothing was sent, both sides are equal and the wait ends at once, which is what happens when a
  // request is refused locally.
  void AwaitAnswers() {
    AwaitNetwork(*game, [&] {
      return CountLogged(*game, "发送请求") == CountLogged(*game, "——请求成功") + CountLogged(*game, "——请求失败");
    });
  }

  // The account comes from the profile id in the configuration, which is why later requests carry
  // "ada".
  void SignIn() {
    LoginUtil::FacebookLogin({});
    game->WaitForButton("Confirm").Tap("Confirm");
    StatusManager::GameFBLoginAwardGet.Set(true);
  }

  /// Both answer whether the action ran.
  bool Sync() { return Request(NetWorkController::PostDataResponse); }
  bool Restore() { return Request(NetWorkController::GetDataResponse); }
  // Replaces the handler for the rest of the test, so stored accounts are no longer consulted. The
  // data is placed in an answer that reports success.
  bool RestoreFrom(std::string_view data) {
    peer.SetHandler(Always({fmt::format(R"({{"result": true, "data": {}}})", data)}));
    return Restore();
  }

  // The flag is cleared before sending, so an earlier run cannot count. The action may also run
  // after this returns false, and a test that expects a delayed action reads the flag again later.
  bool Request(void (*send)(Callback<>)) {
    actionRan = false;
    send({owner, [this] { actionRan = true; }});
    AwaitAnswers();
    return actionRan;
  }

  // Members are destroyed in reverse order, so the game goes first, while the server and the
  // callback's owner still exist.
  HttpsPeer peer{AccountServer()};
  Object owner;
  bool actionRan = false;
  std::optional<Game> game;
};

TEST_F(ThreadsAccount, AnInstallRegistersOnceAndSendsNothingElseBeforeASignIn) {
  Install();
  EXPECT_FALSE(Sync());
  EXPECT_FALSE(Restore());
  game->Relaunch();
  AwaitAnswers();
  EXPECT_EQ(Token(), "secret-1");

  // One request in total shows that the sync and restore were refused before reaching the network,
  // and that the relaunch reused the stored token.
  ASSERT_THAT(peer.Requests(), SizeIs(1));
  const HttpsPeer::Request request = peer.Requests("/api/v1/register").at(0);
  const Json body = Json::parse(request.body);
  EXPECT_THAT(SignedMembers(body), ElementsAre("os", "model", "country", "os_version", "package_name", "md5"));
  EXPECT_EQ(body["os"], "Android");
  EXPECT_EQ(body["country"], "Germany");
  EXPECT_EQ(body["package_name"], "game.kestrine");
  EXPECT_THAT(request.headers, Contains(Pair("Content-Type", "application/json; charset=utf-8")));
  EXPECT_THAT(request.headers, Not(Contains(Key(AnyOf("Accept", StartsWith("h-"))))));
}

TEST_F(ThreadsAccount, SyncAndRestoreAreSignedAndCarryTheHeaders) {
  Install(23);
  SignIn();
  MobileBackend::Instance().onTokenReceived.Send("secret-push");
  // A line break in a token could start a header of its own. The expected headers below still hold
  // the earlier push token, so this one must be dropped.
  MobileBackend::Instance().onTokenReceived.Send("forged\r\nh-os: other");
  MessageHandle::Instance().SetDeviceToken("secret-device");
  // Sets every album one way or the other, so that the uploaded list is exactly 2 and 11.
  for (ThemeData* album : ThemeManager::Instance().ThemeDataList()) album->unlock = album->id == 2 || album->id == 11;
  EXPECT_TRUE(Sync());
  EXPECT_TRUE(Restore());

  const Json sync = Json::parse(peer.Requests("syncData").at(0).body);
  EXPECT_THAT(SignedMembers(sync),
              ElementsAre("token", "account_id", "account_type", "level", "unlock_theme", "version", "md5"));
  EXPECT_EQ(sync["account_id"], "ada");
  EXPECT_EQ(sync["account_type"], "Facebook");
  EXPECT_EQ(sync["level"], "23");
  EXPECT_EQ(sync["unlock_theme"], R"([{"type":"theme","value":[2,11]}])");
  // The signature is the hash of the token, the version and the key joined without separators, in
  // the order of the members.
  EXPECT_EQ(peer.Requests("getData").at(0).body,
            fmt::format(R"({{"token":"secret-1","version":"{}","md5":"{}"}})", GameVersion(),
                        Utils::CalculateMD5Hash(fmt::format("secret-1{}{}", GameVersion(), kMd5Key))));

  using Header = Matcher<std::pair<const std::string, std::string>>;
  const std::vector<Header> expected{Pair("h-os", "Android"),
                                     Pair("h-client", fmt::format("Android/{}", GameVersion())),
                                     Pair("h-token", "secret-1"),
                                     Pair("h-adjust-adid", SizeIs(36)),
                                     Pair("h-firebase-push-token", "secret-push"),
                                     Pair("h-apple-push-token", "secret-device"),
                                     Pair("h-android-id", SizeIs(36))};
  for (const char* endpoint : {"syncData", "getData"}) {
    EXPECT_THAT(peer.Requests(endpoint).at(0).headers, IsSupersetOf(expected));
  }
}

TEST_F(ThreadsAccount, NoTokenOrKeyReachesTheLogOrTheJournal) {
  Install(1, R"("attribution": {"appToken": "secret-app", "eventTokens": {"Level_clear_5": "secret-event"}})");
  SignIn();
  MobileBackend::Instance().onTokenReceived.Send("secret-push");
  MessageHandle::Instance().SetDeviceToken("secret-device");
  Analytics::Report("Level_clear_5");
  Sync();
  Restore();
  game->Quit();

  const std::string journal = files::Read(game->DataFolder() / AnalyticsJournal::kFile).value();
  // Each confidential value in the setup contains the word "secret", so one search covers them.
  // Finding the event name shows that the journal was really written and the search was not made
  // on an empty file.
  EXPECT_THAT(journal, AllOf(HasSubstr("Level_clear_5"), Not(HasSubstr("secret"))));
  EXPECT_THAT(game->LogLines(), Contains(HasSubstr("getData")));
  EXPECT_THAT(game->LogLines(), Each(Not(AnyOf(HasSubstr("secret"), HasSubstr(kMd5Key)))));
}

TEST_F(ThreadsAccount, ASecondInstallGetsTheLevelAndTheAlbumsOfTheFirst) {
  Install(45);
  SignIn();
  ThemeManager::Instance().UnlockTheme(Album(kLockedAlbum));
  Sync();

  Install();
  ASSERT_FALSE(Album(kLockedAlbum).unlock);
  SignIn();
  // Ties the second install's token to the account. It uploads level 1, which the server ignores
  // in favour of the stored 45.
  Sync();
  game->Relaunch();  // the loading screen asks for the restore
  AwaitAnswers();
  EXPECT_EQ(Token(), "secret-2");
  // Levels count from one on the server and from zero in the game, so 45 becomes index 44.
  EXPECT_EQ(LevelManager::PlayingIndex(), 44);
  EXPECT_TRUE(Album(kLockedAlbum).unlock);
}

TEST_F(ThreadsAccount, TheAppleIdIsTheAccountOnlyWhileSignedOut) {
  Install();
  SignIn();
  LoginUtil::FackbookLogout();
  EXPECT_FALSE(Sync());
  StatusManager::userInfo()->Update([](UserInfo& info) { info.Apple_id = "pippin"; });
  Sync();
  SignIn();
  Sync();

  // The sync attempted right after the logout sent nothing, which leaves the one under the Apple
  // id and the one after signing in again.
  const auto syncs = peer.Requests("syncData");
  ASSERT_THAT(syncs, SizeIs(2));
  EXPECT_THAT(syncs[0].body, HasSubstr(R"("account_id":"pippin","account_type":"Apple")"));
  EXPECT_THAT(syncs[1].body, HasSubstr(R"("account_id":"ada","account_type":"Facebook")"));
}

TEST_F(ThreadsAccount, ARestoreOnlyEverMovesThePlayerForwards) {
  Install(11);
  SignIn();
  StatusManager::HighestLevel.Set(18);
  const struct {
    int serverLevel, playing, highest;
    bool actionRuns;
  } steps[] = {
      {-2147483647 - 1, 10, 18, false}, {10, 10, 18, false}, {11, 10, 18, true}, {15, 14, 18, true}, {31, 30, 29, true},
      {2147483647, 199, 198, true}};
  // The steps build on each other. Level 10 is behind the current 11 and is refused, while 11
  // itself is accepted but moves nothing. Level 15 moves play to index 14 and leaves the highest
  // at 18; level 31 passes it, giving 30 and 29. The largest integer ends at index 199, so the
  // level is capped.
  for (const auto& step : steps) {
    SCOPED_TRACE(step.serverLevel);
    EXPECT_EQ(RestoreFrom(fmt::format(R"({{"level": {}}})", step.serverLevel)), step.actionRuns);
    EXPECT_EQ(LevelManager::PlayingIndex(), step.playing);
    EXPECT_EQ(LevelManager::HighestIndex(), step.highest);
  }
}

TEST_F(ThreadsAccount, ARestoreUnlocksListedAlbumsAndLeavesOwnedOnesAlone) {
  Install(5);
  SignIn();
  // A copy, taken before the restore, so that the album's later state can be compared with it.
  const ThemeData owned = Album(0);
  ASSERT_TRUE(owned.unlock);
  // Level 1 is behind this install's 5, yet the albums are still applied. The malformed, empty,
  // null, unknown and oversized ids are skipped without spoiling the valid "20" among them.
  RestoreFrom(R"({"level": 1, "theme": ["0", "20", "21x", "", null, "999", "99999999999999999999"]})");
  EXPECT_TRUE(Album(kLockedAlbum).unlock);
  EXPECT_FALSE(Album(21).unlock);
  EXPECT_EQ(std::tie(Album(0).onUse, Album(0).isNew, Album(0).unlockTime),
            std::tie(owned.onUse, owned.isNew, owned.unlockTime));
}

TEST_F(ThreadsAccount, ARestoreDuringALevelWaitsUntilItIsWonOrLeft) {
  Install();
  SignIn();
  game->Play().Match();
  EXPECT_FALSE(RestoreFrom(R"({"level": 5, "theme": ["20"]})"));
  game->Back().Wait(1s);  // a popup over the level does not end it
  UIManager::Instance().CloseUI("Back");
  EXPECT_EQ(LevelManager::PlayingIndex(), 0);
  EXPECT_FALSE(Album(kLockedAlbum).unlock);

  game->Play().WinLevel();
  EXPECT_EQ(LevelManager::PlayingIndex(), 4);
  EXPECT_TRUE(Album(kLockedAlbum).unlock);
  // The action held back by the earlier restore has now run, since no other request was made in
  // between.
  EXPECT_TRUE(actionRan);

  game->WaitUntil([&] { return game->CanTap("BtnReward") || game->CanTap("BtnNextLevel"); });
  game->Tap(game->CanTap("BtnReward") ? "BtnReward" : "BtnNextLevel").WaitForPanel(Routes::PanelGame);
  EXPECT_EQ(GameManager::Instance().PlayingLevelData().levelIndex, 4);
  RestoreFrom(R"({"level": 20})");
  EXPECT_EQ(LevelManager::PlayingIndex(), 4);
  // Leaving for the home screen ends the level without a win, which also releases the waiting
  // restore.
  UIManager::Instance().CloseAllPanel();
  UIManager::Instance().OpenUI(Routes::PanelHome, UILevel::Common, {.status = PanelHomeData::Status::Home});
  EXPECT_EQ(LevelManager::PlayingIndex(), 19);
}

TEST_F(ThreadsAccount, ABadAnswerToARestoreChangesNothing) {
  Install(5);
  SignIn();
  const std::string good = R"({"result": true, "data": {"level": 50, "theme": ["20"]}})";
  // Each answer has its own defect, several of them in an otherwise usable body. The padded one is
  // still valid JSON but over a mebibyte long. The level 4294967346 is 2^32 + 50 and would turn
  // into 50 if cut to 32 bits. The last nests 100,000 arrays, which a parser without a depth limit
  // would have to follow.
  const HttpsPeer::Answer answers[] = {
      {good, 500},
      {good, 302},
      {good + std::string(1 << 20, ' ')},
      {""},
      {"<html>Welcome</html>"},
      {"[]"},
      {R"({"result": true})"},
      {R"({"result": false, "data": {"level": 50, "theme": ["20"]}})"},
      {R"({"result": "yes", "data": {"level": 50, "theme": ["20"]}})"},
      {R"({"result": true, "data": [50]})"},
      {R"({"result": true, "data": {"level": "high", "theme": ["20"]}})"},
      {R"({"result": true, "data": {"level": 4294967346, "theme": ["20"]}})"},
      {R"({"result": true, "data": {"level": 50, "theme": "20"}})"},
      {R"({"result": true, "data": {"level": 50, "theme": )" + std::string(100'000, '[') + std::string(100'000, ']') +
       "}}"},
  };
  for (const HttpsPeer::Answer& answer : answers) {
    SCOPED_TRACE(answer.body.substr(0, 80));
    peer.SetHandler(Always(answer));
    EXPECT_FALSE(Restore());
    EXPECT_EQ(LevelManager::PlayingIndex(), 4);
    EXPECT_FALSE(Album(kLockedAlbum).unlock);
  }

  peer.SetHandler(Always({good, 500}));
  EXPECT_TRUE(Sync()) << "a failed upload still leads on to the restore";
  // The same body is accepted with a normal status, so the refusals above were due to the defects
  // and not to the body itself.
  peer.SetHandler(Always({good}));
  EXPECT_TRUE(Restore());
}

TEST_F(ThreadsAccount, ABadAnswerToARegistrationStoresNoToken) {
  peer.SetHandler(Always({"", 500}));
  Install();
  for (const char* answer :
       {R"({"result": true, "data": {"token": "a\r\nh-os: other"}})", R"({"result": true, "data": {"token": 12}})",
        R"({"result": false, "data": {"token": "refused"}})", R"({"result": true})"}) {
    peer.SetHandler(Always({answer}));
    NetWorkController::GetTokenResponse();
    // AwaitAnswers returns at once while no new request has been logged, so the game first gets a
    // moment to send it.
    game->Wait(0.1s);
    AwaitAnswers();
    EXPECT_EQ(Token(), "") << answer;
  }
  // One request from the install and one for each of the four answers.
  EXPECT_THAT(peer.Requests("register"), SizeIs(5));
}

TEST_F(ThreadsAccount, AServerThatIsNotTrustedOrHasAnotherNameHearsNothing) {
  const HttpsPeer stranger{AccountServer()};
  const HttpsPeer misnamed(AccountServer(), "DNS:elsewhere.invalid");
  // The configuration trusts one server's certificate but points at another, so the connection has
  // to fail on trust. The misnamed server is the reverse case: its certificate is trusted but
  // carries a different host name.
  const std::string trustingAnother = Trusting(peer, fmt::format(R"("account": {{"url": "{}"}})", stranger.Url("/")));
  for (const std::string& config : {trustingAnother, Config(misnamed)}) {
    game.emplace(GameSetup{.config = config});
    AwaitAnswers();
    EXPECT_EQ(CountLogged(*game, "——请求失败"), 1);
    EXPECT_EQ(Token(), "");
  }
  // No request was recorded, so the token request and its contents never left the game.
  EXPECT_THAT(stranger.Requests(), IsEmpty());
  EXPECT_THAT(misnamed.Requests(), IsEmpty());
}

TEST_F(ThreadsAccount, TheGameGoesOnAndQuitsWhileTheServerStalls) {
  peer.SetHandler(Always({.stall = true}));
  // Install would wait for an answer that never comes, so the game is started directly and the
  // test waits only for the request to arrive.
  game.emplace(GameSetup{.config = Config(peer)});
  AwaitNetwork(*game, [&] { return !peer.Requests().empty(); });
  game->Wait(1s).Quit();

  peer.SetHandler(AccountServer());
  game->Launch();
  AwaitNetwork(*game, [] { return !Token().empty(); });
  EXPECT_EQ(CountLogged(*game, "——请求失败"), 0) << "the first request was abandoned, not waited out";
}

}  // namespace
}  // namespace kestrine
