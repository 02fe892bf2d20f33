// Text of one table cell (narrow and wide) and the length of a cell inside a parsed table row.
#pragma once

#include <cstdint>

// provisional until the table area lands: the fields of a parsed row that cell measuring reads.
struct CellItem {
    std::uint64_t _ulAuxPos = 0; // bits 16-31 the cell's offset in the row text (0xFFFF none), bits 0-2 delimiters
};
struct TableRow {
    unsigned char ucRowDataNew = 0;           // line-terminator bits: the row ends with CR, LF or both
    unsigned short ushCellsCount = 0;
    unsigned short ushTotalRowLength = 0;     // terminators included; 0xFFFF unknown
    CellItem* pCells = nullptr;
};

namespace korta_util {

class CellDataA {
public:
    CellDataA(const char* psCellData = nullptr, unsigned short ushLength = 0);
    CellDataA(const CellDataA& src);
    CellDataA& operator=(const CellDataA& src);
    ~CellDataA();
    void InitWithAString(const char* psCellData, unsigned short ushLength);

    char* cellData_ = nullptr;
    unsigned short cellDataLength_ = 0;
};

class CellDataW {
public:
    CellDataW(const wchar_t* pwsCellData = nullptr, unsigned short ushLength = 0);
    CellDataW(const CellDataW& src);
    CellDataW& operator=(const CellDataW& src);
    ~CellDataW();
    // Decodes UTF-8 bytes; the length field keeps the byte count.
    void InitWithAString(const char* psCellData, unsigned short ushLength);

    wchar_t* cellData_ = nullptr;
    unsigned short cellDataLength_ = 0;
};

// Characters of the cell, with or without the delimiters that end it.
unsigned short GetCellLength(const TableRow& rowData, unsigned short ushCurrCellNum, bool bWithDelimiter);

} // namespace korta_util
