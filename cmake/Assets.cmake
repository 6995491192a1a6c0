# The build's asset folder (COOKING_ASSET_DIR): the source assets/ tree, the fonts from Debian's
# font packages, and the symbol manifest written from the SVG art. Executables and tests that read
# assets add_dependencies(<target> cooking_assets).
set(COOKING_ASSET_DIR ${CMAKE_BINARY_DIR}/assets)

# Fonts: file name -> where the Debian package puts it.
set(cooking_font_dirs
  /usr/share/fonts/truetype/comfortaa /usr/share/fonts/truetype/noto /usr/share/fonts/opentype/noto)
set(cooking_fonts
  Comfortaa-Regular.ttf Comfortaa-Bold.ttf
  NotoSans-Regular.ttf NotoSans-Bold.ttf
  NotoSansArabic-Regular.ttf NotoSansArabic-Bold.ttf
  NotoSansThai-Regular.ttf NotoSansThai-Bold.ttf
  NotoSansDevanagari-Regular.ttf NotoSansDevanagari-Bold.ttf)
# The CJK faces are not copied whole: assets/fonts holds them cut down to the game's characters
# (tools/fonts/subset_cjk.py), 1.4 MB instead of 39.5 MB.
set(cooking_font_sources)
set(cooking_font_outputs)
foreach(font ${cooking_fonts})
  string(MAKE_C_IDENTIFIER ${font} font_var)
  find_file(COOKING_FONT_${font_var} ${font} PATHS ${cooking_font_dirs} NO_DEFAULT_PATH)
  if(NOT COOKING_FONT_${font_var})
    message(FATAL_ERROR "Font ${font} not found in ${cooking_font_dirs}: install fonts-noto-core "
                        "and fonts-comfortaa (scripts/setup.sh)")
  endif()
  list(APPEND cooking_font_sources ${COOKING_FONT_${font_var}})
  list(APPEND cooking_font_outputs ${COOKING_ASSET_DIR}/fonts/${font})
endforeach()
add_custom_command(OUTPUT ${cooking_font_outputs}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${COOKING_ASSET_DIR}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${cooking_font_sources} ${COOKING_ASSET_DIR}/fonts/
  DEPENDS ${cooking_font_sources}
  COMMENT "Copying fonts into the asset folder")

# The source assets, copied again whenever a file under assets/ changes.
file(GLOB_RECURSE cooking_asset_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
set(cooking_assets_stamp ${CMAKE_BINARY_DIR}/cooking_assets.stamp)
add_custom_command(OUTPUT ${cooking_assets_stamp}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${COOKING_ASSET_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/assets ${COOKING_ASSET_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${cooking_assets_stamp}
  DEPENDS ${cooking_asset_files}
  COMMENT "Copying assets into the asset folder")

# The symbol manifest, from the geometry of every SVG under assets/art.
add_executable(cooking_symbols ${PROJECT_SOURCE_DIR}/tools/symbols/main.cpp
                               ${PROJECT_SOURCE_DIR}/engine/media/svg_document.cpp
                               ${PROJECT_SOURCE_DIR}/engine/media/image.cpp)
target_include_directories(cooking_symbols PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(cooking_symbols PRIVATE PkgConfig::RSVG PkgConfig::CAIRO nlohmann_json::nlohmann_json)
file(GLOB_RECURSE cooking_svg_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/art/*.svg)
add_custom_command(OUTPUT ${COOKING_ASSET_DIR}/symbols.json
  COMMAND ${CMAKE_COMMAND} -E make_directory ${COOKING_ASSET_DIR}
  COMMAND cooking_symbols ${PROJECT_SOURCE_DIR}/assets/art ${COOKING_ASSET_DIR}/symbols.json
  DEPENDS cooking_symbols ${cooking_svg_files}
  COMMENT "Writing the symbol manifest")

add_custom_target(cooking_assets ALL
  DEPENDS ${cooking_font_outputs} ${cooking_assets_stamp} ${COOKING_ASSET_DIR}/symbols.json)
