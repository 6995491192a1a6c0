// A clip for the kit's gesture tests, built without clip data: `frames` frames holding a centred
// touch pad of sx x sy hundred units, stopped on the frames in `stops` (empty: on every frame, so
// that only the gesture moves it).
#pragma once

#include <memory>
#include <vector>

#include "engine/display/clip.h"
#include "engine/display/timeline.h"

namespace kit_test {

inline std::shared_ptr<engine::display::Clip> padClip(int frames, double sx, double sy,
                                                      std::vector<int> stops = {}) {
  using namespace engine::display;
  auto t = std::make_shared<Timeline>();
  t->name = "test.pad";
  t->totalFrames = frames;
  Placement pad;
  pad.symbol = "kit.hitarea";
  pad.name = "area";
  pad.first = Frame(1);
  pad.last = Frame(frames);
  Keyframe k;
  k.frame = Frame(1);
  k.state.scaleX = sx;
  k.state.scaleY = sy;
  pad.keys = {k};
  t->placements = {pad};
  if (stops.empty())
    for (int f = 1; f <= frames; ++f) stops.push_back(f);
  for (int f : stops) t->scripts[f] = {ScriptCommand{}};
  return std::make_shared<Clip>(TimelinePtr(t));
}

}  // namespace kit_test
