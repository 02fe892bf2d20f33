// bench-edit FILE1 FILE2: starts the program on two files, as `vdx FILE1 FILE2` does, and once the compare is shown
// edits the first pane as a user would, each edit followed by the repaint of the pane, and prints
//   keystroke_median_ms keystroke_max_ms paste_median_ms paste_max_ms first_paste_ms rows_after
// for KEYSTROKES characters typed in the middle of the file and PASTES pastes of PASTE_LINES lines there. The
// first paste is the first edit after the compare that moves lines: its rows are rebuilt from what the compare
// left, so it is given apart as well.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <wx/app.h>

#include "BenchApp.h"

#include "model/MainTextWrapper.h"
#include "text/TextModes.h"
#include "textview/ui/ListCtrlText3Ex.h"

namespace {

constexpr int kKeystrokes = 1000;
constexpr int kPastes = 100;
constexpr int kPasteLines = 50;

double Ms(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

std::pair<double, double> MedianAndMax(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? std::pair{0.0, 0.0} : std::pair{v[v.size() / 2], v.back()};
}

class EditBenchApp : public vdbench::ComparedTextBenchApp {
private:
    void Measure(vdMDIChildFrame* f, CListCtrlText3Ex* list) override
    {
        CTextModes& tm = *f->GetTextModes();
        const int middle = tm.GetMTW()->GetRealCount(0, false) / 2;
        f->PlaceEditCaret({0, middle, 0});
        std::vector<double> keys, pastes;
        for (int i = 0; i < kKeystrokes; ++i) {
            const auto start = std::chrono::steady_clock::now();
            f->TextView().InsertCharToText(1, static_cast<wchar_t>('a' + i % 26));
            list->Update();
            keys.push_back(Ms(start));
        }
        std::string block;
        for (int i = 0; i < kPasteLines; ++i)
            block += "pasted line " + std::to_string(i) + " of the bench\n";
        for (int i = 0; i < kPastes; ++i) {
            const auto start = std::chrono::steady_clock::now();
            stEditCaret caret;
            tm.Editing().ReplaceText(0, middle, 0, middle, 0, block, caret);
            f->PlaceEditCaret(caret);
            list->Refresh(false);
            list->Update();
            pastes.push_back(Ms(start));
        }
        const auto [keyMedian, keyMax] = MedianAndMax(keys);
        const auto [pasteMedian, pasteMax] = MedianAndMax(pastes);
        std::printf("%.3f %.3f %.3f %.3f %.3f %d\n", keyMedian, keyMax, pasteMedian, pasteMax, pastes.front(),
                    tm.GetMTW()->GetRealCount(0, false));
        vdbench::ExitSettled();
    }
};

} // namespace

// The program's libraries reach the application object through wxGetApp, which the bench's app stands in for.
VeldaneXApp& wxGetApp()
{
    return *static_cast<VeldaneXApp*>(wxApp::GetInstance());
}

int main(int argc, char** argv)
{
    wxApp::SetInstance(new EditBenchApp());
    return wxEntry(argc, argv);
}
