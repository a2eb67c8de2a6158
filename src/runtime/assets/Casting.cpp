/*
 * Turns the words of an actor's declaration into what it shows and the options that only a
 * declaration has. The first word picks a text, a box, a zone, a group or else a named symbol, and
 * a text or a box takes out the words for its look straight away. The options are taken from what
 * remains, and only then is a named symbol asked for, since the palette that they gather is part
 * of that request. Words that no reader takes come back in their order as the starting values.
 */
#include "runtime/assets/Casting.h"

#include "runtime/assets/AssetStore.h"

#include <fmt/format.h>

namespace sorabi {
namespace {

// The look of a box or a text may be written anywhere among the actor's starting values, so each reader takes
// the words that it knows and passes the others on.
template <class Take>
Words takeOut(Words words, const Take& take)
{
    std::vector<std::string> rest;
    // A reader must either take at least one word and return true, or take none and return false.
    // One that returned true without taking a word would keep this loop from ending.
    while (!words.done())
        if (!take(words))
            rest.push_back(words.word());
    return {words.where(), std::move(rest)};
}

std::string svgPaint(std::string_view property, Argb color)
{
    // The alpha goes into an attribute of its own, as the hex colour has only six digits:
    // 0x80ff0000 as "fill" gives fill="#ff0000" and a fill-opacity of 128 / 255, about 0.5.
    return fmt::format(R"({0}="#{1:06x}" {0}-opacity="{2}")", property, color & 0xffffff,
                       (color >> 24) / 255.0);
}

Timeline readBox(Words& words, Graphics& graphics)
{
    // The size has to come right after "box"; the words for the look may stand anywhere behind it.
    const Rect rect = Rect::centred(words.size());
    double radius = 0;
    double lineWidth = 0;
    Argb fill = 0xffffffff;
    Argb line = 0;
    words = takeOut(words, [&](Words& next) {
        if (next.accept("round")) {
            radius = next.number();
        } else if (next.accept("fill")) {
            fill = next.color();
        } else if (next.accept("line")) {
            line = next.color();
            lineWidth = next.number();
        } else {
            return false;
        }
        return true;
    });
    // Only round corners or a line with some width need an SVG; a line of width 0 still gives the
    // plain rectangle, without its colour.
    const ArtPtr art =
        radius == 0 && lineWidth == 0
            ? graphics.rectangle(rect, fill)
            : graphics.svg(fmt::format(
                  R"(<rect x="{}" y="{}" width="{}" height="{}" rx="{}" {} {} stroke-width="{}"/>)", rect.x,
                  rect.y, rect.width, rect.height, radius, svgPaint("fill", fill), svgPaint("stroke", line),
                  lineWidth));
    return {.name = "box", .art = PlacedArt{art}};
}

TextContent readText(Words& words, Graphics& graphics)
{
    using Align = TextStyle::Align;
    TextContent content{&graphics, words.word()};
    TextStyle& style = content.style;
    std::optional<Size> box;
    words = takeOut(words, [&](Words& next) {
        if (next.accept("in")) {
            box = next.size();
        } else if (next.accept("size")) {
            style.size = next.number();
        } else if (next.accept("spacing")) {
            style.lineHeight = next.number();
        } else if (next.accept("color")) {
            style.color = next.color();
        } else if (next.accept("outline")) {
            style.outlineColor = next.color();
            // The colour is taken before the width, so the words must come in that order.
            style.outlineWidth = next.number();
        } else if (const bool left = next.accept("left"); left || next.accept("right")) {
            style.horizontal = left ? Align::start : Align::end;
        } else if (const bool top = next.accept("top"); top || next.accept("bottom")) {
            style.vertical = top ? Align::start : Align::end;
        } else if (next.accept("thin")) {
            style.bold = false;
        } else if (next.accept("editable")) {
            content.editableUpTo = next.integer();
        } else {
            return false;
        }
        return true;
    });
    // Counted after the look is read, because size and spacing may come last. A '<' breaks the
    // line: "a<b<c" is three lines, which at size 20 and spacing 1.5 make a box 90 high unless
    // "in" gives one.
    const auto lines = double(split(content.text, '<').size());
    style.box = box.value_or(Size{style.box.width, lines * style.size * style.lineHeight});
    return content;
}

bool readOption(Words& words, Actor& actor, Palette& palette, AssetStore& store)
{
    if (words.accept("hidden")) {
        actor.hidden = true;
    } else if (words.accept("grey")) {
        actor.grey = true;
    } else if (words.accept("notaps")) {
        actor.takesTaps = false;
    } else if (const bool pinned = words.accept("frame"); pinned || words.accept("from")) {
        actor.pinned = pinned;
        // "end" puts the start at `FrameRange::dusk`, behind every real frame.
        actor.startFrame = words.accept("end") ? FrameRange::dusk : words.integer();
    } else if (words.accept("crop")) {
        actor.crop = words.rect();
    } else if (words.accept("mask")) {
        const auto& shape = store.symbol(words.word(), words)->art;
        if (!shape)
            words.fail("a mask must be a drawing");
        actor.mask = shape->art;
    } else if (words.peek().starts_with("--")) {
        const auto sides = split(words.word().substr(2), '=');
        // "none" is let through as it is. Any other value is converted only to check it, and the
        // palette keeps the text as written.
        if (sides.back() != "none")
            words.toColor(sides.back());
        palette[sides.front()] = sides.back();
    } else {
        return false;
    }
    return true;
}

} // namespace

Casting readCasting(Words words, Actor& actor, AssetStore& store)
{
    const std::string what = words.word();
    std::shared_ptr<const Timeline> symbol;
    // These four words are tried before the store, so a symbol that bears one of these names can't
    // be reached from a declaration.
    if (what == "text")
        actor.text = readText(words, store.graphics());
    else if (what == "box")
        symbol = store.keep(readBox(words, store.graphics()));
    else if (what == "zone")
        symbol = store.keep({.name = what, .zone = Rect::centred(words.size())});
    else if (what == "group")
        symbol = store.keep({.name = what});

    Palette palette;
    Words rest = takeOut(words, [&](Words& next) { return readOption(next, actor, palette, store); });
    // A text leaves `symbol` null, which is how the caller tells it from the rest.
    if (!symbol && !actor.text)
        symbol = store.symbol(what, words, palette);
    if (symbol && symbol->rig)
        actor.acting.emplace(symbol->rig);
    return {symbol, std::move(palette), std::move(rest)};
}

} // namespace sorabi
