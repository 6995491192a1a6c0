/*
 * Checks how SVG art is measured, rasterized and exported to a manifest. The SvgDocument tests
 * load fixtures or parse inline markup and compare the ink bounds, in user units, with the pixels
 * of the raster image, whose origin ties the two together. The last test runs the symbols tool as
 * a separate process over a good and a broken art folder, then reads back its exit status, its
 * JSON and its error output.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/media/svg_document.h"

namespace engine::media {
namespace {

const std::string kFixtures = COOKING_SOURCE_DIR "/tests/media/fixtures";

TEST(SvgDocument, BoundsComeFromTheGeometryInUserUnits) {
  const auto doc = SvgDocument::load(kFixtures + "/good/centered.svg");
  EXPECT_DOUBLE_EQ(doc.viewBox().x, -50);
  EXPECT_DOUBLE_EQ(doc.viewBox().width, 100);
  EXPECT_DOUBLE_EQ(doc.bounds().x, -30);
  EXPECT_DOUBLE_EQ(doc.bounds().y, -20);
  EXPECT_DOUBLE_EQ(doc.bounds().width, 60);
  EXPECT_DOUBLE_EQ(doc.bounds().height, 40);
  // Without a viewBox the width and height are the user space; the stroke counts as ink.
  const auto sized = SvgDocument::load(kFixtures + "/good/sub/sized.svg");
  EXPECT_DOUBLE_EQ(sized.viewBox().width, 64);
  EXPECT_DOUBLE_EQ(sized.bounds().x, 0);
  EXPECT_DOUBLE_EQ(sized.bounds().width, 64);  // clipped to the viewport
}

TEST(SvgDocument, RasterizesAroundTheRegistrationPoint) {
  const auto doc = SvgDocument::load(kFixtures + "/good/centered.svg");
  for (double scale : {1.0, 2.0}) {
    const Image image = doc.rasterize(scale);
    // The image covers the ink, not the viewBox: 60 by 40 units become 120 by 80 pixels at scale
    // 2, while the origin stays in user units at both scales.
    EXPECT_EQ(image.width, int(60 * scale));
    EXPECT_EQ(image.height, int(40 * scale));
    EXPECT_FLOAT_EQ(image.originX, -30);
    EXPECT_FLOAT_EQ(image.originY, -20);
    // The pixel at the registration point (0, 0) is the rectangle's red, fully opaque.
    const uint8_t* p = image.at(int(30 * scale), int(20 * scale));
    EXPECT_EQ(p[0], 0xe0);
    EXPECT_EQ(p[1], 0x40);
    EXPECT_EQ(p[3], 255);
    // The rectangle fills its own bounds, so every pixel must count as opaque; a margin or a soft
    // edge would lower the count.
    EXPECT_EQ(countOpaque(image, 254), image.width * image.height);
  }
}

// Masked and clipped art keeps every pixel it draws: the library's own measure shifts such a
// group by the mask's corner, which cropped a masked picture to its lower right quarter.
TEST(SvgDocument, MaskedAndClippedArtKeepsItsWholeInk) {
  // The tag is left open on purpose: the text appended after it below starts with the closing
  // "/>".
  const std::string circle = R"svg(<circle cx="0" cy="0" r="40" fill="#e04020")svg";
  const std::string masked =
      R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -50 100 100"><defs>)svg"
      R"svg(<mask id="m" maskUnits="userSpaceOnUse" x="-50" y="-50" width="100" height="100">)svg"
      R"svg(<rect x="-50" y="-50" width="100" height="100" fill="#fff"/>)svg"
      R"svg(<circle cx="30" cy="-30" r="12" fill="#000"/></mask></defs>)svg"
      R"svg(<g mask="url(#m)">)svg" +
      circle + R"svg(/></g></svg>)svg";
  const std::string clipped =
      R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -50 100 100"><defs>)svg"
      R"svg(<clipPath id="c"><rect x="-45" y="-45" width="90" height="60"/></clipPath></defs>)svg"
      R"svg(<g clip-path="url(#c)">)svg" +
      circle + R"svg(/></g></svg>)svg";
  struct Case {
    const std::string* svg;
    SvgRect ink;
  };
  // The mask's black hole bites into the circle's upper right but misses its outermost points, so
  // the ink stays 80 by 80. The clip spans y from -45 to 15 and cuts the circle to -40..15, a
  // height of 55.
  for (const Case& c : {Case{&masked, {-40, -40, 80, 80}}, Case{&clipped, {-40, -40, 80, 55}}}) {
    const auto doc = SvgDocument::parse(*c.svg, "art.svg");
    EXPECT_NEAR(doc.bounds().x, c.ink.x, 1);
    EXPECT_NEAR(doc.bounds().y, c.ink.y, 1);
    EXPECT_NEAR(doc.bounds().width, c.ink.width, 1);
    EXPECT_NEAR(doc.bounds().height, c.ink.height, 1);
    // The circle's left edge, left of and above the origin, is drawn.
    const Image image = doc.rasterize(1);
    // User units become pixels by subtracting the origin: with an origin of -40, -40 the point
    // (-35, 0) is pixel (5, 40).
    const uint8_t* left = image.at(int(-35 - image.originX), int(-image.originY));
    EXPECT_EQ(left[3], 255);
  }
}

// Half-transparent shapes keep their whole ink too: the library's measure shifted a glow that
// is the widest shape of its picture and cut its left part away.
TEST(SvgDocument, HalfTransparentArtKeepsItsWholeInk) {
  const std::string head =
      R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-160 -34 320 68">)svg";
  const std::string glow =
      head + R"svg(<ellipse cx="0" cy="0" rx="150" ry="26" fill="#F2553D" opacity="0.35"/>)svg" +
      R"svg(<ellipse cx="0" cy="0" rx="60" ry="10" fill="none" stroke="#FFC21F" stroke-width="6"/>)svg" +
      "</svg>";
  const std::string alone =
      head + R"svg(<ellipse cx="0" cy="-12" rx="112" ry="20" fill="#FFC21F" opacity="0.75"/>)svg" +
      "</svg>";
  struct Case {
    const std::string* svg;
    SvgRect ink;
  };
  // In the first picture the stroked ellipse reaches only 63 units sideways, so the glow alone
  // sets the bounds. In the second the ellipse is centred at y -12 with a radius of 20, so its ink
  // runs from -32 to 8.
  for (const Case& c : {Case{&glow, {-150, -26, 300, 52}}, Case{&alone, {-112, -32, 224, 40}}}) {
    const auto doc = SvgDocument::parse(*c.svg, "art.svg");
    EXPECT_NEAR(doc.bounds().x, c.ink.x, 1);
    EXPECT_NEAR(doc.bounds().y, c.ink.y, 1);
    EXPECT_NEAR(doc.bounds().width, c.ink.width, 1);
    EXPECT_NEAR(doc.bounds().height, c.ink.height, 1);
  }
}

TEST(SvgDocument, MissingOrBrokenFilesAreErrorsNamingTheFile) {
  for (const std::string file : {"/good/missing.svg", "/broken/bad.svg", "/broken/notsvg.svg"}) {
    try {
      SvgDocument::load(kFixtures + file);
      ADD_FAILURE() << "expected an error for " << file;
    } catch (const std::runtime_error& e) {
      // The message must hold the whole path, not just the file name. An exception of a type not
      // derived from std::runtime_error is not caught here and fails the test as well.
      EXPECT_NE(std::string(e.what()).find(kFixtures + file), std::string::npos) << e.what();
    }
  }
}

TEST(SvgDocument, ExternalReferencesAreNotLoaded) {
  const std::string svg =
      "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
      "viewBox='0 0 10 10'><image xlink:href='file:///etc/hostname' width='10' height='10'/>"
      "<rect width='2' height='2'/></svg>";
  const auto doc = SvgDocument::parse(svg, "inline");
  EXPECT_NO_THROW(doc.rasterize(1));
}

// Runs the symbols tool through the shell and returns what it wrote to standard error, which is
// redirected to a log beside the output file. The status is the raw result of std::system, so
// callers only compare it with zero. The single quotes keep paths with spaces in one piece, but a
// path must not itself contain a single quote.
std::string runTool(const std::string& artDir, const std::string& out, int* status) {
  const std::string log = out + ".log";
  const std::string cmd =
      std::string(COOKING_SYMBOLS_TOOL) + " '" + artDir + "' '" + out + "' 2> '" + log + "'";
  *status = std::system(cmd.c_str());
  std::ifstream in(log);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(SymbolsTool, WritesTheManifestAndFailsOnBrokenArt) {
  // The process id in the name keeps test processes that run at the same time out of each other's
  // folder.
  const auto dir = std::filesystem::temp_directory_path() /
                   ("cooking_symbols_test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  int status = 0;
  runTool(kFixtures + "/good", (dir / "symbols.json").string(), &status);
  // Stops here on failure, because parsing a manifest that was not written would throw.
  ASSERT_EQ(status, 0);
  std::ifstream in(dir / "symbols.json");
  const auto json = nlohmann::json::parse(in);
  const auto& centered = json["symbols"]["centered"];
  EXPECT_EQ(centered["file"], "art/centered.svg");
  EXPECT_EQ(centered["bounds"], (nlohmann::json{-30.0, -20.0, 60.0, 40.0}));
  // A symbol's key is its path below the art folder without the extension, so art in subfolders
  // keeps the folder in its name.
  EXPECT_EQ(json["symbols"]["sub/sized"]["file"], "art/sub/sized.svg");

  const std::string log = runTool(kFixtures + "/broken", (dir / "broken.json").string(), &status);
  EXPECT_NE(status, 0);
  // Both broken files must be named after a single run, so the tool may not stop at the first one.
  EXPECT_NE(log.find("bad.svg"), std::string::npos) << log;
  EXPECT_NE(log.find("notsvg.svg"), std::string::npos) << log;
  // A failed run must not leave a manifest that a later step could take for a good one.
  EXPECT_FALSE(std::filesystem::exists(dir / "broken.json"));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine::media
