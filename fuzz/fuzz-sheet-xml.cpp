// Fuzzes the sheet readers: any bytes as a workbook's worksheet part or a spreadsheet's content part give a sheet
// file or a refusal, never more text than the size limit.
#include "FuzzSupport.h"

#include <filesystem>
#include <fstream>

#include "table/OODocumentProcessor.h"
#include "table/ResultFile.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {
std::filesystem::path g_root;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    vdfuzz::InitToolkit();
    g_root = vdfuzz::ScratchFolder("sheet-xml");
    // Makes the parent folder too; opening a file for writing creates no folders, so the worksheet
    // part could not be written without this.
    std::filesystem::create_directories(g_root / "xl/worksheets");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    // The provider takes these flags from the end of the input, so a seed is a sheet part followed
    // by two bytes.
    const bool ods = in.ConsumeBool();
    const bool textMode = in.ConsumeBool();
    const std::string part = in.ConsumeRemainingBytesAsString();
    const std::filesystem::path partPath = ods ? g_root / "content.xml" : g_root / "xl/worksheets/sheet1.xml";
    // The temporary stream closes at the end of this statement, so the part is on disk before the
    // reader opens it.
    std::ofstream(partPath, std::ios::binary | std::ios::trunc) << part;
    const std::filesystem::path result = g_root / "S.tmp";
    // Otherwise a refused part would be judged by the result of an earlier input.
    std::filesystem::remove(result);
    COODocumentProcessor reader;
    const stSheetNames sheet{"S", "sheet1"};
    if (ods) {
        reader.ReadSheetDataFromOOFFile(partPath.string(), sheet, result.string(), textMode, true);
    } else {
        wxString worksheet = partPath.string();
        mpXlsDictonary strings{{0, "zero"}, {1, "one"}};
        reader.ReadSheetDataFromXlsFile(worksheet, result.string(), strings, g_root.string() + "/", sheet, textMode,
                                        true);
    }
    std::error_code missing;
    // With no file this returns the largest value instead of throwing, so the error is tested
    // before the size.
    const std::uintmax_t written = std::filesystem::file_size(result, missing);
    VDFUZZ_CHECK(missing || written <= vd::doc::kMaxResultBytes);
    return 0;
}
