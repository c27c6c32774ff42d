/*
 * Translates the outcome of one local file read into the answer of a remote fetch. Both hooks call
 * `done` before they return, so the caller's completion code runs inside its own request.
 */
#include "services/sdk/LocalRemoteConfigClient.h"

#include <utility>

#include "engine/Log.h"
#include "services/sdk/LocalRemoteValues.h"

namespace bubble {

void LocalRemoteConfigClient::CheckDependencies(std::function<void(DependencyStatus)> done) {
  if (done) done(DependencyStatus::Available);
}

void LocalRemoteConfigClient::FetchValues(std::function<void(FetchAnswer)> done) {
  LocalRemoteValues::Section section = LocalRemoteValues::Read(LocalRemoteValues::kRemoteSection);
  // Starts as completed and successful with no values, so the missing-file case has nothing to
  // set.
  FetchAnswer answer;
  switch (section.outcome) {
    case LocalRemoteValues::Outcome::Missing:
      engine::Log::Info("Remote configuration: no ", LocalRemoteValues::kFileName, "; every key keeps its default");
      break;
    case LocalRemoteValues::Outcome::Read:
      answer.values = std::move(section.values);
      break;
    case LocalRemoteValues::Outcome::Broken:
      // The outcome is what the fetch's `done` receives, while status and reason end up in the
      // client's fetch information, so all three are set.
      answer.outcome = TaskOutcome::Faulted;
      answer.status = LastFetchStatus::Failure;
      answer.reason = FailureReason::Error;
      break;
  }
  if (done) done(std::move(answer));
}

}  // namespace bubble
