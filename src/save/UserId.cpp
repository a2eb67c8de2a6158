/*
 * Returns the id kept in the shared object or, when that is empty, draws one and flushes it at
 * once, so that later calls find the same id.
 */
#include "save/UserId.h"

#include "base/BaseSharedObject.h"
#include "base/Random.h"

namespace sorabi {

std::string userId(BaseSharedObject& so, System& system)
{
    constexpr std::string_view key = "vl_user_id";
    constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    constexpr std::size_t length = 16;

    std::string id = so.get(key).toText();
    if (id.empty()) {
        Random random{system};
        // The index runs from 0 to 51, over 52 letters.
        while (id.size() < length)
            id += letters[random.range(0, static_cast<int>(letters.size()) - 1)];
        so.set(key, id);
        so.flush();
    }
    return id;
}

} // namespace sorabi
