#include "runtime/assets/SvgFile.h"

#include "runtime/assets/Script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <fmt/format.h>
#include <pugixml.hpp>
#include <set>
#include <sstream>

namespace sorabi {
namespace {

using Node = pugi::xml_node;

template <class Visit>
void forEachElement(Node node, const Visit& visit)
{
    if (node.type() != pugi::node_element)
        return;
    visit(node);
    for (Node child : node.children())
        forEachElement(child, visit);
}

/// The id in `href="#id"` or `fill="url(#id)"`, or empty.
std::string referenceIn(pugi::xml_attribute attribute)
{
    const std::string value = attribute.value();
    if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#'))
        return value.substr(1);
    const std::string_view opening = "url(#";
    const auto start = value.find(opening);
    if (start == value.npos)
        return {};
    return value.substr(start + opening.size(), value.find(')', start) - start - opening.size());
}

/// The `use` elements that show each element that is shown by one, by its id.
using Uses = std::map<std::string, std::vector<Node>, std::less<>>;

/// The value of a property that the element inherits, as set on it or on the nearest element above; `initial`
/// when none sets it. Where it comes from wherever a `use` shows the element, it is known only if it is the
/// same everywhere that the element is shown.
std::optional<std::string> inherited(Node element, const char* property, std::string_view initial,
                                     const Uses& uses, int depth = 0)
{
    constexpr int deepestUse = 8;
    for (Node at = element; at.type() == pugi::node_element; at = at.parent()) {
        if (std::string_view(at.attribute("style").value()).find(property) != std::string_view::npos)
            return std::nullopt;
        if (const auto value = at.attribute(property))
            return value.value();
        const auto shownBy = uses.find(at.attribute("id").value());
        if (shownBy == uses.end())
            continue;
        if (depth == deepestUse)
            return std::nullopt;
        std::vector<std::optional<std::string>> values;
        for (Node use : shownBy->second)
            values.push_back(inherited(use, property, initial, uses, depth + 1));
        // A drawing, directly under the root, is also shown as it lies.
        if (at.parent().parent().type() == pugi::node_document)
            values.push_back(inherited(at.parent(), property, initial, uses, depth + 1));
        if (!values.front() || std::ranges::count(values, values.front()) != std::ssize(values))
            return std::nullopt;
        return values.front();
    }
    return std::string(initial);
}

std::optional<double> numberIn(std::string_view text)
{
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// Whether a path is only straight strokes, each subpath one line, which its fill leaves as they are.
bool fillsNothing(std::string_view path)
{
    char command = 0;
    int numbers = 0;
    int points = 0;
    for (std::size_t at = 0; at < path.size();) {
        const char c = path[at];
        if (std::isalpha(static_cast<unsigned char>(c))) {
            if (!std::strchr("MmLlHhVvZz", c))
                return false;
            if (c == 'M' || c == 'm')
                points = -1;
            command = c;
            numbers = 0;
            ++at;
            continue;
        }
        if (c == ' ' || c == ',' || c == '\n' || c == '\t') {
            ++at;
            continue;
        }
        double number = 0;
        const auto [end, error] = std::from_chars(path.data() + at, path.data() + path.size(), number);
        if (error != std::errc{} || !command || command == 'Z' || command == 'z')
            return false;
        at = std::size_t(end - path.data());
        // A point takes two numbers, but for a horizontal or vertical line; a move's further points are
        // lines.
        if (++numbers < (std::strchr("HhVv", command) ? 1 : 2))
            continue;
        numbers = 0;
        if (++points > 1)
            return false;
    }
    return true;
}

/// An element with an opacity is painted into a layer of its own, as large as all that is being painted, and
/// that layer is then laid down: in art with many translucent shapes, that was most of the time it took to
/// paint. A shape that paints only its fill, or only its outline, looks the same with the opacity folded into
/// that paint's own, which needs no layer.
void foldOpacity(Node shape, const Uses& shown)
{
    static const std::set<std::string_view> shapes{"path", "rect",     "circle", "ellipse",
                                                   "line", "polyline", "polygon"};
    const auto opacity = numberIn(shape.attribute("opacity").value());
    if (!opacity || !shapes.contains(shape.name()) || shape.first_child() || shape.attribute("filter") ||
        shape.attribute("mask") || shape.attribute("clip-path") || shape.attribute("style"))
        return;
    // Where it is unknown whether a paint is none, the shape may paint both.
    const auto paints = [&](const char* paint, std::string_view initial) {
        const auto value = inherited(shape, paint, initial, shown);
        return !value || *value != "none";
    };
    const std::string_view name = shape.name();
    const bool fills = name != "line" && !(name == "path" && fillsNothing(shape.attribute("d").value())) &&
                       paints("fill", "black");
    const bool strokes = paints("stroke", "none");
    if (fills == strokes)
        return;
    const char* property = fills ? "fill-opacity" : "stroke-opacity";
    const auto own = inherited(shape, property, "1", shown);
    const auto ownOpacity = own ? numberIn(*own) : std::nullopt;
    if (!ownOpacity)
        return;
    shape.remove_attribute("opacity");
    shape.remove_attribute(property);
    shape.append_attribute(property).set_value(fmt::format("{:.4g}", *ownOpacity * *opacity).c_str());
}

class Document {
public:
    Document(const std::filesystem::path& file, std::string displayName)
        : text_(readTextFile(file)), displayName_(std::move(displayName))
    {
        if (const auto result = xml_.load_buffer(text_.data(), text_.size()); !result)
            throw AssetError(lineAt(result.offset), result.description());
        forEachElement(root(), [&](Node node) {
            const std::string id = node.attribute("id").value();
            if (!id.empty() && !byId_.emplace(id, node).second)
                throw AssetError(lineOf(node), fmt::format("the id \"{}\" is used twice", id));
        });
        Uses shown;
        forEachElement(root(), [&](Node node) {
            for (const auto attribute : node.attributes())
                if (std::string_view(attribute.name()).ends_with("href"))
                    shown[referenceIn(attribute)].push_back(node);
        });
        forEachElement(root(), [&](Node node) { foldOpacity(node, shown); });
    }

    Node root() const { return xml_.document_element(); }
    SourceLine lineOf(Node node) const { return lineAt(node.offset_debug()); }

    struct Standalone {
        std::string elements;
        /// That of the drawing as a whole, which the elements leave out.
        double opacity = 1;
    };

    Standalone standalone(Node drawing) const
    {
        pugi::xml_document result;
        Node group = result.append_child("g");
        for (const auto attribute : root().attributes())
            if (!describesThePage(attribute.name()))
                group.append_copy(attribute);
        for (Node style : root().children("style"))
            group.append_copy(style);
        std::set<Node> used;
        collectReferences(drawing, used);
        Node definitions = group.append_child("defs");
        for (Node node : used)
            definitions.append_copy(node);
        Node copy = group.append_copy(drawing);
        Standalone standalone;
        if (const auto own = numberIn(copy.attribute("opacity").value())) {
            standalone.opacity = std::clamp(*own, 0.0, 1.0);
            copy.remove_attribute("opacity");
        }

        std::ostringstream text;
        group.print(text, "", pugi::format_raw);
        standalone.elements = std::move(text).str();
        return standalone;
    }

private:
    static bool describesThePage(std::string_view attribute)
    {
        return attribute.starts_with("xmlns") || attribute == "width" || attribute == "height" ||
               attribute == "viewBox";
    }

    SourceLine lineAt(std::ptrdiff_t offset) const
    {
        const auto before = std::string_view(text_).substr(0, std::size_t(offset));
        return {displayName_, 1 + int(std::ranges::count(before, '\n'))};
    }

    void collectReferences(Node from, std::set<Node>& used) const
    {
        forEachElement(from, [&](Node node) {
            for (const auto attribute : node.attributes()) {
                const std::string id = referenceIn(attribute);
                if (id.empty())
                    continue;
                const auto target = byId_.find(id);
                if (target == byId_.end())
                    throw AssetError(lineOf(node), fmt::format("nothing has the id \"{}\"", id));
                if (used.insert(target->second).second)
                    collectReferences(target->second, used);
            }
        });
    }

    std::string text_;
    std::string displayName_;
    pugi::xml_document xml_;
    std::map<std::string, Node> byId_;
};

} // namespace

SvgFile::SvgFile(const std::filesystem::path& file, const std::string& displayName)
{
    const Document document(file, displayName);
    for (Node node : document.root().children())
        if (const auto id = node.attribute("id")) {
            auto [elements, opacity] = document.standalone(node);
            drawings_[id.value()] = {document.lineOf(node), std::move(elements), opacity};
        }
}

std::vector<std::string> SvgFile::ids() const
{
    std::vector<std::string> ids;
    for (const auto& [id, drawing] : drawings_)
        ids.push_back(id);
    return ids;
}

std::string SvgFile::elements(const std::string& id, const Palette& palette) const
{
    const Drawing& drawing = drawings_.at(id);
    std::string text = drawing.elements;
    const std::string_view opening = "var(--";
    for (auto start = text.find(opening); start != text.npos; start = text.find(opening, start)) {
        const auto length = text.find(')', start) - start;
        const auto arguments = split(text.substr(start + opening.size(), length - opening.size()), ',');
        const auto chosen = palette.find(arguments.front());
        if (chosen == palette.end() && arguments.size() != 2)
            throw AssetError(drawing.where, fmt::format("the colour --{} has no default", arguments.front()));
        text.replace(start, length + 1, chosen != palette.end() ? chosen->second : arguments.back());
    }
    return text;
}

} // namespace sorabi
