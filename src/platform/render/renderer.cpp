#include "platform/render/renderer.h"

#include <malloc.h>

#include <string>
#include <utility>

#include "platform/core/error.h"
#include "platform/core/numbers.h"
#include "platform/display/stage.h"
#include "platform/render/stepped_copies.h"

namespace platform {
namespace {

// For all textures, whatever the window's size: past it, what was drawn longest ago is let go.
constexpr std::size_t kTextureBudgetBytes = 48 << 20;
constexpr double kLargestTarget = 4096;
// Pixels drawn to a stage pixel, at most. A larger window is drawn smaller and then stretched to
// it once: art rasterised for it would take most of the memory, or be copied stretched as large.
constexpr double kFinestPixelScale = 3;

/// Of the picture drawn, to the window's size.
double sampling_of(const Stage& stage, Vec2 size) {
  const Quality quality = stage.quality;
  const double wanted = quality == Quality::kHigh ? 2 : quality == Quality::kMedium ? 1.5 : 1;
  const double sampling =
      std::max(1.0, std::min(wanted, kLargestTarget / std::max(size.x, size.y)));
  return std::min(sampling, kFinestPixelScale / stage.to_window(size).largest_scale());
}

// Art that is blown up far more along one axis than the other would take many times the pixels that
// it covers.
double raster_scale(Vec2 shown) {
  return std::min(std::max(shown.x, shown.y), 2 * std::max(1.0, std::sqrt(shown.x * shown.y)));
}

// A software renderer fills a triangle by scanning its box: a polygon up to this many times the
// screen is cheaper as a texture, most of which is then copied without blending.
constexpr double kScreensOfPolygonTexture = 1.5;
constexpr double kScreensOfFilledBox = 0.125;

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer)
    : renderer_(renderer),
      software_(is_software(renderer)),
      textures_(renderer),
      layers_(renderer) {}

void Renderer::prepare(const ArtPlan& plan) {
  plan_ = plan.items();
  start_on_plan();
  textures_.drop_unheld();
  // The allocator would sit on the holes that the last scene's textures leave.
  malloc_trim(0);
  // An unseen tinted speck has the driver compile the shader for tints now, not at the first hit.
  Texture(renderer_, {Picture::filled(3, 3), {0, 0, 3, 3}}).draw({}, {}, 1, {.add = {1, 1, 1, 1}});
}

void Renderer::forget_plan() {
  plan_.clear();
  textures_.release_all();
  textures_.finish_ahead();
}

void Renderer::start_on_plan() {
  textures_.release_all();
  std::erase_if(plan_, [this](const ArtPlan::Item& item) { return !drawn_as_texture(item); });
  for (const auto& [graphic, scale] : plan_)
    textures_.hold(graphic, raster_scale(scale * raster_pixel_scale()));
}

bool Renderer::drawn_as_texture(const ArtPlan::Item& item) const {
  const auto* polygon = std::get_if<std::shared_ptr<const Polygon>>(&item.graphic);
  if (!polygon) return true;
  const Vec2 scale = item.scale * pixel_scale_;
  return software_ && fits_a_texture(**polygon, Matrix::placing({}, scale), screen_);
}

void Renderer::take_made() {
  if (!textures_.take_made()) return;
  textures_.keep_within(kTextureBudgetBytes);
  // Rasterising leaves the allocator holding pages of pictures that are packed away by now.
  malloc_trim(0);
}

Picture Renderer::capture(const Stage& stage, int width, int height) {
  const Vec2 size{static_cast<double>(width), static_cast<double>(height)};
  const SdlTexture target = make_target(size);
  SDL_SetRenderTarget(renderer_, target.get());
  draw_at_quality(stage, size, true);
  Picture picture = Picture::filled(width, height);
  const int failed = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                          picture.pixels.data(), width * 4);
  SDL_SetRenderTarget(renderer_, nullptr);
  if (failed) throw Error(std::string("cannot capture the stage: ") + SDL_GetError());
  for (std::uint32_t& pixel : picture.pixels) pixel |= 0xff000000;
  return picture;
}

void Renderer::present(const Stage& stage) {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  // A stopped stage gets no further frames in which to sharpen.
  draw_at_quality(stage, {static_cast<double>(width), static_cast<double>(height)},
                  !stage.frames_run());
  SDL_RenderPresent(renderer_);
  take_made();
}

void Renderer::draw_at_quality(const Stage& stage, Vec2 size, bool exact) {
  const double factor = sampling_of(stage, size);
  if (factor == 1) {
    resampled_.reset();
    draw_stage(stage, size, 1, exact);
    return;
  }
  if (!resampled_ || resampled_size_ != size * factor) {
    resampled_size_ = size * factor;
    resampled_ = make_target(resampled_size_);
  }
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, resampled_.get());
  draw_stage(stage, size, factor, exact);
  SDL_SetRenderTarget(renderer_, target);
  SDL_RenderCopy(renderer_, resampled_.get(), nullptr, nullptr);
}

void Renderer::draw_stage(const Stage& stage, Vec2 size, double sampling, bool exact) {
  const Context context{.matrix = Matrix::placing({}, {sampling, sampling}) * stage.to_window(size),
                        .view = Rect::between({}, size * sampling),
                        .exact = exact};
  const double pixel_scale = context.matrix.largest_scale();
  screen_ = context.view;
  const bool resized = std::exchange(pixel_scale_, pixel_scale) != pixel_scale;
  const Vec2 across_and_down{std::abs(context.matrix.a), std::abs(context.matrix.d)};
  if (textures_.set_pixel_scale(across_and_down * (raster_pixel_scale() / pixel_scale_)) ||
      resized) {
    start_on_plan();
  }
  for (const auto& child : stage.children()) stack(*child, context);

  // An effect on the whole stage is one veil, not a second pass of every shape.
  if (const float amount = 1 - stage.colour().keep; amount > 0) {
    const Colour& add = stage.colour().add;
    const Colour veil{add.r / amount, add.g / amount, add.b / amount, amount};
    layers_.add({std::make_shared<const Polygon>(Polygon::box(context.view, veil)),
                 {},
                 1,
                 {},
                 context.view});
  }
  layers_.draw(size * sampling);
  textures_.end_frame(kTextureBudgetBytes);
}

void Renderer::stack(const DisplayObject& object, Context context) {
  if (!object.visible() || object.alpha() <= 0) return;
  context.matrix = context.matrix * object.matrix();
  const Rect box = context.matrix.apply(object.local_bounds());
  if (box.empty() || !box.meets(context.view)) return;
  context.alpha *= std::min(object.alpha(), 1.0);
  context.effect = context.effect * object.colour();
  context.stepped = context.stepped || object.drawn_in_steps;

  if (object.window()) context.view = context.view.overlap(context.matrix.apply(*object.window()));
  stack(object.graphic(), context);
  for (const auto& child : object.children()) stack(*child, context);
}

void Renderer::stack(const Graphic& graphic, const Context& context) {
  if (std::holds_alternative<std::monostate>(graphic)) return;
  const auto& [matrix, alpha, effect, view, exact, stepped] = context;
  const auto* polygon = std::get_if<std::shared_ptr<const Polygon>>(&graphic);
  if (polygon && !(software_ && fits_a_texture(**polygon, matrix, view))) {
    layers_.add({*polygon, matrix, alpha, effect, view});
  } else {
    const double scale =
        raster_scale({Vec2{matrix.a, matrix.b}.length(), Vec2{matrix.c, matrix.d}.length()}) *
        raster_pixel_scale() / pixel_scale_;
    Texture& texture = textures_.get(graphic, scale, exact);
    if (!stepped || !software_) {
      layers_.add({&texture, matrix, alpha, effect, view});
    } else if (const double shown = platform::stepped(alpha); shown > 0) {
      layers_.add(
          {&texture, platform::stepped(matrix, texture.box().centre()), shown, effect, view, true});
    }
  }
}

double Renderer::raster_pixel_scale() const { return std::min(pixel_scale_, kFinestPixelScale); }

bool Renderer::fits_a_texture(const Polygon& polygon, const Matrix& matrix, const Rect& view) {
  const Rect box = matrix.apply(polygon.bounds());
  const double screens = box.width * box.height / (view.width * view.height);
  // A large box is filled row by row faster than it is copied, and takes no memory; a small one's
  // texture costs little, and smooths its edges more truly.
  if (screens >= kScreensOfFilledBox && is_upright_box(polygon, matrix)) return false;
  return screens <= kScreensOfPolygonTexture;
}

SdlTexture Renderer::make_target(Vec2 size) const {
  SdlTexture target(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                      to_int(size.x), to_int(size.y)));
  if (!target) throw Error(std::string("cannot make a picture to draw on: ") + SDL_GetError());
  SDL_SetTextureScaleMode(target.get(), SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(target.get(), SDL_BLENDMODE_NONE);
  return target;
}

}  // namespace platform
