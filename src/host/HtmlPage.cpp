/*
 * Turns HTML text into a laid-out litehtml tree that can be painted, measured and searched for
 * links. Document is the container that litehtml calls back, during construction and again while
 * drawing, for pictures, style sheets and facts about the window. It answers from the resources it
 * was given and notes each address it looks up, found or not. The caller can fetch what
 * references() lists and build a new page with the larger set, since an existing page never takes
 * in late arrivals.
 */
#include "host/HtmlPage.h"

#include "host/HtmlPainter.h"

#include <stb_image.h>

namespace sorabi {
namespace {

// Bounds the memory that one picture can claim: 4096 by 4096 pixels of four bytes come to 64 MiB.
constexpr int largestPictureSide = 4096;

/// How the elements look before a page says anything. litehtml brings no such sheet.
constexpr const char* masterStyleSheet = R"(
    html { display: block; width: 100%; height: 100%; position: relative }
    head, title, meta, link, style, script, template { display: none }
    body { display: block; margin: 8px }
    div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, hr, pre, br, center, form, blockquote, figure,
    header, footer, main, nav, section, article, aside { display: block }
    p, ul, ol, dl { margin: 1em 0 }
    h1 { font-size: 2em; margin: 0.67em 0 }
    h2 { font-size: 1.5em; margin: 0.83em 0 }
    h3 { font-size: 1.17em; margin: 1em 0 }
    h1, h2, h3, h4, h5, h6, b, strong, th { font-weight: bold }
    i, em { font-style: italic }
    small { font-size: 0.83em }
    pre { white-space: pre }
    center, th { text-align: center }
    a { color: #2a62c9; text-decoration: underline }
    img { display: inline-block }
    hr { margin: 0.5em 0; border-top: 1px solid #999 }
    ul, ol { padding-left: 40px }
    ol { list-style-type: decimal }
    li { display: list-item }
    table { display: table; border-spacing: 2px }
    thead { display: table-header-group }
    tbody { display: table-row-group }
    tfoot { display: table-footer-group }
    tr { display: table-row }
    td, th { display: table-cell; vertical-align: middle; padding: 1px }
)";

/// A reference that cannot be resolved is given back as it is.
std::string resolve(const std::string& base, const std::string& reference)
{
    // G_URI_FLAGS_ENCODED leaves percent escapes as they are written, so the result can be
    // requested, or used as a key, without being escaped again.
    const CPtr<char, g_free> absolute{
        g_uri_resolve_relative(base.c_str(), reference.c_str(),
                               GUriFlags(G_URI_FLAGS_PARSE_RELAXED | G_URI_FLAGS_ENCODED), nullptr)};
    return absolute ? absolute.get() : reference;
}

std::optional<Image> decodePicture(const std::string& file)
{
    const auto* bytes = reinterpret_cast<const stbi_uc*>(file.data());
    int width = 0;
    int height = 0;
    // The size is read from the header first, so that an oversized picture is turned down before
    // memory is spent on decoding it.
    if (!stbi_info_from_memory(bytes, int(file.size()), &width, &height, nullptr) ||
        std::max(width, height) > largestPictureSide || std::min(width, height) <= 0)
        return std::nullopt;
    const CPtr<stbi_uc, stbi_image_free> rgba{
        stbi_load_from_memory(bytes, int(file.size()), &width, &height, nullptr, STBI_rgb_alpha)};
    if (!rgba)
        return std::nullopt;
    Image image{width, height};
    const stbi_uc* in = rgba.get();
    for (Argb& pixel : image.pixels()) {
        // stb_image gives the bytes as red, green, blue, alpha, while an Argb has alpha in its top
        // byte. The bytes ff 00 00 80 become 0x80ff0000, and are then premultiplied.
        pixel = premultiplied(Argb{in[3]} << 24 | Argb{in[0]} << 16 | Argb{in[1]} << 8 | in[2]);
        in += STBI_rgb_alpha;
    }
    return image;
}

} // namespace

class HtmlPage::Document final : public HtmlPainter {
public:
    Document(const std::string& html, const std::string& url, const Resources& resources, Size size)
        : window{0, 0, int(size.width), int(size.height)}, baseUrl(url), resources_(resources)
    {
        // The master sheet has to be in the context before the tree is created, as litehtml
        // applies it while it builds the elements.
        styles_.load_master_stylesheet(masterStyleSheet);
        // This already calls the overrides below, which is safe to rely on only because every
        // member has been constructed before the body runs.
        tree = litehtml::document::createFromUTF8(html.c_str(), this, &styles_);
        tree->render(window.width);
    }
    // The tree calls its container while it dies.
    ~Document() { tree.reset(); }

    const litehtml::position window;
    std::string baseUrl;
    std::string title;
    std::set<std::string> references;
    // Declared ahead of resources_, styles_ and pictures_, so by default it would be destroyed
    // after them; hence the explicit reset in the destructor.
    litehtml::document::ptr tree;

private:
    std::string address(const std::string& source, const std::string& base) const
    {
        return resolve(base.empty() ? baseUrl : base, source);
    }

    // Notes the address before looking it up, so that a missing resource shows up in references()
    // too. Null means that it has not been supplied.
    const std::string* fetched(const std::string& url)
    {
        references.insert(url);
        const auto found = resources_.find(url);
        return found == resources_.end() ? nullptr : &found->second;
    }

    const Image* picture(const std::string& source, const std::string& base) override
    {
        // An entry is made once per address and kept even if the file is missing or will not
        // decode, so neither is tried again on each draw. Map entries do not move, which keeps the
        // returned pointers valid while other pictures are added.
        const auto [entry, isNew] = pictures_.try_emplace(address(source, base));
        if (const std::string* file = isNew ? fetched(entry->first) : nullptr)
            entry->second = decodePicture(*file);
        return entry->second ? &*entry->second : nullptr;
    }

    void load_image(const char* source, const char* base, bool) override
    {
        picture(source, base ? base : "");
    }

    void get_image_size(const char* source, const char* base, litehtml::size& size) override
    {
        // A picture that is missing takes up no room, so the layout can change once it has
        // arrived.
        const Image* image = picture(source, base ? base : "");
        size.width = image ? image->width() : 0;
        size.height = image ? image->height() : 0;
    }

    void import_css(std::string& text, const std::string& url, std::string& base) override
    {
        // The sheet's own address goes back to litehtml through base, so that relative addresses
        // inside the sheet are resolved against the sheet and not the page.
        base = address(url, base);
        // Each sheet once, or one that imports itself would never end.
        if (const std::string* sheet = references.contains(base) ? nullptr : fetched(base))
            text = *sheet;
    }

    void get_media_features(litehtml::media_features& media) const override
    {
        media.type = litehtml::media_type_screen;
        media.width = media.device_width = window.width;
        media.height = media.device_height = window.height;
        media.color = 8;
        media.resolution = 96;
    }

    void set_caption(const char* caption) override { title = caption ? caption : ""; }
    // The new base may itself be relative, so it is resolved against the old one. Later lookups
    // and linkAt() then start from it.
    void set_base_url(const char* url) override { baseUrl = url ? resolve(baseUrl, url) : baseUrl; }
    void get_client_rect(litehtml::position& client) const override { client = window; }
    void get_language(std::string& language, std::string&) const override { language = "ja"; }

    // litehtml insists on these, and a page without scripts or a cursor has no use for them.
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
    void set_cursor(const char*) override {}
    litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                          const litehtml::document::ptr&) override
    {
        // Null tells litehtml to create its own element for the tag.
        return nullptr;
    }

    // A copy, so the page does not depend on what the caller later does to its map.
    Resources resources_;
    litehtml::context styles_;
    std::map<std::string, std::optional<Image>> pictures_;
};

HtmlPage::HtmlPage(const std::string& html, const std::string& url, const Resources& resources, Size window)
    : document_(std::make_unique<Document>(html, url, resources, window))
{
}

HtmlPage::~HtmlPage() = default;

const std::string& HtmlPage::title() const
{
    return document_->title;
}

const std::set<std::string>& HtmlPage::references() const
{
    return document_->references;
}

double HtmlPage::height() const
{
    return document_->tree->height();
}

std::optional<std::string> HtmlPage::linkAt(Point point, double scroll) const
{
    const auto root = document_->tree->root();
    const int x = int(point.x);
    // litehtml wants the point in the document and then in the window, the latter for elements
    // with a fixed position. With a scroll of 250, a tap at y = 100 is looked up at 350 and 100.
    auto element = root ? root->get_element_by_point(x, int(point.y + scroll), x, int(point.y)) : nullptr;
    // The element that was hit is often something inside the link, such as a picture or bold text,
    // so the search climbs until it meets an anchor with an address.
    for (; element; element = element->parent()) {
        const char* href = element->get_attr("href");
        if (href && std::string_view{element->get_tagName()} == "a")
            return resolve(document_->baseUrl, href);
    }
    return std::nullopt;
}

void HtmlPage::paint(cairo_t* context, double scroll) const
{
    const litehtml::position& window = document_->window;
    // The clip is left in place on return, so a caller that goes on drawing has to save and
    // restore the context itself.
    cairo_rectangle(context, 0, 0, window.width, window.height);
    cairo_clip(context);
    // White goes down first, because a page without a background of its own would otherwise be
    // transparent.
    setColor(context, 0xffffffff);
    cairo_paint(context);
    // A positive scroll moves the page up: at 250 its top is drawn at y = -250, and litehtml skips
    // what lies outside the window.
    document_->tree->draw(reinterpret_cast<litehtml::uint_ptr>(context), 0, -int(scroll), &window);
}

} // namespace sorabi
