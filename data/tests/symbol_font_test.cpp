#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QGuiApplication>
#include <QRawFont>

#include "platform/surface.h"

namespace {

constexpr char Face[] = "Pellinor Software";

// The symbol of `code` drawn alone at `pointSize`, as a string of 0s and 1s.
std::string glyphBits(int code, int pointSize) {
  const int side = 40;
  const auto h = platform::createSurface(side, side);
  platform::Surface& s = *platform::surfaceFor(h);
  s.text({4, 4}, std::string(1, char(code)), {Face, pointSize}, platform::Black);
  std::string bits;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) bits += s.pixel(x, y) == platform::Black ? '1' : '0';
  platform::releaseSurface(h);
  return bits;
}

int differingPixels(const std::string& a, const std::string& b) {
  int n = 0;
  for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
  return n;
}

TEST(SymbolFont, LoadsUnderItsFaceName) {
  const int id = QFontDatabase::addApplicationFont(SYMBOL_FONT_PATH);
  ASSERT_GE(id, 0);
  EXPECT_TRUE(QFontDatabase::applicationFontFamilies(id).contains(Face));
  const QRawFont raw(QString(SYMBOL_FONT_PATH), 20.0);
  for (char16_t code = 33; code <= 123; ++code)
    EXPECT_TRUE(raw.supportsCharacter(QChar(code))) << "code " << int(code);
}

// Symbols of one family (filled, hollow, halves...) must not blur into one
// another on screen or paper: every pair differs in more than a few pixels.
TEST(SymbolFont, EveryCodeFrom33To123IsADistinctSymbol) {
  QFontDatabase::addApplicationFont(SYMBOL_FONT_PATH);
  for (int points : {8, 10}) {
    std::vector<std::string> glyphs;
    for (int code = 33; code <= 123; ++code) glyphs.push_back(glyphBits(code, points));
    for (std::size_t a = 0; a < glyphs.size(); ++a) {
      EXPECT_GT(std::count(glyphs[a].begin(), glyphs[a].end(), '1'), 8) << "code " << 33 + a;
      for (std::size_t b = a + 1; b < glyphs.size(); ++b)
        EXPECT_GT(differingPixels(glyphs[a], glyphs[b]), 4)
            << "codes " << 33 + a << " and " << 33 + b << " at " << points << " points";
    }
  }
}

TEST(SymbolFont, CodeFiftyFiveIsATick) {
  QFontDatabase::addApplicationFont(SYMBOL_FONT_PATH);
  const std::string tick = glyphBits(55, 20);
  auto inked = [&tick](int x, int y) { return tick[std::size_t(y * 40 + x)] == '1'; };
  int lowestLeft = -1, highestRight = 99;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) {
      if (!inked(x, y)) continue;
      if (x < 16) lowestLeft = std::max(lowestLeft, y);
      if (x > 24) highestRight = std::min(highestRight, y);
    }
  }
  // A tick's short stroke ends low on the left, its long one high on the right.
  EXPECT_LT(highestRight, 12);
  EXPECT_GT(lowestLeft, 12);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
