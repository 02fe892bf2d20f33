// Session frames on folders the test writes: files with fixed times, and a folder session opened on them and
// compared to its shown result.
#pragma once

#include <sys/stat.h>

#include <ctime>

#include "SessionFrameFixture.h"
#include "folders/ui/VDTreeCtrlEx.h"

class FolderSessionFrame : public SessionFrame {
protected:
    // Files with fixed times, so that only sizes and contents tell the sides apart.
    std::wstring Folder(const std::string& name, const std::vector<std::pair<std::string, std::string>>& files)
    {
        std::filesystem::create_directories(dir_ / name);
        for (const auto& [path, bytes] : files) {
            const std::filesystem::path p = dir_.write(name + "/" + path, bytes);
            const timespec times[2] = {{1700000000, 0}, {1700000000, 0}};
            ::utimensat(AT_FDCWD, p.c_str(), times, 0);
        }
        return (dir_ / name).wstring();
    }

    // Every row of a pane's tree in tree order, collapsed ones too, with its depth below the compared folders.
    template <class Visit>
    static void ForEachPaneRow(CVDTreeCtrlEx& tree, Visit visit)
    {
        const wxTreeItemId root = tree.GetRootItem();
        for (wxTreeItemId item = tree.GetNext(root); item.IsOk(); item = tree.GetNext(item)) {
            int depth = 0;
            for (wxTreeItemId up = tree.GetItemParent(item); up.IsOk() && up != root; up = tree.GetItemParent(up))
                ++depth;
            visit(item, depth);
        }
    }

    vdMDIChildFrame* CompareFolders(int mode, const std::vector<std::wstring>& folders)
    {
        vdMDIChildFrame* f = Open(mode, folders);
        book_->SetSelection(static_cast<size_t>(book_->FindPage(f)));
        book_->Layout();
        f->Compare(0);
        EXPECT_TRUE(WaitForResult(*f)) << "the compare ends and its result is shown";
        Pump(std::chrono::milliseconds(50));
        return f;
    }
};
