/*
 * Shows promoted games in one of two forms: a strip of three tiles over a background, or a
 * carousel that shows one game at a time and moves on by itself. Banners::build picks the form,
 * and both put their parts into a fresh holder that replaces the previous one. Tiles load their
 * pictures asynchronously and pass taps to the host through a shared link, which may have lost its
 * host by then. The carousel's skin is made once and used again by later builds, whereas the
 * holder is not.
 */
#include "game/promotion/construct/banners.h"

#include <algorithm>

#include "engine/display/stage.h"
#include "engine/events/event.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "game/localization/text_case.h"
#include "game/promotion/construct/load_thumb.h"
#include "game/promotion/construct/screen_parts.h"
#include "game/promotion/localization/loc_zenlark.h"
#include "game/promotion/utils/path.h"
#include "game/promotion/utils/promo_service.h"
#include "game/promotion/zen_lark.h"

namespace game::promotion {
namespace {

using engine::display::Container;
using engine::display::Rect;
using engine::display::Shape;
using engine::display::TextField;
namespace ev = engine::events;

// An undrawn rectangle: it gives its container a size and takes taps for it.
std::shared_ptr<Shape> invisibleRect(double w, double h) {
  auto s = std::make_shared<Shape>();
  s->fillRect({0, 0, w, h}, 0x00FFFFFF);
  return s;
}

// Null when no runtime exists; makeSkin then sets up no frame listener, and the carousel moves by
// its arrows alone.
engine::display::Stage* currentStage() {
  auto* rt = engine::Runtime::currentOrNull();
  return rt ? &rt->stage() : nullptr;
}

}  // namespace

// --- Frame1

Frame1::Frame1(TileSpec tileSpec, std::weak_ptr<UiLink> link)
    : BannerTile(std::move(tileSpec)), link_(std::move(link)) {
  setName("frame1");
  holder_ = std::make_shared<Container>();
  holder_->setName("holder");
  holder_->setHandCursor(true);
  // One unit wide and high, so that setTileSize can use the wanted size directly as the scale.
  hit_ = invisibleRect(1, 1);
  holder_->addChild(hit_);
  addChild(holder_);
  // Needs hit_, which setTileSize uses without a check; the picture is still absent at this point.
  setTileSize(this->tileSpec().size);
  on(
      ev::MOUSE_UP, [this](ev::Event&) { tapped(); }, {}, guard())
      .detach();
}

void Frame1::startLoading() {
  // Works only once a shared_ptr owns the tile, so loading cannot be started from the constructor.
  auto self = std::static_pointer_cast<Frame1>(shared_from_this());
  // The callback holds a weak pointer, so a load in progress does not keep a discarded tile alive.
  std::weak_ptr<Frame1> weak = self;
  LoadThumb::load(
      tileSpec().game.iconAddress(), std::weak_ptr<const void>(self),
      [weak](std::shared_ptr<engine::display::Bitmap> bitmap) {
        if (auto tile = weak.lock()) tile->imageLoaded(std::move(bitmap));
      },
      kMaxTilePixels, kMaxTilePixels);
}

void Frame1::imageLoaded(std::shared_ptr<engine::display::Bitmap> bitmap) {
  if (destroyed() || !bitmap) return;
  // The carousel hears of it first, then the picture goes in at the size fixed when the tile was
  // made.
  if (auto link = link_.lock(); link && link->host) ZenLark::iconLoadedUpdBanner(*this);
  // A second picture replaces the first instead of covering it.
  if (image_) holder_->removeChild(*image_);
  image_ = std::move(bitmap);
  image_->setWidth(tileSpec().size);
  image_->setHeight(tileSpec().size);
  holder_->addChild(image_);
}

void Frame1::setTileSize(double t) {
  hit_->setScaleX(t);
  hit_->setScaleY(t);
  // Until the picture arrives just the tap area is resized, so the tile can already be tapped.
  if (image_) {
    image_->setWidth(t);
    image_->setHeight(t);
  }
}

void Frame1::tapped() {
  auto link = link_.lock();
  // Without a link or a host the tap is dropped.
  if (!link || !link->host) return;
  link->host->tileClicked(*this);
}

// --- Background

Background::Background(bool horizontal) : horizontal_(horizontal) {
  setName(horizontal ? "bgH" : "bgV");
  // Gives the background its full frame size while the picture is still loading.
  addChild(invisibleRect(frameWidth(), frameHeight()));
  holder_ = std::make_shared<Container>();
  addChild(holder_);
}

void Background::load(const std::string& fileName) {
  // The callback gets the holder weakly and the sizes by value, so it never touches the Background
  // object itself.
  std::weak_ptr<Container> holder = holder_;
  double w = frameWidth(), h = frameHeight();
  LoadThumb::load(
      Path::icon(fileName), std::weak_ptr<const void>(holder_),
      [holder, w, h](std::shared_ptr<engine::display::Bitmap> bitmap) {
        auto into = holder.lock();
        if (!into) return;
        bitmap->setWidth(w);
        bitmap->setHeight(h);
        // Clears the holder so that a repeated load leaves one picture.
        into->removeChildren();
        into->addChild(bitmap);
      },
      int(2 * w), int(2 * h));
}

void Background::sizeTo(double w, double h) {
  // The scale is taken from the fixed frame size, not from the current one, so repeated calls do
  // not add up.
  setScaleX(w / frameWidth());
  setScaleY(h / frameHeight());
}

// --- Banners

Banners::Banners(std::shared_ptr<UiLink> link) : link_(std::move(link)) {}

Banners::~Banners() {
  removeHolder();
}

void Banners::makeBackgrounds(const std::string& imageH, const std::string& imageV) {
  bgH_ = std::make_shared<Background>(true);
  bgH_->load(imageH);
  bgV_ = std::make_shared<Background>(false);
  bgV_->load(imageV);
}

// Fits three tiles and four equal gaps along the strip. A size of 0, or one too large for the
// length, becomes a third of the length less 5; then the strip's width across sets the limit. For
// a horizontal strip of 305 by 90 with t = 0, t is first 100, then 90, and the gap is (305 - 270)
// / 4 = 8.75.
Banners::ThumbDims Banners::setThumbDimentions(bool horizontal, double t, double w, double h) {
  double along = horizontal ? w : h;
  double across = horizontal ? h : w;
  if (t == 0 || 3 * t > along) t = (along - 5) / 3;
  if (t > across) t = across;
  return {t, (along - 3 * t) / 4};
}

void Banners::build(int bannerVersion, int bannerAlign, BannerParams& params, Container* parent,
                    const TileList& tiles) {
  // A parent that has left the stage (the placeholder's screen went within the 100 ms) gets none.
  if (!parent || parent->destroyed() || !parent->onStage()) {
    engine::log::debug("[zenlark] banner parent is gone: nothing built");
    return;
  }
  // Any version other than 1 gives the carousel.
  if (bannerVersion == 1) {
    constructV1(params, *parent, tiles);
  } else {
    constructV2(bannerAlign, params, *parent, tiles);
  }
}

// Does nothing when no banner is built, so it can be called before every build and again from the
// destructor. skin_ and the backgrounds survive through their own members.
void Banners::removeHolder() {
  if (!back_) return;
  if (tileArea_) back_->removeChild(*tileArea_);
  back_->removeFromParent();
  back_.reset();
  tileArea_.reset();
}

// Neither attaches the holder to the parent nor puts the tile area into it: the caller does both,
// because the strip needs its background underneath.
void Banners::makeHolder(const BannerParams& params, Container& parent) {
  back_ = std::make_shared<Container>();
  back_->setName("back");
  back_->setPosition(params.x, params.y);
  tileArea_ = invisibleRect(1, 1);
  tileArea_->setScaleX(params.cont_width);
  tileArea_->setScaleY(params.cont_height);
  tileArea_->setPosition(params.cont_x, params.cont_y);
  tileArea_->setName("tileArea");
  (void)parent;
}

void Banners::constructV1(BannerParams& params, Container& parent, const TileList& tiles) {
  const bool horizontal = params.type == "horizontal";
  // Checked before removeHolder, so a refused type leaves the banner that is already up in place.
  if (!horizontal && params.type != "vertical") {
    engine::log::debug("[zenlark] strip banner type refused: " + params.type);
    return;
  }
  removeHolder();
  tiles_ = tiles;
  UiLink* link = link_.get();
  if (link && link->host) {
    // The strip reports its tiles in one call, as entry keys joined by commas, and does so at each
    // build.
    std::string keys;
    for (const auto& tile : tiles) {
      if (!keys.empty()) keys += ",";
      keys += tile->tileSpec().game.entryKey();
    }
    link->host->service().impressionBannerV1(keys, link->host->masterId(), link->host->deviceId());
  }
  const double W = params.cont_width, H = params.cont_height;
  ThumbDims d = setThumbDimentions(horizontal, params.thumb_size, W, H);
  // The caller gets back the size really used, which may differ from the one asked for.
  params.thumb_size = d.t;
  for (const auto& tile : tiles) {
    auto* f = dynamic_cast<Frame1*>(tile.get());
    if (f && f->imageArrived()) f->setTileSize(d.t);
  }
  makeHolder(params, parent);
  std::shared_ptr<Background> bg = horizontal ? bgH_ : bgV_;
  if (bg) {
    // The background outlives the holder, so it is taken from its old parent before it joins the
    // new one.
    bg->removeFromParent();
    back_->addChild(bg);
  }
  back_->addChild(tileArea_);
  // The tiles stand in the holder over the undrawn tile area, at its place.
  const double p = d.t + d.s;
  const double L = horizontal ? W : H;
  // Centres three tiles and the two gaps between them. With L = 305, t = 90 and s = 8.75, p is
  // 98.75 and o is 8.75; the tiles start at 8.75, 107.5 and 206.25, and the last one ends 8.75
  // before the edge.
  const double o = (L - 3 * p + d.s) / 2;
  for (size_t k = 0; k < tiles.size() && k < 3; ++k) {
    auto* f = dynamic_cast<Frame1*>(tiles[k].get());
    // A tile of another type is passed over but keeps its slot, since k still counts it.
    if (!f) continue;
    auto obj = std::static_pointer_cast<Frame1>(f->shared_from_this());
    obj->removeFromParent();
    double x = horizontal ? p * double(k) + o : (W - d.t) / 2;
    double y = horizontal ? (H - d.t) / 2 : p * double(k) + o;
    // Positions are relative to the holder, which already stands at params.x and params.y; cont_x
    // and cont_y add the place of the tile area inside it.
    obj->setPosition(params.cont_x + x, params.cont_y + y);
    obj->setTileSize(d.t);
    back_->addChild(obj);
  }
  parent.addChild(back_);
  // Backgrounds cover the whole banner, not just the tile area, and may be absent if
  // makeBackgrounds was not called.
  if (bgH_) bgH_->sizeTo(params.width, params.height);
  if (bgV_) bgV_->sizeTo(params.width, params.height);
}

void Banners::makeSkin() {
  skin_ = std::make_shared<Container>();
  skin_->setName("McZenlarkBanner");
  // The skin is drawn around x = 0, from -145 to 145, and is 240 high. constructV2 relies on these
  // numbers for its alignment, so change them together.
  skin_->addChild(art("promotion/carousel_frame", {-145, 0, 290, 240}));
  auto txtMG = boldField("", -125, 6, 250, 34, 22, 0xFFFFFFFF);
  txtMG->setName("txtMG");
  skin_->addChild(txtMG);
  icoCont_ = std::make_shared<Container>();
  icoCont_->setName("icoCont");
  icoCont_->setPosition(-70, 44);
  skin_->addChild(icoCont_);
  osv_ = std::make_shared<Container>();
  osv_->setName("osv");
  osv_->addChild(art("promotion/carousel_shine", {0, 0, 140, 140}));
  // The shine lies over the tile, so it must not take the mouse from it.
  osv_->setMouseChildren(false);
  osv_->setMouseEnabled(false);
  osv_->setAlpha(0);
  icoCont_->addChild(osv_);
  title_ = boldField("", -128, 190, 256, 40, 15, 0xFF5A2E0C);
  title_->setName("txt");
  skin_->addChild(title_);

  auto arrow = [&](const char* name, const char* symbol, double x, int step) {
    auto btn = std::make_shared<Container>();
    btn->setName(name);
    btn->addChild(art(symbol, {-30, -40, 60, 80}));
    btn->setPosition(x, 114);
    btn->setHandCursor(true);
    btn->on(ev::MOUSE_DOWN, engine::events::guarded(lifetime_.guard(),
                                                    [this, step](ev::Event&) {
                                                      showNextBannerIcon(step);
                                                      // A tap on an arrow holds back the automatic step,
                                                      // so the chosen game stays for a while.
                                                      pause_ = kStepSeconds;
                                                    }))
        .detach();
    skin_->addChild(btn);
  };
  arrow("btnRight", "promotion/arrow_right", 116, +1);
  arrow("btnLeft", "promotion/arrow_left", -116, -1);

  LocZENLARK::INS().locText(txtMG, LocZENLARK::IDS_TR_MORE_GAMES, 1, true, localization::CASE_UP);
  if (auto* stage = currentStage()) {
    tick_ =
        stage->on(ev::ENTER_FRAME,
                  engine::events::guarded(lifetime_.guard(), [this](ev::Event&) { frameTick(); }),
                  {}, lifetime_.guard());
  }
}

void Banners::constructV2(int bannerAlign, BannerParams& params, Container& parent,
                          const TileList& tiles) {
  removeHolder();
  tiles_ = tiles;
  makeHolder(params, parent);
  back_->addChild(tileArea_);
  parent.addChild(back_);
  // Built on first use and then kept, which also means that the frame listener is registered just
  // once.
  if (!skin_) makeSkin();

  if (params.type == "vertical") {
    double scale = params.cont_width / kSkinW;
    skin_->setScale(scale);
    skin_->setX(params.width / 2);
    if (bannerAlign == -1) skin_->setY(0);
    // Half the skin's height is 120 before scaling. With a height of 600 and a scale of 0.5, y is
    // 240 and the skin reaches to 360, centred on 300.
    if (bannerAlign == 0) skin_->setY(params.height / 2 - 120 * scale);
    if (bannerAlign == 1) skin_->setY(params.height - 240 * scale);
  } else {
    double scale = 1.15 * params.cont_height / kSkinH;
    skin_->setScale(scale);
    skin_->setY(0);
    // The origin is in the middle of the skin, so its left edge meets 0 when x is half the scaled
    // width; at a scale of 0.5 that is 72.5.
    if (bannerAlign == -1) skin_->setX(145 * scale);
    if (bannerAlign == 0) skin_->setX(params.width / 2);
    if (bannerAlign == 1) skin_->setX(params.width - 145 * scale);
  }
  back_->addChild(skin_);
  // A new build counts as a new showing, so its games are reported again.
  reported_.clear();
  pause_ = 0;
  runTime_ = 0;
  index_ = 0;
  // A step of 0 shows the game at index_ without moving on.
  showNextBannerIcon(0);
}

void Banners::showNextBannerIcon(int d, bool effect) {
  // Also keeps the index below from reaching into an empty list after remove().
  if (tiles_.empty() || !skin_) return;
  const int n = int(tiles_.size());
  index_ += d;
  // Wraps around for steps of one: with three games, 2 + 1 gives 0, and 0 - 1 gives 2.
  if (index_ >= n) index_ = 0;
  if (index_ < 0) index_ = n - 1;
  const BannerGame& game = tiles_[size_t(index_)]->tileSpec().game;

  std::shared_ptr<Frame1> shown;
  for (size_t k = 0; k < tiles_.size() && k < 3; ++k) {
    auto* f = dynamic_cast<Frame1*>(tiles_[k].get());
    if (!f) continue;
    // Takes down these tiles before one is put up, so the previous game does not stay underneath.
    f->removeFromParent();
    // The tile is found by campaign and game id, not by its place in the list.
    if (f->campaign_id() == std::to_string(game.campaignId) && f->game_id() == game.gameIdText) {
      shown = std::static_pointer_cast<Frame1>(f->shared_from_this());
    }
  }
  LocZENLARK::INS().writeInArea(title_, localization::toUpperCase(game.name), 1, 15);

  const std::string key = game.entryKey();
  UiLink* link = link_.get();
  // Coming round to a game again, or refreshing it when a picture arrives, does not report it
  // twice within a build.
  if (link->host && std::find(reported_.begin(), reported_.end(), key) == reported_.end()) {
    reported_.push_back(key);
    PromotionUiHost& host = *link->host;
    host.service().impressionBannerV2(game.campaignId, host.masterId(), host.deviceId(),
                                      game.gameId);
    engine::log::debug("\t\t[banner Impression GAME_ID]:" + key);
    engine::log::debug("\t\t[banner Impression url]:" +
                       loggedAddress(apiRequest("sendData/impression",
                                                {{"id_campaign", std::to_string(game.campaignId)},
                                                 {"master_id", std::to_string(host.masterId())},
                                                 {"device_id", host.deviceId()},
                                                 {"game_id", std::to_string(game.gameId)}})));
  }
  if (shown) {
    shown->setPosition(0, 0);
    // Tiles may come with another size, from their spec or from a strip, so the carousel sets its
    // own each time.
    shown->setTileSize(kCarouselTile);
    icoCont_->addChild(shown);
  }
  if (osv_ && effect) {
    // The tile was added last and would cover the shine; raising it lets the flash fade out above
    // the picture.
    icoCont_->raiseToTop(*osv_);
    osv_->setAlpha(1);
    if (auto* rt = engine::Runtime::currentOrNull()) {
      rt->tweens().to(osv_, 0.6, {{engine::time::Prop::Alpha, 0}}, {.guard = lifetime_.guard()});
    }
  }
}

void Banners::frameTick() {
  UiLink* link = link_.get();
  if (!skin_ || !link->host || link->host->appDeactivated()) return;
  // Time stands still while the carousel is hidden or off the stage.
  if (!skin_->visible() || !skin_->parent() || !skin_->onStage()) return;
  // Time is counted from the nominal frame rate, not measured; the small addend avoids a division
  // by zero.
  const double dt = 1.0 / (skin_->stage()->frameRate() + 0.001);
  if (pause_ > 0) {
    // The pause runs down first, and runTime_ keeps its value meanwhile, so the next step comes
    // after the pause plus whatever was left of the interval.
    pause_ -= dt;
    return;
  }
  runTime_ += dt;
  if (runTime_ >= kStepSeconds) {
    runTime_ = 0;
    showNextBannerIcon(+1, true);
  }
}

void Banners::tileImageArrived() {
  // Shows the current game again in place, without the shine and without restarting the interval.
  if (skin_ && skin_->visible() && skin_->parent()) showNextBannerIcon(0, false);
}

void Banners::remove(const TileList& tiles) {
  for (const auto& tile : tiles) {
    if (auto* f = dynamic_cast<Frame1*>(tile.get())) f->removeFromParent();
  }
  // With an empty list showNextBannerIcon returns at once, so a late tick or arrow tap has no
  // effect.
  tiles_.clear();
  removeHolder();
}

}  // namespace game::promotion
