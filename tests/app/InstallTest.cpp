/*
 * Installs the built game into an empty folder, compares its resources with those of the build,
 * and starts the installed program until its log shows the home screen.
 */
#include <gtest/gtest.h>

#include "engine/storage/Files.h"
#include "support/Process.h"
#include "support/TempFolder.h"

namespace kestrine {
namespace {

namespace fs = std::filesystem;

TEST(LongInstall, TheInstalledGameHasEveryResourceAndRunsByItself) {
  const TempFolder folder;
  // The relative prefix lands in the temporary folder, because the command runs there.
  const std::string install = "cmake --install '" + ProgramFolder().string() + "' --prefix usr >/dev/null";
  ASSERT_EQ(Process(folder.Path(), install).Wait(), 0);
  EXPECT_TRUE(fs::exists(folder / "usr/share/applications/kestrine.desktop"));
  EXPECT_TRUE(fs::exists(folder / "usr/share/icons/hicolor/256x256/apps/kestrine.png"));

  const fs::path built = ProgramFolder() / "resources";
  // Linked directories are not entered by default, which would leave their contents unchecked.
  for (const auto& entry : fs::recursive_directory_iterator(built, fs::directory_options::follow_directory_symlink)) {
    const fs::path name = entry.path().lexically_relative(built);
    const fs::path installed = folder / "usr/share/kestrine/resources" / name;
    EXPECT_TRUE(fs::exists(installed)) << name;
    // A link would make the installed game depend on what it points to; only entries directly in
    // `fonts` may be one.
    EXPECT_TRUE(!fs::is_symlink(installed) || name.parent_path() == "fonts") << name;
  }

  folder.Write("config.json", R"({"showLog": true})");
  Process game(folder.Path(),
               "env SDL_VIDEODRIVER=offscreen usr/bin/kestrine --size 270x480 --data-dir data "
               "--config config.json 2>log");
  const auto log = [&folder] { return files::Read(folder / "log").value_or(""); };
  EXPECT_TRUE(Eventually([&log] { return log().find("开启界面:PanelHome") != std::string::npos; })) << log();
  // Zero means that the game handled the signal and ended by itself.
  EXPECT_EQ(game.Stop(SIGTERM), 0);
}

}  // namespace
}  // namespace kestrine
