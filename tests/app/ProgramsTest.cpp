/*
 * Starts the built programs as separate processes without a display, and judges them by exit
 * status, output and error text. `Start` does this for every test, with files in a temporary
 * folder standing in for the streams. The driver program is fed one JSON command per line and
 * answers each with one line, which `Answers` turns back into JSON.
 */
#include <sstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "driver/Game.h"
#include "engine/storage/Files.h"
#include "support/Process.h"

namespace kestrine {
namespace {

using nlohmann::json;
using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

struct Outcome {
  int status = 0;
  std::string out;
  std::string err;

  std::vector<json> Answers() const {
    std::vector<json> answers;
    std::istringstream lines(out);
    // Parsing throws on a line that is not JSON, so stray output from the program fails the test.
    for (std::string line; std::getline(lines, line);) answers.push_back(json::parse(line));
    return answers;
  }
};

/// Runs one of the built programs with no display, from `folder`, which also holds its data.
Outcome Start(const TempFolder& folder, std::string_view command, std::string_view input = "") {
  folder.Write("in", input);
  // The display variables are removed so that the tests behave alike on a desktop and on a server,
  // and `LANG=C` keeps system messages from being translated.
  Process program(folder.Path(), fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER LANG=C "
                                             "'{}'/{} --data-dir data <in >out 2>err",
                                             ProgramFolder().string(), command));
  // Values in braces are evaluated from left to right, so the program has ended before its output
  // files are read.
  return {program.Wait(), *files::Read(folder / "out"), *files::Read(folder / "err")};
}

// Every case must fail with exactly one line that names the culprit. `--seed` is refused here by
// `kestrine`, though `kestrine-drive` takes it.
TEST(Programs, WhatStopsTheStartIsOneLineAndAFailure) {
  const TempFolder folder;
  folder.Write("typo.json", R"({"prodcut": false})");
  folder.Write("klingon.json", R"({"language": "Klingon"})");
  const std::pair<const char*, const char*> cases[] = {
      {"kestrine", "display"},
      {"kestrine --colour", "--colour"},
      {"kestrine --seed 1", "--seed"},
      {"kestrine --size 540", "--size"},
      {"kestrine --config typo.json", "prodcut"},
      {"kestrine --config absent.json", "absent.json"},
      {"kestrine-drive --config klingon.json", "language"},
      {"kestrine-drive --now tomorrow", "--now"},
  };
  for (const auto& [command, named] : cases) {
    SCOPED_TRACE(command);
    const Outcome outcome = Start(folder, command);
    EXPECT_NE(outcome.status, 0);
    EXPECT_THAT(outcome.err, HasSubstr(named));
    EXPECT_EQ(std::ranges::count(outcome.err, '\n'), 1) << outcome.err;
  }
}

TEST(Programs, HelpAndVersionNeedNoDisplay) {
  const TempFolder folder;
  EXPECT_THAT(Start(folder, "kestrine --help").out, HasSubstr("--data-dir"));
  const Outcome version = Start(folder, "kestrine --version");
  EXPECT_THAT(version.out, StartsWith("Kestrine 1."));
  EXPECT_EQ(version.status, 0);
}

TEST(Programs, ASecondCopyOnTheSameDataFolderSaysSoAndExits) {
  const TempFolder folder;
  // Held by the test itself until it ends, on the same folder that `Start` passes as `--data-dir`.
  const FolderLock first(folder / "data");
  const Outcome second = Start(folder, "kestrine-drive");
  EXPECT_NE(second.status, 0);
  EXPECT_EQ(std::ranges::count(second.err, '\n'), 1) << second.err;
}

TEST(DriverProgram, AnswersEveryCommandAndOutlivesBadOnes) {
  const TempFolder folder;
  // Answers are counted from 0 in the order of these lines. Numbers 15 to 19 are the bad ones,
  // from the unknown panel to the line that is not JSON, and each must give an error without
  // ending the program. The last `screen` follows `quit` and gets no answer, which leaves 24 for
  // 25 lines.
  const Outcome outcome = Start(folder, "kestrine-drive --size 270x480", R"({"do":"pref","key":"Game_Coin"}
{"do":"pref","key":"Game_Coin","value":500}
{"do":"screen"}
{"do":"step","seconds":1}
{"do":"screen"}
{"do":"pause"}
{"do":"step","seconds":10}
{"do":"resume"}
{"do":"back"}
{"do":"tap","x":10,"y":10}
{"do":"drag","from":[10,10],"to":[90,90]}
{"do":"screen"}
{"do":"board"}
{"do":"shot","file":"a.png"}
{"do":"step","seconds":2}
{"do":"open","panel":"PanelNowhere"}
{"do":"shot","file":"in/no/folder.png"}
{"do":"fly"}
{"do":"tap"}
not json
{"do":"events"}
{"do":"stats"}
{"do":"pref","key":"Game_Coin"}
{"do":"quit"}
{"do":"screen"}
)");
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  std::vector<json> answers = outcome.Answers();
  ASSERT_EQ(answers.size(), 24u);
  // The coins have not been stored yet; number 22 reads back the 500 that the second command
  // wrote.
  EXPECT_TRUE(answers[0].at("value").is_null());
  EXPECT_EQ(answers[2]["panels"], json::array());
  EXPECT_EQ(answers[4]["panels"], json::array({"PanelPreload"}));
  EXPECT_THAT(answers[4]["texts"],
              Contains(json{{"path", "PanelPreload/UIBase/Logo/TextLogo"}, {"text", "Kestrine"}, {"fits", true}}));
  // One second was played before the pause. Had the ten seconds within it counted, the loading
  // screen would have given way to home.
  EXPECT_EQ(answers[11]["panels"], json::array({"PanelPreload"})) << "no game time passes in a pause";
  EXPECT_EQ(answers[12], json({{"cells", nullptr}}));
  EXPECT_GT(answers[13].at("drawCalls"), 0);
  EXPECT_THAT(files::Read(folder / "a.png").value_or(""), StartsWith("\x89PNG"));
  for (int bad = 15; bad < 20; ++bad) EXPECT_TRUE(answers[bad].contains("error")) << bad;
  EXPECT_TRUE(answers[20].at("events").is_array());
  EXPECT_GT(answers[21].at("nodes"), 0);
  EXPECT_EQ(answers[22].at("value"), 500);
}

TEST(DriverProgram, TheSeedDecidesTheRun) {
  const auto run = [](int seed) {
    // Every run gets a new folder, so no saved game carries over; the temporary lives until the
    // whole expression, `.out` included, is done.
    return Start(TempFolder(), fmt::format("kestrine-drive --seed {}", seed), R"({"do":"step","seconds":1}
{"do":"screen"}
{"do":"step","seconds":4}
{"do":"screen"}
{"do":"stats"}
)")
        .out;
  };
  const std::string first = run(1);
  EXPECT_EQ(run(1), first);
  // Two seeds could happen to give the same run, so this fails only if both others match the
  // first.
  EXPECT_TRUE(run(2) != first || run(3) != first);
}

}  // namespace
}  // namespace kestrine
