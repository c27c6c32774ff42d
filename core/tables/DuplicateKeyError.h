#pragma once
// The error of a keyed map asked to add a key it already holds.

#include <stdexcept>

namespace bubble {

class DuplicateKeyError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

}  // namespace bubble
