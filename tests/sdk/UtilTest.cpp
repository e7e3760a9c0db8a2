/*
 * Checks helpers for delays, time formatting, index picking and encryption. Delayed calls are
 * driven by stepping the scene's frames, while encryption takes its key from the settings, so a
 * cipher test has to install a key before it encrypts or decrypts.
 */
#include "engine/TestScene.h"
#include "engine/core/Settings.h"
#include "sdk/Util.h"

namespace kestrine {
namespace {

using SdkUtil = TestScene;

// The mode's published example: key, nonce and one block, all of zeros.
constexpr const char* kZerosUnderZeroKey = "AAAAAAAAAAAAAAAAzqdAPU1ga24HTsXTuvOdGNDRyKeZmWvwJluYtdSKuRk=";

void UseKey(std::string key) { Settings::Provide(Settings::Values{{"cipher.key", std::move(key)}}); }

TEST_F(SdkUtil, ADelayRunsNoSoonerThanAskedAndNeverInsideTheCall) {
  std::string ran;
  Util::Delay(canvas, 0.2f, [&] { ran += "long"; });
  Util::Delay(canvas, 0.0005f, [&] { ran += "short "; });
  EXPECT_EQ(ran, "");
  // Eleven frames are too few for the 0.2 second delay and thirteen are enough, so the order of
  // running follows the time asked, not the order of the calls.
  Frames(11);
  EXPECT_EQ(ran, "short ");
  Frames(2);
  EXPECT_EQ(ran, "short long");
}

TEST_F(SdkUtil, DurationsCountWholeDaysAsHoursOrAsDays) {
  EXPECT_EQ(Util::sec_to_hms(100 * 3600 + 65), "100:01:05");
  EXPECT_EQ(Util::sec_to_DayHms(86399), "23:59:59");
  // 172799 seconds is one second short of two days, and the unfinished day is dropped.
  EXPECT_EQ(Util::sec_to_DayHms(2 * 86400 - 1), "1 Days");
}

TEST_F(SdkUtil, MaxIndexMayPickAnyOfTheGreatest) {
  std::set<int> picked;
  for (int i = 0; i < 50; ++i) picked.insert(Util::MaxIndex(std::array{1, 7, 3, 7}));
  EXPECT_EQ(picked, (std::set{1, 3}));
}

TEST_F(SdkUtil, OnlyAnUnalteredTextUnderItsOwnKeyDecrypts) {
  UseKey(std::string(64, 'a'));
  for (const char* text : {"", "a", "ab", "连连看"}) EXPECT_EQ(Util::Decrypt(Util::Encrypt(text).value()), text);

  const std::string sealed = Util::Encrypt("two hundred gems").value();
  EXPECT_NE(Util::Encrypt("two hundred gems"), sealed);
  std::string altered = sealed;
  // The swap stays within the Base64 alphabet, so the text still decodes and only the
  // authentication tag can expose the change.
  altered[20] = altered[20] == 'A' ? 'B' : 'A';
  for (const std::string& text : {altered, sealed.substr(0, 16), std::string("not Base64"), std::string()}) {
    EXPECT_FALSE(Util::Decrypt(text)) << text;
  }
  EXPECT_FALSE(Util::Decrypt(kZerosUnderZeroKey));
}

TEST_F(SdkUtil, AShortKeyEncryptsNothing) {
  UseKey("abcd");
  EXPECT_FALSE(Util::Encrypt("text"));
}

TEST_F(SdkUtil, TheCipherIsAes256Gcm) {
  UseKey(std::string(64, '0'));
  EXPECT_EQ(Util::Decrypt(kZerosUnderZeroKey), std::string(16, '\0'));
}

}  // namespace
}  // namespace kestrine
