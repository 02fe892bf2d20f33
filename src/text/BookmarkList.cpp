// CBookmarkList: adding, finding, removing and renumbering the bookmarks of a session.
#include "text/BookmarkList.h"

#include <algorithm>

#include <wx/intl.h>

namespace {

// The bookmark keeps the start of its line: this many bytes at most.
constexpr unsigned kBookmarkTextBytes = 51;

} // namespace

wxString CBookmarkList::LineStart(const char* text, unsigned length)
{
    unsigned n = std::min(length, kBookmarkTextBytes);
    // n is below length only when the text was cut, so text[n] is readable and shows whether the
    // cut fell inside a character: UTF-8 continuation bytes have 10 as their top bits. With a
    // three-byte character in bytes 50 to 52, n goes from 51 to 50 and the character is left out
    // whole.
    while (n > 0 && n < length && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        --n;
    while (n > 0 && (text[n - 1] == '\n' || text[n - 1] == '\r'))
        --n;
    return wxString::FromUTF8(text, n);
}

void CBookmarkList::add(wxString _title, wxString _filename, long _linenum, wxString _bol, int nPaneNum, int nPane,
                        int nViewMode)
{
    list_item item;
    // The counter moves only when a title is made up here, so bookmarks added with a title use up
    // no number.
    if (_title.empty())
        _title = wxGetTranslation("Bookmark ") + wxString::Format("%lld", m_counter++);
    item.title = _title;
    item.filename = _filename;
    item.linenum = _linenum;
    item.begin_of_line = _bol;
    item.nPaneNum = nPaneNum;
    item.nPane = nPane;
    item.nViewMode = nViewMode;
    // Ids start at 1 and are not given out twice: neither remove nor remove_all sets m_lastId
    // back, so a stale id finds nothing instead of another bookmark.
    item.id = ++m_lastId;
    m_items.push_back(item);
}

const CBookmarkList::list_item* CBookmarkList::get(long long id) const
{
    // The pointer returned goes into m_items, so it must not be kept across an add or a removal.
    auto it = std::find_if(m_items.begin(), m_items.end(), [id](const list_item& e) { return e.id == id; });
    return it == m_items.end() ? nullptr : &*it;
}

void CBookmarkList::setTitle(long long id, const wxString& _new_title)
{
    for (list_item& e : m_items)
        if (e.id == id) {
            e.title = _new_title;
            return;
        }
}

void CBookmarkList::remove(long long id)
{
    m_items.erase(std::remove_if(m_items.begin(), m_items.end(), [id](const list_item& e) { return e.id == id; }),
                  m_items.end());
}

int CBookmarkList::is_there(wxString _filename, long _linenum, int nPane, int) const
{
    return std::any_of(m_items.begin(), m_items.end(), [&](const list_item& e) {
        return e.linenum == _linenum && e.filename == _filename && (nPane == -1 || e.nPane == nPane) && e.nPaneNum != 0;
    });
}

int CBookmarkList::remove(wxString _filename, long _linenum)
{
    // add appends, so the first match is the oldest. With duplicates on the line the others stay,
    // and is_there can still answer 1 afterwards.
    auto it = std::find_if(m_items.begin(), m_items.end(),
                           [&](const list_item& e) { return e.linenum == _linenum && e.filename == _filename; });
    if (it != m_items.end())
        m_items.erase(it);
    return 1;
}

int CBookmarkList::SetPaneNum(int p, int nDir, int nFirst, int nSecond, int nThird)
{
    // A number outside the exchanged pair is taken for the remaining pane. With panes 1, 2, 3 and
    // nDir 1, 2 becomes 1, 1 becomes 2 and 3 stays 3.
    switch (nDir) {
    case 1: return p == nSecond ? nFirst : p == nFirst ? nSecond : nThird;
    case 2: return p == nThird ? nSecond : p == nSecond ? nThird : nFirst;
    case 3: return p == nThird ? nFirst : p == nFirst ? nThird : nSecond;
    default: return -1;
    }
}

int CBookmarkList::update_location(int nFirst, int nSecond, int nThird, int nDir)
{
    for (list_item& e : m_items) {
        const int p = SetPaneNum(e.nPaneNum, nDir, nFirst, nSecond, nThird);
        // A rule that names no pane leaves the bookmark where it was.
        if (p > 0)
            e.nPaneNum = p;
    }
    return 0;
}

long CBookmarkList::NextLine(const wxString& filename, long line, bool bForward) const
{
    // One pass in any order: nearest is the closest line strictly beyond `line`, wrapped the
    // file's first bookmarked line going forward or its last going back. With bookmarks on 5, 9
    // and 20, forward from 9 gives 20 and from 20 gives 5.
    long nearest = -1, wrapped = -1;
    for (const list_item& e : m_items) {
        if (e.filename != filename || e.linenum < 1)
            continue;
        const long l = e.linenum;
        if (bForward) {
            if (l > line && (nearest < 0 || l < nearest))
                nearest = l;
            if (wrapped < 0 || l < wrapped)
                wrapped = l;
        } else {
            if (l < line && (nearest < 0 || l > nearest))
                nearest = l;
            if (wrapped < 0 || l > wrapped)
                wrapped = l;
        }
    }
    return nearest >= 0 ? nearest : wrapped;
}
