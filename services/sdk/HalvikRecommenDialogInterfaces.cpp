#include "services/sdk/HalvikRecommenDialogInterfaces.h"

#include <vector>

#include "services/JavaBridge.h"

namespace bubble {
namespace {

std::string Call(const char* method, std::vector<JavaBridge::Value> args = {}) {
  return JavaBridge::CallStatic(HalvikRecommenDialogInterfaces::kClass, method, std::move(args));
}

}  // namespace

void HalvikRecommenDialogInterfaces::EnableLog(bool enableLog) { Call("EnableLog", {enableLog}); }

void HalvikRecommenDialogInterfaces::Set103ProtocolFunID(const std::string& funID) {
  Call("Set103ProtocolFunID", {funID});
}

void HalvikRecommenDialogInterfaces::OnGameResume() { Call("OnGameResume"); }

bool HalvikRecommenDialogInterfaces::GetEnterGameByRecommenDialogFlagAndConsumeIt() {
  return Call("GetEnterGameByRecommenDialogFlagAndConsumeIt") == "true";
}

void HalvikRecommenDialogInterfaces::HeartBeat() { Call("HeartBeat"); }

void HalvikRecommenDialogInterfaces::SetRecommenDialogShowIntervalTime1(int minute) {
  Call("SetRecommenDialogShowIntervalTime1", {minute});
}

void HalvikRecommenDialogInterfaces::SetRecommenDialogShowIntervalTime2(int minute) {
  Call("SetRecommenDialogShowIntervalTime2", {minute});
}

}  // namespace bubble
