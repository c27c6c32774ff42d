#include "events/golden_egg/GoldenEggActivity.h"

namespace bubble {

GoldenEggActivity& GoldenEggActivity::Instance() {
  static GoldenEggActivity instance;
  return instance;
}

}  // namespace bubble
