// The two settings the code-page descriptor reads ("Default code page", "Default encoding"), through a seam.
#pragma once

namespace korta_util {

// The store's defaults of the two settings in their stored form. The store's catalogue names these
// texts, and the values below are read from them, so the defaults live in this one place.
inline constexpr char kDefaultCodePageText[] = "4"; // UTF-8
inline constexpr char kDefaultEncodingText[] = "1"; // UTF-8

constexpr int DefaultSettingValue(const char* text)
{
    int value = 0;
    for (; *text; ++text)
        value = value * 10 + (*text - '0');
    return value;
}

// The values the descriptor needs from the configuration store.
struct CodePageSettings {
    int m_DefaultCodePage = DefaultSettingValue(kDefaultCodePageText); // a vdFileEncoding id used for ANSI text; 0 means none
    int m_DefaultEncoding = DefaultSettingValue(kDefaultEncodingText); // 1 or 3 UTF-8, 2 or 4 UTF-16LE, else ANSI with the default code page
};

// The configuration store lives above this library, so it hands its values down through a
// provider it installs at start-up. Until one is installed the store's own defaults apply.
using CodePageSettingsProvider = CodePageSettings (*)();
void InstallCodePageSettingsProvider(CodePageSettingsProvider provider);
CodePageSettings GetCodePageSettings();

} // namespace korta_util
