// Fuzzes the theme reader with theme file text: any bytes are read or refused, a refused text leaves the
// theme as it was, and a theme read once is written and read again to the same theme and the same text.
#include "FuzzSupport.h"

#include "themes/Theme.h"

#include <wx/log.h>

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    vdfuzz::InitToolkit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const wxLogNull quiet;
    kortaThemes::Theme theme;
    const kortaThemes::Theme untouched;
    if (!theme.Load(text)) {
        VDFUZZ_CHECK(theme == untouched);
        return 0;
    }
    const std::string written = theme.Dump();
    kortaThemes::Theme again;
    VDFUZZ_CHECK(again.Load(written));
    VDFUZZ_CHECK(again == theme);
    VDFUZZ_CHECK(again.Dump() == written);
    return 0;
}
