/*
 * Hands a link to the system only when it starts with an allowed scheme and holds no space or
 * control byte. openUrl checks first, then logs the event, then calls the hook if one is set and
 * SDL otherwise, so a hook too receives only accepted links.
 */
#include "engine/platform/url_opener.h"

#include <SDL.h>

#include "engine/log/log.h"
#include "engine/platform/ascii.h"

namespace engine::platform {
namespace {

std::function<bool(const std::string&)>& openerHook() {
  static std::function<bool(const std::string&)> hook;
  return hook;
}

}  // namespace

bool isOpenableUrl(std::string_view url) {
  // Read as unsigned because bytes from 0x80 up would be negative in a signed char and fail the c
  // <= 0x20 test.
  for (unsigned char c : url) {
    if (c <= 0x20 || c == 0x7F) return false;
  }
  static constexpr std::string_view kAllowed[] = {"http://", "https://", "market://",
                                                  "itms-apps://", "itms-appss://"};
  for (std::string_view prefix : kAllowed) {
    if (ascii::startsWithIgnoringCase(url, prefix) && url.size() > prefix.size()) return true;
  }
  return false;
}

bool openUrl(std::string_view url) {
  if (!isOpenableUrl(url)) {
    engine::log::debug("[Url] refused to open a link that is not a web or store address");
    return false;
  }
  const std::string text(url);
  engine::log::event("open_url", {{"url", text}});
  if (auto& hook = openerHook()) return hook(text);
  if (SDL_OpenURL(text.c_str()) != 0) {
    engine::log::debug(std::string("[Url] could not open link: ") + SDL_GetError());
    return false;
  }
  return true;
}

void setUrlOpenerHook(std::function<bool(const std::string& url)> hook) {
  openerHook() = std::move(hook);
}

}  // namespace engine::platform
