// CPU image effects: the glow filter and erasing with discs (bite marks). The software renderer
// refuses custom blend modes, so these run on the CPU on every path.
#pragma once

#include <cstdint>

#include "engine/display/display_object.h"
#include "engine/media/image.h"

namespace engine::media {

/// How far (pixels) a glow reaches beyond the source at `scale` pixels per stage unit. The
/// filter's values are the display tree's (blur in stage units; only outer glows are drawn).
int glowPadding(const display::GlowFilter& params, float scale);

/// The source with its outer glow: the source's alpha blurred `quality` times with a box of
/// blurX x blurY (scaled to pixels), multiplied by strength, clamped, tinted and drawn under the
/// source. The result is larger by glowPadding on each side; its origin
/// moves out accordingly.
Image applyGlow(const Image& source, const display::GlowFilter& params);

/// Paints a filled, anti-aliased disc of `argb` into `image` (pixel coordinates).
void fillCircle(Image& image, float cx, float cy, float radius, uint32_t argb);

/// Erase blending: every pixel of `dst` keeps alpha * (1 - alpha of `src`), with `src`'s top-left
/// pixel at (dx, dy). Colour is left as it is.
void eraseWith(Image& dst, const Image& src, int dx, int dy);

/// Erases an anti-aliased disc from `image` (pixel coordinates).
void eraseCircle(Image& image, float cx, float cy, float radius);

/// Multiplies each pixel's alpha of `content` by the alpha of `mask` at the same place (both in
/// pixels, `mask` offset by (mx, my)); outside the mask alpha becomes 0.
void applyAlphaMask(Image& content, const Image& mask, int mx, int my);

}  // namespace engine::media
