#pragma once
// Drives the remote-configuration client for a game: gives it the game's defaults, checks that
// the service can be used, fetches once, activates what was fetched and then runs the game's
// action once. Every failure is only logged: the defaults stay in force for the run.
//
// A component; its subclass supplies the defaults. The client's answers reach it on the main
// thread and touch only this component's fields, the client and the log; an answer that comes
// after the component is gone is dropped.

#include <functional>
#include <map>
#include <string>

#include "engine/Component.h"
#include "services/sdk/RemoteConfigClient.h"

namespace bubble {

class RemoteConfigBase : public engine::Component {
 public:
  /// The client's answer to the dependency check; unavailable until it comes.
  RemoteConfigClient::DependencyStatus dependencyStatus = RemoteConfigClient::DependencyStatus::UnavailableOther;
  /// Runs once, after the first successful fetch and activation; dropped when it has run.
  std::function<void()> onFetchDataSuccess;

  /// Starts the client (defaults, dependency check, fetch); `onFetchDataSuccess` as above.
  void init(std::function<void()> onFetchDataSuccess);
  /// The dependency check answered that the service can be used.
  bool IsInitialised() const { return mInitialised; }

 protected:
  /// The game's keys with their default values, as texts.
  virtual std::map<std::string, std::string> getDefaults() const = 0;

 private:
  void FetchDataAsync();
  void FetchComplete(RemoteConfigClient::TaskOutcome outcome);

  bool mInitialised = false;
};

}  // namespace bubble
