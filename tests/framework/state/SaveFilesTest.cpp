/*
 * Checks that the save files come through damage, failing writes, a blocked folder and a full
 * disk. Play puts one number into every file and FilesWithout tells which of them do not give it
 * back, so a test plays, does its harm, launches again and names the files expected to differ. The
 * new launch matters: apart from the saved game, FilesWithout compares values held in memory.
 */
#include <csignal>
#include <fstream>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Dispatcher.h"
#include "framework/state/StateTest.h"

namespace kestrine {
namespace {

namespace fs = std::filesystem;

constexpr auto kPreferenceFile = "preferences.db";
constexpr int kAlbum = 22;

/// While it lasts, no file can grow past a few bytes, whoever runs the test.
class FailingWrites {
 public:
  // Writing past the limit raises SIGXFSZ, which ends the process by default; ignored, it lets the
  // write fail instead, even for root.
  FailingWrites() : signalHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &limit_);
    // Only the soft limit drops; without privileges a lowered hard limit could not be raised
    // again.
    const rlimit tiny{.rlim_cur = 16, .rlim_max = limit_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~FailingWrites() {
    // The limit goes first, so that no write can meet the default signal action while it is small.
    setrlimit(RLIMIT_FSIZE, &limit_);
    std::signal(SIGXFSZ, signalHandler_);
  }

 private:
  rlimit limit_{};
  void (*signalHandler_)(int);
};

/// Gives this process a small disk of its own at `folder`, where the system allows that.
bool MountSmallDisk(const fs::path& folder) {
  // Read before unshare: until the maps are written, the new namespace does not show the real ids.
  const std::string user = fmt::format("0 {} 1", getuid()), group = fmt::format("0 {} 1", getgid());
  if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
  // The kernel refuses an unprivileged gid_map until setgroups is denied.
  std::ofstream("/proc/self/setgroups") << "deny";
  std::ofstream("/proc/self/uid_map") << user;
  std::ofstream("/proc/self/gid_map") << group;
  return mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=1m") == 0;
}

class SaveFiles : public StateTest {
 protected:
  /// Puts `mark` in every file.
  static void Play(int mark) {
    StatusManager::Coin.Set(mark);
    StatusManager::userInfo()->Update([mark](UserInfo& info) { info.token = std::to_string(mark); });
    Dispatcher::Instance().WaitForPool();
    Themes().FindTheme(kAlbum)->rewardVideoCount = mark;
    Themes().BgDataList().front()->unlockTime = -mark;
    Themes().SaveThemeSaveData();
    Themes().DailyEventDataList().front()->nowPlayLevelIndex = mark;
    Themes().SaveEventSaveData();
    const LevelData level = Levels().LoadLevelData(0).value();
    Levels().Save(level, mark, BoardOf(level, 9));
  }

  static std::set<std::string> FilesWithout(int mark) {
    std::set<std::string> files;
    if (StatusManager::Coin() != mark) files.insert(kPreferenceFile);
    if (StatusManager::userInfo()->Get().token != std::to_string(mark)) files.insert(kInfoFile);
    if (Themes().FindTheme(kAlbum)->rewardVideoCount != mark) files.insert(kAlbumFile);
    if (Themes().BgDataList().front()->unlockTime != -mark) files.insert(kBgFile);
    if (Themes().DailyEventDataList().front()->nowPlayLevelIndex != mark) files.insert(kEventFile);
    if (Levels().Load().value_or(LevelData()).countdownSecond != mark) files.insert(kGameFile);
    return files;
  }
};

TEST_F(SaveFiles, ADamagedOneIsKeptAsideAndTheOthersAreIntact) {
  // The length is given because the text holds a zero byte, where a plain literal would end.
  const std::string noise("\xFF\xFE\0{\x80\"noise", 11);
  const std::string wrongKinds = R"([{"id":"one","token":1}])";
  // Deep enough to overflow the stack of a parser that recurses without a limit.
  const std::string tooDeep = std::string(100'000, '[') + std::string(100'000, ']');
  Launch();
  for (const std::string file : {kGameFile, kAlbumFile, kBgFile, kEventFile, kInfoFile, kPreferenceFile}) {
    Play(3);
    End();
    const std::string whole = Read(file);
    for (const std::string& damage : {whole.substr(0, whole.size() / 2), std::string(), noise, wrongKinds,
                                      std::string(R"({"token":[],"row":2})"), tooDeep}) {
      SCOPED_TRACE(file + " holds " + damage.substr(0, 30));
      // The game is closed first, or its own saving could overwrite the damage.
      End();
      data.Write(file, damage);
      Launch();
      EXPECT_THAT(FilesWithout(3), testing::ElementsAre(file));
      EXPECT_TRUE(Read(file + ".bad") == damage);
      EXPECT_TRUE(fs::remove(data / (file + ".bad")));
    }
  }
}

TEST_F(SaveFiles, WhenWritesFailTheGameGoesOnAndTheEarlierFilesAreWhole) {
  Launch();
  Play(3);
  End();
  {
    // Lasts until after End, so saving on the way out fails as well.
    const FailingWrites failing;
    Launch();
    Play(4);
    Wait(1s);
    End();
  }
  for (const std::string file : {kGameFile, kAlbumFile, kBgFile, kEventFile, kInfoFile, kPreferenceFile}) {
    EXPECT_GT(TimesLogged(file + " could not be"), 0) << file;
  }
  Launch();
  EXPECT_THAT(FilesWithout(3), testing::IsEmpty());
}

TEST_F(SaveFiles, WithAFileInTheFoldersPlaceTheGameGoesOnAndSavesOnceItCan) {
  data.Write("Kestrine", "in the way");
  Launch();
  Play(3);
  // The other values are still in memory; only the saved game is read from its file.
  EXPECT_THAT(FilesWithout(3), testing::ElementsAre(kGameFile));
  fs::remove(data / "Kestrine");
  Play(4);
  Launch();
  EXPECT_THAT(FilesWithout(4), testing::IsEmpty());
}

TEST_F(SaveFiles, OnAFullDiskOnlyTheSavedGameMakesRoomForItself) {
  constexpr int kCannotMount = 77;
  // Runs in a child process, since the new namespaces would otherwise stay with the test program.
  // Its exit code is 0, 1 for failed expectations, or 77.
  const auto playOnAFullDisk = [this] {
    if (!MountSmallDisk(data.Path())) return kCannotMount;
    Launch();
    Play(3);
    Launch();
    // The disk holds 1 MiB and already has the saves, so this fills it.
    data.Write("filler", std::string(1 << 20, 'x'));
    Play(4);
    Launch();
    EXPECT_THAT(FilesWithout(3), testing::ElementsAre(kGameFile));
    EXPECT_THAT(FilesWithout(4), testing::Not(testing::Contains(kGameFile)));
    return int(HasFailure());
  };
  const pid_t child = fork();
  // _Exit skips destructors, which leaves the fixture's cleaning up to the parent.
  if (child == 0) std::_Exit(playOnAFullDisk());
  int status = 0;
  waitpid(child, &status, 0);
  if (WEXITSTATUS(status) == kCannotMount) GTEST_SKIP() << "this system lets no test mount a disk";
  // The whole status is compared, so a child killed by a signal fails too.
  EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace kestrine
