// Image downloads of the SDK: one GET, decoded with a pixel cap, delivered as a bitmap while its
// owner lives.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/bitmap.h"
#include "engine/platform/http.h"

namespace game::promotion {

/// The largest picture the SDK decodes (a 780 x 300 strip background fits many times over).
inline constexpr size_t kMaxPromoImagePixels = size_t(2048) * 2048;

/// No limit on a side of a decoded picture beyond kMaxPromoImagePixels.
inline constexpr int kAnyImageSize = 1 << 30;
/// The largest tile picture kept: twice the largest thumb a placeholder asks for.
inline constexpr int kMaxTilePixels = 512;

/// Decodes PNG or JPEG bytes into a bitmap (nullptr when they are not a picture or too large),
/// scaled down to at most `maxWidth` x `maxHeight`: a picture is kept at the size it is drawn
/// at, not the size the service sent.
std::shared_ptr<engine::display::Bitmap> decodeBitmap(std::string_view bytes,
                                                      int maxWidth = kAnyImageSize,
                                                      int maxHeight = kAnyImageSize);

class LoadThumb {
 public:
  using Arrived = std::function<void(std::shared_ptr<engine::display::Bitmap>)>;
  /// Fetches `address` (nothing for nullopt) and hands the decoded bitmap to `arrived`, unless
  /// `owner` is gone by then. A failed fetch or decode prints "Error: " and the reason; no retry.
  static void load(const std::optional<std::string>& address, std::weak_ptr<const void> owner,
                   Arrived arrived, int maxWidth = kAnyImageSize, int maxHeight = kAnyImageSize);
};

}  // namespace game::promotion
