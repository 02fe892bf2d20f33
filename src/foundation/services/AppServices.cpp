// The application's per-session progress list and shared state, usable with or without windows.
#include "foundation/services/AppServices.h"

#include <algorithm>
#include <atomic>

#include "foundation/services/CPData.h"
#include "foundation/services/SessionContext.h"

namespace vd {

namespace {
std::atomic<AppServices*> g_services{nullptr};
}

AppServices* GetAppServices() { return g_services.load(); }
void InstallAppServices(AppServices* services) { g_services.store(services); }

const stTextViewSettings& TextViewSettings()
{
    static const stTextViewSettings defaults;
    const AppServices* app = GetAppServices();
    return app ? app->m_textView : defaults;
}

bool AppServices::GetStoppedCounterData(int nSessionID, int* pbStopped, std::int64_t* pnCounter,
                                        bool* pbSessionAborted)
{
    if (nSessionID < 0) {
        if (pbStopped) *pbStopped = 0;
        return true;
    }
    if (pbStopped) *pbStopped = 1;
    if (pnCounter) *pnCounter = 0;
    std::lock_guard<std::mutex> lock(progressLock_);
    auto it = m_lstProgresses.find(nSessionID);
    if (it == m_lstProgresses.end()) {
        if (pbStopped) *pbStopped = 0;
        return false;
    }
    if (pbStopped) *pbStopped = it->second.stopped;
    if (pnCounter) *pnCounter = it->second.counter;
    if (pbSessionAborted && it->second.stopped) *pbSessionAborted = true;
    return true;
}

void AppServices::SetProgressCounterData(int nSessionID, int bIncrement)
{
    std::lock_guard<std::mutex> lock(progressLock_);
    auto& entry = m_lstProgresses[nSessionID];
    if (bIncrement)
        entry.counter = entry.counter < 0 ? 1 : entry.counter + 1;
    else
        --entry.counter;
}

void AppServices::SetProgressStopData(int nSessionID, int bSet)
{
    bool idle = false;
    {
        std::lock_guard<std::mutex> lock(progressLock_);
        auto& entry = m_lstProgresses[nSessionID];
        entry.stopped = bSet ? 1 : 0;
        idle = entry.counter <= 0;
    }
    if (idle && ActiveSessionId() == nSessionID)
        m_bStopPressed = 0;
}

void AppServices::OnStop()
{
    WithActiveSession([this](SessionContext* session) {
        if (session)
            SetProgressStopData(session->GetSessionId(), 1);
    });
}

void AppServices::SetActiveSession(SessionContext* session)
{
    std::lock_guard<std::recursive_mutex> lock(activeLock_);
    activeSession_ = session;
}

void AppServices::WithActiveSession(const std::function<void(SessionContext*)>& f) const
{
    std::lock_guard<std::recursive_mutex> lock(activeLock_);
    f(activeSession_);
}

int AppServices::ActiveSessionId() const
{
    std::lock_guard<std::recursive_mutex> lock(activeLock_);
    return activeSession_ ? activeSession_->GetSessionId() : 0;
}

void AppServices::RemoveProgressBySession(int nSessionID)
{
    std::lock_guard<std::mutex> lock(progressLock_);
    m_lstProgresses.erase(nSessionID);
}

void AppServices::SetDisableOnActivate(int level, int limit)
{
    int current = m_iDisableOnActivate.load();
    while (limit >= current || current == 0) {
        if (m_iDisableOnActivate.compare_exchange_weak(current, level))
            return;
    }
}

int AppServices::ShowProgressCtrl() const
{
    std::lock_guard<std::mutex> lock(showProgressLock_);
    return m_bShowProgressCtrl;
}

void AppServices::SetShowProgressCtrl(int show)
{
    std::lock_guard<std::mutex> lock(showProgressLock_);
    m_bShowProgressCtrl = show;
}

// Command ids of the conversion menu's encoding entries.
constexpr int kFirstEncodingCmdId = 19797;
constexpr int kLastEncodingCmdId = 19999;

std::size_t AppServices::GetAvailableEncodings()
{
    std::lock_guard<std::mutex> lock(encodingsLock_);
    if (m_vEncodings.empty())
        CreateEncodingsArray(m_vEncodings, kFirstEncodingCmdId, kLastEncodingCmdId);
    return m_vEncodings.size();
}

bool AppServices::GetCodePageName(korta_util::CVD_CPData& cpData)
{
    if (GetAvailableEncodings() == 0)
        return false;
    std::lock_guard<std::mutex> lock(encodingsLock_);
    for (const stEncodingData& entry : m_vEncodings) {
        if (static_cast<unsigned>(entry.uiCodePage_) != cpData.uiCodePage_)
            continue;
        if (!entry.wsEncoding_.empty())
            cpData.wsCodePageName_ = entry.wsEncoding_;
        if (!entry.wsCategory_.empty())
            cpData.wsCategory_ = entry.wsCategory_;
        cpData.uiCommandId_ = entry.uiCmdId_;
        return true;
    }
    return false;
}

std::vector<stEncodingData> AppServices::GetEncodings()
{
    GetAvailableEncodings();
    std::lock_guard<std::mutex> lock(encodingsLock_);
    return m_vEncodings;
}

bool AppServices::EncodingOfCommand(unsigned uiCmd, korta_util::CVD_CPData& cpData)
{
    const std::vector<stEncodingData> encodings = GetEncodings();
    const auto entry = std::find_if(encodings.begin(), encodings.end(),
                                    [uiCmd](const stEncodingData& e) { return e.uiCmdId_ == uiCmd; });
    if (entry == encodings.end())
        return false;
    cpData.iAutodetectEnabled_ = 1;
    cpData.SetCodePage(static_cast<unsigned>(entry->uiCodePage_), true);
    switch (entry->uiCodePage_) {
    case ENC_UTF8: cpData.iConversionType_ = korta_util::kCTUtf8; break;
    case ENC_UTF16LE:
    case ENC_UTF32LE: cpData.iConversionType_ = korta_util::kCTUtf16LE; break;
    case ENC_UTF16BE:
    case ENC_UTF32BE: cpData.iConversionType_ = korta_util::kCTUtf16BE; break;
    default: {
        const std::wstring& label = entry->wsEncoding_;
        const auto has = [&label](const wchar_t* word) { return label.find(word) != std::wstring::npos; };
        cpData.iConversionType_ = has(L" EBCDIC ") || has(L" EBDIC ") ? korta_util::kCTEbcdic
                                  : has(L" OEM ")                     ? korta_util::kCTOem
                                                                      : korta_util::kCTAnsi;
        break;
    }
    }
    cpData.iAutodetectEnabled_ = 0;
    cpData.uiCommandId_ = uiCmd;
    return true;
}

void AppServices::SendFileNameToDelete(const wchar_t* pwcsName, int nSessionID)
{
    if (!pwcsName || !*pwcsName)
        return;
    std::lock_guard<std::mutex> lock(filesToDeleteLock_);
    // One entry per path: a second session queueing it leaves it with the first, which deletes it.
    for (const auto& queued : m_mapFilesToDelete)
        if (std::find(queued.second.begin(), queued.second.end(), pwcsName) != queued.second.end())
            return;
    m_mapFilesToDelete[nSessionID].emplace_back(pwcsName);
}

int AppServices::GetFilesToDeleteSize()
{
    std::lock_guard<std::mutex> lock(filesToDeleteLock_);
    std::size_t n = 0;
    for (const auto& queued : m_mapFilesToDelete)
        n += queued.second.size();
    return static_cast<int>(n);
}

std::vector<std::wstring> AppServices::TakeFilesToDelete(int nSessionID)
{
    std::lock_guard<std::mutex> lock(filesToDeleteLock_);
    if (nSessionID < 0) {
        std::vector<std::wstring> all;
        for (auto& queued : m_mapFilesToDelete)
            all.insert(all.end(), queued.second.begin(), queued.second.end());
        m_mapFilesToDelete.clear();
        return all;
    }
    auto it = m_mapFilesToDelete.find(nSessionID);
    if (it == m_mapFilesToDelete.end())
        return {};
    std::vector<std::wstring> files = std::move(it->second);
    m_mapFilesToDelete.erase(it);
    return files;
}

} // namespace vd
