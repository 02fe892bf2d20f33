// The printed form of a hex view's row: one line per file, drawn piece by piece into the printer's context.
#include <wx/dc.h>

#include <algorithm>
#include <string>

#include "binary/BinaryViewHost.h"
#include "binary/ui/BinaryCtrl.h"
#include "engines/BinaryResultWrapper.h"
#include "foundation/compare/CompareMode.h"
#include "textview/BinaryModePainter.h"
#include "textview/BinaryPrintRow.h"
#include "themes/CompareColours.h"
#include "themes/ui/ToolkitThemeValues.h"

namespace {

constexpr std::size_t kAddressChars = 350;
constexpr std::size_t kTextChars = 250;

std::wstring Cut(const wchar_t* text, std::size_t most)
{
    return text ? std::wstring(text).substr(0, most) : std::wstring();
}

} // namespace

bool vdxBinaryCtrl::DrawItemBM_Print(unsigned char /*btMode*/, const stBinaryPrintPlace& place, std::int64_t row,
                                     wxDC& dc)
{
    vdxBinaryResultWrapper* rows = m_pParentSession ? m_pParentSession->GetRowSource() : nullptr;
    if (!rows || row < 0 || row + 1 > GetItemCount())
        return false;
    const unsigned char side = m_nWndNum != 0 ? 1 : 0;
    // A row inside the view whose bytes cannot be read (its file changed size on disk, or cannot be read
    // at all) is not printed: an empty line would pass for the file's row.
    const unsigned char* readable = nullptr;
    rows->GetRowBytes(row, side, readable);
    if (!readable)
        return false;
    const auto& colours = kortaThemes::GetCompare(m_pParentSession->CurrentTheme()).binaryCompare;
    const wxColour matchFg = kortaThemes::wxCol(colours.matchText.fg_), matchBg = kortaThemes::wxCol(colours.matchText.bg_);
    const wxColour diffFg = kortaThemes::wxCol(colours.differenceText.fg_),
                   diffBg = kortaThemes::wxCol(colours.differenceText.bg_);
    dc.SetFont(m_Font);
    // Backgrounds are filled as rectangles: the desktop's printer draws text of a solid background mode at the
    // page's corner, and every later text of the page with it.
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);

    vd::stBinaryPrintInput in;
    in.compareMode = m_pParentSession->GetCompareMode();
    in.side = side;
    // Each kind of text lives in one buffer of the wrapper: copied before the next of its kind is asked for.
    const std::wstring address = Cut(rows->GetAddr(row, side, m_pParentSession->AddressBase()), kAddressChars);
    in.hex = Cut(rows->GetHexString(row, side), std::wstring::npos);
    in.text = Cut(rows->GetAsciiString(row, side), kTextChars);
    if (in.compareMode == VD_MODE_BINARY_SMART)
        in.marks = Cut(rows->GetFieldString(row, side), std::wstring::npos);
    if (in.compareMode == VD_MODE_BINARY_FAST) {
        // Each side's bytes stay where its own buffer holds them, so both can be read together.
        // A file that ends before the row has none of its bytes; one that cannot be read leaves them unknown.
        auto bytesOf = [rows, row](unsigned char s, const unsigned char*& bytes) -> std::size_t {
            const std::size_t n = rows->GetRowBytes(row, s, bytes);
            const bool ended = rows->LastError == vdxBinaryResultWrapper::kBeyondEnd ||
                               rows->LastError == vdxBinaryResultWrapper::kNoBytes;
            return bytes || ended ? n : static_cast<std::size_t>(vdxBinaryResultWrapper::kBytesPerRow);
        };
        in.count0 = bytesOf(0, in.bytes0);
        in.count1 = bytesOf(1, in.bytes1);
    }

    const wxColour numberFg = kortaThemes::wxCol(colours.lineNumberPair.fg_);
    auto text = [&dc](const wxString& s, int x, int y, const wxColour& fg, const wxColour& bg) {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(bg));
        const wxSize extent = dc.GetTextExtent(s);
        dc.DrawRectangle(x, y, extent.GetWidth(), extent.GetHeight());
        dc.SetTextForeground(fg);
        dc.DrawText(s, x, y);
    };
    const int y = place.top;
    text(address, place.x + 2, y, numberFg, matchBg);
    const int x1 = place.x + dc.GetTextExtent(address).GetWidth() + 4;

    const int w = dc.GetTextExtent(wxS("A")).GetWidth();
    const int c = std::max(1, dc.GetCharWidth());
    // The marker does not depend on the fit of the hex field, which depends on where the marker ends.
    const std::wstring marker = vd::BuildBinaryPrintRow(in).marker;
    text(marker, x1 + 2, y, numberFg, matchBg);
    int right = x1 + 2 + dc.GetTextExtent(marker).GetWidth() + 2;
    in.fit = static_cast<std::size_t>(std::max(0, (place.right - (right + c)) / c));
    const vd::stBinaryPrintRow printed = vd::BuildBinaryPrintRow(in);

    wxColour previousBg = matchBg;
    auto field = [&](const std::wstring& chars, const std::vector<vd::PrintColour>& kinds, bool shownChars) {
        const wxSize extent = dc.GetTextExtent(chars);
        const int start = right + extent.GetHeight() + 2;
        right += extent.GetWidth();
        for (std::size_t k = 0; k < chars.size(); ++k) {
            const vd::PrintColour kind = k < kinds.size() ? kinds[k] : vd::PrintColour::KeepPrevious;
            wxColour fg = matchFg, bg = previousBg;
            if (kind == vd::PrintColour::Match)
                bg = matchBg;
            else if (kind == vd::PrintColour::Difference) {
                fg = diffFg;
                bg = diffBg;
            }
            previousBg = bg;
            const wchar_t ch = shownChars ? vd::ShownByteChar(chars[k]) : chars[k];
            text(wxString(ch), start + 3 + static_cast<int>(k) * w, y, fg, bg);
        }
    };
    field(printed.hexField, printed.hexColours, false);
    field(in.text, printed.textColours, true);
    return true;
}
