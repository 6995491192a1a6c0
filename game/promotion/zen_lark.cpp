/*
 * Drives cross-promotion through one process-wide State that the static ZenLark calls share. The
 * first init loads the registry, creates the service client and the UI, sends the registration and
 * starts following network, key and activation events; show, showMoreGamesApp and hide do nothing
 * before it. Answers come back through guarded callbacks and end up either as the games list held
 * by the UI or as a prefetched campaign with its tiles. A banner is built from a campaign fetched
 * earlier, and each build asks for the next one. Two gate numbers hold back repeated registration
 * and list requests.
 */
#include "game/promotion/zen_lark.h"

#include <memory>
#include <optional>

#include "engine/display/container.h"
#include "engine/display/display_object.h"
#include "engine/display/stage.h"
#include "engine/events/event.h"
#include "engine/events/event_dispatcher.h"
#include "engine/log/log.h"
#include "engine/platform/http.h"
#include "engine/platform/json.h"
#include "engine/platform/url_opener.h"
#include "engine/runtime/runtime.h"
#include "engine/time/timers.h"
#include "game/promotion/construct/promotion_ui.h"
#include "game/promotion/extension/device_id_extension.h"
#include "game/promotion/localization/loc_zenlark.h"
#include "game/promotion/utils/answers.h"
#include "game/promotion/utils/data.h"
#include "game/promotion/utils/path.h"
#include "game/promotion/utils/promo_service.h"
#include "game/promotion/utils/storage_installed_games.h"
#include "game/promotion/zen_lark_testing.h"

namespace game::promotion {
namespace {

using engine::events::Event;
using engine::events::Key;
using engine::events::KeyEvent;
using engine::platform::JsonValue;

constexpr int kGetAuthGateMs = 6000;
// How long the list gate stays shut, after start-up or after a list request, when no answer is
// taken.
constexpr int kMoreAppsGateMs = 1500;
constexpr int kBannerBuildMs = 100;
constexpr int kPriority = 100;
// Service texts quoted in the debug log are cut to this many bytes.
constexpr size_t kQuotedAnswerBytes = 300;

// A one-shot timer of the running game, bound to a guard. Only its own runtime's timer is ever
// cancelled through it.
class OneShot {
 public:
  // Cancels the previous timer first, so an older callback cannot open a gate that has since been
  // shut again. With no current runtime nothing is scheduled and `fn` is dropped.
  void start(double ms, engine::events::Guard guard, std::function<void()> fn) {
    cancel();
    runtime_ = engine::Runtime::currentOrNull();
    if (!runtime_) return;
    id_ = runtime_->timers().setTimeout(ms, std::move(fn), std::move(guard));
  }
  void cancel() {
    if (runtime_ && id_ && engine::Runtime::currentOrNull() == runtime_) {
      runtime_->timers().cancel(id_);
    }
    id_ = 0;
  }

 private:
  engine::Runtime* runtime_ = nullptr;
  engine::time::TimerId id_ = 0;
};

// Keeps no timer id, so only the end of `guard` stops the callback; overlapping calls each get
// their own run.
void startDetached(double ms, engine::events::Guard guard, std::function<void()> fn) {
  if (auto* runtime = engine::Runtime::currentOrNull()) {
    runtime->timers().setTimeout(ms, std::move(fn), std::move(guard));
  }
}

std::string quoted(const std::string& text) {
  std::string out = text.substr(0, kQuotedAnswerBytes);
  for (char& c : out) {
    // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would compare as -61 and be
    // blanked like a control character.
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  }
  return out;
}

// All of the SDK's state: made on the first use of the facade, lives for the process (tests
// replace it to simulate a new start).
struct State final : PromotionUiHost {
  State() {
    // The string table exists and has chosen its language before anything of the SDK is shown.
    LocZENLARK::INS();
  }

  engine::events::EventDispatcher dispatcher;
  engine::events::Lifetime lifetime;

  bool inited = false;
  std::string key;
  // The values from init, replaced later by a registration answer that carries non-zero ones.
  int bannerVersion = 2;
  int bannerAlign = 0;
  BannerParams params;
  // Not owned. The container may be destroyed between show and the delayed build, so test
  // bannerParentGuard before using it.
  engine::display::Container* bannerParent = nullptr;
  engine::events::Guard bannerParentGuard;

  // 0 lets a registration out, -1 means one is under way, 1 means an answer was taken. Both -1 and
  // 1 make getAuthHnd return at once.
  int getAuthLoaded = 0;
  bool registered = false;  // a registration of this run has succeeded
  OneShot getAuthLoadTimer;
  // Uses the same three values for the games list. Once it is 1, neither timer callback puts it
  // back to 0, so this State sends no further list request.
  int moreGameListloaded = -1;
  OneShot moreGameListloadTimer;

  int64_t master_id = 0;
  // Empty until getAuthHnd has found or made an id; until then deviceId() gives the text "null".
  std::optional<std::string> udid;
  JsonValue banner_id;

  // dataLoaded and icons are the campaign taken for showing, dataNextLoaded and iconsNext the one
  // waiting for the next build. Change each pair together, or the tiles no longer match their
  // campaign.
  std::optional<BannerCampaign> dataLoaded;
  TileList icons;
  std::optional<BannerCampaign> dataNextLoaded;
  TileList iconsNext;
  bool bannerBuilt = false;

  bool moreGamesEnable = false;
  std::string moreGamesAppList;
  bool appDeactivatedNow = false;
  std::string testEventText;

  // Members are destroyed in reverse order: the network connection goes first, then the UI, then
  // the service that the UI reaches through service(). Keep `ui` below `promoService`.
  std::unique_ptr<StorageInstalledGames> registry;
  std::unique_ptr<PromoService> promoService;
  std::unique_ptr<PromotionUi> ui;
  engine::platform::NetworkChangeConnection networkChange;

  // --- PromotionUiHost
  PromoService& service() override { return *promoService; }
  int64_t masterId() const override { return master_id; }
  std::string gameKey() const override { return key.empty() ? PromotionUiHost::gameKey() : key; }
  std::string deviceId() const override { return udid ? *udid : "null"; }
  bool appDeactivated() const override { return appDeactivatedNow; }
  void moreAppClicked(const MoreAppsEntry& entry) override;
  void tileClicked(const BannerTile& tile) override;
  void panelDismissed() override { dispatch(ZenLark::MOREAPPS_DISMISSED); }
  void debugLog(const std::string& line) override;

  void dispatch(const char* type) {
    Event e(type);
    dispatcher.dispatchEvent(e);
  }
  engine::events::Guard guard() const { return lifetime.guard(); }

  void start();
  void getAuthHnd();
  void onGetAuthAnswer(std::optional<std::string> text);
  void loadListForMoreGamesApp();
  void onMoreAppsAnswer(std::optional<std::string> text);
  void onCampaignAnswer(std::optional<std::string> text);
  void takePrefetched(const BannerCampaign& campaign);
  void buildBanner();
  void closePanel();
  void hide();
  void onKeyDown(Event& e);
  void openStore(const std::string& address);
};

// Hands out the owning pointer itself, so a caller can empty it or look at it without creating a
// State, which state() would do.
std::unique_ptr<State>& stateStore() {
  static std::unique_ptr<State> s;
  return s;
}

State& state() {
  auto& s = stateStore();
  if (!s) s = std::make_unique<State>();
  return *s;
}

// Stores the line before sending the event, so a listener can read it through testEventText().
// Lines given straight to engine::log::debug raise no event and leave that text alone.
void State::debugLog(const std::string& line) {
  engine::log::debug(line);
  testEventText = line;
  dispatch(ZenLark::EXTERNAL_LOG);
}

void State::start() {
  // These three must exist before getAuthHnd: the request reads the registry and goes through the
  // service, and its answer is handed to the UI.
  registry = std::make_unique<StorageInstalledGames>(key);
  promoService = std::make_unique<PromoService>();
  ui = promotionUiFactory()(*this);
  // A cached list lets the panel open before the service has answered.
  moreGamesEnable = ui->loadCachedList();

  getAuthHnd();

  networkChange = engine::platform::HttpClient::instance().onNetworkChange(
      engine::events::guarded(guard(), [this] {
        if (key.empty()) return;
        debugLog("[NTWORK EVENT]:");
        getAuthHnd();
      }));

  // A failing extension must not stop the start-up.
  try {
    DeviceIdService::init(key);
  } catch (const std::exception& e) {
    engine::log::debug(std::string("[zenlark] device id extension: ") + e.what());
  }

  moreGameListloaded = -1;
  // The list gate starts shut because the registration answer may bring the list itself. If it has
  // not done so after 1.5 s, showMoreGamesApp may ask separately.
  moreGameListloadTimer.start(kMoreAppsGateMs, guard(), [this] {
    if (moreGameListloaded != 1) moreGameListloaded = 0;
  });

  if (auto* runtime = engine::Runtime::currentOrNull()) {
    // The listeners live with the stage and end with this state's guard.
    engine::display::Stage& stage = runtime->stage();
    auto listen = [&](std::string_view type, engine::events::Listener fn) {
      stage.on(type, std::move(fn), {.priority = kPriority}, guard()).detach();
    };
    listen(engine::events::DEACTIVATE, [this](Event&) { appDeactivatedNow = true; });
    listen(engine::events::ACTIVATE, [this](Event&) { appDeactivatedNow = false; });
    listen(engine::events::KEY_DOWN, [this](Event& e) { onKeyDown(e); });
  } else {
    engine::log::debug("[zenlark] no stage: keys and activation are not followed");
  }
}

void State::getAuthHnd() {
  if (getAuthLoaded != 0) return;
  getAuthLoaded = -1;
  // Reopens the gate 6 s after each request, whether or not its answer was taken.
  getAuthLoadTimer.start(kGetAuthGateMs, guard(), [this] { getAuthLoaded = 0; });

  std::optional<std::string> stored = Data::load(Data::UDID);
  const bool newId = !stored || stored->empty();
  // The install stays reported until a registration has succeeded: a first request that fails
  // must not turn the install into an old one. Once one succeeded in this run, later ones are
  // not installs, even when the object could not note that.
  const bool install = !registered && (newId || Data::loadFlag(Data::INSTALL_PENDING));
  std::string id;
  if (newId) {
    DeviceIdService* ext = DeviceIdService::service();
    std::optional<std::string> fresh = ext ? ext->uniqueId() : std::nullopt;
    if (!fresh) {
      engine::log::debug("[zenlark] no device id: registration not sent");
      return;
    }
    id = *fresh;
    // If the id cannot be saved, the flag is not tried: the next start finds no id and reports an
    // install anyway. With both saved, a failed first request leaves the flag set, so the next
    // start finds the id but still sends install as true.
    if (!Data::save(Data::UDID, id) || !Data::saveFlag(Data::INSTALL_PENDING, true)) {
      engine::log::debug("[zenlark] the device id could not be stored");
    }
  } else {
    id = *stored;
  }
  udid = id;
  promoService->getAuth(key, install, id, registry->istalledGames(),
                        engine::events::guarded(guard(), [this](std::optional<std::string> text) {
                          onGetAuthAnswer(std::move(text));
                        }));
}

void State::onGetAuthAnswer(std::optional<std::string> text) {
  if (!text) return;  // the request failed: nothing changes
  // Requests can overlap once the gate has reopened. With requests at 0 s and 7 s, a first answer
  // at 8 s is taken, a second at 9 s is dropped here, and the gate reopens at 13 s.
  if (getAuthLoaded == 1) return;
  getAuthLoaded = 1;
  debugLog(" [++++++++ANSWER  FROM  SERVER]:getAuth: ");

  auto parsed = engine::platform::parseJson(*text);
  if (!parsed.ok) {
    engine::log::debug("[zenlark] getAuth: " + parsed.error);
    return;
  }
  Registration reg = readRegistration(parsed.value);
  banner_id = reg.raw;
  master_id = reg.masterId;
  if (!reg.success) {
    engine::log::debug("Cant't load the ZenLark API. Put a correct game key.");
    return;
  }
  if (!registered) {
    registered = true;
    // Kept in memory too: when the object cannot be written, this run reports no second install.
    if (Data::loadFlag(Data::INSTALL_PENDING) && !Data::saveFlag(Data::INSTALL_PENDING, false)) {
      engine::log::debug("[zenlark] the registration could not be noted");
    }
  }
  ui->makeBackgrounds(reg.imageH, reg.imageV);
  // Without banners the list gate is left untouched, so its timer can still open it for a separate
  // list request.
  if (!reg.banners) return;
  takePrefetched(*reg.banners);

  // Set even when the answer has no list, which also rules out a separate list request.
  moreGameListloaded = 1;
  if (!reg.moreapps) return;
  ui->setList(*reg.moreapps);
  // An empty list withdraws the panel: it can no longer be opened, and one already on screen is
  // closed.
  if (reg.moreapps->games.empty()) {
    moreGamesEnable = false;
    closePanel();
  } else {
    moreGamesEnable = true;
    moreGamesAppList = reg.moreapps->allEntryKeys;
  }
  // Zero means the service gave no value. After init with version 2, a 1 switches to version 1,
  // while a 0 keeps 2.
  if (reg.bannerVersion != 0) bannerVersion = int(reg.bannerVersion);
  if (reg.bannerAlign != 0) bannerAlign = int(reg.bannerAlign);
}

void State::loadListForMoreGamesApp() {
  if (moreGameListloaded != 0) return;
  moreGameListloaded = -1;
  moreGameListloadTimer.start(kMoreAppsGateMs, guard(), [this] {
    if (moreGameListloaded != 1) moreGameListloaded = 0;
  });
  promoService->getMoreApps(key, registry->istalledGames(),
                            engine::events::guarded(guard(), [this](std::optional<std::string> t) {
                              onMoreAppsAnswer(std::move(t));
                            }));
}

// The games of a list or campaign answer; nullopt (logged) when it is not JSON or has no games.
std::optional<JsonValue> gamesAnswer(const std::string& text, const char* request) {
  auto parsed = engine::platform::parseJson(text);
  if (!parsed.ok) {
    engine::log::debug(std::string("[zenlark] ") + request + ": " + parsed.error);
    return std::nullopt;
  }
  if (!hasGames(parsed.value)) {
    engine::log::debug(std::string("ZenLark.") + request + ": " + quoted(text));
    return std::nullopt;
  }
  return parsed.value;
}

void State::onMoreAppsAnswer(std::optional<std::string> text) {
  if (!text) return;
  // Set before the text is checked, so an answer that is not JSON or has no games also ends the
  // asking. A failed request returns above and leaves the reopening to the timer.
  moreGameListloaded = 1;
  auto answer = gamesAnswer(*text, "getMoreApps");
  if (!answer) return;
  MoreAppsList list = readMoreAppsList(*answer);
  moreGamesAppList = list.allEntryKeys;
  ui->setList(list);
}

void State::onCampaignAnswer(std::optional<std::string> text) {
  if (!text) return;
  if (auto answer = gamesAnswer(*text, "getCampaign")) takePrefetched(readBannerCampaign(*answer));
}

// Makes the tiles ahead of the banner and replaces any campaign still waiting. Each tile keeps the
// device and master ids of this moment, and its later click reports those. With version 2 the size
// is 140; with version 1 and a thumb_size of 90 it is 90.
void State::takePrefetched(const BannerCampaign& campaign) {
  // The tiles' size follows the banner version in force now.
  double size = bannerVersion != 1 ? 140 : params.thumb_size;
  TileList tiles;
  for (const BannerGame& game : campaign.games) {
    tiles.push_back(ui->makeTile(TileSpec{game, size, deviceId(), master_id}));
  }
  dataNextLoaded = campaign;
  iconsNext = std::move(tiles);
}

// Turns the waiting campaign into the current one, then requests the next whether or not anything
// was built. With nothing waiting it only sends that request, and no banner appears.
void State::buildBanner() {
  if (dataNextLoaded && !dataNextLoaded->games.empty()) {
    dataLoaded = std::move(dataNextLoaded);
    // A moved-from optional still holds a value, so it is reset to mark that nothing is waiting.
    dataNextLoaded.reset();
    icons = std::move(iconsNext);
    iconsNext.clear();
    // If the parent is gone, the campaign is still used up, but bannerBuilt stays false.
    if (bannerParent && bannerParentGuard.alive()) {
      ui->buildBanner(bannerVersion, bannerAlign, params, bannerParent, icons);
      bannerBuilt = true;
    }
  }
  promoService->getCampaign(key, registry->istalledGames(),
                            engine::events::guarded(guard(), [this](std::optional<std::string> t) {
                              onCampaignAnswer(std::move(t));
                            }));
}

// The event goes out only when the UI reports that it closed a panel, so closing twice announces
// one dismissal.
void State::closePanel() {
  if (ui && ui->closePanel()) dispatch(ZenLark::MOREAPPS_DISMISSED);
}

// The UI needs the tiles to remove the banner, so `icons` is cleared after that call. The
// prefetched campaign and its tiles are kept for the next show.
void State::hide() {
  closePanel();
  dataLoaded.reset();
  if (ui) ui->removeBanner(icons);
  icons.clear();
  bannerBuilt = false;
}

void State::onKeyDown(Event& e) {
  auto* key = dynamic_cast<KeyEvent*>(&e);
  if (!key) return;
  if (key->key == Key::Back) {
    // Back loses its default action even when no panel is open, but the event still travels on to
    // other listeners. It is stopped below only if it closed a panel; Menu keeps its default
    // action.
    e.preventDefault();
  } else if (key->key != Key::Menu) {
    return;
  }
  if (ui && ui->closePanel()) {
    dispatch(ZenLark::MOREAPPS_DISMISSED);
    e.stopImmediatePropagation();
  }
}

// Addresses come from the service's answers, so only those accepted by isStoreAddress are opened;
// others are logged, shortened by quoted().
void State::openStore(const std::string& address) {
  if (!isStoreAddress(address)) {
    engine::log::debug("[zenlark] store address refused: " + quoted(address));
    return;
  }
  engine::platform::openUrl(address);
}

void State::moreAppClicked(const MoreAppsEntry& entry) {
  dispatch(ZenLark::MOREAPPS_CLICKED);
  openStore(entry.marketUrl);
  promoService->moreAppSendClick(entry.campaignId, entry.idGame, master_id, deviceId());
}

// Reports the ids stored in the tile when it was made, not the current ones, unlike
// moreAppClicked.
void State::tileClicked(const BannerTile& tile) {
  const TileSpec& tileSpec = tile.tileSpec();
  dispatch(ZenLark::BANNER_CLICKED);
  promoService->click(tileSpec.game.gameIdText, tileSpec.deviceId, tileSpec.game.campaignId,
                      tileSpec.masterId,
                      [](const std::string& error) { engine::log::debug(error); });
  openStore(tileSpec.game.marketUrl);
}

}  // namespace

engine::events::EventDispatcher& ZenLark::DISPACHER() {
  return state().dispatcher;
}

// A repeated call still replaces the key, version, alignment and geometry used from then on, but
// does not register again or reload the registry.
void ZenLark::init(std::string_view key, int bannerVersionA, int bannerAlignA) {
  State& s = state();
  s.bannerVersion = bannerVersionA;
  s.bannerAlign = bannerAlignA;
  s.key = std::string(key);
  s.params = BannerParams{};
  if (s.inited) {
    engine::log::debug("[zenlark] init: already started");
    return;
  }
  // Set before start(), so an init called from within the start-up returns early instead of
  // starting twice.
  s.inited = true;
  s.start();
}

void ZenLark::showMoreGamesApp(engine::display::DisplayObject* clip) {
  State& s = state();
  if (!s.inited) return;
  // The answer to this request arrives later, so the panel opened below shows the list already
  // held.
  s.loadListForMoreGamesApp();
  if (!s.moreGamesEnable) return;
  s.ui->openPanel(clip);
  s.promoService->moreAppSendImpressions(s.moreGamesAppList, s.master_id, s.deviceId());
}

void ZenLark::show(std::string_view type, double x, double y, double width, double height,
                   engine::display::Container* _this, double container_x, double container_y,
                   double container_width, double container_height, double thumb_size) {
  State& s = state();
  if (!s.inited) return;
  // Removal goes through State::hide, so an open more-games panel is closed too, with its event.
  if (s.bannerBuilt) s.hide();
  s.bannerParent = _this;
  s.bannerParentGuard = _this ? _this->guard() : engine::events::Guard();
  s.params = BannerParams{
      std::string(type), x,         y, width, height, container_x, container_y, container_width,
      container_height,  thumb_size};
  // Each call has its own delay; the build uses the parent and geometry of the latest call.
  startDetached(kBannerBuildMs, s.guard(), [&s] { s.buildBanner(); });
}

bool ZenLark::hide() {
  State& s = state();
  if (s.inited) s.hide();
  return false;
}

void ZenLark::iconLoadedUpdBanner(const BannerTile& tile) {
  State& s = state();
  if (s.ui) s.ui->tileImageArrived(tile);
}

bool ZenLark::moreGamesEnable() {
  return state().moreGamesEnable;
}

const std::string& ZenLark::testEventText() {
  return state().testEventText;
}

namespace testing {

void resetZenLark() {
  auto& s = stateStore();
  // Pending timers and answers of the old state are bound to its lifetime and are dropped.
  s.reset();
  DeviceIdService::setFactory(nullptr);
}

// Looks at the store directly, so asking does not create a State; the getters below go through
// state() and do.
bool panelOpen() {
  auto& s = stateStore();
  return s && s->ui && s->ui->panelOpen();
}

int registrationGate() {
  return state().getAuthLoaded;
}
int moreAppsGate() {
  return state().moreGameListloaded;
}
std::string deviceId() {
  return state().deviceId();
}
int64_t masterId() {
  return state().master_id;
}
int bannerVersion() {
  return state().bannerVersion;
}
int bannerAlign() {
  return state().bannerAlign;
}
std::string moreGamesAppList() {
  return state().moreGamesAppList;
}
// Refers to the live list, which takePrefetched replaces and buildBanner empties; do not hold it
// across a reset.
const TileList& prefetchedTiles() {
  return state().iconsNext;
}
const TileList& currentTiles() {
  return state().icons;
}
PromotionUi* ui() {
  return state().ui.get();
}
PromotionUiHost& host() {
  return state();
}

}  // namespace testing
}  // namespace game::promotion
