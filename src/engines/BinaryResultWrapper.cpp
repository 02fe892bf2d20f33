// The rows of a binary session's hex view and the difference marks behind them.
#include "engines/BinaryResultWrapper.h"

#include <wx/intl.h>
#include <wx/string.h>

#include <algorithm>
#include <cstring>

#include "engines/BinaryFile.h"
#include "foundation/compare/CompareMode.h"
#include "model/Result.h"

namespace {

constexpr std::uint64_t kUnknownLength = ~std::uint64_t{0};
constexpr std::int64_t kRow = vdxBinaryResultWrapper::kBytesPerRow;

wxString Tr(const char* text) { return wxGetTranslation(text); }

} // namespace

vdxBinaryResultWrapper::vdxBinaryResultWrapper(int iCompareMode, bool bAlwaysMatching,
                                               const vdxBinaryPanes* pPanes)
    : m_pPanes(pPanes), m_bSmart(iCompareMode == VD_MODE_BINARY_SMART),
      m_bAlwaysMatching(bAlwaysMatching)
{
}

vdxBinaryResultWrapper::~vdxBinaryResultWrapper()
{
    for (Side& side : m_side)
        if (side.file)
            side.file->SetReader(nullptr);
}

void vdxBinaryResultWrapper::TakeFile(Side& side, vdxBinaryFile* file)
{
    if (side.file && side.file != file)
        side.file->SetReader(nullptr);
    side.file = file;
    side.buffer = nullptr;
    if (!file)
        return;
    file->SetReader(this);
    side.buffer = file->GetBuffer(&side.size, nullptr, nullptr, 0, 0);
}

bool vdxBinaryResultWrapper::Init(CResult* pResult, vdxBinaryFile* pFile0, vdxBinaryFile* pFile1,
                                  bool bAlwaysMatching)
{
    m_bAlwaysMatching = bAlwaysMatching;
    const int frame = m_pPanes ? m_pPanes->FrameToLoad() : -1;
    if (frame == -1 || frame == 1)
        TakeFile(m_side[0], pFile0);
    if (frame == -1 || frame == 2)
        TakeFile(m_side[1], pFile1);
    if (m_side[0].size == 0 || m_side[1].size == 0)
        LastError = kNoBytes;
    if (m_bSmart) {
        for (Side& side : m_side) {
            // A side that failed to open has no known size and gets no table.
            const std::uint64_t size = side.size == kUnknownLength ? 0 : side.size;
            side.markBytes = (size + 7) / 8;
            side.marks.reset(new unsigned char[side.markBytes]());
        }
    }
    if (!pResult || !pResult->Reset()) {
        LastError = kNoResult;
        return false;
    }
    m_nDiffLinesCount1 = 0;
    m_nDiffLinesCount2 = 0;
    // Rows a block spans as the result has always counted them: a remainder of one byte adds no row.
    auto rows = [](std::int64_t from, std::int64_t to) {
        return static_cast<int>((to - from) / kRow + ((to - from) % kRow > 1 ? 1 : 0));
    };
    for (const ChangeInfoInterface* p = pResult->GetList(); p && p->Chr() != 0; p = p->Next()) {
        stChangeInfoTemp block;
        block.From0 = p->From0();
        block.To0 = p->To0();
        block.From1 = p->From1();
        block.To1 = p->To1();
        block.chr = p->Chr();
        if (block.From0 != 0 && block.To0 != 0) {
            m_side[0].last = block;
            m_nDiffLinesCount1 += rows(block.From0, block.To0);
            FillTable(m_side[0], block.From0, block.To0);
        }
        if (block.From1 != 0 && block.To1 != 0) {
            m_side[1].last = block;
            m_nDiffLinesCount2 += rows(block.From1, block.To1);
            FillTable(m_side[1], block.From1, block.To1);
        }
    }
    LastError = kOk;
    return true;
}

void vdxBinaryResultWrapper::FillTable(Side& side, std::int64_t From, std::int64_t To)
{
    if (!m_bSmart || !side.marks || From < 1 || To < From)
        return;
    // Positions beyond the side's end (a result of other files) mark nothing.
    const auto last = static_cast<std::uint64_t>(To - 1);
    const std::uint64_t end = std::min<std::uint64_t>(last, side.markBytes * 8 - (side.markBytes ? 1 : 0));
    if (side.markBytes == 0 || static_cast<std::uint64_t>(From - 1) > end)
        return;
    std::uint64_t bit = static_cast<std::uint64_t>(From - 1);
    // The rest of the first table byte, whole bytes, then the leading bits of the last one.
    while (bit <= end && bit % 8 != 0)
        side.marks[bit / 8] |= static_cast<unsigned char>(0x80u >> (bit % 8)), ++bit;
    if (bit + 8 <= end + 1) {
        const std::uint64_t whole = (end + 1 - bit) / 8;
        std::memset(side.marks.get() + bit / 8, 0xFF, whole);
        bit += whole * 8;
    }
    for (; bit <= end; ++bit)
        side.marks[bit / 8] |= static_cast<unsigned char>(0x80u >> (bit % 8));
}

vdxBinaryResultWrapper::Side* vdxBinaryResultWrapper::SideFor(unsigned char filenum)
{
    if (filenum > 1 || !m_side[filenum].file)
        return nullptr;
    return &m_side[filenum];
}

bool vdxBinaryResultWrapper::Addr(std::int64_t str_num, unsigned char filenum, const unsigned char*& ret_addr)
{
    Side* side = SideFor(filenum);
    if (!side) {
        LastError = kNoBuffer;
        return false;
    }
    if (side->file->HasChangedSize()) {
        LastError = kChangedOnDisk;
        return false;
    }
    const unsigned char* start = nullptr;
    if (side->file->IsEntirelyMapped()) {
        start = side->buffer ? side->buffer + kRow * str_num : nullptr;
    } else {
        std::uint64_t item = static_cast<std::uint64_t>(str_num);
        side->buffer = side->file->GetBuffer(&side->size, &item, nullptr, 0, 0);
        start = side->buffer ? side->buffer + item : nullptr;
    }
    if (!side->buffer) {
        LastError = kNoBuffer;
        return false;
    }
    if (side->size == 0) {
        LastError = kNoBytes;
        return false;
    }
    if (str_num < 0 || static_cast<std::uint64_t>(kRow * str_num) > side->size - 1) {
        LastError = kBeyondEnd;
        return false;
    }
    LastError = kOk;
    ret_addr = start;
    return true;
}

std::uint64_t vdxBinaryResultWrapper::RowBytes(const Side& side, std::int64_t str_num) const
{
    const auto from = static_cast<std::uint64_t>(kRow * str_num);
    return from >= side.size ? 0 : std::min<std::uint64_t>(kRow, side.size - from);
}

std::size_t vdxBinaryResultWrapper::GetRowBytes(std::int64_t str_num, unsigned char filenum,
                                                const unsigned char*& bytes)
{
    bytes = nullptr;
    const unsigned char* row = nullptr;
    if (!Addr(str_num, filenum, row))
        return 0;
    bytes = row;
    return static_cast<std::size_t>(RowBytes(m_side[filenum], str_num));
}

const wchar_t* vdxBinaryResultWrapper::GetHexString(std::int64_t str_num, unsigned char filenum)
{
    const unsigned char* row = nullptr;
    if (!Addr(str_num, filenum, row))
        return nullptr;
    static const char kDigits[] = "0123456789ABCDEF";
    const std::uint64_t n = RowBytes(m_side[filenum], str_num);
    const std::wstring space = Tr(" ").ToStdWstring();
    s_hex.clear();
    for (std::uint64_t i = 0; i < n; ++i) {
        s_hex += static_cast<wchar_t>(kDigits[row[i] >> 4]);
        s_hex += static_cast<wchar_t>(kDigits[row[i] & 0xF]);
        s_hex += space;
    }
    return s_hex.c_str();
}

const wchar_t* vdxBinaryResultWrapper::GetAsciiString(std::int64_t str_num, unsigned char filenum)
{
    const unsigned char* row = nullptr;
    if (!Addr(str_num, filenum, row))
        return nullptr;
    const std::uint64_t n = RowBytes(m_side[filenum], str_num);
    s_ascii.clear();
    for (std::uint64_t i = 0; i < n; ++i)
        s_ascii += row[i] == 0 ? L' ' : static_cast<wchar_t>(row[i]);
    return s_ascii.c_str();
}

std::uint16_t vdxBinaryResultWrapper::RowMarks(const Side& side, std::int64_t str_num) const
{
    auto at = [&side](std::uint64_t k) -> unsigned { return k < side.markBytes ? side.marks[k] : 0u; };
    const auto first = static_cast<std::uint64_t>(2 * str_num);
    return static_cast<std::uint16_t>(at(first) << 8 | at(first + 1));
}

const wchar_t* vdxBinaryResultWrapper::GetFieldString(std::int64_t str_num, unsigned char filenum)
{
    const unsigned char* row = nullptr;
    if (!Addr(str_num, filenum, row))
        return nullptr;
    const Side& side = m_side[filenum];
    if (side.size == 0 || (m_bSmart && !side.marks)) {
        LastError = kNoMarks;
        return nullptr;
    }
    const std::uint16_t marks = m_bSmart ? RowMarks(side, str_num) : 0;
    const std::wstring differs = Tr("!").ToStdWstring(), matches = Tr("=").ToStdWstring();
    const std::uint64_t n = RowBytes(side, str_num);
    s_field.clear();
    for (std::uint64_t i = 0; i < n; ++i)
        s_field += (marks >> (15 - i) & 1) ? differs : matches;
    return s_field.c_str();
}

const wchar_t* vdxBinaryResultWrapper::GetAddr(std::int64_t str_num, unsigned char filenum, int base)
{
    if (filenum > 1) {
        LastError = kNoBuffer;
        return nullptr;
    }
    Side& side = m_side[filenum];
    const std::wstring shown = !side.file ? std::wstring()
                               : m_pPanes  ? m_pPanes->PaneFileName(filenum + 1)
                                           : side.file->GetFilePath();
    if (side.file && !shown.empty() && !side.file->HasChangedSize()) {
        if (!side.file->IsEntirelyMapped())
            side.buffer = side.file->GetBuffer(&side.size, nullptr, nullptr, 0, 0);
    } else {
        side.buffer = nullptr;
    }
    if (!side.buffer) {
        LastError = side.file && side.file->HasChangedSize() ? kChangedOnDisk : kNoBuffer;
        return nullptr;
    }
    if (side.size == 0) {
        LastError = kNoBytes;
        return nullptr;
    }
    if (str_num < 0 || static_cast<std::uint64_t>(kRow * str_num) > side.size - 1) {
        LastError = kBeyondEnd;
        return nullptr;
    }
    const auto offset = static_cast<unsigned long long>(kRow * str_num);
    wxString digits;
    if (base == 10)
        digits = wxString::Format(Tr("%ld"), static_cast<long>(offset));
    else if (base == 16)
        digits = wxString::Format("%llx", offset);
    szAddr.clear();
    const std::wstring zero = Tr("0").ToStdWstring();
    for (std::size_t k = digits.length(); k < vdxBinaryResultWrapper::kAddressDigits; ++k)
        szAddr += zero;
    szAddr += digits.ToStdWstring();
    LastError = kOk;
    return szAddr.c_str();
}

bool vdxBinaryResultWrapper::GetLastBlockRange(unsigned char filenum, unsigned long& From, unsigned long& To) const
{
    const stChangeInfoTemp& last = m_side[filenum == 1 ? 1 : 0].last;
    From = static_cast<unsigned long>(filenum == 1 ? last.From1 : last.From0);
    To = static_cast<unsigned long>(filenum == 1 ? last.To1 : last.To0);
    return From != 0 && To != 0;
}

void vdxBinaryResultWrapper::CloseFile(unsigned char btFileNum)
{
    Side& side = m_side[btFileNum == 1 ? 0 : 1];
    if (side.file)
        side.file->SetReader(nullptr);
    side.file = nullptr;
    side.buffer = nullptr;
    side.size = 0;
    // The compare ends with either file: no byte of the kept one differs any more, and no block is left to
    // walk to. The mark tables stay (zeroed) for readers that ask a row's marks.
    for (Side& s : m_side) {
        if (s.marks)
            std::memset(s.marks.get(), 0, s.markBytes);
        s.last.Clear();
    }
    m_nDiffLinesCount1 = 0;
    m_nDiffLinesCount2 = 0;
}

unsigned char vdxBinaryResultWrapper::AdjustBytesToRead(std::uint64_t dwBytesCount, std::int64_t dwStart,
                                                        unsigned char btBytesToRead)
{
    const auto from = static_cast<std::uint64_t>(kRow * dwStart);
    if (from >= dwBytesCount)
        return 0;
    return static_cast<unsigned char>(std::min<std::uint64_t>(btBytesToRead, dwBytesCount - from));
}
