/*
 * Builds the one shared hook table on first use.
 */
#include "core/common/AnalyticsHooks.h"

namespace bubble {

AnalyticsHooks& AnalyticsHooks::Shared() {
  static AnalyticsHooks hooks;
  return hooks;
}

}  // namespace bubble
