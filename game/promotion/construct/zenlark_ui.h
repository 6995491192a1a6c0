// The SDK's screen parts: banner tiles, the strip and the carousel, and the more-games panel with
// its cached list. Plugged into the facade with useZenlarkUi().
#pragma once

#include <memory>

#include "game/promotion/construct/banners.h"
#include "game/promotion/construct/promotion_ui.h"
#include "game/promotion/more_games/more_games_app.h"

namespace engine::assets {
class ClassRegistry;
}

namespace game::promotion {

class ZenlarkUi : public PromotionUi {
 public:
  explicit ZenlarkUi(PromotionUiHost& host);
  ~ZenlarkUi() override;

  std::shared_ptr<BannerTile> makeTile(TileSpec tileSpec) override;
  void makeBackgrounds(const std::string& imageH, const std::string& imageV) override;
  void buildBanner(int bannerVersion, int bannerAlign, BannerParams& params,
                   engine::display::Container* parent, const TileList& tiles) override;
  void removeBanner(const TileList& tiles) override;
  void tileImageArrived(const BannerTile& tile) override;
  bool loadCachedList() override;
  void setList(const MoreAppsList& list) override;
  void openPanel(engine::display::DisplayObject* clip) override;
  bool closePanel() override;
  bool panelOpen() const override;

  Banners& banners() { return *banners_; }
  MoreGamesApp& moreGames() { return *moreGames_; }

 private:
  PromotionUiHost& host_;
  std::shared_ptr<UiLink> link_;
  std::unique_ptr<Banners> banners_;
  std::unique_ptr<MoreGamesApp> moreGames_;
};

/// Makes the facade build ZenlarkUi from its next start, and registers the placeholder clip
/// "Zenlark" in `registry` (when given) so that screens can carry it by name.
void useZenlarkUi(engine::assets::ClassRegistry* registry);

}  // namespace game::promotion
