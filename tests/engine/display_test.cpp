/*
 * Checks the display tree through its public calls: bounds, coordinate mapping, hit tests, stage
 * events, dragging, bitmap erasing and text measuring. The tree tests build a Runtime, hang 100 x
 * 50 items on its stage and compare the answers with numbers worked out by hand. Pointer tests
 * feed positions to the Runtime and run a turn before they look at the result. The bitmap and text
 * tests need no Runtime and work on the object alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/display/bitmap.h"
#include "engine/display/container.h"
#include "engine/display/shape.h"
#include "engine/display/stage.h"
#include "engine/display/text_field.h"
#include "engine/runtime/runtime.h"
#include "tests/engine/case_name.h"

using namespace engine;
using namespace engine::display;

namespace {

// x and y shift the drawing inside the shape; the shape's own position stays untouched.
std::shared_ptr<Shape> box(double x, double y, double w, double h) {
  auto s = std::make_shared<Shape>();
  s->fillRect({x, y, w, h}, 0xFFFFFFFF);
  return s;
}

// An item: a container holding a 100 x 50 shape with its registration point at the top left.
std::shared_ptr<Container> item(const std::string& name, double x, double y) {
  auto c = std::make_shared<Container>();
  c->setName(name);
  c->addChild(box(0, 0, 100, 50));
  c->setPosition(x, y);
  return c;
}

// Compares with a tolerance because turned boxes come out of sines and cosines, which rarely give
// whole numbers.
void expectRect(const Rect& r, const Rect& want) {
  EXPECT_NEAR(r.x, want.x, 1e-6);
  EXPECT_NEAR(r.y, want.y, 1e-6);
  EXPECT_NEAR(r.width, want.width, 1e-6);
  EXPECT_NEAR(r.height, want.height, 1e-6);
}

// One placement of an item and the stage box it must give. Rotation is in degrees. parentScale
// acts on the item's position as well as its size: at 2, an item at (10, 10) gives {20, 20, 200,
// 100}.
struct BoundsCase {
  const char* what;
  double x, y, scaleX, scaleY, rotation;
  double parentScale;
  Rect stage;  // bounds on the stage
  // gtest finds this overload by argument-dependent lookup and prints the label in place of the
  // struct's raw bytes.
  friend void PrintTo(const BoundsCase& c, std::ostream* os) { *os << c.what; }
};

class Bounds : public ::testing::TestWithParam<BoundsCase> {};

// Asks for the same box twice: with nullptr, which gives stage coordinates, and relative to the
// item itself, where its own transform and the parent's must both drop out.
TEST_P(Bounds, InStageSpace) {
  Runtime rt;
  const auto& c = GetParam();
  auto parent = std::make_shared<Container>();
  parent->setScale(c.parentScale);
  rt.stage().addChild(parent);
  auto o = item("o", c.x, c.y);
  o->setScaleX(c.scaleX);
  o->setScaleY(c.scaleY);
  o->setRotation(c.rotation);
  o->setVisible(false);  // hidden objects have bounds too
  parent->addChild(o);
  SCOPED_TRACE(c.what);
  expectRect(o->getBounds(nullptr), c.stage);
  // and back in the object's own space
  expectRect(o->getBounds(o.get()), {0, 0, 100, 50});
}

// Positive angles turn clockwise on a y-down stage. At (100, 100) turned by 90, a local point (x,
// y) lands on (100 - y, 100 + x), so the box spans x 50 to 100 and y 100 to 200. With scale (2,
// -0.5) at (0, 100), y runs from 100 up to 75. At 45 degrees the corner (0, 50) sets the left
// edge, -50 * M_SQRT1_2, and (100, 50) sets the bottom, 150 * M_SQRT1_2.
INSTANTIATE_TEST_SUITE_P(
    Table, Bounds,
    ::testing::Values(BoundsCase{"plain", 10, 20, 1, 1, 0, 1, {10, 20, 100, 50}},
                      BoundsCase{"rotated 90", 100, 100, 1, 1, 90, 1, {50, 100, 50, 100}},
                      BoundsCase{"mirrored", 100, 0, -1, 1, 0, 1, {0, 0, 100, 50}},
                      BoundsCase{"scaled 2, -0.5", 0, 100, 2, -0.5, 0, 1, {0, 75, 200, 25}},
                      BoundsCase{"rotated 45",
                                 0,
                                 0,
                                 1,
                                 1,
                                 45,
                                 1,
                                 {-50 * M_SQRT1_2, 0, 150 * M_SQRT1_2, 150 * M_SQRT1_2}},
                      BoundsCase{"parent scaled", 10, 10, 1, 1, 0, 2, {20, 20, 200, 100}},
                      BoundsCase{"rotated -90", 0, 100, 1, 1, -90, 1, {0, 0, 50, 100}}),
    cooking::test::CaseName{});

// The parent shifts, turns and scales, so globalToLocal has to undo the whole chain and not just
// the item's own position. Width is measured in the parent's space: 200 over a content width of
// 100 gives scaleX 2, and the parent's 1.5 does not enter.
TEST(Coordinates, LocalGlobalRoundTripAndWidth) {
  Runtime rt;
  auto p = std::make_shared<Container>();
  p->setPosition(100, 50);
  p->setRotation(30);
  p->setScale(1.5);
  rt.stage().addChild(p);
  auto o = item("o", 10, 20);
  p->addChild(o);
  Point g = o->localToGlobal({5, 7});
  Point back = o->globalToLocal(g);
  EXPECT_NEAR(back.x, 5, 1e-9);
  EXPECT_NEAR(back.y, 7, 1e-9);
  o->setWidth(200);
  EXPECT_NEAR(o->scaleX(), 2, 1e-9);
  EXPECT_NEAR(o->width(), 200, 1e-9);
}

// Settings for the upper of two overlapping items. scale comes last with a default so that just
// the zero-scale row has to name it.
struct HitCase {
  const char* what;
  double alpha;
  bool visible;
  bool mouseEnabled;
  bool expectTop;  // the top item takes the hit (else the one below it)
  double scale = 1;
  friend void PrintTo(const HitCase& c, std::ostream* os) { *os << c.what; }
};

class HitTest : public ::testing::TestWithParam<HitCase> {};

// The point (60, 10) lies in both items: below spans x 0 to 100 and top spans 50 to 150. The one
// added later lies above, so top wins unless its settings rule it out.
TEST_P(HitTest, TopmostVisibleWithInput) {
  Runtime rt;
  auto below = item("below", 0, 0);
  auto top = item("top", 50, 0);
  top->setAlpha(GetParam().alpha);
  top->setVisible(GetParam().visible);
  top->setMouseEnabled(GetParam().mouseEnabled);
  top->setScale(GetParam().scale);
  rt.stage().addChild(below);
  rt.stage().addChild(top);
  SCOPED_TRACE(GetParam().what);
  auto hit = rt.stage().hitTarget(60, 10);
  EXPECT_EQ(hit.get(), GetParam().expectTop ? top.get() : below.get());
  EXPECT_EQ(rt.stage().hitTarget(500, 500).get(), &rt.stage());  // nothing: the stage
}

// The scale 0 row also covers a transform without an inverse: a stage point cannot be mapped back
// into such an item, and the search must still go on to the one below.
INSTANTIATE_TEST_SUITE_P(Table, HitTest,
                         ::testing::Values(HitCase{"plain", 1, true, true, true},
                                           HitCase{"alpha 0 still hits", 0, true, true, true},
                                           HitCase{"invisible does not", 1, false, true, false},
                                           HitCase{"no input: see through", 1, true, false, false},
                                           HitCase{"scale 0 covers nothing", 1, true, true, false,
                                                   0}),
                         cooking::test::CaseName{});

// The hit lands on the item, not on the Shape inside it that covers the point. With mouseChildren
// off the children still give the group its area, but the group is reported in their place.
TEST(HitTestRules, MouseChildrenFalseMakesTheContainerTheTarget) {
  Runtime rt;
  auto group = std::make_shared<Container>();
  auto child = item("child", 0, 0);
  group->addChild(child);
  rt.stage().addChild(group);
  EXPECT_EQ(rt.stage().hitTarget(10, 10).get(), child.get());
  group->setMouseChildren(false);
  EXPECT_EQ(rt.stage().hitTarget(10, 10).get(), group.get());
  // A mask clips input too.
  group->setMouseChildren(true);
  // The mask is not added to the tree and still clips. Its 5 x 5 area holds (2, 2) but not (10,
  // 10), where the group has nothing else to offer and the stage takes the hit.
  auto mask = box(0, 0, 5, 5);
  child->setMask(mask);
  EXPECT_EQ(rt.stage().hitTarget(10, 10).get(), &rt.stage());
  EXPECT_EQ(rt.stage().hitTarget(2, 2).get(), child.get());
}

// Boxes must overlap by more than an edge. The area spans x 100 to 200 and y 100 to 150. An item
// at (1, 60) reaches x 101 and hits; at (0, 60) it ends at exactly 100 and just touches, which is
// a miss.
TEST(DropTest, BoundingBoxesIncludingHiddenHitAreas) {
  Runtime rt;
  auto area = item("hit", 100, 100);
  area->setVisible(false);
  rt.stage().addChild(area);
  struct Case {
    double x, y;
    bool hit;
  } cases[] = {{1, 60, true}, {0, 60, false}, {50, 49, false}, {199, 149, true}, {200, 100, false}};
  for (const auto& c : cases) {
    auto carried = item("c", c.x, c.y);
    // Items from earlier rounds stay on the stage. They do not disturb the result, since
    // hitTestObject compares just the two objects named.
    rt.stage().addChild(carried);
    EXPECT_EQ(carried->hitTestObject(*area), c.hit) << c.x << "," << c.y;
  }
}

TEST(TreeOps, NamesPathsRaiseAndStageEvents) {
  Runtime rt;
  auto cont = std::make_shared<Container>();
  cont->setName("cont_mc");
  auto screen = std::make_shared<Container>();
  screen->setName("bgClip");
  auto a = item("item1", 0, 0);
  auto b = item("item2", 0, 0);
  screen->addChild(a);
  screen->addChild(b);
  cont->addChild(screen);
  std::vector<std::string> events;
  // Keeps the listeners alive for the whole test, as a listener goes when its Connection does.
  std::vector<events::Connection> conns;
  // b gets no listeners, so its own arrival leaves no entry in events. The casts give the list one
  // element type.
  for (const auto& o : {std::static_pointer_cast<DisplayObject>(screen),
                        std::static_pointer_cast<DisplayObject>(a)}) {
    conns.push_back(o->on(events::ADDED_TO_STAGE,
                          [&, o](events::Event&) { events.push_back("+" + o->name()); }));
    conns.push_back(o->on(events::REMOVED_FROM_STAGE, [&, o](events::Event&) {
      // Records onStage() during the event: the object still counts as on the stage while it is
      // told of its removal, and is off once removeChild returns.
      events.push_back("-" + o->name() + (o->onStage() ? "(on)" : "(off)"));
    }));
  }
  auto root = std::make_shared<Container>();
  root->setName("root");
  rt.stage().addChild(root);
  // The subtree was built off the stage, so this one call sends the added events, parent before
  // child.
  root->addChild(cont);
  EXPECT_EQ(events, (std::vector<std::string>{"+bgClip", "+item1"}));
  EXPECT_EQ(root->find("cont_mc.bgClip.item2").get(), b.get());
  EXPECT_EQ(root->find("cont_mc.nothing.item2"), nullptr);
  // The path names neither the stage nor root, so it is the same string that root->find() takes.
  EXPECT_EQ(b->path(), "cont_mc.bgClip.item2");
  screen->addChild(a);  // adding again raises to the top, without events
  EXPECT_EQ(screen->getChildIndex(*a), 1);
  EXPECT_EQ(events.size(), 2u);
  cont->removeChild(*screen);
  EXPECT_EQ(events, (std::vector<std::string>{"+bgClip", "+item1", "-bgClip(on)", "-item1(on)"}));
  EXPECT_FALSE(a->onStage());
  // The refused call still returns root, so the return value does not show the refusal; the
  // unchanged parent does.
  EXPECT_EQ(root->addChildAt(root, 0), root);  // adding into itself is refused
  EXPECT_EQ(root->parent(), &rt.stage());
}

// Two items far apart: it spans x 100 to 200 and y 100 to 150, cover starts at (400, 400). The
// helpers pass on one pointer event and run a turn, so its effects are in place when the test
// looks.
struct DragFixture : ::testing::Test {
  Runtime rt;
  std::shared_ptr<Container> it = item("item1", 100, 100);
  std::shared_ptr<Container> cover = item("cover", 400, 400);
  void SetUp() override {
    rt.stage().addChild(it);
    rt.stage().addChild(cover);
  }
  void press(double x, double y) {
    rt.pointerDown(x, y);
    rt.turn();
  }
  void move(double x, double y) {
    rt.pointerMove(x, y);
    rt.turn();
  }
  void release(double x, double y) {
    rt.pointerUp(x, y);
    rt.turn();
  }
};

// startDrag(true) puts the registration point under the pointer, so the press at (110, 110) moves
// x from 100 to 110 at once. The drag ends with stopDrag(), not with the release.
TEST_F(DragFixture, LockedCenterFollowsAfterReleaseUntilStopped) {
  int ups = 0;
  auto c1 = it->on(events::MOUSE_DOWN, [&](events::Event&) { it->startDrag(true); });
  auto c2 = it->on(events::MOUSE_UP, [&](events::Event&) { ++ups; });
  press(110, 110);
  EXPECT_EQ(it->x(), 110);
  move(300, 200);
  EXPECT_EQ(it->x(), 300);
  EXPECT_EQ(it->y(), 200);
  // The release over another object still reaches the dragged item.
  it->setMouseEnabled(false);
  // With the item's input off, a hit test here finds cover even if the drag has brought the item
  // under the pointer. The counted release therefore comes from the drag.
  release(410, 410);
  EXPECT_EQ(ups, 1);
  it->setMouseEnabled(true);
  move(500, 600);  // still dragging after the finger lifted
  EXPECT_EQ(it->x(), 500);
  it->stopDrag();
  move(10, 10);
  EXPECT_EQ(it->x(), 500);
}

// The press lands 30 right of and 20 below the registration point. That offset is kept, so a
// pointer at (230, 220) puts the item at (200, 200).
TEST_F(DragFixture, OffsetKeptWithoutLockCenter) {
  auto c1 = it->on(events::MOUSE_DOWN, [&](events::Event&) { it->startDrag(false); });
  press(130, 120);
  move(230, 220);
  EXPECT_EQ(it->x(), 200);
  EXPECT_EQ(it->y(), 200);
}

// The release is one unit away from the press but on the same item, so it still makes a click.
TEST_F(DragFixture, ClickOverAndOut) {
  std::vector<std::string> got;
  std::vector<events::Connection> cs;
  for (auto t : {events::MOUSE_OVER, events::MOUSE_OUT, events::CLICK})
    cs.push_back(it->on(t, [&](events::Event& e) { got.push_back(e.type()); }));
  move(120, 120);
  press(120, 120);
  release(121, 121);
  move(600, 700);
  EXPECT_EQ(got, (std::vector<std::string>{"mouseOver", "click", "mouseOut"}));
}

// Pixels are read as ARGB, so shifting right by 24 leaves the alpha. The corner (0, 0) is about 14
// units from the centre, well outside the radius of 4.
TEST(BitmapErase, EraseLowersAlphaUnderTheBrush) {
  Bitmap bmp(20, 20, 0xFF00FF00);
  EXPECT_EQ(bmp.getPixel32(10, 10), 0xFF00FF00u);
  auto v = bmp.version();
  bmp.eraseCircle(10, 10, 4);
  EXPECT_EQ(bmp.getPixel32(10, 10) >> 24, 0u);
  EXPECT_EQ(bmp.getPixel32(0, 0) >> 24, 255u);
  EXPECT_GT(bmp.version(), v);
  double before = bmp.opaqueFraction();
  Bitmap brush(4, 4, 0xFF000000);
  // The brush covers x and y 0 to 3, clear of the erased circle around (10, 10). Those pixels were
  // still opaque, so the opaque fraction has to drop further.
  bmp.eraseWith(brush, 0, 0);
  EXPECT_EQ(bmp.getPixel32(1, 1) >> 24, 0u);
  EXPECT_LT(bmp.opaqueFraction(), before);
  Bitmap wrong(2, 2, std::vector<uint8_t>(3));  // a bad pixel buffer gives a clear bitmap
  EXPECT_EQ(wrong.getPixel32(0, 0), 0u);
}

TEST(TextFieldLayout, MeasuresThroughTheLayoutSeam) {
  TextField tf;
  TextFormat f;
  f.size = 20;
  tf.setFormat(f);
  tf.setText("abcd");
  EXPECT_EQ(tf.textWidth(), 40);  // fixed-advance fallback: half the size per character
  EXPECT_EQ(tf.numLines(), 1);
  // A lone carriage return breaks the line just as a newline does, and both count before
  // setMultiline() is called.
  tf.setText("ab\rcd\nef");
  EXPECT_EQ(tf.numLines(), 3);
  // Size and wrapping are set after the text, so numLines() must answer for the current settings.
  // The whole text would need 14 x 10 = 140 units.
  tf.setText("aaaa bbbb cccc");
  tf.setFieldSize(100, 100);
  tf.setMultiline(true);
  tf.setWordWrap(true);
  EXPECT_EQ(tf.numLines(), 2);  // "aaaa bbbb" fits 100 units at 10 per character
  EXPECT_LE(tf.textWidth(), 100);
}

}  // namespace
