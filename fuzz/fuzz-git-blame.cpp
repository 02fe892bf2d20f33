// Fuzzes the blame parser with blame lines: any text is read or passed over, and every record's fields
// hold the parts a record needs and come back from the per-line store.
#include "FuzzSupport.h"

#include "git/GitBlame.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    vdfuzz::InitToolkit();
    // The same bytes as porcelain output: the lines made of it parse into at most one record each.
    const CStringListW made = vdgit::BlameLinesFromPorcelain(std::string(reinterpret_cast<const char*>(data), size));
    std::vector<stBlameLogItem> fromPorcelain;
    vdgit::ParseGitBlameLog(&made, fromPorcelain);
    VDFUZZ_CHECK(fromPorcelain.size() <= made.size());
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
    // The same bytes as porcelain output: the lines made of it parse into at most one record each.
    const CStringListW made = vdgit::BlameLinesFromPorcelain(std::string(reinterpret_cast<const char*>(data), size));
    std::vector<stBlameLogItem> fromPorcelain;
    vdgit::ParseGitBlameLog(&made, fromPorcelain);
    VDFUZZ_CHECK(fromPorcelain.size() <= made.size());
    return 0;
}
