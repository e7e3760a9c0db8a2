/*
 * Puts stored values through restarts, kills, read-only folders, damage and a full disk, and
 * checks what comes back and how often trouble is logged. Launch stands for a start of the game:
 * it ends the current scene and opens a new one on the same folder, while the error count runs on.
 * The scenes that get killed or change their user run in a child process, whose end carries the
 * verdict back.
 */
#include <csignal>
#include <limits>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include "engine/core/FatalError.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Files.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/Preferences.h"
#include "support/TempFolder.h"

namespace kestrine {
namespace {

namespace fs = std::filesystem;

/// While it lasts no file can take another byte.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &limit_);
    // The hard limit stays as it was, since an unprivileged process that lowered it could not
    // raise it again in the destructor.
    const rlimit nothing{0, limit_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &nothing);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &limit_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  rlimit limit_{};
  // This initialiser runs before the constructor's body, so SIGXFSZ is ignored before the limit
  // drops; by default that signal kills the process instead of letting the write fail with an
  // error. For the same reason the destructor lifts the limit before it restores the handler.
  void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class Storage : public testing::Test {
 protected:
  Preferences& Launch() {
    scene.reset();
    scene.emplace(SceneOptions{.dataFolder = folder, .logSink = [this](std::string_view) { ++errors; }});
    return Preferences::Instance();
  }
  void Frames(int count) {
    for (int frame = 0; frame < count; ++frame) scene->Step(1.0 / 60);
  }

  /// In a process of its own: saves 100 gems, and dies in the frame that makes them 200.
  void PlayAndGetKilled() {
    Launch().Set("gems", 100);
    Frames(1);
    Preferences::Instance().Set("gems", 200);
    // No frame follows the second Set, and SIGKILL lets no destructor run that could still save
    // it.
    raise(SIGKILL);
  }

  /// In a process of its own: exits with 0 if it reads the 100 gems, plays on, and complains once.
  void PlayInReadOnlyFolder() {
    constexpr uid_t kNobody = 65534;  // permissions do not hold for root
    // Once the process is no longer root, it must still be able to pass through the parent folder.
    fs::permissions(home.Path(), fs::perms(0755));
    for (const auto& file : fs::directory_iterator(folder)) fs::permissions(file, fs::perms(0444));
    fs::permissions(folder, fs::perms(0555));
    if (getuid() == 0 && setuid(kNobody) != 0) _exit(2);
    const FolderLock lock(folder);
    const int gems = Launch().Get<int>("gems");
    Preferences::Instance().Set("gems", 5);
    Frames(200);
    _exit(gems == 100 && errors == 1 ? 0 : 1);
  }

  void MakeWritable() {
    fs::permissions(folder, fs::perms::owner_all);
    for (const auto& file : fs::directory_iterator(folder)) fs::permissions(file, fs::perms(0644));
  }

  TempFolder home;
  // Percent escapes, ? and # have a meaning in URLs, so a path used as one without escaping would
  // lead elsewhere.
  const fs::path folder = home / "50%41 odd?#";
  const fs::path store = folder / Preferences::kFileName;
  int errors = 0;
  // Declared last and so destroyed first, while its folder still exists.
  std::optional<Scene> scene;
};

TEST_F(Storage, EveryKindOfValueSurvivesARestartAndReadsSafelyAsAnother) {
  Preferences& before = Launch();
  before.Set("long", std::int64_t(1) << 40);
  before.Set("float", 0.1f);
  before.Set("infinite", std::numeric_limits<float>::infinity());
  before.Set("bool", true);
  before.Set("it's", std::string("1,2,宝石"));
  before.Set("ints", std::vector{3, -1, 0});
  before.Set("bools", std::vector{true, false});

  const Preferences& after = Launch();
  EXPECT_EQ(after.Get<std::int64_t>("long"), std::int64_t(1) << 40);
  EXPECT_EQ(after.Get<float>("float"), 0.1f);
  EXPECT_TRUE(after.Get<bool>("bool"));
  EXPECT_EQ(after.Get<std::string>("it's"), "1,2,宝石");
  EXPECT_EQ(after.Get<std::vector<int>>("ints"), (std::vector{3, -1, 0}));
  EXPECT_EQ(after.Get<std::vector<bool>>("bools"), (std::vector{true, false}));

  // 2^40 is clamped to the largest int, while infinity and text read as 0.
  EXPECT_EQ(after.Get<int>("long"), std::numeric_limits<int>::max());
  EXPECT_EQ(after.Get<float>("infinite"), 0);
  EXPECT_EQ(after.Get<int>("it's"), 0);
  EXPECT_TRUE(after.Get<std::vector<int>>("it's").empty());
  EXPECT_FALSE(after.HasKey("missing"));
  EXPECT_EQ(errors, 0);
}

TEST_F(Storage, AKillLosesNoEarlierFrame) {
  EXPECT_EXIT(PlayAndGetKilled(), testing::KilledBySignal(SIGKILL), "");
  EXPECT_EXIT(PlayInReadOnlyFolder(), testing::ExitedWithCode(0), "");
  MakeWritable();
  // Still 100, so neither the 200 before the kill nor the 5 set in the read-only folder was saved.
  EXPECT_EQ(Launch().Get<int>("gems"), 100);
}

TEST_F(Storage, AReadOnlyFolderIsStillRead) {
  Launch().Set("gems", 100);
  // Ending the scene writes the gems although no frame has run; the child needs them on disk.
  scene.reset();
  EXPECT_EXIT(PlayInReadOnlyFolder(), testing::ExitedWithCode(0), "");
  MakeWritable();
}

TEST_F(Storage, ADamagedStoreIsKeptAsideAndTheGameStartsAfresh) {
  Launch().Set("gems", 100);
  scene.reset();
  const std::string sound = *files::Read(store);
  const std::string noise(sound.size(), '\x5a');
  const size_t half = sound.size() / 2;
  for (const std::string& damaged : {std::string(), noise, sound.substr(0, 1), sound.substr(0, half),
                                     sound.substr(0, sound.size() - 3), sound.substr(0, half) + noise.substr(half)}) {
    SCOPED_TRACE(damaged.size());
    ASSERT_FALSE(files::Replace(store, damaged));
    EXPECT_FALSE(Launch().HasKey("gems"));
    Preferences::Instance().Set("gems", 7);
    EXPECT_EQ(Launch().Get<int>("gems"), 7);
    EXPECT_TRUE(files::Read(store.string() + ".bad") == damaged);
    scene.reset();
  }
  // Noise was the second of six kinds of damage; the later ones took over .bad without pushing it
  // out of .bad.1.
  EXPECT_TRUE(files::Read(store.string() + ".bad.1") == noise);
}

TEST_F(Storage, AFullDiskIsLoggedOnceAndTheValuesAreSavedWhenThereIsRoom) {
  Launch().Set("gems", 100);
  scene.reset();
  int gemsAtLaunch = 0;
  {
    const FullDisk full;
    gemsAtLaunch = Launch().Get<int>("gems");
    Preferences::Instance().Set("gems", 5);
    Frames(200);
  }
  EXPECT_EQ(gemsAtLaunch, 100);
  EXPECT_EQ(errors, 1);
  // The scene is still the one from the full disk, and these frames give it time to try again.
  Frames(100);
  const FullDisk fullAgain;  // so that leaving cannot be what saves them
  EXPECT_EQ(Launch().Get<int>("gems"), 5);
}

TEST_F(Storage, AFailedReplacementKeepsTheOldFileAndLeavesNoOther) {
  const fs::path file = folder / "save.json";
  ASSERT_FALSE(files::Replace(file, "old", files::Access::OwnerOnly));
  EXPECT_EQ(fs::status(file).permissions(), fs::perms(0600));
  {
    const FullDisk full;
    EXPECT_TRUE(files::Replace(file, "new"));
  }
  EXPECT_EQ(files::Read(file), "old");
  // One entry means that no half-written file was left beside the old one.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
  EXPECT_EQ(files::Read(folder), std::nullopt);
}

TEST_F(Storage, OneCopyAtATimeHoldsAFolder) {
  std::optional<FolderLock> first(folder);
  EXPECT_THROW(FolderLock{folder}, FatalError);
  first.reset();
  EXPECT_NO_THROW(FolderLock{folder});
}

}  // namespace
}  // namespace kestrine
