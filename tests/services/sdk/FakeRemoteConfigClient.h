#pragma once
// A remote-configuration client whose service answers when the test says: late, twice or never.

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "services/sdk/RemoteConfigClient.h"

namespace bubble::test {

class FakeRemoteConfigClient : public RemoteConfigClient {
 public:
  DependencyStatus dependencies = DependencyStatus::Available;
  std::vector<std::function<void(FetchAnswer)>> pendingFetches;

  /// Answers the oldest pending fetch; false when none is pending.
  bool Answer(FetchAnswer answer) {
    if (pendingFetches.empty()) return false;
    std::function<void(FetchAnswer)> done = std::move(pendingFetches.front());
    pendingFetches.erase(pendingFetches.begin());
    done(std::move(answer));
    return true;
  }
  static FetchAnswer Success(std::map<std::string, std::string> values) {
    FetchAnswer answer;
    answer.values = std::move(values);
    return answer;
  }
  /// Makes `values` the activated ones at once, as after a completed fetch.
  void Activated(std::map<std::string, std::string> values) {
    Fetch({});
    Answer(Success(std::move(values)));
    Activate();
  }

 protected:
  void CheckDependencies(std::function<void(DependencyStatus)> done) override { done(dependencies); }
  void FetchValues(std::function<void(FetchAnswer)> done) override { pendingFetches.push_back(std::move(done)); }
};

}  // namespace bubble::test
