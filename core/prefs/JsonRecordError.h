#pragma once
// The error of saved JSON text that does not read as the record asked for.

#include <stdexcept>

namespace bubble {

class JsonRecordError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace bubble
