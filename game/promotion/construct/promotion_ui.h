// The seam between the promotion facade and what it puts on screen: banner tiles, the strip and
// the carousel, and the more-games panel. The facade decides when; a PromotionUi decides how.
// Until the real banners and panel plug in, LoggingPromotionUi stands in: it keeps the state
// (list, open panel, built banner) and logs what it would build.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/promotion/utils/answers.h"

namespace engine::display {
class DisplayObject;
class Container;
}  // namespace engine::display

namespace game::promotion {

class PromoService;

/// What a tile needs to know, fixed when it is made.
struct TileSpec {
  BannerGame game;
  double size = 0;       ///< edge length of its image: 140 for the carousel, else the thumb size
  std::string deviceId;  ///< device id when made ("null" when none)
  int64_t masterId = 0;  ///< master id when made
};

/// One banner tile, made when its campaign arrives (its image starts loading then).
class BannerTile {
 public:
  explicit BannerTile(TileSpec tileSpec) : tileSpec_(std::move(tileSpec)) {}
  virtual ~BannerTile() = default;
  const TileSpec& tileSpec() const { return tileSpec_; }

 private:
  TileSpec tileSpec_;
};
using TileList = std::vector<std::shared_ptr<BannerTile>>;

/// The geometry of the latest banner request.
struct BannerParams {
  std::string type;  ///< "horizontal" or "vertical"
  double x = 0, y = 0, width = 0, height = 0;
  double cont_x = 0, cont_y = 0, cont_width = 0, cont_height = 0;
  double thumb_size = 0;  ///< the strip build stores the thumb size it computed here
};

/// What the screen parts call back into the SDK for.
class PromotionUiHost {
 public:
  virtual ~PromotionUiHost() = default;
  /// The web client of the SDK (impressions, clicks).
  virtual PromoService& service() = 0;
  virtual int64_t masterId() const = 0;
  /// The device id, or "null" when none is known.
  virtual std::string deviceId() const = 0;
  /// Whether the app is in the background (the carousel does not advance then).
  virtual bool appDeactivated() const = 0;
  /// A row of the open panel was tapped: "moreAppsClicked", the store page, the click report.
  virtual void moreAppClicked(const MoreAppsEntry& entry) = 0;
  /// A banner tile was tapped: "bannerClicked", the click report, the store page.
  virtual void tileClicked(const BannerTile& tile) = 0;
  /// The panel closed itself (its close button): "moreAppsDismissed".
  virtual void panelDismissed() = 0;
  /// A debug line (printed, kept as the last line, announced as "externalLog").
  virtual void debugLog(const std::string& line) = 0;
  /// The game key (it names the cached games list). Defaults to the build setting.
  virtual std::string gameKey() const;
};

class PromotionUi {
 public:
  virtual ~PromotionUi() = default;

  /// Makes the tile of one game; its image starts loading now, from tileSpec.game.iconAddress()
  /// only (a refused name loads nothing).
  virtual std::shared_ptr<BannerTile> makeTile(TileSpec tileSpec) = 0;
  /// Makes the strip's two backgrounds anew from the registration answer's image names (fetched
  /// through Path::icon only).
  virtual void makeBackgrounds(const std::string& imageH, const std::string& imageV) = 0;
  /// Builds the thumb strip (version 1) or the carousel (any other) into `parent`.
  virtual void buildBanner(int bannerVersion, int bannerAlign, BannerParams& params,
                           engine::display::Container* parent, const TileList& tiles) = 0;
  /// Takes the banner and its tiles off the screen.
  virtual void removeBanner(const TileList& tiles) = 0;
  /// A tile's image arrived (the carousel refreshes).
  virtual void tileImageArrived(const BannerTile& tile) = 0;

  /// Loads the games list cached on disk; true when it holds entries.
  virtual bool loadCachedList() = 0;
  /// Takes a list from the service (entry icons are fetched from entry.iconAddress() only).
  virtual void setList(const MoreAppsList& list) = 0;
  /// Opens the panel over the stage of `clip`.
  virtual void openPanel(engine::display::DisplayObject* clip) = 0;
  /// Closes the panel; true when it was open.
  virtual bool closePanel() = 0;
  virtual bool panelOpen() const = 0;
};

/// Makes the screen parts when the SDK starts.
using PromotionUiFactory = std::function<std::unique_ptr<PromotionUi>(PromotionUiHost& host)>;
/// Replaces the factory (the banners and panel register theirs; tests too). nullptr restores the
/// logging stand-in. Takes effect at the next start of the SDK.
void setPromotionUiFactory(PromotionUiFactory factory);
const PromotionUiFactory& promotionUiFactory();

/// The stand-in: keeps the list and the panel's state and logs what it would build.
class LoggingPromotionUi : public PromotionUi {
 public:
  explicit LoggingPromotionUi(PromotionUiHost& host) : host_(host) {}

  std::shared_ptr<BannerTile> makeTile(TileSpec tileSpec) override;
  void makeBackgrounds(const std::string& imageH, const std::string& imageV) override;
  void buildBanner(int bannerVersion, int bannerAlign, BannerParams& params,
                   engine::display::Container* parent, const TileList& tiles) override;
  void removeBanner(const TileList& tiles) override;
  void tileImageArrived(const BannerTile&) override {}
  bool loadCachedList() override { return false; }
  void setList(const MoreAppsList& list) override;
  void openPanel(engine::display::DisplayObject* clip) override;
  bool closePanel() override;
  bool panelOpen() const override { return open_; }

  const MoreAppsList& list() const { return list_; }
  int bannersBuilt() const { return bannersBuilt_; }

 private:
  static void logImage(const char* what, const std::optional<std::string>& address);
  [[maybe_unused]] PromotionUiHost& host_;
  MoreAppsList list_;
  bool open_ = false;
  int bannersBuilt_ = 0;
};

}  // namespace game::promotion
