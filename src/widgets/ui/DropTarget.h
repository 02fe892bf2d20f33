// vdxDropTarget: the file drop target of a pane window. A drop hands its path to the drop host (the main frame),
// which loads it into that pane of the session on top, in the pane family the window's kind asks for; pane -1 is
// the find-duplicates window's search folder.
#pragma once

#include <wx/dnd.h>

#include "model/CompareModes.h"

// What the drop targets ask of the window that holds the sessions, without knowing it.
class vdxDropHost {
public:
    virtual ~vdxDropHost() = default;
    // A path dropped on pane 1..3 of the session on top, for the compare mode the drop asks for; false when
    // nothing could take it.
    virtual bool LoadDroppedItem(int iPane, int iMode, const std::wstring& path) = 0;
    // A folder dropped on the find-duplicates window; false when there is no such window.
    virtual bool LoadDroppedFolderFD(const std::wstring& path) = 0;
    // Whether drops are taken now; not while the session on top compares Git versions.
    virtual bool AcceptsDrops() const = 0;
};

// The installed host, or null; the main frame installs itself for its lifetime (null removes it).
vdxDropHost* GetDropHost();
void InstallDropHost(vdxDropHost* host);

class vdxDropTarget : public wxFileDropTarget {
public:
    // iFrameNum: pane 1..3, 0 for a window of no pane, -1 for the find-duplicates window.
    explicit vdxDropTarget(int iFrameNum, korta_util::TARGET_TYPE type = korta_util::FOLDER_FD)
        : m_tType(type), m_nFrameNum(iFrameNum)
    {
    }

    void SetTargetType(korta_util::TARGET_TYPE type) { m_tType = type; }
    korta_util::TARGET_TYPE GetTargetType() const { return m_tType; }
    int GetFrameNum() const { return m_nFrameNum; }

    wxDragResult OnEnter(wxCoord x, wxCoord y, wxDragResult suggested) override;
    // No drop while the host takes none (the session on top compares Git versions).
    wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult suggested) override;
    // Only the first name is taken: a pane holds one file. A drag from the places panel brings its own path and
    // the names are not looked at. False for an empty list and whenever nothing took the path.
    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& filenames) override;
    // Hands strDragDropFilePath to the host: into the pane for 1..3, as the search folder for -1.
    bool LoadFileOrFolder(int iPane, korta_util::TARGET_TYPE type);

private:
    korta_util::TARGET_TYPE m_tType;
    int m_nFrameNum;
};
