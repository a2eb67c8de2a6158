/*
 * Maps machine identifiers to model names and model names to screen cutouts, using one constant
 * table for both. A caller first turns an identifier into a name with `find()`, then passes that
 * name to the two cutout questions. Nothing here changes at run time, and an unlisted identifier
 * or name gets an ordinary answer rather than an error.
 */
#include "base/IosHardware.h"

#include <algorithm>
#include <array>

namespace sorabi::IosHardware {
namespace {

// One model has exactly one of these, yet `hasNotch()` counts both kinds of cutout.
enum class Cutout { none, notch, dynamicIsland };

struct Model {
    std::string_view name;
    // Slots that a row leaves out are empty views. A model with more than four identifiers needs a
    // larger array.
    std::array<std::string_view, 4> identifiers;
    // Rows that give no cutout, among them all the iPads, fall back to none.
    Cutout cutout = Cutout::none;
};

// Identifiers and names each occur once, so the order of the rows does not affect a lookup. A new
// model needs a name constant in the header and a row here; without the row, `find()` cannot
// return it. The numbers in an identifier do not follow those in the name: "iPhone15,3" is
// `iPhone_14_Pro_Max`.
constexpr Model models[] = {
    {iPhone_16_Pro_Max, {"iPhone17,4"}, Cutout::dynamicIsland},
    {iPhone_16_Pro, {"iPhone17,3"}, Cutout::dynamicIsland},
    {iPhone_16_Plus, {"iPhone17,2"}, Cutout::dynamicIsland},
    {iPhone_16, {"iPhone17,1"}, Cutout::dynamicIsland},
    {iPhone_15_Pro_Max, {"iPhone16,2"}, Cutout::dynamicIsland},
    {iPhone_15_Pro, {"iPhone16,1"}, Cutout::dynamicIsland},
    {iPhone_15_Plus, {"iPhone15,5"}, Cutout::dynamicIsland},
    {iPhone_15, {"iPhone15,4"}, Cutout::dynamicIsland},
    {iPhone_14_Pro_Max, {"iPhone15,3"}, Cutout::dynamicIsland},
    {iPhone_14_Pro, {"iPhone15,2"}, Cutout::dynamicIsland},
    {iPhone_14_Plus, {"iPhone14,8"}, Cutout::notch},
    {iPhone_14, {"iPhone14,7"}, Cutout::notch},
    {iPhone_SE_3rd, {"iPhone14,6"}},
    {iPhone_13_Pro_Max, {"iPhone14,3"}, Cutout::notch},
    {iPhone_13_Pro, {"iPhone14,2"}, Cutout::notch},
    {iPhone_13_mini, {"iPhone14,4"}, Cutout::notch},
    {iPhone_13, {"iPhone14,5"}, Cutout::notch},
    {iPhone_12_Pro_Max, {"iPhone13,4"}, Cutout::notch},
    {iPhone_12_Pro, {"iPhone13,3"}, Cutout::notch},
    {iPhone_12_mini, {"iPhone13,1"}, Cutout::notch},
    {iPhone_12, {"iPhone13,2"}, Cutout::notch},
    {iPhone_SE_2nd, {"iPhone12,8"}},
    {iPhone_11_Pro_Max, {"iPhone12,5"}, Cutout::notch},
    {iPhone_11_Pro, {"iPhone12,3"}, Cutout::notch},
    {iPhone_11, {"iPhone12,1"}, Cutout::notch},
    {iPhone_XR, {"iPhone11,8"}, Cutout::notch},
    {iPhone_XS_Max, {"iPhone11,6", "iPhone11,4"}, Cutout::notch},
    {iPhone_XS, {"iPhone11,2"}, Cutout::notch},
    {iPhone_X, {"iPhone10,6", "iPhone10,3"}, Cutout::notch},
    {iPhone_8_Plus, {"iPhone10,5", "iPhone10,2"}},
    {iPhone_8, {"iPhone10,4", "iPhone10,1"}},
    {iPhone_7_Plus, {"iPhone9,4", "iPhone9,2"}},
    {iPhone_7, {"iPhone9,3", "iPhone9,1"}},
    {iPhone_SE, {"iPhone8,4"}},
    {iPhone_6s_Plus, {"iPhone8,2"}},
    {iPhone_6s, {"iPhone8,1"}},
    {iPhone_6_Plus, {"iPhone7,1"}},
    {iPhone_6, {"iPhone7,2"}},
    {iPhone_5s, {"iPhone6,2", "iPhone6,1"}},
    {iPhone_5c, {"iPhone5,4", "iPhone5,3"}},
    {iPhone_5, {"iPhone5,2", "iPhone5,1"}},
    {iPhone_4s, {"iPhone4,1"}},
    {iPhone_4, {"iPhone3,3", "iPhone3,2", "iPhone3,1"}},
    {iPhone_3GS, {"iPhone2,1"}},
    {iPhone_3G, {"iPhone1,2"}},
    {iPad_Pro_129_6th, {"iPad14,6", "iPad14,5"}},
    {iPad_Pro_129_5th, {"iPad13,11", "iPad13,10", "iPad13,9", "iPad13,8"}},
    {iPad_Pro_129_4th, {"iPad8,12", "iPad8,11"}},
    {iPad_Pro_129_3rd, {"iPad8,8", "iPad8,7", "iPad8,6", "iPad8,5"}},
    {iPad_Pro_129_2nd, {"iPad7,2", "iPad7,1"}},
    {iPad_Pro_129_1st, {"iPad6,8", "iPad6,7"}},
    {iPad_Pro_11_4th, {"iPad14,4", "iPad14,3"}},
    {iPad_Pro_11_3rd, {"iPad13,7", "iPad13,6", "iPad13,5", "iPad13,4"}},
    {iPad_Pro_11_2nd, {"iPad8,10", "iPad8,9"}},
    {iPad_Pro_11_1st, {"iPad8,4", "iPad8,3", "iPad8,2", "iPad8,1"}},
    {iPad_Pro_105_1st, {"iPad7,4", "iPad7,3"}},
    {iPad_Pro_97_1st, {"iPad6,4", "iPad6,3"}},
    {iPad_mini_6th, {"iPad14,2", "iPad14,1"}},
    {iPad_mini_5th, {"iPad11,2", "iPad11,1"}},
    {iPad_mini_4, {"iPad5,2", "iPad5,1"}},
    {iPad_mini_3, {"iPad4,9", "iPad4,8", "iPad4,7"}},
    {iPad_mini_2nd, {"iPad4,6", "iPad4,5", "iPad4,4"}},
    {iPad_mini_1st, {"iPad2,7", "iPad2,6", "iPad2,5"}},
    {iPad_Air_5th, {"iPad13,17", "iPad13,16"}},
    {iPad_Air_4th, {"iPad13,2", "iPad13,1"}},
    {iPad_Air_3rd, {"iPad11,4", "iPad11,3"}},
    {iPad_Air_2, {"iPad5,4", "iPad5,3"}},
    {iPad_Air_1st, {"iPad4,3", "iPad4,2", "iPad4,1"}},
    {iPad_10th, {"iPad13,19", "iPad13,18"}},
    {iPad_9th, {"iPad12,2", "iPad12,1"}},
    {iPad_8th, {"iPad11,7", "iPad11,6"}},
    {iPad_7th, {"iPad7,12", "iPad7,11"}},
    {iPad_6th, {"iPad7,6", "iPad7,5"}},
    {iPad_5th, {"iPad6,12", "iPad6,11"}},
    {iPad_4th, {"iPad3,6", "iPad3,5", "iPad3,4"}},
    {iPad_3rd, {"iPad3,3", "iPad3,2", "iPad3,1"}},
    {iPad_2, {"iPad2,4", "iPad2,3", "iPad2,2", "iPad2,1"}},
    {iPad_1st, {"iPad1,1"}},
};

// Compares the text of the name, not an identifier: "iphone_14" finds its row, while "iPhone14,7"
// finds none and gives `Cutout::none`. `Unknown` has no row either, so both cutout questions
// answer false for it.
Cutout cutoutOf(std::string_view name)
{
    const auto* model = std::ranges::find(models, name, &Model::name);
    return model == std::end(models) ? Cutout::none : model->cutout;
}

} // namespace

std::string_view find(std::string_view identifier)
{
    for (const Model& model : models) {
        // An empty identifier would equal the unused slots and be taken for the first row's model,
        // so it is ruled out. The match is on the whole text: "iPhone1,2" does not match
        // "iPhone11,2".
        if (!identifier.empty() && std::ranges::count(model.identifiers, identifier) > 0)
            return model.name;
    }
    return Unknown;
}

bool hasNotch(std::string_view model)
{
    // True for a Dynamic Island as well. "iPhone10,3" leads to "iphone_x", which has a notch only,
    // while "iPhone15,3" leads to "iphone_14_pro_max", for which both questions give true.
    return cutoutOf(model) != Cutout::none;
}

bool hasDynamicIsland(std::string_view model)
{
    return cutoutOf(model) == Cutout::dynamicIsland;
}

} // namespace sorabi::IosHardware
