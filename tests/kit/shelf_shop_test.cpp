// The kit's shelf shop with more groups than the cookie shop has: eleven groups over 37 shelf
// items, one good in no group, nothing left out at the checkout and five scans, on a small test
// layout built as the first step of mode 1.
#include "game/kit/shelf_shop.h"

#include <gtest/gtest.h>

#include <sstream>

#include "../cookie/cookie_fixture.h"

namespace kit_test {
namespace {

using engine::display::Clip;
using game::kit::ShelfShop;
using game::kit::ShopParams;

ShopParams elevenGroups() {
  ShopParams p;
  p.shelfItems = 37;
  p.groups = {{1, 6},   {7, 12},  {13, 15}, {16, 20}, {21, 21}, {22, 22},
              {23, 23}, {24, 27}, {28, 31}, {32, 35}, {36, 36}};
  p.scans = 5;
  return p;
}

/// The layout: 37 goods in rows of ten (kit hit areas), a basket with eleven goods, a scanner of
/// 56 frames that calls the screen back at its end, a receipt, the badges and the blocker.
std::string shopClips() {
  std::ostringstream goods, basket;
  for (int n = 1; n <= 37; ++n) {
    goods << R"(,{"keyframes":[{"frame":1,"symbol":"kit.hitarea","name":"it)" << n << R"(","x":)"
          << 100 + 110 * ((n - 1) % 10) << R"(,"y":)" << 300 + 110 * ((n - 1) / 10)
          << R"(,"scaleX":0.9,"scaleY":0.9},{"frame":2}]})";
  }
  for (int k = 1; k <= 11; ++k) {
    basket << R"(,{"keyframes":[{"frame":1,"symbol":"kit.hitarea","name":"item)" << k << R"(","x":)"
           << 10 * k << R"(,"scaleX":0.3,"scaleY":0.3}]})";
  }
  return R"({"clips":{
  "kittest.shop":{"frames":2,"labels":{"page1":1,"checkout":2},"layers":[
    {"keyframes":[{"frame":1,"symbol":"kittest.store","name":"store"}]},
    {"keyframes":[{"frame":1,"symbol":"kit.hitarea","name":"yes_mc","x":660,"y":-315}]},
    {"keyframes":[{"frame":1,"symbol":"kit.hitarea","name":"wrong_mc","x":1652,"y":262}]},
    {"keyframes":[{"frame":1,"symbol":"kit.blocker","name":"stop_mc"}]}],
    "scripts":{"1":["stop"]}},
  "kittest.store":{"frames":2,"layers":[
    {"keyframes":[{"frame":1,"symbol":"kittest.bucket","name":"bucket","x":-200,"y":183}]},
    {"keyframes":[{"frame":1,"symbol":"kittest.scaner","name":"scaner","x":700,"y":150}]},
    {"keyframes":[{"frame":1,"symbol":"kittest.paper","name":"paper","x":900,"y":150}]})" +
         goods.str() + R"(],"scripts":{"1":["stop"]}},
  "kittest.bucket":{"frames":1,"layers":[
    {"keyframes":[{"frame":1,"symbol":"kit.hand","name":"hand_mc"}]})" +
         basket.str() + R"(],"scripts":{"1":["stop"]}},
  "kittest.scaner":{"frames":56,"layers":[
    {"keyframes":[{"frame":1,"symbol":"kittest.objj","name":"objj"}]}],
    "scripts":{"1":["stop"],"56":["stop",{"call":"bucketFun","on":"screen"},{"gotoAndStop":1}]}},
  "kittest.objj":{"frames":11,"scripts":{"1":["stop"]}},
  "kittest.paper":{"frames":30,"scripts":{"1":["stop"],"30":["stop"]}}
}})";
}

class ElevenGroupShop : public ShelfShop {
 public:
  ElevenGroupShop() : ShelfShop("kittest.shop", elevenGroups()) {}
};

class ShelfShopTest : public cookie_test::CookieFixture {
 protected:
  void SetUp() override {
    CookieFixture::SetUp();
    for (const auto& e : rt.clips().loadText(shopClips(), "shop test")) ADD_FAILURE() << e;
    rt.classes().add<ElevenGroupShop>("cookie.level1");
  }
  void toShop() {
    start();
    toTitle();
    root->playGameEvt();
    root->modefun(1);
    advance(1);
    ASSERT_TRUE(shop());
    handOversBefore = handOvers();
    advance(2100);  // the basket's entry
  }
  std::shared_ptr<ElevenGroupShop> shop() const {
    return std::dynamic_pointer_cast<ElevenGroupShop>(root->bgClip());
  }
  std::shared_ptr<Clip> store() const { return shop()->childAs<Clip>("store"); }
  std::shared_ptr<Clip> shelf(int n) const {
    return store()->childAs<Clip>("it" + std::to_string(n));
  }
  std::shared_ptr<Clip> basket() const { return store()->childAs<Clip>("bucket"); }
  bool inBasket(int k) const {
    return basket()->getChildByName("item" + std::to_string(k))->visible();
  }
  int sounds(const char* id) const {
    return int(log.find({"\"sound\"", std::string("\"") + id + "\""}).size());
  }
  void wrongTapOnTheGoodOfNoGroup() {
    const int no = sounds("noobj"), count = shop()->count;
    tapOn(*shelf(37));
    EXPECT_EQ(sounds("noobj"), no + 1);
    EXPECT_EQ(shop()->count, count);
  }
};

// Every one of the eleven groups is picked once, the good of no group is wrong before, between
// and after the picks, and the shelf-shake hint never moves it.
TEST_F(ShelfShopTest, ElevenGroupsAndAGoodOfNone) {
  toShop();
  ASSERT_EQ(shop()->groupCount(), 11);
  const double x37 = shelf(37)->x(), y37 = shelf(37)->y();
  advance(4100);  // two hint ticks
  EXPECT_EQ(shelf(37)->x(), x37);
  EXPECT_EQ(shelf(37)->y(), y37);
  wrongTapOnTheGoodOfNoGroup();
  advance(1100);
  const auto& groups = shop()->params().groups;
  for (int k = 1; k <= 11; ++k) {
    SCOPED_TRACE(k);
    tapOn(*shelf(groups[size_t(k - 1)].second));
    EXPECT_TRUE(shop()->one[size_t(k)]);
    EXPECT_EQ(shop()->count, k);
    advance(1100);
    EXPECT_TRUE(inBasket(k));
    if (k == 6) wrongTapOnTheGoodOfNoGroup();
    if (k < 11) advance(1100);
  }
  EXPECT_TRUE(shop()->getChildByName("stop_mc")->visible()) << "the 11th pick shows the blocker";
}

// At the checkout all eleven goods are still in the basket; five scans take goods 1 to 5 in
// order, goods 6 to 11 stay, and the step hands over once, 3000 ms after the fifth scan's end.
TEST_F(ShelfShopTest, FiveScansLeaveTheRestInTheBasket) {
  toShop();
  for (const auto& [first, last] : shop()->params().groups) {
    tapOn(*shelf(first));
    advance(50);
  }
  ASSERT_TRUE(until([&] { return basket()->handCursor(); }, 8000));
  EXPECT_EQ(shop()->currentFrame().number(), 2);
  for (int k = 1; k <= 11; ++k) EXPECT_TRUE(inBasket(k)) << k;
  for (int scan = 1; scan <= 5; ++scan) {
    SCOPED_TRACE(scan);
    tapOn(*basket()->getChildByName("item11"));  // a tap on the basket
    EXPECT_EQ(shop()->ddd, scan);
    EXPECT_FALSE(inBasket(scan));
    EXPECT_EQ(store()->findAs<Clip>("scaner.objj")->currentFrame().number(), scan);
    ASSERT_TRUE(until([&] { return !shop()->scanning(); }, 5000));
  }
  const double end = rt.now();
  EXPECT_FALSE(basket()->handCursor()) << "the fifth scan disarms the basket";
  for (int k = 6; k <= 11; ++k) EXPECT_TRUE(inBasket(k)) << k;
  ASSERT_TRUE(until([&] { return handOvers() == 1; }, 5000));
  EXPECT_NEAR(rt.now() - end, 3000, 40);
  advance(5000);
  EXPECT_EQ(handOvers(), 1);
}

}  // namespace
}  // namespace kit_test
