// Opens the game's fonts from the build's asset folder, one TTF_Font per face, weight and pixel
// size, kept open for the run. The face follows the text's script (SDL_ttf has no fallback); the
// shipped CJK faces hold only the game's own characters, so a CJK text with others falls back to
// the platform's CJK face.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/media/script.h"

// SDL_ttf's own declaration of its font type (its names, not ours).
// NOLINTBEGIN(bugprone-reserved-identifier,modernize-use-using)
struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;
// NOLINTEND(bugprone-reserved-identifier,modernize-use-using)

namespace engine::media {

enum class FontFace { Caption, Sans, Arabic, Thai, Devanagari, CjkJapanese, CjkKorean, CjkChinese };

/// The face that draws `script` in the family `family` ("caption" takes the rounded caption face
/// for Latin, Cyrillic and Greek; every other family takes Noto Sans). `cjkFace` picks among the
/// CJK faces (see cjkFaceFor).
FontFace faceFor(std::string_view family, Script script, FontFace cjkFace = FontFace::CjkChinese);

/// The CJK face of a text: Japanese when it holds kana, Korean when it holds Hangul, else Chinese.
FontFace cjkFaceFor(std::string_view text);

/// The file (relative to the font folder) and face index of a face.
struct FontFile {
  std::string file;
  long index = 0;
};
FontFile fontFileFor(FontFace face, bool bold);

/// True for the three CJK faces.
bool isCjkFace(FontFace face);

/// Where this platform keeps its own CJK faces, best first (the face index in each file): what
/// draws a text whose characters the game's cut-down CJK faces lack.
std::vector<FontFile> platformCjkFiles(FontFace face, bool bold);

/// Every file fontFileFor can name (the asset build copies these).
std::vector<std::string> allFontFiles();

/// The first face of fontFileFor that cannot be opened from `fontDir`, as one line naming the
/// file, the face and why ("<dir>/Comfortaa-Bold.ttf: caption face (bold): ..."); nullopt when
/// every face opens. Never throws.
std::optional<std::string> checkFontFiles(const std::string& fontDir);

class FontLibrary {
 public:
  /// `fontDir` holds the files of allFontFiles(). Throws std::runtime_error if SDL_ttf fails.
  explicit FontLibrary(std::string fontDir);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  /// The font for a face, weight and size in whole pixels (clamped to >= 1), with `script` set
  /// for shaping and the direction that script reads in. Throws std::runtime_error naming the
  /// file when it cannot be opened. The font stays owned by the library.
  /// `runText` refines the CJK script tag (Hangul or Han); `style` is a TTF_STYLE_* mask.
  /// `outlinePx` > 0 gives a font of its own that draws the glyphs' outlines stroked that wide
  /// by the font engine.
  TTF_Font* font(FontFace face, bool bold, int pixelSize, Script script,
                 std::string_view runText = {}, int style = 0, int outlinePx = 0);

  const std::string& fontDir() const { return fontDir_; }

 private:
  /// The game's face (or, with `platform`, the platform's CJK face; nullptr when it has none).
  TTF_Font* open(FontFace face, bool bold, int pixelSize, int outlinePx, bool platform);

  std::string fontDir_;
  std::set<char32_t> reportedMissing_;
  std::map<std::tuple<int, bool, int, int>, TTF_Font*> fonts_;
};

}  // namespace engine::media
