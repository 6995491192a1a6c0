// The more-games list model: the service's lists merged with the cache in "zenlarkmoreApps", the
// paced icon queue, and the panel that shows it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/event_dispatcher.h"
#include "engine/platform/http.h"
#include "engine/platform/image_codec.h"
#include "engine/platform/storage.h"
#include "game/promotion/more_games/game_info.h"
#include "game/promotion/more_games/view.h"
#include "game/promotion/utils/answers.h"

namespace game::promotion {

class MoreGamesApp {
 public:
  static constexpr const char* DIRECTORY = "zenlarkmoreApps";
  static constexpr int ICON_LOADER_DELAY = 30;
  /// Icons are kept at twice the 104 units they are drawn at (crisp on a 2x screen), whatever
  /// size the service sends.
  static constexpr int kIconPixels = 208;
  /// The most decoded icon pixels the panel keeps, in bytes; icons past it are cached on disk
  /// but not kept in memory (their rows show the placeholder).
  static constexpr size_t kMaxIconBytes = size_t(8) << 20;

  using Click = std::function<void(const GameInfo&)>;

  /// Keeps the key, builds the hidden panel, probes the documents folder, loads the cache and
  /// starts the queue's frame work. `dismissed` is called when the close button closes the panel.
  MoreGamesApp(std::string key, Click click, std::function<void()> dismissed);
  ~MoreGamesApp();

  void newGamesListFromServer(const MoreAppsList& list);
  std::shared_ptr<GameInfo> getGameInfo(int i) const;
  void show(engine::display::DisplayObject* clip);
  /// Closes the panel; true when it was open (the caller sends "moreAppsDismissed").
  bool hide();
  bool open() const { return view_->visible(); }
  bool enabled() const { return !viewList_.empty(); }

  // For tests.
  View& view() { return *view_; }
  const std::vector<std::string>& viewList() const { return viewList_; }
  const std::vector<std::shared_ptr<GameInfo>>& queue() const { return queue_; }
  std::shared_ptr<GameInfo> entry(const std::string& key) const;
  engine::platform::StoragePlace cachePlace() const { return place_; }
  /// Bytes of the decoded icons the entries hold now.
  size_t iconBytes() const;
  std::string indexFile() const;
  static std::string entryFolder(const GameInfo& g);
  /// One frame of the queue's work.
  void queueFrame();
  void redraw() { view_->redraw(viewList_); }

 private:
  void loadCache();
  void writeIndex(const std::vector<std::string>& keys);
  void iconFromDisk(const std::shared_ptr<GameInfo>& g);
  void enqueue(const std::shared_ptr<GameInfo>& g);
  void dequeue(const GameInfo* g);
  void download(const std::shared_ptr<GameInfo>& g);
  void downloaded(const std::shared_ptr<GameInfo>& g, const engine::platform::HttpResult& r);
  void dropCacheEntry(int64_t campaign, int64_t game);
  /// Gives `g` the icon as a bitmap unless that would pass kMaxIconBytes; false then.
  bool keepIcon(GameInfo& g, const engine::platform::Image& icon);

  std::string _zenlarkID;
  bool _externalWrite = false;
  engine::platform::StoragePlace place_ = engine::platform::StoragePlace::ApplicationStorage;
  std::map<std::string, std::shared_ptr<GameInfo>> table_;
  std::vector<std::string> viewList_;
  std::vector<std::shared_ptr<GameInfo>> queue_;
  std::map<const GameInfo*, engine::platform::HttpRequestHandle> loads_;
  std::unique_ptr<View> view_;
  engine::events::Connection tick_;
  engine::events::Lifetime lifetime_;
};

}  // namespace game::promotion
