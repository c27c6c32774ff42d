#include "services/sdk/HalvikRecommenDialog.h"

#include <utility>

#include "engine/Routine.h"
#include "services/PersistentService.h"
#include "services/sdk/HalvikRecommenDialogInterfaces.h"

namespace bubble {

HalvikRecommenDialog& HalvikRecommenDialog::Instance() {
  if (!instance_) instance_ = MakePersistentService<HalvikRecommenDialog>(kObjectName);
  return *instance_;
}

HalvikRecommenDialog::~HalvikRecommenDialog() {
  if (instance_ == this) instance_ = nullptr;
}

void HalvikRecommenDialog::Init(std::function<void()> onEnterGameByRecommenDialog, bool enableLog,
                                const std::string& protocolIDFor103) {
  OnEnterGameByRecommenDialog = std::move(onEnterGameByRecommenDialog);
  HalvikRecommenDialogInterfaces::EnableLog(enableLog);
  HalvikRecommenDialogInterfaces::Set103ProtocolFunID(protocolIDFor103);
}

void HalvikRecommenDialog::Start() {
  HalvikRecommenDialogInterfaces::OnGameResume();
  if (HalvikRecommenDialogInterfaces::GetEnterGameByRecommenDialogFlagAndConsumeIt() && OnEnterGameByRecommenDialog)
    OnEnterGameByRecommenDialog();
  StartRoutine(HeartBeat());
}

void HalvikRecommenDialog::OnApplicationFocus(bool hasFocus) {
  if (hasFocus) HalvikRecommenDialogInterfaces::OnGameResume();
}

engine::Routine HalvikRecommenDialog::HeartBeat() {
  for (;;) {
    HalvikRecommenDialogInterfaces::HeartBeat();
    co_await engine::WaitForSeconds(kHeartBeatSeconds);
  }
}

}  // namespace bubble
