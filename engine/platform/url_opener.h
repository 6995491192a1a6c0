// Opening a link in the system (store pages, the studio's pages).
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine::platform {

/// Whether `url` may be opened: http, https, market: and the app-store schemes itms-apps: and
/// itms-appss:, with no spaces or control characters.
bool isOpenableUrl(std::string_view url);

/// Opens an allowed link with SDL_OpenURL (or the hook); refuses and logs any other. Returns
/// whether it was handed on.
bool openUrl(std::string_view url);

/// Replaces the real opener (tests record instead of opening). nullptr restores SDL_OpenURL.
void setUrlOpenerHook(std::function<bool(const std::string& url)> hook);

}  // namespace engine::platform
