/*
 * Fans each reading out to the sensor objects still alive. The source holds them weakly, so their
 * owners decide how long they live, and a per-thread current source serves callers that do not
 * name one.
 */
#include "engine/events/accelerometer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace engine::events {

void AccelerometerSource::deliver(double x, double y, double z, double timestampMs) {
  // Stored before dispatch, so a listener that asks the source for the last reading gets this one.
  last_[0] = x;
  last_[1] = y;
  last_[2] = z;
  // Strong references keep the sensors alive through the loop, and listeners may create new ones
  // without disturbing it; those wait for the next reading.
  std::vector<std::shared_ptr<Accelerometer>> live;
  for (auto& w : sensors_)
    if (auto s = w.lock()) live.push_back(std::move(s));
  std::erase_if(sensors_, [](const auto& w) { return w.expired(); });
  for (auto& s : live) {
    // A fresh event for each sensor keeps stop flags set by one sensor's listeners from reaching
    // the next.
    AccelerometerEvent e(x, y, z, timestampMs);
    s->dispatchEvent(e);
  }
}

int AccelerometerSource::listening() const {
  int n = 0;
  for (auto& w : sensors_)
    if (auto s = w.lock(); s && s->hasEventListener(UPDATE)) ++n;
  return n;
}

namespace {
thread_local AccelerometerSource* g_source = nullptr;
}  // namespace

AccelerometerSource* AccelerometerSource::current() {
  return g_source;
}

// Ownership does not change hands; the caller can pass the returned pointer back later to restore
// the earlier source.
AccelerometerSource* AccelerometerSource::makeCurrent(AccelerometerSource* source) {
  AccelerometerSource* previous = g_source;
  g_source = source;
  return previous;
}

std::shared_ptr<Accelerometer> Accelerometer::create() {
  if (!g_source) {
    std::fprintf(stderr, "engine::events::Accelerometer::create(): no game is running\n");
    std::abort();
  }
  return create(*g_source);
}

std::shared_ptr<Accelerometer> Accelerometer::create(AccelerometerSource& source) {
  // The constructor is private, so std::make_shared cannot be used here.
  std::shared_ptr<Accelerometer> a(new Accelerometer());
  source.sensors_.push_back(a);
  return a;
}

bool Accelerometer::isSupported() {
  return g_source && g_source->isSupported();
}

}  // namespace engine::events
