#pragma once

#include "ads/OwnPage.h"

namespace sorabi {

/// Our own full-screen advertisement over the title. It never keeps the player waiting: it vanishes when its
/// page fails, and closes when the page takes more than three seconds.
class Zengamen : public OwnPage {
public:
    Zengamen(const AdContext& context, const AdManager& adManager, std::string_view lang = "ja");

    void set_alpha(double value = 0.6) { child("mc_haikei").setAlpha(value); }
    void _start();
    void call_zengamen_stop(int flag);
    void _remove() override;

    void _complete() override;
    void _error() override;

private:
    Clip& frame_;
    Subscription timeout_;
};

} // namespace sorabi
