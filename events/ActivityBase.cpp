#include "events/ActivityBase.h"

namespace bubble {

ActivityBase::~ActivityBase() { LevelEvents::Unregister(this); }

bool ActivityBase::IsOpen() const { return false; }

void ActivityBase::RegisterForLevels() { LevelEvents::Register(this); }

}  // namespace bubble
