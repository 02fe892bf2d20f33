// Fuzzes loading delimited text into a table: any bytes, with any delimiter, quote and comment symbol or a
// guessed delimiter, load or give an error code, and a UTF-8 table saved without edits gives back its bytes.
#include "FuzzSupport.h"

#include <cstdlib>

#include "foundation/encoding/EncodingTable.h"
#include "table/TableData.h"

#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    vdfuzz::InitToolkit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    korta::stLoadTableParams params;
    params.wsOriginalName = L"fuzz.csv";
    params.wcDelimiterSymbol = static_cast<wchar_t>(in.ConsumeIntegralInRange<int>(0, 0x7f));
    params.wcQuoteSymbol = in.ConsumeBool() ? L'"' : 0;
    params.wcCommentSymbol = in.ConsumeBool() ? L'#' : 0;
    params.iFirstRowMode = in.ConsumeBool() ? 1 : 0;
    const std::string text = in.ConsumeRemainingBytesAsString();
    korta::TableData table;
    const int result = table.LoadTableDataFromBytes(text, params);
    if (result != korta::kLoadOk)
        return 0;
    for (int r = table.HasHeaderRow() ? 0 : 1; r <= table.GetRowCount(); ++r)
        if (table.GetRow(r)->cells.empty())
            std::abort(); // every line has at least its first cell
    std::string saved;
    if (params.uiCodePage == ENC_UTF8 && (!table.SaveToBytes(saved) || saved != text))
        std::abort(); // nothing may be lost on a round trip without edits
    return 0;
}
