// CTextEditing: the editing of a text session, which its controller owns: the small editing commands (delete
// a line, paste enabling, manual alignment, the highlighting mode), a line edited in place and written as a
// merge step, edits written straight into the line tables with their own undo and redo, and the compare's
// blocks and alignment points following the lines an edit put in or took out.
#pragma once

#include <string>
#include <vector>

#include "model/BlockLineMoves.h"
#include "text/EditUndoList.h"

class CTextModes;
struct LineTableItem;

class CTextEditing {
public:
    explicit CTextEditing(CTextModes& tm) : m_tm(tm) {}
    CTextEditing(const CTextEditing&) = delete;
    CTextEditing& operator=(const CTextEditing&) = delete;

    // ---- editing support (TextEditingSupport.cpp) ----
    void EditDeleteSelectedLine();
    int CanDeleteLine();
    int GetPasteEnabled(int bContextMenu);
    // Manual alignment: the cursor line of the active pane becomes that pane's alignment point, and once the
    // points are complete the session compares again with them; the reset drops them all.
    void AlignManually();
    void ResetAlignment();
    // Switches the intra-line highlighting (0 character, 1 word, 2 line) and fills the views again.
    void ChangeHLM(int iNewHighlightingMode);
    // Keeps the cursor line so that the compare after a relation-lines switch shows it again.
    void SetRelModeChangeData();
    // Whether a line of a file may be copied under the current show filter.
    int IsLineValidToCopy(unsigned char btFileNum, int nLineNum);

    // ---- in-place editing (TextEditing.cpp; file numbers 0 to 3 as the line tables count them) ----
    // The line-table file a pane's edits go to in the current pair; 255 for no pane.
    unsigned char EditFileOfPane(int pane) const;
    // Whether the lines of a file may be edited: it is loaded and not the pane kept read-only for merges.
    bool IsEditAllowed(unsigned char btFile);
    // The stored text (terminator included) and real line of a row of a file; false for a filler row.
    bool GetEditLineData(unsigned char btFile, int row, int& nRealLine, std::string& sStoredLine);
    // Writes an edited row of a file into its table as a merge step, which merge undo takes back, and
    // compares again; false when nothing was written.
    bool WriteEditedLine(unsigned char btFile, int row, const std::string& sStoredLine);
    // The same for an edit that spans lines: rows firstRow..lastRow (real lines at both ends) become `lines`,
    // each with its terminator, in one undo step.
    bool WriteEditedLines(unsigned char btFile, int firstRow, int lastRow, const std::vector<std::string>& lines);

    // ---- edits written straight into the line tables (TextEditingLines.cpp) ----
    // Real lines firstReal..lastReal of a file become `lines` (terminators included): one undo step, no
    // compare. `before` is the caret the step's undo puts back. False when nothing changed or the file takes
    // no edit (large-file tables take edits as merges).
    bool ReplaceLines(unsigned char file, int firstReal, int lastReal, const std::vector<std::string>& lines,
                      const stEditCaret& before);
    // The characters from position startPos of real line startReal to endPos of endReal become `text`, which
    // may hold line breaks; `caret` comes back behind the inserted text.
    bool ReplaceText(unsigned char file, int startReal, int startPos, int endReal, int endPos, const std::string& text,
                     stEditCaret& caret);
    // Text to paste at a real line with its line breaks made the line's own (or those of the lines above).
    std::string WithFileLineBreaks(unsigned char file, int realLine, const std::string& text);
    // The characters of such a range, the line breaks between its lines included.
    std::string TextOfRange(unsigned char file, int startReal, int startPos, int endReal, int endPos);
    // Takes back the newest edit step (or does again the newest undone one); `now` is the caret before, which
    // the opposite step keeps; `caret` comes back where the step puts it. False when there is no such step.
    bool UndoEdit(const stEditCaret& now, stEditCaret& caret);
    bool RedoEdit(const stEditCaret& now, stEditCaret& caret);
    bool CanRedoEdit() const;
    // The session's undo and redo of edits, with the caret the frame keeps: an edit step is taken back before
    // any merge made before it; a merge newer than the edits goes first (false here).
    bool UndoEditStep();
    bool RedoEditStep();
    bool NextUndoIsEdit() const;
    // A file's edits can no longer be taken back (saved, read again); a merge step stands between edits.
    void RemoveUndoLines(unsigned char file);
    void AddMergeUndoEntry(unsigned char frame);
    CEditUndoList& EditUndo();
    CEditUndoList& EditRedo();

private:
    // The body of the two edit writes: one stored line, or `pLines` over firstRow..lastRow.
    bool WriteEdit(unsigned char btFile, int firstRow, int lastRow, const std::string& sStoredLine,
                   const std::vector<std::string>* pLines);
    LineTableItem* EditRecord(unsigned char file, int realLine);
    // The record a line is put after or taken out behind: EditRecord's, or the table's head for line 0.
    LineTableItem* EditAnchor(unsigned char file, int realLine);
    bool CanEditTables(unsigned char file);
    void StoreLineText(unsigned char file, int realLine, unsigned char edited, const std::string& text);
    // `pair`: in a three-way session the copy of `after` in the other table of the middle file, null to have it
    // looked up; set to the new line's copy, for the next line put after this one. `putBack`: the undo entry of
    // a line taken out, which comes back as it was; without it the line is one inserted by editing.
    LineTableItem* InsertLineAfter(unsigned char file, LineTableItem* after, int afterLine, const std::string& text,
                                   LineTableItem*& pair, const stEditUndoItem* putBack = nullptr);
    // Lines of one file an edit put in place of others: from real line `first`, `newCount` lines where
    // `oldCount` were, done by `lineMoves` line insertions and removals.
    struct stEditSpan {
        int first = 0;
        int oldCount = 0;
        int newCount = 0;
        int lineMoves = 0;
        // Widens the span over a line an edit step changed, took out or put back (numbers as they are then).
        void Changed(int line);
        void TakenOut(int line);
        void PutBackAfter(int line);
    };
    // The views after an edit: when lines came or went, the rows around `span` rebuilt (all rows without
    // one), else the changed lines' highlights.
    void AfterTableEdit(unsigned char file, bool linesMoved, const stEditSpan* span, int firstChanged,
                        int lastChanged);
    // A line put in at real line `line` of `file` (or taken out of it): the compare's blocks and the manual
    // alignment points follow their lines; `intoBlock`: a line put back into the block it was taken out of.
    // Lines that come or go in a run are renumbered as one, before the rows are built again (ApplyLineMoves;
    // TextEditingLineMoves.cpp).
    void LineMoved(unsigned char file, int line, bool inserted, bool intoBlock = false);
    void ApplyLineMoves();
    bool ApplyEditStep(CEditUndoList& from, CEditUndoList& into, const stEditCaret& now, stEditCaret& caret);

    // The controller owns the component, so it outlives it. The edit undo and redo lists stay the
    // controller's: its merges and saves drop edit steps as well.
    CTextModes& m_tm;
    // The run of lines moved since the blocks were last renumbered, and its file.
    vd::stLineMove m_lineMove;
    unsigned char m_lineMoveFile = 0;
};
