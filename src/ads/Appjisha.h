#pragma once

#include "ads/OwnPage.h"
#include "runtime/Bitmap.h"

namespace sorabi {

/// The wall: a full-screen panel around the web page that presents our other games. A load that fails shows
/// no message; the player closes the wall, and the next opening tries again.
class Appjisha : public OwnPage {
public:
    Appjisha(const AdContext& context, const AdManager& adManager, const BitmapData& haikei,
             const BitmapData& closeButton, const BitmapData& title);

    void _start();
    void call_stop(int flag) { stopAndReport(flag); }
};

} // namespace sorabi
