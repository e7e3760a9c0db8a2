/*
 * Checks the language table against the code and the other tables that use its keys, and its
 * translations against the English text. The fixture reads the rows once for each test and maps
 * every key to its English text. MarksIn reduces a text to its placeholders and tags so that
 * languages can be compared, and KeysNamedInCode takes the keys from the source of the header.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/ContentFiles.h"
#include "framework/text/GLanguage.h"

namespace kestrine {
namespace {

constexpr size_t kKeyColumn = 0;
constexpr size_t kEnglishColumn = 1;
// The key, English and ten more languages.
constexpr size_t kColumns = 12;

// The placeholders and markup tags of `text`, in no order, since a translation may move them.
std::multiset<std::string> MarksIn(std::string_view text) {
  std::multiset<std::string> marks;
  for (size_t start = text.find_first_of("{<"); start != std::string_view::npos;
       start = text.find_first_of("{<", start + 1)) {
    const std::string_view rest = text.substr(start);
    const size_t end = rest.find(rest.front() == '{' ? '}' : '>');
    // A mark that is never closed takes the rest of the text with it, so it won't match its
    // counterpart in another language.
    marks.emplace(end == std::string_view::npos ? rest : rest.substr(0, end + 1));
  }
  return marks;
}

// The header is the only list of the keys: they are its string literals.
std::vector<std::string> KeysNamedInCode() {
  std::vector<std::string> keys;
  for (const std::string& field : SplitAt(ReadProjectFile("src/framework/text/GLanguage.h"), "static constexpr")) {
    // The key is what stands between the first two quotes after a declaration; parts without
    // quotes, such as the top of the header, are passed over.
    const std::vector<std::string> pieces = SplitAt(field, "\"");
    if (pieces.size() > 1) keys.push_back(pieces[1]);
  }
  return keys;
}

class Texts : public testing::Test {
 protected:
  Texts() {
    // The first row of a repeated key wins, because emplace keeps what is there. The repeat itself
    // is caught by EveryKeyHasOneRowWithElevenTexts.
    for (const TableRow& row : rows_) english_.emplace(row[kKeyColumn], row.at(kEnglishColumn));
  }

  const std::vector<TableRow> rows_ = ReadTableRows("LanguageTemplete");
  std::map<std::string, std::string> english_;
};

TEST_F(Texts, EveryLineEndsInCrLf) {
  const std::vector<std::string> lines = SplitAt(ReadProjectFile("Data/Templete/LanguageTemplete.txt"), "\r\n");
  // The last piece is empty only when the file ends with a line break.
  EXPECT_EQ(lines.back(), "");
  // Whatever the split left behind is a lone CR or LF.
  for (const std::string& line : lines) EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
}

TEST_F(Texts, EveryKeyNamedInCodeHasARow) {
  const std::vector<std::string> keys = KeysNamedInCode();
  // A known key has to be among them, or a changed style of declaration would leave the loop
  // little or nothing to check.
  ASSERT_THAT(keys, testing::Contains(GLanguage::COMMON_PRIVACY)) << "the header was misread";
  for (const std::string& key : keys) EXPECT_TRUE(english_.contains(key)) << key;
}

TEST_F(Texts, EveryAlbumHasAName) {
  const std::vector<TableRow> albums = ReadTableRows("ThemeTemplete");
  ASSERT_FALSE(albums.empty());
  for (const TableRow& album : albums) EXPECT_TRUE(english_.contains("THEME" + album.front())) << album.front();
}

TEST_F(Texts, EveryKeyHasOneRowWithElevenTexts) {
  std::set<std::string> seen;
  for (const TableRow& row : rows_) {
    SCOPED_TRACE(row[kKeyColumn]);
    EXPECT_TRUE(seen.insert(row[kKeyColumn]).second) << "the key is there twice";
    EXPECT_EQ(row.size(), kColumns);
    EXPECT_THAT(row, testing::Each(testing::Not(testing::IsEmpty())));
  }
}

TEST_F(Texts, TranslationsKeepThePlaceholdersAndMarkup) {
  for (const TableRow& row : rows_) {
    const std::multiset<std::string> marks = MarksIn(row[kEnglishColumn]);
    for (size_t column = kEnglishColumn + 1; column < row.size(); ++column) {
      // Marks are compared as multisets: their order is free, but dropping one or using it twice
      // fails.
      EXPECT_EQ(MarksIn(row[column]), marks) << row[kKeyColumn] << ": " << row[column];
    }
  }
}

TEST_F(Texts, FormattedTextsShowAllTheirArguments) {
  const std::map<std::string_view, std::multiset<std::string>> formats = {
      {GLanguage::Prop_Coin_Content, {"{0}"}},  {GLanguage::THEME_ALBUM_UNLOCK, {"{0}"}},
      {GLanguage::CHOOSE_WARNING, {"{0}"}},     {GLanguage::Lucky_Draw_Times, {"{0}", "{1}"}},
      {GLanguage::Lucky_Draw_TimeOut, {"{0}"}}, {GLanguage::DailyChallenge_Preview_Title, {"{0}"}},
  };
  for (const auto& [key, placeholders] : formats) {
    // Further marks are allowed. A key without a row yields an empty text here and fails, and the
    // other languages are covered by the comparison with English above.
    EXPECT_THAT(MarksIn(english_[std::string(key)]), testing::IsSupersetOf(placeholders)) << key;
  }
}

}  // namespace
}  // namespace kestrine
