#pragma once
// Shows one of two objects, an "off" look and an "on" look.

#include "engine/Component.h"
#include "engine/Object.h"

namespace bubble {

class SimpleSwitch : public engine::Component {
 public:
  engine::Handle<engine::GameObject> m_Off, m_On;  // template

  void Switch(bool off);
};

}  // namespace bubble
