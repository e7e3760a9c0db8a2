#pragma once

#include <stdexcept>

namespace kestrine {

/// Something the game cannot run with: a bad setting, broken shipped content, no display. The program prints the
/// message, one line, and exits with a failure.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace kestrine
