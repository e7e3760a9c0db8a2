/*
 * Checks the static helpers in Utils, then the text OstraLog writes. The tests draw random values
 * many times, move the clock or wait out a delay, and compare the results with fixed expectations.
 * The log test builds a scene of its own, whose sink gathers the lines.
 */
#include <gmock/gmock.h>

#include "engine/TestScene.h"
#include "engine/widgets/Button.h"
#include "framework/core/OstraLog.h"
#include "framework/core/Utils.h"

namespace kestrine {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

using Utility = TestScene;

// With the first element bound to the end, two elements have one possible order and three have
// two; 200 draws all but rule out missing either.
TEST_F(Utility, ARandomOrderAlwaysEndsWithTheFirstElement) {
  EXPECT_THAT(Utils::RandomSort(std::vector{1}), ElementsAre(1));
  EXPECT_THAT(Utils::RandomSort(std::vector{1, 2}), ElementsAre(2, 1));
  std::set<std::vector<int>> orders;
  for (int draw = 0; draw < 200; ++draw) {
    const std::vector<int> order = Utils::RandomSort(std::vector{1, 2, 3});
    EXPECT_EQ(order.back(), 1);
    orders.insert(order);
  }
  EXPECT_EQ(orders, (std::set<std::vector<int>>{{2, 3, 1}, {3, 2, 1}}));
}

TEST_F(Utility, ADebouncedButtonRestsAWhileAndStaysInSight) {
  Node& row = canvas.AddChild("Row");
  row.AddChild<Button>("Hidden").SetActive(false);
  Button& first = row.AddChild("Group").AddChild<Button>("First");
  Button& second = row.AddChild<Button>("Second");
  // Only the first button in sight rests: Hidden is inactive, First is found inside its group, and
  // Second stays usable.
  Utils::DisableCountDown(row, 0.5f);
  EXPECT_FALSE(first.IsInteractable());
  EXPECT_TRUE(second.IsInteractable());
  EXPECT_TRUE(first.ActiveInHierarchy());
  Wait(0.45);
  EXPECT_FALSE(first.IsInteractable());
  Wait(0.1);
  EXPECT_TRUE(first.IsInteractable());
}

// Fifty means 50 in 99, about 1010 of 2000 draws, the middle of 890 to 1130. So 99 is already
// certain, and -5 and 100 act like the nearest end.
TEST_F(Utility, AChanceIsOutOfNinetyNine) {
  constexpr int kDraws = 2000;
  // The probability, and the fewest and most of the draws that may come out true.
  for (const auto& [probability, fewest, most] :
       {std::tuple{0, 0, 0}, {-5, 0, 0}, {1, 5, 50}, {50, 890, 1130}, {99, kDraws, kDraws}, {100, kDraws, kDraws}}) {
    int trues = 0;
    for (int draw = 0; draw < kDraws; ++draw) trues += Utils::RandomBool(probability);
    EXPECT_GE(trues, fewest) << probability;
    EXPECT_LE(trues, most) << probability;
  }
}

// Other characters are skipped and the digits joined; no digits give 0, and a number too large for
// an int stops at its maximum.
TEST_F(Utility, TheDigitsOfATextMakeOneNumber) {
  for (const auto& [text, figure] : {std::pair{"1.2.3", 123},
                                     {"10:30", 1030},
                                     {"1.2.10", 1210},
                                     {"1.0.12", 1012},
                                     {"version", 0},
                                     {"99999999999", std::numeric_limits<int>::max()}}) {
    EXPECT_EQ(Utils::ExtractFigure(text), figure) << text;
  }
}

TEST_F(Utility, TimestampsCountFromTheStartOf2020OnTheLocalClock) {
  // Skip takes a difference, so the clock lands 59.25 s into 2020: whole seconds drop the
  // fraction, and the exact form is in milliseconds.
  Clock::Instance().Skip(MakeDate(2020, 1, 1) + std::chrono::milliseconds(59'250) - Clock::Now());
  EXPECT_EQ(Utils::Timestamp(), 59);
  EXPECT_DOUBLE_EQ(Utils::TimestampExact(), 59'250);
}

TEST_F(Utility, ColoursAndDigestsReadAsTheServerAndTheButtonsExpect) {
  EXPECT_EQ(Utils::ColorHtmlString("08b078"), Color::Rgb(0x08b078));
  EXPECT_EQ(Utils::ColorHtmlString("green"), Color::Clear());
  EXPECT_EQ(Utils::CalculateMD5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Utils::CalculateMD5Hash("é"), Utils::CalculateMD5Hash("?"));
}

TEST_F(Utility, OnlyValuesThatArePresentFillAnEvent) {
  EventParams params;
  Utils::SetValuableField(params, "network", "");
  Utils::SetValuableField(params, "unit", "banner");
  // Unlike the text left out above, a missing number still adds its entry, with an empty value.
  Utils::SetDoubleValuableField(params, "revenue", std::nullopt);
  ASSERT_EQ(params.size(), 2u);
  EXPECT_EQ(params[0].first, "unit");
  EXPECT_EQ(params[1].first, "revenue");
  EXPECT_EQ(params[1].second, EventValue());
}

TEST(OstraLogLine, AMessageThatDoesNotFitItsArgumentsIsWrittenPlainly) {
  // Declared before the scene and so destroyed after it, since the scene's sink writes here.
  std::vector<std::string> lines;
  const TempFolder data;
  const Scene scene({.dataFolder = data.Path(), .logSink = [&](std::string_view line) { lines.emplace_back(line); }});
  Log::SetEnabled(true);
  // The format asks for an argument that is not given; the failure is logged instead of thrown.
  OstraLog::StaticLog("", "panel {0}");
  OstraLog::StaticLog("Banner", "shown {0} {1}", "top", 2);
  Log::SetEnabled(false);
  OstraLog::StaticLog("", "never {0}", 1);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_THAT(lines[0], EndsWith("Format exception while logging message { [Ostra] panel {0} } with arguments {  }"));
  EXPECT_THAT(lines[1], HasSubstr("[Banner] shown top 2"));
}

}  // namespace
}  // namespace kestrine
