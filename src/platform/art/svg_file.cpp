/*
 * Parses an SVG file once and then cuts small documents out of it. The constructor removes refused
 * elements first and indexes the rest by id, gathering the style elements on the way. document_of
 * starts from one id and follows references until no new element turns up, then wraps the
 * collected markup in a fresh root. The index holds handles into document_, so the tree must stay
 * unchanged after construction.
 */
#include "platform/art/svg_file.h"

#include <fmt/core.h>

#include <ranges>
#include <set>
#include <sstream>

#include "platform/art/embedded_pictures.h"
#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"

namespace platform {
namespace {

// Bounds the recursion of index; ids nested deeper aren't found by themselves, though their markup
// still comes along with an ancestor's.
constexpr int kDeepestElement = 64;

std::string text_of(pugi::xml_node node) {
  std::ostringstream text;
  node.print(text, "", pugi::format_raw);
  return text.str();
}

// Every "#word" may be a reference; those that are colours match no id.
void add_references(std::string_view text, std::set<std::string>& ids) {
  for (std::size_t mark = 0; (mark = text.find('#', mark)) != std::string_view::npos;) {
    ++mark;
    // In "url(#glow)" this takes "glow". With no delimiter left the count is huge, and substr
    // stops at the end of the text.
    ids.emplace(text.substr(mark, text.find_first_of("\"') ;,{}", mark) - mark));
  }
}

}  // namespace

SvgFile::SvgFile(const std::filesystem::path& file, const Log& log) {
  const std::string text = read_file(file);
  const auto parsed = document_.load_buffer(text.data(), text.size());
  if (!parsed) {
    throw Error(
        fmt::format("{}: {} at byte {}", file.string(), parsed.description(), parsed.offset));
  }
  if (!document_.child("svg")) throw Error(file.string() + ": not an SVG file");
  // The rest of the file is still good art. Inner elements go first, while their parents live.
  const std::vector<RefusedElement> refused = refused_elements(document_);
  for (const RefusedElement& element : refused) {
    log.write(fmt::format("{}: {}; left out", file.string(), element.why));
  }
  for (const RefusedElement& element : refused | std::views::reverse) {
    element.node.parent().remove_child(element.node);
  }
  // Only now, so that no handle to a removed element gets into the index.
  index(document_.child("svg"), 0);
}

void SvgFile::index(pugi::xml_node parent, int depth) {
  if (depth > kDeepestElement) return;
  for (const pugi::xml_node node : parent.children()) {
    // emplace keeps the first element when an id occurs twice.
    if (const auto id = node.attribute("id")) elements_.emplace(id.value(), node);
    if (std::string_view(node.name()) == "style") style_ += text_of(node);
    index(node, depth + 1);
  }
}

std::string SvgFile::document_of(std::string_view id, const std::string& classes,
                                 const Rect& view_box) const {
  std::string definitions = style_;
  std::set<std::string> wanted{std::string(id)};
  // Styles go into every document, so whatever they refer to must come along too.
  add_references(style_, wanted);
  for (std::set<std::string> seen; !wanted.empty();) {
    const std::string next = wanted.extract(wanted.begin()).value();
    const auto element = elements_.find(next);
    // Skips words that are no id, such as colours, and elements already copied, so that two
    // elements referring to each other don't loop for ever.
    if (element == elements_.end() || !seen.insert(next).second) continue;
    const std::string text = text_of(element->second);
    definitions += text;
    add_references(text, wanted);
  }

  std::string attributes;
  // Attributes that the new root writes itself or must not inherit; a repeated one would make the
  // XML malformed.
  const std::set<std::string_view> replaced{"viewBox", "width",       "height", "class",
                                            "xmlns",   "xmlns:xlink", "id"};
  for (const auto attribute : document_.child("svg").attributes()) {
    if (replaced.contains(attribute.name())) continue;
    attributes += fmt::format(R"( {}="{}")", attribute.name(), attribute.value());
  }
  // The shape sits in defs, which draws nothing, and appears once through the use element.
  return fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
      R"(viewBox="{} {} {} {}" overflow="visible" class="{}"{}>)"
      R"(<defs>{}</defs><use xlink:href="#{}"/></svg>)",
      view_box.x, view_box.y, view_box.width, view_box.height, classes, attributes, definitions,
      id);
}

}  // namespace platform
