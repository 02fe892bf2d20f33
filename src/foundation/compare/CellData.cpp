// Cell texts that own a terminated copy, and measuring a cell in a parsed row.
#include "foundation/compare/CellData.h"

#include <algorithm>
#include <cstring>

#include "foundation/encoding/EncodingTable.h"
#include "foundation/encoding/LineTerminators.h"
#include "foundation/encoding/UnicodeConverter.h"

namespace korta_util {

namespace {

constexpr unsigned kNoOffset = 0xFFFF;
constexpr unsigned short kUnknownRowLength = 0xFFFF;

template <typename Unit> Unit* CopyPadded(const Unit* src, unsigned short length)
{
    auto* p = new Unit[static_cast<std::size_t>(length) + 1]();
    for (unsigned short i = 0; i < length && src[i]; ++i)
        p[i] = src[i];
    return p;
}

unsigned CellOffset(const CellItem& cell) { return static_cast<unsigned>((cell._ulAuxPos >> 16) & 0xFFFF); }
unsigned CellDelimiters(const CellItem& cell) { return static_cast<unsigned>(cell._ulAuxPos & 0x7); }

} // namespace

CellDataA::CellDataA(const char* psCellData, unsigned short ushLength) { InitWithAString(psCellData, ushLength); }

CellDataA::CellDataA(const CellDataA& src) { InitWithAString(src.cellData_, src.cellDataLength_); }

CellDataA& CellDataA::operator=(const CellDataA& src)
{
    if (this != &src)
        InitWithAString(src.cellData_, src.cellDataLength_);
    return *this;
}

CellDataA::~CellDataA() { delete[] cellData_; }

void CellDataA::InitWithAString(const char* psCellData, unsigned short ushLength)
{
    delete[] cellData_;
    cellData_ = nullptr;
    cellDataLength_ = 0;
    if (!psCellData)
        return;
    cellData_ = CopyPadded(psCellData, ushLength);
    cellDataLength_ = ushLength;
}

CellDataW::CellDataW(const wchar_t* pwsCellData, unsigned short ushLength)
{
    if (pwsCellData && ushLength > 0) {
        cellData_ = CopyPadded(pwsCellData, ushLength);
        cellDataLength_ = ushLength;
    }
}

CellDataW::CellDataW(const CellDataW& src) : CellDataW(src.cellData_, src.cellDataLength_) {}

CellDataW& CellDataW::operator=(const CellDataW& src)
{
    if (this == &src)
        return *this;
    delete[] cellData_;
    cellData_ = nullptr;
    cellDataLength_ = 0;
    if (src.cellData_ && src.cellDataLength_ > 0) {
        cellData_ = CopyPadded(src.cellData_, src.cellDataLength_);
        cellDataLength_ = src.cellDataLength_;
    }
    return *this;
}

CellDataW::~CellDataW() { delete[] cellData_; }

void CellDataW::InitWithAString(const char* psCellData, unsigned short ushLength)
{
    delete[] cellData_;
    cellData_ = nullptr;
    cellDataLength_ = 0;
    if (!psCellData || ushLength == 0)
        return;
    cellData_ = new wchar_t[static_cast<std::size_t>(ushLength) + 1]();
    int count = vdUnicodeConverter::vdMultiByteToWideCharConv(ENC_UTF8, 0, psCellData, ushLength, cellData_, ushLength);
    cellData_[count] = 0;
    cellDataLength_ = ushLength;
}

unsigned short GetCellLength(const TableRow& rowData, unsigned short ushCurrCellNum, bool bWithDelimiter)
{
    if (!rowData.pCells || ushCurrCellNum >= rowData.ushCellsCount)
        return 0;
    const CellItem& cell = rowData.pCells[ushCurrCellNum];
    long offset = static_cast<long>(CellOffset(cell));
    long length = 0;
    if (ushCurrCellNum + 1 < rowData.ushCellsCount) {
        unsigned next = CellOffset(rowData.pCells[ushCurrCellNum + 1]);
        length = next == kNoOffset ? 0 : std::max(0L, static_cast<long>(next) - offset);
    } else {
        bool cr = rowData.ucRowDataNew & kLineTermCR, lf = rowData.ucRowDataNew & kLineTermLF;
        if (rowData.ushTotalRowLength == kUnknownRowLength && !cr && !lf)
            return 0;
        long end = std::max(0L, static_cast<long>(rowData.ushTotalRowLength) - (cr ? 1 : 0) - (lf ? 1 : 0));
        length = std::max(0L, end - offset);
    }
    long delimiters = static_cast<long>(CellDelimiters(cell));
    if (!bWithDelimiter && length >= delimiters)
        length -= delimiters;
    return static_cast<unsigned short>(length);
}

} // namespace korta_util
