#include "base/Device.h"
#include "base/Log.h"
#include "base/SystemBaseClass.h"
#include "host/PhoneSystem.h"

#include <gtest/gtest.h>

namespace sorabi {
namespace {

using Lines = std::vector<std::string>;

struct CapturedLog {
    // Declared before the output, so it exists before the first line can arrive and outlives the
    // last. The callback holds this object's address, so a CapturedLog must stay where it was
    // made.
    Lines lines;
    Log::Output output{[this](std::string_view line) { lines.emplace_back(line); }};
};

// The using declarations republish inherited members as public, so the tests can call them
// directly.
struct Manager : SystemBaseClass {
    explicit Manager(BaseSharedObject& store) : SystemBaseClass("Manager", store) {}
    using SystemBaseClass::getFromDB, SystemBaseClass::setForDB, SystemBaseClass::isActive,
        SystemBaseClass::isDisposed, SystemBaseClass::logWarning, SystemBaseClass::logError;
};

struct DescribedSystem : DesktopSystem {
    DescribedSystem(std::string osText, std::string makerText)
        : os(std::move(osText)), maker(std::move(makerText))
    {
    }
    std::string operatingSystem() const override { return os; }
    std::string manufacturer() const override { return maker; }

    std::string os;
    std::string maker;
};

TEST(BaseClass, WritesDebugLinesOnlyWhenSwitchedOn)
{
    BaseSharedObject store;
    Manager manager{store};
    CapturedLog log;
    // Debug lines are still off, so this changes the state without leaving a line; warnings and
    // errors are written regardless of the switch. A message with a line break arrives as one
    // entry.
    manager.onDeactivate();
    EXPECT_FALSE(manager.isActive);
    manager.logWarning("a\nb");
    manager.logError("c");
    manager.setDebugLogEnabled();
    manager.onActivate();
    EXPECT_EQ(log.lines,
              (Lines{"[Manager] <WARNING> a\nb", "[Manager] <ERROR> c", "[Manager] onActivate()"}));
}

TEST(SystemBaseClass, GivesTheDefaultOnlyForNoneAndLetsGoOfTheStoreAtExit)
{
    BaseSharedObject store;
    store.data = {{"zero", 0}, {"empty", ""}, {"no", false}, {"null", nullptr}};
    Manager manager{store};
    // Zero, empty text and false are stored values and must not be mistaken for missing ones; null
    // counts as missing, just like an absent key.
    for (const char* key : {"zero", "empty", "no"})
        EXPECT_EQ(manager.getFromDB(key, 7), store.get(key)) << key;
    EXPECT_EQ(manager.getFromDB("null", 7), 7);
    EXPECT_EQ(manager.getFromDB("absent", 7), 7);

    manager.exit();
    // After exit() a write goes nowhere: the store keeps its four entries and "late" is not among
    // them.
    manager.setForDB("late", 1, true);
    EXPECT_TRUE(manager.isDisposed);
    EXPECT_EQ(store.data.size(), 4u);
}

TEST(Device, ReadsItsFactsOutOfTheTwoTexts)
{
    // The maker text decides between the phone systems, and iOS wins if both names occur. A model
    // must match as a whole word: "iPhone17,4" is known, "iPhone17,40" is not, and words after it
    // are ignored. An unlisted iOS model reads "unknown", while other systems have no model at
    // all, even if the text names one.
    const struct {
        const char* os;
        const char* maker;
        const char* name;
        const char* version;
        const char* model;
        bool notch = false;
        bool island = false;
    } cases[] = {
        {"iPhone OS 17.1 iPhone14,6", "Android iOS", "ios", "17.1", "iphone_se_3rd"},
        {"iPhone OS 17.1 iPhone14,7 x", "iOS", "ios", "17.1", "iphone_14", true},
        {"iPhone OS 18.0 iPhone17,4", "iOS", "ios", "18.0", "iphone_16_pro_max", true, true},
        {"iPhone OS 30.0 iPhone17,40", "iOS", "ios", "30.0", "unknown"},
        {"iPhone OS 17.1", "iOS", "ios", "17.1", "unknown"},
        {"iPadOS 16.2 iPad13,11", "iOS", "ios", "16.2", "ipad_pro_12.9_5th"},
        {"Windows iPhone14,7", "Android Linux", "android", "-1", "none"},
        {"Windows 11", "", "windows", "11", "none"},
        {"Linux 6.1", "", "other", "-1", "none"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.os);
        DescribedSystem system{expected.os, expected.maker};
        const Device device{system};
        EXPECT_EQ(device.osName(), expected.name);
        EXPECT_EQ(device.osVersion(), expected.version);
        EXPECT_EQ(device.hardware().value_or("none"), expected.model);
        EXPECT_EQ(device.hasNotch(), expected.notch);
        EXPECT_EQ(device.hasDynamicIsland(), expected.island);
    }
}

TEST(Device, ComplainsOnceOfAMissingVersionAndOfAnUnmeasuredDisplay)
{
    DescribedSystem system{"Windows", ""};
    Device device{system};
    // Capturing starts after the device is built, so the count below covers just the three calls
    // that follow. Each of them still returns a usable value: "-1" for the version, 0 for the
    // margin.
    CapturedLog log;
    EXPECT_EQ(device.osVersion(), "-1");
    EXPECT_EQ(device.osVersion(), "-1");
    EXPECT_EQ(device.display().adjustTop(), 0);
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(log.lines[0], "[Device] <ERROR> OS バージョンの取得に失敗。");
    EXPECT_EQ(log.lines[2], "[DisplayInfo] <WARNING> safeArea() @ Not initialize. Please setup() first.");
}

TEST(DisplayInfo, MeasuresTheSafeAreaAroundTheStage)
{
    const auto adjustments = [](System&& system) {
        Device device{system};
        // The stage is fitted whole, so the scale is the smaller of the two ratios: for 1280 x
        // 2800 that is min(2, 2.5) = 2. Insets are pixels and are divided by it: 140 - 154 / 2 =
        // 63 above, 140 - 111 / 2 = 84.5 below.
        device.display().setup(640, 1120);
        return std::pair{device.display().adjustTop(), device.display().adjustBottom()};
    };
    using Kind = PhoneSystem::Kind;
    // 1280 x 2800 shows 140 units above and below the stage, less insets of 154 and 111 pixels.
    EXPECT_EQ(adjustments(PhoneSystem{Kind::ios, {1280, 2800}}), std::pair(63.0, 84.5));
    EXPECT_EQ(adjustments(PhoneSystem{Kind::android, {1280, 2800}}), std::pair(117.5, 117.5));
    EXPECT_EQ(adjustments(PhoneSystem{Kind::android, {640, 1600}}), std::pair(150.0, 150.0));
    // Here the height is what limits the scale, 2240 / 1120 = 2, so nothing is left above or below
    // the stage and the result is 0. A desktop window gets 0 even with the proportions of a phone.
    EXPECT_EQ(adjustments(PhoneSystem{Kind::ios, {1680, 2240}}), std::pair(0.0, 0.0));
    EXPECT_EQ(adjustments(DesktopSystem{{1280, 2800}}), std::pair(0.0, 0.0));
}

} // namespace
} // namespace sorabi
