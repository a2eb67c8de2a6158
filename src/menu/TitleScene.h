#pragma once

#include "app/IFScene.h"

namespace sorabi {

class TitleMC;

/// The first scene of every run. It applies the stored sound settings and hosts the title.
class TitleScene : public IFScene {
public:
    explicit TitleScene(Main& application);

    void _start() override;
    void play_loop() override;
    void _remove() override;
    void _taiki() override;
    void _chudan() override { stopLoop(); }
    void _active() override { startLoop(); }

private:
    TitleMC& _titleMC;
};

} // namespace sorabi
