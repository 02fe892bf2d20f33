// CBookmarkList: the bookmarks of one compare session, in memory only; a bookmark names a real line of a file
// and the pane it was set in.
#pragma once

#include <vector>

#include <wx/string.h>

#include "foundation/compare/ViewMode.h"

class CBookmarkList {
public:
    struct list_item {
        wxString title;
        wxString filename;
        long linenum = 0;
        long undo_linenum = -1;
        wxString begin_of_line;
        int nPaneNum = 0;
        int nPane = 0;
        int nViewMode = VD_VIEW_PAIR12;
        // Stays with the bookmark while it lives: titles may repeat once the user renames one.
        long long id = 0;
    };

    // The start of a stored line as a bookmark keeps it: cut at a character boundary, without its line end.
    static wxString LineStart(const char* text, unsigned length);
    // Appends a bookmark; an empty title becomes "Bookmark " and the next number. Duplicates are kept.
    void add(wxString _title, wxString _filename, long _linenum, wxString _bol, int nPaneNum, int nPane, int nViewMode);
    // 1 when a bookmark of the file is on the line, set in position nPane (-1 any); the fourth argument is
    // not consulted. Entries with pane number 0 are never reported.
    int is_there(wxString _filename, long _linenum, int nPane, int nPaneNum) const;
    // Removes the oldest bookmark of the file on the line, whatever its pane. Always 1.
    int remove(wxString _filename, long _linenum);
    void remove_all() { m_items.clear(); }
    // The bookmark of that id; null when it is gone.
    const list_item* get(long long id) const;
    void setTitle(long long id, const wxString& _new_title);
    void remove(long long id);
    long count() const { return static_cast<long>(m_items.size()); }
    const std::vector<list_item>& items() const { return m_items; }
    // Renumbers the pane numbers after the panes of pair nDir (1 first-second, 2 second-third, 3 first-third)
    // were exchanged. Always 0.
    int update_location(int nFirst, int nSecond, int nThird, int nDir);
    // The new pane number of one bookmark for that exchange; -1 for another nDir.
    static int SetPaneNum(int nPaneNum, int nDir, int nFirst, int nSecond, int nThird);
    // The nearest bookmarked line of the file after (or before) `line`, going round at the end; -1 when the
    // file has no bookmark. A single bookmark on `line` itself is found again.
    long NextLine(const wxString& filename, long line, bool bForward) const;

private:
    std::vector<list_item> m_items;
    long long m_counter = 1;
    long long m_lastId = 0;
};
