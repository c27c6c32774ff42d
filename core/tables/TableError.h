#pragma once
// The error of a design table that cannot be read: malformed JSON, a wrong shape, a repeated row
// id. Its message names the table.

#include <stdexcept>

namespace bubble {

class TableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace bubble
