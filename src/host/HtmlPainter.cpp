/*
 * Draws what litehtml lays out, using pango for text and cairo for shapes and pictures. litehtml
 * first asks for fonts and measures words with them, then passes the same handles back when it
 * draws, so measured and drawn widths come from one pango layout. Every drawing method goes
 * through drawClipped, which applies the clips that set_clip has stacked up and undoes all changes
 * to the cairo state afterwards. Pictures come from the derived class through picture().
 */
#include "host/HtmlPainter.h"

#include <algorithm>
#include <numbers>
#include <pango/pangocairo.h>
#include <utility>

namespace sorabi {
namespace {

// Keeps a style sheet from asking pango for glyphs of any size it likes.
constexpr int largestFont = 1000;
constexpr int boldFrom = 600;

void useColor(cairo_t* context, litehtml::web_color color)
{
    cairo_set_source_rgba(context, color.red / 255.0, color.green / 255.0, color.blue / 255.0,
                          color.alpha / 255.0);
}

// Leaves a closed path, clockwise from the top left corner, for the caller to fill, stroke or clip
// with. The inset shrinks the box on all sides and the radii with it. A box of 100 by 40 with an
// inset of 2 becomes 96 by 36, so a wanted radius of 30 becomes 28 and is then cut to 18, half the
// shorter side.
void traceBox(cairo_t* context, const litehtml::position& box, const litehtml::border_radiuses& radii,
              double inset = 0)
{
    const Rect area{box.x + inset, box.y + inset, box.width - 2 * inset, box.height - 2 * inset};
    // Never below zero, even for a box narrower than twice the inset, because std::clamp needs its
    // upper bound to be no less than its lower one.
    const double largest = std::max(0.0, std::min(area.width, area.height) / 2);
    double angle = std::numbers::pi;
    const auto corner = [&](Point tip, Point inwards, int wanted) {
        const double radius = std::clamp(wanted - inset, 0.0, largest);
        const Point centre = tip + inwards * radius;
        // cairo joins each arc to the one before with a straight line, which makes the sides. A
        // radius of zero leaves just the corner point.
        cairo_arc(context, centre.x, centre.y, radius, angle, angle + std::numbers::pi / 2);
        angle += std::numbers::pi / 2;
    };
    cairo_new_path(context);
    corner({area.x, area.y}, {1, 1}, radii.top_left_x);
    corner({area.right(), area.y}, {-1, 1}, radii.top_right_x);
    corner({area.right(), area.bottom()}, {-1, -1}, radii.bottom_right_x);
    corner({area.x, area.bottom()}, {1, -1}, radii.bottom_left_x);
    cairo_close_path(context);
}

bool isDrawn(const litehtml::border& side)
{
    // Relies on the order of litehtml's enumeration, where none and hidden come before the visible
    // styles.
    return side.width > 0 && side.style > litehtml::border_style_hidden;
}

} // namespace

// One layout serves all texts of a font. with() replaces its text, so a result has to be used
// before the next call on the same font.
struct HtmlPainter::Font {
    GObjectPtr<PangoLayout> layout;
    bool underlined;

    PangoLayout* with(const char* text) const
    {
        pango_layout_set_text(layout.get(), text, -1);
        return layout.get();
    }
};

// Defined here and not in the header, because the list of fonts needs the complete Font type to be
// built and destroyed.
HtmlPainter::HtmlPainter() = default;
HtmlPainter::~HtmlPainter() = default;

// Every face is the game's own, so that our pages look alike on all machines.
litehtml::uint_ptr HtmlPainter::create_font(const char*, int size, int weight, litehtml::font_style italic,
                                            unsigned decoration, litehtml::font_metrics* metrics)
{
    size = std::clamp(size, 1, largestFont);
    const CPtr<PangoFontDescription, pango_font_description_free> face{
        pango_font_description_from_string(get_default_font_name())};
    // Pango counts in 1024ths, and an absolute size is in device units, so the font does not
    // depend on a screen resolution.
    pango_font_description_set_absolute_size(face.get(), size * PANGO_SCALE);
    if (weight >= boldFrom)
        pango_font_description_set_weight(face.get(), PANGO_WEIGHT_BOLD);
    if (italic == litehtml::fontStyleItalic)
        pango_font_description_set_style(face.get(), PANGO_STYLE_ITALIC);

    // A map of its own, as its layouts are used long after, without the lock of the map that drawings share.
    static PangoFontMap* const fontMap = pango_cairo_font_map_new();
    const GObjectPtr<PangoContext> pango{pango_font_map_create_context(fontMap)};
    const Font& font =
        fonts_.emplace_back(Font{.layout = GObjectPtr<PangoLayout>{pango_layout_new(pango.get())},
                                 .underlined = (decoration & litehtml::font_decoration_underline) != 0});
    pango_layout_set_font_description(font.layout.get(), face.get());
    if (metrics) {
        pango_layout_get_pixel_size(font.with("x"), nullptr, &metrics->height);
        // The baseline is measured from the top of the layout, so it is the ascent, and the
        // descent is whatever remains: a height of 23 with a baseline at 18 gives 5.
        metrics->ascent = PANGO_PIXELS(pango_layout_get_baseline(font.layout.get()));
        metrics->descent = metrics->height - metrics->ascent;
        metrics->x_height = size / 2;
        // Blanks need drawing only for underlined text, whose line would otherwise have a gap
        // between words.
        metrics->draw_spaces = font.underlined;
    }
    return reinterpret_cast<litehtml::uint_ptr>(&font);
}

int HtmlPainter::text_width(const char* text, litehtml::uint_ptr font)
{
    int width = 0;
    pango_layout_get_pixel_size(reinterpret_cast<const Font*>(font)->with(text), &width, nullptr);
    return width;
}

void HtmlPainter::draw_text(litehtml::uint_ptr context, const char* text, litehtml::uint_ptr handle,
                            litehtml::web_color color, const litehtml::position& place)
{
    const Font& font = *reinterpret_cast<const Font*>(handle);
    drawClipped(context, [&](cairo_t* cairo) {
        useColor(cairo, color);
        cairo_move_to(cairo, place.x, place.y);
        pango_cairo_show_layout(cairo, font.with(text));
        if (font.underlined) {
            // One row of pixels along the bottom of the box: for a box from y = 10 to 30 it covers
            // 29 to 30.
            cairo_rectangle(cairo, place.x, place.bottom() - 1, place.width, 1);
            cairo_fill(cairo);
        }
    });
}

// litehtml breaks lines at blanks and kanji only; pango also knows kana, and what may not begin a line.
void HtmlPainter::split_text(const char* text, const std::function<void(const char*)>& onWord,
                             const std::function<void(const char*)>& onSpace)
{
    // Pango and the g_utf8 functions below expect valid UTF-8, so broken bytes are replaced first.
    const CPtr<char, g_free> valid{g_utf8_make_valid(text, -1)};
    // Pango describes the positions between characters, which are one more than the characters:
    // two characters need three entries.
    std::vector<PangoLogAttr> breaks(g_utf8_strlen(valid.get(), -1) + 1);
    pango_get_log_attrs(valid.get(), -1, -1, pango_language_from_string("ja"), breaks.data(),
                        int(breaks.size()));

    std::string word;
    const auto endWord = [&] {
        if (!word.empty())
            onWord(std::exchange(word, {}).c_str());
    };
    std::size_t index = 0;
    for (const char* at = valid.get(); *at; at = g_utf8_next_char(at), ++index) {
        const std::string character(at, g_utf8_next_char(at) - at);
        const bool blank = g_ascii_isspace(*at);
        // A break flag at an index allows a break before that character, so the word so far ends
        // there. "ab c" is reported as the word "ab", a space and the word "c". Only ASCII blanks
        // count as spaces; a full-width space stays part of a word.
        if (blank || breaks[index].is_line_break)
            endWord();
        if (blank)
            onSpace(character.c_str());
        else
            word += character;
    }
    // The last word has nothing after it to end it.
    endWord();
}

void HtmlPainter::draw_list_marker(litehtml::uint_ptr context, const litehtml::list_marker& marker)
{
    drawClipped(context, [&](cairo_t* cairo) {
        // The marker is drawn as a filled disc as wide as its box, whatever its style.
        const double radius = marker.pos.width / 2.0;
        useColor(cairo, marker.color);
        cairo_arc(cairo, marker.pos.x + radius, marker.pos.y + radius, radius, 0, 2 * std::numbers::pi);
        cairo_fill(cairo);
    });
}

void HtmlPainter::draw_background(litehtml::uint_ptr context, const litehtml::background_paint& background)
{
    drawClipped(context, [&](cairo_t* cairo) {
        // The root's colour spreads over the whole window. Other elements are held to their
        // rounded border box and their clip box, as the second clip narrows the first.
        if (!background.is_root) {
            traceBox(cairo, background.border_box, background.border_radius);
            cairo_clip(cairo);
            traceBox(cairo, background.clip_box, {});
            cairo_clip(cairo);
        }
        useColor(cairo, background.color);
        cairo_paint(cairo);

        const Image* image =
            background.image.empty() ? nullptr : picture(background.image, background.baseurl);
        const litehtml::size size = background.image_size;
        if (!image || size.width <= 0 || size.height <= 0)
            return;
        // The move comes before the scaling, so that the position stays in page pixels. A picture
        // 200 wide that is to appear 100 wide is scaled by 0.5.
        cairo_translate(cairo, background.position_x, background.position_y);
        cairo_scale(cairo, double(size.width) / image->width(), double(size.height) / image->height());
        cairo_set_source_surface(cairo, surfaceOn(*image).get(), 0, 0);
        // The extend mode belongs to the source pattern, so it can be set only after the surface
        // has become the source.
        if (background.repeat != litehtml::background_repeat_no_repeat)
            cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_REPEAT);
        cairo_paint(cairo);
    });
}

void HtmlPainter::draw_borders(litehtml::uint_ptr context, const litehtml::borders& borders,
                               const litehtml::position& place, bool)
{
    drawClipped(context, [&](cairo_t* cairo) {
        const auto& [left, top, right, bottom] =
            std::tie(borders.left, borders.top, borders.right, borders.bottom);
        // Sides of equal width are stroked as one outline, which can follow rounded corners.
        if (isDrawn(top) && left.width == top.width && right.width == top.width &&
            bottom.width == top.width) {
            useColor(cairo, top.color);
            // A stroke lies half on either side of its path. With a width of 4, an inset of 2
            // makes it cover the outermost 4 pixels and stay inside the box.
            traceBox(cairo, place, borders.radius, top.width / 2.0);
            cairo_set_line_width(cairo, top.width);
            cairo_stroke(cairo);
            return;
        }
        // Sides of unequal width, such as a lone line below a heading, are filled as separate
        // strips with square corners.
        const auto fillSide = [&](const litehtml::border& side, const litehtml::position& strip) {
            if (!isDrawn(side))
                return;
            useColor(cairo, side.color);
            traceBox(cairo, strip, {});
            cairo_fill(cairo);
        };
        fillSide(top, {place.x, place.y, place.width, top.width});
        fillSide(bottom, {place.x, place.bottom() - bottom.width, place.width, bottom.width});
        fillSide(left, {place.x, place.y, left.width, place.height});
        fillSide(right, {place.right() - right.width, place.y, right.width, place.height});
    });
}

void HtmlPainter::set_clip(const litehtml::position& area, const litehtml::border_radiuses& radii, bool, bool)
{
    clips_.push_back({area, radii});
}

// Each clip narrows those before it, so a drawing shows only where all of them overlap. Saving and
// restoring keeps the clips, colours and transforms from leaking into the next drawing.
void HtmlPainter::drawClipped(litehtml::uint_ptr context, const std::function<void(cairo_t*)>& draw) const
{
    auto* cairo = reinterpret_cast<cairo_t*>(context);
    cairo_save(cairo);
    for (const RoundBox& clip : clips_) {
        traceBox(cairo, clip.area, clip.radii);
        cairo_clip(cairo);
    }
    // The current path is not part of what cairo saves and restores, so with no clips a leftover
    // point from an earlier drawing could be joined to this one.
    cairo_new_path(cairo);
    draw(cairo);
    cairo_restore(cairo);
}

} // namespace sorabi
