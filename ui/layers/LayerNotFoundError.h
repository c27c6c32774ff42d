#pragma once
// Raised by a push of a layer name that no known layer has ("Can not find layer " + name).

#include <stdexcept>
#include <string>

namespace bubble {

class LayerNotFoundError : public std::runtime_error {
 public:
  explicit LayerNotFoundError(const std::string& name) : std::runtime_error("Can not find layer " + name) {}
};

}  // namespace bubble
