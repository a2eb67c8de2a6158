#include "host/Cairo.h"
#include "host/CairoGraphics.h"

#include <algorithm>
#include <pango/pangocairo.h>

namespace sorabi {
namespace {

constexpr const char* fontFamily = "MotoyaLMaru";
/// The font has no bold: a stroke of this share of its size stands in, and keeps the corners round.
constexpr double boldStroke = 0.042;
constexpr double shrinkStep = 0.95;
constexpr double shrinkToKeepLines = 0.7;
constexpr double smallestSize = 6;

double share(TextStyle::Align align)
{
    return align == TextStyle::Align::start ? 0 : align == TextStyle::Align::middle ? 0.5 : 1;
}

GObjectPtr<PangoLayout> newLayout(cairo_t* context, const std::string& text, const TextStyle& style)
{
    // Unhinted, so that the lines break alike at every scale.
    const CPtr<cairo_font_options_t, cairo_font_options_destroy> options{cairo_font_options_create()};
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    const GObjectPtr<PangoContext> pango{pango_cairo_create_context(context)};
    pango_cairo_context_set_font_options(pango.get(), options.get());
    pango_context_set_round_glyph_positions(pango.get(), false);
    pango_context_set_language(pango.get(), pango_language_from_string("ja"));

    GObjectPtr<PangoLayout> layout{pango_layout_new(pango.get())};
    const CPtr<char, g_free> valid{g_utf8_make_valid(text.data(), gssize(text.size()))};
    pango_layout_set_text(layout.get(), valid.get(), -1);
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    pango_layout_set_alignment(layout.get(), style.horizontal == TextStyle::Align::start ? PANGO_ALIGN_LEFT
                                             : style.horizontal == TextStyle::Align::middle
                                                 ? PANGO_ALIGN_CENTER
                                                 : PANGO_ALIGN_RIGHT);
    return layout;
}

/// Text is laid out at this size and its outline scaled to the size asked for, so that the fonts keep each
/// glyph's outline once: kept at every size that text shrinks to, they filled tens of megabytes. Above the
/// largest size used, so that the scaled outline is as fine as one made at its own size.
constexpr double layoutSize = 128;

/// Lays the text out as it is at `size`, and returns the height of its lines without the space above the
/// first and below the last.
double heightAtSize(PangoLayout* layout, const TextStyle& style, double size)
{
    const double toLayout = layoutSize / size;
    pango_layout_set_width(layout, pango_units_from_double(style.box.width * toLayout));
    const CPtr<PangoFontDescription, pango_font_description_free> font{
        pango_font_description_from_string(fontFamily)};
    pango_font_description_set_absolute_size(font.get(), layoutSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, font.get());

    const CPtr<PangoAttrList, pango_attr_list_unref> attributes{pango_attr_list_new()};
    pango_attr_list_insert(attributes.get(), pango_attr_line_height_new_absolute(
                                                 pango_units_from_double(layoutSize * style.lineHeight)));
    pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(false));
    pango_layout_set_attributes(layout, attributes.get());
    return size * (1 + (pango_layout_get_line_count(layout) - 1) * style.lineHeight);
}

/// Moves every point of the path to `offset + point * scale`.
void place(cairo_path_t& path, Point offset, double scale)
{
    for (int i = 0; i < path.num_data; i += path.data[i].header.length)
        for (int point = 1; point < path.data[i].header.length; ++point) {
            auto& at = path.data[i + point].point;
            at.x = offset.x + at.x * scale;
            at.y = offset.y + at.y * scale;
        }
}

} // namespace

ArtPtr CairoGraphics::text(const std::string& text, const TextStyle& style)
{
    const auto lock = layOutTextAlone();
    // Unbounded, because cairo drops the glyphs that lie far outside a surface.
    const CairoSurface scratch{cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr)};
    const CairoContext context{cairo_create(scratch.get())};
    const auto layout = newLayout(context.get(), text, style);
    double size = style.size;
    double height = heightAtSize(layout.get(), style, size);
    // Lines that were broken by hand are kept whole if a somewhat smaller size allows it.
    const auto breaks = std::ranges::count(text, '\n');
    const auto spoilsLines = [&] {
        return breaks > 0 && pango_layout_is_wrapped(layout.get()) && size > style.size * shrinkToKeepLines;
    };
    while ((height > style.box.height || spoilsLines()) && size > smallestSize)
        height = heightAtSize(layout.get(), style, size *= shrinkStep);

    cairo_move_to(context.get(), 0, 0);
    pango_cairo_layout_path(context.get(), layout.get());
    const std::shared_ptr<cairo_path_t> path{cairo_copy_path(context.get()), cairo_path_destroy};
    const double top = (style.box.height - height) * share(style.vertical) - style.box.height / 2;
    const Point offset{-style.box.width / 2, top - size * (style.lineHeight - 1) / 2};
    place(*path, offset, size / layoutSize);
    cairo_new_path(context.get());
    cairo_append_path(context.get(), path.get());

    const double bold = style.bold ? size * boldStroke : 0;
    const double margin = bold / 2 + style.outlineWidth;
    Point from;
    Point to;
    cairo_path_extents(context.get(), &from.x, &from.y, &to.x, &to.y);
    const Rect ink{from.x - margin, from.y - margin, to.x - from.x + 2 * margin, to.y - from.y + 2 * margin};
    // Painting only reads the outline that pango has made: it may be done on any thread.
    return cairoArt(
        from == to ? Rect{} : ink,
        [path, style, bold, margin](cairo_t* target) {
            cairo_append_path(target, path.get());
            if (style.outlineWidth > 0)
                strokeRound(target, style.outlineColor, 2 * margin);
            strokeRound(target, style.color, bold);
            cairo_fill(target);
        },
        PaintThreads::any);
}

} // namespace sorabi
