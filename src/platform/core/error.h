#pragma once

#include <stdexcept>

namespace platform {

/// Bad input or a failed resource. The message is one line that names the file or the cause.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace platform
