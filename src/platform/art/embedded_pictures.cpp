#include "platform/art/embedded_pictures.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <functional>
#include <string>

#include "platform/art/picture.h"
#include "platform/core/error.h"

namespace platform {
namespace {

constexpr std::string_view kBase64 =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Skips what is not of the alphabet, as blanks and the final "=".
std::string from_base64(std::string_view text) {
  std::string bytes;
  std::uint32_t bits = 0;
  int count = 0;
  for (const char letter : text) {
    const std::size_t value = kBase64.find(letter);
    if (value == std::string_view::npos) continue;
    bits = bits << 6 | static_cast<std::uint32_t>(value);
    if ((count += 6) >= 8) bytes += static_cast<char>(bits >> (count -= 8) & 0xff);
  }
  return bytes;
}

int hex_digit(char letter) {
  const auto value =
      std::string_view("0123456789abcdef").find(static_cast<char>(std::tolower(letter)));
  return value == std::string_view::npos ? -1 : static_cast<int>(value);
}

std::string from_percents(std::string_view text) {
  std::string bytes;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const int high = text[at] == '%' && at + 2 < text.size() ? hex_digit(text[at + 1]) : -1;
    const int low = high >= 0 ? hex_digit(text[at + 2]) : -1;
    if (low < 0) {
      bytes += text[at];
      continue;
    }
    bytes += static_cast<char>(high << 4 | low);
    at += 2;
  }
  return bytes;
}

std::string_view local_name(std::string_view name) {
  return name.substr(std::min(name.rfind(':') + 1, name.size()));
}

std::string lower_case(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower)
    letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return lower;
}

// As the renderer reads a URL: the scheme in any case, and blanks before it or within it skipped.
bool starts_with_data(std::string_view text) {
  constexpr std::string_view kScheme = "data:";
  std::size_t matched = 0;
  for (const char letter : text) {
    if (static_cast<unsigned char>(letter) <= ' ') continue;
    if (std::tolower(static_cast<unsigned char>(letter)) != kScheme[matched]) return false;
    if (++matched == kScheme.size()) return true;
  }
  return false;
}

void check_reference(std::string_view reference, const PictureLimits& limits,
                     const std::function<bool()>& go_on) {
  if (reference.empty()) return;
  const std::size_t comma = reference.find(',');
  if (!starts_with_data(reference) || comma == std::string_view::npos) {
    throw Error("an embedded picture must be data, not a reference");
  }
  const std::string header = lower_case(reference.substr(0, comma));
  const std::string_view payload = reference.substr(comma + 1);
  const std::string bytes =
      header.ends_with(";base64") ? from_base64(payload) : from_percents(payload);
  check_picture(bytes, limits, go_on);
}

// A url() of data could bring in a whole document, and with it pictures of any size.
bool names_data(std::string_view text) {
  const std::string lower = lower_case(text);
  for (std::size_t at = 0; (at = lower.find("url(", at)) != std::string::npos;) {
    at = lower.find_first_not_of(" \t\r\n'\"", at + 4);
    if (at == std::string::npos) return false;
    if (starts_with_data(std::string_view(lower).substr(at))) return true;
  }
  return false;
}

// What the checks here would not see: an imported sheet, which may name data of its own, and an
// escape, which can spell "url" or "data" in other letters.
bool hides_from_check(std::string_view text) {
  return text.find('\\') != std::string_view::npos ||
         lower_case(text).find("@import") != std::string::npos;
}

void check_text(std::string_view text) {
  if (names_data(text)) throw Error("only a picture may be embedded as data");
  if (hides_from_check(text)) throw Error("a style may neither import nor escape");
}

void check_href(std::string_view element, std::string_view reference, const PictureLimits& limits,
                const std::function<bool()>& go_on) {
  const bool shows_picture =
      element == "image" || (element == "feImage" && !reference.starts_with('#'));
  if (shows_picture) return check_reference(reference, limits, go_on);
  if (starts_with_data(reference)) throw Error("only a picture may be embedded as data");
}

// Every href is checked: the renderer prefers a plain one to an xlink one, wherever each stands.
void check_element(const pugi::xml_node& node, const PictureLimits& limits,
                   const std::function<bool()>& go_on) {
  for (const pugi::xml_attribute attribute : node.attributes()) {
    if (local_name(attribute.name()) == "href") {
      check_href(local_name(node.name()), attribute.value(), limits, go_on);
    }
    check_text(attribute.value());
  }
  check_text(node.value());
}

// Walks without recursing, as the document may be deep.
struct ElementChecker : pugi::xml_tree_walker {
  ElementChecker(const PictureLimits& limits, double most_ms)
      : limits(limits),
        deadline(Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                    std::chrono::duration<double, std::milli>(most_ms))) {}

  bool for_each(pugi::xml_node& node) override {
    try {
      check_element(node, limits, [this] { return Clock::now() < deadline; });
    } catch (const Error& refusal) {
      // Text that names data is refused as its element.
      const pugi::xml_node element = node.type() == pugi::node_element ? node : node.parent();
      if (std::ranges::find(refused, element, &RefusedElement::node) != refused.end()) return true;
      const std::string id = element.attribute("id").value();
      refused.push_back({element, fmt::format("{} (<{}{}>)", refusal.what(), element.name(),
                                              id.empty() ? "" : " id=\"" + id + "\"")});
    }
    return true;
  }

  using Clock = std::chrono::steady_clock;
  const PictureLimits& limits;
  const Clock::time_point deadline;
  std::vector<RefusedElement> refused;
};

}  // namespace

std::vector<RefusedElement> refused_elements(pugi::xml_node root, const PictureLimits& limits,
                                             double most_ms) {
  ElementChecker checker(limits, most_ms);
  root.traverse(checker);
  return std::move(checker.refused);
}

}  // namespace platform
