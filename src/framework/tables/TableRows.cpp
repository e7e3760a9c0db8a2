/*
 * Turns one line of a table into a typed record. Each `ReadData` passes its members to
 * `ReadColumns`, which splits the line and lets the member's type choose the `ReadField` overload.
 * A field that does not parse throws `BadRow`, which the table loader turns into an error with
 * file and line.
 */
#include "framework/tables/TableRows.h"

#include <fmt/format.h>

#include "framework/tables/TableText.h"

namespace kestrine {
namespace {

template <class Value>
Value Required(std::optional<Value> value, std::string_view field, std::string_view kind) {
  // `{:?}` prints the field quoted and escaped, so stray blanks or control characters show up in
  // the message, as in "12a" is not a whole number.
  if (!value) throw BadRow(fmt::format("{:?} is not {}", field, kind));
  return *value;
}

// Text is kept exactly as it stands, outer spaces included, whereas the numeric overloads below
// trim them.
void ReadField(std::string_view field, std::string& text) { text = field; }
void ReadField(std::string_view field, int& number) { number = Required(ParseInt(field), field, "a whole number"); }
void ReadField(std::string_view field, float& number) { number = Required(ParseFloat(field), field, "a number"); }
void ReadField(std::string_view field, bool& flag) { flag = Required(ParseBool(field), field, "True or False"); }

template <class Enum>
requires std::is_enum_v<Enum>
void ReadField(std::string_view field, Enum& kind) {
  // The number is cast without a look at the enumerators, so a reader of the column may meet a
  // value that has no name.
  int number = 0;
  ReadField(field, number);
  kind = Enum(number);
}

// The order of the arguments is the column order in the file; swapping two of the same type raises
// no error but mixes up their values. Too few fields are an error, while extra ones at the end are
// ignored.
void ReadColumns(std::string_view line, auto&... columns) {
  const std::vector<std::string_view> fields = SplitText(line, "|");
  if (fields.size() < sizeof...(columns)) {
    throw BadRow(fmt::format("the row has {} fields and needs {}", fields.size(), sizeof...(columns)));
  }
  // The comma fold runs from left to right, so "2|1|5|20|note" read as a `StarRewardTemplete`
  // gives id 2, grade 1, item 5, count 20 and remark "note".
  auto field = fields.begin();
  (ReadField(*field++, columns), ...);
}

}  // namespace

void BackgroundTemplete::ReadData(std::string_view line) {
  ReadColumns(line, id, resource, display, preview, note, type, price, level, isTry, tryTimes);
}

void ThemeTemplete::ReadData(std::string_view line) {
  ReadColumns(line, id, sort, name, icon, type, unlockLevel, unlockPrice, imgCount);
}

void DailyChallengeTemplete::ReadData(std::string_view line) {
  ReadColumns(line, id, mapTheme, levelCount, rewardAlbumID, previewCell, preview, type, date, timeLimit, backGround,
              classic_level_num);
  // Called only for its exception: a bad date stops the load instead of surfacing later. Rows of
  // the other type may hold anything in this column.
  if (type == kStartsByDate) Required(StartDate(), date, "a month/day/year date");
}

// The column stays text in the record, so a value that is no whole number passes the load and
// counts as 0 here.
int DailyChallengeTemplete::DayCount() const { return ParseInt(levelCount).value_or(0); }

int DailyChallengeTemplete::RewardAlbum() const { return ParseInt(rewardAlbumID).value_or(0); }

std::optional<DateTime> DailyChallengeTemplete::StartDate() const {
  // `IntList` turns a part that is no number into 0, so the size check catches only a wrong number
  // of slashes; the values are left to `ParseDate`.
  const std::vector<int> parts = IntList(date, "/");
  if (parts.size() != 3) return std::nullopt;
  const int month = parts[0], day = parts[1], year = parts[2];
  // Reorders and pads the parts: "3/9/2024" becomes "2024-03-09 00:00:00".
  return ParseDate(fmt::format("{:04}-{:02}-{:02} 00:00:00", year, month, day));
}

void DailyChallengeLevelTemplete::ReadData(std::string_view line) {
  ReadColumns(line, id, column, themeId, imgIdList, flowDirection, bombProbability, memoryCardProbability, speed,
              targetType, targetCount, awardType, award, price);
}

void LanguageTemplete::ReadData(std::string_view line) {
  ReadColumns(line, Id, English, ChineseSimplified, ChineseTraditional, French, Spanish, German, Italian, Portuguese,
              Japanese, Koeran, Russian);
}

void LuckyDrawTemplete::ReadData(std::string_view line) {
  ReadColumns(line, id, magnification, upgradeDiamond, totalPrice, reward, count, index, prob, earnings);
}

void StarRewardTemplete::ReadData(std::string_view line) { ReadColumns(line, id, grade, item, count, remark); }

void BonusTemplete::ReadData(std::string_view line) {
  ReadColumns(line, Id, NeedExp, AwardType, AwardCount, VideoCount);
}

}  // namespace kestrine
