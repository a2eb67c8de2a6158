/*
 * Takes the error panel through a whole recovery inside a running game: a damaged save makes it
 * appear, a scene added later tries to cover it, and a tap on its button brings the backup back.
 */
#include "base/AppState.h"
#include "runtime/TextField.h"
#include "save/SaveErrorPanel.h"
#include "support/RuntimeFixture.h"
#include "support/SaveFolder.h"

#include <gtest/gtest.h>

namespace sorabi {
namespace {

TEST(SaveErrorPanel, StaysOnTopAndItsButtonRestoresTheBackup)
{
    test::SaveFolder folder;
    MySqlLite& earlier = folder.restart();
    earlier.set("progress", 7);
    earlier.flush();
    earlier.backupEXE();
    folder.quit();
    // One second newer than the backup, the damaged save is not replaced silently, so the panel
    // has to ask.
    folder.files.write(folder.save, std::string(5000, 'x'));
    std::filesystem::last_write_time(folder.save, std::filesystem::last_write_time(folder.backup) +
                                                      std::chrono::seconds{1});

    RuntimeFixture game;
    DisplayObject& root = game.runtime.root();
    AppState app;
    SaveErrorPanel panel{game.runtime, app};
    SaveStores stores{folder.files, *folder.system, panel};
    stores.getLocal("sorabi");

    const Point corner{5, 1115};
    // Added last, the scene would cover the panel. It gets the tap only while chudanFlg is set;
    // the tick after each change lets it take effect.
    auto& scene = root.add<DisplayObject>();
    scene.add<Bitmap>(BitmapData{game.graphics, 640, 1120, 0xff000000});
    app.chudanFlg = true;
    game.tick();
    EXPECT_EQ(&game.runtime.tapTargetAt(corner), &scene);
    app.chudanFlg = false;
    game.tick();
    EXPECT_EQ(game.runtime.tapTargetAt(corner).name(), "saveErrorPanel");

    const Rect button = root.child("saveErrorPanel.button").worldBounds();
    EXPECT_LE(button.bottom(), AppState::stageHeight);
    game.tap(button.centre());
    EXPECT_TRUE(
        root.textField("saveErrorPanel.message").text().starts_with("バックアップデータからの復旧に成功"));
    EXPECT_EQ(root.find("saveErrorPanel.button"), nullptr);
    EXPECT_EQ(folder.restart().get("progress"), "7");
}

} // namespace
} // namespace sorabi
