#pragma once
// The stand-in of the remote-configuration service: no such service is reachable here, so a
// fetch reads the "remote" section of the local file (LocalRemoteValues) and answers at once.
// Without the file the fetch succeeds with no values, so every key reads its default; a file
// that cannot be used fails the fetch (the reason is logged) and the defaults stay in force.

#include "services/sdk/RemoteConfigClient.h"

namespace bubble {

class LocalRemoteConfigClient : public RemoteConfigClient {
 protected:
  /// Always available.
  void CheckDependencies(std::function<void(DependencyStatus)> done) override;
  void FetchValues(std::function<void(FetchAnswer)> done) override;
};

}  // namespace bubble
