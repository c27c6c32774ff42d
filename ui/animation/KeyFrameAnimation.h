#pragma once
// An interface animation read from a key-frame file: it moves, turns, scales and fades one
// object and, through nested children, any of its descendants, by tracks of keys timed in frames
// at the file's rate (24 per second unless the file says otherwise).
//
// Files are JSON text resources under "Layers/Animation/" (file name = resource path + ".json").
// A run is one object: Load parses the file and sets the tree up on its target (activates it,
// captures its resting pose in a UIAnimationInitState, makes the start calls); the driver
// (UIAnimationManager) then resets it, shows its first pose at once and steps it once per frame
// until it ends. Key-frame values are offsets and factors on the target's resting pose.
//
// Ownership: the top level owns its children, tracks and key arrays; targets belong to the
// scene and are held by handle. A file that does not parse, or holds a value of the wrong kind,
// is refused as a whole before anything on the target is touched.

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/CanvasGroup.h"
#include "engine/Graphic.h"
#include "ui/animation/Interpolator.h"
#include "ui/animation/TextResource.h"
#include "ui/animation/UIAnimation.h"
#include "ui/animation/UIAnimationFrame.h"
#include "ui/animation/UIAnimationInitState.h"

namespace bubble {

class KeyFrameAnimation : public UIAnimation {
 public:
  static constexpr std::string_view ANIM_DIR = "Layers/Animation/";
  static constexpr char TIME_SPLITOR = '-';

  /// A file that cannot be read as a key-frame animation; the message names the file.
  class FormatError : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  /// Loads "Layers/Animation/" + path for the object `root` and sets it up, not yet started.
  /// Throws engine::ResourceError for a missing file (or "next_anim" file) and FormatError for
  /// a malformed one; nothing is touched on the target then.
  static std::shared_ptr<KeyFrameAnimation> Load(std::string_view path, engine::GameObject* root);
  /// The same from a text resource; GetResPath stays empty.
  static std::shared_ptr<KeyFrameAnimation> Load(const TextResource& ta, engine::GameObject* root);
  /// An animation without target or tracks, standing for a file that could not be loaded.
  static std::shared_ptr<KeyFrameAnimation> MakeEmpty(std::string resPath);

  /// A time value of a file: "1-12" (seconds-frames, 24 frames a second whatever the rate) is 36,
  /// "50%" is 0.5, " 7 " is 7, "" is 0. Throws FormatError when it does not read.
  static float parseFloat(std::string_view text);

  bool Animate(float dt) override;
  void Reset() override;

  /// The driver dropped the animation without its end (stopped, target gone): the object no
  /// longer counts as animating.
  void Release();

  const std::shared_ptr<const TextResource>& nextAnimation() const { return nextAnimation_; }
  void SetNextAnimation(std::shared_ptr<const TextResource> next) { nextAnimation_ = std::move(next); }
  const std::string& animationName() const { return animationName_; }
  void SetAnimationName(std::string n) { animationName_ = std::move(n); }
  float frameTime() const { return frameTime_; }
  void SetFrameTime(float t) { frameTime_ = t; }
  const std::string& GetResPath() const { return resPath_; }

  float fps() const { return fps_; }
  float startDelay() const { return startDelay_; }
  int endTime() const { return endTime_; }
  bool restoreOnEnd() const { return restore_on_end_; }
  const std::vector<std::shared_ptr<KeyFrameAnimation>>& children() const { return children_; }
  /// The resting pose of the target, or null when no target was found.
  UIAnimationInitState* initState() const { return initState_.get(); }

 private:
  using Frames = UIAnimationFrame::Frames;
  struct Track {
    std::shared_ptr<const Frames> frames;
    std::shared_ptr<const Interpolator> interpolator;
    std::unique_ptr<UIAnimationFrame> frame;
  };

  static std::shared_ptr<KeyFrameAnimation> FromText(const std::string& text, const std::string& file,
                                                     engine::GameObject* root, std::string resPath);
  void parse(const nlohmann::json& root, const nlohmann::json* first_sibling, const std::string& file, int depth);
  void Init(float fps, engine::GameObject* parent, int timeLimit);
  void BuildTrack(Track& track, const char* type, int component, int timeLimit);
  void EndRun(engine::GameObject* tr, UIAnimationInitState& state);

  static constexpr float kUnset = std::numeric_limits<float>::quiet_NaN();

  std::shared_ptr<const TextResource> nextAnimation_;
  engine::Handle<engine::Graphic> graphic_;
  engine::Handle<engine::CanvasGroup> canvasGroup_;
  engine::Handle<UIAnimationInitState> initState_;
  bool hasTarget_ = false;
  std::string animationName_;
  float frameTime_ = 0.f;
  float fps_ = 0.f;
  float startDelay_ = 0.f;
  int endTime_ = 0;
  bool restore_on_end_ = false;
  float scale_px_ = kUnset, scale_py_ = kUnset, rotate_px_ = kUnset, rotate_py_ = kUnset;
  Track translate_, rotate_, scale_, scaleXY_, alpha_;
  std::vector<std::shared_ptr<KeyFrameAnimation>> children_;
  std::string resPath_;
};

}  // namespace bubble
