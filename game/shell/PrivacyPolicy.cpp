#include "game/shell/PrivacyPolicy.h"

#include <build_settings.h>

#include "engine/display/shape.h"
#include "engine/display/stage.h"
#include "engine/display/text_field.h"
#include "engine/log/log.h"
#include "engine/media/html_text.h"
#include "engine/platform/length_prefixed.h"
#include "engine/time/runtime.h"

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
    paper->fillRect({-500, -350, 920, 700}, 0xFFFFFFFF);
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
  auto knob = getChildByName("btnScroll");
  switch (model_.classify(text)) {
    case PrivacyModel::Apply::KeepFull:
      engine::log::debug("[PrivacyPolicy] no full page in the answer; the shown page stays");
      return;
    case PrivacyModel::Apply::Notice: {
      model_.showNotice();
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
      if (field) {
        field->setY(PrivacyModel::kFullTextY);
        field->setFieldSize(field->fieldWidth(), PrivacyModel::kFullFieldHeight);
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
  (void)knob;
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
        ev::MOUSE_UP, [this](Event&) { model_.endDrag(); }, {}, guard());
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
    hide();
    return;
  }
  model_.beginDrag(y);
}

}  // namespace game::shell
