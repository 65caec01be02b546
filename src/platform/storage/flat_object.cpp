/*
 * Splits the text of a JSON object into its top-level members in one forward pass, with a single
 * cursor that the reading methods share and advance. A fault in the structure throws, because the
 * next member could no longer be found, whereas a fault inside a key or value is noted and reading
 * goes on behind it. Texts are decoded to UTF-8, bare words are cut out first and classified
 * afterwards, and nested arrays and objects are only stepped over.
 */
#include "platform/storage/flat_object.h"

#include <fmt/core.h>

#include <charconv>
#include <optional>

#include "platform/core/error.h"
#include "platform/core/utf8.h"

namespace platform {
namespace {

using Value = decltype(FlatMember::value);

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::optional<unsigned> hex_digit(char c) {
  if (is_digit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

bool is_surrogate(char32_t unit, char32_t first) { return unit >= first && unit < first + 0x400; }

/// Whether `word` is a JSON number, and whether it is one without a fraction or an exponent.
struct NumberForm {
  bool number = false;
  bool integer = false;
};

// Follows the JSON grammar from left to right: `-1.5e3` is a number but no integer, while `1.`,
// `.5` and `+1` give an empty form.
NumberForm number_form(std::string_view word) {
  std::size_t at = word.starts_with('-') ? 1 : 0;
  const auto digits = [&] {
    const std::size_t start = at;
    while (at < word.size() && is_digit(word[at])) ++at;
    return at > start;
  };
  const bool leading_zero = at < word.size() && word[at] == '0';
  // `at` less the sign counts the digits: `-0` gives 2 - 1 = 1 and passes, `-01` gives 3 - 1 = 2
  // and fails. An empty word stops at `digits()`, before `word[0]` is read.
  if (!digits() || (leading_zero && at - (word[0] == '-') > 1)) return {};
  NumberForm form{.number = true, .integer = true};
  if (at < word.size() && word[at] == '.') {
    ++at;
    form.integer = false;
    if (!digits()) return {};
  }
  if (at < word.size() && (word[at] == 'e' || word[at] == 'E')) {
    ++at;
    form.integer = false;
    if (at < word.size() && (word[at] == '+' || word[at] == '-')) ++at;
    if (!digits()) return {};
  }
  form.number = at == word.size();
  return form;
}

Value word_value(std::string_view word) {
  if (word == "true") return true;
  if (word == "false") return false;
  if (word == "null") return FlatMember::Other{};
  const NumberForm form = number_form(word);
  if (!form.number) return FlatMember::Damaged{"no JSON value"};
  std::int64_t integer = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), integer);
  // Both tests count: `2.5` parses as 2 without an error, and an integer beyond 64 bits reports
  // one. Each is still valid JSON, hence Other and not Damaged.
  if (form.integer && error == std::errc{}) return integer;
  return FlatMember::Other{};
}

class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  std::vector<FlatMember> members(std::size_t most) {
    // Positions in errors still count these three bytes.
    if (bytes_.starts_with("\xef\xbb\xbf")) at_ = 3;
    expect('{', "it does not start with '{'");
    std::vector<FlatMember> members;
    // Only an empty object may close here; after a comma a member must follow, so `{"a":1,}` fails
    // for want of a key.
    if (!take('}')) {
      do {
        if (members.size() == most) {
          throw Error(fmt::format("holds more than the {} keys that it may", most));
        }
        members.push_back(member());
      } while (take(','));
      expect('}', "a ',' or '}' is missing");
    }
    skip_space();
    if (at_ < bytes_.size()) fail("more follows the object");
    return members;
  }

 private:
  struct Text {
    std::string text;
    std::string_view raw;
    std::string_view damage;
  };

  [[noreturn]] void fail(std::string_view cause) const {
    throw Error(fmt::format("holds no JSON object: {} at byte {}", cause, at_));
  }

  void skip_space() {
    while (at_ < bytes_.size() &&
           std::string_view(" \t\n\r").find(bytes_[at_]) != std::string_view::npos) {
      ++at_;
    }
  }

  bool take(char c) {
    skip_space();
    if (at_ >= bytes_.size() || bytes_[at_] != c) return false;
    ++at_;
    return true;
  }

  void expect(char c, std::string_view cause) {
    if (!take(c)) fail(cause);
  }

  FlatMember member() {
    skip_space();
    if (at_ >= bytes_.size() || bytes_[at_] != '"') fail("a key is missing");
    Text key = text();
    expect(':', "a ':' is missing");
    // Read even when the key is damaged, so that the cursor gets past the value to the next ',' or
    // '}'.
    Value held = value();
    if (!key.damage.empty()) return {std::string(key.raw), FlatMember::Damaged{key.damage}};
    return {std::move(key.text), std::move(held)};
  }

  Value value() {
    skip_space();
    if (at_ >= bytes_.size()) fail("a value is missing");
    const char lead = bytes_[at_];
    if (lead == '"') {
      Text read = text();
      if (!read.damage.empty()) return FlatMember::Damaged{read.damage};
      return std::move(read.text);
    }
    if (lead == '{' || lead == '[') {
      skip_nested();
      return FlatMember::Other{};
    }
    // The word runs to the next delimiter whatever it holds, so `tru` spoils one member, not the
    // object.
    const std::size_t start = at_;
    while (at_ < bytes_.size() && !ends_word(bytes_[at_])) ++at_;
    if (at_ == start) fail("a value is missing");
    return word_value(bytes_.substr(start, at_ - start));
  }

  static bool ends_word(char c) {
    return std::string_view(",:{}[]\" \t\n\r").find(c) != std::string_view::npos;
  }

  // Nothing nested is kept, so it is only measured, without recursion however deep it goes.
  void skip_nested() {
    // The closers still owed, innermost last: after `[{` it holds `]}`. The first pass pushes one,
    // since the cursor stands on a bracket, so `back()` has something to give.
    std::string closers;
    do {
      if (at_ >= bytes_.size()) fail("an array or object has no end");
      const char c = bytes_[at_];
      if (c == '"') {
        // Brackets inside a text must not count; its damage is dropped with it.
        text();
        continue;
      }
      ++at_;
      if (c == '{' || c == '[') closers += c == '{' ? '}' : ']';
      if (c != '}' && c != ']') continue;
      if (c != closers.back()) fail("a bracket does not match");
      closers.pop_back();
    } while (!closers.empty());
  }

  // A damaged text still ends at its first unescaped quote.
  Text text() {
    const std::size_t start = ++at_;
    Text read;
    const auto damage = [&read](std::string_view cause) {
      if (read.damage.empty()) read.damage = cause;
    };
    while (true) {
      if (at_ >= bytes_.size()) fail("a text has no end");
      const auto byte = static_cast<unsigned char>(bytes_[at_]);
      if (byte == '"') break;
      if (byte == '\\') {
        escape(read.text, damage);
      } else if (byte < 0x20) {
        damage("a raw control character");
        ++at_;
      } else if (const std::size_t length = utf8_length_at(bytes_, at_)) {
        read.text.append(bytes_.substr(at_, length));
        at_ += length;
      } else {
        damage("broken UTF-8");
        // One byte at a time, so that a closing quote right after the broken byte is still seen.
        ++at_;
      }
    }
    read.raw = bytes_.substr(start, at_++ - start);
    return read;
  }

  template <typename Damage>
  void escape(std::string& text, const Damage& damage) {
    if (at_ + 1 >= bytes_.size()) fail("a text has no end");
    const char kind = bytes_[at_ + 1];
    constexpr std::string_view kNamed = "\"\\/bfnrt", kMeant = "\"\\/\b\f\n\r\t";
    if (const auto named = kNamed.find(kind); named != std::string_view::npos) {
      text += kMeant[named];
      at_ += 2;
      return;
    }
    if (kind != 'u') {
      damage("an unknown escape");
      ++at_;
      return;
    }
    const auto unit = code_unit(at_);
    if (!unit) {
      damage("an unknown escape");
      at_ += 2;
      return;
    }
    at_ += 6;
    if (!is_surrogate(*unit, 0xd800) && !is_surrogate(*unit, 0xdc00))
      return append_utf8(text, *unit);
    const auto low = is_surrogate(*unit, 0xd800) ? code_unit(at_) : std::nullopt;
    // The cursor stays behind the first escape, so whatever follows is read on its own.
    if (!low || !is_surrogate(*low, 0xdc00)) return damage("a lone surrogate");
    at_ += 6;
    append_utf8(text, 0x10000 + ((*unit - 0xd800) << 10) + (*low - 0xdc00));
  }

  /// The unit of the escape `\uXXXX` at `at`.
  std::optional<char32_t> code_unit(std::size_t at) const {
    if (at + 6 > bytes_.size() || bytes_[at] != '\\' || bytes_[at + 1] != 'u') return std::nullopt;
    char32_t unit = 0;
    for (std::size_t i = at + 2; i < at + 6; ++i) {
      const auto digit = hex_digit(bytes_[i]);
      if (!digit) return std::nullopt;
      unit = unit << 4 | *digit;
    }
    return unit;
  }

  std::string_view bytes_;
  std::size_t at_ = 0;
};

}  // namespace

// The result keeps no view into `bytes`: keys and texts are copies, and causes are literals.
std::vector<FlatMember> read_flat_object(std::string_view bytes, std::size_t most_members) {
  return Reader(bytes).members(most_members);
}

}  // namespace platform
