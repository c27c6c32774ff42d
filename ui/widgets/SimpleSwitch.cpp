/*
 * Gives the two objects opposite active states and skips one that is unset.
 */
#include "ui/widgets/SimpleSwitch.h"

#include "engine/GameObject.h"

namespace bubble {

void SimpleSwitch::Switch(bool off) {
  if (auto* on = m_On.get()) on->SetActive(!off);
  if (auto* o = m_Off.get()) o->SetActive(off);
}

}  // namespace bubble
