#include "platform/art/art.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <mutex>
#include <optional>

#include "platform/art/canvas.h"
#include "platform/art/svg_file.h"
#include "platform/core/error.h"
#include "platform/core/numbers.h"
#include "platform/storage/files.h"

namespace platform {
namespace {

// Hit tests read a coarse picture of this many pixels along the longer side.
constexpr double kMaskSide = 64;
// Any view will do for measuring, as ink counts outside it too.
constexpr Rect kMeasuringView{0, 0, 100, 100};

RsvgRectangle viewport_of(const Rect& view) { return {view.x, view.y, view.width, view.height}; }

class SvgShape final : public Art {
 public:
  SvgShape(std::string_view reference, const SvgFile& file, std::string_view id,
           std::string classes)
      : reference_(reference), file_(file), id_(id), classes_(std::move(classes)) {}

  const std::string& reference() const override { return reference_; }

  Rect bounds() const override {
    std::call_once(measured_, [this] { bounds_ = measure(); });
    return bounds_;
  }

  bool covers(Vec2 point) const override {
    const Rect box = bounds();
    if (!box.contains(point)) return false;
    if (!mask_) mask_ = Art::rasterise(kMaskSide / std::max(box.width, box.height));
    const Picture& picture = mask_->picture;
    const int x = to_int((point.x - mask_->box.x) / mask_->box.width * picture.width);
    const int y = to_int((point.y - mask_->box.y) / mask_->box.height * picture.height);
    return picture.at(x, y) >> 24 > 0x20;
  }

  Raster rasterise(Vec2 scale) const override {
    return rasterise_box(room_for_text(bounds(), scale), scale, [this](cairo_t* canvas) {
      // What has an opacity, a mask or a filter is drawn only inside the view: that is the canvas.
      double left = 0, top = 0, right = 0, bottom = 0;
      cairo_clip_extents(canvas, &left, &top, &right, &bottom);
      const Rect view = Rect::between({left, top}, {right, bottom});
      const RsvgRectangle viewport = viewport_of(view);
      rsvg_handle_render_document(load(view).get(), canvas, &viewport, nullptr);
    });
  }

 private:
  // Loaded anew for each use: a handle is large, and a shape is drawn only once or twice.
  Owned<RsvgHandle, g_object_unref> load(const Rect& view) const {
    const std::string document = file_.document_of(id_, classes_, view);
    GError* failure = nullptr;
    Owned<RsvgHandle, g_object_unref> handle(rsvg_handle_new_from_data(
        reinterpret_cast<const guint8*>(document.data()), document.size(), &failure));
    const Owned<GError, g_error_free> error(failure);
    if (!handle) throw Error(fmt::format(R"(art "{}": {})", reference_, error->message));
    return handle;
  }

  // Text drawn wider than tall runs past the ink measured for it, as its glyphs are shaped for
  // the smaller scale: on a wide window the logo's last letter was cut off.
  Rect room_for_text(const Rect& box, Vec2 scale) const {
    if (scale.x <= scale.y || !has_text()) return box;
    const double extra = (scale.x / scale.y - 1) * box.width;
    return {box.x - extra, box.y, box.width + 2 * extra, box.height};
  }

  bool has_text() const {
    std::call_once(read_for_text_, [this] {
      has_text_ =
          file_.document_of(id_, classes_, kMeasuringView).find("<text") != std::string::npos;
    });
    return has_text_;
  }

  Rect measure() const {
    RsvgRectangle ink{};
    const RsvgRectangle viewport = viewport_of(kMeasuringView);
    rsvg_handle_get_geometry_for_layer(load(kMeasuringView).get(), nullptr, &viewport, &ink,
                                       nullptr, nullptr);
    return {ink.x, ink.y, ink.width, ink.height};
  }

  std::string reference_;
  const SvgFile& file_;
  std::string id_;
  std::string classes_;
  // Rasterised on any thread.
  mutable std::once_flag measured_;
  mutable Rect bounds_;
  mutable std::once_flag read_for_text_;
  mutable bool has_text_ = false;
  // Only hit tests, on the game's thread, read it.
  mutable std::optional<Raster> mask_;
};

}  // namespace

struct ArtStore::Files {
  std::filesystem::path folder;
  const Log& log;
  std::map<std::filesystem::path, SvgFile> files;
  std::map<std::string, SvgShape, std::less<>> shapes;
};

ArtStore::ArtStore(std::filesystem::path folder, const Log& log)
    : files_(std::make_unique<Files>(Files{std::move(folder), log})) {}

ArtStore::~ArtStore() = default;

const Art& ArtStore::get(std::string_view reference) {
  if (const auto known = files_->shapes.find(reference); known != files_->shapes.end()) {
    return known->second;
  }
  const std::size_t hash = reference.find('#');
  if (hash == std::string_view::npos) {
    throw Error(fmt::format(R"(art "{}" is not file#id)", reference));
  }
  const std::size_t palettes = std::min(reference.find('@', hash), reference.size());
  const std::string_view id = reference.substr(hash + 1, palettes - hash - 1);
  std::string classes(reference.substr(palettes));
  std::ranges::replace(classes, '@', ' ');

  const auto path = path_within(files_->folder, std::string(reference.substr(0, hash)) + ".svg");
  const SvgFile& file = files_->files.try_emplace(path, path, files_->log).first->second;
  if (!file.has(id)) throw Error(fmt::format(R"({}: no shape "{}")", path.string(), id));
  return files_->shapes.try_emplace(std::string(reference), reference, file, id, std::move(classes))
      .first->second;
}

}  // namespace platform
