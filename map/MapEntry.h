#pragma once
// One entry of the level map that a feature owns: a button in the map's row of entries (the
// timed offer, the skill shop, the piggy bank). The map asks every registered entry each time it
// refreshes whether it shows and its caption; a tap on its button goes to OnTap.
//
// The composition root registers the entries on MapLayer::entries when it builds the map; the
// map keeps them for its life. Main thread only.

#include <string>

namespace engine {
class GameObject;
}

namespace bubble {

class MapLayer;

class MapEntry {
 public:
  virtual ~MapEntry() = default;

  /// The name of the entry's button; unique among the entries.
  virtual std::string Name() const = 0;
  /// Whether the entry shows now.
  virtual bool Visible() const = 0;
  /// The button's caption, in the current language.
  virtual std::string Caption() const = 0;
  /// The button was tapped (only while it shows).
  virtual void OnTap(MapLayer& map) = 0;
  /// The entry's button was made, by whoever lays out the map (once): the entry may add to it
  /// what it needs (a countdown on its caption, which lives as long as the button).
  virtual void OnButtonMade(engine::GameObject& /*button*/) {}
};

}  // namespace bubble
