/*
 * Keeps the panel's wanted state in one flag, which Apply copies to the panel if present.
 */
#include "services/debug/TestMenu.h"

#include "engine/GameObject.h"

namespace bubble {

void TestMenu::Start() { Apply(); }

void TestMenu::OnButtonClick() {
  panelDefaultState = !panelDefaultState;
  Apply();
}

void TestMenu::Apply() {
  if (engine::GameObject* p = panel.get()) p->SetActive(panelDefaultState);
}

}  // namespace bubble
