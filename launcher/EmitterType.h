#pragma once
// The root of a launcher look ("NewEmitter/" + role name): its four character parts and the
// picture of the role-skill button. The big part holds the bubble on the bow; the small part
// (classic look, two slots) or the mini part with its basket (new look, three slots) hold the
// waiting bubbles.
//
// A component set by the look's template; the parts are objects of the same look and live as
// long as it. `icon` may be empty (the Fox has no role skill).

#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace bubble {

class EmitterType : public engine::Component {
 public:
  engine::Handle<engine::GameObject> big;
  engine::Handle<engine::GameObject> small;
  engine::Handle<engine::GameObject> mini;
  engine::Handle<engine::GameObject> basket;
  std::shared_ptr<engine::Sprite> icon;
};

}  // namespace bubble
