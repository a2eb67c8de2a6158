#pragma once

#include "base/BaseClass.h"
#include "runtime/Clip.h"

namespace sorabi {

/// The framework's base for objects that are themselves clips. It logs under its display name.
class BaseMovieClipClass : public Clip, public FrameworkObject {
public:
    BaseMovieClipClass(Library& library, std::string_view symbol, std::string writer,
                       bool enableDebugLog = false, IFLogger* sink = nullptr)
        : Clip(library, symbol), FrameworkObject(enableDebugLog, sink)
    {
        setName(std::move(writer));
    }

private:
    std::string_view writerName() const final { return name(); }
};

} // namespace sorabi
