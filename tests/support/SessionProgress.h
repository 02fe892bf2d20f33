// Progress and stops of a compare session seen from a test: a session whose stop request arrives after the
// work has started, and the captions the application would show for the session on top.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cwctype>
#include <string>
#include <vector>

#include "foundation/services/AppServices.h"
#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/services/StatusInfo.h"
#include "support/TestTextSession.h"

namespace vdtest {

// A session whose abort state changes after m_stopAfter reads.
class StoppingSession : public TestTextSession {
public:
    int SessionAbortState() const override { return ++m_reads > m_stopAfter ? 1 : 0; }
    int m_stopAfter = 1;
    mutable int m_reads = 0;
};

// The application installed for the test, and the captions of the progress records posted for the session
// on top, each once, in the order they first appear.
class SessionProgress : public testing::Test {
protected:
    void SetUp() override
    {
        vd::InstallAppServices(&app);
        vd::SetHeadlessReceiver([this](vd::PostedMessage&& m) {
            if (m.type != vdxEVT_WM_STATUS_BAR_WRITE)
                return;
            const auto* info = static_cast<STATUSINFO*>(m.record.GetObject());
            // "caption 42%": the caption is what comes before the percentage and the space in front of it.
            const std::wstring& text = info->text_;
            const std::size_t percent = text.rfind(L'%');
            if (percent == std::wstring::npos)
                return;
            std::wstring caption = text.substr(0, percent);
            while (!caption.empty() && (std::iswdigit(caption.back()) || std::iswspace(caption.back()) ||
                                        caption.back() == L'\u00a0' || caption.back() == L'\u202f'))
                caption.pop_back();
            if (std::find(captions.begin(), captions.end(), caption) == captions.end())
                captions.push_back(caption);
        });
    }
    void TearDown() override
    {
        vd::SetHeadlessReceiver(nullptr);
        vd::InstallAppServices(nullptr);
    }
    vd::AppServices app;
    std::vector<std::wstring> captions;
};

} // namespace vdtest
