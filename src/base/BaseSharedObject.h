#pragma once

#include "base/SaveValue.h"

namespace sorabi {

/// The key-value save store as the game sees it. By itself it lives in memory only; `MySqlLite` puts a file
/// behind it.
class BaseSharedObject {
public:
    BaseSharedObject() = default;
    virtual ~BaseSharedObject() = default;
    BaseSharedObject(const BaseSharedObject&) = delete;
    BaseSharedObject& operator=(const BaseSharedObject&) = delete;

    /// The live values. Lists may be changed in place. Setting a key to null deletes it at the next flush,
    /// while erasing it from the map deletes nothing. Read with get(): `data[key]` would add the key.
    SaveData data;

    /// An imported save has replaced the file and waits for a restart; nothing is written any more.
    bool torikomiSaikidou = false;

    /// Unset when the key is absent.
    const SaveValue& get(std::string_view key) const
    {
        static const SaveValue unset;
        const auto found = data.find(key);
        return found == data.end() ? unset : found->second;
    }

    void set(std::string_view key, SaveValue value) { data[std::string{key}] = std::move(value); }

    /// Makes the changes durable, soon: the game does not wait for the disk. False when they will not reach a
    /// file.
    virtual bool flush() { return false; }
    /// Returns once all that was flushed is on the disk, or has failed.
    virtual void waitUntilWritten() {}

    /// Refreshes the backup if anything was written since the last one.
    virtual void backupEXE() {}
};

} // namespace sorabi
