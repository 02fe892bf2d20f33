// The provider seam for the code-page settings, answering the store's defaults until one is installed.
#include "foundation/encoding/CodePageSettings.h"

#include <atomic>

namespace korta_util {

namespace {
std::atomic<CodePageSettingsProvider> g_provider{nullptr};
}

void InstallCodePageSettingsProvider(CodePageSettingsProvider provider) { g_provider.store(provider); }

CodePageSettings GetCodePageSettings()
{
    CodePageSettingsProvider provider = g_provider.load();
    return provider ? provider() : CodePageSettings{};
}

} // namespace korta_util
