// bench-properties (run by bench/properties.sh): starts the program without files and prints one line
//   text_ms binary_ms folder_ms table_ms ask_ms ask_all_ms
// *_ms of a mode: Session > Properties of a new session of that mode to the dialog painted, the median of SAMPLES
// showings; ask_ms: with ten sessions open, the question that applies changed defaults, from its making to its
// return once answered "defaults only"; ask_all_ms: the same answered "all open sessions" (each session's compare
// again is queued, not waited for). -1 for a figure that could not be taken.
#include <chrono>
#include <functional>
#include <cstdio>
#include <vector>

#include <wx/modalhook.h>
#include <wx/radiobut.h>

#include "app/ui/MainFrameDockedPanes.h"
#include "BenchApp.h"
#include "BenchSteps.h"

#include "app/ui/UpdateActiveSession.h"
#include "foundation/compare/CompareMode.h"
#include "sessionframe/ui/SessionTreeCtrl.h"

namespace {

using Clock = std::chrono::steady_clock;
using vdbench::MedianMs;

constexpr int kSamples = 20;
constexpr int kOpenSessions = 10;

using vdbench::Seconds;
using vdbench::Settle;

// Once a dialog's modal loop runs: it is painted, the time taken, and the dialog closed as `close` says.
class PaintThenClose : public wxModalDialogHook {
public:
    explicit PaintThenClose(std::function<void(wxDialog*)> close) : m_close(std::move(close)) { Register(); }
    ~PaintThenClose() override { Unregister(); }
    Clock::time_point painted;
    bool seen = false;

protected:
    int Enter(wxDialog* dialog) override
    {
        dialog->CallAfter([this, dialog] {
            dialog->Update();
            Settle();
            painted = Clock::now();
            seen = true;
            m_close(dialog);
        });
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    std::function<void(wxDialog*)> m_close;
};

class PropertiesBenchApp : public vdbench::BenchApp {
private:
    void OnIdle(wxIdleEvent& event) override
    {
        VeldaneXFrame* main = GetMainWindow();
        if (m_done || !main || !main->IsShown()) {
            event.RequestMore();
            return;
        }
        m_done = true;
        CallAfter([this] { Measure(); });
    }

    static double PropertiesPainted(VeldaneXFrame& main, int mode)
    {
        main.NewSessionMode(mode);
        Settle();
        std::vector<double> shown;
        for (int i = 0; i < kSamples; ++i) {
            PaintThenClose script([](wxDialog* d) { d->EndModal(wxID_CANCEL); });
            const Clock::time_point start = Clock::now();
            if (vdOpenSession* session = main.GetActiveSession(); session && main.DockedPanes().GetSessionTree())
                main.DockedPanes().GetSessionTree()->OpenSessionPropertiesDialog(session, true);
            if (!script.seen)
                return -1;
            shown.push_back(Seconds(start, script.painted));
            Settle();
        }
        return MedianMs(shown);
    }

    static double QuestionAnswered(VeldaneXFrame& main, bool all)
    {
        std::vector<double> answered;
        for (int i = 0; i < kSamples; ++i) {
            PaintThenClose script([all](wxDialog* d) {
                auto* question = dynamic_cast<vdxUpdateActiveSession*>(d);
                if (!question) {
                    d->EndModal(wxID_CANCEL);
                    return;
                }
                (all ? question->m_rdbYesAllActiveSession : question->m_rdbNoSession)->SetValue(true);
                wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
                ok.SetEventObject(d->FindWindow(wxID_OK));
                d->GetEventHandler()->ProcessEvent(ok);
            });
            const Clock::time_point start = Clock::now();
            {
                vdxUpdateActiveSession ask(&main, wxID_ANY, "question", wxDefaultPosition, wxSize(400, 300),
                                           wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
                ask.ShowModal();
            }
            const Clock::time_point end = Clock::now();
            if (!script.seen)
                return -1;
            answered.push_back(Seconds(start, end));
            Settle();
        }
        return MedianMs(answered);
    }

    void Measure()
    {
        VeldaneXFrame* main = GetMainWindow();
        std::vector<double> figures;
        for (int mode : {VD_MODE_TEXT, VD_MODE_BINARY_FAST, VD_MODE_FOLDER, VD_MODE_TABLE})
            figures.push_back(PropertiesPainted(*main, mode));
        const auto open = [main] {
            int n = 0;
            main->ForEachSessionFromLast([&n](vdMDIChildFrame&) { ++n; });
            return n;
        };
        for (int made = 0; open() < kOpenSessions && made < kOpenSessions; ++made)
            main->NewSessionMode(VD_MODE_TEXT);
        if (open() != kOpenSessions) {
            std::printf("-1 -1 -1 -1 -1 -1\n");
            vdbench::ExitSettled();
        }
        Settle();
        figures.push_back(QuestionAnswered(*main, false));
        figures.push_back(QuestionAnswered(*main, true));
        for (std::size_t i = 0; i < figures.size(); ++i)
            std::printf(i ? " %.1f" : "%.1f", figures[i]);
        std::printf("\n");
        vdbench::ExitSettled();
    }

    bool m_done = false;
};

} // namespace

int main(int argc, char** argv)
{
    wxApp::SetInstance(new PropertiesBenchApp());
    return wxEntry(argc, argv);
}
