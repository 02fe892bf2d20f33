// Fuzzes the commit-log parser: one record for every non-empty line, its fields free of the tabs that
// separate them.
#include "FuzzSupport.h"

#include "git/GitWrapper.h"

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    vdfuzz::InitToolkit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const CStringListW lines = vdfuzz::WideLinesOf(data, size);
    std::size_t nonEmpty = 0;
    for (const std::wstring& line : lines)
        nonEmpty += line.empty() ? 0 : 1;
    std::vector<stCommitLogItem> log;
    CGitWrapper::ParseCommitLog(lines, log);
    VDFUZZ_CHECK(log.size() == nonEmpty);
    for (const stCommitLogItem& item : log)
        for (const std::wstring* field : {&item.wsFullHash_, &item.wsHash_, &item.wsDate_, &item.wsCommitter_,
                                          &item.wsCommit_})
            VDFUZZ_CHECK(field->find(L'\t') == std::wstring::npos);
    return 0;
}
