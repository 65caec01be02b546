#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/log.h"

namespace shell {

/// Reads a tab-separated table with a header row. Every line must end in CR LF.
struct TabTxtPaser {
  using Value = std::variant<double, std::string>;
  /// One row, by column name. Columns whose names begin with "*" are left out.
  using Item = std::map<std::string, Value, std::less<>>;

  /// `name_case` is "lower", "upper" or empty, and applies to the column names.
  static std::vector<Item> parse(std::string_view text, std::string_view name_case,
                                 const platform::Log& log);
};

}  // namespace shell
