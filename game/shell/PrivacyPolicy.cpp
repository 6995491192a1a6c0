#include "game/shell/PrivacyPolicy.h"

#include <build_settings.h>

#include <cmath>

#include "engine/display/shape.h"
#include "engine/display/stage.h"
#include "engine/display/text_field.h"
#include "engine/log/log.h"
#include "engine/media/html_text.h"
#include "engine/platform/length_prefixed.h"
#include "engine/platform/url_opener.h"
#include "engine/runtime/runtime.h"

namespace game::shell {

using engine::display::DisplayObject;
using engine::display::TextField;
using engine::events::Event;
namespace ev = engine::events;

namespace {

std::shared_ptr<PrivacyPolicy>& slot() {
  static std::shared_ptr<PrivacyPolicy> window;
  return window;
}

std::string& pageAddress() {
  static std::string address = build_settings::kPrivacyUrl;
  return address;
}

// The plain text of a page as the field lays it out (for its height).
std::string plainOf(const std::string& html, const engine::display::TextFormat& format) {
  engine::media::SpanStyle base;
  base.font = format.font;
  base.size = format.size;
  std::string plain;
  for (const auto& span : engine::media::parseHtml(html, base)) plain += span.text;
  return plain;
}

// Where the text shows, in the window's units (the field's mask).
constexpr engine::display::Rect kPaper{-376, -350, 752, 700};

}  // namespace

PrivacyPolicy& PrivacyPolicy::INS() {
  auto& window = slot();
  if (!window) {
    window = std::make_shared<PrivacyPolicy>();
    window->start();
  }
  return *window;
}

void PrivacyPolicy::resetForTests() {
  if (auto& window = slot()) {
    window->request_.cancel();
    window->destroy();
    window.reset();
  }
}

void PrivacyPolicy::setPageAddress(std::string url) {
  pageAddress() = std::move(url);
}

PrivacyPolicy::PrivacyPolicy()
    : Clip("shell.McWin"),
      model_([this] {
        auto field = findAs<TextField>("txt");
        return field ? field->y() : PrivacyModel::kFullTextY;
      }()),
      address_(pageAddress()) {
  setName("McWin");
}

PrivacyPolicy::~PrivacyPolicy() = default;

void PrivacyPolicy::start() {
  // Frame ticks reach objects on the stage only; the window counts its retries while hidden too,
  // so it listens on the stage itself.
  if (auto* runtime = engine::Runtime::currentOrNull()) {
    tick_ = runtime->stage().on(
        ev::ENTER_FRAME, [this](Event&) { frameTick(); }, {}, guard());
  }
  if (auto field = findAs<TextField>("txt")) {
    field->setMultiline(true);
    field->setWordWrap(true);
    // The text shows on the paper only, wherever it has been scrolled to.
    auto paper = std::make_shared<engine::display::Shape>();
    paper->setName("paper");
    paper->fillRect(kPaper, 0xFFFFFFFF);
    paper->setVisible(false);
    addChild(paper);
    field->setMask(paper);
  }
  applyText(engine::platform::readLengthPrefixedFile(
      engine::platform::StoragePlace::ApplicationStorage, kCacheFile));
  download();
}

void PrivacyPolicy::applyText(const std::optional<std::string>& text) {
  auto field = findAs<TextField>("txt");
  switch (model_.classify(text)) {
    case PrivacyModel::Apply::KeepFull:
      engine::log::debug("[PrivacyPolicy] no full page in the answer; the shown page stays");
      return;
    case PrivacyModel::Apply::Notice: {
      model_.showNotice();
      links_.reset();
      if (field) {
        field->setFieldSize(field->fieldWidth(), PrivacyModel::kNoticeHeight);
        auto format = field->format();
        format.size = float(PrivacyModel::kNoticeTextSize);
        field->setFormat(format);
        field->setText(std::string(PrivacyModel::kNotice));
      }
      engine::log::event("privacy", {{"shown", "notice"}});
      break;
    }
    case PrivacyModel::Apply::Full: {
      double textHeight = 0;
      links_.reset();
      if (field) {
        field->setY(PrivacyModel::kFullTextY);
        field->setFieldSize(field->fieldWidth(), PrivacyModel::kFullFieldHeight);
        field->setStyleSheet(kLinkStyle);
        field->setHtmlText(*text, plainOf(*text, field->format()));
        textHeight = field->textHeight();
        field->setFieldSize(field->fieldWidth(), textHeight + 100);
      }
      if (!engine::platform::writeLengthPrefixedFile(
              engine::platform::StoragePlace::ApplicationStorage, kCacheFile, *text)) {
        // A page too long for the cache format is still shown; the old cache stays.
        engine::log::debug("[PrivacyPolicy] page not cached (" + std::to_string(text->size()) +
                           " bytes)");
      }
      model_.showFull(textHeight);
      engine::log::event("privacy", {{"shown", "page"}, {"bytes", int64_t(text->size())}});
      break;
    }
  }
  placeField();
}

void PrivacyPolicy::placeField() {
  if (auto field = findAs<TextField>("txt")) field->setY(model_.fieldY());
  if (auto knob = getChildByName("btnScroll")) knob->setY(model_.knobY());
}

void PrivacyPolicy::download() {
  ++downloads_;
  engine::platform::HttpRequest request;
  request.url = address_;
  request.hideAddress = true;  // a build setting: never written to a log
  request.maxBodyBytes = size_t(4) << 20;
  request_ = engine::platform::HttpClient::instance().send(
      std::move(request), owner_token_,
      [this](const engine::platform::HttpResult& result) { received(result); });
}

void PrivacyPolicy::received(const engine::platform::HttpResult& result) {
  auto page = pageFromAnswer(result.ok(), result.status, result.contentType, result.body);
  if (!result.ok()) {
    // The address is a build setting: only the failure is logged.
    engine::log::debug(std::string("[errorPrivacyLoad]: ") +
                       engine::platform::failureName(result.failure) + " status " +
                       std::to_string(result.status));
    return;
  }
  if (!page) engine::log::debug("[errorPrivacyLoad]: the answer is no page");
  applyText(page);
}

void PrivacyPolicy::frameTick() {
  if (model_.tickRetry()) download();
  if (model_.dragging()) {
    if (auto* stage = this->stage()) {
      pointerMoved(stage->mouseX(), stage->mouseY());
      model_.dragTo(stage->mouseY());
      placeField();
    }
  }
}

void PrivacyPolicy::show(DisplayObject& container) {
  auto* stage = container.stage();
  if (!stage) {
    engine::log::debug("[PrivacyPolicy] show: the container is not on the stage");
    return;
  }
  stage->addChild(shared_from_this());
  setPosition(stage->stageWidth() / 2, stage->stageHeight() / 2);
  setScale(stage->stageHeight() / 768.0);
  if (!pointerListeners_) {
    pointerListeners_ = true;
    down_ = on(
        ev::MOUSE_DOWN, [this](Event& e) { pointerDown(e); }, {}, guard());
    up_ = stage->on(
        ev::MOUSE_UP, [this](Event& e) { pointerUp(e); }, {}, guard());
    // A press that wanders off and back between two frame ticks is a drag, not a tap.
    move_ = stage->on(
        ev::MOUSE_MOVE,
        [this](Event& e) {
          if (auto* p = dynamic_cast<ev::PointerEvent*>(&e)) pointerMoved(p->stageX, p->stageY);
        },
        {}, guard());
  }
  engine::log::event("dialog", {{"shown", "privacy"}});
}

void PrivacyPolicy::hide() {
  if (parent()) engine::log::event("dialog", {{"shown", "off"}, {"was", "privacy"}});
  removeFromParent();
}

void PrivacyPolicy::pointerDown(Event& e) {
  e.stopImmediatePropagation();
  auto* stage = this->stage();
  const double y = stage ? stage->mouseY() : 0;
  auto* target = e.target<DisplayObject>();
  auto close = getChildByName("btnClose");
  const bool onClose =
      target && close &&
      (target == close.get() ||
       (close->isContainer() &&
        std::static_pointer_cast<engine::display::Container>(close)->contains(*target)));
  if (onClose) {
    press_ = {};
    hide();
    return;
  }
  model_.beginDrag(y);
  // The press may be a tap on a link: remember where it went down, in the field's units as the
  // text stands now (a drag moves the field afterwards).
  press_ = {};
  auto field = findAs<TextField>("txt");
  if (stage && field && model_.fullShown()) {
    auto* pointer = dynamic_cast<ev::PointerEvent*>(&e);
    const double x = pointer ? pointer->stageX : stage->mouseX();
    const double sy = pointer ? pointer->stageY : y;
    // Text scrolled off the paper is hidden: a press there finds no link.
    const auto onWindow = globalToLocal({x, sy});
    const bool onPaper = kPaper.contains(onWindow.x, onWindow.y);
    const auto local = field->globalToLocal({x, sy});
    press_ = {.active = onPaper, .stageX = x, .stageY = sy, .fieldX = local.x, .fieldY = local.y};
  }
}

void PrivacyPolicy::pointerMoved(double stageX, double stageY) {
  if (press_.active && std::hypot(stageX - press_.stageX, stageY - press_.stageY) > kTapSlop)
    press_.moved = true;
}

void PrivacyPolicy::pointerUp(Event& e) {
  model_.endDrag();
  if (!press_.active) return;
  if (auto* pointer = dynamic_cast<ev::PointerEvent*>(&e))
    pointerMoved(pointer->stageX, pointer->stageY);
  const Press press = press_;
  press_ = {};
  if (press.moved || !parent()) return;
  const std::string href = linkAt(press.fieldX, press.fieldY);
  if (href.empty()) return;
  // The page's links were filtered when it was parsed; check again before leaving the app.
  if (!engine::media::isAllowedLink(href)) {
    engine::log::debug("[PrivacyPolicy] link refused");
    return;
  }
  engine::platform::openUrl(href);  // logs what it opens
}

std::string PrivacyPolicy::linkAt(double fieldX, double fieldY) {
  auto field = findAs<TextField>("txt");
  if (!field || !field->isHtml()) return {};
  if (!links_) {
    // The same layout the renderer draws: the field's HTML text, format, style sheet and width.
    auto* engine = dynamic_cast<engine::media::TextEngine*>(&engine::display::textLayout());
    if (!engine) {
      engine::log::debug("[PrivacyPolicy] no text engine: links cannot be found");
      return {};
    }
    links_ = engine->layoutHtmlRich(field->htmlText(), field->format(), field->wrapWidth(),
                                    field->styleSheet());
  }
  // The text is drawn inside a 2-unit inset of the field's box.
  constexpr double kInset = 2;
  return links_->linkAt(float(fieldX - kInset), float(fieldY - kInset),
                        float(field->fieldWidth() - 2 * kInset));
}

}  // namespace game::shell
