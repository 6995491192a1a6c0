// The shipped CJK faces hold only the game's own characters: every character of the string files
// is in them, a CJK text with others is drawn with the platform's CJK face, and a character no
// face has is logged once.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/media/font_library.h"
#include "engine/media/script.h"
#include "tests/engine/log_capture.h"

namespace engine::media {
namespace {

FontLibrary& fonts() {
  static FontLibrary library(COOKING_ASSET_DIR "/fonts");
  return library;
}

bool hasPlatformFace(FontFace face) {
  for (const FontFile& file : platformCjkFiles(face, false))
    if (std::filesystem::exists(file.file)) return true;
  return false;
}

bool provides(TTF_Font* font, std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const char32_t c = decodeUtf8(text, i);
    if (c > 0x20 && !TTF_GlyphIsProvided32(font, Uint32(c))) return false;
  }
  return true;
}

TEST(CjkSubset, HoldsEveryCharacterOfTheStringFiles) {
  int checked = 0;
  for (const auto& entry : std::filesystem::directory_iterator(COOKING_ASSET_DIR "/strings")) {
    const std::string name = entry.path().filename().string();
    FontFace face;
    if (name.find("_ZH.") != std::string::npos)
      face = FontFace::CjkChinese;
    else if (name.find("_JA.") != std::string::npos)
      face = FontFace::CjkJapanese;
    else if (name.find("_KO.") != std::string::npos)
      face = FontFace::CjkKorean;
    else
      continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The game's own face, asked without a text so that no fallback is taken.
    TTF_Font* shipped = fonts().font(face, false, 20, Script::Cjk);
    std::string line;
    while (std::getline(text, line)) {
      const size_t eq = line.find('=');
      if (eq == std::string::npos) continue;
      const std::string value = line.substr(eq + 1);
      bool cjk = false;
      for (size_t i = 0; i < value.size();)
        if (scriptOf(decodeUtf8(value, i)) == Script::Cjk) cjk = true;
      if (!cjk) continue;
      ++checked;
      EXPECT_TRUE(provides(shipped, value)) << name << ": " << value;
    }
  }
  EXPECT_GT(checked, 50) << "the CJK string files were not found";
}

TEST(CjkSubset, OtherCharactersTakeThePlatformFaceOrAreLogged) {
  cooking::test::LogCapture log;
  TTF_Font* shipped = fonts().font(FontFace::CjkChinese, false, 24, Script::Cjk);
  EXPECT_EQ(fonts().font(FontFace::CjkChinese, false, 24, Script::Cjk, "中文"), shipped);
  if (hasPlatformFace(FontFace::CjkChinese)) {
    TTF_Font* other = fonts().font(FontFace::CjkChinese, false, 24, Script::Cjk, "猫龘");
    EXPECT_NE(other, shipped);
    EXPECT_TRUE(provides(other, "猫龘"));
    EXPECT_TRUE(log.debug.empty()) << log.debug.front();
  }
  // A character no face has: logged once, however often it is drawn.
  const std::string unknown = "中\xF4\x8F\xBF\xBD";  // U+10FFFD, private use
  fonts().font(FontFace::CjkChinese, false, 24, Script::Cjk, unknown);
  fonts().font(FontFace::CjkChinese, true, 30, Script::Cjk, unknown);
  ASSERT_EQ(log.debug.size(), 1u);
  EXPECT_NE(log.debug[0].find("U+10FFFD"), std::string::npos) << log.debug[0];
}

}  // namespace
}  // namespace engine::media
