#pragma once
// The markers of the aim's hit preview: one marker (template "Bubbles/BeamTipBubble") over each
// bubble a power bubble would hit where the aim line ends. The markers are pooled: the pool grows
// to the largest list shown and never shrinks, and markers beyond the list are hidden.
//
// A component on its own object "BeamTipController", made on first use and kept across scene
// loads; the markers are its children. A handle to it reads null once its world is gone, and the
// next Instance makes a new one. Main thread only.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace bubble {

class Bubble;

class BeamTipController : public engine::Component {
 public:
  static constexpr std::string_view kMarkerTemplate = "Bubbles/BeamTipBubble";
  static constexpr const char* kObjectName = "BeamTipController";

  /// The controller of the current world, made on first use; null without a world.
  static BeamTipController* Instance();
  /// The controller when one was made and lives; never makes one.
  static BeamTipController* Existing() { return instance.get(); }
  /// One marker over each listed bubble (empty entries skipped); none for an empty list.
  void ShowTip(const std::vector<Bubble*>& bubbles);
  void HideAll();
  /// Markers shown now.
  int shownCount() const;

  std::string path;  // not used
  std::vector<engine::Handle<engine::GameObject>> renderObjs;

 private:
  static inline engine::Handle<BeamTipController> instance;
};

}  // namespace bubble
