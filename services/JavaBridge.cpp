#include "services/JavaBridge.h"

#include <map>
#include <utility>

namespace bubble {
namespace {
std::vector<JavaBridge::Call>& Recorded() {
  static std::vector<JavaBridge::Call> calls;
  return calls;
}
std::map<std::pair<std::string, std::string>, std::string>& Answers() {
  static std::map<std::pair<std::string, std::string>, std::string> answers;
  return answers;
}
}  // namespace

std::string JavaBridge::CallStatic(std::string className, std::string method, std::vector<std::string> args) {
  auto it = Answers().find({className, method});
  std::string answer = it == Answers().end() ? std::string() : it->second;
  Recorded().push_back({std::move(className), std::move(method), std::move(args)});
  return answer;
}

const std::vector<JavaBridge::Call>& JavaBridge::Calls() { return Recorded(); }

std::vector<std::string> JavaBridge::MethodsOf(const std::string& className) {
  std::vector<std::string> out;
  for (const Call& c : Recorded())
    if (c.className == className) out.push_back(c.method);
  return out;
}

void JavaBridge::SetAnswer(const std::string& className, const std::string& method, std::string answer) {
  Answers()[{className, method}] = std::move(answer);
}

void JavaBridge::Clear() {
  Recorded().clear();
  Answers().clear();
}

}  // namespace bubble
