#include "host/CairoGraphics.h"

#include "host/Cairo.h"

#include <cmath>
#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <mutex>
#include <pixman.h>
#include <stb_image_write.h>

namespace sorabi {
namespace {

constexpr int jpegQuality = 80;

/// SVG, recorded as drawing operations when it is read, one drawing at a time (`layOutTextAlone`). Replaying
/// those is faster than asking librsvg again, and it keeps translucent groups right when the art is turned or
/// mirrored, which librsvg does not. A replay writes to the recording's own scratch memory, so each thread
/// that paints the art at the same time replays a recording of its own. The first is made with the art, which
/// a stage compiles as it loads: reading takes the lock that all drawings share, and the first frame that
/// shows a new place would otherwise read its drawings one after another, while the threads that paint them
/// wait. The copies that the other threads make are kept for as long as the owner of the art wants.
class SvgArt : public Art {
public:
    SvgArt(std::string elements, double opacity) : elements_(std::move(elements)), opacity_(opacity)
    {
        const RsvgRectangle unit{0, 0, 1, 1};
        RsvgRectangle ink{};
        const auto lock = layOutTextAlone();
        // A drawing without ink fails to be measured, and rightly stays empty.
        if (rsvg_handle_get_geometry_for_layer(parse(unit).get(), nullptr, &unit, &ink, nullptr, nullptr))
            bounds_ = {ink.x, ink.y, ink.width, ink.height};
        if (!bounds_.empty())
            spare_.push_back(record(PixelRect::around(bounds_)));
    }

    Rect bounds() const override { return bounds_; }
    bool paintsOnAnyThread() const override { return true; }

    void letGoOfCopies() const override
    {
        const std::lock_guard lock(mutex_);
        while (spare_.size() > 1)
            spare_.pop_back();
    }

    std::size_t readyForThreads() const override
    {
        if (bounds_.empty())
            return Art::readyForThreads();
        const std::lock_guard lock(mutex_);
        return spare_.size();
    }

    void paint(Image& target, const Matrix& toPixels) const override
    {
        if (bounds_.empty())
            return;
        const PixelRect page = PixelRect::around(bounds_);
        CairoSurface recording = lend(page);
        const bool clear = target.isBlank();
        if (clear || opacity_ == 1) {
            replay(recording, page, target, toPixels, clear);
            // What was painted on nothing is the whole of the drawing, made fainter as a layer would be.
            if (opacity_ < 1)
                fade(target, opacity_);
        } else if (const PixelRect area =
                       PixelRect::around(toPixels.apply(bounds_)).intersected(target.rect());
                   !area.empty()) {
            Image whole(area.width, area.height);
            replay(recording, page, whole, Matrix::translation({double(-area.x), double(-area.y)}) * toPixels,
                   true);
            const auto context = cairoOn(target, {});
            cairo_set_source_surface(context.get(), surfaceOn(whole).get(), area.x, area.y);
            cairo_paint_with_alpha(context.get(), opacity_);
        }
        const std::lock_guard lock(mutex_);
        spare_.push_back(std::move(recording));
    }

private:
    /// Wants `layOutTextAlone` held for as long as the handle lives.
    GObjectPtr<RsvgHandle> parse(const RsvgRectangle& page) const
    {
        const std::string document = fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
            R"(width="{2}" height="{3}" viewBox="{0} {1} {2} {3}">{4}</svg>)",
            page.x, page.y, page.width, page.height, elements_);
        GError* error = nullptr;
        GObjectPtr<RsvgHandle> handle{rsvg_handle_new_from_data(
            reinterpret_cast<const guint8*>(document.data()), document.size(), &error)};
        if (const CPtr<GError, g_error_free> failure{error})
            throw std::runtime_error(failure->message);
        return handle;
    }

    /// A recording that no other thread is replaying, made if there is none.
    CairoSurface lend(const PixelRect& page) const
    {
        {
            const std::lock_guard lock(mutex_);
            if (!spare_.empty()) {
                CairoSurface recording = std::move(spare_.back());
                spare_.pop_back();
                return recording;
            }
        }
        const auto lock = layOutTextAlone();
        return record(page);
    }

    static void replay(const CairoSurface& recording, const PixelRect& page, Image& target,
                       const Matrix& toPixels, bool clear)
    {
        const auto context = cairoOn(target, toPixels);
        // With nothing beneath to keep, cairo replays straight into the target instead of a copy of it.
        if (clear)
            cairo_set_operator(context.get(), CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(context.get(), recording.get(), page.x, page.y);
        cairo_paint(context.get());
    }

    static void fade(Image& image, double opacity)
    {
        const auto by = std::uint32_t(std::lround(opacity * 255));
        for (Argb& pixel : image.pixels()) {
            Argb faded = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                // The nearest of value * by / 255.
                const std::uint32_t product = (pixel >> shift & 0xff) * by + 128;
                faded |= ((product + (product >> 8)) >> 8) << shift;
            }
            pixel = faded;
        }
    }

    /// Wants `layOutTextAlone` held.
    CairoSurface record(const PixelRect& page) const
    {
        const RsvgRectangle viewport{0, 0, double(page.width), double(page.height)};
        CairoSurface recording{cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr)};
        const CairoContext context{cairo_create(recording.get())};
        cairo_set_tolerance(context.get(), curveTolerance);
        const auto handle = parse({double(page.x), double(page.y), viewport.width, viewport.height});
        rsvg_handle_render_document(handle.get(), context.get(), &viewport, nullptr);
        return recording;
    }

    std::string elements_;
    /// That of the drawing as a whole: painting it whole and then fainter takes none of the time of a layer.
    double opacity_;
    Rect bounds_;
    mutable std::mutex mutex_;
    mutable std::vector<CairoSurface> spare_;
};

class RectangleArt : public Art {
public:
    RectangleArt(const Rect& rect, Argb color) : rect_(rect), color_(color) {}

    Rect bounds() const override { return rect_; }
    std::optional<Argb> flatColor() const override { return color_; }
    bool paintsOnAnyThread() const override { return true; }

    void paint(Image& target, const Matrix& toPixels) const override
    {
        const auto context = cairoOn(target, toPixels);
        cairo_rectangle(context.get(), rect_.x, rect_.y, rect_.width, rect_.height);
        setColor(context.get(), color_);
        cairo_fill(context.get());
    }

private:
    Rect rect_;
    Argb color_;
};

using PixmanImage = CPtr<pixman_image_t, pixman_image_unref>;

PixmanImage pixmanOn(const Image& image)
{
    return PixmanImage{pixman_image_create_bits(PIXMAN_a8r8g8b8, image.width(), image.height(),
                                                const_cast<Argb*>(image.pixels().data()),
                                                image.width() * int(sizeof(Argb)))};
}

/// A line with round ends, or a dot.
void paintSegment(cairo_t* context, Point from, Point to)
{
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(context, from.x, from.y);
    cairo_line_to(context, to.x, to.y);
    cairo_stroke(context);
}

void paintTube(cairo_t* context, const Tube& tube)
{
    const auto paintLayer = [&](Argb color, double width, bool roundStart) {
        const Point out = tube.from + (tube.control - tube.from) * (2.0 / 3);
        const Point in = tube.to + (tube.control - tube.to) * (2.0 / 3);
        setColor(context, color);
        cairo_set_line_width(context, width);
        cairo_set_line_cap(context, CAIRO_LINE_CAP_BUTT);
        cairo_move_to(context, tube.from.x, tube.from.y);
        cairo_curve_to(context, out.x, out.y, in.x, in.y, tube.to.x, tube.to.y);
        cairo_stroke(context);
        if (roundStart)
            paintSegment(context, tube.from, tube.from);
        if (!tube.cutEnd)
            paintSegment(context, tube.to, tube.to);
    };
    paintLayer(tube.outlineColor, tube.width + tube.outlineWidth, !tube.openStart);
    paintLayer(tube.color, tube.width - tube.outlineWidth, true);

    const Point heading = tube.to - tube.control;
    if (const double length = std::hypot(heading.x, heading.y); tube.cutEnd && length > 0) {
        const Point across = Point{-heading.y, heading.x} * (tube.width / 2 / length);
        setColor(context, tube.outlineColor);
        cairo_set_line_width(context, tube.outlineWidth);
        paintSegment(context, tube.to - across, tube.to + across);
    }
}

} // namespace

ArtPtr CairoGraphics::svg(const std::string& elements, double opacity)
{
    return std::make_shared<SvgArt>(elements, opacity);
}

ArtPtr CairoGraphics::tube(const Tube& tube)
{
    // A little more than a round tip needs, for the corners of a hem.
    const double radius = tube.width / 2 + tube.outlineWidth;
    const auto around = [&](Point p) { return Rect{p.x - radius, p.y - radius, 2 * radius, 2 * radius}; };
    // The curve stays inside the polygon of its ends and the points halfway to its control point.
    const Point first = (tube.from + tube.control) * 0.5;
    const Point second = (tube.to + tube.control) * 0.5;
    const Rect bounds =
        around(tube.from).united(around(first)).united(around(second)).united(around(tube.to));
    return cairoArt(
        bounds, [tube](cairo_t* context) { paintTube(context, tube); }, PaintThreads::any);
}

ArtPtr CairoGraphics::rectangle(const Rect& rect, Argb color)
{
    return std::make_shared<RectangleArt>(rect, color);
}

ArtPtr CairoGraphics::picture(std::shared_ptr<const Image> pixels, const Rect& area, bool smooth)
{
    return cairoArt(
        area,
        [pixels = std::move(pixels), area, smooth](cairo_t* context) {
            if (area.empty() || pixels->rect().empty())
                return;
            cairo_rectangle(context, area.x, area.y, area.width, area.height);
            cairo_translate(context, area.x, area.y);
            cairo_scale(context, area.width / pixels->width(), area.height / pixels->height());
            cairo_set_source_surface(context, surfaceOn(*pixels).get(), 0, 0);
            cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_PAD);
            cairo_pattern_set_filter(cairo_get_source(context),
                                     smooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
            cairo_fill(context);
        },
        PaintThreads::any);
}

void CairoGraphics::letGoOfCaches()
{
    letGoOfFonts();
}

void CairoGraphics::blend(Image& target, const PixelRect& area, const Image& source, int x, int y,
                          double alpha, Blend mode)
{
    const PixelRect inside = area.intersected(target.rect());
    if (mode == Blend::mask && source.rect().empty())
        target.fill(inside, 0);
    if (inside.empty() || source.rect().empty())
        return;
    const pixman_color_t veil{.alpha = std::uint16_t(std::clamp(alpha, 0.0, 1.0) * 0xffff)};
    const PixmanImage fade{alpha < 1 ? pixman_image_create_solid_fill(&veil) : nullptr};
    const auto operation = mode == Blend::over   ? PIXMAN_OP_OVER
                           : mode == Blend::copy ? PIXMAN_OP_SRC
                                                 : PIXMAN_OP_IN_REVERSE;
    // Pixman is only fast while it reads inside the source; a mask must clear what lies outside it too.
    const PixelRect part = mode == Blend::mask ? inside : inside.intersected(source.rect().moved(x, y));
    pixman_image_composite32(operation, pixmanOn(source).get(), fade.get(), pixmanOn(target).get(),
                             part.x - x, part.y - y, 0, 0, part.x, part.y, part.width, part.height);
}

void CairoGraphics::blendMapped(Image& target, const PixelRect& area, const Image& source,
                                const Matrix& toTarget, double alpha, Blend mode, bool padded)
{
    const PixelRect inside = area.intersected(target.rect());
    const auto toSource = toTarget.inverted();
    if (inside.empty() || !toSource)
        return;
    if (source.rect().empty()) {
        if (mode == Blend::mask)
            target.fill(inside, 0);
        return;
    }
    const pixman_f_transform_t mapping{
        {{toSource->a, toSource->c, toSource->tx}, {toSource->b, toSource->d, toSource->ty}, {0, 0, 1}}};
    pixman_transform_t transform;
    if (!pixman_transform_from_pixman_f_transform(&transform, &mapping))
        return;
    const PixmanImage mapped = pixmanOn(source);
    pixman_image_set_transform(mapped.get(), &transform);
    pixman_image_set_filter(mapped.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
    pixman_image_set_repeat(mapped.get(), padded ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
    const pixman_color_t veil{.alpha = std::uint16_t(std::clamp(alpha, 0.0, 1.0) * 0xffff)};
    const PixmanImage fade{alpha < 1 ? pixman_image_create_solid_fill(&veil) : nullptr};
    const auto operation = mode == Blend::over   ? PIXMAN_OP_OVER
                           : mode == Blend::copy ? PIXMAN_OP_SRC
                                                 : PIXMAN_OP_IN_REVERSE;
    // With a transform, the source is read where the target's pixels fall in it.
    pixman_image_composite32(operation, mapped.get(), fade.get(), pixmanOn(target).get(), inside.x, inside.y,
                             0, 0, inside.x, inside.y, inside.width, inside.height);
}

void CairoGraphics::wash(Image& target, const PixelRect& area, Argb color, double alpha)
{
    const PixelRect inside = area.intersected(target.rect());
    if (inside.empty())
        return;
    const Argb pixel = premultiplied(color);
    const auto channel = [&](int shift) { return std::uint16_t((pixel >> shift & 0xff) * 0x101 * alpha); };
    const pixman_color_t paint{channel(16), channel(8), channel(0), channel(24)};
    const pixman_box32_t box{inside.x, inside.y, inside.right(), inside.bottom()};
    pixman_image_fill_boxes(PIXMAN_OP_OVER, pixmanOn(target).get(), &paint, 1, &box);
}

std::string CairoGraphics::encode(const Image& image, ImageFormat format)
{
    constexpr int channels = 4;
    std::vector<std::uint8_t> rgba;
    rgba.reserve(image.pixels().size() * channels);
    for (const Argb pixel : image.pixels()) {
        const Argb color = unpremultiplied(pixel);
        for (const int shift : {16, 8, 0, 24})
            rgba.push_back(std::uint8_t(color >> shift));
    }
    std::string file;
    const auto append = [](void* to, void* bytes, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), std::size_t(size));
    };
    const int width = image.width();
    const int height = image.height();
    const bool written =
        !image.rect().empty() &&
        (format == ImageFormat::png
             ? stbi_write_png_to_func(append, &file, width, height, channels, rgba.data(), 0)
             : stbi_write_jpg_to_func(append, &file, width, height, channels, rgba.data(), jpegQuality));
    if (!written)
        throw std::runtime_error("cannot encode the image");
    return file;
}

} // namespace sorabi
