/*
 * Checks how clip and symbol data turns into objects. JSON text goes through a library, which
 * returns a list of messages and keeps the entries it could read; a Runtime then makes objects by
 * name from registered classes, clips or symbols. The first tests use a library alone, the later
 * ones go through a Runtime and its registry. Data has to be loaded or registered before an object
 * is made from it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/class_registry.h"
#include "engine/assets/clip_library.h"
#include "engine/assets/symbol_library.h"
#include "engine/display/clip.h"
#include "engine/display/shape.h"
#include "engine/runtime/runtime.h"
#include "tests/engine/case_name.h"

using namespace engine;
using namespace engine::assets;

namespace {

// A clip file with one mistake, and the part of the message that has to point at it.
struct BadClip {
  const char* name;
  const char* text;
  const char* field;  // must appear in the message, with the file and the clip
  friend void PrintTo(const BadClip& c, std::ostream* os) { *os << c.name; }
};

class ClipValidation : public ::testing::TestWithParam<BadClip> {};

TEST_P(ClipValidation, NamesFileClipAndField) {
  ClipLibrary lib;
  auto errors = lib.loadText(GetParam().text, "art/bowl.json");
  ASSERT_FALSE(errors.empty()) << GetParam().text;
  const std::string& e = errors.front();
  EXPECT_NE(e.find("art/bowl.json"), std::string::npos) << e;
  EXPECT_NE(e.find(GetParam().field), std::string::npos) << e;
  EXPECT_FALSE(lib.contains("c.bowl")) << "a clip with errors is not added";
}

// Puts a body into a file with the one clip c.bowl. The pieces are joined as adjacent string
// literals, so body must be a literal itself.
#define CLIP(body) "{\"clips\": {\"c.bowl\": " body "}}"
// Frames count from 1, so label or script 4 is past the end of a 3-frame clip, while layers,
// keyframes and commands are numbered from 0 in messages: the second keyframe is keyframes[1].
INSTANTIATE_TEST_SUITE_P(
    Table, ClipValidation,
    ::testing::Values(
        BadClip{"not json", "{not json", "not valid JSON"},
        BadClip{"no clips member", "{\"clip\": {}}", "clips"},
        BadClip{"no frames", CLIP("{}"), "clip c.bowl: frames"},
        BadClip{"zero frames", CLIP("{\"frames\": 0}"), "c.bowl: frames"},
        BadClip{"fractional frames", CLIP("{\"frames\": 2.5}"), "c.bowl: frames"},
        BadClip{"label past the end", CLIP("{\"frames\": 3, \"labels\": {\"x\": 4}}"),
                "c.bowl: labels.x"},
        BadClip{"two keyframes on one frame",
                CLIP("{\"frames\": 3, \"layers\": [{\"keyframes\": [{\"frame\": 1}, "
                     "{\"frame\": 1}]}]}"),
                "layers[0].keyframes[1].frame"},
        BadClip{"symbol not a name",
                CLIP("{\"frames\": 3, \"layers\": [{\"keyframes\": [{\"frame\": 1, "
                     "\"symbol\": 5}]}]}"),
                "layers[0].keyframes[0].symbol"},
        BadClip{"x not a number",
                CLIP("{\"frames\": 3, \"layers\": [{\"keyframes\": [{\"frame\": 1, "
                     "\"symbol\": \"s\", \"x\": \"left\"}]}]}"),
                "layers[0].keyframes[0].x"},
        BadClip{"script past the end", CLIP("{\"frames\": 3, \"scripts\": {\"4\": [\"stop\"]}}"),
                "scripts.4"},
        BadClip{"unknown command", CLIP("{\"frames\": 3, \"scripts\": {\"1\": [\"jump\"]}}"),
                "scripts.1[0]"},
        BadClip{"goto to an unknown label",
                CLIP("{\"frames\": 3, \"scripts\": {\"1\": [{\"gotoAndStop\": \"end\"}]}}"),
                "scripts.1[0].gotoAndStop"},
        BadClip{"call on an unknown target",
                CLIP("{\"frames\": 3, \"scripts\": {\"1\": [{\"call\": \"f\", \"on\": "
                     "\"aunt\"}]}}"),
                "scripts.1[0].on"},
        BadClip{"unknown member", CLIP("{\"frames\": 3, \"sripts\": {}}"), "c.bowl: sripts"}),
    cooking::test::CaseName{});

TEST(ClipLibraryLoad, KeyframesBecomePlacementsAndMissingFilesAreErrors) {
  ClipLibrary lib;
  auto errors = lib.loadText(R"({"clips": {"c.bowl": {"frames": 10, "labels": {"mix": 5},
      "layers": [
        {"keyframes": [{"frame": 1, "symbol": "bowl", "name": "bowl", "x": 5},
                       {"frame": 4, "symbol": "bowl", "name": "bowl", "y": 9, "tween": true},
                       {"frame": 8, "symbol": "bowl", "name": "bowl", "x": 50},
                       {"frame": 9}]},
        {"keyframes": [{"frame": 2, "symbol": "spoon"}, {"frame": 6, "symbol": "fork"}]}]}}})",
                             "ok.json");
  ASSERT_TRUE(errors.empty()) << errors.front();
  auto t = lib.find("c.bowl");
  ASSERT_TRUE(t);
  // The bowl's keyframes share symbol and name and make one placement; spoon and fork differ and
  // make one each.
  ASSERT_EQ(t->placements.size(), 3u);
  const auto& bowl = t->placements[0];
  EXPECT_EQ(bowl.first.number(), 1);
  // The empty keyframe on 9 ends the span, so 8 is the last frame and only three keys are kept.
  EXPECT_EQ(bowl.last.number(), 8);
  EXPECT_EQ(bowl.keys.size(), 3u);
  EXPECT_EQ(bowl.stateAt(display::Frame(4)).x, 5);  // unset fields carry over
  // Tweened from x 5 on frame 4 to x 50 on frame 8: frame 6 is two of four steps on, so 5 + 45 * 2
  // / 4 = 27.5.
  EXPECT_EQ(bowl.stateAt(display::Frame(6)).x, 27.5);
  EXPECT_EQ(t->placements[1].last.number(), 5);
  EXPECT_EQ(t->placements[2].first.number(), 6);
  // A label holds for the frames after it too, so frame 7 still counts as mix, set on 5.
  EXPECT_EQ(t->labelAt(display::Frame(7)), "mix");
  auto missing = lib.loadFile("/nonexistent/clip.json");
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_NE(missing[0].find("/nonexistent/clip.json"), std::string::npos);
}

TEST(SymbolManifest, LoadsGoodEntriesAndNamesBadOnes) {
  SymbolLibrary lib;
  auto errors = lib.loadManifestText(
      R"({"symbols": {"cookie/bowl": {"file": "art/cookie/bowl.svg", "bounds": [-10, -5, 20, 10]},
                      "bad": {"file": "art/bad.svg", "bounds": [0, 0, -1]}}})",
      "symbols.json");
  // The bad bounds have three numbers where the good entry has four; the mistake costs only its
  // own entry.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("symbol bad: bounds"), std::string::npos);
  const Symbol* s = lib.find("cookie/bowl");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->bounds, (display::Rect{-10, -5, 20, 10}));
}

// Sets a name that no data supplies, so the test can tell that this constructor ran.
struct level3 : display::Clip {
  level3() { setName("made-by-name"); }
};
struct TranslateClass {
  int texts = 81;
};

TEST(Registry, MakesObjectsByFullName) {
  Runtime rt;
  rt.classes().add<level3>("cookie.level3");
  rt.classes().add<TranslateClass>("TranslateClass");
  rt.symbols().add({"dot", "art/dot.svg", {0, 0, 4, 4}});
  auto screen = rt.create("cookie.level3");
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->name(), "made-by-name");
  EXPECT_TRUE(rt.classes().create<level3>("cookie.level3"));
  EXPECT_EQ(rt.classes().create<TranslateClass>("TranslateClass")->texts, 81);
  EXPECT_FALSE(rt.classes().create<level3>("TranslateClass"));  // wrong type: nothing
  EXPECT_FALSE(rt.create("cookie.level99"));
  // No class has this name, so the symbol of that name is made, as a Shape.
  auto dot = rt.create("dot");
  ASSERT_TRUE(dot);
  EXPECT_EQ(dot->kind(), display::Kind::Shape);
}

TEST(ClipLibraryLoad, AClipPlacedInsideItselfDoesNotRecurseForever) {
  Runtime rt;
  auto errors = rt.clips().loadText(
      R"({"clips": {"c.loop": {"frames": 1,
          "layers": [{"keyframes": [{"frame": 1, "symbol": "c.loop", "name": "again"}]}]}}})",
      "loop.json");
  ASSERT_TRUE(errors.empty());
  auto clip = rt.create("c.loop");
  ASSERT_TRUE(clip);
  // Each level down is the same clip placed again. The walk ends at a missing child or one that is
  // no container; more than 64 levels fails the test.
  int depth = 0;
  for (auto o = clip; o && o->isContainer();
       o = std::static_pointer_cast<display::Container>(o)->getChildByName("again"))
    ++depth;
  EXPECT_LE(depth, 64);
}

}  // namespace
