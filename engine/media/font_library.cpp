#include "engine/media/font_library.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>

namespace engine::media {

FontFace faceFor(std::string_view family, Script script, FontFace cjkFace) {
  switch (script) {
    case Script::Arabic:
      return FontFace::Arabic;
    case Script::Thai:
      return FontFace::Thai;
    case Script::Devanagari:
      return FontFace::Devanagari;
    case Script::Cjk:
      return cjkFace;
    default:
      return family == "caption" ? FontFace::Caption : FontFace::Sans;
  }
}

FontFace cjkFaceFor(std::string_view text) {
  bool hangul = false;
  for (size_t i = 0; i < text.size();) {
    const char32_t c = decodeUtf8(text, i);
    if ((c >= 0x3040 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF)) return FontFace::CjkJapanese;
    if ((c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x1100 && c <= 0x11FF) ||
        (c >= 0x3130 && c <= 0x318F))
      hangul = true;
  }
  return hangul ? FontFace::CjkKorean : FontFace::CjkChinese;
}

FontFile fontFileFor(FontFace face, bool bold) {
  const char* weight = bold ? "Bold" : "Regular";
  auto ttf = [&](const char* family) {
    return FontFile{std::string(family) + "-" + weight + ".ttf"};
  };
  switch (face) {
    case FontFace::Caption:
      return ttf("Comfortaa");
    case FontFace::Sans:
      return ttf("NotoSans");
    case FontFace::Arabic:
      return ttf("NotoSansArabic");
    case FontFace::Thai:
      return ttf("NotoSansThai");
    case FontFace::Devanagari:
      return ttf("NotoSansDevanagari");
    // The CJK collection's faces: 0 Japanese, 1 Korean, 2 Simplified Chinese.
    case FontFace::CjkJapanese:
      return {std::string("NotoSansCJK-") + weight + ".ttc", 0};
    case FontFace::CjkKorean:
      return {std::string("NotoSansCJK-") + weight + ".ttc", 1};
    case FontFace::CjkChinese:
      return {std::string("NotoSansCJK-") + weight + ".ttc", 2};
  }
  return ttf("NotoSans");
}

std::vector<std::string> allFontFiles() {
  std::vector<std::string> files;
  for (int f = 0; f <= int(FontFace::CjkChinese); ++f)
    for (bool bold : {false, true}) {
      std::string file = fontFileFor(FontFace(f), bold).file;
      if (std::find(files.begin(), files.end(), file) == files.end()) files.push_back(file);
    }
  return files;
}

FontLibrary::FontLibrary(std::string fontDir) : fontDir_(std::move(fontDir)) {
  if (TTF_Init() != 0) throw std::runtime_error(std::string("TTF_Init failed: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
  TTF_Quit();
}

TTF_Font* FontLibrary::font(FontFace face, bool bold, int pixelSize, Script script,
                            std::string_view runText, int style, int outlinePx) {
  pixelSize = std::clamp(pixelSize, 1, 2000);
  outlinePx = std::clamp(outlinePx, 0, 200);
  const auto key = std::make_tuple(int(face), bold, pixelSize, outlinePx);
  auto it = fonts_.find(key);
  if (it == fonts_.end()) {
    const FontFile file = fontFileFor(face, bold);
    const std::string path = fontDir_ + "/" + file.file;
    TTF_Font* opened = TTF_OpenFontIndex(path.c_str(), pixelSize, file.index);
    if (!opened) throw std::runtime_error("cannot open font " + path + ": " + TTF_GetError());
    if (outlinePx > 0) TTF_SetFontOutline(opened, outlinePx);
    it = fonts_.emplace(key, opened).first;
  }
  TTF_Font* font = it->second;
  if (TTF_GetFontStyle(font) != style) TTF_SetFontStyle(font, style);
  TTF_SetFontScriptName(font, scriptTag(script, runText));
  TTF_SetFontDirection(font, isRightToLeft(script) ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  return font;
}

}  // namespace engine::media
