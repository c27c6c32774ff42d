/*
 * Holds configuration values in three sets: defaults, fetched values that wait, and active values.
 * Fetch fills the waiting set and Activate moves it into use. GetValue asks the active set before
 * the defaults, so a fetch alone changes no look-up. The subclass hooks only supply the answers;
 * all bookkeeping is done here.
 */
#include "services/sdk/RemoteConfigClient.h"

#include <utility>

#include "engine/Clock.h"
#include "services/sdk/LocalRemoteConfigClient.h"

namespace bubble {
namespace {
// A static inside a function is built on first use, so the slot does not depend on the start-up
// order of other globals.
std::unique_ptr<RemoteConfigClient>& Slot() {
  static std::unique_ptr<RemoteConfigClient> client;
  return client;
}
}  // namespace

RemoteConfigClient& RemoteConfigClient::Shared() {
  if (!Slot()) Slot() = std::make_unique<LocalRemoteConfigClient>();
  return *Slot();
}

// Destroys the client held until now, so references taken from Shared() earlier must not be used
// afterwards.
void RemoteConfigClient::Install(std::unique_ptr<RemoteConfigClient> client) { Slot() = std::move(client); }

void RemoteConfigClient::SetDefaults(std::map<std::string, std::string> defaults) {
  defaults_.clear();
  // Moved over entry by entry because the member is another map type: its std::less<> lets find()
  // take a string_view without building a string.
  for (auto& [key, value] : defaults) defaults_.emplace(key, std::move(value));
}

void RemoteConfigClient::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
  CheckDependencies(std::move(done));
}

void RemoteConfigClient::Fetch(std::function<void(TaskOutcome)> done) {
  // Set before the transport is asked. It may answer within this call, and a later assignment
  // would overwrite its status.
  info_.status = LastFetchStatus::Pending;
  FetchValues([this, done = std::move(done)](FetchAnswer answer) {
    info_.status = answer.status;
    info_.reason = answer.reason;
    info_.throttledEndMillis = answer.throttledEndMillis;
    if (answer.status == LastFetchStatus::Success) {
      info_.fetchTimeMillis = engine::Clock::Shared().DeviceUtcMillis();
      // Replaces fetched values that were never activated. An empty answer still fills the
      // optional, so Activate then returns true.
      fetched_.emplace(answer.values.begin(), answer.values.end());
    }
    if (done) done(answer.outcome);
  });
}

bool RemoteConfigClient::Activate() {
  if (!fetched_) return false;
  // The active set is replaced, not merged: a key missing from the latest fetch falls back to its
  // default. Moving from the optional leaves it filled, so only the reset makes a second Activate
  // return false.
  active_ = std::move(*fetched_);
  fetched_.reset();
  return true;
}

std::optional<std::string> RemoteConfigClient::GetValue(std::string_view key) const {
  if (auto it = active_.find(key); it != active_.end()) return it->second;
  if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
  return std::nullopt;
}

}  // namespace bubble
