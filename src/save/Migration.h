#pragma once

#include "base/BaseClass.h"
#include "base/SaveValue.h"

namespace sorabi {

/// Moves the keys of earlier versions to their present names, in numbered batches that each run once per
/// installation.
class Migration : public BaseClass {
public:
    explicit Migration(bool enableDebugLog = false, IFLogger* sink = nullptr);

    /// Runs the batches that are due, in place. The caller flushes.
    SaveData& migrate(SaveData& data) const;

    static void doBatch000(SaveData& data);
};

} // namespace sorabi
