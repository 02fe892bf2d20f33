// The arithmetic of path shortening: components, estimated widths and the removal order.
#include "foundation/display/PathShortening.h"

namespace {

// Shortens a path in two ways. One splits it into components, takes middle ones out by estimated
// width and joins the rest around the marker. The other measures real text and keeps the marker
// plus as much of the path's end as fits. The first reports failure and leaves its output
// untouched when it cannot help, while the second returns a text in every case.
constexpr std::size_t kMinComponentsToShorten = 4; // first two and the last always stay
constexpr std::size_t kComponentsKept = 3;

int EstimatedWidth(const std::vector<stAbbriviateItem>& items)
{
    int width = 0;
    for (const auto& item : items)
        width += item.nPixLength_;
    return width;
}

} // namespace

namespace vd {

std::vector<stAbbriviateItem> SplitForShortening(const wxString& path, int avgCharWidth)
{
    std::vector<stAbbriviateItem> items;
    std::wstring text = path.ToStdWstring();
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t slash = text.find(L'/', start);
        std::size_t end = slash == std::wstring::npos ? text.size() : slash + 1;
        stAbbriviateItem item;
        // Holds the whole rest of the path, not just this component, so a reader must cut it to
        // nCharLength_, as the joining loop in ShortenPathForRoom does.
        item.wsFile_ = text.substr(start);
        item.nCharLength_ = static_cast<int>(end - start);
        item.nPixLength_ = item.nCharLength_ * avgCharWidth;
        items.push_back(std::move(item));
        start = end;
    }
    return items;
}

bool ShortenPathForRoom(const wxString& path, int room, int avgCharWidth, int markerWidth, wxString& shortened)
{
    if (path.empty() || room <= 0 || room >= avgCharWidth * static_cast<int>(path.length()))
        return false;
    wxString trimmed = path;
    if (trimmed.EndsWith("/"))
        trimmed.RemoveLast();
    std::vector<stAbbriviateItem> items = SplitForShortening(trimmed, avgCharWidth);
    if (items.size() < kMinComponentsToShorten)
        return false;

    std::size_t removedAt = 0;
    do {
        // Six components lose index 3, then 2, then 2 again, leaving the first two and the last.
        // Each removal borders the previous gap, so the gap stays in one piece and a single marker
        // at the latest removedAt covers it.
        removedAt = items.size() / 2; // ceiling((n - 1) / 2)
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(removedAt));
    } while (room < EstimatedWidth(items) + markerWidth && items.size() > kComponentsKept);

    wxString result;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i == removedAt)
            result += kShortenMarker;
        result += wxString(items[i].wsFile_.substr(0, static_cast<std::size_t>(items[i].nCharLength_)));
    }
    // Short middle folders can be narrower than the marker: such a "shortening" would only grow.
    if (result.length() >= trimmed.length())
        return false;
    shortened = result;
    return true;
}

int RemoveAbbItem(std::vector<stAbbriviateItem>* pList, int nItem, int& nTotalChars)
{
    nTotalChars = 0;
    if (!pList)
        return 0;
    int pixels = 0;
    for (int i = 0; i < static_cast<int>(pList->size()); ++i)
        if (i != nItem) {
            nTotalChars += (*pList)[i].nCharLength_;
            pixels += (*pList)[i].nPixLength_;
        }
    // Erasing comes after the sums, which need the original indices; an nItem outside the list
    // removes nothing and the totals cover every item.
    if (nItem >= 0 && nItem < static_cast<int>(pList->size()))
        pList->erase(pList->begin() + nItem);
    return pixels;
}

wxString FitPathTail(const wxString& path, int room, const std::function<int(const wxString&)>& measure)
{
    wxString trimmed = path;
    if (trimmed.length() > 1 && trimmed.EndsWith("/"))
        trimmed.RemoveLast();
    const int lastSlash = trimmed.Find('/', true);
    if (lastSlash == wxNOT_FOUND)
        return trimmed;
    const wxString name = trimmed.Mid(static_cast<size_t>(lastSlash) + 1);
    // The tail grows from the name towards the root, one folder at a time, while it fits behind the marker.
    wxString best;
    int start = lastSlash + 1;
    while (true) {
        const wxString candidate = wxString(kShortenMarker) + trimmed.Mid(static_cast<size_t>(start));
        if (measure(candidate) > room)
            break;
        best = candidate;
        // Searches left of the slash before the tail. For "/a/b/c" start goes 5, 3, 1, trying "c",
        // "b/c" and "a/b/c" behind the marker.
        const int previous = start > 1 ? trimmed.Left(static_cast<size_t>(start - 1)).Find('/', true) : wxNOT_FOUND;
        if (previous == wxNOT_FOUND)
            break;
        start = previous + 1;
    }
    return best.empty() ? name : best;
}

} // namespace vd
