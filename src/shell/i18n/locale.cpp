/*
 * Fills a table of texts keyed by their Chinese wording and looks them up in the chosen language.
 * Until initialize has run, get finds nothing; later calls add rows and can change the language.
 */
#include "shell/i18n/locale.h"

#include <fmt/core.h>

#include "shell/util/strings.h"

namespace shell {
namespace {

constexpr std::string_view kChinese = "zh-cn";

// The table reads an empty field as 0.
std::string text_in(const TabTxtPaser::Item& columns, std::string_view code) {
  const auto column = columns.find(code);
  if (column == columns.end()) return {};
  if (const auto* text = std::get_if<std::string>(&column->second)) return *text;
  const double number = std::get<double>(column->second);
  // A field holding 0 therefore counts as empty, and get falls back to Chinese.
  return number == 0 ? "" : fmt::format("{}", number);
}

}  // namespace

std::string LangItem::get(std::string_view code) const {
  const std::string text = text_in(columns, code);
  return text.empty() ? text_in(columns, kChinese) : text;
}

void Locale::initialize(std::string_view table, std::string_view code) {
  for (auto& columns : TabTxtPaser::parse(table, "lower", log_)) {
    const LangItem item{std::move(columns)};
    cnIndex[item.get(kChinese)] = item;
  }
  // Only the system's language is lower-cased; a code passed in must be exactly "zh-cn" to choose
  // Chinese.
  const bool chinese = code.empty() ? lower_case(language_) == kChinese : code == kChinese;
  langCode = chinese ? kChinese : "en";
  // Undoes a replacement that a game made before this call.
  i18n = std::bind_front(&Locale::get, this);
}

std::string Locale::get(const std::string& key) const {
  const auto item = cnIndex.find(key);
  return item == cnIndex.end() ? "**" + key + "**" : item->second.get(langCode);
}

}  // namespace shell
