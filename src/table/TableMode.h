// CTableMode: the table controller's data as the compare job sees it: the two sides' files, the row and column
// lists, the tables behind them and the sheets of spreadsheet inputs. The grid windows build on it.
#pragma once

#include <memory>
#include <string>

#include "foundation/text/StringList.h"
#include "table/NonTxtConverter.h"
#include "table/TableWrapper.h"

class CResult;
class CTextFile;

namespace vd {
class SessionContext;
}

class CTableMode {
public:
    explicit CTableMode(vd::SessionContext* pFrame);
    virtual ~CTableMode();
    CTableMode(const CTableMode&) = delete;
    CTableMode& operator=(const CTableMode&) = delete;

    // Whether the session's table views exist; a controller without windows has none.
    virtual bool AllIsHere(int /*iTest*/) const { return false; }
    // Shows input n's code page in its pane; nothing without windows.
    virtual void SetCodeIcon(int /*n*/) {}

    // Points side 1 or 2 at a file (a fresh file object, so a new compare reads it anew); an empty path leaves
    // the side without a file.
    void SetInputFile(int side, const std::wstring& path);
    // Takes the sheet names of spreadsheet input n from its converted sheets.
    void LoadSheets(int n, const XlsSheetMap& sheets);
    // Points input n at the text of its selected sheet (the active one, else the first); false without sheets.
    bool LoadSheet(int n, bool bReload);
    const CStringListW& GetSheetNames(int n) const { return n == 2 ? m_vwsSheetNames2 : m_vwsSheetNames1; }
    const std::wstring& GetSelectedSheet(int n) const { return n == 2 ? m_sSelectedSheet2 : m_sSelectedSheet1; }

    // The files of sides 1 and 2, null when a side has none.
    std::unique_ptr<CTextFile> m_pF1, m_pF2;
    // The row and the column lists of the last compare.
    std::unique_ptr<CResult> m_pResultRow, m_pResultCol;
    CTableWrapper m_TableWrapper;
    bool m_bJustReFill = false;
    bool m_bConvertorEnabled = false;
    bool m_bSaveAndValidate = false;
    bool m_bFirst = false, m_bSecond = false;
    int m_bFirstLoaded = 0, m_bSecondLoaded = 0;
    int m_nActiveView = 1;

private:
    vd::SessionContext* m_pFrame;
    XlsSheetMap m_mSheets1, m_mSheets2;
    CStringListW m_vwsSheetNames1, m_vwsSheetNames2;
    std::wstring m_sSelectedSheet1, m_sSelectedSheet2;
};
