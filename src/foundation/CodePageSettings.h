// The two settings the code-page descriptor reads ("Default code page", "Default encoding"), through a seam.
#pragma once

namespace korta_util {

// The values the descriptor needs from the configuration store.
struct CodePageSettings {
    int m_DefaultCodePage = 4; // a vdFileEncoding id used for ANSI text; 0 means none
    int m_DefaultEncoding = 1; // 1 or 3 UTF-8, 2 or 4 UTF-16LE, else ANSI with the default code page
};

// The configuration store lives above this library, so it hands its values down through a
// provider it installs at start-up. Until one is installed the store's own defaults apply.
using CodePageSettingsProvider = CodePageSettings (*)();
void InstallCodePageSettingsProvider(CodePageSettingsProvider provider);
CodePageSettings GetCodePageSettings();

} // namespace korta_util
