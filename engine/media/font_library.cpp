/*
 * Picks a face from a text's script and characters, maps the face to a file and opens that file
 * through SDL_ttf. FontLibrary caches what it opens by face, weight, size and outline, and closes
 * it all on destruction. checkFontFiles() walks the same face-to-file mapping without a library
 * and also inspects the table directories. Cached fonts are shared, and font() sets style, script
 * and direction on them at each call, so a run should be drawn before the same font is requested
 * with other settings.
 */
#include "engine/media/font_library.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/log/log.h"

namespace engine::media {

// The family matters only in the default case: an Arabic run in the "caption" family still gets
// the Arabic face. `cjkFace` is returned unchecked, so the caller settles it first, for example
// with cjkFaceFor().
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
  // decodeUtf8() moves `i` forward, so the loop has no step of its own. Kana decides at once,
  // while Hangul is only noted because kana may still follow: a text with both is Japanese. Han
  // characters alone, or an empty text, give Chinese.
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
    // The CJK faces cut down to the game's own texts (tools/fonts/subset_cjk.py).
    case FontFace::CjkJapanese:
      return {std::string("NotoSansCJKjp-") + weight + ".subset.otf"};
    case FontFace::CjkKorean:
      return {std::string("NotoSansCJKkr-") + weight + ".subset.otf"};
    case FontFace::CjkChinese:
      return {std::string("NotoSansCJKsc-") + weight + ".subset.otf"};
  }
  // Reached only by a value outside the enumerators.
  return ttf("NotoSans");
}

bool isCjkFace(FontFace face) {
  return face == FontFace::CjkJapanese || face == FontFace::CjkKorean ||
         face == FontFace::CjkChinese;
}

std::vector<FontFile> platformCjkFiles(FontFace face, bool bold) {
  // Doubles as the face index inside the Noto collections, so its order has to match theirs. A
  // face that is neither Japanese nor Korean counts as Chinese.
  const int which = face == FontFace::CjkJapanese ? 0 : face == FontFace::CjkKorean ? 1 : 2;
#if defined(__ANDROID__)
  (void)bold;
  // Android ships one collection in the same order as Noto's.
  return {{"/system/fonts/NotoSansCJK-Regular.ttc", which}};
#elif defined(_WIN32)
  (void)bold;
  static const char* const kFiles[] = {"C:/Windows/Fonts/YuGothM.ttc",
                                       "C:/Windows/Fonts/malgun.ttf", "C:/Windows/Fonts/msyh.ttc"};
  return {{kFiles[which], 0}, {"C:/Windows/Fonts/msgothic.ttc", 0}};
#elif defined(__APPLE__)
  (void)bold;
  static const char* const kFiles[] = {"/System/Library/Fonts/ヒラギノ角ゴシック W3.ttc",
                                       "/System/Library/Fonts/AppleSDGothicNeo.ttc",
                                       "/System/Library/Fonts/Hiragino Sans GB.ttc"};
  return {{kFiles[which], 0}, {"/System/Library/Fonts/Hiragino Sans GB.ttc", 0}};
#else
  // Debian's fonts-noto-cjk: the whole collection (0 Japanese, 1 Korean, 2 Simplified Chinese).
  const std::string weight = bold ? "Bold" : "Regular";
  // For bold text the regular collection is the second choice; for regular text both entries name
  // the same file.
  return {{"/usr/share/fonts/opentype/noto/NotoSansCJK-" + weight + ".ttc", which},
          {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", which}};
#endif
}

std::vector<std::string> allFontFiles() {
  std::vector<std::string> files;
  // Counts through the enumerators by value, so CjkChinese must stay the last one and the values
  // must have no gaps.
  for (int f = 0; f <= int(FontFace::CjkChinese); ++f)
    for (bool bold : {false, true}) {
      std::string file = fontFileFor(FontFace(f), bold).file;
      if (std::find(files.begin(), files.end(), file) == files.end()) files.push_back(file);
    }
  return files;
}

namespace {

// Whether every table the font file's directory lists lies inside the file: a cut-off font opens
// (its tables are read when glyphs are needed) but draws nothing from the missing part.
std::optional<std::string> tablesInsideFile(const std::string& path) {
  // Returns the reason the file is unusable, or nullopt when each listed table fits. It reads only
  // the headers and directories, never the table contents.
  std::ifstream in(path, std::ios::binary);
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (!in || ec) return "cannot be read";
  auto read = [&](std::uintmax_t at, size_t n, unsigned char* out) {
    // Checked in the wide type before seeking, so a 32-bit offset from a damaged file cannot wrap
    // around.
    if (at + n > size) return false;
    in.seekg(std::streamoff(at));
    return bool(in.read(reinterpret_cast<char*>(out), std::streamsize(n)));
  };
  auto be32 = [](const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
  };
  // Twelve bytes are enough for either kind of header: a collection keeps its font count at byte
  // 8, a single font its table count at byte 4. The numbers are big-endian.
  unsigned char head[12];
  if (!read(0, 12, head)) return "too short to be a font";
  std::vector<uint32_t> fonts;
  if (std::memcmp(head, "ttcf", 4) == 0) {
    // The cap bounds the work when a damaged header claims a huge count.
    const uint32_t count = std::min<uint32_t>(be32(head + 8), 256);
    for (uint32_t i = 0; i < count; ++i) {
      unsigned char offset[4];
      if (!read(12 + 4 * std::uintmax_t(i), 4, offset)) return "cut off in its font list";
      fonts.push_back(be32(offset));
    }
  } else {
    // A single font is handled as a collection of one that starts at offset 0.
    fonts.push_back(0);
  }
  for (uint32_t font : fonts) {
    unsigned char directory[12];
    if (!read(font, 12, directory)) return "cut off in its table directory";
    const unsigned tables = (unsigned(directory[4]) << 8) | directory[5];
    for (unsigned t = 0; t < tables; ++t) {
      unsigned char record[16];
      // Records of 16 bytes follow the 12-byte header, so record 3 of a font at offset 0 starts at
      // byte 60.
      if (!read(font + 12 + 16 * std::uintmax_t(t), 16, record)) {
        return "cut off in its table directory";
      }
      // Table offsets count from the start of the file, even inside a collection, so `font` is not
      // added. The sum is widened first: in 32 bits 0xFFFFFFF0 + 0x20 would wrap to 0x10 and pass.
      if (std::uintmax_t(be32(record + 8)) + be32(record + 12) > size) {
        return "cut off: table " + std::string(reinterpret_cast<const char*>(record), 4) +
               " lies past the end of the file";
      }
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> checkFontFiles(const std::string& fontDir) {
  // Indexed by the FontFace value, so the order must follow the enum.
  static constexpr const char* kFaceNames[] = {"caption",      "sans",         "Arabic",
                                               "Thai",         "Devanagari",   "Japanese (CJK)",
                                               "Korean (CJK)", "Chinese (CJK)"};
  std::error_code ec;
  if (!std::filesystem::is_directory(fontDir, ec)) return fontDir + ": the font folder is missing";
  // SDL_ttf is started, and later stopped, only if it was not already running; a live FontLibrary
  // keeps its fonts usable through the check.
  const bool started = TTF_WasInit() == 0;
  if (started && TTF_Init() != 0) return std::string("fonts: TTF_Init failed: ") + TTF_GetError();
  std::optional<std::string> fault;
  for (int f = 0; f <= int(FontFace::CjkChinese) && !fault; ++f) {
    for (bool bold : {false, true}) {
      const FontFile file = fontFileFor(FontFace(f), bold);
      const std::string path = fontDir + "/" + file.file;
      const std::string face =
          std::string(kFaceNames[f]) + " face" + (bold ? " (bold)" : " (regular)");
      if (!std::filesystem::is_regular_file(path, ec)) {
        fault = path + ": " + face + ": missing";
        break;
      }
      TTF_Font* opened = TTF_OpenFontIndex(path.c_str(), 12, file.index);
      if (!opened) {
        fault = path + ": " + face + ": cannot be opened (" + TTF_GetError() + ")";
        break;
      }
      TTF_CloseFont(opened);
      // Opening alone does not prove the file complete, so the table directory is checked as well.
      if (auto cut = tablesInsideFile(path)) {
        fault = path + ": " + face + ": " + *cut;
        // Leaves only the weight loop; the outer loop then ends because `fault` is set. There is
        // no early return, so TTF_Quit() below is still reached.
        break;
      }
    }
  }
  if (started) TTF_Quit();
  return fault;
}

FontLibrary::FontLibrary(std::string fontDir) : fontDir_(std::move(fontDir)) {
  // SDL_ttf counts its initialisations, so this one is paired with the TTF_Quit() in the
  // destructor.
  if (TTF_Init() != 0) throw std::runtime_error(std::string("TTF_Init failed: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
  // Fonts must be closed while SDL_ttf is still running. Pointers handed out by font() are invalid
  // from here on.
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
  TTF_Quit();
}

namespace {

// The code points of `text` the font has no glyph for (spaces and controls need none).
std::vector<char32_t> missingGlyphs(TTF_Font* font, std::string_view text) {
  // Each code point is listed once, in order of first appearance. Zero-width characters, direction
  // marks and the byte order mark are passed over as well, since they draw nothing.
  std::vector<char32_t> missing;
  for (size_t i = 0; i < text.size();) {
    const char32_t c = decodeUtf8(text, i);
    if (c <= 0x20 || c == 0x7F || (c >= 0x200B && c <= 0x200F) || c == 0xFEFF) continue;
    if (!TTF_GlyphIsProvided32(font, Uint32(c)) &&
        std::find(missing.begin(), missing.end(), c) == missing.end())
      missing.push_back(c);
  }
  return missing;
}

std::string codePoint(char32_t c) {
  char hex[16];
  // Pads to at least four digits: U+0041, but U+1F600.
  std::snprintf(hex, sizeof hex, "U+%04X", unsigned(c));
  return hex;
}

}  // namespace

TTF_Font* FontLibrary::open(FontFace face, bool bold, int pixelSize, int outlinePx, bool platform) {
  // The offset of 100 keeps platform faces apart from the game's: Japanese is 5 as the game's face
  // and 105 as the platform's. The outline belongs to the key because it is set on the font object
  // itself.
  const auto key = std::make_tuple(int(face) + (platform ? 100 : 0), bold, pixelSize, outlinePx);
  // The stored pointer may be nullptr for a platform face, which spares a new search of the disk
  // each time.
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* opened = nullptr;
  if (platform) {
    for (const FontFile& file : platformCjkFiles(face, bold)) {
      if (!std::filesystem::exists(file.file)) continue;
      opened = TTF_OpenFontIndex(file.file.c_str(), pixelSize, file.index);
      if (opened) break;
    }
  } else {
    const FontFile file = fontFileFor(face, bold);
    const std::string path = fontDir_ + "/" + file.file;
    opened = TTF_OpenFontIndex(path.c_str(), pixelSize, file.index);
    // Thrown before the font is stored, so a failed game face is tried again on the next request.
    if (!opened) throw std::runtime_error("cannot open font " + path + ": " + TTF_GetError());
  }
  if (opened && outlinePx > 0) TTF_SetFontOutline(opened, outlinePx);
  fonts_.emplace(key, opened);  // a platform face that is not there is remembered as nullptr
  return opened;
}

TTF_Font* FontLibrary::font(FontFace face, bool bold, int pixelSize, Script script,
                            std::string_view runText, int style, int outlinePx) {
  pixelSize = std::clamp(pixelSize, 1, 2000);
  outlinePx = std::clamp(outlinePx, 0, 200);
  TTF_Font* font = open(face, bold, pixelSize, outlinePx, false);
  if (isCjkFace(face) && !runText.empty()) {
    // The shipped CJK faces hold only the game's own characters: a text from outside (a
    // promotion answer) with others is drawn with the platform's face, and what no face has is
    // logged rather than shown as blanks silently.
    std::vector<char32_t> missing = missingGlyphs(font, runText);
    if (!missing.empty()) {
      TTF_Font* platform = open(face, bold, pixelSize, outlinePx, true);
      if (platform) {
        // The whole run moves to the platform's face, even if that face lacks some characters too.
        // The list is then rebuilt, so that only what the chosen font cannot draw is reported.
        font = platform;
        missing = missingGlyphs(platform, runText);
      }
      for (char32_t c : missing)
        if (reportedMissing_.insert(c).second)
          log::debug("[Font] no glyph for " + codePoint(c) + " in the game's" +
                     (platform ? " or the platform's" : "") + " CJK faces");
    }
  }
  // A cached font still carries the settings of its last use, so they are brought in line with
  // this request before it is returned.
  if (TTF_GetFontStyle(font) != style) TTF_SetFontStyle(font, style);
  TTF_SetFontScriptName(font, scriptTag(script, runText));
  TTF_SetFontDirection(font, isRightToLeft(script) ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  return font;
}

}  // namespace engine::media
