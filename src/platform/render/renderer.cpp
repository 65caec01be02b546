#include "platform/render/renderer.h"

#include <string>

#include "platform/core/error.h"
#include "platform/core/numbers.h"
#include "platform/display/clip.h"
#include "platform/display/clip_class.h"
#include "platform/display/stage.h"

namespace platform {
namespace {

// At the design size; it grows with the window.
constexpr double kTextureBudgetBytes = 32 << 20;
constexpr double kLargestTarget = 4096;

double supersampling_of(Quality quality, Vec2 size) {
  const double wanted = quality == Quality::kHigh ? 2 : quality == Quality::kMedium ? 1.5 : 1;
  return std::max(1.0, std::min(wanted, kLargestTarget / std::max(size.x, size.y)));
}

double larger(Vec2 scale) { return std::max(std::abs(scale.x), std::abs(scale.y)); }

double largest_scale_of(const ClipClass& clip, const Placement& placement) {
  double scale = placement.keys.empty() ? larger(placement.rest.scale) : 0;
  for (const Keyframe& key : placement.keys) scale = std::max(scale, larger(key.look.scale));
  if (placement.carrier < 0) return scale;
  return scale * largest_scale_of(clip, clip.placements[placement.carrier]);
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer)
    : renderer_(renderer), textures_(renderer), polygons_(renderer) {}

void Renderer::prepare(const DisplayObject& object, double scale) {
  prepare(object.graphic(), scale);
  const auto* clip = dynamic_cast<const Clip*>(&object);
  if (clip && clip->playing() && clip->total_frames() > 1) prepare(*clip->clip_class(), scale);
  for (const auto& child : object.children()) prepare(*child, scale * larger(child->look().scale));
}

void Renderer::prepare(const ClipClass& clip_class, double scale) {
  if (!prepared_.emplace(&clip_class, scale).second) return;
  for (const Placement& placement : clip_class.placements) {
    const double inner = scale * largest_scale_of(clip_class, placement);
    if (placement.clip) prepare(*placement.clip, inner);
    if (!placement.shows_art()) continue;
    prepare(placement.graphic, inner);
    for (const Art* art : placement.art_by_frame) {
      if (art) prepare(art, inner);
    }
    for (const Keyframe& key : placement.keys) {
      if (key.art) prepare(key.art, inner);
    }
  }
}

void Renderer::prepare(const Graphic& graphic, double scale) {
  if (std::holds_alternative<const Art*>(graphic) && scale > 0) {
    textures_.get(graphic, scale * pixel_scale_, true);
  }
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
}

void Renderer::draw_at_quality(const Stage& stage, Vec2 size, bool exact) {
  const double factor = supersampling_of(stage.quality, size);
  if (factor == 1) {
    supersampled_.reset();
    draw_stage(stage, size, 1, exact);
    return;
  }
  if (!supersampled_ || supersampled_size_ != size * factor) {
    supersampled_size_ = size * factor;
    supersampled_ = make_target(supersampled_size_);
  }
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, supersampled_.get());
  draw_stage(stage, size, factor, exact);
  SDL_SetRenderTarget(renderer_, target);
  SDL_RenderCopy(renderer_, supersampled_.get(), nullptr, nullptr);
}

void Renderer::draw_stage(const Stage& stage, Vec2 size, double supersampling, bool exact) {
  const Context context{
      .matrix = Matrix::placing({}, {supersampling, supersampling}) * stage.to_window(size),
      .view = Rect::between({}, size * supersampling),
      .exact = exact};
  pixel_scale_ = context.matrix.largest_scale();
  limit_to(context.view);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  for (const auto& child : stage.children()) draw(*child, context);

  // An effect on the whole stage is one veil, not a second pass of every shape.
  if (const float amount = 1 - stage.colour().keep; amount > 0) {
    const Colour& add = stage.colour().add;
    const Colour veil{add.r / amount, add.g / amount, add.b / amount, amount};
    polygons_.draw(std::make_shared<const Polygon>(Polygon::box(context.view, veil)), {}, 1, {});
  }
  prepared_.clear();
  textures_.end_frame(to_int(kTextureBudgetBytes * std::max(1.0, pixel_scale_ * pixel_scale_)));
}

void Renderer::draw(const DisplayObject& object, Context context) {
  if (!object.visible() || object.alpha() <= 0) return;
  context.matrix = context.matrix * object.matrix();
  const Rect box = context.matrix.apply(object.local_bounds());
  if (box.empty() || !box.meets(context.view)) return;
  context.alpha *= std::min(object.alpha(), 1.0);
  context.effect = context.effect * object.colour();

  const Rect outer_view = context.view;
  if (object.window()) {
    context.view = outer_view.overlap(context.matrix.apply(*object.window()));
    limit_to(context.view);
  }
  draw(object.graphic(), context);
  for (const auto& child : object.children()) draw(*child, context);
  if (object.window()) limit_to(outer_view);
}

void Renderer::draw(const Graphic& graphic, const Context& context) {
  if (std::holds_alternative<std::monostate>(graphic)) return;
  if (const auto* polygon = std::get_if<std::shared_ptr<const Polygon>>(&graphic)) {
    polygons_.draw(*polygon, context.matrix, context.alpha, context.effect);
    return;
  }
  textures_.get(graphic, context.matrix.largest_scale(), context.exact)
      .draw(context.matrix, context.alpha, context.effect);
}

void Renderer::limit_to(const Rect& view) {
  const auto whole = [](double value) { return to_int(std::round(value)); };
  const SDL_Rect pixels{whole(view.x), whole(view.y), whole(view.right()) - whole(view.x),
                        whole(view.bottom()) - whole(view.y)};
  SDL_RenderSetClipRect(renderer_, &pixels);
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
