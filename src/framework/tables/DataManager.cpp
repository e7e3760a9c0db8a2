/*
 * Loads each configuration table from its text file into a vector of typed rows. `LoadTable`
 * splits the text, skips headers and filler lines, lets each row read itself and checks that keys
 * are unique; the first error ends the load with a `FatalError`.
 */
#include "framework/tables/DataManager.h"

#include <set>

#include <fmt/format.h>

#include "engine/core/FatalError.h"
#include "engine/resources/ResourceLoader.h"
#include "framework/tables/TableText.h"

namespace kestrine {
namespace {

// A line that starts with "|" has an empty first column and is skipped like a blank one; "//"
// starts a comment line.
bool HoldsRow(std::string_view line) {
  return !line.empty() && line != "\r" && !line.starts_with('|') && !line.starts_with("//");
}

template <class Row, class Key>
std::vector<Row> LoadTable(std::string_view name, Key Row::*key) {
  const std::string file = fmt::format("Data/Templete/{}.txt", name);
  const std::optional<std::string> text = ResourceLoader::LoadText(file);
  if (!text) throw FatalError(fmt::format("{}: the table is missing", file));

  const std::vector<std::string_view> lines = SplitText(*text, "\r\n");
  std::vector<Row> rows;
  std::set<Key> keys;
  for (size_t index = DataManager::DATALINE; index < lines.size(); ++index) {
    if (!HoldsRow(lines[index])) continue;
    try {
      Row& row = rows.emplace_back();
      row.ReadData(lines[index]);
      // Thrown inside the `try`, so a repeated key gets the same file and line prefix as a bad
      // field.
      if (!keys.insert(row.*key).second) throw BadRow(fmt::format("the key {} is used twice", row.*key));
    } catch (const BadRow& error) {
      throw FatalError(fmt::format("{}:{}: {}", file, index + 1, error.what()));
    }
  }
  return rows;
}

}  // namespace

// Call it once: a second call would replace the vectors and leave pointers to earlier rows
// dangling.
void DataManager::LoadAllDatas() {
  _lstBackgroundTemplete = LoadTable("BackgroundTemplete", &BackgroundTemplete::id);
  _lstDailyChallengeLevelTemplete = LoadTable("DailyChallengeLevelTemplete", &DailyChallengeLevelTemplete::id);
  _lstDailyChallengeTemplete = LoadTable("DailyChallengeTemplete", &DailyChallengeTemplete::id);
  _lstLanguageTemplete = LoadTable("LanguageTemplete", &LanguageTemplete::Id);
  _lstLuckyDrawTemplete = LoadTable("LuckyDrawTemplete", &LuckyDrawTemplete::id);
  _lstStarRewardTemplete = LoadTable("StarRewardTemplete", &StarRewardTemplete::id);
  _lstThemeTemplete = LoadTable("ThemeTemplete", &ThemeTemplete::id);
}

}  // namespace kestrine
