/*
 * Declares the cairo side of a litehtml container and keeps its two pieces of state, the fonts
 * handed out and the clips in force. A derived class supplies the pictures and the remaining
 * callbacks. litehtml treats font handles as plain numbers, but they are addresses of entries in
 * fonts_, so they work only with a painter that is still alive.
 */
#pragma once

#include "host/Cairo.h"

#include <list>
#include <litehtml/litehtml.h>

namespace sorabi {

/// The drawing half of what litehtml asks of its host: fonts, text, backgrounds and borders, on cairo. The
/// device context that litehtml passes round is a `cairo_t`.
class HtmlPainter : public litehtml::document_container {
public:
    litehtml::uint_ptr create_font(const char* faceName, int size, int weight, litehtml::font_style italic,
                                   unsigned decoration, litehtml::font_metrics* metrics) override;
    // Fonts stay until the painter is destroyed, so a handle never dangles while the painter
    // lives.
    void delete_font(litehtml::uint_ptr) override {}
    int text_width(const char* text, litehtml::uint_ptr font) override;
    void draw_text(litehtml::uint_ptr context, const char* text, litehtml::uint_ptr font,
                   litehtml::web_color color, const litehtml::position& place) override;
    void split_text(const char* text, const std::function<void(const char*)>& onWord,
                    const std::function<void(const char*)>& onSpace) override;
    void transform_text(std::string&, litehtml::text_transform) override {}
    // 96 pixels and 72 points to the inch make 4/3. Multiplying first keeps the precision: 12
    // points give 16, and 10 give 13.
    int pt_to_px(int points) const override { return points * 4 / 3; }
    int get_default_font_size() const override { return 16; }
    const char* get_default_font_name() const override { return "MotoyaLMaru"; }

    void draw_list_marker(litehtml::uint_ptr context, const litehtml::list_marker& marker) override;
    void draw_background(litehtml::uint_ptr context, const litehtml::background_paint& background) override;
    void draw_borders(litehtml::uint_ptr context, const litehtml::borders& borders,
                      const litehtml::position& place, bool root) override;
    void set_clip(const litehtml::position& area, const litehtml::border_radiuses& radii, bool,
                  bool) override;
    // Must be paired with an earlier set_clip, as popping an empty vector is undefined.
    void del_clip() override { clips_.pop_back(); }

protected:
    HtmlPainter();
    ~HtmlPainter();

    /// Null while the picture has not arrived.
    virtual const Image* picture(const std::string& source, const std::string& base) = 0;

private:
    struct Font;
    struct RoundBox {
        litehtml::position area;
        litehtml::border_radiuses radii;
    };

    void drawClipped(litehtml::uint_ptr context, const std::function<void(cairo_t*)>& draw) const;

    // A list, because its entries keep their addresses when more fonts are added; a vector would
    // move them and spoil the handles.
    std::list<Font> fonts_;
    // The innermost clip is last.
    std::vector<RoundBox> clips_;
};

} // namespace sorabi
