/*
 * Keeps a thread-local pointer that owns nothing, so makeCurrent must replace a context before
 * that context is destroyed.
 */
#include "engine/display/display_context.h"

namespace engine::display {

namespace {
thread_local DisplayContext* g_context = nullptr;
}  // namespace

DisplayContext* DisplayContext::current() {
  return g_context;
}

DisplayContext* DisplayContext::makeCurrent(DisplayContext* context) {
  DisplayContext* previous = g_context;
  g_context = context;
  return previous;
}

}  // namespace engine::display
