/*
 * Implements the promotion screen interface by passing banner calls to Banners and panel calls to
 * MoreGamesApp. Events travel the other way through a shared UiLink, whose host pointer is cleared
 * when this object is destroyed. useZenlarkUi installs it as the factory's product.
 */
#include "game/promotion/construct/zenlark_ui.h"

#include "engine/assets/class_registry.h"
#include "game/promotion/construct/zenlark_placeholder.h"

namespace game::promotion {

ZenlarkUi::ZenlarkUi(PromotionUiHost& host)
    : host_(host), link_(std::make_shared<UiLink>(UiLink{&host})) {
  banners_ = std::make_unique<Banners>(link_);
  // The callbacks hold the link weakly and test both it and the host, so one that fires after this
  // object has gone does nothing.
  std::weak_ptr<UiLink> link = link_;
  moreGames_ = std::make_unique<MoreGamesApp>(
      host.gameKey(),
      [link](const GameInfo& g) {
        if (auto l = link.lock(); l && l->host) l->host->moreAppClicked(g.toEntry());
      },
      [link] {
        if (auto l = link.lock(); l && l->host) l->host->panelDismissed();
      });
}

ZenlarkUi::~ZenlarkUi() {
  // Tiles and rows left on screen find no host from now on.
  link_->host = nullptr;
}

std::shared_ptr<BannerTile> ZenlarkUi::makeTile(TileSpec tileSpec) {
  auto tile = std::make_shared<Frame1>(std::move(tileSpec), link_);
  // Loading is a separate step because no shared_ptr owns the tile while its constructor runs.
  tile->startLoading();
  return tile;
}

void ZenlarkUi::makeBackgrounds(const std::string& imageH, const std::string& imageV) {
  banners_->makeBackgrounds(imageH, imageV);
}

void ZenlarkUi::buildBanner(int bannerVersion, int bannerAlign, BannerParams& params,
                            engine::display::Container* parent, const TileList& tiles) {
  banners_->build(bannerVersion, bannerAlign, params, parent, tiles);
}

void ZenlarkUi::removeBanner(const TileList& tiles) {
  banners_->remove(tiles);
}

void ZenlarkUi::tileImageArrived(const BannerTile&) {
  banners_->tileImageArrived();
}

bool ZenlarkUi::loadCachedList() {
  return moreGames_->enabled();
}

void ZenlarkUi::setList(const MoreAppsList& list) {
  moreGames_->newGamesListFromServer(list);
}

void ZenlarkUi::openPanel(engine::display::DisplayObject* clip) {
  moreGames_->show(clip);
}

bool ZenlarkUi::closePanel() {
  return moreGames_->hide();
}

bool ZenlarkUi::panelOpen() const {
  return moreGames_->open();
}

void useZenlarkUi(engine::assets::ClassRegistry* registry) {
  // The host is kept by reference, so it must outlive the ZenlarkUi made here.
  setPromotionUiFactory([](PromotionUiHost& host) { return std::make_unique<ZenlarkUi>(host); });
  // With a null registry only the factory is installed and the placeholder class stays
  // unregistered.
  if (registry) registry->add<Zenlark>("Zenlark");
}

}  // namespace game::promotion
