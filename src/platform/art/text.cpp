/*
 * Lays out text with Pango and draws it through cairo as outlined shapes. Both measuring and
 * drawing build the same Layout, which prepares the string, sets the font and wrapping, and works
 * out where the layout goes and how much room it fills. The raster is then painted in that box
 * from back to front: background, outline, letters.
 */
#include "platform/art/text.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <string>

#include "platform/art/canvas.h"
#include "platform/core/numbers.h"

namespace platform {
namespace {

// Where the first baseline lies, in ems: it centres capitals in a box one em high.
constexpr double kBaseline = 0.85;

/// A text laid out by Pango, and where its layout goes in the text's own coordinates.
class Layout {
 public:
  explicit Layout(const Text& text) {
    const TextStyle& style = text.style;
    const Owned<PangoContext, g_object_unref> context(
        pango_font_map_create_context(pango_cairo_font_map_get_default()));
    // Unhinted, so that the letters keep their places at every scale.
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(
        cairo_font_options_create());
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), FALSE);
    layout_.reset(pango_layout_new(context.get()));

    const Owned<PangoFontDescription, pango_font_description_free> font(
        pango_font_description_from_string(style.font.c_str()));
    // An absolute size counts in Pango's units per pixel, so no screen resolution enters into it.
    pango_font_description_set_absolute_size(font.get(), style.size * PANGO_SCALE);
    pango_layout_set_font_description(get(), font.get());
    pango_layout_set_line_spacing(get(), 1.15F);
    // The cast relies on TextAlign listing left, centre and right in Pango's own order.
    pango_layout_set_alignment(get(), static_cast<PangoAlignment>(style.align));
    // Breaks between words, and inside a word only when it is too long for a line.
    pango_layout_set_wrap(get(), PANGO_WRAP_WORD_CHAR);
    if (style.width > 0) pango_layout_set_width(get(), to_int(style.width * PANGO_SCALE));
    const std::string shown = as_shown(text);
    pango_layout_set_text(get(), shown.c_str(), -1);
    measure(style);
  }

  PangoLayout* get() const { return layout_.get(); }

  static std::string as_shown(const Text& text) {
    const Owned<gchar, g_free> valid(g_utf8_make_valid(text.string.c_str(), -1));
    // Made valid first, because the upper-casing below expects valid UTF-8. That step can lengthen
    // the text, as "ß" becomes "SS".
    std::string shown = valid.get();
    if (text.style.capitals) shown = Owned<gchar, g_free>(g_utf8_strup(shown.c_str(), -1)).get();
    if (text.style.one_line) std::ranges::replace(shown, '\n', ' ');
    return shown;
  }

  Vec2 origin;
  Rect bounds;

 private:
  static Rect in_pixels(const PangoRectangle& box) {
    return Matrix::placing({}, Vec2{1, 1} / PANGO_SCALE)
        .apply(Rect{1.0 * box.x, 1.0 * box.y, 1.0 * box.width, 1.0 * box.height});
  }

  void measure(const TextStyle& style) {
    PangoRectangle ink;
    PangoRectangle logical;
    pango_layout_get_extents(get(), &ink, &logical);
    // Ink can stick out of the logical box, and the logical box covers spaces that have no ink, so
    // the bounds need both.
    const Rect box = in_pixels(ink).united(in_pixels(logical));
    // 0 for left, 0.5 for centre and 1 for right.
    const double share_left = static_cast<int>(style.align) / 2.0;
    // Without a width the text shifts about the origin: 80 pixels wide and centred, it starts at
    // -40. With a width Pango aligns the lines itself. Vertically, a size of 24 puts the first
    // baseline at 24 * 0.85 = 20.4.
    origin = {style.width > 0 ? 0 : -in_pixels(logical).width * share_left,
              style.size * kBaseline - pango_units_to_double(pango_layout_get_baseline(get()))};
    const Vec2 rim{style.outline, style.outline};
    bounds = Rect::between(origin + Vec2{box.x, box.y} - rim,
                           origin + Vec2{box.right(), box.bottom()} + rim);
  }

  Owned<PangoLayout, g_object_unref> layout_;
};

}  // namespace

// The test is needed because Pango gives even an empty layout the height of a line.
Rect Text::bounds() const { return string.empty() ? Rect{} : Layout(*this).bounds; }

Raster Text::rasterise(Vec2 scale) const {
  const Layout layout(*this);
  return rasterise_box(layout.bounds, scale, [&](cairo_t* canvas) {
    const Rect& box = layout.bounds;
    // Covers the whole bounds, the outline's rim included.
    cairo_rectangle(canvas, box.x, box.y, box.width, box.height);
    set_source(canvas, string.empty() ? kClear : style.background);
    cairo_fill(canvas);

    cairo_move_to(canvas, layout.origin.x, layout.origin.y);
    pango_cairo_layout_path(canvas, layout.get());
    cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
    // Half of a stroke falls inside the letters, so it is twice as wide as the outline; the fill
    // that follows covers the inner half.
    cairo_set_line_width(canvas, style.outline * 2);
    set_source(canvas, style.outline_colour);
    cairo_stroke_preserve(canvas);
    set_source(canvas, style.colour);
    cairo_fill(canvas);
  });
}

}  // namespace platform
