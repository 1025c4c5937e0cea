// Feeds arbitrary text to the level document reader against a small catalogue: it must answer
// with a level or one error, never crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "board/LevelDocument.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bonbon::GameTables tables = [] {
        bonbon::engine::SetLogSink({});
        bonbon::GameTables t;
        t.dDataGameObj = bonbon::ParseTable("d\nkey,type,x\nA,1,\nB,2,\nG,100,\n", "Data/GameObj");
        t.dDataGameSub = bonbon::ParseTable("d\nkey,isnull,x\nX,N,\nN,Y,\n", "Data/GameSub");
        t.dDataGameTop = bonbon::ParseTable("d\nkey,type,x\nT,1,\n", "Data/GameTop");
        t.dDataGameBarrier = bonbon::ParseTable("d\nkey,type,x\nPDB,1,\n", "Data/GameBarrier");
        t.dDataIce = bonbon::ParseTable("d\nkey,shape,x\nI4,4,\n", "Data/Ice");
        t.dDataGameTransfer = bonbon::ParseTable("d\nkey,type,x\nT1,1,\n", "Data/GameTransfer");
        return t;
    }();
    std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)bonbon::ReadLevelDocument(text, tables);
    return 0;
}
