// The edit undo list of a text session: the steps that take back edits made in the panes, one line each.
#pragma once

#include <string>
#include <vector>

// One line change of an edit step: how to put one line of one line-table file back.
struct stEditUndoItem {
    int nLineNumber = 0;             // real line the entry acts on (kind 1: the line it comes back after)
    unsigned char btFrameNumber = 0; // line-table file: 0 and 1 the first pair, 2 and 3 the second
    unsigned char btUndoType = 0;    // 1 an edit's entry; 0 marks a merge step, which the merge store takes back
    std::string psLineToRestore;     // the saved line, working UTF-8 with its terminator
    unsigned char btRestoreEdited = 0; // the line's edited flag given back with its text
    // Kind 1: what the line record held when the line was taken out, for it to come back as it was.
    unsigned char btRestoreLineData = 0;
    unsigned nRestoreResultNumber = 0;
    unsigned nRestoreTwinResult = 0; // the same for the copy of a three-way middle line
    unsigned char btRestoreInBlock = 0; // the line was one of a difference block's lines
    unsigned char btRestoreDiff = 0;     // its difference state and block symbol as the compare left them
    char cRestoreSymb = 0;
    unsigned char btRelationalLinesMode = 0;
    unsigned nBlockID = 0;           // the step; every entry of one edit carries the same id
    unsigned char btRestoreLine = 0; // 0 give the line its saved text, 1 put it back as a new line, 2 take line out
    // The caret when the entry was recorded; only the step's first entry carries it (btCursorDataSet 1).
    unsigned char btCursorDataSet = 0;
    unsigned char btCursorFile = 0;
    int nRealLine = 0;
    int nCursorPos = 0;
};

enum : unsigned char { VD_UNDO_RESTORE_TEXT = 0, VD_UNDO_PUT_BACK = 1, VD_UNDO_TAKE_OUT = 2 };

// Where the caret of an edit step stands: a file, a real line and a character position in it.
struct stEditCaret {
    unsigned char file = 255;
    int realLine = 0;
    int pos = 0;
};

class CEditUndoList {
public:
    // 1 for an empty list, else the newest entry's id + 2: ids are odd and rise along the list.
    unsigned GetUndoNextBlockID() const;
    // Appends an entry at the tail (the newest); the first entry of a step takes the caret.
    void Append(stEditUndoItem item, const stEditCaret* caret);
    // A merge step stands between edits: edits older than it wait until the merge store took it back.
    void AddMergeMarker(unsigned char frame);
    // Takes the newest step's entries out, newest first; false when the tail is no edit (empty, or a merge
    // marker, which stays for the merge store's undo to take away with TakeMergeMarker).
    bool TakeNewestBlock(std::vector<stEditUndoItem>& newestFirst);
    // Takes the merge marker at the tail away; false when the tail is no marker.
    bool TakeMergeMarker();
    // The tail is an edit step (a marker with no merge behind it any more stands for nothing).
    bool NextIsEdit(bool mergeStepsLeft) const;
    // Bit n set for every line-table file n that has edit entries.
    unsigned char GetUndoFrames() const;
    // Drops every entry of one file, keeping the others' order (its file was saved or read again).
    void RemoveFileFromUndo(unsigned char file);
    void Clear() { m_items.clear(); }
    bool Empty() const { return m_items.empty(); }
    const std::vector<stEditUndoItem>& Items() const { return m_items; }

private:
    std::vector<stEditUndoItem> m_items; // oldest first
};
