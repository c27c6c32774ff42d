/*
 * Plays animations on numbered tracks and draws the skeleton's slots in the resulting pose. Update
 * passes the frame's time to Advance, which moves each current entry on through AdvanceEntry,
 * firing start, event and complete callbacks on the way. Drawing reads the same entries: EmitDraw
 * takes its pose from BoneTransforms, which samples them at their animationTime. Callbacks may
 * change tracks and listeners midway, so the loops that call them run over copies, and
 * AdvanceEntry checks Current again after each firing.
 */
#include "engine/SkeletonAnimation.h"

#include <array>
#include <cmath>
#include <exception>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/World.h"

namespace engine {
namespace {
// Sums of frame lengths fall a hair short of the times they add up to.
constexpr double kTimeEpsilon = 1e-5;

// Skipping empty functions lets a Listener fill just one of its three callbacks. A std::exception
// stops here, so the callbacks after it still run.
template <class Fn, class... Args>
void Guarded(const Fn& fn, Args&... args) {
  if (!fn) return;
  try {
    fn(args...);
  } catch (const std::exception& e) {
    Log::Error("Exception in a skeleton animation callback: ", e.what());
  }
}
}  // namespace

float TrackEntry::animationTime() const {
  double d = duration();
  if (d <= 0.0) return 0.f;
  // Before its first update an entry has playStart_ 0, so a start time past the first play needs
  // the fmod: time 5 with length 2 gives 1.
  if (loop_) return static_cast<float>(trackTime_ - playStart_ < d ? trackTime_ - playStart_ : std::fmod(trackTime_, d));
  return static_cast<float>(trackTime_ < d ? trackTime_ : d);
}

void SkeletonAnimation::SetData(std::shared_ptr<const SkeletonData> data) {
  // Runs while data_ still holds the old data, because the entries point into it and their onEnd
  // callbacks may read the name or duration.
  ClearTracks();
  data_ = std::move(data);
  // Forces EmitDraw to reload the sprites: new data could lie at the old address, and comparing
  // pointers would then miss the change.
  spritesOf_ = nullptr;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::SetAnimation(int track, std::string_view animation, bool loop) {
  const SkeletonAnimationData* anim = data_ ? data_->Find(animation) : nullptr;
  if (!anim) {
    Log::Error("Skeleton ", data_ ? data_->name : std::string("(no data)"), " has no animation ", animation);
    return nullptr;
  }
  auto entry = std::make_shared<TrackEntry>();
  entry->track_ = track;
  entry->animation_ = anim;
  entry->loop_ = loop;
  auto old = GetCurrent(track);
  // The new entry is in place before the old one ends, so onEnd already sees it as current. If
  // onEnd sets this track again, the entry returned here has already ended.
  tracks_[track] = entry;
  if (old) End(old);
  return entry;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::GetCurrent(int track) const {
  auto it = tracks_.find(track);
  return it == tracks_.end() ? nullptr : it->second;
}

void SkeletonAnimation::ClearTrack(int track) {
  auto old = GetCurrent(track);
  tracks_.erase(track);
  if (old) End(old);
}

void SkeletonAnimation::ClearTracks() {
  auto old = std::move(tracks_);
  tracks_.clear();
  for (auto& [i, e] : old) End(e);
}

int SkeletonAnimation::AddStartListener(Callback fn) {
  // The three kinds of listener share one list and one id counter, so an id alone is enough for
  // RemoveListener.
  listeners_.push_back({nextListenerId_, std::move(fn), {}, {}});
  return nextListenerId_++;
}
int SkeletonAnimation::AddCompleteListener(Callback fn) {
  listeners_.push_back({nextListenerId_, {}, std::move(fn), {}});
  return nextListenerId_++;
}
int SkeletonAnimation::AddEventListener(EventCallback fn) {
  listeners_.push_back({nextListenerId_, {}, {}, std::move(fn)});
  return nextListenerId_++;
}
void SkeletonAnimation::RemoveListener(int id) {
  std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

std::vector<Affine2D> SkeletonAnimation::BoneTransforms() const {
  if (!data_) return {};
  std::vector<BonePose> pose = data_->RestPose();
  for (const auto& [track, entry] : tracks_)
    if (entry && entry->animation_) entry->animation_->Apply(entry->animationTime(), pose, data_->bones);
  return data_->WorldTransforms(pose);
}

void SkeletonAnimation::EmitDraw(DrawList& out, const DrawContext& ctx) const {
  if (!visible_ || !data_ || data_->slots.empty()) return;
  if (spritesOf_ != data_.get()) {
    sprites_.clear();
    for (const SkeletonSlot& slot : data_->slots) sprites_.push_back(Sprite::Load(slot.sprite));
    spritesOf_ = data_.get();
  }
  const std::vector<Affine2D> bones = BoneTransforms();
  for (std::size_t i = 0; i < data_->slots.size(); ++i) {
    const SkeletonSlot& slot = data_->slots[i];
    const auto bone = static_cast<std::size_t>(slot.bone);
    // A negative bone index turns huge in the cast, so this check skips it as well as one past the
    // end.
    if (bone >= bones.size()) continue;
    const Affine2D m = bones[bone] * Affine2D::Trs(slot.offset, slot.rotation, {1.f, 1.f});
    const Vec2 h = slot.size * 0.5f;
    const std::array<Vec2, 4> corners{m.Apply({-h.x, -h.y}), m.Apply({-h.x, h.y}), m.Apply({h.x, h.y}), m.Apply({h.x, -h.y})};
    const Color tint{slot.color.r * color_.r, slot.color.g * color_.g, slot.color.b * color_.b, slot.color.a * color_.a};
    out.AddQuad(ctx, corners, sprites_[i], Rect{0.f, 0.f, 1.f, 1.f}, tint);
  }
}

void SkeletonAnimation::Update() { Advance(world().time().deltaTime); }

void SkeletonAnimation::Advance(double seconds) {
  // Callbacks may change tracks_ during the loop. Entries they add are not in this copy and first
  // advance on the next call; entries they replace fail the Current check.
  std::vector<std::shared_ptr<TrackEntry>> entries;
  for (auto& [i, e] : tracks_) entries.push_back(e);
  for (auto& e : entries)
    if (Current(e) && !IsDestroying()) AdvanceEntry(e, seconds * timeScale * e->timeScale);
}

bool SkeletonAnimation::Current(const std::shared_ptr<TrackEntry>& e) const {
  return !e->ended_ && GetCurrent(e->track_) == e;
}

void SkeletonAnimation::AdvanceEntry(const std::shared_ptr<TrackEntry>& e, double seconds) {
  const double d = e->duration();
  const auto& events = e->animation_->events;
  if (!e->started_) {
    e->started_ = true;
    // A start time past the first play begins in the play it falls in; events before the
    // start point are skipped.
    e->playStart_ = e->loop_ && d > 0.0 ? std::floor(e->trackTime_ / d) * d : 0.0;
    // With length 2 and start time 5, playStart_ is 4 and into is 1: an event at 0.5 is skipped,
    // one at 1 still fires. The scan relies on events being sorted by time.
    double into = e->trackTime_ - e->playStart_;
    while (e->nextEvent_ < events.size() && events[e->nextEvent_].time + kTimeEpsilon < into) ++e->nextEvent_;
    FireStart(e);
    if (!Current(e)) return;
  }
  const double to = e->trackTime_ + std::max(0.0, seconds);
  e->trackTime_ = to;
  if (!e->loop_ && e->completions_ > 0) return;  // holds its last frame

  for (;;) {
    // One step may span several plays. With length 1 and a step from 0 to 2.5, two passes each
    // fire a whole play's events and a completion, then the third fires events up to 0.5 and
    // returns.
    bool completes = d <= 0.0 || to + kTimeEpsilon >= e->playStart_ + d;
    double reached = completes ? d : to - e->playStart_;
    while (e->nextEvent_ < events.size() && events[e->nextEvent_].time <= reached + kTimeEpsilon) {
      const SkeletonEvent& ev = events[e->nextEvent_++];
      FireEvent(e, ev);
      // The callback may have replaced e, or released its animation through SetData, so this check
      // precedes any further use of events.
      if (!Current(e)) return;
    }
    if (!completes) return;
    ++e->completions_;
    if (e->loop_ && d > 0.0) {
      e->playStart_ += d;
      e->nextEvent_ = 0;
    }
    FireComplete(e);
    // A looping animation of zero length completes once per update; without the test on d this
    // loop would not end.
    if (!Current(e) || !e->loop_ || d <= 0.0) return;
    // A step that ends on the boundary leaves the new play's events (one at 0 included) to
    // the next step.
    if (to <= e->playStart_ + kTimeEpsilon) return;
  }
}

void SkeletonAnimation::FireStart(const std::shared_ptr<TrackEntry>& e) {
  Guarded(e->onStart, *e);
  // A listener may add or remove listeners while this runs; the change shows from the next firing.
  auto listeners = listeners_;
  for (auto& l : listeners) Guarded(l.start, *e);
}

void SkeletonAnimation::FireComplete(const std::shared_ptr<TrackEntry>& e) {
  Guarded(e->onComplete, *e);
  auto listeners = listeners_;
  for (auto& l : listeners) Guarded(l.complete, *e);
}

void SkeletonAnimation::FireEvent(const std::shared_ptr<TrackEntry>& e, const SkeletonEvent& ev) {
  Guarded(e->onEvent, *e, ev);
  auto listeners = listeners_;
  for (auto& l : listeners) Guarded(l.event, *e, ev);
}

void SkeletonAnimation::End(const std::shared_ptr<TrackEntry>& e) {
  if (e->ended_) return;
  // Set before the callback, so an onEnd that clears or replaces tracks cannot end e a second
  // time.
  e->ended_ = true;
  Guarded(e->onEnd, *e);
}

}  // namespace engine
