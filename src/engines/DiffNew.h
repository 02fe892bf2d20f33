// The line diff engine of large-file mode: the in-memory engine's compare over lines read window by window.
#pragma once

#include "engines/Diff.h"
#include "engines/WorkingCopyReader.h"

class CTextResultWrapperNew;

// Reaches the lines of the large-file tables through their windows of 512 items; all that works on class
// numbers is the base engine's, so both engines give the same blocks for the same lines.
class CDiffNew : public CDiff {
public:
    CDiffNew(vd::SessionContext* pParentSession, const vd::stTextCompareRequest& request);

    void InitLineTables(unsigned char btFile0, unsigned char btFile1) override;
    LineTableItem* GetLineTable(int nLineNum, bool bRight, unsigned char btFile0, unsigned char btFile1) override;
    LineTableItem* ReturnToPrevItem(unsigned char btFile, int iLineNumberRight, LineTableItem* pItemCurrentR) override;
    // Hashes as the base does; a window whose swap or text could not be read ends the compare with
    // vd::kEngineDiskFailure.
    int HashLines(unsigned char btFileNum, stFileData* side) override;

protected:
    LineTableItem* FirstLine(const stFileData& f) override;
    LineTableItem* NextLine(const stFileData& f, LineTableItem* item) override;
    bool LinesStayPut() const override { return false; }
    // A class's first line is read back from its working copy rather than copied, unless the tables
    // hold edits that are not in the working copies yet.
    bool TextsArePlaced() const override;
    // The line's offset in its working copy with its pane.
    std::uint64_t PlaceOf(const stFileData& f, const LineTableItem* item) const override;
    const char* PlacedText(std::uint64_t place, unsigned length) override;

private:
    LineTableItem* FirstLineOf(unsigned char btFile);
    LineTableItem* NextLineOf(unsigned char btFile, LineTableItem* item);
    bool WindowsFailed(unsigned char btFile) const;
    CTextResultWrapperNew* Tables() const;

    CTextResultWrapperNew* m_tables = nullptr;
    CWorkingCopyReader m_reader{nullptr};
    bool m_bTextUnread = false; // a class text could not be read back from its working copy
};
