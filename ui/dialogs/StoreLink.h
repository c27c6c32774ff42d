#pragma once
// The app store's page for the app's own package, in the store's deep-link form
// "market://details?id=<package>", which the rating and update dialogs open.

#include <optional>
#include <string>
#include <string_view>

namespace bubble {

class StoreLink {
 public:
  static constexpr const char* kPrefix = "market://details?id=";

  /// The link for a package identifier; none (logged) for an identifier that is not dotted
  /// letters, digits and underscores, which could reshape the link.
  static std::optional<std::string> ForPackage(std::string_view packageId);
  /// The link for the app's own package (engine::Device).
  static std::optional<std::string> ForThisApp();
  /// Opens the app's store page; false (logged) when there is no valid link or it was refused.
  static bool OpenForThisApp();
};

}  // namespace bubble
