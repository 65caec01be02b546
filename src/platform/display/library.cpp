/*
 * Loads the clip classes of an app and makes clips from them. ClipReader parses and keeps the
 * classes; scripts and factories are stored apart, by class name, and looked up when a clip is
 * made or a frame's script is wanted. Both ways of making a clip end in build, which ties it to
 * its class, queues its first script and puts it on frame 1.
 */
#include "platform/display/library.h"

#include <algorithm>

#include "platform/core/error.h"
#include "platform/display/reader/clip_reader.h"
#include "platform/storage/files.h"

namespace platform {
namespace {

std::vector<std::filesystem::path> clip_files(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  try {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
      if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
  } catch (const std::filesystem::filesystem_error& error) {
    throw Error(folder.string() + ": " + error.code().message());
  }
  // Directory order is unspecified; sorting makes files load, and errors come up, in the same
  // order everywhere.
  std::ranges::sort(files);
  return files;
}

}  // namespace

Library::Library(Log& log, const std::filesystem::path& app_dir)
    : log_(log), art_(app_dir / "art", log), reader_(std::make_unique<ClipReader>(art_)) {
  for (const auto& file : clip_files(app_dir / "clips")) define(read_file(file), file.string());
}

// Defined here because the header only declares ClipReader, and unique_ptr needs the whole type to
// delete it.
Library::~Library() = default;

void Library::define(std::string_view json, std::string_view origin) {
  reader_->define(json, origin);
}

bool Library::has(std::string_view class_name) const { return reader_->has(class_name); }

std::vector<std::string> Library::class_names() const { return reader_->class_names(); }

std::shared_ptr<const ClipClass> Library::clip_class(std::string_view class_name) {
  return reader_->clip_class(class_name);
}

ClipPtr Library::make(std::string_view class_name) { return instantiate(clip_class(class_name)); }

void Library::add_script(std::string_view class_name, int frame, Script script) {
  // Creates the entry if need be, so scripts and factory can come in either order. A second script
  // for the same frame replaces the first.
  behaviours_[std::string(class_name)].scripts[frame] = std::move(script);
}

void Library::set_factory(std::string_view class_name, Factory factory) {
  behaviours_[std::string(class_name)].factory = std::move(factory);
}

std::vector<std::string> Library::scripted_classes() const {
  std::vector<std::string> names;
  for (const auto& [name, behaviour] : behaviours_) names.push_back(name);
  return names;
}

ClipPtr Library::instantiate(std::shared_ptr<const ClipClass> clip_class) {
  const auto behaviour = behaviours_.find(clip_class->name);
  // A class with scripts but no factory has an entry too, and gets a plain Clip.
  const bool derived = behaviour != behaviours_.end() && behaviour->second.factory;
  ClipPtr clip = derived ? behaviour->second.factory() : std::make_shared<Clip>();
  build(*clip, std::move(clip_class));
  return clip;
}

void Library::build(Clip& clip, std::shared_ptr<const ClipClass> clip_class) {
  clip.library_ = this;
  // Must come before the lines below that read the class through the clip.
  clip.class_ = std::move(clip_class);
  clip.drawn_in_steps = clip.class_->drawn_in_steps;
  clip.placed_.resize(clip.class_->placements.size());
  if (clip.total_frames() > 1) clip.mark_lively();
  // Queued before the clip arrives, so clips built during the arrival have their scripts queued
  // after this one's. The clip must already be owned by a shared_ptr.
  playhead_.defer_script(clip);
  clip.arrive(1, true);
}

const Library::Script* Library::script_of(const ClipClass& clip_class, int frame) const {
  const auto behaviour = behaviours_.find(clip_class.name);
  if (behaviour == behaviours_.end()) return nullptr;
  const auto script = behaviour->second.scripts.find(frame);
  return script == behaviour->second.scripts.end() ? nullptr : &script->second;
}

}  // namespace platform
