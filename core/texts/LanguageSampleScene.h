#pragma once
// A small scene with one line of text in each of the six languages, each drawn in its language's
// font: the check that every script really draws in the window (`bubble --sample-languages`).
//
// Objects: "Main Camera"; "Canvas" with "Title" and one text per language, named "Sample" plus
// the language number ("Sample0" English ... "Sample5" ChineseSimplified).

#include <array>
#include <string_view>

namespace engine {
class World;
}

namespace bubble {

class LanguageSampleScene {
 public:
  static constexpr std::string_view kName = "LanguageSamples";
  /// One sample per language number, in that language.
  static const std::array<std::string_view, 6>& Samples();
  /// Registers the scene under kName.
  static void Register(engine::World& world);
  /// Builds the scene's objects in the world now.
  static void Build(engine::World& world);
};

}  // namespace bubble
