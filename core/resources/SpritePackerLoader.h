#pragma once
// Looks packed sprites up by path: on first use it makes an object "SpritePackerLoader" with
// this component, reads the packaged container template "SpritePackerContainer" (see
// SpritePackerContainer) and keeps its sprites by path, a later duplicate path replacing an
// earlier one. Without the template it logs a warning once and every look-up finds nothing.
//
// A second lookup beside ResourceManager's sprites; the loader object is not kept across scene
// loads, and the next look-up after it is gone builds everything again. Main thread only.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Sprite;
}

namespace bubble {

class SpritePackerLoader : public engine::Component {
 public:
  /// The container's place in the packaged content, as the authoring tool names it; only the
  /// file name without extension is loaded.
  static constexpr std::string_view ResPath = "Resources/SpritePackerContainer.prefab";
  static constexpr std::string_view kContainerTemplate = "SpritePackerContainer";

  /// The packed sprite stored under `path`, or null.
  static std::shared_ptr<engine::Sprite> Load(const std::string& path);
  /// Builds the lookup when no loader lives.
  static void EnsureInit();
  /// The live loader, or null.
  static SpritePackerLoader* Instance() { return sInstance.get(); }
  /// Packed sprites known now.
  static std::size_t Count() { return sDictionary.size(); }

  void OnDestroy() override;

 private:
  static inline engine::Handle<SpritePackerLoader> sInstance;
  static inline std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> sDictionary;
};

}  // namespace bubble
