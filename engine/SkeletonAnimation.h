#pragma once
// Plays the named animations of a SkeletonData on tracks, with start, complete, end and event
// callbacks, and draws the skeleton: the game's stand-in for a skeletal-animation runtime. Each
// frame it draws every slot's sprite on its bone, the bones posed by the key frames of what the
// tracks play (track 0 first; a higher track overrides the bones it keys), while `visible`.
//
// Timing: every track advances in this component's Update by the frame's scaled delta times
// `timeScale` and the entry's own time scale. A new entry's start callback fires on its first
// update, never inside SetAnimation. In each update: start (first update only), then the events
// whose time the entry passed, then complete when a play ends (every loop of a looping entry,
// once for a non-looping one, which then holds its last frame). An event at time 0 fires on
// the first update; events before a start time set with SetTrackTime are skipped.
//
// Ownership: the component owns its entries; the shared TrackEntry handed out stays readable
// after it was replaced (it then reads ended()). Replacing or clearing an entry fires its end
// callback at once. Callbacks may set new animations on any track; the replaced entry then
// stops reporting.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/AlphaTarget.h"
#include "engine/Renderer.h"
#include "engine/SkeletonData.h"

namespace engine {

class TrackEntry {
 public:
  using Callback = std::function<void(TrackEntry&)>;
  using EventCallback = std::function<void(TrackEntry&, const SkeletonEvent&)>;

  int trackIndex() const { return track_; }
  const std::string& animationName() const { return animation_->name; }
  float duration() const { return animation_->duration; }
  bool loop() const { return loop_; }
  /// Seconds since the entry began, its start time included.
  float trackTime() const { return static_cast<float>(trackTime_); }
  /// Sets where the entry is (before its first update: where it starts).
  void SetTrackTime(float seconds) { trackTime_ = seconds < 0 ? 0 : seconds; }
  /// Time within the current play of the animation.
  float animationTime() const;
  bool started() const { return started_; }
  /// True once replaced or cleared.
  bool ended() const { return ended_; }
  /// Completed plays so far.
  int completions() const { return completions_; }
  float timeScale = 1.f;

  Callback onStart, onComplete, onEnd;
  EventCallback onEvent;

 private:
  friend class SkeletonAnimation;
  int track_ = 0;
  const SkeletonAnimationData* animation_ = nullptr;  // in data kept alive by the component
  bool loop_ = false;
  double trackTime_ = 0.0;
  double playStart_ = 0.0;  // track time at which the current play began
  std::size_t nextEvent_ = 0;  // the first event of the current play not yet fired
  bool started_ = false;
  bool ended_ = false;
  int completions_ = 0;
};

class Sprite;

class SkeletonAnimation : public Renderer, public AlphaTarget {
 public:
  using Callback = TrackEntry::Callback;
  using EventCallback = TrackEntry::EventCallback;

  SkeletonAnimation() = default;
  explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

  /// Sets the skeleton's data; clears every track.
  void SetData(std::shared_ptr<const SkeletonData> data);
  const std::shared_ptr<const SkeletonData>& data() const { return data_; }
  bool HasAnimation(std::string_view name) const { return data_ && data_->Find(name); }

  /// Plays an animation on a track now, replacing what the track played. Null, with an error
  /// logged, for an unknown name.
  std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view animation, bool loop);
  /// The entry a track plays; null when none.
  std::shared_ptr<TrackEntry> GetCurrent(int track) const;
  void ClearTrack(int track);
  void ClearTracks();

  /// Listeners of every track's entries, called after the entry's own callback. Return an id
  /// for RemoveListener.
  int AddStartListener(Callback fn);
  int AddCompleteListener(Callback fn);
  int AddEventListener(EventCallback fn);
  void RemoveListener(int id);

  /// The skeleton's renderer switch: content hides a skeleton until its animation really starts.
  bool visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }

  float timeScale = 1.f;

  /// The tint of every slot; its alpha fades the whole skeleton.
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  float alpha() const override { return color_.a; }
  void SetAlpha(float a) override { color_.a = a; }

  /// Each bone's transform into the object's space as the tracks pose it now.
  std::vector<Affine2D> BoneTransforms() const;
  void EmitDraw(DrawList& out, const DrawContext& ctx) const override;

  /// Advances every track by `seconds` now (Update calls it with the frame's delta).
  void Advance(double seconds);
  void Update() override;

 private:
  bool Current(const std::shared_ptr<TrackEntry>& e) const;
  void AdvanceEntry(const std::shared_ptr<TrackEntry>& e, double seconds);
  void FireStart(const std::shared_ptr<TrackEntry>& e);
  void FireComplete(const std::shared_ptr<TrackEntry>& e);
  void FireEvent(const std::shared_ptr<TrackEntry>& e, const SkeletonEvent& ev);
  void End(const std::shared_ptr<TrackEntry>& e);

  std::shared_ptr<const SkeletonData> data_;
  std::map<int, std::shared_ptr<TrackEntry>> tracks_;
  struct Listener {
    int id;
    Callback start, complete;
    EventCallback event;
  };
  std::vector<Listener> listeners_;
  int nextListenerId_ = 1;
  bool visible_ = true;
  Color color_ = Color::White();
  mutable std::vector<std::shared_ptr<Sprite>> sprites_;  // the slots' sprites, loaded on first draw
  mutable const SkeletonData* spritesOf_ = nullptr;
};

}  // namespace engine
