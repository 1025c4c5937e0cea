// Feeds arbitrary text to the table reader: it must never crash, whatever the text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/DataTable.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (bonbon::engine::SetLogSink({}), true);
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    bonbon::DataTable table = bonbon::ParseTable(text, "Data/Fuzz");
    for (const auto& key : table.Keys())
        (void)table.Int(key, "type");
    return 0;
}
