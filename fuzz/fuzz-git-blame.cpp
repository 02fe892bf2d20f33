// Fuzzes the blame readers: the same bytes as blame lines (read or passed over, every record holding the
// parts a record needs and coming back from the per-line store) and as porcelain output.
#include "FuzzSupport.h"

#include "git/GitBlame.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    vdfuzz::InitToolkit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const CStringListW lines = vdfuzz::WideLinesOf(data, size);
    std::vector<stBlameLogItem> items;
    vdgit::ParseGitBlameLog(&lines, items);
    VDFUZZ_CHECK(items.size() <= lines.size());
    CGitBlameWrapper store;
    int line = 0;
    for (const stBlameLogItem& it : items) {
        VDFUZZ_CHECK(it.wsHash_.size() == 8);
        VDFUZZ_CHECK(!it.wsLineNum_.empty() && !it.wsAuthor_.empty() && !it.wsNumber_.empty());
        store.AddBlameItem(line, it, it.wsCommit_.c_str());
        stBlameLogItem back;
        VDFUZZ_CHECK(store.GetBlameItem(line, back, it.wsHash_));
        VDFUZZ_CHECK(back.wsCommit_ == it.wsCommit_ && back.uiNumber_ == it.uiNumber_);
        ++line;
    }
    // The same bytes as porcelain output: every line made of it has the blame shape, so each one whose text
    // is not empty gives a record with the 8-character hash it starts with.
    const CStringListW made = vdgit::BlameLinesFromPorcelain(std::string(reinterpret_cast<const char*>(data), size));
    for (const std::wstring& one : made) {
        std::vector<stBlameLogItem> record;
        const CStringListW single{one};
        vdgit::ParseGitBlameLog(&single, record);
        VDFUZZ_CHECK(record.size() <= 1);
        if (!record.empty())
            VDFUZZ_CHECK(record[0].wsHash_ == one.substr(0, 8));
    }
    return 0;
}
