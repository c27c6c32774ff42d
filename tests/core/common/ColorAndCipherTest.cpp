/*
 * Checks colour texts, the palette look-ups, and the digests and URL-safe Base64 of Cipher against
 * fixed expected values. The functions are called statically and the tests share no state, so they
 * can run in any order. Digests come back as raw bytes or as text; the raw ones go through Hex
 * before they are compared.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/common/Cipher.h"
#include "core/common/ColorHelper.h"
#include "core/common/ColorUtil.h"

namespace bubble {
namespace {

// Writes the high half of each byte first, so 0xba becomes "ba", in lower case like the expected
// digests.
std::string Hex(const std::array<std::uint8_t, 32>& bytes) {
  static const char* d = "0123456789abcdef";
  std::string s;
  for (auto b : bytes) s += {d[b >> 4], d[b & 15]};
  return s;
}

TEST(ColorUtil, HexTextsBothWays) {
  // With eight digits the alpha comes first: 99 is 153 of 255 and the other six are the colour.
  // Six digits, as in the next text, mean full alpha.
  engine::Color mask = ColorUtil::HexToColor("#99000000");
  EXPECT_FLOAT_EQ(mask.a, 153 / 255.f);
  EXPECT_FLOAT_EQ(mask.r, 0);
  engine::Color orange = ColorUtil::HexToColor("0xFF8800");
  EXPECT_FLOAT_EQ(orange.r, 1);
  EXPECT_FLOAT_EQ(orange.g, 136 / 255.f);
  EXPECT_FLOAT_EQ(orange.a, 1);
  // The alpha of 17 / 255 does not appear in the text, so a colour does not survive the way there
  // and back unless it is opaque.
  EXPECT_EQ(ColorUtil::ColorToHex({1, 136 / 255.f, 0, 17 / 255.f}), "FF8800");
  for (const char* bad : {"#12345", "GG0000", "", "0x#"}) EXPECT_THROW(ColorUtil::HexToColor(bad), std::invalid_argument) << bad;
}

TEST(ColorHelper, PaletteMappingsAndOutOfRangeValues) {
  using C = BubbleModel::Color;
  EXPECT_EQ(ColorHelper::ColorToPaletteColor(C::Yellow), ColorHelper::colors[1]);
  EXPECT_EQ(ColorHelper::ColorToPaletteColor(C::Orange), ColorHelper::colors[2]);
  EXPECT_EQ(ColorHelper::ColorToPaletteColor(C::Purple), ColorHelper::colors[5]);
  EXPECT_EQ(ColorHelper::ColorToPaletteColor(C::Green), ColorHelper::colors[0]);
  EXPECT_EQ(ColorHelper::ColorToPaletteColor(static_cast<C>(99)), ColorHelper::colors[0]) << "no out-of-range read";
  EXPECT_EQ(ColorHelper::GetSentryColor(C::Red), ColorHelper::colors[4]);
  // The number is passed through without a range check, so users of the result must cope with
  // values that name no colour, as the palette look-up above does.
  EXPECT_EQ(static_cast<int>(ColorHelper::NumToBubbleColor(42)), 42);
  EXPECT_EQ(ColorHelper::GetSuperPowerColor(SuperPower::Bomb), ColorHelper::skillColors[1]);
  EXPECT_EQ(ColorHelper::GetSuperPowerColor(SuperPower::Lightning), ColorHelper::skillColors[0]);
}

TEST(Cipher, KnownDigests) {
  EXPECT_EQ(Cipher::EncryptMD5(""), "");
  EXPECT_EQ(Cipher::EncryptMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Cipher::EncryptMD5("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
  EXPECT_EQ(Hex(Cipher::Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // RFC 4231 test case 2.
  EXPECT_EQ(Hex(Cipher::HmacSha256("Jefe", "what do ya want for nothing?")),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
  EXPECT_EQ(Hex(Cipher::HmacSha256(std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First")),
            "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
}

TEST(Cipher, UrlSafeBase64DropsPadding) {
  struct Case {
    const char* in;
    const char* out;
  };
  // The last case needs both characters that differ from plain Base64. The bytes FB FF split into
  // 62, 63 and 60, written "-", "_" and "8"; plain Base64 would give "+/8=".
  for (Case c : {Case{"", ""}, Case{"f", "Zg"}, Case{"fo", "Zm8"}, Case{"foo", "Zm9v"}, Case{"\xfb\xff", "-_8"}})
    EXPECT_EQ(Cipher::Base64EncodeUrlSafe(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace bubble
