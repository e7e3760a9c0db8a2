/*
 * Damages well-formed input and checks that whatever reads it either copes or refuses. FuzzReaders
 * hands the damaged text straight to one parser after another. FuzzGame has a Household play a
 * level half way and back up its data folder; for each input that folder is restored, something is
 * spoilt, and a Monkey plays on. Choices come from one seeded Dice, so changing the order of the
 * draws changes what a seed reproduces. A CannedServer takes the place of the network, and Try
 * adds the input to a failure's message.
 */
#include "shake/Fuzzer.h"

#include <nlohmann/json.hpp>

#include "engine/core/Dispatcher.h"
#include "engine/resources/ResourceLoader.h"
#include "engine/storage/Files.h"
#include "engine/storage/PreferenceFile.h"
#include "framework/dates/IsoDate.h"
#include "framework/levels/LevelManager.h"
#include "framework/levels/LevelText.h"
#include "framework/remote/FirebaseConfig.h"
#include "framework/remote/GFirebaseKey.h"
#include "framework/state/StatusManager.h"
#include "platform/http/OutsideJson.h"
#include "services/account/NetWorkConfig.h"
#include "services/account/NetWorkData.h"
#include "shake/Monkey.h"
#include "shake/Mutator.h"

namespace kestrine {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr int kActionsPerInput = 25;
// Setting up a household takes a launch and some matches, so one serves for several inputs.
constexpr int kInputsPerPlayer = 20;
/// Between them they have a clock, a bomb, memory cards and several flows.
constexpr int kLevels[] = {2, 8, 16, 26, 36, 56, 66};

// CannedServer looks only at the last word of an address, so remote values are answered from the
// entry "values".
constexpr const char* kOnline = R"({"account": {"url": "https://localhost/api/v1/", "md5Key": "key"},
                                    "remoteConfig": {"source": "https://localhost/values"}})";
constexpr const char* kTokenAnswer =
    R"({"result": true, "message": "", "data": {"token": "abc", "package_name": "game", "uid": 7}})";
constexpr const char* kProgressAnswer = R"({"result": true, "message": "", "data": {"level": 2, "theme": ["8", 20]}})";

std::string ShippedLevel(int index) {
  // Counts from zero, while kLevels and level_ count from one; callers with such a number subtract
  // one, so level 8 is index 7.
  const LevelData& place = *LevelManager::Instance().LoadLevelDataOnlyForIndexInfo(index);
  const auto path = fmt::format("Data/LevelData/Section_{}/Level_{}", place.sectionIndex, place.levelIndex);
  return ResourceLoader::LoadText(path).value();
}

/// The set reaches as far as the level at `index`, which is all that it holds.
std::string LevelSet(const std::string& level, int index) {
  std::string entries = level;
  // With index 1 the set holds two entries: the level itself and one filler.
  for (int i = 0; i < index; ++i) entries += R"(, {"sectionIndex": -1})";
  return fmt::format(R"({{"version": "2", "data": [{}]}})", entries);
}

Json RemoteValues() {
  Json values;
  for (const auto& [key, value] : FirebaseConfig::RemoteConfigDefaultDic()) {
    std::visit([&values, key = key](const auto& held) { values[key] = held; }, value);
  }
  // Set after the defaults, so it replaces one of the same name.
  values[GFirebaseKey::UPDATE_WINDOW] = R"({"upgdate_to_version": "9.1", "update_text": "New", "force_to_receive": 0})";
  return values;
}

/// Runs `test`, and has a failure name its input.
void Try(std::string_view input, bool trace, const std::function<void()>& test) {
  // Printed before the test runs, so the input is known even if the process dies without an
  // exception.
  if (trace) fmt::print(stderr, "input: {}\n", input);
  try {
    test();
  } catch (const std::exception& error) {
    throw Broken(fmt::format("{}\n  with the input {}", error.what(), input));
  }
}

/// Answers each address by its last word.
class CannedServer : public HttpClient {
 public:
  using Answers = std::map<std::string, std::string, std::less<>>;

  explicit CannedServer(Answers first = {}) : answers(std::move(first)) {}

  void Send(HttpRequest request, Callback<const HttpResponse&> done) override {
    const HttpResponse response{.body = answers[request.url.substr(request.url.rfind('/') + 1)]};
    Dispatcher::Instance().QueueOnMainThread(this, [done, response] { done(response); });
  }

  Answers answers;
};

// The readers alone

void ReadLevel(const std::string& text) {
  const LevelData level = LoadLevelFile(text);
  // A level that was accepted must keep these bounds, since later code builds its grids on them.
  Require(level.row <= kLargestGrid && level.column <= kLargestGrid, "the level is too large");
  Require(std::ssize(level.cardDataArr) == level.row && RoundEmpty(level), "the level has no empty ring");
}

void ReadLevelSet(const std::string& text) {
  // A set that is refused counts as an empty one, so no grid is built.
  for (LevelData& level : ParseLevelDataGroup(text).value_or(LevelDataGroup()).data) BuildGrids(level);
}

template <class Answer>
void ReadAnswer(const std::string& text) {
  // The cast needs a CannedServer to be in place, which FuzzReaders sees to before its first
  // input.
  static_cast<CannedServer&>(HttpClient::Instance()).answers["answer"] = text;
  NetworkTool::SendGetRequest<Answer>("https://localhost/answer", {}, {});
  // Send has only queued the response. Running this phase by hand delivers it here, so a failure
  // to read it falls within the Try around this input.
  Dispatcher::Instance().OnFrame(Phase::Dispatch);
}

// The whole game

/// A signed-in player who has left a level half played, with the files of that to start from again and again.
class Household {
 public:
  Household(Dice& dice, bool trace);

  void PlayWithSomethingSpoilt();

 private:
  const fs::path& SaveFile(std::string_view name) const {
    return *std::ranges::find(saveFiles_, name, &fs::path::filename);
  }
  /// Each answers a description of what it did.
  std::string SpoilSomething(CannedServer::Answers& answers);
  std::string SpoilFile(const fs::path& file);
  std::string SpoilPreferences();

  Dice& dice_;
  bool trace_;
  // Must stay ahead of game_, whose setup uses it.
  int level_;
  Game game_;
  TempFolder backup_;
  std::vector<fs::path> saveFiles_;
  std::string levelText_;
  Json remoteValues_;
};

Household::Household(Dice& dice, bool trace)
    : dice_(dice),
      trace_(trace),
      level_(dice.Among(kLevels)),
      game_({.level = level_, .gems = 1000, .seed = dice.Seed(), .config = kOnline, .launch = false}) {
  StatusManager::GameFBLoginAwardGet.Set(true);
  // Only the token is answered during this first game; other addresses get an empty body.
  HttpClient::Provide<CannedServer>(CannedServer::Answers{{NetWorkConfig::token, kTokenAnswer}});
  game_.WaitForPanel("PanelHome").Play().Match(3);
  levelText_ = ShippedLevel(level_ - 1);
  remoteValues_ = RemoteValues();
  // The game stops before the copy is made, so nothing writes to the folder meanwhile.
  game_.Quit();

  fs::copy(game_.DataFolder().Path(), backup_.Path(), fs::copy_options::recursive);
  for (const auto& file : fs::recursive_directory_iterator(game_.DataFolder().Path())) {
    if (file.path().extension() == ".json") saveFiles_.push_back(file);
  }
  // A directory is listed in no fixed order. Without sorting, the same seed could spoil another
  // file on another machine.
  std::ranges::sort(saveFiles_);
}

void Household::PlayWithSomethingSpoilt() {
  // Clears away files that the previous input's game added, which copying alone would leave
  // behind.
  fs::remove_all(game_.DataFolder().Path());
  fs::copy(backup_.Path(), game_.DataFolder().Path(), fs::copy_options::recursive);
  CannedServer::Answers answers{{NetWorkConfig::token, kTokenAnswer},
                                {NetWorkConfig::syncData, kProgressAnswer},
                                {NetWorkConfig::getData, kProgressAnswer}};
  // The spoiling is done while Try's arguments are evaluated, so before the game boots, and its
  // description becomes the input that a failure names.
  Try(SpoilSomething(answers), trace_, [&] {
    // The monkey calls this ahead of a launch's first frame, so that even the earliest request
    // meets the canned answers.
    const auto connect = [&] { HttpClient::Provide<CannedServer>(answers); };
    // With damagedData the monkey does not hold the game's complaints against it, as spoilt data
    // may well cause some.
    Monkey monkey(game_.Boot(), {.seed = dice_.Seed(), .damagedData = true, .trace = trace_, .onLaunch = connect});
    game_.WaitUntil([this] { return game_.IsOpen("PanelHome"); }).Wait(1s);
    if (game_.CanTap("BtnGamePlay") && !dice_.OneIn(3)) game_.Tap("BtnGamePlay").Wait(2s);
    monkey.Act(kActionsPerInput);
    // Quitting belongs to the test, as whatever is saved on the way out must cope with the damage
    // too.
    game_.Quit();
  });
}

std::string Household::SpoilSomething(CannedServer::Answers& answers) {
  // Out of ten: one for the remote values, two for an online level, one for the server's answers,
  // two for the preferences, one for the level's save file and three for any save file.
  switch (dice_.Below(10)) {
    case 0:
      return answers["values"] = Mutate(remoteValues_.dump(), dice_);
    case 1:
    case 2: {
      fs::remove(SaveFile(GameConfig::Path_Save_File));
      // Damaged before it is wrapped, so that the harm starts in the level and not in the set
      // around it.
      const std::string level = Mutate(levelText_, dice_);
      answers["values"] =
          fmt::format(R"({{"{}": {}}})", GFirebaseKey::Level_Group, JsonString(LevelSet(level, level_)));
      return "online level " + level;
    }
    case 3:
      fs::remove(SaveFile(GameConfig::Path_Info_File));
      for (auto& [address, answer] : answers) answer = dice_.OneIn(2) ? Mutate(answer, dice_) : answer;
      // Damaged text need not be valid UTF-8, on which a plain dump would throw; bad bytes are
      // replaced instead.
      return Json(answers).dump(-1, ' ', false, Json::error_handler_t::replace);
    case 4:
    case 5:
      return SpoilPreferences();
    case 6:
      return SpoilFile(SaveFile(GameConfig::Path_Save_File));
    default:
      return SpoilFile(dice_.Among(saveFiles_));
  }
}

std::string Household::SpoilFile(const fs::path& file) {
  const std::string text = Mutate(files::Read(file).value(), dice_);
  game_.DataFolder().Write(file, text);
  return fmt::format("{} {}", file.filename().string(), text);
}

std::string Household::SpoilPreferences() {
  const fs::path path = game_.DataFolder() / Preferences::kFileName;
  // Now and then the raw bytes of the file are damaged. Otherwise it is loaded and written back in
  // its proper format with wrong values in it, which reach the code behind the file's reader.
  if (dice_.OneIn(6)) {
    SpoilFile(path);
    return "a spoilt database";
  }
  PreferenceFile file(path);
  Preferences::Values values = file.Load();
  std::set<std::string> keys;
  std::string description;
  // A key may be drawn more than once. Its value is then damaged further, and the description
  // shows each stage.
  for (int count = dice_.Between(1, 25); count > 0; --count) {
    const auto [key, value] = dice_.Among(values);
    keys.insert(key);
    std::visit([&, key = key](const auto& held) { description += fmt::format("{}={} ", key, held); },
               values[key] = Mutate(value, dice_));
  }
  file.Write(values, keys);
  return description;
}

}  // namespace

void FuzzReaders(std::uint64_t seed, int inputs, bool trace) {
  Dice dice(seed);
  Game game({.launch = false});
  HttpClient::Provide<CannedServer>();
  game.WaitForPanel("PanelHome");
  const std::string level = ShippedLevel(dice.Among(kLevels) - 1);
  const std::pair<std::string, std::function<void(const std::string&)>> readers[] = {
      {level, ReadLevel},
      {ShippedLevel(dice.Below(LevelManager::Instance().TotalLevelCount())), ReadLevel},
      {LevelSet(level, 1), ReadLevelSet},
      {ResourceLoader::LoadText("Data/TextData/Section").value(), ParseSectionList},
      {RemoteValues().dump(), ParseJsonMembers},
      {"2026-03-02T10:00:00.1234567+01:00", ParseIsoDate},
      {kTokenAnswer, ReadAnswer<TokenResponseData>},
      {kProgressAnswer, ReadAnswer<SyncDataResponse>},
  };
  for (int i = 0; i < inputs; ++i) {
    // Takes the readers in turn. There are eight, so inputs 0 and 8 go to the same one, and fewer
    // than eight inputs leave some untried.
    const auto& reader = readers[i % std::size(readers)];
    // Starts from the sound sample each time, so damage does not pile up from one input to the
    // next.
    const std::string input = Mutate(reader.first, dice);
    Try(input, trace, [&] {
      try {
        reader.second(input);
      } catch (const BadText&) {  // a refusal is a sound answer
      }
    });
  }
}

void FuzzGame(std::uint64_t seed, int inputs, bool trace) {
  Dice dice(seed);
  for (int done = 0; done < inputs;) {
    Household household(dice, trace);
    // With 45 inputs, three households take 20, 20 and 5. At least one input is played before the
    // count is checked, which the outer loop has made sure is still wanted.
    do household.PlayWithSomethingSpoilt();
    while (++done < inputs && done % kInputsPerPlayer != 0);
  }
}

}  // namespace kestrine
