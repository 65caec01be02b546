#pragma once

#include <memory>

namespace platform {

template <auto Free>
struct Freeing {
  void operator()(auto* object) const { Free(object); }
};

/// Owns a C library's object, and frees it with `Free`.
template <typename T, auto Free>
using Owned = std::unique_ptr<T, Freeing<Free>>;

}  // namespace platform
