// The cross-promotion SDK's single entry point: a static facade over the promotion service client,
// the device id, the installed-games registry, the banners and the more-games panel.
#pragma once

#include <string>
#include <string_view>

namespace engine::display {
class DisplayObject;
class Container;
}  // namespace engine::display
namespace engine::events {
class EventDispatcher;
}  // namespace engine::events

namespace game::promotion {

class BannerTile;

/// Static facade of the promotion SDK. Never instantiated; all state lives for the process.
/// Everything runs on the game's one thread.
class ZenLark {
 public:
  ZenLark() = delete;

  /// Event types sent on DISPACHER() (plain events, no data).
  static constexpr const char* MOREAPPS_CLICKED = "moreAppsClicked";
  static constexpr const char* MOREAPPS_DISMISSED = "moreAppsDismissed";
  static constexpr const char* BANNER_CLICKED = "bannerClicked";
  static constexpr const char* EXTERNAL_LOG = "externalLog";

  /// The SDK's event dispatcher: "moreAppsClicked", "moreAppsDismissed", "bannerClicked" (and
  /// "externalLog" for each debug line).
  static engine::events::EventDispatcher& DISPACHER();

  /// Sets the game key, banner version and alignment; the first call starts the SDK: the
  /// installed-games registry, the cached games list, registration with the service (now and on
  /// every network change), the device id, and the key handler at priority 100 that lets back or
  /// menu close an open more-games panel before anything else hears the key.
  static void init(std::string_view key, int bannerVersionA = 2, int bannerAlignA = 0);

  /// Asks for the games list when its gate is open, then, if games are known, opens the more-games
  /// panel on the stage of `clip` and reports a panel impression.
  static void showMoreGamesApp(engine::display::DisplayObject* clip);

  /// Removes any banner shown before and, 100 ms later, builds a banner of `type` ("horizontal" or
  /// "vertical") inside `_this` from the campaign fetched in advance; then fetches the next one.
  static void show(std::string_view type, double x, double y, double width, double height,
                   engine::display::Container* _this, double container_x, double container_y,
                   double container_width, double container_height, double thumb_size = 0);

  /// Closes the more-games panel (with "moreAppsDismissed" if it was open) and removes the
  /// banner. Always returns false.
  static bool hide();

  /// Called when a banner tile's image has arrived: the carousel refreshes.
  static void iconLoadedUpdBanner(const BannerTile& tile);

  /// Whether the games list is not empty, so the more-games panel may open.
  static bool moreGamesEnable();

  /// The last debug line of the SDK.
  static const std::string& testEventText();
};

}  // namespace game::promotion
