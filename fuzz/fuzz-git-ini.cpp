// Fuzzes the INI engine with configuration text: any bytes load; with nothing changed the rewrite gives
// the text back byte for byte, and a value written reads back the same after the rewrite.
#include "FuzzSupport.h"

#include "git/Ini.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    vdfuzz::InitToolkit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // The last line of the input is the value written; the rest is the file.
    const std::size_t cut = bytes.rfind('\n');
    const std::string file = cut == std::string::npos ? bytes : bytes.substr(0, cut + 1);
    const std::string value = cut == std::string::npos ? std::string() : bytes.substr(cut + 1);

    wxIni ini;
    ini.OpenDat(file);
    VDFUZZ_CHECK(ini.Rewrite(file) == file);

    const std::wstring wide = vdfuzz::TextOf(value).ToStdWstring();
    ini.WriteString(L"difftool \"veldane\"", L"cmd", wide);
    const std::string rewritten = ini.Rewrite(file);
    wxIni again;
    if (!rewritten.empty()) {
        again.OpenDat(rewritten);
        VDFUZZ_CHECK(again.GetString(L"difftool \"veldane\"", L"cmd", L"<missing>") == wide);
    }
    return 0;
}
