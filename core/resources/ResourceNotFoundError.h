#pragma once
// Raised when nothing of the asked kind lives at a resource path; carries the path.

#include <string>

#include "engine/Resources.h"

namespace bubble {

class ResourceNotFoundError : public engine::ResourceError {
 public:
  explicit ResourceNotFoundError(std::string path)
      : engine::ResourceError("Resource not found: " + path), path_(std::move(path)) {}
  /// The resource path that was asked for.
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace bubble
