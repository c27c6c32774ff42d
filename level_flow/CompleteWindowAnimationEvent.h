#pragma once
// The relay on the win screen's animated body: the body animation's events call StarMoveEnd
// (with the star's index as argument), ReleaseControl, PlayStampSound, PlayCoinParticle and
// ScoreRoll, and the progress strip's SetProgress, MoveCharacter and OnNewRecordEffectEnd, by
// name at their key frames, and each calls the subscribers of its list.
//
// Subscribers run in the order they joined; one may leave by the id Join returned. Main thread only.

#include <functional>
#include <vector>

#include "engine/Component.h"

namespace bubble {

class CompleteWindowAnimationEvent : public engine::Component {
 public:
  /// A list of subscribers taking T... .
  template <class... Args>
  class List {
   public:
    using Callback = std::function<void(Args...)>;
    int Join(Callback callback) {
      entries_.push_back({nextId_, std::move(callback)});
      return nextId_++;
    }
    void Leave(int id) { std::erase_if(entries_, [id](const Entry& e) { return e.id == id; }); }
    void Invoke(Args... args) const {
      const std::vector<Entry> snapshot = entries_;  // a subscriber may join or leave meanwhile
      for (const Entry& e : snapshot)
        if (e.callback) e.callback(args...);
    }
    std::size_t Count() const { return entries_.size(); }

   private:
    struct Entry {
      int id;
      Callback callback;
    };
    std::vector<Entry> entries_;
    int nextId_ = 1;
  };

  List<int> OnStarMoveEnd;
  List<> OnReleaseControl, OnPlayStampSound, OnPlayCoinParticle, OnScoreRoll;
  List<> OnSetProgress, OnMoveCharacter, OnNewRecordEffectEnd;

  /// Answers the animation's calls by name.
  void Awake() override;

  void StarMoveEnd(int star) { OnStarMoveEnd.Invoke(star); }
  void ReleaseControl() { OnReleaseControl.Invoke(); }
  void PlayStampSound() { OnPlayStampSound.Invoke(); }
  void PlayCoinParticle() { OnPlayCoinParticle.Invoke(); }
  void ScoreRoll() { OnScoreRoll.Invoke(); }
  void SetProgress() { OnSetProgress.Invoke(); }
  void MoveCharacter() { OnMoveCharacter.Invoke(); }
  void NewRecordEffectEnd() { OnNewRecordEffectEnd.Invoke(); }
};

}  // namespace bubble
