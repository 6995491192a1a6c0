/*
 * Keeps the more-games list, merging what the service sends with a disk cache and feeding the
 * panel. At construction the cached index and entries fill a table by key and an ordered list of
 * keys for the rows. A service list then adds or replaces entries. Icons come from disk where
 * possible, otherwise from a queue that counts frames between download attempts. An entry leaves
 * the queue once its icon is decoded, and is then cached for the next start. The panel is redrawn
 * after the changes that affect its rows.
 */
#include "game/promotion/more_games/more_games_app.h"

#include <algorithm>
#include <filesystem>
#include <span>

#include "engine/display/stage.h"
#include "engine/events/event.h"
#include "engine/log/log.h"
#include "engine/platform/image_codec.h"
#include "engine/platform/json.h"
#include "engine/platform/length_prefixed.h"
#include "engine/runtime/runtime.h"
#include "game/promotion/construct/load_thumb.h"

namespace game::promotion {
namespace {

using engine::platform::StoragePlace;
namespace ev = engine::events;

// Empty parts are kept: "a,,b" gives three parts and an empty text gives one. The key parser
// refuses such parts later.
std::vector<std::string> split(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start <= text.size()) {
    size_t cut = text.find(',', start);
    if (cut == std::string::npos) cut = text.size();
    out.push_back(text.substr(start, cut - start));
    start = cut + 1;
  }
  return out;
}

std::string join(const std::vector<std::string>& keys) {
  std::string out;
  for (const auto& k : keys) {
    if (!out.empty()) out += ",";
    out += k;
  }
  return out;
}

// An icon at the size the panel draws it: a picture of the service may be far larger.
std::optional<engine::platform::Image> decode(std::span<const uint8_t> bytes) {
  auto d = engine::platform::decodeImageWithin(
      bytes, kMaxPromoImagePixels, MoreGamesApp::kIconPixels, MoreGamesApp::kIconPixels);
  if (!d.ok()) return std::nullopt;
  return std::move(d.image);
}

size_t bitmapBytes(const engine::display::Bitmap& bitmap) {
  return bitmap.pixels().size();
}

}  // namespace

MoreGamesApp::MoreGamesApp(std::string key, Click click, std::function<void()> dismissed)
    : _zenlarkID(std::move(key)) {
  // The panel must exist before the cache is loaded, because loading ends in a redraw.
  view_ = std::make_unique<View>([this](int i) { return getGameInfo(i); }, std::move(click),
                                 std::move(dismissed));
  // The documents folder is used when it can be written (an empty probe file stays behind).
  _externalWrite = engine::platform::writeStorageFile(
      StoragePlace::Documents, std::string(DIRECTORY) + "/support.tss", std::string_view());
  // Set before loadCache(), which reads from this place; later cache reads and writes use the same
  // one.
  place_ = _externalWrite ? StoragePlace::Documents : StoragePlace::ApplicationStorage;
  loadCache();
  // Without a running runtime nothing drives the queue, and queueFrame() has to be called by hand.
  if (auto* rt = engine::Runtime::currentOrNull()) {
    tick_ = rt->stage().on(ev::ENTER_FRAME, ev::guarded(lifetime_.guard(), [this](ev::Event&) {
                             if (!queue_.empty()) queueFrame();
                           }));
  }
}

MoreGamesApp::~MoreGamesApp() = default;

std::string MoreGamesApp::indexFile() const {
  return std::string(DIRECTORY) + "/list_" + _zenlarkID + ".jsn";
}

// The path holds the two ids but not the SDK key, so lists with different keys share entry
// folders: campaign 12, game 34 is "zenlarkmoreApps/12/34".
std::string MoreGamesApp::entryFolder(const GameInfo& g) {
  return std::string(DIRECTORY) + "/" + std::to_string(g.campaign_id) + "/" +
         std::to_string(g.id_game);
}

std::shared_ptr<GameInfo> MoreGamesApp::entry(const std::string& key) const {
  // A find, not operator[], which would add an empty entry for an unknown key.
  auto it = table_.find(key);
  return it == table_.end() ? nullptr : it->second;
}

// Turns a row number into a key and the key into its entry; a row outside the list gives null.
std::shared_ptr<GameInfo> MoreGamesApp::getGameInfo(int i) const {
  if (i < 0 || i >= int(viewList_.size())) return nullptr;
  return entry(viewList_[size_t(i)]);
}

void MoreGamesApp::loadCache() {
  auto index = engine::platform::readLengthPrefixedFile(place_, indexFile());
  if (index && !index->empty()) {
    for (const std::string& key : split(*index)) {
      auto ids = parseEntryKey(key);
      if (!ids) {
        engine::log::debug("[zenlark] cached list: key refused");
        continue;
      }
      if (table_.count(key)) continue;
      // A throwaway object: entryFolder() needs just the two ids.
      GameInfo probe;
      probe.campaign_id = ids->first;
      probe.id_game = ids->second;
      // Entry files exist only for entries whose icon once arrived.
      auto text =
          engine::platform::readLengthPrefixedFile(place_, entryFolder(probe) + "/info.jsn");
      if (!text || text->empty()) continue;
      auto parsed = engine::platform::parseJson(*text);
      std::shared_ptr<GameInfo> g;
      if (parsed.ok && parsed.value.isObject()) g = GameInfo::fromJson(parsed.value);
      // The ids inside the file must match the key, or the entry would sit in the table under
      // another entry's name.
      if (!g || g->campaign_id != ids->first || g->id_game != ids->second) {
        // A damaged entry is dropped with its icon, so that the service's next list fetches both.
        engine::log::debug("[zenlark] cached entry " + key + " is damaged: dropped");
        dropCacheEntry(ids->first, ids->second);
        continue;
      }
      table_[key] = g;
      viewList_.push_back(key);
      if (g->icon_loaded) {
        iconFromDisk(g);
      } else {
        enqueue(g);
      }
    }
  }
  redraw();
}

void MoreGamesApp::dropCacheEntry(int64_t campaign, int64_t game) {
  GameInfo probe;
  probe.campaign_id = campaign;
  probe.id_game = game;
  for (const char* name : {"/info.jsn", "/ico.ibm"}) {
    if (auto path = engine::platform::storagePath(place_, entryFolder(probe) + name)) {
      std::error_code ec;
      // The error code keeps a failed removal from throwing; a file that is already gone is no
      // problem.
      std::filesystem::remove(*path, ec);
    }
  }
}

void MoreGamesApp::writeIndex(const std::vector<std::string>& keys) {
  if (!engine::platform::writeLengthPrefixedFile(place_, indexFile(), join(keys))) {
    engine::log::debug("[zenlark] the games list could not be cached");
  }
}

// Merges a service list into the table. New and changed entries are taken over, and the index is
// rewritten if the set of keys or an entry changed; a new order alone does not count. A changed
// title or market address alone leaves the stored entry as it is.
void MoreGamesApp::newGamesListFromServer(const MoreAppsList& list) {
  std::vector<std::string> N;
  bool changed = false;
  for (const MoreAppsEntry& e : list.games) {
    // Cache folders are named by the ids: only non-negative ones are taken.
    if (e.campaignId < 0 || e.idGame < 0) {
      engine::log::debug("[zenlark] games list: entry with a negative id left out");
      continue;
    }
    auto fresh = GameInfo::fromService(e);
    const std::string key = fresh->entryKey();
    // The first of two entries with the same key wins.
    if (std::find(N.begin(), N.end(), key) != N.end()) continue;
    N.push_back(key);
    auto it = table_.find(key);
    if (it == table_.end()) {
      changed = true;
      table_[key] = fresh;
      // Assumed loaded because an icon may remain on disk from an earlier run; iconFromDisk()
      // takes the flag back and queues the entry if there is none.
      fresh->icon_loaded = true;
      iconFromDisk(fresh);
    } else if (isNewVersion(fresh->icon_last_update, it->second->icon_last_update) ||
               fresh->featured != it->second->featured) {
      changed = true;
      // Must come before the replacement: the queue and the loads are matched by the old object's
      // address.
      dequeue(it->second.get());
      it->second = fresh;
      enqueue(fresh);
    }
  }
  // An entry the service no longer sends is left out of the written index, but keeps its row until
  // the next start.
  for (const auto& [key, g] : table_) {
    if (!g || std::find(N.begin(), N.end(), key) == N.end()) changed = true;
  }
  if (changed) writeIndex(N);
  // Known rows keep their place and new ones go to the end: rows 1_1, 1_2 with a list of 1_3, 1_1
  // become 1_1, 1_2, 1_3.
  for (const auto& key : N) {
    if (std::find(viewList_.begin(), viewList_.end(), key) == viewList_.end()) {
      viewList_.push_back(key);
    }
  }
  redraw();
}

void MoreGamesApp::iconFromDisk(const std::shared_ptr<GameInfo>& g) {
  auto read = engine::platform::readStorageFile(place_, entryFolder(*g) + "/ico.ibm");
  std::optional<engine::platform::Image> image;
  if (read.ok() && !read.bytes.empty()) {
    image = decode(read.bytes);
  }
  if (!image) {
    // Missing, empty or not a picture: fetched again from the service.
    g->icon_loaded = false;
    // The flag has to be cleared first, since enqueue() ignores loaded entries.
    enqueue(g);
    return;
  }
  // An icon that does not fit in memory still counts as loaded, so it is not downloaded again.
  if (keepIcon(*g, *image)) redraw();
}

size_t MoreGamesApp::iconBytes() const {
  size_t total = 0;
  for (const auto& [key, g] : table_) {
    if (g && g->icon_bmp) total += bitmapBytes(*g->icon_bmp);
  }
  return total;
}

bool MoreGamesApp::keepIcon(GameInfo& g, const engine::platform::Image& icon) {
  const size_t held = g.icon_bmp ? bitmapBytes(*g.icon_bmp) : 0;
  const size_t bytes = icon.pixels.size();
  // The bitmap being replaced is taken off the total first. At four bytes per pixel a full 208 by
  // 208 icon takes 173,056 bytes, so 48 fit under the limit and a 49th is refused.
  if (iconBytes() - held + bytes > kMaxIconBytes) {
    engine::log::debug("[zenlark] panel icon memory full: the icon of " + g.entryKey() +
                       " stays on disk only");
    g.icon_bmp.reset();
    return false;
  }
  g.icon_bmp = std::make_shared<engine::display::Bitmap>(icon.width, icon.height, icon.pixels);
  return true;
}

void MoreGamesApp::enqueue(const std::shared_ptr<GameInfo>& g) {
  if (g->icon_loaded) return;
  if (std::find(queue_.begin(), queue_.end(), g) != queue_.end()) return;
  queue_.push_back(g);
  // The size already includes this entry, so the first waits 30 frames, the second 45 and the
  // third 60, which spreads the downloads out.
  g->icon_load_timer = int(1 + queue_.size()) * 15;
}

// Compares addresses, not keys, so a newer object for the same game is untouched. The entry's
// request handle goes too.
void MoreGamesApp::dequeue(const GameInfo* g) {
  queue_.erase(std::remove_if(queue_.begin(), queue_.end(),
                              [g](const std::shared_ptr<GameInfo>& q) { return q.get() == g; }),
               queue_.end());
  loads_.erase(g);
}

void MoreGamesApp::queueFrame() {
  // Runs from the back, so erasing an element does not shift those still to be visited.
  for (size_t i = queue_.size(); i-- > 0;) {
    // A copy of the pointer keeps the entry alive while the queue is changed.
    auto g = queue_[i];
    if (g->icon_loaded) {
      queue_.erase(queue_.begin() + long(i));
      continue;
    }
    if (--g->icon_load_timer <= 0) {
      ++g->icon_load_try;
      // The wait grows with each attempt: 30 frames after the first, 60 after the second, 90 after
      // the third. The entry stays queued until its icon arrives or it is replaced.
      g->icon_load_timer = g->icon_load_try * ICON_LOADER_DELAY;
      download(g);
    }
  }
}

void MoreGamesApp::download(const std::shared_ptr<GameInfo>& g) {
  auto address = g->toEntry().iconAddress();
  if (!address) {
    engine::log::debug("[zenlark] panel icon address refused for " + g->entryKey());
    return;
  }
  engine::platform::HttpRequest request;
  request.url = *address;
  // The callback holds a weak pointer, so a pending request does not keep a replaced entry alive;
  // its late answer is then ignored.
  std::weak_ptr<GameInfo> weak = g;
  // A new fetch replaces the one in flight.
  loads_[g.get()] = engine::platform::HttpClient::instance().send(
      std::move(request),
      ev::guarded(lifetime_.guard(), [this, weak](const engine::platform::HttpResult& r) {
        if (auto entry = weak.lock()) downloaded(entry, r);
      }));
}

void MoreGamesApp::downloaded(const std::shared_ptr<GameInfo>& g,
                              const engine::platform::HttpResult& r) {
  // This runs inside the request's own callback, so the handle is detached before it is erased.
  if (auto it = loads_.find(g.get()); it != loads_.end()) {
    it->second.detach();
    loads_.erase(it);
  }
  if (!r.ok()) return;  // the next attempt tries again
  auto image = decode(r.bytes());
  if (!image) {
    // Not a picture: it stays queued, so a later attempt fetches it again.
    engine::log::debug("Error: panel icon of " + g->entryKey() + " is not a picture we take");
    return;
  }
  // Done once the picture has decoded, so the failures above leave the entry queued with its timer
  // running.
  dequeue(g.get());
  if (g->icon_loaded) return;
  g->icon_loaded = true;
  const std::string folder = entryFolder(*g);
  // The entry and its icon are separate files. If just this one gets written, the next start finds
  // no icon and queues the entry again.
  if (!engine::platform::writeLengthPrefixedFile(place_, folder + "/info.jsn", g->toJson())) {
    engine::log::debug("[zenlark] entry " + g->entryKey() + " could not be cached");
  }
  keepIcon(*g, *image);
  redraw();
  // The reduced icon is stored, not the bytes received, and after the redraw, so the panel does
  // not wait for the encoding.
  auto png = engine::platform::encodePng(*image);
  if (!png || !engine::platform::writeStorageFile(place_, folder + "/ico.ibm", *png)) {
    engine::log::debug("[zenlark] icon of " + g->entryKey() + " could not be cached");
  }
}

void MoreGamesApp::show(engine::display::DisplayObject* clip) {
  engine::display::Stage* stage = clip ? clip->stage() : nullptr;
  if (!stage) {
    engine::log::debug("[zenlark] more-games panel: the clip is not on a stage");
    return;
  }
  view_->show(*stage);
}

bool MoreGamesApp::hide() {
  // Read before closing, which changes it; the caller needs to know whether the panel was open.
  bool was = view_->visible();
  view_->close();
  return was;
}

}  // namespace game::promotion
