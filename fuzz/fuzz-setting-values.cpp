// Fuzzes the stored text forms of setting values (numbers, flags, encodings, rectangles, string lists,
// hex texts): any text reads as some value, and that value's written form reads back as itself.
#include "FuzzSupport.h"

#include "config/ConfigHandlers.h"
#include "foundation/services/CPData.h"
#include "foundation/text/HexCodec.h"
#include "foundation/compare/StoredValueForms.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <iterator>

namespace {

// The extra texts the settings catalogue hands to the readers ("N|M" widens a one-item list).
const char* const kExtras[] = {"", "0", "100", "65535", "3|1", "5|0", "|", "2|"};

// The written form of the value a text reads as.
template <typename T>
wxString Rewritten(const wxString& text, const wxString& extra)
{
    T value{};
    FromString(value, text, extra, wxString());
    wxString written;
    ToString(value, written, extra, wxString());
    return written;
}

// Reads the text as a T and writes the value: reading that written form must give it again, or a stored
// setting would drift each time the program starts. A list read from a foreign text may end in empty
// items, which its written form cannot keep; it settles one round later.
template <typename T>
void Settles(const wxString& text, const wxString& extra, bool oneRoundLater = false)
{
    wxString written = Rewritten<T>(text, extra);
    if (oneRoundLater)
        written = Rewritten<T>(written, extra);
    VDFUZZ_CHECK(Rewritten<T>(written, extra) == written);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    vdfuzz::InitToolkit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const wxString extra = kExtras[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kExtras) - 1)];
    const wxString text = vdfuzz::TextOf(in.ConsumeRemainingBytesAsString());

    Settles<wxString>(text, extra);
    Settles<int>(text, extra);
    Settles<wxInt64>(text, extra);
    Settles<unsigned char>(text, extra);
    Settles<bool>(text, extra);
    Settles<wxArrayString>(text, extra, true);
    Settles<wxRect>(text, extra);
    Settles<vdFileEncoding>(text, extra);

    // Any text without a zero character survives the hex form unchanged.
    const wxString plain = text.BeforeFirst(wxUniChar(0));
    VDFUZZ_CHECK(korta_util::FromHexString(korta_util::ToHexString(plain)) == plain);

    // A list of such texts, cut at line ends, survives the list form unless it ends in empty items.
    wxArrayString items = wxSplit(plain, '\n', 0);
    while (!items.empty() && items.back().empty())
        items.pop_back();
    wxArrayString back;
    korta_util::FromString(back, korta_util::ToString(items));
    VDFUZZ_CHECK(back == items);

    // The code-page record of a session string ("code page|conversion type|auto-detect|line terminator").
    korta_util::CVD_CPData record;
    record.GetFromString(text.wc_str());
    const std::wstring stored = record.GetAsString();
    korta_util::CVD_CPData again;
    again.GetFromString(stored.c_str());
    VDFUZZ_CHECK(again.GetAsString() == stored);
    return 0;
}
