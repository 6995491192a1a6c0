// The promotion banners: tiles (Frame1) with their pictures, the strip's backgrounds, the thumb
// strip (banner version 1) and the carousel (any other version) with its 5 s steps.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/bitmap.h"
#include "engine/display/container.h"
#include "engine/display/shape.h"
#include "engine/display/text_field.h"
#include "engine/events/event_dispatcher.h"
#include "game/promotion/construct/promotion_ui.h"

namespace game::promotion {

/// What the screen parts share with the SDK: the host while it lives. A tile or panel left on
/// screen after the SDK's state has gone finds it empty and does nothing.
struct UiLink {
  PromotionUiHost* host = nullptr;
};

/// One banner tile: its image holder (hand cursor) and, once arrived, its picture.
class Frame1 : public engine::display::Container, public BannerTile {
 public:
  Frame1(TileSpec tileSpec, std::weak_ptr<UiLink> link);

  const std::string& game_id() const { return tileSpec().game.gameIdText; }
  std::string campaign_id() const { return std::to_string(tileSpec().game.campaignId); }

  /// Starts loading the picture (call once the tile is owned by a shared_ptr).
  void startLoading();
  /// Gives the tile (and its picture, when there) an edge of `t`.
  void setTileSize(double t);
  bool imageArrived() const { return image_ != nullptr; }
  const std::shared_ptr<engine::display::Container>& holder() const { return holder_; }
  /// The picture's arrival (from the loader, or a test).
  void imageLoaded(std::shared_ptr<engine::display::Bitmap> bitmap);

 private:
  void tapped();
  std::weak_ptr<UiLink> link_;
  std::shared_ptr<engine::display::Container> holder_;
  std::shared_ptr<engine::display::Shape> hit_;
  std::shared_ptr<engine::display::Bitmap> image_;
};

/// A strip background: an undrawn frame of 780 x 300 (or 300 x 780) that gives it its size before
/// the picture arrives, and the holder the picture goes into at exactly that size.
class Background : public engine::display::Container {
 public:
  explicit Background(bool horizontal);
  void load(const std::string& fileName);
  double frameWidth() const { return horizontal_ ? 780 : 300; }
  double frameHeight() const { return horizontal_ ? 300 : 780; }
  /// Shows the background at `w` by `h`.
  void sizeTo(double w, double h);

 private:
  bool horizontal_;
  std::shared_ptr<engine::display::Container> holder_;
};

/// The strip, the carousel and their state. One banner at a time.
class Banners {
 public:
  static constexpr double kCarouselTile = 140;
  static constexpr double kSkinW = 290, kSkinH = 240;
  static constexpr double kStepSeconds = 5;

  explicit Banners(std::shared_ptr<UiLink> link);
  ~Banners();

  void makeBackgrounds(const std::string& imageH, const std::string& imageV);
  /// Builds into `parent`, which must be on the stage (a parent that left it gets nothing).
  void build(int bannerVersion, int bannerAlign, BannerParams& params,
             engine::display::Container* parent, const TileList& tiles);
  void remove(const TileList& tiles);
  /// A tile's picture arrived: the carousel shows its game again, without the effect.
  void tileImageArrived();

  /// Thumb size and separation for a tile area of w x h (the strip's rule).
  struct ThumbDims {
    double t, s;
  };
  static ThumbDims setThumbDimentions(bool horizontal, double t, double w, double h);

  // For tests and the frame loop.
  int carouselIndex() const { return index_; }
  double runTime() const { return runTime_; }
  double pause() const { return pause_; }
  const std::vector<std::string>& reported() const { return reported_; }
  engine::display::Container* holder() const { return back_.get(); }
  engine::display::Container* skin() const { return skin_.get(); }
  /// The carousel step: d of +1, -1 or 0.
  void showNextBannerIcon(int d, bool effect = true);
  void frameTick();

 private:
  void constructV1(BannerParams& params, engine::display::Container& parent, const TileList& tiles);
  void constructV2(int bannerAlign, BannerParams& params, engine::display::Container& parent,
                   const TileList& tiles);
  void removeHolder();
  void makeHolder(const BannerParams& params, engine::display::Container& parent);
  void makeSkin();

  std::shared_ptr<UiLink> link_;
  std::shared_ptr<Background> bgH_, bgV_;
  std::shared_ptr<engine::display::Container> back_;
  std::shared_ptr<engine::display::Shape> tileArea_;
  std::shared_ptr<engine::display::Container> skin_;
  std::shared_ptr<engine::display::TextField> title_;
  std::shared_ptr<engine::display::Container> icoCont_;
  std::shared_ptr<engine::display::Container> osv_;
  engine::events::Connection tick_;
  TileList tiles_;
  int index_ = 0;
  double runTime_ = 0;
  double pause_ = 0;
  std::vector<std::string> reported_;
  engine::events::Lifetime lifetime_;
};

}  // namespace game::promotion
