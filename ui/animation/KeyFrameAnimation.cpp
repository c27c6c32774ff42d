/*
 * Parses a JSON key-frame tree and plays it on scene objects. FromText lets parse fill the
 * settings, key arrays and children of every node, and only then does Init bind nodes to targets,
 * build the tracks and prepare the resting poses. Animate advances a frame counter per node and
 * writes the resting pose combined with the track values, parent before children. Reset has to
 * come before the first step, because it sets the counter to minus the start delay.
 */
#include "ui/animation/KeyFrameAnimation.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/Resources.h"
#include "ui/animation/AnimationNumbers.h"
#include "ui/animation/InterpolatorFactory.h"
#include "ui/animation/UIAnimationListener.h"
#include "ui/animation/UIAnimationManager.h"

namespace bubble {
namespace {

using json = nlohmann::json;

// Deeper nesting than any interface needs is taken for a broken file, not followed.
constexpr int kMaxDepth = 32;

// These sizes count the time entry too. ReadFrames checks array lengths against them (9 translate
// entries are three keys, 10 are refused), and the tracks are built with the same sizes.
constexpr int kTranslateEntries = 3;  // time, x, y
constexpr int kRotateEntries = 2;     // time, degrees
constexpr int kScaleEntries = 2;      // time, factor
constexpr int kScaleXYEntries = 3;    // time, x factor, y factor
constexpr int kAlphaEntries = 2;      // time, factor

[[noreturn]] void Fail(const std::string& file, const std::string& what) {
  throw KeyFrameAnimation::FormatError(file + ": " + what);
}

/// The value of a key in the node, else in the first sibling; null when neither has it.
const json* get(const char* key, const json& root, const json* first_sibling) {
  // An explicit null counts as a missing key, so it does not block the sibling's value.
  if (auto it = root.find(key); it != root.end() && !it->is_null()) return &*it;
  if (first_sibling)
    if (auto it = first_sibling->find(key); it != first_sibling->end() && !it->is_null()) return &*it;
  return nullptr;
}

float NumberOf(const json& v, const std::string& file, const char* key) {
  double d = v.get<double>();
  // The test is negated so that NaN fails it as well. It must precede the cast, since narrowing a
  // double beyond the float range is undefined.
  if (!(d >= -std::numeric_limits<float>::max() && d <= std::numeric_limits<float>::max()))
    Fail(file, std::string("\"") + key + "\" is out of range");
  return static_cast<float>(d);
}

std::string ReadText(const json* v, const std::string& file, const char* key) {
  if (!v) return {};
  if (!v->is_string()) Fail(file, std::string("\"") + key + "\" must be a text");
  return v->get<std::string>();
}

float ReadNumber(const json* v, const std::string& file, const char* key) {
  if (!v) return 0.f;
  if (!v->is_number()) Fail(file, std::string("\"") + key + "\" must be a number");
  return NumberOf(*v, file, key);
}

bool ReadBool(const json* v, const std::string& file, const char* key) {
  if (!v) return false;
  if (v->is_boolean()) return v->get<bool>();
  if (v->is_number()) return NumberOf(*v, file, key) != 0.f;
  Fail(file, std::string("\"") + key + "\" must be true or false");
}

// A plain number is already in frames, while a text goes through the time syntax: 36 and "1-12"
// both give 36.
float ReadTime(const json& v, const std::string& file, const char* key) {
  if (v.is_number()) return NumberOf(v, file, key);
  if (!v.is_string()) Fail(file, std::string("\"") + key + "\" must be a number or a time text");
  auto value = AnimationNumbers::ReadTimeValue(v.get<std::string>());
  if (!value) Fail(file, std::string("\"") + key + "\" holds an unreadable time \"" + v.get<std::string>() + "\"");
  return *value;
}

int TruncateToFrame(float value) {
  constexpr float kMax = static_cast<float>(std::numeric_limits<int>::max() / 2);
  if (value >= kMax) return static_cast<int>(kMax);
  if (value <= -kMax) return -static_cast<int>(kMax);
  return static_cast<int>(value);  // toward zero
}

// A missing key and an empty array both give null, which later means that the node has no such
// track.
std::shared_ptr<const UIAnimationFrame::Frames> ReadFrames(const json* v, const std::string& file, const char* key,
                                                           int entries) {
  if (!v) return nullptr;
  if (!v->is_array()) Fail(file, std::string("\"") + key + "\" must be an array");
  if (v->empty()) return nullptr;
  auto frames = std::make_shared<UIAnimationFrame::Frames>();
  frames->reserve(v->size());
  for (const json& element : *v) frames->push_back(ReadTime(element, file, key));
  if (frames->size() % static_cast<std::size_t>(entries) != 0)
    Fail(file, std::string("\"") + key + "\" holds " + std::to_string(frames->size()) +
                   " entries, not whole keys of " + std::to_string(entries));
  return frames;
}

}  // namespace

float KeyFrameAnimation::parseFloat(std::string_view text) {
  auto value = AnimationNumbers::ReadTimeValue(text);
  if (!value) throw FormatError("unreadable time value \"" + std::string(text) + "\"");
  return *value;
}

// The resource's own path serves the error messages, while the path as the caller gave it is kept
// for GetResPath.
std::shared_ptr<KeyFrameAnimation> KeyFrameAnimation::Load(std::string_view path, engine::GameObject* root) {
  auto resource = TextResource::Load(std::string(ANIM_DIR) + std::string(path));
  return FromText(resource->text(), resource->path(), root, std::string(path));
}

std::shared_ptr<KeyFrameAnimation> KeyFrameAnimation::Load(const TextResource& ta, engine::GameObject* root) {
  return FromText(ta.text(), ta.path(), root, {});
}

std::shared_ptr<KeyFrameAnimation> KeyFrameAnimation::MakeEmpty(std::string resPath) {
  auto anim = std::make_shared<KeyFrameAnimation>();
  anim->resPath_ = std::move(resPath);
  return anim;
}

std::shared_ptr<KeyFrameAnimation> KeyFrameAnimation::FromText(const std::string& text, const std::string& file,
                                                               engine::GameObject* root, std::string resPath) {
  json tree;
  try {
    tree = json::parse(text);
  } catch (const json::exception& e) {  // numbers out of range included
    Fail(file, std::string("malformed JSON: ") + e.what());
  }
  auto anim = std::make_shared<KeyFrameAnimation>();
  anim->parse(tree, nullptr, file, 0);
  anim->resPath_ = std::move(resPath);
  // Set-up touches the target, so it runs only once the whole tree has parsed.
  anim->Init(DEFAULT_FPS, root, anim->endTime_);
  return anim;
}

// Fills this node and, by recursion, its children from the JSON, without touching the scene. The
// sibling pointer refers into the parsed tree, so it is valid only during this call.
void KeyFrameAnimation::parse(const json& root, const json* first_sibling, const std::string& file, int depth) {
  if (!root.is_object()) Fail(file, "an animation must be a JSON object");
  if (depth > kMaxDepth) Fail(file, "children nested too deeply");
  // A child inherits missing keys from the first child of its list only when its own "spawn"
  // truncates to something other than 0; 0.5 does not count. Inheritance covers every key read
  // below, "children" included.
  if (auto spawn = root.find("spawn"); spawn == root.end() || spawn->is_null() ||
                                       TruncateToFrame(ReadNumber(&*spawn, file, "spawn")) == 0)
    first_sibling = nullptr;
  auto key = [&](const char* k) { return get(k, root, first_sibling); };

  animationName_ = ReadText(key("anim_name"), file, "anim_name");
  SetName(ReadText(key("name"), file, "name"));
  fps_ = ReadNumber(key("fps"), file, "fps");
  startDelay_ = ReadNumber(key("start_delay"), file, "start_delay");
  const json* end = key("end_time");
  // Fractions of a frame are dropped. Only the top level's value matters in the end, since Init
  // replaces the end time of each child.
  endTime_ = end ? TruncateToFrame(ReadTime(*end, file, "end_time")) : 0;
  restore_on_end_ = ReadBool(key("restore_on_end"), file, "restore_on_end");

  // Without a key these pivot values stay NaN, which keeps "not given" apart from a given 0.
  if (const json* v = key("rotate_px")) rotate_px_ = ReadNumber(v, file, "rotate_px");
  if (const json* v = key("rotate_py")) rotate_py_ = ReadNumber(v, file, "rotate_py");
  if (const json* v = key("scale_px")) scale_px_ = ReadNumber(v, file, "scale_px");
  if (const json* v = key("scale_py")) scale_py_ = ReadNumber(v, file, "scale_py");

  // The next file is loaded now, so a missing one refuses this animation before it starts. Its
  // text is not parsed here, so a file may name itself as its successor without endless recursion.
  if (std::string next = ReadText(key("next_anim"), file, "next_anim"); !next.empty()) {
    try {
      nextAnimation_ = TextResource::Load(std::string(ANIM_DIR) + next);
    } catch (const engine::ResourceError& e) {
      Fail(file, "next_anim \"" + next + "\": " + e.what());
    }
  }

  translate_.frames = ReadFrames(key("translate_frames"), file, "translate_frames", kTranslateEntries);
  rotate_.frames = ReadFrames(key("rotate_frames"), file, "rotate_frames", kRotateEntries);
  scale_.frames = ReadFrames(key("scale_frames"), file, "scale_frames", kScaleEntries);
  scaleXY_.frames = ReadFrames(key("scale_xy_frames"), file, "scale_xy_frames", kScaleXYEntries);
  alpha_.frames = ReadFrames(key("alpha_frames"), file, "alpha_frames", kAlphaEntries);
  // A missing curve key reads as an empty text, for which the factory returns the default curve.
  translate_.interpolator = InterpolatorFactory::Get(ReadText(key("translate_interpolator"), file, "translate_interpolator"));
  rotate_.interpolator = InterpolatorFactory::Get(ReadText(key("rotate_interpolator"), file, "rotate_interpolator"));
  scale_.interpolator = InterpolatorFactory::Get(ReadText(key("scale_interpolator"), file, "scale_interpolator"));
  scaleXY_.interpolator = InterpolatorFactory::Get(ReadText(key("scale_xy_interpolator"), file, "scale_xy_interpolator"));
  alpha_.interpolator = InterpolatorFactory::Get(ReadText(key("alpha_interpolator"), file, "alpha_interpolator"));

  if (const json* list = key("children")) {
    if (!list->is_array()) Fail(file, "\"children\" must be an array");
    for (std::size_t i = 0; i < list->size(); ++i) {
      auto child = std::make_shared<KeyFrameAnimation>();
      // The first child gets no sibling to inherit from, and the later ones get the first. The
      // root has depth 0, so depth 32 is still accepted and 33 is refused.
      child->parse((*list)[i], i == 0 ? nullptr : &(*list)[0], file, depth + 1);
      children_.push_back(std::move(child));
    }
  }
}

// A track without keys keeps a null frame, and Animate tests that pointer to skip it. Both scale
// tracks pass the type "scale" and differ only in the component count.
void KeyFrameAnimation::BuildTrack(Track& track, const char* type, int component, int timeLimit) {
  if (!track.frames) return;
  track.frame = std::make_unique<UIAnimationFrame>();
  track.frame->Init(type, component, track.frames, timeLimit, track.interpolator);
}

void KeyFrameAnimation::Init(float fps, engine::GameObject* parent, int timeLimit) {
  // A node without a positive rate takes its parent's, and the top level takes the default rate.
  if (fps_ <= 0.f) fps_ = fps;
  // The whole tree shares the top level's limit, but each node measures it on its own counter: a
  // child at 12 frames a second needs twice as long to reach it as one at 24.
  endTime_ = timeLimit;
  BuildTrack(translate_, "translate", kTranslateEntries, timeLimit);
  BuildTrack(rotate_, "rotate", kRotateEntries, timeLimit);
  BuildTrack(scale_, "scale", kScaleEntries, timeLimit);
  BuildTrack(scaleXY_, "scale", kScaleXYEntries, timeLimit);
  BuildTrack(alpha_, "alpha", kAlphaEntries, timeLimit);

  engine::GameObject* target = nullptr;
  // An unnamed node plays on the parent's object itself; a named one is looked up from there.
  if (name().empty()) target = parent;
  else if (parent) target = parent->Find(name());
  if (!UIAnimation::IsAlive(target)) target = nullptr;

  if (target) {
    SetTarget(target);
    hasTarget_ = true;
    if (alpha_.frame) GetAlphaComponent(target, graphic_, canvasGroup_);
    auto* state = target->GetComponent<UIAnimationInitState>();
    // Only a new state captures the pose here. An existing one keeps its earlier capture, so a run
    // started in the middle of another does not take a moving pose for the resting one.
    if (!state) {
      state = target->AddComponent<UIAnimationInitState>();
      state->Init(rotate_px_, rotate_py_, scale_px_, scale_py_, false);
    }
    initState_ = state;
    state->animating = true;
    SetUiAnimationListener(target->GetComponent<UIAnimationListener>());
    // The start call comes before activation, so activeSelf still tells a listener whether the
    // object was inactive.
    NotifyStart();
    if (!target->activeSelf()) target->SetActive(true);
  }
  // Children search from this node's target and inherit the rate settled above. With no target
  // here, none of the descendants gets one either.
  for (auto& child : children_) child->Init(fps_, target, timeLimit);
}

// Rewinds the counters only and writes no pose. The delay counts in frames at the node's own rate:
// 12 at 24 frames a second puts frame 0 half a second after the start.
void KeyFrameAnimation::Reset() {
  frameTime_ = -startDelay_;
  for (auto& child : children_) child->Reset();
}

// Makes no end call and leaves the dirty flag alone, so the captured resting pose stays in use for
// the next run.
void KeyFrameAnimation::Release() {
  if (auto* state = initState_.get()) state->animating = false;
  for (auto& child : children_) child->Release();
}

// Returns true once the run is over, either past its end time or because the target or its state
// is gone. In the second case there is no end call and no next animation.
bool KeyFrameAnimation::Animate(float dt) {
  // A node that never had a target keeps returning false, so it does not end by itself.
  if (!hasTarget_) return false;
  engine::GameObject* tr = go();
  UIAnimationInitState* state = initState_.get();
  if (!UIAnimation::IsAlive(tr) || !state) return true;

  // An earlier run that ended without restore_on_end marked the state dirty. The pose the object
  // has now becomes the resting pose: if it was left at x = 100, this run's offsets start from
  // 100.
  if (state->dirty) {
    state->Init(rotate_px_, rotate_py_, scale_px_, scale_py_, true);
    state->dirty = false;
  }
  state->isClickAnimation = isClickAnimation();
  frameTime_ += fps_ * dt;

  // Each step starts again from the resting pose, not from the object's current one; otherwise the
  // offsets would add up frame after frame.
  engine::Vec2 pos{state->x0, state->y0};
  float angle = state->r0;
  if (translate_.frame) {
    const auto& v = translate_.frame->Interpolate(frameTime_);
    pos.x += v[0];
    pos.y += v[1];
  }
  if (rotate_.frame) {
    float d = rotate_.frame->Interpolate(frameTime_)[0];
    angle = state->r0 + d;
    tr->SetLocalRotation(angle);
    if (state->offsetRotate) {
      // The centre is copied because the helpers work on it in place. Taken through the resting
      // scale and angle, it ends as the shift added to the position for an off-centre pivot.
      engine::Vec2 c = state->rotateCenter;
      Rotate(d, c, true);
      Scale(state->sx0, state->sy0, c, false);
      Rotate(state->r0, c, false);
      pos += c;
    }
  }
  if (scale_.frame) {
    float s = scale_.frame->Interpolate(frameTime_)[0];
    tr->SetLocalScale({state->sx0 * s, state->sy0 * s});
    if (state->offsetScale) {
      engine::Vec2 c = state->scaleCenter;
      Scale(s, s, c, true);
      Scale(state->sx0, state->sy0, c, false);
      // This uses the angle with the current turn included, so the rotate track has to be handled
      // before the scale tracks.
      Rotate(angle, c, false);
      pos += c;
    }
  }
  if (scaleXY_.frame) {
    const auto& v = scaleXY_.frame->Interpolate(frameTime_);
    float sx = v[0], sy = v[1];
    // With both scale tracks present, this write replaces the uniform scale set above.
    tr->SetLocalScale({state->sx0 * sx, state->sy0 * sy});
    if (state->offsetScale) {
      engine::Vec2 c = state->scaleCenter;
      Scale(sx, sy, c, true);
      Scale(state->sx0, state->sy0, c, false);
      Rotate(angle, c, false);
      pos += c;
    }
  }
  // Written on every step, with or without a translate track.
  tr->SetLocalPosition(pos);
  // The key value is a factor on the resting opacity: 0.5 on a resting 0.8 gives 0.4.
  if (alpha_.frame)
    ApplyAlphaToComponent(graphic_.get(), canvasGroup_.get(), state->a0 * alpha_.frame->Interpolate(frameTime_)[0]);

  // Children move before the end test below, so the last step still updates the whole tree. Their
  // return values are ignored; only the top level's result reaches the driver.
  for (auto& child : children_) child->Animate(dt);
  NotifyStep();

  // An end time of 0 or less runs until the driver stops it. The comparison is strict: with end
  // time 36, a counter at exactly 36 goes on and 36.4 ends the run, after that step's pose has
  // been written.
  if (endTime_ > 0 && frameTime_ > static_cast<float>(endTime_)) {
    EndRun(tr, *state);
    return true;
  }
  return false;
}

// Writes no pose itself. With restore_on_end the old resting pose stays the base of the next run;
// without it, the next run captures the pose the object was left in.
void KeyFrameAnimation::EndRun(engine::GameObject* tr, UIAnimationInitState& state) {
  // Cleared before the end call and the next start, because setting up an animation on the same
  // object sets the flag again and clearing it afterwards would undo that.
  state.animating = false;
  state.dirty = !restore_on_end_;
  NotifyEnd();
  if (nextAnimation_) UIAnimationManager::StartAnimation(*nextAnimation_, tr);
}

}  // namespace bubble
