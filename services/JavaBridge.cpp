#include "services/JavaBridge.h"

#include "engine/Log.h"

namespace bubble {
namespace {
std::vector<JavaBridge::Call>& Recorded() {
  static std::vector<JavaBridge::Call> calls;
  return calls;
}
}  // namespace

std::string JavaBridge::CallStatic(std::string className, std::string method, std::vector<std::string> args) {
  Recorded().push_back({std::move(className), std::move(method), std::move(args)});
  return {};
}

const std::vector<JavaBridge::Call>& JavaBridge::Calls() { return Recorded(); }

std::vector<std::string> JavaBridge::MethodsOf(const std::string& className) {
  std::vector<std::string> out;
  for (const Call& c : Recorded())
    if (c.className == className) out.push_back(c.method);
  return out;
}

void JavaBridge::Clear() { Recorded().clear(); }

}  // namespace bubble
