/*
 * Walks the text once, gathering a field that a tab or CR hands to `Table`, while LF closes the
 * row. The first line names the columns, and later fields are matched to those names by position.
 */
#include "shell/util/tab_txt_paser.h"

#include <fmt/format.h>

#include <utility>

#include "shell/util/strings.h"

namespace shell {
namespace {

struct Table {
  std::vector<std::string> columns;
  std::vector<TabTxtPaser::Item> items;
  TabTxtPaser::Item item;
  std::size_t column = 0;
  bool in_header = true;

  void end_field(const std::string& field, std::string_view name_case) {
    if (in_header) {
      columns.push_back(name_case == "lower"   ? lower_case(field)
                        : name_case == "upper" ? upper_case(field)
                                               : field);
      return;
    }
    // Fields beyond the header are dropped. An empty field counts as a number and is stored as 0.
    if (column < columns.size() && !columns[column].starts_with('*')) {
      const auto number = as_number(field);
      item[columns[column]] = number ? TabTxtPaser::Value(*number) : field;
    }
    // Counted for skipped columns too, or later fields would land under the wrong name.
    ++column;
  }

  void end_line(const platform::Log& log) {
    if (std::exchange(in_header, false)) log.write(fmt::format("{}", fmt::join(columns, ",")));
    // The header leaves `column` at 0, so it adds no row, nor does a line without a field.
    if (std::exchange(column, 0) != 0) items.push_back(std::exchange(item, {}));
  }
};

}  // namespace

std::vector<TabTxtPaser::Item> TabTxtPaser::parse(std::string_view text, std::string_view name_case,
                                                  const platform::Log& log) {
  Table table;
  std::string field;
  for (const char letter : text) {
    if (letter == '\t' || letter == '\r') {
      table.end_field(std::exchange(field, {}), name_case);
    } else if (letter == '\n') {
      table.end_line(log);
    } else if (letter != '"') {
      field += letter;
    }
  }
  return std::move(table.items);
}

}  // namespace shell
