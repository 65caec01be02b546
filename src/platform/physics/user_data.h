#pragma once

#include <memory>
#include <typeinfo>
#include <utility>

#include "platform/core/error.h"

namespace platform {

/// The game's record on a body or joint. It is owned, and outlives `destroy()` for as long as the
/// body or joint is held, so a record must point back only weakly.
class UserData {
 public:
  /// Read it back as the same `T`; name a base class explicitly: `set_data<Base>(derived)`.
  template <typename T>
  void set_data(std::shared_ptr<T> data) {
    data_ = std::move(data);
    type_ = &typeid(T);
  }
  /// Null when there is none.
  template <typename T>
  T* data() const {
    if (data_ && *type_ != typeid(T)) throw Error("physics: user data read as another type");
    return static_cast<T*>(data_.get());
  }

 private:
  std::shared_ptr<void> data_;
  const std::type_info* type_ = nullptr;
};

}  // namespace platform
