#pragma once
// Names a template gives the code for one skeleton: the animations it plays and the events it
// listens to, by position (what each position means is the user's to say).

#include <string>
#include <vector>

namespace bubble {

struct SkeletonPropertyNames {
  std::vector<std::string> animationNames;
  std::vector<std::string> eventNames;

  /// The name at `index`, or empty when the template gives none there.
  const std::string& Animation(std::size_t index) const { return At(animationNames, index); }
  const std::string& Event(std::size_t index) const { return At(eventNames, index); }

 private:
  static const std::string& At(const std::vector<std::string>& names, std::size_t index) {
    static const std::string kNone;
    return index < names.size() ? names[index] : kNone;
  }
};

}  // namespace bubble
