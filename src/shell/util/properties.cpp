#include "shell/util/properties.h"

#include "platform/storage/files.h"
#include "shell/util/strings.h"

namespace shell {
namespace {

// A value may stand in double quotes, which keep its outer blanks.
std::string unpack(const std::string& value) {
  const bool quoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
  return quoted ? value.substr(1, value.size() - 2) : value;
}

}  // namespace

Properties::Properties(Reader reader, std::string_view separator) {
  while (reader.hasNextline()) {
    const std::string line = trim(reader.readLine());
    const std::vector<std::string> pieces = split(line, separator);
    if (line.starts_with('#') || pieces.size() < 2) continue;
    std::string value = trim(pieces[1]);
    for (std::size_t i = 2; i < pieces.size(); ++i) value += " " + pieces[i];
    value = trim(value);
    const std::string key = trim(pieces[0]);
    if (!key.empty() && !value.empty()) values[key] = unpack(value);
  }
}

Properties Properties::readFile(Reader bytes, std::string_view separator, Values* output) {
  Properties read(std::move(bytes), separator);
  for (const auto& [key, value] : read.values) {
    if (output && output->contains(key)) (*output)[key] = value;
  }
  return read;
}

Properties Properties::readFile(const std::filesystem::path& file, std::string_view separator,
                                Values* output) {
  return readFile(Reader::open(file).value_or(Reader("")), separator, output);
}

Properties Properties::readFile(const std::filesystem::path& app_dir, std::string_view path,
                                std::string_view separator, Values* output) {
  return readFile(platform::path_within(app_dir, path), separator, output);
}

std::string Properties::toString() const {
  std::string text;
  for (const auto& [key, value] : values) text += key + "=" + value + "\n";
  return text;
}

}  // namespace shell
