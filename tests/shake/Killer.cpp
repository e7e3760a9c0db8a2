/*
 * Kills a game with SIGKILL and checks that what is on disk can be launched again with nothing
 * lost. KillAndRecover runs the game in a forked process, where a Bookkeeper notes the progress of
 * each frame in a Ledger both processes share. Once the child is dead, the parent boots from the
 * same data folder and compares what it finds with the last account. KillAtRandom repeats this
 * with a monkey playing, each life starting from what the one before left.
 */
#include "shake/Killer.h"

#include <atomic>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/inotify.h>
#include <sys/mman.h>

#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "framework/levels/LevelManager.h"
#include "framework/state/StatusManager.h"
#include "shake/Monkey.h"
#include "support/Process.h"

namespace kestrine {
namespace {

namespace fs = std::filesystem;

// How a process ended by a signal is reported, after the custom of shells: 128 + 9 = 137.
constexpr int kKilled = 128 + SIGKILL;
constexpr int kMostActionsBeforeAiming = 40;
constexpr int kMostActionsAfterAiming = 100;

/// What the victim tells the survivor.
struct Account {
  /// As the last whole frame left it, and as the frame under way had it before the preferences were written.
  std::optional<Progress> finished, underWay;
  std::optional<DateTime> now;
};

/// An account in memory that a forked process shares. A page is filled in before it counts, so a kill tears none.
class Ledger {
 public:
  Ledger() {
    void* memory = mmap(nullptr, sizeof(Book), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Require(memory != MAP_FAILED, "there is no memory to share");
    book_ = new (memory) Book();
  }
  Ledger(const Ledger&) = delete;
  Ledger& operator=(const Ledger&) = delete;
  ~Ledger() { munmap(book_, sizeof(Book)); }

  const Account& Read() const { return book_->pages[book_->current]; }
  void Write(const Account& account) {
    // With `current` at 0, page 1 is filled while page 0 still counts. A kill before the next line
    // leaves the older account in force.
    book_->pages[1 - book_->current] = account;
    book_->current = 1 - book_->current;
  }

 private:
  // Whatever goes in must hold its data in place, as a pointer into the child's heap would mean
  // nothing to the parent.
  struct Book {
    Account pages[2];
    std::atomic<int> current;
  };
  Book* book_;
};

class Bookkeeper : public Singleton<Bookkeeper> {
 public:
  /// The preferences are made first, and so are written before this hears of a flush.
  explicit Bookkeeper(Ledger& ledger) : ledger_(ledger) { Preferences::Instance(); }

  void OnFrame(Phase phase) override {
    if (phase == Phase::Outside || phase == Phase::EndOfFrame || phase == Phase::Flush) Enter(phase == Phase::Flush);
  }
  void OnApplicationPause(bool) override { Enter(false); }
  void OnApplicationQuit() override { Enter(false); }

 private:
  void Enter(bool finished) {
    Account account = ledger_.Read();
    account.now = Clock::Now();
    // Before there is progress to read, the last known one stays.
    if (const auto progress = Progress::Read()) account.underWay = progress;
    // Taken from underWay, so whenever `finished` is set underWay is too, which Recover relies on.
    if (finished) account.finished = account.underWay;
    ledger_.Write(account);
  }

  Ledger& ledger_;
};

// A signal handler can be handed nothing.
int watch = -1;
std::atomic<int> writesToLive;

void CountWrite(int) {
  char events[4096];
  // One read takes all the events that are waiting, so changes that come close together may count
  // as one. A signal that finds nothing left is not counted.
  if (read(watch, events, sizeof events) > 0 && --writesToLive == 0) raise(SIGKILL);
}

class ForkedVictim final : public Victim {
 public:
  ForkedVictim(Ledger& ledger, fs::path folder) : ledger_(ledger), folder_(std::move(folder)) {}

  void KeepAccount() override { Bookkeeper::Provide(ledger_); }

  void DieAfter(std::chrono::microseconds delay) override {
    std::thread([delay] {
      std::this_thread::sleep_for(delay);
      kill(getpid(), SIGKILL);
    }).detach();
  }

  void DieAtWrite(int count, bool saveFilesOnly) override {
    constexpr auto kChanges = IN_CREATE | IN_MODIFY | IN_MOVED_TO | IN_DELETE;
    // Must not block, or a signal whose events were already read would hang the game inside the
    // handler.
    watch = inotify_init1(IN_NONBLOCK);
    Require(watch >= 0, "the data folder cannot be watched");
    // A watch covers one folder and not those below it, hence the loop. Leaving this one out
    // ignores files directly in the data folder, such as the preferences.
    if (!saveFilesOnly) inotify_add_watch(watch, folder_.c_str(), kChanges);
    for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
      if (entry.is_directory()) inotify_add_watch(watch, entry.path().c_str(), kChanges);
    }
    writesToLive = count;
    // The handler and the count must be in place before O_ASYNC turns the signals on, as an
    // unhandled SIGIO ends the process with another status.
    signal(SIGIO, CountWrite);
    fcntl(watch, F_SETOWN, getpid());
    fcntl(watch, F_SETFL, O_ASYNC | O_NONBLOCK);
  }

 private:
  Ledger& ledger_;
  fs::path folder_;
};

/// The frame under way may or may not have reached the disk. If its payment has, so must what it bought; and if its
/// win has, so must the reward.
void RequireNothingLost(const Progress& recovered, const Progress& finished, const Progress& underWay) {
  // Say a frame turns stocks of {100, 1} into {70, 2}. The least allowed is then {70, 1}. But if
  // 70 is what is found, the payment was saved, so the second stock has to be 2.
  Progress least = finished;
  least.playing = std::min(finished.playing, underWay.playing);
  for (size_t i = 0; i < least.stocks.size(); ++i) least.stocks[i] = std::min(finished.stocks[i], underWay.stocks[i]);
  recovered.RequireAllOf(least);
  const bool paid = recovered.stocks.front() < finished.stocks.front();
  if (paid) recovered.RequireAllOf(underWay);
  if (recovered.daysWon != finished.daysWon) Require(recovered.stocks != finished.stocks, "a day was won for nothing");
}

void Recover(Game& game, const Account& account) {
  // Looked at before booting, since a launch may write the files anew.
  for (const auto& file : fs::recursive_directory_iterator(game.DataFolder().Path())) {
    if (file.path().extension() == ".json")
      Require(nlohmann::json::accept(files::Read(file).value()), file.path().string() + " is torn");
  }
  // A little later than the victim's last moment, so time does not run backwards for the save
  // files.
  game.BootAt(account.now.value() + 1min).WaitUntil([] { return Progress::Read().has_value(); });
  // These reads come before the check for complaints, so that trouble with the levels or the user
  // info shows up in it.
  LevelManager::Instance().Load();
  StatusManager::userInfo()->Get();
  Watchdog::RequireNoComplaints(game);
  // A victim killed before its first flush has finished nothing that could be lost.
  if (account.finished) RequireNothingLost(*Progress::Read(), *account.finished, *account.underWay);
  game.Kill();
}

void Aim(Victim& victim, Dice& dice) {
  switch (dice.Below(3)) {
    case 0:
      return victim.DieAfter(std::chrono::microseconds(dice.Below(20'000)));
    case 1:
      return victim.DieAtWrite(dice.Between(1, 12));
    default:
      return victim.DieAtWrite(dice.Between(1, 6), /*saveFilesOnly=*/true);
  }
}

}  // namespace

bool KillAndRecover(Game& game, const std::function<void(Victim&)>& play) {
  // Made before the fork, or the two processes would not share it.
  Ledger ledger;
  Process process([&] {
    ForkedVictim victim(ledger, game.DataFolder().Path());
    game.Boot();
    // Recover needs a time even if `play` never keeps an account or dies before the first frame.
    ledger.Write({.now = Clock::Now()});
    play(victim);
  });
  const int status = process.Wait();
  // Success means that `play` returned alive; another status is a crash of the game's own.
  Require(status == kKilled || status == EXIT_SUCCESS, "the game failed before it was killed");
  Recover(game, ledger.Read());
  return status == kKilled;
}

void KillAtRandom(std::uint64_t seed, int kills, bool trace) {
  Game game(Monkey::SomePlayer(seed));
  game.Kill();
  Dice seeds(seed);
  for (int kill = 0; kill < kills; ++kill) {
    // Drawn in the parent, because draws made in the child die with it and each life would be the
    // same.
    KillAndRecover(game, [&game, trace, life = seeds.Seed()](Victim& victim) {
      Dice dice(life);
      const bool whileLoading = dice.OneIn(10);
      // Constructing the monkey runs the loading frames, so a kill meant to hit them must be aimed
      // first.
      if (whileLoading) Aim(victim, dice);
      Monkey monkey(game, {.seed = life, .trace = trace, .onLaunch = [&] { victim.KeepAccount(); }});
      monkey.Act(dice.Below(kMostActionsBeforeAiming));
      if (!whileLoading) Aim(victim, dice);
      monkey.Act(kMostActionsAfterAiming);
      // The aimed kill may not have come, for instance with too few writes. This makes sure that
      // the life ends as a kill.
      raise(SIGKILL);
    });
  }
}

}  // namespace kestrine
