#pragma once
// Describes one asset bundle: its name (key and file name), where it lives, and for a remote
// bundle the address it is downloaded from and the MD5 digest the file must have.

#include <string>

#include "core/net/BundleResourceLocation.h"

namespace bubble {

struct BundleResourceBase {
  std::string name;
  /// The file's address on the resources server; empty means it cannot be downloaded.
  std::string url;
  /// Expected MD5 of the file as 32 lower-case hex digits; empty skips the check.
  std::string md5;
  BundleResourceLocation location = BundleResourceLocation::Local;
  /// Carried but not read.
  int version = 0;
};

}  // namespace bubble
