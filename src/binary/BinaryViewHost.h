// What a hex view needs of its session: the rows, the compare mode and address base, the navigated difference,
// the find match, and where a click goes. The session frame implements it; tests use a plain one.
#pragma once

#include <cstdint>

namespace kortaThemes {
class Theme;
}
class vdxBinaryResultWrapper;

class vdBinaryViewHost {
public:
    virtual ~vdBinaryViewHost() = default;
    // The session's rows; null while it has none.
    virtual vdxBinaryResultWrapper* GetRowSource() = 0;
    virtual int GetCompareMode() const = 0;
    // One pane was loaded alone: rows are drawn without compare colours.
    virtual bool IsFilePreview() const = 0;
    // 10 with decimal offsets on for the session, else 16.
    virtual int AddressBase() const = 0;
    virtual bool ShowLineNumbers() const = 0;
    // The navigated difference on side 0 or 1 as byte offsets, -1 for none.
    virtual void GetNavigatedBlock(int side, long long& pos, long long& end) const = 0;
    // The byte lies in the current find match (the controller's answer).
    virtual bool IsSymbolFound(std::uint64_t offset) const = 0;
    virtual int GetActiveView() const = 0;
    // A click on a row of pane 1 or 2: the pane becomes active, the row the active line, the match is hidden.
    virtual void OnRowClicked(int pane, std::int64_t row) = 0;
    // Whether the other pane follows this one's vertical moves (scroll bar, keys, both wheel axes) and its
    // horizontal scroll bar moves.
    virtual bool SyncVerticalScroll() const = 0;
    virtual bool SyncHorizontalScroll() const = 0;
    virtual const kortaThemes::Theme* CurrentTheme() const = 0;
};
