#pragma once
// One frame of drawing as a list of commands, bottom first, in screen pixels (lower-left origin).
// Both backends take the same list: the window draws it, the headless backend keeps it.
//
// `source` names the object that made a command, for tests and debugging only; it is not kept
// alive by the list and may dangle once the frame is over.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

class GameObject;
class Sprite;

struct DrawCommand {
  enum class Kind { Quad, Text };
  Kind kind = Kind::Quad;
  std::shared_ptr<const Sprite> sprite;  ///< null: a plain colour
  std::array<Vec2, 4> corners{};         ///< lower-left, upper-left, upper-right, lower-right
  Rect uv{0.f, 0.f, 1.f, 1.f};           ///< part of the sprite, 0..1, v growing upwards
  Color color;
  bool grey = false;
  bool clipped = false;
  Rect clip;                             ///< screen rectangle when clipped
  std::string text;                      ///< Kind::Text: one run of one colour, filling the quad
  std::string font;
  float fontPixels = 0.f;
  bool rightToLeft = false;
  const GameObject* source = nullptr;

  /// True when both draw the same pixels (`source` aside).
  bool SameLook(const DrawCommand& o) const {
    return kind == o.kind && sprite == o.sprite && corners == o.corners && uv == o.uv && color == o.color &&
           grey == o.grey && clipped == o.clipped && (!clipped || clip == o.clip) && text == o.text && font == o.font &&
           fontPixels == o.fontPixels && rightToLeft == o.rightToLeft;
  }
};

/// The state that a graphic draws with: where its local space lands on the screen, the alpha
/// of its canvas groups and the clip of its masks.
struct DrawContext {
  Affine2D toScreen;       ///< the graphic's or renderer's local space to screen pixels
  Affine2D worldToScreen;  ///< world space (of its canvas, for graphics) to screen pixels
  float alpha = 1.f;
  bool clipped = false;
  Rect clip;
  const GameObject* source = nullptr;
};

class DrawList {
 public:
  void Clear();
  /// A quad over a local rectangle.
  DrawCommand& AddQuad(const DrawContext& ctx, Rect local, std::shared_ptr<const Sprite> sprite, Rect uv, Color color);
  /// A quad over four local corners (lower-left, upper-left, upper-right, lower-right).
  DrawCommand& AddQuad(const DrawContext& ctx, const std::array<Vec2, 4>& local, std::shared_ptr<const Sprite> sprite,
                       Rect uv, Color color);

  const std::vector<DrawCommand>& commands() const { return commands_; }
  std::vector<DrawCommand>& commands() { return commands_; }
  std::size_t size() const { return commands_.size(); }
  Color background() const { return background_; }
  void SetBackground(Color c) { background_ = c; }
  /// The index of the first command made by an object, or -1.
  int IndexOf(const GameObject* source) const;
  /// True when both frames draw the same pixels: same background and the same commands in order.
  bool SameLook(const DrawList& other) const;

 private:
  std::vector<DrawCommand> commands_;
  Color background_{0.f, 0.f, 0.f, 1.f};
};

}  // namespace engine
