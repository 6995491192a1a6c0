// The privacy window against a loopback web server: online it shows and caches the page, offline
// it shows the notice and retries five times, 240 ticks apart; a second start shows the cache.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "engine/media/text_engine.h"
#include "engine/platform/length_prefixed.h"
#include "engine/platform/url_opener.h"
#include "shell_fixture.h"

namespace shell_test {
namespace {

using engine::display::TextField;
using game::shell::PrivacyModel;
using game::shell::PrivacyPolicy;

std::string fullPage(size_t paragraphs = 40) {
  std::string html = "<html><head><script>alert(1)</script></head><body><h1>Privacy</h1>";
  for (size_t i = 0; i < paragraphs; ++i) {
    html += "<p>We keep no personal data of the player. Paragraph " + std::to_string(i) +
            " says so again, in more words, with a <a href=\"https://example.org/\">link</a>.</p>";
  }
  return html + "</body></html>";
}

class PrivacyWindow : public ShellFixture {
 protected:
  void SetUp() override {
    port = server.bind_to_any_port("127.0.0.1");
    server.Get("/privacypolicy-apps.html", [this](const httplib::Request&, httplib::Response& res) {
      ++hits;
      res.set_content(page, contentType);
      res.status = status;
    });
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ShellFixture::SetUp();
  }
  void TearDown() override {
    ShellFixture::TearDown();
    server.stop();
    thread.join();
  }
  std::string privacyAddress() override {
    return online ? "http://127.0.0.1:" + std::to_string(port) + "/privacypolicy-apps.html"
                  : "http://127.0.0.1:9/privacypolicy-apps.html";
  }
  /// Runs frame ticks until `done` or a real-time bound passes (web answers arrive in real time).
  template <class F>
  bool tickUntil(F done) {
    for (int i = 0; i < 2000 && !done(); ++i) {
      rt.advanceTicks(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }
  TextField& field() { return *PrivacyPolicy::INS().findAs<TextField>("txt"); }

  httplib::Server server;
  std::thread thread;
  int port = 0;
  std::atomic<int> hits{0};
  std::string page = fullPage();
  std::string contentType = "text/html; charset=utf-8";
  int status = 200;
  bool online = true;
};

TEST_F(PrivacyWindow, OnlineShowsAndCachesThenSecondStartShowsCache) {
  start();
  auto& window = PrivacyPolicy::INS();
  EXPECT_EQ(window.parent(), nullptr) << "hidden after start-up";
  ASSERT_TRUE(tickUntil([&] { return window.model().fullShown(); }));
  EXPECT_EQ(field().htmlText(), page);
  EXPECT_DOUBLE_EQ(field().y(), -340);
  EXPECT_EQ(field().text().find("alert"), std::string::npos) << "scripts are never shown";
  auto cached = engine::platform::readLengthPrefixedFile(
      engine::platform::StoragePlace::ApplicationStorage, PrivacyPolicy::kCacheFile);
  ASSERT_TRUE(cached);
  EXPECT_EQ(*cached, page);

  // A new process: the cache shows at once, before any answer.
  PrivacyPolicy::resetForTests();
  online = false;
  PrivacyPolicy::setPageAddress(privacyAddress());
  auto& again = PrivacyPolicy::INS();
  EXPECT_TRUE(again.model().fullShown());
  EXPECT_EQ(again.findAs<TextField>("txt")->htmlText(), page);
}

TEST_F(PrivacyWindow, OfflineShowsNoticeAndRetriesFiveTimes) {
  online = false;
  PrivacyPolicy::setPageAddress(privacyAddress());
  start();
  auto& window = PrivacyPolicy::INS();
  EXPECT_TRUE(window.model().noticeShown());
  EXPECT_EQ(field().text(), PrivacyModel::kNotice);
  EXPECT_FLOAT_EQ(field().format().size, 35);
  EXPECT_DOUBLE_EQ(field().fieldHeight(), 600);
  const int64_t first = rt.tick();
  std::vector<int64_t> at;
  int seen = window.downloads();
  for (int i = 0; i < 240 * 8; ++i) {
    rt.advanceTicks(1);
    if (window.downloads() != seen) {
      seen = window.downloads();
      at.push_back(rt.tick() - first);
    }
  }
  EXPECT_EQ(at, (std::vector<int64_t>{240, 480, 720, 960, 1200}));
  EXPECT_EQ(window.downloads(), 6);
}

// A short or failed answer never replaces a full page that is shown.
TEST_F(PrivacyWindow, ShortAnswerKeepsTheCachedPage) {
  ASSERT_TRUE(engine::platform::writeLengthPrefixedFile(
      engine::platform::StoragePlace::ApplicationStorage, PrivacyPolicy::kCacheFile, page));
  const std::string full = page;
  page = "<p>short</p>";
  start();
  auto& window = PrivacyPolicy::INS();
  ASSERT_TRUE(window.model().fullShown());
  ASSERT_TRUE(tickUntil([&] { return hits > 0 && window.downloads() >= 1; }));
  rt.advanceTicks(30);
  for (int i = 0; i < 50; ++i) {
    rt.advanceTicks(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_TRUE(window.model().fullShown());
  EXPECT_EQ(field().htmlText(), full);
  auto cached = engine::platform::readLengthPrefixedFile(
      engine::platform::StoragePlace::ApplicationStorage, PrivacyPolicy::kCacheFile);
  EXPECT_EQ(cached.value_or(""), full);
}

TEST_F(PrivacyWindow, NonHtmlAnswerIsNoPage) {
  contentType = "application/javascript";
  start();
  auto& window = PrivacyPolicy::INS();
  ASSERT_TRUE(tickUntil([&] { return hits > 0; }));
  for (int i = 0; i < 50; ++i) {
    rt.advanceTicks(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_TRUE(window.model().noticeShown());
}

// A page longer than the cache can hold is still shown; the cache keeps what it had.
TEST_F(PrivacyWindow, PageLongerThanTheCacheStillShows) {
  page = fullPage(800);
  ASSERT_GT(page.size(), 65535u);
  start();
  auto& window = PrivacyPolicy::INS();
  ASSERT_TRUE(tickUntil([&] { return window.model().fullShown(); }));
  EXPECT_EQ(field().htmlText(), page);
  EXPECT_LT(window.model().lowerBound(), -340);
  auto cached = engine::platform::readLengthPrefixedFile(
      engine::platform::StoragePlace::ApplicationStorage, PrivacyPolicy::kCacheFile);
  EXPECT_EQ(cached.value_or("none"), "");
}

TEST_F(PrivacyWindow, ShowDragAndClose) {
  start();
  auto& window = PrivacyPolicy::INS();
  ASSERT_TRUE(tickUntil([&] { return window.model().fullShown(); }));
  toTitle();
  rt.advanceTicks(1);
  tapOn("privacy_btn");
  ASSERT_EQ(window.parent(), &rt.stage());
  EXPECT_DOUBLE_EQ(window.x(), 640);
  EXPECT_DOUBLE_EQ(window.y(), 384);
  // Drag up by 200: the text follows, the knob moves down.
  rt.pointerDown(600, 500);
  rt.turn();
  rt.pointerMove(600, 300);
  rt.advanceTicks(2);
  EXPECT_DOUBLE_EQ(field().y(), -540);
  EXPECT_GT(window.findAs<engine::display::DisplayObject>("btnScroll")->y(), -260);
  rt.pointerUp(600, 300);
  rt.advanceTicks(1);
  // Down past the top stops at the top.
  rt.pointerDown(600, 100);
  rt.turn();
  rt.pointerMove(600, 700);
  rt.advanceTicks(2);
  EXPECT_DOUBLE_EQ(field().y(), -340);
  EXPECT_DOUBLE_EQ(window.findAs<engine::display::DisplayObject>("btnScroll")->y(), -260);
  rt.pointerUp(600, 700);
  rt.advanceTicks(1);
  // The close button closes without starting a drag.
  auto close = window.findAs<engine::display::DisplayObject>("btnClose");
  auto b = close->getBounds(nullptr);
  tapAt(b.x + b.width / 2, b.y + b.height / 2);
  EXPECT_EQ(window.parent(), nullptr);
  EXPECT_FALSE(window.model().dragging());
}

// Links of the page, found where the text engine lays them out: a tap opens an http or https one,
// a drag that starts on one only scrolls, and links of other schemes are never opened.
class PrivacyLinks : public PrivacyWindow {
 protected:
  void SetUp() override {
    page =
        "<html><body><p>Read <a href=\"https://example.org/policy\">Readmore</a> or "
        "<a href=\"javascript:alert(1)\">Dangerscript</a> or "
        "<a href=\"file:///etc/passwd\">Localfile</a> here.</p>" +
        fullPage().substr(std::string("<html>").size());
    PrivacyWindow::SetUp();
    engine::display::setTextLayout(&textEngine());
    engine::platform::setUrlOpenerHook([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  void TearDown() override {
    engine::platform::setUrlOpenerHook(nullptr);
    PrivacyWindow::TearDown();
    engine::display::setTextLayout(nullptr);
  }
  static engine::media::TextEngine& textEngine() {
    static engine::media::TextEngine engine(COOKING_ASSET_DIR "/fonts");
    return engine;
  }
  /// The window shown over the title with the downloaded page.
  void showWindow() {
    start();
    ASSERT_TRUE(tickUntil([&] { return PrivacyPolicy::INS().model().fullShown(); }));
    toTitle();
    rt.advanceTicks(1);
    tapOn("privacy_btn");
    ASSERT_EQ(PrivacyPolicy::INS().parent(), &rt.stage());
  }
  /// The stage point at the middle of the laid-out word `word`, as the renderer draws it.
  engine::display::Point middleOf(const std::string& word) {
    TextField& f = field();
    auto laid =
        textEngine().layoutHtmlRich(f.htmlText(), f.format(), f.wrapWidth(), f.styleSheet());
    const float textWidth = float(f.fieldWidth()) - 4;
    for (size_t i = 0; i < laid.lines.size(); ++i) {
      for (const auto& run : laid.lines[i].runs) {
        if (run.text.find(word) == std::string::npos) continue;
        return f.localToGlobal({2 + laid.lineOffset(i, textWidth) + run.x + run.width / 2,
                                2 + laid.lines[i].y + laid.lines[i].height / 2});
      }
    }
    ADD_FAILURE() << word << " is not in the laid-out page";
    return {};
  }
  void press(engine::display::Point at, std::vector<engine::display::Point> moves) {
    rt.pointerDown(at.x, at.y);
    for (auto m : moves) rt.pointerMove(m.x, m.y);
    const auto end = moves.empty() ? at : moves.back();
    rt.pointerUp(end.x, end.y);
    rt.turn();
  }
  std::vector<std::string> opened;
};

TEST_F(PrivacyLinks, TapOnALinkOpensIt) {
  showWindow();
  const auto link = middleOf("Readmore");
  press(link, {});
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/policy"}));
  // A finger that shakes a little still taps.
  press(link, {{link.x + 3, link.y + 2}});
  EXPECT_EQ(opened.size(), 2u);
  // Plain text next to it opens nothing.
  press(middleOf("Read "), {});
  EXPECT_EQ(opened.size(), 2u);
}

TEST_F(PrivacyLinks, DragStartingOnALinkScrollsAndOpensNothing) {
  showWindow();
  const auto link = middleOf("Readmore");
  rt.pointerDown(link.x, link.y);
  rt.turn();
  rt.pointerMove(link.x, link.y - 100);
  rt.advanceTicks(2);
  rt.pointerUp(link.x, link.y - 100);
  rt.advanceTicks(1);
  EXPECT_DOUBLE_EQ(field().y(), -440) << "the drag scrolled the text";
  EXPECT_TRUE(opened.empty());
  // Away and back again before the finger lifts: still a drag, not a tap.
  const auto moved = middleOf("Readmore");
  press(moved, {{moved.x, moved.y + 60}, {moved.x, moved.y}});
  EXPECT_TRUE(opened.empty());
}

TEST_F(PrivacyLinks, LinksOfOtherSchemesAreNeverOpened) {
  showWindow();
  for (const char* word : {"Dangerscript", "Localfile"}) press(middleOf(word), {});
  EXPECT_TRUE(opened.empty());
  EXPECT_NE(field().htmlText().find("javascript:"), std::string::npos) << "the page holds them";
}

}  // namespace
}  // namespace shell_test
