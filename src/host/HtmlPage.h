#pragma once

#include "host/Cairo.h"

#include <map>
#include <optional>
#include <set>
#include <string>

namespace sorabi {

/// An HTML document, laid out once for a window of one size. It runs no scripts and fetches nothing itself.
class HtmlPage {
public:
    /// The bytes of the pictures and style sheets that have been fetched, by address.
    using Resources = std::map<std::string, std::string>;

    HtmlPage(const std::string& html, const std::string& url, const Resources& resources, Size window);
    ~HtmlPage();

    const std::string& title() const;
    /// The addresses of all the pictures and style sheets that it uses.
    const std::set<std::string>& references() const;
    double height() const;

    /// The absolute address of the link at a point of the window.
    std::optional<std::string> linkAt(Point point, double scroll) const;
    void paint(cairo_t* context, double scroll) const;

private:
    class Document;
    std::unique_ptr<Document> document_;
};

} // namespace sorabi
