// Stage: the root of the display tree, 1280 x 768 stage units at 30 frame ticks per second.
// Pointer, key, activate/deactivate/exiting events are dispatched on it (pointer events reach it
// by bubbling from the object under the pointer; it is the target where nothing else is hit).
#pragma once

#include <memory>
#include <string_view>

#include "engine/display/container.h"

namespace engine::display {

class Stage : public Container {
 public:
  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 768;
  static constexpr int kFrameRate = 30;

  Stage();
  ~Stage() override;

  double stageWidth() const { return kWidth; }
  double stageHeight() const { return kHeight; }
  int frameRate() const { return kFrameRate; }

  /// The context of the game this stage belongs to (set by the game; nullptr when none).
  DisplayContext* context() const { return context_; }
  void setContext(DisplayContext* context) { context_ = context; }

  /// The pointer's last position in stage units.
  double mouseX() const { return mouseX_; }
  double mouseY() const { return mouseY_; }
  bool pointerDown() const { return pointerDown_; }

  /// The topmost object under the stage point that takes pointer input (the stage itself when
  /// nothing else is hit): visible objects only, alpha 0 still hits, mouseEnabled/mouseChildren
  /// honoured, masks clip.
  DisplayObjectPtr hitTarget(double x, double y);

  /// The object being dragged (nullptr when none).
  DisplayObjectPtr dragged() const { return drag_.object.lock(); }

  /// Pointer input in stage units (the runtime calls these in its input phase).
  void pointerDownAt(double x, double y);
  void pointerMoveTo(double x, double y);
  void pointerUpAt(double x, double y);
  /// Ends the drag of `object`, when it is the one being dragged.
  void endDrag(const DisplayObject& object);

 private:
  friend class DisplayObject;
  void beginDrag(DisplayObject& object, bool lockCenter);
  void updateDrag();
  void updateHover(const DisplayObjectPtr& target);
  /// Records the pointer position, moves a dragged object and finds the object under the pointer.
  DisplayObjectPtr track(double x, double y);
  void send(std::string_view type, DisplayObject& target);
  struct Drag {
    std::weak_ptr<DisplayObject> object;
    double offsetX = 0, offsetY = 0;  ///< registration point minus pointer, in the parent's space
  };
  Drag drag_;
  double mouseX_ = 0, mouseY_ = 0;
  bool pointerDown_ = false;
  DisplayContext* context_ = nullptr;
  std::weak_ptr<DisplayObject> pressed_;  ///< target of the last pointer down (for click)
  std::weak_ptr<DisplayObject> hover_;    ///< target under the pointer (for over/out)
};

using StagePtr = std::shared_ptr<Stage>;

}  // namespace engine::display
