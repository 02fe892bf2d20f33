// bench-lineedit FILE1 FILE2: starts the program on two files, as `vdx FILE1 FILE2` does, opens the line editor on
// the first line of the first pane once the compare is shown, and works in it as a user would, each key followed
// by the repaint of the editor. Prints the median milliseconds of
//   typing moving_left moving_right selecting(Shift+Left) home_end click backspace line_length_after
// for KEYS keys of each kind typed at the end of the line (a long line shows where work grows with its length).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <wx/app.h>

#include "BenchApp.h"

#include "textview/ui/InPlaceEdit.h"
#include "textview/ui/ListCtrlText3Ex.h"

namespace {

constexpr int kKeys = 200;

double Since(std::chrono::steady_clock::time_point start)
{
    return vdbench::Seconds(start, std::chrono::steady_clock::now());
}

class LineEditBenchApp : public vdbench::ComparedTextBenchApp {
private:
    // One key sent to the editor as the toolkit sends it, then its repaint; seconds.
    static double Timed(CInPlaceEdit* edit, wxEventType type, int code, bool shift = false)
    {
        const auto start = std::chrono::steady_clock::now();
        wxKeyEvent key(type);
        key.m_keyCode = code;
        key.m_uniChar = static_cast<wxChar>(type == wxEVT_CHAR ? code : WXK_NONE);
        key.SetShiftDown(shift);
        edit->GetEventHandler()->ProcessEvent(key);
        edit->Update();
        return Since(start);
    }

    static double Clicked(CInPlaceEdit* edit, int x)
    {
        const auto start = std::chrono::steady_clock::now();
        for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
            wxMouseEvent mouse(type);
            mouse.m_x = x;
            mouse.m_y = 5;
            edit->GetEventHandler()->ProcessEvent(mouse);
        }
        edit->Update();
        return Since(start);
    }

    void Measure(vdMDIChildFrame* f, CListCtrlText3Ex*) override
    {
        vdTextView& view = f->TextView();
        if (!view.OpenLineEditor(1, 0, nullptr) || !view.GetInPlaceEdit()) {
            std::fprintf(stderr, "the line editor did not open\n");
            std::_Exit(1);
        }
        CInPlaceEdit* edit = view.GetInPlaceEdit();
        vdbench::Settle();
        std::vector<double> typing, left, right, selecting, homeEnd, clicks, back;
        Timed(edit, wxEVT_KEY_DOWN, WXK_END);
        for (int i = 0; i < kKeys; ++i)
            typing.push_back(Timed(edit, wxEVT_CHAR, 'a' + i % 26));
        for (int i = 0; i < kKeys; ++i)
            left.push_back(Timed(edit, wxEVT_KEY_DOWN, WXK_LEFT));
        for (int i = 0; i < kKeys; ++i)
            right.push_back(Timed(edit, wxEVT_KEY_DOWN, WXK_RIGHT));
        for (int i = 0; i < kKeys; ++i)
            selecting.push_back(Timed(edit, wxEVT_KEY_DOWN, WXK_LEFT, true));
        for (int i = 0; i < kKeys / 10; ++i) {
            homeEnd.push_back(Timed(edit, wxEVT_KEY_DOWN, WXK_HOME));
            homeEnd.push_back(Timed(edit, wxEVT_KEY_DOWN, WXK_END));
        }
        for (int i = 0; i < kKeys / 10; ++i)
            clicks.push_back(Clicked(edit, edit->GetClientSize().GetWidth() * (i + 1) / (kKeys / 10 + 1)));
        Timed(edit, wxEVT_KEY_DOWN, WXK_END);
        for (int i = 0; i < kKeys; ++i)
            back.push_back(Timed(edit, wxEVT_KEY_DOWN, WXK_BACK));
        std::printf("%.3f %.3f %.3f %.3f %.3f %.3f %.3f %d\n", vdbench::MedianMs(typing),
                    vdbench::MedianMs(left), vdbench::MedianMs(right),
                    vdbench::MedianMs(selecting), vdbench::MedianMs(homeEnd),
                    vdbench::MedianMs(clicks), vdbench::MedianMs(back),
                    edit->GetEditWindowTextLength());
        vdbench::ExitSettled();
    }
};

} // namespace

// The program's libraries reach the application object through wxGetApp, which the bench's app stands in for.
VeldaneXApp& wxGetApp()
{
    return *static_cast<VeldaneXApp*>(wxApp::GetInstance());
}

int main(int argc, char** argv) { return vdbench::RunBenchApp<LineEditBenchApp>(argc, argv); }
