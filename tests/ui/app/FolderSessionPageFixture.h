// Folder sessions opened in a real main frame from a command line, on folder trees the test writes, and the rows
// of their panes found by name.
#pragma once

#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <wx/filename.h>
#include <wx/uiaction.h>

#include "app/ui/MainFrameDockedPanes.h"
#include "SessionPageFixture.h"
#include "app/FolderRowTextMaker.h"
#include "app/ui/OutputPane.h"
#include "folders/FolderRowOpen.h"
#include "folders/FolderRowTexts.h"
#include "folders/ui/VDTreeCtrlEx.h"
#include "support/PumpUntil.h"
#include "sessionframe/ui/folder/FolderView.h"

namespace vdtest {

inline std::string Bytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Every file of a tree (or the one file) gets the same time, so that sizes and bytes alone tell the sides apart.
inline void SameTimes(const std::filesystem::path& root, std::time_t when = 1700000000)
{
    const timespec times[2] = {{when, 0}, {when, 0}};
    if (std::filesystem::is_regular_file(root)) {
        ::utimensat(AT_FDCWD, root.c_str(), times, 0);
        return;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            ::utimensat(AT_FDCWD, entry.path().c_str(), times, 0);
}

class FolderSessionPage : public SessionPageTest {
protected:
    // The program's file types go with the list they were read from.
    ~FolderSessionPage() override
    {
        vd::SetFolderRowTextMaker({});
        vd::SetRowOpenTypeServices({});
    }

    std::string Tree(const std::string& name, const std::vector<std::pair<std::string, std::string>>& files)
    {
        wxFileName::Mkdir(wxString::FromUTF8((dir_.path() / name).string()), 0777, wxPATH_MKDIR_FULL);
        for (const auto& [path, bytes] : files) {
            wxFileName::Mkdir(wxString::FromUTF8((dir_.path() / name / path).parent_path().string()), 0777,
                              wxPATH_MKDIR_FULL);
            Write(name + "/" + path, bytes);
        }
        return (dir_.path() / name).string();
    }

    vdMDIChildFrame* Open(const std::vector<std::string>& args)
    {
        StartFrame();
        EXPECT_TRUE(RunCommandLine(args));
        // As the program does at its start: the rows' texts in its formats, the types from its extension list.
        InstallFolderRowTextMaker(extensions_.get());
        VeldaneXApp::StartStartupSession(frame_);
        auto* page = dynamic_cast<vdSessionPage*>(frame_->GetNotebook()->GetCurrentPage());
        vdMDIChildFrame* f = page ? page->GetSessionFrame() : nullptr;
        EXPECT_TRUE(f && WaitShown(*f)) << "the folders are compared and shown";
        return f;
    }
    static bool WaitShown(vdMDIChildFrame& f)
    {
        return PumpUntil([&f] {
            return f.m_bComparisonCompleted && f.View<vdFolderView>().FolderTree(1) &&
                   f.View<vdFolderView>().FolderTree(1)->GetCount() > 1;
        });
    }
    // Opens the folders named among the arguments with all their files at one time.
    vdMDIChildFrame* OpenTrees(const std::vector<std::string>& args)
    {
        for (const std::string& a : args)
            if (a.front() != '-')
                SameTimes(a);
        return Open(args);
    }
    // Selects the named rows in a pane, the first alone and the others added.
    static void Select(vdMDIChildFrame& f, const std::vector<std::string>& names, int pane = 1)
    {
        CVDTreeCtrlEx* tree = f.View<vdFolderView>().FolderTree(pane);
        tree->SetFocus(); // as a click in the pane gives it
        bool first = true;
        for (const std::string& name : names) {
            const wxTreeItemId item = Row(tree, name);
            ASSERT_TRUE(item.IsOk()) << name;
            tree->SelectItem(item, wxTreeItemId(), first);
            first = false;
        }
    }
    // A command that starts a folder run, and the run's end.
    bool RunCommand(vdMDIChildFrame& f, int id)
    {
        Command(id);
        return PumpUntil([&f] { return !f.View<vdFolderView>().FolderOpRunning(); });
    }
    // A double click on a pane's row, through the display.
    static void DoubleClick(CVDTreeCtrlEx* tree, const wxTreeItemId& item)
    {
        ASSERT_TRUE(item.IsOk());
        wxRect rect;
        ASSERT_TRUE(tree->GetBoundingRect(item, rect));
        wxUIActionSimulator mouse;
        mouse.MouseMove(tree->GetMainWindow()->ClientToScreen(wxPoint(rect.x + std::min(40, rect.width / 2),
                                                                      rect.y + rect.height / 2)));
        Pump();
        mouse.MouseDblClick();
        Pump();
    }
    // The session a double click opened, once its tab is there; null when no tab came.
    vdMDIChildFrame* OpenedAfter(std::size_t pagesBefore)
    {
        if (!PumpUntil([&] { return frame_->GetNotebook()->GetPageCount() == pagesBefore + 1; }))
            return nullptr;
        return frame_->GetActiveSessionFrame();
    }
    // Brings the session's tab to the front.
    void ShowTab(vdMDIChildFrame* f)
    {
        for (size_t i = 0; i < frame_->GetNotebook()->GetPageCount(); ++i) {
            auto* page = dynamic_cast<vdSessionPage*>(frame_->GetNotebook()->GetPage(i));
            if (page && page->GetSessionFrame() == f)
                frame_->GetNotebook()->SetSelection(i);
        }
        Pump();
    }
    static wxTreeItemId Row(CVDTreeCtrlEx* tree, const std::string& name)
    {
        for (wxTreeItemId item = tree->GetNext(tree->GetRootItem()); item.IsOk(); item = tree->GetNext(item))
            if (tree->GetItemText(item) == wxString::FromUTF8(name))
                return item;
        return {};
    }
};

} // namespace vdtest
