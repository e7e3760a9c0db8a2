/*
 * Checks where remote values come from, when they take effect and what happens when they cannot be
 * read. Most tests start a game whose settings name a source, either a JSON file or an HTTPS
 * address, and compare the answers of FirebaseManager before and after the home screen appears.
 * Others put SettableBackend in place of the real backend, to choose its status and values
 * directly. WheelSpins serves as the probe: it gives 5 until a fetched value is in force.
 */
#include <gmock/gmock.h>

#include "app/SettingsFile.h"
#include "platform/remote/MobileBackend.h"
#include "services/Online.h"
#include "services/remote/FirebaseManager.h"

namespace kestrine {
namespace {

FirebaseManager& Remote() { return FirebaseManager::Instance(); }
int WheelSpins() { return Remote().GetIntRemoteConfig(GFirebaseKey::luck_wheel_times); }

class ThreadsRemoteConfig : public testing::Test {
 protected:
  GameSetup WithValues(std::string_view values) {
    const std::string file = folder.Write("values.json", values);
    // Not launched yet, so a test can add its callbacks before the fetch begins.
    return {.config = fmt::format(R"({{"remoteConfig": {{"source": "{}"}}}})", file), .launch = false};
  }

  TempFolder folder;
};

TEST_F(ThreadsRemoteConfig, FetchedValuesHoldOnceTheLoadingScreenIsNoLongerOnTop) {
  // The values come in mixed forms on purpose: a number, a number as text, a boolean, a
  // capitalised word and an object, which is read back as compact JSON text.
  Game game(WithValues(R"({"luck_wheel_times": 9, "Ad_Value_Remote_Config_TOP10": "0.75", "boolean_gdpr_show": true,
                           "Boolean_Back_Main_Interstitial": "False", "Level_Group_9991": {"version": "b"}})"));
  int fetches = 0;
  Remote().FireRemoteConfigFetchSuccessCallBack.Add(Remote(), [&] { ++fetches; });
  game.Wait(1s);
  EXPECT_EQ(fetches, 1);
  // The fetch has succeeded, but the loading screen is still on top, so the default holds.
  // GDPRCheck already goes by the fetched value.
  EXPECT_EQ(WheelSpins(), 5);
  EXPECT_TRUE(Remote().GDPRCheck());

  game.WaitForPanel("PanelHome");
  EXPECT_EQ(WheelSpins(), 9);
  EXPECT_EQ(Remote().GetFloatRemoteConfig(GFirebaseKey::Ad_Value_Remote_Config_TOP10), 0.75f);
  // Missing from the file, so it keeps its default.
  EXPECT_EQ(Remote().GetFloatRemoteConfig(GFirebaseKey::Ad_Value_Remote_Config_TOP20), 0.3f);
  EXPECT_FALSE(Remote().GetBoolRemoteConfig(GFirebaseKey::Boolean_Back_Main_Interstitial));
  EXPECT_EQ(Remote().GetStringRemoteConfig(GFirebaseKey::Level_Group), R"({"version":"b"})");
}

TEST_F(ThreadsRemoteConfig, WhatCannotBeReadLeavesTheDefaults) {
  // No JSON at all, JSON that is not an object, and an object whose values do not fit their types.
  for (const char* values : {"", "[9]", R"({"luck_wheel_times": "many", "boolean_gdpr_show": "perhaps"})"}) {
    SCOPED_TRACE(values);
    Game game(WithValues(values));
    game.WaitForPanel("PanelHome");
    EXPECT_EQ(WheelSpins(), 5);
    EXPECT_FALSE(Remote().GDPRCheck());
    EXPECT_FALSE(Remote().UpdateCheck());
  }
}

TEST_F(ThreadsRemoteConfig, TheSourceMayBeAnHttpsAddress) {
  // 4294967299 is 2^32 + 3, so its low 32 bits are 3.
  const HttpsPeer peer(Always({R"({"luck_wheel_times": 4294967299})"}));
  Game game({.config = Trusting(peer, fmt::format(R"("remoteConfig": {{"source": "{}"}})", peer.Url("/values")))});
  AwaitNetwork(game, [] { return WheelSpins() != 5; });
  EXPECT_EQ(WheelSpins(), 3) << "the low 32 bits";
}

/// A backend whose values a test sets at will.
class SettableBackend final : public MobileBackend {
 public:
  void CheckDependencies(Callback<DependencyStatus> done) override { done(status); }
  void SetDefaults(TextMap defaults) override { values = std::move(defaults); }
  // Does not call back, so no fetch replaces what a test has put in `values`.
  void Fetch(Callback<FetchStatus>) override {}
  void ActivateFetched() override {}
  const TextMap& Values() const override { return values; }

  DependencyStatus status = DependencyStatus::Available;
  TextMap values;
};

TEST(RemoteConfig, AnUpdateIsAnnouncedByComparingVersionsNumberByNumber) {
  TempFolder data;
  Driver driver({.scene = {.dataFolder = data.Path(), .appVersion = "1.3.0"}, .settings = SettingsFile().Values()});
  auto& backend = MobileBackend::Provide<SettableBackend>();
  // Lets the manager start first, since defaults that arrive later would overwrite the values set
  // below.
  driver.Step(4);
  const auto announce = [&](std::string_view version, std::string_view more = "") {
    backend.values["update_popup"] = fmt::format(R"({{"upgdate_to_version": "{}"{}}})", version, more);
    return Remote().UpdateCheck();
  };

  for (const char* version : {"1.2.10", "1.3.0", "1.3", "1.3.0.0", "0.99.99", "next", "", "\""}) {
    EXPECT_FALSE(announce(version)) << version;
  }
  // 1.10 is newer because 10 is more than 3, though as text it would sort lower. A leading "v" is
  // ignored, and a part too large for an int still counts as higher.
  for (const char* version : {"1.3.1", "1.10", "2", "v1.4", "1.3.0.1", "1.99999999999999999999"}) {
    EXPECT_TRUE(announce(version)) << version;
  }
  const UpdateNotice forced = announce("2.0", R"(, "update_text": "New levels", "force_to_receive": "1")").value();
  EXPECT_EQ(forced.update_text, "New levels");
  EXPECT_TRUE(forced.force_to_receive);
  // An unreadable flag does not suppress the notice; it just leaves it unforced.
  EXPECT_FALSE(announce("2.0", R"(, "force_to_receive": "always")").value().force_to_receive);
}

TEST(RemoteConfig, ABackendThatDoesNotStartLeavesTheDefaults) {
  Game game({.launch = false});
  auto& backend = MobileBackend::Provide<SettableBackend>();
  backend.status = DependencyStatus::Unavailable;
  // Would show up as 9 spins if the values of a backend that reports itself unavailable were used.
  backend.values["luck_wheel_times"] = "9";
  game.WaitForPanel("PanelHome");
  EXPECT_EQ(WheelSpins(), 5);
  EXPECT_THAT(game.TakeEventNames(), testing::Not(testing::Contains("Firebase_Init_Successed")));
}

}  // namespace
}  // namespace kestrine
