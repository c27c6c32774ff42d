/*
 * Provides the process-wide instance, created on first use, that holds the action.
 */
#include "services/HalvikRecommenDialog.h"

namespace bubble {

HalvikRecommenDialog& HalvikRecommenDialog::Instance() {
  static HalvikRecommenDialog instance;
  return instance;
}

}  // namespace bubble
