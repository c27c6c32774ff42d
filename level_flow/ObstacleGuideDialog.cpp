#include "level_flow/ObstacleGuideDialog.h"

#include "engine/Log.h"

namespace bubble {

void ObstacleGuideDialog::PreInitPref() { prefLoaded_ = true; }

void ObstacleGuideDialog::Show(int index) {
  lastShownPage_ = index;
  engine::Log::Info("ObstacleGuideDialog page ", index);
}

}  // namespace bubble
