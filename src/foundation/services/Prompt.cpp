// The installed prompt and the headless prompt that answers safely and never blocks.
#include "foundation/services/Prompt.h"

#include <atomic>
#include <cstdio>
#include <wx/defs.h>

#include "foundation/encoding/Utf8Codec.h"

namespace vd {

namespace {

class HeadlessPrompt final : public Prompt {
public:
    int MessageBox(const std::wstring& message, const std::wstring& caption, long style) override
    {
        std::fprintf(stderr, "%ls: %ls\n", EscapeControlsForTerminal(caption).c_str(),
                     EscapeControlsForTerminal(message).c_str());
        if (style & wxCANCEL) return wxID_CANCEL;
        if (style & wxYES_NO) return wxID_NO;
        return wxID_OK;
    }
};

HeadlessPrompt g_headless;
std::atomic<Prompt*> g_prompt{nullptr};

} // namespace

Prompt& GetPrompt()
{
    Prompt* p = g_prompt.load();
    return p ? *p : g_headless;
}

void InstallPrompt(Prompt* prompt) { g_prompt.store(prompt); }

} // namespace vd
