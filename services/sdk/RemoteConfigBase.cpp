/*
 * Runs the chain from start-up to loaded remote values. init hands over the defaults and asks for
 * the dependency check, an Available answer starts the fetch, and its completion activates the
 * values and runs the stored action. A step that fails ends the chain with a log line, and nothing
 * here tries again. A client may answer at once, so each callback can run before the call that
 * started it returns.
 */
#include "services/sdk/RemoteConfigBase.h"

#include <cstdio>
#include <utility>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Object.h"

namespace bubble {
namespace {

using Client = RemoteConfigClient;

const char* StatusName(Client::DependencyStatus status) {
  switch (status) {
    case Client::DependencyStatus::Available: return "Available";
    case Client::DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case Client::DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case Client::DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  return "Unknown";
}

// The division drops the milliseconds: 1500 counts as second 1.
std::string UtcText(std::int64_t millis) {
  const engine::CalendarTime t = engine::Clock::ToCalendar(millis / 1000);
  char out[32];
  std::snprintf(out, sizeof out, "%04d-%02d-%02d %02d:%02d:%02d UTC", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  return out;
}

}  // namespace

void RemoteConfigBase::init(std::function<void()> action) {
  // Stored before the client is asked anything, because the whole chain may finish before init
  // returns.
  onFetchDataSuccess = std::move(action);
  Client& client = Client::Shared();
  // Given before the check, so that look-ups find defaults while the fetch is under way and after
  // it has failed.
  client.SetDefaults(getDefaults());
  // The callbacks keep a handle instead of `this`: it gives null once the component is gone, and
  // each callback tests that before touching a field.
  engine::Handle<RemoteConfigBase> self(this);
  client.CheckAndFixDependencies([self](Client::DependencyStatus status) {
    RemoteConfigBase* config = self.get();
    if (!config) return;
    config->dependencyStatus = status;
    if (status != Client::DependencyStatus::Available) {
      engine::Log::Error("Could not resolve all remote configuration dependencies: ", StatusName(status));
      return;
    }
    // Set before the fetch, so an action run by an immediate answer already finds IsInitialised()
    // true.
    config->mInitialised = true;
    engine::Log::Info("RemoteConfig configured and ready!");
    config->FetchDataAsync();
  });
}

void RemoteConfigBase::FetchDataAsync() {
  engine::Log::Info("Fetching data...");
  engine::Handle<RemoteConfigBase> self(this);
  Client::Shared().Fetch([self](Client::TaskOutcome outcome) {
    if (RemoteConfigBase* config = self.get()) config->FetchComplete(outcome);
  });
}

void RemoteConfigBase::FetchComplete(Client::TaskOutcome outcome) {
  // The task's outcome only picks a log line. What happens next depends on the status in the
  // client's information, which Fetch updates before it calls back.
  switch (outcome) {
    case Client::TaskOutcome::Canceled: engine::Log::Info("Fetch canceled."); break;
    case Client::TaskOutcome::Faulted: engine::Log::Info("Fetch encountered an error."); break;
    case Client::TaskOutcome::Completed: engine::Log::Info("Fetch completed successfully!"); break;
  }
  Client& client = Client::Shared();
  const Client::FetchInfo& info = client.Info();
  switch (info.status) {
    case Client::LastFetchStatus::Success: {
      // Activation has to come before the action, whose look-ups would otherwise still get the
      // earlier values or the defaults.
      client.Activate();
      engine::Log::Info("Remote data loaded and ready (last fetch time ", UtcText(info.fetchTimeMillis), ").");
      // One-shot: a second answer finds nothing to run.
      std::function<void()> action = std::exchange(onFetchDataSuccess, nullptr);
      // Empty when init was given no action or an earlier success has used it. The call runs on
      // the local copy, so the action may set the field again.
      if (action) action();
      break;
    }
    case Client::LastFetchStatus::Failure:
      if (info.reason == Client::FailureReason::Throttled) {
        engine::Log::Info("Fetch throttled until ", UtcText(info.throttledEndMillis));
      } else {
        engine::Log::Info("Fetch failed for unknown reason");
      }
      break;
    case Client::LastFetchStatus::Pending:
    case Client::LastFetchStatus::NoFetchYet:
      engine::Log::Info("Latest Fetch call still pending.");
      break;
  }
}

}  // namespace bubble
