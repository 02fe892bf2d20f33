// Fuzzes splitting delimited text into a table: any bytes, with any delimiter or a guessed one, give rows of
// cells that hold no more characters than the text.
#include "FuzzSupport.h"

#include <cstdlib>

#include "table/TableWrapper.h"

#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    vdfuzz::InitToolkit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const wchar_t delimiter = static_cast<wchar_t>(in.ConsumeIntegralInRange<int>(0, 0x7f));
    const std::string text = in.ConsumeRemainingBytesAsString();
    const CTableWrapper::Table table = CTableWrapper::ParseDelimited(text, delimiter);
    const std::size_t chars = wxString::FromUTF8(text.data(), text.size()).length();
    std::size_t cells = 0;
    for (const CTableWrapper::Row& row : table) {
        if (row.empty())
            std::abort(); // every row has at least its first cell
        for (const std::wstring& cell : row)
            cells += cell.size();
    }
    if (cells > chars)
        std::abort();
    return 0;
}
