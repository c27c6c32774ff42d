/*
 * Turns each dialog setting into one static call on the same Java class through JavaBridge and
 * ignores the answer. Every argument travels as text: flags as "true" or "false", minutes as
 * decimal digits, so 30 is sent as "30".
 */
#include "services/HalvikRecommenDialogInterfaces.h"

#include "services/JavaBridge.h"

namespace bubble {

void HalvikRecommenDialogInterfaces::EnableLog(bool enable) {
  JavaBridge::CallStatic(kRecommenDialogClass, "enableLog", {enable ? "true" : "false"});
}

void HalvikRecommenDialogInterfaces::Set103ProtocolFunID(const std::string& funId) {
  JavaBridge::CallStatic(kRecommenDialogClass, "set103ProtocolFunID", {funId});
}

void HalvikRecommenDialogInterfaces::SetRecommenDialogShowIntervalTime1(int minutes) {
  JavaBridge::CallStatic(kRecommenDialogClass, "setRecommenDialogShowIntervalTime1", {std::to_string(minutes)});
}

void HalvikRecommenDialogInterfaces::SetRecommenDialogShowIntervalTime2(int minutes) {
  JavaBridge::CallStatic(kRecommenDialogClass, "setRecommenDialogShowIntervalTime2", {std::to_string(minutes)});
}

}  // namespace bubble
