/*
 * Builds store links by checking the package identifier first and only then appending it to the
 * prefix; the other methods go through ForPackage.
 */
#include "ui/dialogs/StoreLink.h"

#include "engine/Device.h"
#include "engine/Log.h"

namespace bubble {
namespace {
bool IsPackageChar(char c) {
  // Characters such as '&' or '?' are refused, so an identifier cannot add parameters to the link.
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
}
}  // namespace

std::optional<std::string> StoreLink::ForPackage(std::string_view packageId) {
  // The empty check comes first because front() and back() need at least one character.
  // "com.example.app" passes; ".app" and "app." do not.
  bool ok = !packageId.empty() && packageId.front() != '.' && packageId.back() != '.';
  for (char c : packageId) ok = ok && IsPackageChar(c);
  if (!ok) {
    engine::Log::Error("Package identifier \"", packageId, "\" cannot name a store page");
    return std::nullopt;
  }
  return std::string(kPrefix) + std::string(packageId);
}

std::optional<std::string> StoreLink::ForThisApp() { return ForPackage(engine::Device::Shared().PackageId()); }

bool StoreLink::OpenForThisApp() {
  std::optional<std::string> link = ForThisApp();
  // Without a link the device is not asked to open anything.
  return link && engine::Device::Shared().OpenUrl(*link);
}

}  // namespace bubble
