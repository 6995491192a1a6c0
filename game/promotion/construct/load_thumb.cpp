/*
 * Fetches a picture over HTTP and hands it on as a bitmap. LoadThumb::load sends the request along
 * with the owner's weak pointer; when the answer comes, its body goes through decodeBitmap, and
 * the callback runs only if both the transfer and the decoding succeeded.
 */
#include "game/promotion/construct/load_thumb.h"

#include <span>

#include "engine/log/log.h"
#include "engine/platform/image_codec.h"

namespace game::promotion {

std::shared_ptr<engine::display::Bitmap> decodeBitmap(std::string_view bytes, int maxWidth,
                                                      int maxHeight) {
  // The body is viewed in place as unsigned bytes, not copied, so the span is valid only as long
  // as the caller's bytes are.
  auto decoded = engine::platform::decodeImageWithin(
      std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), kMaxPromoImagePixels,
      maxWidth, maxHeight);
  if (!decoded.ok()) return nullptr;
  const auto& image = *decoded.image;
  return std::make_shared<engine::display::Bitmap>(int(image.width), int(image.height),
                                                   image.pixels);
}

void LoadThumb::load(const std::optional<std::string>& address, std::weak_ptr<const void> owner,
                     Arrived arrived, int maxWidth, int maxHeight) {
  if (!address) return;
  engine::platform::HttpRequest request;
  request.url = *address;
  // The closure owns the address and the callback, because load's arguments may be gone by the
  // time the answer arrives.
  auto done = [address = *address, arrived = std::move(arrived), maxWidth,
               maxHeight](const engine::platform::HttpResult& r) {
    if (!r.ok()) {
      engine::log::debug("Error: image " + address + " failed: " + r.message);
      return;
    }
    auto bitmap = decodeBitmap(r.body, maxWidth, maxHeight);
    if (!bitmap) {
      engine::log::debug("Error: image " + address + " is not a picture we take");
      return;
    }
    arrived(std::move(bitmap));
  };
  engine::platform::HttpClient::instance()
      .send(std::move(request), std::move(owner), std::move(done))
      .detach();
}

}  // namespace game::promotion
