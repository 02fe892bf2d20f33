// Asks the main thread for an archive password: the reader, on whatever thread it runs, waits for the answer of
// the prompt the main frame shows.
#pragma once

#include <functional>

#include "archives/UnzipZip.h"

class vdPostedPasswordAsker final : public ArchivePasswordAsker {
public:
    // bRepack: the password is wanted to write the archive anew rather than to read it.
    // On the main thread nothing can wait for a posted question: onMainThread shows the prompt there and then
    // (true with the password confirmed).
    using MainThreadPrompt = std::function<bool(wxString& sPassword, bool bRepack)>;
    explicit vdPostedPasswordAsker(MainThreadPrompt onMainThread, bool bRepack = false)
        : m_onMainThread(std::move(onMainThread)), m_bRepack(bRepack)
    {
    }
    // True with the password the user confirmed; false when cancelled or when no window can ask.
    bool Ask(wxString& sPassword, bool bWrongBefore) override;

private:
    MainThreadPrompt m_onMainThread;
    bool m_bRepack;
};
