#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/art/art.h"
#include "platform/display/clip.h"
#include "platform/display/playhead.h"

namespace platform {

class ClipReader;

/// The clip classes and their frame scripts. It must outlive the use of its clips.
class Library {
 public:
  using Script = std::function<void(Clip&)>;
  using Factory = std::function<ClipPtr()>;

  /// Reads every file under `app_dir`/clips, and finds art under `app_dir`/art. A class is checked
  /// when first used. Throws Error, naming the file, on bad content.
  Library(Log& log, const std::filesystem::path& app_dir);
  ~Library();

  /// Adds the classes in the text of a clip file; `origin` names it in errors. Defining the same
  /// origin again replaces its classes.
  void define(std::string_view json, std::string_view origin);
  bool has(std::string_view class_name) const;
  std::vector<std::string> class_names() const;
  /// Throws Error when the class is unknown, or it or anything that it places is malformed.
  std::shared_ptr<const ClipClass> clip_class(std::string_view class_name);

  /// A new clip of a class, as a Clip or as a type derived from it.
  ClipPtr make(std::string_view class_name);
  template <std::derived_from<Clip> T, typename... Arguments>
  std::shared_ptr<T> make(std::string_view class_name, Arguments&&... arguments) {
    auto clip = std::make_shared<T>(std::forward<Arguments>(arguments)...);
    build(*clip, clip_class(class_name));
    return clip;
  }

  /// Sets the script of one frame of a class. Scripts are not inherited through "extends".
  void add_script(std::string_view class_name, int frame, Script script);
  /// Has timelines and plain `make` create this class as a derived type, with state of its own.
  void set_factory(std::string_view class_name, Factory factory);
  /// The classes that have a script or a factory, for checking them against the content.
  std::vector<std::string> scripted_classes() const;

  ArtStore& art() { return art_; }
  Playhead& playhead() { return playhead_; }

 private:
  friend class Clip;

  struct Behaviour {
    std::map<int, Script> scripts;
    Factory factory;
  };

  ClipPtr instantiate(std::shared_ptr<const ClipClass> clip_class);
  void build(Clip& clip, std::shared_ptr<const ClipClass> clip_class);
  const Script* script_of(const ClipClass& clip_class, int frame) const;

  Log& log_;
  ArtStore art_;
  std::unique_ptr<ClipReader> reader_;
  std::map<std::string, Behaviour, std::less<>> behaviours_;
  Playhead playhead_;
};

}  // namespace platform
