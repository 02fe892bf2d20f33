// The paint sections of a hex-view row and the navigated difference's place in a row.
#include "textview/BinaryModePainter.h"

#include "themes/CompareColours.h"
#include "foundation/compare/CompareMode.h"

namespace vd {
namespace {

const kortaThemes::Color kBlack(0, 0, 0);
const kortaThemes::Color kWhite(255, 255, 255);
// A byte in the hexadecimal column: two digits and a space.
constexpr std::size_t kHexCharsPerByte = 3;

wchar_t Shown(wchar_t c) { return c == L'\t' || c == L'\n' || c == L'\r' ? L' ' : c; }

} // namespace

CBinaryModePainter::CBinaryModePainter(int compareMode, bool filePreviewMode, const tagRECTVDX& lineRect)
    : m_filePreviewMode(filePreviewMode), m_lineRect(lineRect), m_compareMode(compareMode)
{
}

void CBinaryModePainter::Append(const std::wstring& text, const kortaThemes::Color& fg, const kortaThemes::Color& bg,
                                Column type)
{
    PaintSection section;
    section.m_paintText = text;
    section.m_foregroundColor = fg;
    section.m_backgroundColor = bg;
    section.columnType = type;
    m_paintSections.push_back(section);
}

void CBinaryModePainter::GetColorsForDiffType(const kortaThemes::Theme* curTheme, BinaryCharDiffState diffTypeIn,
                                              kortaThemes::Color& foreGround, kortaThemes::Color& backGround)
{
    const auto& binary = kortaThemes::GetCompare(curTheme).binaryCompare;
    switch (diffTypeIn) {
    case MATCHING:
        foreGround = binary.matchText.fg_, backGround = binary.matchText.bg_;
        break;
    case DIFFERENT:
        foreGround = binary.differenceText.fg_, backGround = binary.differenceText.bg_;
        break;
    case DIFFBLOCKNAVIGATION:
        foreGround = binary.mergeBlock.fg_, backGround = binary.mergeBlock.bg_;
        break;
    default:
        foreGround = kBlack, backGround = kWhite;
    }
}

void CBinaryModePainter::AddText(const kortaThemes::Theme* curTheme, const TextLineInfo& textInfo)
{
    const auto& colours = kortaThemes::GetCompare(curTheme);
    if (textInfo.columnType == LINE_HEXADDRESS) {
        const auto& number = colours.binaryCompare.lineNumberPair;
        Append(textInfo.currentFrameText, number.fg_,
               textInfo.selectedLine ? colours.binaryCompare.activeLineBackground : number.bg_, LINE_HEXADDRESS);
        Append(L" ", colours.binaryCompare.matchText.fg_, colours.binaryCompare.matchText.bg_, GAP);
    } else if (textInfo.columnType == TEXT_HEXCHARLINE) {
        SequenceTextIntoPaintSections(curTheme, textInfo);
    }
}

void CBinaryModePainter::SequenceTextIntoPaintSections(const kortaThemes::Theme* curTheme, TextLineInfo textInfo)
{
    const std::wstring& text = textInfo.currentFrameText;
    if (text.empty())
        return;
    const auto& colours = kortaThemes::GetCompare(curTheme);
    const auto& active = colours.textCompare.activeLine;
    if (m_filePreviewMode) {
        std::wstring shown = text;
        for (wchar_t& c : shown)
            c = Shown(c);
        const kortaThemes::Color& fg = textInfo.selectedLine ? active.fg_ : kBlack;
        const kortaThemes::Color& bg = textInfo.selectedLine ? active.bg_ : kWhite;
        Append(textInfo.hexString, fg, bg, TEXT_HEXCHARLINE);
        Append(shown, fg, bg, ACTUAL_FILE_TEXT);
        return;
    }
    auto stateOf = [&](std::size_t i) {
        const auto at = static_cast<int>(i);
        if (textInfo.bNoCompareLoad)
            return MATCHING;
        if (textInfo.diffBlockStart >= 0 && textInfo.diffBlockStart <= at && at <= textInfo.diffBlockEnd)
            return DIFFBLOCKNAVIGATION;
        if (m_compareMode == VD_MODE_BINARY_FAST) {
            // Either row may hold fewer bytes than its characters ask for (a short last row): no byte, no match.
            const bool same = i < textInfo.bytes.size() && i < textInfo.otherBytes.size() &&
                              textInfo.bytes[i] == textInfo.otherBytes[i];
            return same ? MATCHING : DIFFERENT;
        }
        if (m_compareMode == VD_MODE_BINARY_SMART) {
            const wchar_t mark = i < textInfo.smartModeCompareString.size() ? textInfo.smartModeCompareString[i] : 0;
            return mark == L'=' ? MATCHING : mark == L'!' ? DIFFERENT : NEUTRAL;
        }
        return NEUTRAL;
    };
    PaintSection hexRun, charRun;
    hexRun.columnType = TEXT_HEXCHARLINE;
    charRun.columnType = ACTUAL_FILE_TEXT;
    std::vector<PaintSection> charRuns;
    BinaryCharDiffState runState = NEUTRAL;
    std::size_t emitted = 0;
    auto closeRuns = [&]() {
        emitted += hexRun.m_paintText.size();
        m_paintSections.push_back(hexRun);
        charRuns.push_back(charRun);
        hexRun.m_paintText.clear();
        charRun.m_paintText.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const BinaryCharDiffState state = stateOf(i);
        const bool started = runState != NEUTRAL;
        const bool changed = started && state != runState;
        if (changed)
            closeRuns();
        if (i * kHexCharsPerByte < textInfo.hexString.size())
            hexRun.m_paintText += textInfo.hexString.substr(i * kHexCharsPerByte, kHexCharsPerByte);
        charRun.m_paintText += Shown(text[i]);
        if (changed || !started) {
            runState = state;
            kortaThemes::Color fg, bg;
            GetColorsForDiffType(curTheme, state, fg, bg);
            hexRun.m_foregroundColor = charRun.m_foregroundColor = textInfo.selectedLine ? active.fg_ : fg;
            hexRun.m_backgroundColor = charRun.m_backgroundColor = textInfo.selectedLine ? active.bg_ : bg;
        }
    }
    closeRuns();
    std::wstring gap(emitted < kHexColumnChars ? kHexColumnChars - emitted : 0, L' ');
    gap.append(kColumnGapChars, L' ');
    Append(gap, colours.binaryCompare.matchText.fg_, colours.binaryCompare.matchText.bg_, GAP);
    m_paintSections.insert(m_paintSections.end(), charRuns.begin(), charRuns.end());
}

void CBinaryModePainter::RowDiffBlock(long long pos, long long end, long long rowStart, long long length, int& first,
                                      int& last)
{
    first = last = -1;
    if (pos < 0 || end < 0 || rowStart + length < pos)
        return;
    first = static_cast<int>(pos < rowStart ? 0 : pos - rowStart);
    last = static_cast<int>(end - rowStart > length ? length : end - rowStart);
}

} // namespace vd
