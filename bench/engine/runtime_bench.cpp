// Runtime speed: one frame tick of a busy tree, pointer dispatch through a deep tree, and
// stepping a long scripted timeline. Goal: the tick under 0.3 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/display/clip.h"
#include "engine/display/shape.h"
#include "engine/display/stage.h"
#include "engine/runtime/runtime.h"

using namespace engine;
using namespace engine::display;

namespace {

// Builds the clip both timeline benchmarks run. With 300 frames it holds one spanning placement,
// 30 short ones and 100 scripted frames (1, 4, 7 up to 298), each calling "tick" on the clip
// itself.
TimelinePtr scriptedTimeline(int frames, int* counter) {
  auto t = std::make_shared<Timeline>();
  t->name = "bench.clip";
  t->totalFrames = frames;
  // A child that spans the whole clip, tweened, plus one that comes and goes every 10 frames.
  Placement spanning{0, "bench.dot", "dot", Frame(1), Frame(frames), {}};
  InstanceState a, b;
  b.x = 100;
  // The first key is marked as tweened, so x moves towards 100 over the whole clip; the last key
  // has nothing after it to tween to.
  spanning.keys = {{Frame(1), a, true}, {Frame(frames), b, false}};
  t->placements.push_back(spanning);
  // The bound keeps each placement inside the clip: for 300 frames the last one covers 291 to 295.
  // Both ends count, so a blink stands for five frames and is gone for five.
  for (int f = 1; f + 4 <= frames; f += 10)
    t->placements.push_back(
        {1, "bench.dot", "blink", Frame(f), Frame(f + 4), {{Frame(f), a, false}}});
  for (int f = 1; f <= frames; f += 3)
    t->scripts[f] = {
        ScriptCommand{ScriptCommand::Op::Call, Frame(1), "tick", ScriptCommand::Target::Self}};
  (void)counter;
  return t;
}

void BM_FrameTick_1000Objects_100Tweens_20Clips(benchmark::State& state) {
  Runtime rt;
  rt.symbols().add({"bench.dot", "art/dot.svg", {0, 0, 10, 10}});
  int calls = 0;
  auto timeline = scriptedTimeline(300, &calls);
  int objects = 0;
  std::vector<std::shared_ptr<DisplayObject>> leaves;
  // 20 groups: a playing clip holding 9 sub-containers of 4 shapes each (20 * (1 + 9 * 5) = 920),
  // plus 80 loose shapes: about 1,000 objects.
  for (int g = 0; g < 20; ++g) {
    auto clip = std::make_shared<Clip>(timeline);
    clip->setCallback("tick", [&calls] { ++calls; });
    rt.stage().addChild(clip);
    ++objects;
    for (int s = 0; s < 9; ++s) {
      auto sub = std::make_shared<Container>();
      clip->addChild(sub);
      ++objects;
      for (int k = 0; k < 4; ++k) {
        auto sh = std::make_shared<Shape>("bench.dot", Rect{0, 0, 10, 10});
        sh->setPosition(k * 12, s * 12);
        sub->addChild(sh);
        leaves.push_back(sh);
        ++objects;
      }
    }
  }
  while (objects < 1000) {
    auto sh = std::make_shared<Shape>("bench.dot", Rect{0, 0, 10, 10});
    rt.stage().addChild(sh);
    leaves.push_back(sh);
    ++objects;
  }
  // Steps of 7 through the 800 leaves pick 0, 7, 14 up to 693, so the 100 tweens land on 100
  // different shapes spread over many groups.
  for (int i = 0; i < 100; ++i)
    rt.tweens().to(leaves[size_t(i) * 7 % leaves.size()], 1e6,
                   {{time::Prop::X, 500}, {time::Prop::Alpha, 0.5}});
  for (auto _ : state) rt.advanceTicks(1);
  state.counters["objects"] = objects;
  // The total is divided by the number of iterations, so the report shows script calls per tick.
  state.counters["scripts"] = benchmark::Counter(calls, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrameTick_1000Objects_100Tweens_20Clips)->Unit(benchmark::kMicrosecond);

void BM_PointerDispatch_20Deep(benchmark::State& state) {
  Runtime rt;
  std::shared_ptr<Container> at = rt.stagePtr();
  std::vector<events::Connection> conns;
  int heard = 0;
  for (int d = 0; d < 20; ++d) {
    auto c = std::make_shared<Container>();
    at->addChild(c);
    conns.push_back(c->on(events::MOUSE_DOWN, [&](events::Event&) { ++heard; }));
    // Each level listens twice, once for capture and once for bubble, so a press that passes all
    // 20 levels both ways makes 40 calls.
    conns.push_back(c->on(events::MOUSE_DOWN, [&](events::Event&) { ++heard; }, {.capture = true}));
    at = c;
  }
  auto leaf = std::make_shared<Shape>();
  // The containers are never moved, so this square at the origin covers the pressed point (10, 10)
  // and the hit test has to go down all 20 levels.
  leaf->fillRect({0, 0, 50, 50}, 0xFFFFFFFF);
  at->addChild(leaf);
  for (auto _ : state) {
    rt.stage().pointerDownAt(10, 10);  // hit test plus capture, target and bubble
    rt.stage().pointerUpAt(10, 10);
  }
  benchmark::DoNotOptimize(heard);
}
BENCHMARK(BM_PointerDispatch_20Deep)->Unit(benchmark::kMicrosecond);

void BM_GotoNextFrame_300FrameScriptedClip(benchmark::State& state) {
  Runtime rt;
  rt.symbols().add({"bench.dot", "art/dot.svg", {0, 0, 10, 10}});
  int calls = 0;
  auto clip = std::make_shared<Clip>(scriptedTimeline(300, &calls));
  clip->setCallback("tick", [&calls] { ++calls; });
  rt.stage().addChild(clip);
  clip->stop();
  for (auto _ : state) {
    // Frame 300 must be tested first because it is also a multiple of 50, and the next branch
    // would ask for frame 302. One round goes 1 to 50, jumps to 52, and so on to 300, then back to
    // 1: 295 steps, with 51, 101, 151, 201 and 251 skipped.
    if (clip->currentFrame().number() == 300)
      clip->gotoAndStop(Frame(1));
    else if (clip->currentFrame().number() % 50 == 0)
      clip->gotoAndStop(Frame(clip->currentFrame().number() + 2));
    else
      clip->nextFrame();
  }
  benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_GotoNextFrame_300FrameScriptedClip);

}  // namespace
