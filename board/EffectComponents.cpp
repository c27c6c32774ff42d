/*
 * Enters the board's effect components in the shared registry under fixed names, with no field
 * reader for any of them.
 */
#include "board/EffectComponents.h"

#include <string>

#include "board/BubbleDropMove.h"
#include "board/DestroyOnParticleFinish.h"
#include "board/DestroyOnTrailFinish.h"
#include "board/DropEffector.h"
#include "board/MoveAndRotate.h"
#include "board/PinwheelEffectMove.h"
#include "engine/ComponentRegistry.h"

namespace bubble {
namespace {

// The check keeps the first registration of a name, whoever made it, and makes repeated calls
// harmless.
template <class T>
void AddPlain(const std::string& name) {
  if (!engine::ComponentRegistry::Shared().Has(name)) engine::ComponentRegistry::Shared().Register<T>(name);
}

}  // namespace

void EffectComponents::Register() {
  // The string is the registry key, so it must stay the same as the name templates use, even if
  // the class is renamed.
  AddPlain<MoveAndRotate>("MoveAndRotate");
  AddPlain<PinwheelEffectMove>("PinwheelEffectMove");
  AddPlain<BubbleDropMove>("BubbleDropMove");
  AddPlain<DropEffector>("DropEffector");
  AddPlain<DestroyOnParticleFinish>("DestroyOnParticleFinish");
  AddPlain<DestroyOnTrailFinish>("DestroyOnTrailFinish");
}

}  // namespace bubble
