#include "TestSessionFrame.h"

#include <algorithm>

namespace vdtest {

TestSessionFrame::TestSessionFrame(VeldaneXFrame* parent, const stNewSessionRequest& request)
    : wxAuiMDIChildFrame(parent, wxID_ANY, request.sTitle), RecordingSession(request.iMode, NextId()),
      m_request(request)
{
    m_bIsOutputWndClear = true;
    if (!request.sSessionString.empty()) {
        m_uuid = SessionStringField(request.sSessionString, 1);
        for (int pane = 1; pane <= 3; ++pane)
            m_files[pane - 1] = SessionStringField(request.sSessionString, 3 + pane);
    }
    Created().push_back(this);
}

TestSessionFrame::~TestSessionFrame()
{
    StopWorker();
    auto& all = Created();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

std::vector<TestSessionFrame*>& TestSessionFrame::Created()
{
    static std::vector<TestSessionFrame*> all;
    return all;
}

wxString TestSessionFrame::GetSettings(bool)
{
    return m_uuid + ";" + GetTitle() + ";" + wxString::Format("%d", GetCompareMode()) + ";" + m_files[0] + ";" +
           m_files[1] + ";" + m_files[2];
}

void TestSessionFrame::StartWorker()
{
    m_running = true;
    m_worker = std::thread([this] {
        while (!m_stop.load()) {
            ++m_workerSteps; // touches the session: a freed session shows under the address sanitizer
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The test decides when the worker reports, so that it can look at the session meanwhile.
        while (m_holdReport.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ++m_workerSteps;
        m_running = false;
    });
}

void TestSessionFrame::StopWorker()
{
    m_stop = true;
    m_holdReport = false;
    if (m_worker.joinable())
        m_worker.join();
}

int TestSessionFrame::NextId()
{
    static int id = 0;
    return ++id;
}

} // namespace vdtest
