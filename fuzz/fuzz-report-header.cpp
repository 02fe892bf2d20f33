// Fuzzes expanding the report header and footer templates of the settings: any template and file names
// expand into records whose texts end inside their buffers, a template without codes is the public left
// text as it stands, and every record lays out as a line of exactly the report's width.
#include "FuzzSupport.h"

#include "config/Config.h"
#include "foundation/compare/CompareMode.h"
#include "model/HeaderFooter.h"
#include "reports/ReportHeader.h"
#include "session/SessionDetails.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <wx/log.h>

#include <algorithm>
#include <cwchar>
#include <string>

namespace {

bool Ends(const wchar_t* text) { return wcsnlen(text, stHeaderFooter::kTextSize) < stHeaderFooter::kTextSize; }

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    vdfuzz::InitToolkit();
    vdfuzz::InitSettingsStore("report-header");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const int selector = in.ConsumeBool() ? kReportHeader : kReportFooter;
    const bool forFile = in.ConsumeBool();
    const int page = in.ConsumeIntegralInRange(-1, 999), pages = in.ConsumeIntegralInRange(-1, 999);
    const int width = in.ConsumeIntegralInRange(1, 300);
    const wxLogNull quiet;
    vdSessionDetails details(VD_MODE_TEXT_3WAY, nullptr);
    for (int slot = 1; slot <= 3; ++slot)
        details.SetFileName(slot, vdfuzz::TextOf(in.ConsumeRandomLengthString(64)).ToStdWstring());
    const wxString format = vdfuzz::TextOf(in.ConsumeRemainingBytesAsString());
    vdConfig& config = *vdConfig::Instance();
    config.SetPageSelectTime(1); // the current time: the files named need not exist
    if (selector == kReportHeader)
        config.SetPageHeader(format);
    else
        config.SetPageFooter(format);

    ReportHeaderRecords records;
    GetStrHeaderOrFooter(details, selector, page, pages, records, forFile);
    for (const stHeaderFooter& r : records) {
        VDFUZZ_CHECK(Ends(r.wcszStringLeft) && Ends(r.wcszStringCenter) && Ends(r.wcszStringRight));
        VDFUZZ_CHECK(korta_util::GetAlignedString(width, &r).length() == static_cast<std::size_t>(width));
    }
    if (!format.Contains("&") && !format.Contains("%")) {
        // A zero character ends nothing: the text after it is appended over it.
        std::wstring expected = format.ToStdWstring();
        std::erase(expected, L'\0');
        expected.resize(std::min<std::size_t>(expected.size(), stHeaderFooter::kTextSize - 1));
        VDFUZZ_CHECK(records[0].wcszStringLeft == expected);
        for (int file = 1; file <= 3; ++file)
            VDFUZZ_CHECK(!records[static_cast<std::size_t>(file)].bDataSet);
    }
    return 0;
}
