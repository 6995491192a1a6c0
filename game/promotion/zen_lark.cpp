#include "game/promotion/zen_lark.h"

#include "engine/log/log.h"

namespace game::promotion {
namespace {
bool gMoreGamesEnable = false;
std::string gTestEventText;
}  // namespace

void ZenLark::init(std::string_view, int, int) {
  engine::log::debug("[zenlark] init");
}
void ZenLark::showMoreGamesApp(engine::display::DisplayObject*) {}
void ZenLark::show(std::string_view, double, double, double, double, engine::display::Container*,
                   double, double, double, double, double) {}
bool ZenLark::hide() {
  return false;
}
bool ZenLark::moreGamesEnable() {
  return gMoreGamesEnable;
}
const std::string& ZenLark::testEventText() {
  return gTestEventText;
}

}  // namespace game::promotion
