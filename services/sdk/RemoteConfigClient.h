#pragma once
// The remote-configuration client as the game uses it: defaults given before any fetch, a
// dependency check, a fetch, the last fetch's status, activation of the fetched values, and
// look-up of a key's value. Until fetched values are activated, and for keys the service does
// not send, a look-up answers the key's default.
//
// The transport is the subclass's: LocalRemoteConfigClient, the stand-in used here, reads the
// local file of LocalRemoteValues; tests install their own. A subclass hands its answers to the
// `done` actions on the main thread (a transport with its own threads hands them over through
// engine::World::PostMessage first), at once or later, once or never.
//
// Shared() owns the installed client. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace bubble {

class RemoteConfigClient {
 public:
  enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };
  /// How the fetch task ended.
  enum class TaskOutcome { Completed, Faulted, Canceled };
  enum class LastFetchStatus { NoFetchYet, Success, Failure, Pending };
  enum class FailureReason { None, Throttled, Error };

  /// What the transport answers to a fetch.
  struct FetchAnswer {
    TaskOutcome outcome = TaskOutcome::Completed;
    LastFetchStatus status = LastFetchStatus::Success;
    FailureReason reason = FailureReason::None;
    /// Until when fetches are refused (milliseconds since 1970 UTC), with FailureReason::Throttled.
    std::int64_t throttledEndMillis = 0;
    /// The values sent, as texts; only with LastFetchStatus::Success.
    std::map<std::string, std::string> values;
  };
  struct FetchInfo {
    LastFetchStatus status = LastFetchStatus::NoFetchYet;
    FailureReason reason = FailureReason::None;
    std::int64_t fetchTimeMillis = 0;
    std::int64_t throttledEndMillis = 0;
  };

  /// The client the game reads: a LocalRemoteConfigClient made on first use unless one was installed.
  static RemoteConfigClient& Shared();
  /// Replaces the shared client now; null brings back a LocalRemoteConfigClient on the next use.
  static void Install(std::unique_ptr<RemoteConfigClient> client);

  virtual ~RemoteConfigClient() = default;

  /// Takes effect at once for every later look-up.
  void SetDefaults(std::map<std::string, std::string> defaults);
  /// Asks whether the service can be used; `done` gets the status.
  void CheckAndFixDependencies(std::function<void(DependencyStatus)> done);
  /// Fetches with the default cache lifetime. When the answer comes, the fetch information is
  /// updated, successful values are kept for Activate, and then `done` gets the task's outcome.
  void Fetch(std::function<void(TaskOutcome)> done);
  const FetchInfo& Info() const { return info_; }
  /// Makes the values of the last successful fetch the ones look-ups answer; false when there
  /// were none to activate.
  bool Activate();
  /// The activated value of a key, else its default, else none.
  std::optional<std::string> GetValue(std::string_view key) const;

 protected:
  virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
  virtual void FetchValues(std::function<void(FetchAnswer)> done) = 0;

 private:
  std::map<std::string, std::string, std::less<>> defaults_;
  std::map<std::string, std::string, std::less<>> active_;
  std::optional<std::map<std::string, std::string, std::less<>>> fetched_;
  FetchInfo info_;
};

}  // namespace bubble
