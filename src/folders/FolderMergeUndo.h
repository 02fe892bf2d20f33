// The folder-mode undo list: what a folder session wrote to each pane, and the panes' remote account ids.
#pragma once

#include <wx/string.h>

// Longest path a record keeps, in characters (the record's arrays hold one more for the end).
inline constexpr int kUndoPathMax = 4095;

struct stDMSUndoRedo {
    unsigned char btOperation = 0;
    unsigned char btDSTFrame = 0;
    unsigned char btSRCFrame = 0; // 0 without a source
    wchar_t wcszDSTFileName[kUndoPathMax + 1] = {0};
    wchar_t wcszSRCFileName[kUndoPathMax + 1] = {0};
    stDMSUndoRedo* pNext = nullptr;
};

// Copies a path into a record's array, cut to its first kUndoPathMax characters.
void vdSetUndoPath(wchar_t (&dst)[kUndoPathMax + 1], const wxString& sPath);

class CDMSUndoRedo {
public:
    CDMSUndoRedo() = default;
    virtual ~CDMSUndoRedo();
    CDMSUndoRedo(const CDMSUndoRedo&) = delete;
    CDMSUndoRedo& operator=(const CDMSUndoRedo&) = delete;

    // Appends a copy of the record; 1 on success.
    int AddElement(stDMSUndoRedo stItem);
    // The record at a position from the head (0 first); 1 when there is one.
    int GetElementByNum(int nCounter, stDMSUndoRedo& stItem) const;
    void DeleteDMSUndoRedo();
    void InitVariables(int bResetAccounts);
    // A null argument leaves that pane's account id alone.
    void SetAccounts(const wchar_t* pcszAccount1, const wchar_t* pcszAccount2, const wchar_t* pcszAccount3);
    void GetAccounts(wxString& szAccount1, wxString& szAccount2, wxString& szAccount3) const;
    int IsItemInDMSUndoRedo(const wchar_t* tcszItem, unsigned char btFrame) const;
    // With a path the first record of the pane with it goes; with null every record of the pane.
    void RemoveItemFromDMSUndoRedo(const wchar_t* tcszItem, unsigned char btFrame);
    int Count() const { return m_nCounter; }

private:
    stDMSUndoRedo* m_pstDMSUndoRedoCurr = nullptr;
    stDMSUndoRedo* m_pstDMSUndoRedoHead = nullptr;
    int m_nCounter = 0;
    wxString m_sAccountID1, m_sAccountID2, m_sAccountID3;
};
