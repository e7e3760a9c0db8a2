/*
 * Turns the command line of the game or of the driver into a CommandLine, and that into
 * AppOptions. Main declares the options through Describe, parses, and hands the filled line to the
 * caller's run, which can then ask for ToAppOptions. The size and the time are checked while
 * parsing, so a bad one throws inside Main's try block like any failure of run.
 */
#include "app/CommandLine.h"

#include <cstdio>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "app/SettingsFile.h"
#include "engine/core/FatalError.h"
#include "engine/sdl/Desktop.h"

namespace kestrine {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

glm::ivec2 ParseSize(const std::string& text) {
  glm::ivec2 size(0);
  std::sscanf(text.c_str(), "%5dx%5d", &size.x, &size.y);
  // Writing the numbers back and comparing catches what sscanf lets through, such as trailing text
  // or leading zeros: "0640x480" reads as 640 and 480, prints as "640x480" and is refused. A side
  // that is not read stays 0, which is out of range as well.
  if (text != fmt::format("{}x{}", size.x, size.y) || glm::clamp(size, kSmallestSide, kLargestSide) != size) {
    throw FatalError(
        fmt::format("--size cannot be \"{}\": give WxH, each from {} to {}", text, kSmallestSide, kLargestSide));
  }
  return size;
}

DateTime ParseNow(const std::string& text) {
  const auto now = ParseDate(text);
  if (!now) throw FatalError(fmt::format("--now cannot be \"{}\": give a time such as 2026-03-02 10:00:00", text));
  return *now;
}

// The callbacks write through a reference to line, so it must live until parsing is over, as it
// does in Main.
void Describe(CLI::App& parser, CommandLine::Program program, CommandLine& line) {
  const auto option = [&parser](const char* name, const char* value, const char* help,
                                std::function<void(const std::string&)> take) {
    parser.add_option_function<std::string>(name, take, help)->type_name(value);
  };
  parser.set_version_flag("--version", fmt::format("{} {}", kGameName, GameVersion()));
  option("--data-dir", "DIR", "Where progress is kept (default: the user's data folder)",
         [&line](const std::string& text) { line.dataDir = text; });
  option("--config", "FILE", "JSON settings laid over the shipped ones",
         [&line](const std::string& text) { line.config = text; });
  option("--size", "WxH", "The screen in pixels", [&line](const std::string& text) { line.size = ParseSize(text); });
  // The game's parser does not know these two, so giving it either one is a parse error.
  if (program == CommandLine::Program::Driver) {
    parser.add_option("--seed", line.seed, "Seeds the random numbers")->type_name("N");
    option("--now", "TIME", "The local time at launch, such as \"2026-03-02 10:00:00\"",
           [&line](const std::string& text) { line.now = ParseNow(text); });
  }
}

}  // namespace

const char* GameVersion() { return KESTRINE_VERSION; }

AppOptions CommandLine::ToAppOptions() const {
  SettingsFile settings;
  if (!config.empty()) settings.Overlay(config);

  AppOptions options{.settings = settings.Values()};
  options.scene.dataFolder = dataDir.empty() ? desktop::UserDataFolder("kestrine") : std::filesystem::absolute(dataDir);
  options.scene.screenSize = size.value_or(options.scene.screenSize);
  // A driver run without --seed gets the same seed every time. The game's Play puts its own seed
  // and screen size over these.
  options.scene.seed = seed.value_or(0);
  options.scene.now = now;
  options.scene.locale = desktop::SystemLocale();
  options.scene.appVersion = GameVersion();
  return options;
}

int CommandLine::Main(Program program, int argc, char** argv, const std::function<void(const CommandLine&)>& run) {
  const bool game = program == Program::Game;
  CLI::App parser(game ? "A picture-linking puzzle game." : "Plays the game by JSON commands on standard input.",
                  game ? "kestrine" : "kestrine-drive");
  try {
    CommandLine line;
    Describe(parser, program, line);
    parser.parse(argc, argv);
    run(line);
    return EXIT_SUCCESS;
  } catch (const CLI::Success& answered) {
    // The parser reports --help and --version by throwing CLI::Success; exit prints the answer and
    // gives status 0. It derives from std::exception, so it has to be caught first.
    return parser.exit(answered);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", parser.get_name().c_str(), error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace kestrine
