#pragma once
// The loading view of a loading scene: loads the scene named by Globe::nextSceneName in the
// background with its activation held back, counts a shown percentage up to the load's progress
// one step per frame and then on to 100, showing it on its bar and text, and lets the loaded
// scene take over.
//
// A component of the loading scene ("LoadScene"); its fields are objects of that scene and may
// be absent. Main thread only.

#include <string_view>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace bubble {

class LoadScene : public engine::Component {
 public:
  /// The name of the loading scene that carries this component.
  static constexpr std::string_view kSceneName = "LoadScene";

  // --- set in the scene ---
  engine::Handle<engine::Image> progress;  // a filled image: its fill shows the percentage
  engine::Handle<engine::Text> loadingText;
  int offset = 70;

  void Start() override;
  /// Shows a percentage (0 to 100) on the bar and the text.
  void SetProgress(int value);
  /// The percentage shown.
  int shown() const { return mShown; }

 private:
  engine::Routine Loading();

  int mShown = 0;
};

}  // namespace bubble
