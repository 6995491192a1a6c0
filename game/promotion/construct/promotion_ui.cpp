#include "game/promotion/construct/promotion_ui.h"

#include <build_settings.h>

#include "engine/log/log.h"
#include "game/promotion/utils/path.h"

namespace game::promotion {
namespace {

// A function-local static is constructed on first use, so a factory can be registered even during
// another file's static initialisation.
PromotionUiFactory& factoryStore() {
  static PromotionUiFactory f;
  return f;
}

PromotionUiFactory loggingFactory() {
  return [](PromotionUiHost& host) { return std::make_unique<LoggingPromotionUi>(host); };
}

}  // namespace

std::string PromotionUiHost::gameKey() const {
  return build_settings::kPromoGameKey;
}

void setPromotionUiFactory(PromotionUiFactory factory) {
  factoryStore() = std::move(factory);
}

// The default is put in lazily, which is how storing nullptr brings back the logging factory. The
// reference returned is to the store itself, so a later setPromotionUiFactory changes what it
// refers to.
const PromotionUiFactory& promotionUiFactory() {
  PromotionUiFactory& f = factoryStore();
  if (!f) f = loggingFactory();
  return f;
}

std::shared_ptr<BannerTile> LoggingPromotionUi::makeTile(TileSpec tileSpec) {
  logImage("tile", tileSpec.game.iconAddress());
  // The spec is moved from here, so its icon address has to be read before this line.
  return std::make_shared<BannerTile>(std::move(tileSpec));
}

void LoggingPromotionUi::makeBackgrounds(const std::string& imageH, const std::string& imageV) {
  logImage("strip background", Path::icon(imageH));
  logImage("strip background", Path::icon(imageV));
}

void LoggingPromotionUi::logImage(const char* what, const std::optional<std::string>& address) {
  if (address) {
    engine::log::debug(std::string("[zenlark] would load ") + what + " image " + *address);
  } else {
    engine::log::debug(std::string("[zenlark] ") + what + " image refused");
  }
}

void LoggingPromotionUi::buildBanner(int bannerVersion, int bannerAlign, BannerParams& params,
                                     engine::display::Container*, const TileList& tiles) {
  ++bannersBuilt_;
  std::string games;
  for (const auto& t : tiles) games += " " + t->tileSpec().game.entryKey();
  // Version 1 logs "thumb strip"; 0, 2 or any other logs "carousel". The sizes lose their
  // fraction, so 779.9 by 300 prints as 780x300 only if rounded beforehand, otherwise as 779x300.
  engine::log::debug(std::string("[zenlark] would build ") +
                     (bannerVersion == 1 ? "thumb strip" : "carousel") + " " + params.type +
                     " align " + std::to_string(bannerAlign) + " " +
                     std::to_string(int(params.width)) + "x" + std::to_string(int(params.height)) +
                     " with" + games);
}

void LoggingPromotionUi::removeBanner(const TileList& tiles) {
  engine::log::debug("[zenlark] would remove the banner and " + std::to_string(tiles.size()) +
                     " tiles");
}

void LoggingPromotionUi::setList(const MoreAppsList& list) {
  list_ = list;
}

void LoggingPromotionUi::openPanel(engine::display::DisplayObject*) {
  open_ = true;
  engine::log::debug("[zenlark] would open the more-games panel with " +
                     std::to_string(list_.games.size()) + " games");
}

bool LoggingPromotionUi::closePanel() {
  // The earlier state is saved before the flag is cleared, so a second close in a row returns
  // false.
  bool was = open_;
  open_ = false;
  return was;
}

}  // namespace game::promotion
