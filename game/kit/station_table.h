// The table pieces of a station step beyond its items' kinds: where a hint or a parked item
// stands (a spot), which areas take a drop (targets, in order), and what the sequencer does after
// each item (rows), so that a station step is a table instead of overridden handlers.
#pragma once

#include <string>
#include <vector>

#include "engine/display/geometry.h"

namespace game::kit {

/// A place given as an offset from something on the screen.
struct Place {
  enum class From {
    Bowl,   ///< the station's timeline clip `bowl`
    Item,   ///< the item it belongs to (where it stands at that moment)
    Clip,   ///< the child (or dotted path) `clip`
    Stage,  ///< the offset is a stage point
  };
  From from = From::Bowl;
  engine::display::Point offset;
  std::string clip;

  static Place bowl(engine::display::Point offset) { return {From::Bowl, offset, {}}; }
  static Place item(engine::display::Point offset) { return {From::Item, offset, {}}; }
  static Place stage(engine::display::Point at) { return {From::Stage, at, {}}; }
  static Place of(std::string clip, engine::display::Point offset) {
    return {From::Clip, offset, std::move(clip)};
  }
};

/// An area that takes a drop, tried in the order of the item's list.
struct Target {
  /// The drop area: a dotted path from the screen ("bowl.bowlhit", "bowl1.bowlhit"); a clip's
  /// whole bounds when the path names the clip itself ("bowl").
  std::string area = "bowl.bowlhit";
  /// Whether the area takes a drop also while it (or a clip above it) is hidden.
  bool whileHidden = false;
  /// Where a tilt-pour or shake-in item is parked over this area (unset: the station's pour spot).
  bool parks = false;
  Place park;
};

/// A slide of a child of the screen.
struct Slide {
  std::string name;
  engine::display::Point to;
  double seconds = 0.5;
  bool raise = false;  ///< brought to the top when it starts
};

/// A part sent to a frame by a sequencer row.
struct PartFrame {
  std::string part;  ///< a dotted path from the screen
  int frame = 0;     ///< the frame it goes to and holds (0: one frame on)
};

/// What the sequencer does when item `after` is home from its use (instead of the standard:
/// blocker, fade of the used item, entry and offer of the next).
struct SequencerRow {
  int after = 0;
  /// The row holds only while the used item's timeline stands at this frame (0: at any); rows are
  /// tried in order, so a row for a frame goes before the row for any.
  int atFrame = 0;
  /// The fades first, then the slides one after another, then the pause and the offer (a pair
  /// leaves and the next pair comes in turn); else fades and slides start at once.
  bool inTurn = false;
  bool block = true;                ///< the input blocker is shown during the change
  std::vector<std::string> fade;    ///< faded to alpha 0 in 0.5 s, then hidden ("item1", "bowl")
  std::vector<std::string> hide;    ///< hidden at once
  std::vector<std::string> fadeIn;  ///< shown and faded to alpha 1 in 0.5 s
  std::vector<PartFrame> frames;    ///< sent to their frames at once
  std::vector<Slide> slides;        ///< started at once (in turn: after the fades)
  /// The slides start at once and the pause and the offer wait until the last has arrived (in
  /// turn they always do).
  bool offerAfterSlides = false;
  /// In turn, the slides after the fades start together (instead of one after another).
  bool slidesTogether = false;
  /// The fade-ins, the log line and the hand-over wait until the last slide has arrived (the
  /// slides then start at once, or in turn after the fades).
  bool waitForSlides = false;
  /// Logged as the station's op when the slides start (in turn: after the fades; waitForSlides:
  /// when the slides are done).
  std::string log;
  double pauseMs = 0;     ///< before the next offer (the slides and fades run on)
  int offer = 0;          ///< the item offered next (0: none)
  bool handOver = false;  ///< the step hands over (after the station's hand-over delay)
};

}  // namespace game::kit
