/*
 * Checks how table files become rows and how a key becomes the text on screen. The fixture tests
 * write a small table with UseTable and launch, since tables are read at the start; the plain
 * tests call the parsing helpers directly. Bad rows stop the launch, whereas bad list entries,
 * escapes and placeholders are tolerated.
 */
#include "engine/core/FatalError.h"
#include "engine/resources/ResourceLoader.h"
#include "engine/widgets/Text.h"
#include "framework/state/StateTest.h"
#include "framework/tables/DataManager.h"
#include "framework/tables/TableText.h"
#include "framework/text/Escapes.h"
#include "framework/text/LanguageManager.h"

namespace kestrine {
namespace {

using Tables = StateTest;

TEST_F(Tables, RowsAreReadByPositionAndOtherLinesSkipped) {
  // Only a line that is empty or begins with // or | is skipped; the // inside the resource is
  // plain text. Text keeps its spaces, while the number " +0 " is read as 0, and the field past
  // the last column is ignored.
  UseTable("BackgroundTemplete", {"// a comment", "|a rule|", "", "7|res//1| disp|pre||3| +0 |25|TRUE|0|extra"});
  Launch();
  ASSERT_EQ(ThemeManager::BGInfo().size(), 1u);
  const BackgroundTemplete& row = ThemeManager::BGInfo().front();
  EXPECT_EQ(std::tie(row.id, row.resource, row.display, row.note), std::tuple(7, "res//1", " disp", ""));
  EXPECT_EQ(std::tie(row.type, row.price, row.level, row.isTry), std::tuple(BackgroundUnlock::Level, 0, 25, true));
}

TEST_F(Tables, ABadRowStopsTheStartNamingItsFileAndLine) {
  const std::string good = "1|beach|7|25|cell|preview|0||7|map|1;4";
  const std::pair<std::string, std::string> cases[] = {
      {"2|beach|7", "the row has 3 fields and needs 11"},
      {"2x|beach|7|25|cell|preview|0||7|map|1", R"("2x" is not a whole number)"},
      {"2\n3|beach|7|25|cell|preview|0||7|map|1", R"("2\n3" is not a whole number)"},
      {"2|beach|7|25|cell|preview|1|2/30/2026|7|map|1", R"("2/30/2026" is not a month/day/year date)"},
      {good, "the key 1 is used twice"},
  };
  for (const auto& [row, complaint] : cases) {
    UseTable("DailyChallengeTemplete", {good, "// a comment", row});
    EXPECT_THAT([this] { Launch(); },
                testing::ThrowsMessage<FatalError>("Data/Templete/DailyChallengeTemplete.txt:6: " + complaint));
  }
}

TEST(TableText, ListsReadWhatIsNotANumberAsZero) {
  // A bad entry becomes 0 instead of being dropped, so later entries keep their positions. The
  // last one is too large for an int.
  EXPECT_THAT(IntList("3, 4,x,,99999999999"), testing::ElementsAre(3, 4, 0, 0, 0));
  // Events count from 1, so 3 picks the third entry; 0 and numbers past the end give an empty
  // text.
  EXPECT_EQ(EntryOfEvent("10;20;30,31;40;50", 3), "30,31");
  EXPECT_EQ(EntryOfEvent("10;20", 3), "");
  EXPECT_EQ(EntryOfEvent("10;20", 0), "");
}

using Language = StateTest;

TEST_F(Language, TheDeviceOrTheTestSettingChoosesTheColumn) {
  // Each cell holds the code of its own column, so the text found tells which column was read.
  UseTable("LanguageTemplete", {"Key|en|zh_CN|zh_TW|fr|es|de|it|pt|ja|ko|ru"});
  for (const char* spoken : {"en", "zh_CN", "zh_TW", "fr", "es", "de", "it", "pt", "ja", "ko", "ru"}) {
    locale = spoken;
    Launch();
    EXPECT_EQ(LanguageManager::GetText("Key"), spoken);
  }
  // A script in the locale outweighs the region: zh_HK alone reads zh_TW, but zh_Hans_HK reads
  // zh_CN.
  for (const auto& [device, column] : {std::pair{"zh", "zh_CN"}, {"zh_HK", "zh_TW"}, {"zh_Hans_HK", "zh_CN"}}) {
    locale = device;
    Launch();
    EXPECT_EQ(LanguageManager::GetText("Key"), column) << device;
  }
  locale = "nl_NL";
  Launch();
  EXPECT_EQ(Translator::Instance().Translate("Key"), "en");
  // The device still says nl_NL here, so the setting outranks it.
  config = R"({"useTestConfig": true, "language": "Japanese"})";
  Launch();
  EXPECT_EQ(LanguageManager::GetText("Key"), "ja");
}

TEST_F(Language, AKeyWithoutATextShowsAsItself) {
  // A text is shown only when both the English and the current column are filled; an empty French
  // cell does not fall back to English. The doubled backslash puts \n into the table as two
  // characters, which become a line break when shown.
  UseTable("LanguageTemplete", {"NoFrench|en||||||||||", "NoEnglish||||fr|||||||", "Lines|en|||{0}\\nB|||||||"});
  locale = "fr_FR";
  Launch();
  for (const char* key : {"NoFrench", "NoEnglish", "Unknown", ""}) EXPECT_EQ(LanguageManager::GetText(key), key);
  EXPECT_EQ(ResourceLoader::Missing().size(), 3u);
  EXPECT_EQ(LanguageManager::Format("Lines", 'A'), "A\nB");
}

TEST(TextEscapes, ResolveToUtf8) {
  // Octal takes at most three digits, so \1011 is A followed by 1. Two surrogate halves join into
  // one character, and a lone half becomes U+FFFD. Sequences that are unknown or too short stay as
  // written.
  const std::pair<std::string, std::string> cases[] = {
      {R"(A\nB\t\e)", "A\nB\t\x1B"},
      {R"(\\n \" \é)", R"(\n " é)"},
      {R"(\x41\xe9\1011\cJ)", "AéA1\n"},
      {R"(\u70b9 \ud83c\udf4e \ud83c.)", "点 🍎 \uFFFD."},
      {R"(\q \x4 \u12 \)", R"(\q \x4 \u12 \)"},
  };
  for (const auto& [stored, shown] : cases) EXPECT_EQ(ResolveEscapes(stored), shown);
}

TEST(FormatText, ATranslatorsSlipStaysAsItIs) {
  // Inserted text is not scanned again, so the {0} that came in as an argument stays.
  EXPECT_EQ(FormatText("{1} of {0}, {0}", 5, "{0}"), "{0} of 5, 5");
  EXPECT_EQ(FormatText("{2} {} {x} }{ {0", 5), "{2} {} {x} }{ {0");
}

}  // namespace
}  // namespace kestrine
