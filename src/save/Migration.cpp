/*
 * Renames legacy save keys in place by running the batches whose number is not below the stored
 * migration number. A batch copies values to new keys, leaves null under the old ones and stores
 * the number of the next batch last.
 */
#include "save/Migration.h"

#include <array>
#include <optional>
#include <utility>

namespace sorabi {
namespace {

const std::string migrationNoKey = "System.MigrationNo";

/// The value of a legacy key, which is thereby marked for deletion.
std::optional<SaveValue> take(SaveData& data, std::string_view legacyKey)
{
    const auto found = data.find(legacyKey);
    if (found == data.end())
        return std::nullopt;
    return std::exchange(found->second, nullptr);
}

bool takeFlag(SaveData& data, std::string_view legacyKey)
{
    // A missing flag counts as 0 and so gives false.
    return take(data, legacyKey).value_or(0).looselyEquals(1);
}

} // namespace

Migration::Migration(bool enableDebugLog, IFLogger* sink) : BaseClass("Migration", enableDebugLog, sink) {}

SaveData& Migration::migrate(SaveData& data) const
{
    constexpr std::array batchList{&doBatch000};

    const auto reached = data.find(migrationNoKey);
    const int firstDue = reached == data.end() ? 0 : reached->second.toInt();
    for (std::size_t batchNo = 0; batchNo < batchList.size(); ++batchNo) {
        // A stored 1 skips batch 0. A plain comparison would turn a negative number into a huge
        // unsigned one and skip every batch.
        if (std::cmp_greater_equal(batchNo, firstDue))
            batchList[batchNo](data);
    }
    return data;
}

void Migration::doBatch000(SaveData& data)
{
    const auto newer = take(data, "System.LastAppData");
    const auto older = take(data, "lastAppData");
    if (newer)
        data["lastAppData"] = nullptr;
    // Both old keys were taken above, so both are null by now, though one value wins: 5 in the
    // newer and 3 in the older give 5.
    data["System.LastLaunch"] = newer.value_or(older.value_or(0));

    data["System.EventUserKubun"] = take(data, "event_user_kubun").value_or(0);
    data["System.HbPushFlg"] = takeFlag(data, "pushFlg");
    data["System.NoAds"] = takeFlag(data, "noad");
    data["System.VLUserId"] = take(data, "system_vl_user_id").value_or("");
    data["System.RefundCount"] = take(data, "system_refund_count").value_or(0);
    data[migrationNoKey] = 1;
}

} // namespace sorabi
