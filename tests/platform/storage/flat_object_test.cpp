#include "platform/storage/flat_object.h"

#include <gmock/gmock.h>

#include <climits>
#include <nlohmann/json.hpp>

#include "platform/core/error.h"
#include "platform/core/random.h"

namespace platform {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using Value = decltype(FlatMember::value);

std::string_view cause_of(const FlatMember& member) {
  const auto* damaged = std::get_if<FlatMember::Damaged>(&member.value);
  return damaged ? damaged->cause : "";
}

// Each sits between two good members, which must come through whole.
TEST(FlatObject, DamageInsideAKeyOrValueCostsOnlyThatMember) {
  const std::pair<std::string, std::string_view> cases[] = {
      {R"("b": "\ud800")", "a lone surrogate"},
      {R"("b": "\udc00\ud800")", "a lone surrogate"},
      {R"("b": "x\ud800\u0041")", "a lone surrogate"},
      {"\"b\": \"a\xff\"", "broken UTF-8"},
      {"\"b\": \"\xed\xa0\x80\"", "broken UTF-8"},
      {"\"b\": \"a\0b\""s, "a raw control character"},
      {"\"b\": \"a\nb\"", "a raw control character"},
      {R"("b": "\q\"")", "an unknown escape"},
      {R"("b": "\u12g4")", "an unknown escape"},
      {R"("b": 01)", "no JSON value"},
      {R"("b": 1.)", "no JSON value"},
      {R"("b": -)", "no JSON value"},
      {R"("b": NaN)", "no JSON value"},
      {R"("b": tru)", "no JSON value"},
      {"\"b\": \xff\x01", "no JSON value"},
      {"\"b\xc0\xaf\": 1", "broken UTF-8"},
  };
  for (const auto& [member, cause] : cases) {
    const std::string bytes = R"({"a": 1, )" + member + R"(, "c": "\u00e9\ud83d\ude00\"\\\/\n"})";
    const auto members = read_flat_object(bytes, 3);
    ASSERT_EQ(members.size(), 3) << member;
    EXPECT_EQ(members[0].value, Value(std::int64_t{1})) << member;
    EXPECT_EQ(cause_of(members[1]), cause) << member;
    EXPECT_EQ(members[2].key, "c") << member;
    EXPECT_EQ(members[2].value, Value("é😀\"\\/\n"s)) << member;
  }
}

TEST(FlatObject, TellsWhatEachValueIsInTheFilesOrder) {
  const auto members = read_flat_object(
      "\xef\xbb\xbf"
      R"( {"i": -9223372036854775808, "z": -0,
      "t": true, "f": false, "n": null, "r": 5200.0, "e": 1e400, "big": 9223372036854775808,
      "nest": [{"]": "[\"", "x": [[]]}], "s": "", "s": "again"} )",
      11);
  const std::vector<std::pair<std::string, Value>> expected = {
      {"i", std::int64_t{LLONG_MIN}},
      {"z", std::int64_t{0}},
      {"t", true},
      {"f", false},
      {"n", FlatMember::Other{}},
      {"r", FlatMember::Other{}},
      {"e", FlatMember::Other{}},
      {"big", FlatMember::Other{}},
      {"nest", FlatMember::Other{}},
      {"s", ""s},
      {"s", "again"s},
  };
  ASSERT_EQ(members.size(), expected.size());
  for (std::size_t at = 0; at < expected.size(); ++at) {
    EXPECT_EQ(members[at].key, expected[at].first);
    EXPECT_EQ(members[at].value, expected[at].second) << expected[at].first;
  }
}

TEST(FlatObject, WhatCantBeToldApartIsAnErrorThatSaysWhere) {
  const std::pair<std::string, const char*> cases[] = {
      {"", "does not start with '{' at byte 0"},
      {"[1, 2]", "does not start with '{'"},
      {R"({"a": 1)", "a ',' or '}' is missing at byte 7"},
      {R"({"a": 1 "b": 2})", "a ',' or '}' is missing"},
      {R"({"a": 1,})", "a key is missing"},
      {R"({"a" 1})", "a ':' is missing"},
      {R"({"a": })", "a value is missing"},
      {R"({"a": "b})", "a text has no end"},
      {R"({"a": "b\)", "a text has no end"},
      {R"({"a": [1, {"b": 2]]})", "a bracket does not match"},
      {R"({"a": [[1])", "an array or object has no end"},
      {R"({} x)", "more follows the object"},
  };
  for (const auto& [bytes, cause] : cases) {
    EXPECT_THAT([&] { read_flat_object(bytes, 10); },
                testing::ThrowsMessage<Error>(HasSubstr(cause)))
        << bytes;
  }
  EXPECT_THAT([] { read_flat_object(R"({"a": 1, "b": 2})", 1); },
              testing::ThrowsMessage<Error>(HasSubstr("more than the 1 keys")));
}

// Generated damage, held against an independent strict parser: wherever that reads an object of
// distinct keys, this reader gives the same members; and it never fails but by an `Error`.
TEST(FlatObject, AgreesWithAStrictParserOnGeneratedDamage) {
  using Json = nlohmann::json;
  const std::string sample =
      R"({"levelik": 7, "skore1": -5200, "kvalita": "v\u00e9ka \ud83d\ude00", "hudba": true,
          "deep": [1, {"a": "}", "b": [null]}], "r": 2.5e3, "x": null, "efekty": false})";
  const std::string tokens[] = {"\0"s,
                                "\xff",
                                "\xc3",
                                "\"",
                                "\\",
                                "\\u",
                                "\\ud800",
                                "1e400",
                                "-",
                                "0",
                                "9223372036854775808",
                                "null",
                                "\n",
                                ",",
                                ":",
                                "{",
                                "}",
                                "[",
                                "]",
                                "tru",
                                "\xe2\x80\xae"};
  Random random(20);
  int agreed = 0, refused = 0;
  for (int round = 0; round < 2000; ++round) {
    std::string bytes = sample;
    for (int change = random.below(3); change >= 0; --change) {
      const auto at = static_cast<std::size_t>(random.below(static_cast<int>(bytes.size())));
      bytes.replace(at, random.below(3), tokens[random.below(std::size(tokens))]);
    }
    const Json json = Json::parse(bytes, nullptr, false);
    std::vector<FlatMember> members;
    try {
      members = read_flat_object(bytes, 100);
    } catch (const Error& error) {
      ++refused;
      EXPECT_FALSE(json.is_object()) << bytes << ": " << error.what();
      continue;
    }
    if (!json.is_object() || json.size() != members.size()) continue;
    ++agreed;
    for (const FlatMember& member : members) {
      const Json& value = json.at(member.key);
      Value expected = FlatMember::Other{};
      if (value.is_boolean()) expected = value.get<bool>();
      if (value.is_string()) expected = value.get<std::string>();
      if (value.is_number_integer() &&
          (!value.is_number_unsigned() || value.get<std::uint64_t>() <= LLONG_MAX)) {
        expected = value.get<std::int64_t>();
      }
      EXPECT_EQ(member.value, expected) << bytes << " at " << member.key;
    }
  }
  EXPECT_GT(agreed, 100);
  EXPECT_GT(refused, 100);
}

}  // namespace
}  // namespace platform
