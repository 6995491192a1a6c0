// A tiny demo scene for the harness: a clip with scripted frames (an intro whose spark flies
// and vanishes, a stop frame, a finish frame), a draggable item with a drop target, and tweens.
// Its clip data is assets/demo/demo.clip.json.
#pragma once

namespace engine::assets {
class ClassRegistry;
}

namespace engine::backend::demo {

/// Registers "demo.Scene" (the scene), "demo.Item" and "demo.Panel" (its parts).
void registerClasses(assets::ClassRegistry& registry);

}  // namespace engine::backend::demo
