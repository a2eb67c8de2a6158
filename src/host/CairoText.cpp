#include "host/Cairo.h"
#include "host/CairoGraphics.h"

#include <algorithm>
#include <map>
#include <pango/pangocairo.h>
#include <span>
#include <vector>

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

/// The outline of a glyph at `layoutSize`, with its origin on the baseline at the left, shared by all text
/// that shows it: most text shows the same few glyphs, and a copy in each of the select screen's many titles
/// and captions would come to megabytes.
using Outline = std::shared_ptr<const cairo_path_t>;

/// The outlines that some text still shows, by font and glyph. Wants `layOutTextAlone` held.
class Outlines {
public:
    Outline of(cairo_t* scratch, PangoFont* font, const std::string& fontName, PangoGlyphInfo glyph)
    {
        const Key key{fontName, glyph.glyph};
        if (const auto known = kept_.find(key); known != kept_.end())
            if (Outline outline = known->second.lock())
                return outline;
        // Pango traces the glyph as it would in a line of text, a box for a character that the font lacks
        // included.
        glyph.geometry = {glyph.geometry.width, 0, 0};
        PangoGlyphString one{.num_glyphs = 1, .glyphs = &glyph, .log_clusters = nullptr};
        cairo_new_path(scratch);
        cairo_move_to(scratch, 0, 0);
        pango_cairo_glyph_string_path(scratch, font, &one);
        Outline outline{cairo_copy_path(scratch), cairo_path_destroy};
        cairo_new_path(scratch);
        kept_.insert_or_assign(key, outline);
        if (kept_.size() >= 2 * keptAfterSweep_)
            sweep();
        return outline;
    }

private:
    using Key = std::pair<std::string, PangoGlyph>;

    void sweep()
    {
        std::erase_if(kept_, [](const auto& entry) { return entry.second.expired(); });
        keptAfterSweep_ = std::max(kept_.size(), fewestBeforeSweep);
    }

    static constexpr std::size_t fewestBeforeSweep = 256;
    std::map<Key, std::weak_ptr<const cairo_path_t>> kept_;
    std::size_t keptAfterSweep_ = fewestBeforeSweep;
};

Outlines& outlines()
{
    static Outlines shared;
    return shared;
}

struct PlacedGlyph {
    Outline outline;
    Point origin; ///< In the layout's units.
};

/// The glyphs of the laid-out text, where pango would draw them.
std::vector<PlacedGlyph> glyphsOf(cairo_t* scratch, PangoLayout* layout)
{
    std::vector<PlacedGlyph> glyphs;
    const CPtr<PangoLayoutIter, pango_layout_iter_free> iter{pango_layout_get_iter(layout)};
    do {
        const PangoGlyphItem* run = pango_layout_iter_get_run_readonly(iter.get());
        if (!run)
            continue; // the end of a line
        PangoRectangle logical;
        pango_layout_iter_get_run_extents(iter.get(), nullptr, &logical);
        const double baseline = pango_units_to_double(pango_layout_iter_get_baseline(iter.get()));
        const CPtr<PangoFontDescription, pango_font_description_free> description{
            pango_font_describe_with_absolute_size(run->item->analysis.font)};
        const CPtr<char, g_free> fontName{pango_font_description_to_string(description.get())};
        int x = logical.x;
        for (const PangoGlyphInfo& glyph :
             std::span(run->glyphs->glyphs, std::size_t(run->glyphs->num_glyphs))) {
            if (glyph.glyph != PANGO_GLYPH_EMPTY)
                glyphs.push_back({outlines().of(scratch, run->item->analysis.font, fontName.get(), glyph),
                                  {pango_units_to_double(x + glyph.geometry.x_offset),
                                   baseline + pango_units_to_double(glyph.geometry.y_offset)}});
            x += glyph.geometry.width;
        }
    } while (pango_layout_iter_next_run(iter.get()));
    return glyphs;
}

/// Adds the glyphs to the context's path, each at `offset + origin * scale` and scaled so.
void appendGlyphs(cairo_t* context, const std::vector<PlacedGlyph>& glyphs, Point offset, double scale)
{
    cairo_matrix_t around;
    cairo_get_matrix(context, &around);
    for (const PlacedGlyph& glyph : glyphs) {
        cairo_translate(context, offset.x + glyph.origin.x * scale, offset.y + glyph.origin.y * scale);
        cairo_scale(context, scale, scale);
        cairo_append_path(context, glyph.outline.get());
        cairo_set_matrix(context, &around);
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

    const double top = (style.box.height - height) * share(style.vertical) - style.box.height / 2;
    const Point offset{-style.box.width / 2, top - size * (style.lineHeight - 1) / 2};
    const double scale = size / layoutSize;
    auto glyphs = std::make_shared<const std::vector<PlacedGlyph>>(glyphsOf(context.get(), layout.get()));
    appendGlyphs(context.get(), *glyphs, offset, scale);

    const double bold = style.bold ? size * boldStroke : 0;
    const double margin = bold / 2 + style.outlineWidth;
    Point from;
    Point to;
    cairo_path_extents(context.get(), &from.x, &from.y, &to.x, &to.y);
    const Rect ink{from.x - margin, from.y - margin, to.x - from.x + 2 * margin, to.y - from.y + 2 * margin};
    // Painting only reads the outlines that pango has made: it may be done on any thread.
    return cairoArt(
        from == to ? Rect{} : ink,
        [glyphs = std::move(glyphs), offset, scale, style, bold, margin](cairo_t* target) {
            appendGlyphs(target, *glyphs, offset, scale);
            if (style.outlineWidth > 0)
                strokeRound(target, style.outlineColor, 2 * margin);
            strokeRound(target, style.color, bold);
            cairo_fill(target);
        },
        PaintThreads::any);
}

} // namespace sorabi
