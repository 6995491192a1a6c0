# Identifiers of outside services are build settings with harmless defaults; no real secret is
# committed. They reach the code through the generated header <build_settings.h> and are never logged.
set(COOKING_ADMOB_UNIT_ID "test-interstitial-unit" CACHE STRING "Interstitial ad unit id (Android)")
set(COOKING_PROMO_GAME_KEY "test-game-key" CACHE STRING "Promotion service game key")
set(COOKING_PROMO_HOST "http://127.0.0.1:8765/" CACHE STRING "Promotion service base address")
set(COOKING_CHARTBOOST_APP_ID "test-app-id" CACHE STRING "Second ad network app id (Android)")
set(COOKING_CHARTBOOST_SIGNATURE "test-signature" CACHE STRING "Second ad network app signature (Android)")
set(COOKING_CHARTBOOST_IOS_APP_ID "" CACHE STRING "Second ad network app id (iOS)")
set(COOKING_CHARTBOOST_IOS_SIGNATURE "" CACHE STRING "Second ad network app signature (iOS)")
set(COOKING_PRIVACY_URL "https://127.0.0.1:8766/privacypolicy-apps.html" CACHE STRING "Privacy page address")

configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in ${CMAKE_BINARY_DIR}/generated/build_settings.h @ONLY)
add_library(cooking_settings INTERFACE)
target_include_directories(cooking_settings INTERFACE ${CMAKE_BINARY_DIR}/generated)
