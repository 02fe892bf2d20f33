// vdSessionDetails: the state record of one compare session (slots, mode, options, Git state, outcome).
#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <list>
#include <map>
#include <memory>
#include <string>

#include "folders/FolderSettings.h"
#include "foundation/compare/CompareIgnoreRanges.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/compare/TextIgnoreOptions.h"
#include "foundation/services/CPData.h"
#include "session/FTPData.h"
#include "session/GitSessionDetails.h"
#include "session/OwnedController.h"
#include "table/NonTxtConverter.h"
#include "table/TableIgnoreOptions.h"

class CResult;
class CTextFile;
class vdxBinaryFile;
class vdxBinaryResultWrapper;
class CBinaryComparator;
class CTableMode;
class CBinModes;
class CDirModes;
class CDirResultNew;
class vdSessionFrameLink;
class vdTextCompareTarget;

// File names in session records hold at most this many wide characters (the stored form's buffers).
inline constexpr std::size_t kSessionFileNameChars = 4095;
// Per-state file counters of a folder compare.
inline constexpr std::size_t kFolderStateCounters = 60;

namespace vd::session_string {
class FieldReader;
}

class vdSessionDetails {
public:
    // Selection flags of SelectFileName: 1 lets a converted document answer its alias; 2 never the alias.
    static constexpr int kSelectDocAlias = 1;
    static constexpr int kSelectNoAlias = 2;

    vdSessionDetails(int iCompareMode, vdSessionFrameLink* pParentSession);
    // Also stores the compare objects and their count.
    vdSessionDetails(vdSessionFrameLink* pParentSession, const std::wstring& first, const std::wstring& second,
                     const std::wstring& third, int iCompareMode, int nObjectCount);
    virtual ~vdSessionDetails();
    vdSessionDetails(const vdSessionDetails&) = delete;
    vdSessionDetails& operator=(const vdSessionDetails&) = delete;

    // Mode and identity.
    int GetCompareMode() const { return m_CompareMode; }
    void SetCompareMode(int iMode) { m_CompareMode = iMode; }
    bool IsDSModes() const;
    bool IsBSModes() const;
    bool IsArchiveOpened() const;
    int GetSessionID() const { return m_nSessionID; }
    bool GetSessionProgressAborted() const { return m_bSessionProgressAborted; }
    bool GetDisableHL() const { return m_iHighlightingMode == 2; }
    bool IsLaunchedFromInternalAction() const { return m_isLaunchedFromInternalAction; }
    void SetIsLaunchedFromInternalAction(bool b) { m_isLaunchedFromInternalAction = b; }
    bool GetLoadedFromKorta() const { return m_bLoadedFromKorta; }
    void SetLoadedFromKorta(bool b) { m_bLoadedFromKorta = b; }
    const std::wstring& GetSessionUUID() const { return m_strUUID; }
    void SetSessionUUID(const std::wstring& s) { m_strUUID = s; }
    const std::wstring& GetSessionName() const { return m_strSessionName; }
    void SetSessionName(const std::wstring& s) { m_strSessionName = s; }
    vdSessionFrameLink* GetParentSession() const { return m_pParentSession; }

    // Mode controllers. The record owns every controller it made (the frame makes them on its asking) and
    // keeps them until it goes; a mode change only switches the current ones. Each Init is safe to repeat and
    // never replaces a controller; where the frame makes no such controller the slot stays null.
    // Two-way and three-way text; the current text controller starts as the two-way one.
    void InitTextModes();
    void InitGitMode();
    // The table controller of a table session.
    void InitTableMode();
    // Fast and smart binary; the current one starts as the fast one.
    void InitBinModes();
    // Two-way and three-way folder; the current one starts as the two-way one.
    void InitDirModes();
    void InitSyncModes();
    // The current text controller in modes 3 and 4, the Git controller in mode 9, otherwise null.
    vdTextCompareTarget* GetTMSGitMode() const;
    // Folder controller of a folder mode (iMode below 0: the record's own): the two-way one for 1 and 7, the
    // three-way one for 2, with the folder result tree through ppRes; null, and ppRes untouched, otherwise.
    CDirModes* GetDSModes(int iMode, CDirResultNew** ppRes = nullptr) const;
    vdTextCompareTarget* GetTextMode() const { return m_pTextMode.get(); }
    vdTextCompareTarget* GetText3Mode() const { return m_pText3Mode.get(); }
    vdTextCompareTarget* GetGitMode() const { return m_pGitMode.get(); }
    CDirModes* GetDirMode() const { return m_pDirMode.get(); }
    CDirModes* GetDir3Mode() const { return m_pDir3Mode.get(); }
    CDirModes* GetSyncMode() const { return m_pSyncMode.get(); }
    CTableMode* GetTableMode() const { return m_pTableMode.get(); }
    CBinModes* GetBinModeFast() const { return m_pBinModeFast.get(); }
    CBinModes* GetBinModeSmart() const { return m_pBinModeSmart.get(); }
    // The current controllers, which the frame switches with the compare mode: each must be null or one of
    // the owned controllers of its kind (anything else is refused and leaves the current one).
    vdTextCompareTarget* GetCurrentTextMode() const { return m_pNewTextMode; }
    void SetCurrentTextMode(vdTextCompareTarget* p);
    CBinModes* GetBinModes() const { return m_pBinModes; }
    void SetBinModes(CBinModes* p);
    CDirModes* GetDirModes() const { return m_pDirModes; }
    void SetDirModes(CDirModes* p);
    CDirModes* GetSyncModes() const { return m_pSyncModes; }
    // The folder result trees of the folder modes and of synchronisation, made by the folder controllers.
    CDirResultNew* GetDirResult() const { return m_pDirResNEW.get(); }
    void SetDirResult(vdOwnedController<CDirResultNew> p) { m_pDirResNEW = std::move(p); }
    CDirResultNew* GetSyncResult() const { return m_pSyncResNEW.get(); }
    void SetSyncResult(vdOwnedController<CDirResultNew> p) { m_pSyncResNEW = std::move(p); }
    // Frees every controller, then the binary results, in the record's order while the record can still answer
    // them (a controller may call back into its session as it goes); the destructor does the same for what is
    // left.
    void DeleteControllers();

    // The stored form of a session (its settings string). StringToSession reads it with the layout of the
    // session type iMode (negative: the record's own mode); the type of a string is its third field (3 for
    // the empty string, -1 above 9).
    void StringToSession(const std::wstring& str, int iMode);
    void StringToSessionTXT(const std::wstring& str);
    void StringToSessionDIR(const std::wstring& str);
    void StringToSessionTable(const std::wstring& str);
    void StringToSessionBIN(const std::wstring& str);
    static int GetSessionType(const std::wstring& str, std::wstring* psSessionName);
    void SetCompareMode(const std::wstring& str) { m_CompareMode = GetSessionType(str, nullptr); }
    // The column-range text of the compare ranges (bCompare) or the ignore ranges: four "from-to:" entries,
    // "#-#:" for a range not set.
    std::wstring GetCompareIgnoreString(int bCompare) const;
    // Parses a column-range text into the compare (bCompare) or ignore ranges and their position list; 1 when
    // accepted (an empty text too), 0 when a range starts at 0 but ends elsewhere (the side is left cleared).
    // Entries are separated by ":" as stored or ";" as typed.
    int SetStructurDataFromTextCompIgnor(const std::wstring& sEditIn, int bCompare, int save, bool bShowMessage);
    // A record read from a stored string holds its column ranges as text only, while the compare and the stored
    // string take them from the columns they mark: these are made here, for ranges switched off too, so that the
    // next saving keeps them. A bad range is told only when switched on (the compare would take every column).
    void ReadStoredColumnRanges();

    // Compare objects (the inputs named when the session was opened) and their slots.
    const std::wstring& GetFirstObject() const { return m_strObject[0]; }
    const std::wstring& GetSecondObject() const { return m_strObject[1]; }
    const std::wstring& GetThirdObject() const { return m_strObject[2]; }
    int GetCompareObjectCount() const { return m_nCompareObjectCount; }
    void SetCompareObjectCount(int n) { m_nCompareObjectCount = n; }
    void SetFirstObject(const std::wstring& s) { SetObject(1, s); }
    void SetSecondObject(const std::wstring& s) { SetObject(2, s); }
    void SetThirdObject(const std::wstring& s) { SetObject(3, s); }
    void SetFirstColumnData(const std::wstring& s);
    void SetSecondColumnData(const std::wstring& s);
    void SetThirdColumnData(const std::wstring& s);

    // File slots 1..3 (other numbers address nothing).
    void CopyStringToFileName(unsigned char slot, const std::wstring& text);
    // Copies a whole name into slot 1..3, leaving its set flag alone. A name longer than a slot holds is
    // refused and the slot keeps its name: cut short, it would name another file. A null buffer empties the
    // slot. Nonzero when copied.
    int CopyBufferToFileName(unsigned char slot, const wchar_t* buffer);
    // The slots' names and set flags, kept over a re-open in another mode.
    struct stKeptInputs {
        std::array<std::wstring, 3> names;
        std::array<bool, 3> set{};
    };
    stKeptInputs KeepInputs() const;
    // Each slot the re-open left empty and unset whose kept name was set takes that name and flag again.
    void RestoreKeptInputs(const stKeptInputs& kept);
    // A slot holding the text converted from an office or PDF document gets the document's name back (when
    // set), and with bClose is emptied. False, and nothing changes, for any other slot.
    bool RestoreDocumentName(unsigned char slot, bool bClose);
    // Sets the slot's name (cut to the record's capacity) and its flag (raised when not empty).
    void SetFileName(int slot, const std::wstring& name);
    const std::wstring& GetFileName(int slot) const;
    bool IsFileNameSet(int slot) const;
    void SetFileNameSet(int slot, bool b);
    // Sets alias 1..3 and raises its flag.
    void SetAlias(int slot, const std::wstring& alias);
    const std::wstring& GetAlias(int slot) const;
    bool IsAliasSet(int slot) const;
    void ResetAliasData(int slot);
    void ResetNamesData(unsigned char slot);
    // What describes the input of a slot besides its name, file date and encoding (which belong to the
    // loaded file): set flag, start folders, folder and archive, converted document, web page, title and
    // remote data. Two slots exchange it when the user flips their panes.
    struct stSlotInput {
        int bFileNameSet = 0;
        std::wstring sInitDir, sInitDirF;
        int bDir = 0, iArcType = 0;
        std::wstring sArcPath, sUnArcPath;
        unsigned short wNonTXT = 0;
        std::wstring sNonTXTPath;
        int bPagePath = 0;
        std::wstring sPagePath;
        int bAliasPath = 0;
        std::wstring sAliasPath;
        int bFTPFile = 0;
        stVDFTPData stFTPData;
    };
    stSlotInput GetSlotInput(int slot) const;
    void SetSlotInput(int slot, const stSlotInput& input);
    // The encoding of the slot a number names, read through the frame's current record.
    korta_util::CVD_CPData& GetCPUsingNum(unsigned char num, bool bNumIsPane);
    // The name to show or store for a slot.
    std::wstring SelectFileName(unsigned char slot, int iFlags) const;
    // Maps a slot's path to its form in the path-history combos; see the source for the rules.
    bool SelectFileName(const std::wstring& name, std::wstring& newName, int& bFromRemote, unsigned char slot) const;
    // Checks that every plainly named slot exists; clears the flags of the missing ones and says so once.
    void CheckNames(bool* pbHtml1 = nullptr, bool* pbHtml2 = nullptr, bool* pbHtml3 = nullptr);
    // The source document behind a converted slot.
    const std::wstring& GetNonTXTName(int slot) const;

    // Office and PDF documents in slots (SessionDetailsNonTxt.cpp). A document slot's working name is the
    // text file converted from it, in the session's private folder; the document's own name is kept apart.
    // The slot number 255 with bGitBaseFile addresses the Git base file.
    static constexpr unsigned char kGitBaseSlot = 255;
    static constexpr unsigned short kAllNonTXTKinds = 7;
    // A word-processing document: its save takes no text back into it.
    static constexpr unsigned short kWordDocumentKind = 1;
    // 1 document, 2 spreadsheet, 4 PDF, 0 plain text, by the extension in any case.
    static unsigned short GetNonTXTType(const std::wstring& name);
    void SetNonTXTName(unsigned char btFrameNum, const wchar_t* name);
    // Clears the kinds wType names in the slot, its document name with bPaths, and its remembered date.
    void ResetNonTXTData(unsigned short wType, unsigned char btFrameNum, bool bPaths);
    // Whether the settings forbid converting that kind (documents: bit 1 of m_iNonTXTParsingState; PDF: bit 4).
    bool IsForbiddenParsing(unsigned short wType) const;
    // Converts the slot's document (ptcszExistingNonTXTName, else the slot's working name) into
    // ptcszExistingName or a new temporary file of the session and makes that the slot's working name. 1 when
    // the slot is ready (a plain file too), 0 when conversion is forbidden or failed; a failure leaves the
    // slot as it was. Bit 1 of btLiteMode takes the earlier conversion as it stands and keeps quiet about a
    // document without text. Messages reach the user through the prompt, from any thread.
    int OpenNonTXTFile(unsigned char btFrameNum, unsigned short& wType, const wchar_t* ptcszExistingNonTXTName,
                       const wchar_t* ptcszExistingName, bool bIgnoreOpened, bool bFromThread,
                       unsigned char btLiteMode, std::wstring* psOutNewPath, XlsSheetMap* pmXlsSheets,
                       bool bGitBaseFile);
    // With bSelectName (and no sheet map) the document is the slot's own document name; then as above.
    int IsNonTXTOpened(unsigned char btFrameNum, unsigned short& wType, bool bSelectName,
                       const wchar_t* ptcszExistingName, bool bIgnoreOpened, bool bFromThread,
                       const wchar_t* ptcszExistingNonTXTName, unsigned char btLiteMode, std::wstring* psOutNewPath,
                       XlsSheetMap* pmXlsSheets, bool bGitBaseFile);
    // Writes the slot's edited text file back into its document: 1 written, 0 when nothing was written
    // because it is a plain slot or conversion is forbidden, -1 when the write failed.
    int IsNonTXTSaved(unsigned char btFrameNum, unsigned short wType);
    // Points the file at the name with its state reset, opens it and detects its encoding into cpData.
    void ReopenNonTXTFile(unsigned char btFrameNum, CTextFile* pFile, const wchar_t* ptcszName,
                          korta_util::CVD_CPData& cpData);

    // Show filters and table sides.
    int GetTextShowMode() const { return m_iTextShowFilter; }
    void SetTextShowMode(int i) { m_iTextShowFilter = i; }
    int GetBinShowMode() const { return m_iBinShowFilter; }
    void SetBinShowMode(int i) { m_iBinShowFilter = i; }
    void SetTableShowMode(int iFilter, bool bSet, bool bResetFirst);
    bool TestTableShowMode(int iFilter) const;
    int GetTableShowMode(int iFilter) const;
    void SetSheetName(unsigned char side, const std::wstring& name);
    void GetSheetName(unsigned char side, std::wstring& name) const;
    const wchar_t* GetSheetName(unsigned char side) const;
    void SetDelimiter(unsigned char side, wchar_t delimiter);
    wchar_t GetDelimiter(unsigned char side) const;
    void SetFirstRowMode(unsigned char side, int iMode);
    int GetFirstRowMode(unsigned char side) const;

    // Folder-mode options: they answer when the record's mode or the mode argument is 1, 2 or 7 (a negative
    // argument means the session itself); otherwise getters give their fallback and setters change nothing.
    // The options themselves, unguarded, as the folder controller takes them.
    const stFolderSettings& GetFolderSettings() const { return m_folderSettings; }
    bool GetUseShortRoot(int iMode) const;
    void SetUseShortRoot(bool b, int iMode);
    int GetUseCRC(int iMode) const;
    void SetUseCRC(int i, int iMode);
    int GetCRCMethodOnly(int iMode) const;
    void SetCRCMethodOnly(int i, int iMode);
    int GetCRCConfirmed(int iMode) const;
    void SetCRCConfirmed(int i, int iMode);
    int GetUseLiteCRC(int iMode) const;
    void SetUseLiteCRC(int i, int iMode);
    int GetSyncColWidth(int iMode) const;
    void SetSyncColWidth(int i, int iMode);
    int GetStsDispl(int iMode) const;
    void SetStsDispl(int i, int iMode);
    std::wstring GetDirCompIgnoreFilter(int iMode) const;
    void SetDirCompIgnoreFilter(const std::wstring& s, int iMode);
    std::wstring GetDirCompMatchFilter(int iMode) const;
    void SetDirCompMatchFilter(const std::wstring& s, int iMode);
    int GetTextModeCompareResultInDirMode(int iMode) const;
    void SetTextModeCompareResultInDirMode(int i, int iMode);
    int GetFilterDirHide(int iMode) const;
    void SetFilterDirHide(int i, int iMode);
    void SetFilterDirHideEx(int iBits, bool bSet, int iMode);
    int GetIgnoreTimestampDifferences(int iMode) const;
    void SetIgnoreTimestampDifferences(int i, int iMode);
    int GetIgnoreIdentical(int iMode) const;
    void SetIgnoreIdentical(int i, int iMode);
    int GetRememberColumnsWidths(int iMode) const;
    void SetRememberColumnsWidths(int i, int iMode);
    unsigned char GetResetColumnsForAnotherMode(int iMode) const;
    void SetResetColumnsForAnotherMode(unsigned char c, int iMode);
    int GetResetColumnsFromPreviousVersions(int iMode) const;
    void SetResetColumnsFromPreviousVersions(int i, int iMode);
    int GetResultOnly(int iMode) const;
    void SetResultOnly(int i, int iMode);
    int GetRecursy(int iMode) const;
    void SetRecursy(int i, int iMode);
    int GetFMSCompareMethod() const { return m_folderSettings.m_iFMSCompareMode; }
    void SetFMSCompareMethod(int i) { m_folderSettings.m_iFMSCompareMode = i; }
    int GetSMSCompareMethod() const { return m_iSMSCompareMode; }
    void SetSMSCompareMethod(int i) { m_iSMSCompareMode = i; }
    // Texts of a stored folder session ("true" in any case sets the flag).
    void SetRecursiveCompareFlag(const std::wstring& text);
    void SetTextModeInResult(const std::wstring& text);
    void SetIgnoreTimeStampDifferences(const std::wstring& text);

    // Ignore rules as text: kind 0 begins-with, 1 contains, 2 ends-with, any other between.
    std::wstring GetIgnoreRulesString(int iKind) const;
    void SetIgnoreRulesString(int iKind, const wchar_t* pwszText);
    // which 0 both position lists, 1 the compare list, 2 the ignore list; bClearRanges zeroes their pairs too.
    void ClearTextCompIgnor(unsigned char which, int bClearRanges);
    // Rebuilds both position lists from the ranges and switches on the kinds that have one.
    void ReadTextCompIgnor();
    // Asks a Git merge session whether it may be reset; pRemembered keeps the answer (1 yes, 0 no).
    bool ConfirmToResetResult(int* pRemembered = nullptr);

    // Git state: the files by kind, the kind of Git session, the version-control origin.
    vdGitSessionDetails& Git() { return m_git; }
    const vdGitSessionDetails& Git() const { return m_git; }
    // Makes an open two-way text session serve as a Git session through its frame.
    void SwitchToGitMode(bool bChangeToolbar, unsigned uiGitCreationFlags);

    // Binary results: a fresh change list, the two binary files and the result wrapper dropped, the binary
    // summary cleared (the comparator stays).
    void ResetBinary();
    // The two compared binary files (pane 1 or 2) and the rows built over them; the record owns them.
    vdxBinaryFile* GetBinaryFile(int pane) const;
    void SetBinaryFile(int pane, std::unique_ptr<vdxBinaryFile> file);
    // Hands a file over to a run that reopens only the other pane; the rows over it must go first.
    std::unique_ptr<vdxBinaryFile> TakeBinaryFile(int pane);
    // Takes a closed pane's file out of the session: the rows forget it, the other pane's rows stay readable.
    std::unique_ptr<vdxBinaryFile> ReleaseBinaryFile(int pane);
    vdxBinaryResultWrapper* GetBinaryResultWrapper() const { return m_pBResWrapper.get(); }
    // Makes the result wrapper once (its no-compare-on-load flag the argument) and sets it up over the change
    // list and the two files; what its set-up answers.
    bool InitBinaryResultWrapper(bool bNoCompareOnLoad);
    CResult* GetResult() const { return m_pResult.get(); }
    CBinaryComparator* GetBinaryComparator() const { return m_pBinCmp.get(); }
    void SetBinaryComparator(std::unique_ptr<CBinaryComparator> pCmp);

    // Outcome and summary of the last compare (written by the session's worker while the session is busy).
    int m_nNumBlocks = 0;
    int m_nNumBlocksColumns = 0;
    std::int64_t m_i64NumBytes1 = 0, m_nNumLines1 = 0, m_i64NumBytes2 = 0, m_nNumLines2 = 0;
    std::int64_t m_nNumColumns1 = 0, m_nNumColumns2 = 0;
    std::wstring m_strResult; // summary of the last binary compare
    bool m_bSame = true;
    // A folder result holds rows listed on both sides but not compared yet (sub-folders of a compare that is
    // not recursive): no difference found does not make it the same.
    bool m_bNotAllCompared = false;
    bool m_bCompareNothing = true;
    bool m_bCannotOpen = false;
    // The inputs whose load failed with m_bCannotOpen (bits 1, 2 and 4 for inputs 1 to 3); none known when 0.
    unsigned char m_nUnloadedInputs = 0;
    bool m_bSessionProgressAborted = false;

    // Layout and view options.
    int m_iConvertMergedLineEndings = 1;
    bool m_bVertical3Mode = true;
    bool m_bVertical = true;
    bool m_bBinVertical = true;
    bool m_bTableAutoResize = true;
    int m_bShowLineNumTXT = 1;
    bool m_bShowScaledMap = false;
    int m_bTMSDblclkWord = 0;
    int m_bTMSTripleLine = 0;
    int m_iDiffBlockSizeInFile = 0;
    int m_bShowTabs = 0;
    int m_bShowLT = 0;
    int m_nTabLength = 2;
    bool m_bShowEmptyLines = false;
    bool m_bResetCompareColumnRanges = false;
    bool m_bResetIgnoreColumnRanges = false;
    bool m_bUseByteToByteForHighlighting = false;
    int m_iHighlightingMode = 1; // 0, 1 or 2; 2 switches intra-line highlighting off
    bool m_bDiffBackGround = false;
    bool m_bRelationLinesMode = false;
    bool m_bWrapLongLines = false;
    bool m_bMergeLineMode = false;
    bool m_bPrintColor = true;
    int m_bTMLargeFile = 0;
    int m_bT3MLargeFile = 0;
    int m_bShowMaps = 1;
    int m_bResetNavigationAfterMerge = 0;
    bool m_bShowLineNumBIN = true;
    bool m_bDecimalOffset = false;
    int m_bBMFLargeFile = 0;

    // Ignore options and column ranges.
    stTMSIgnoreOptions m_stTMSIgnoreOptions;
    stTableIgnoreOptions m_stTableIgnoreOptions;
    std::wstring m_sCompareRange;
    std::wstring m_sIgnoreRange;
    stCompareIgnoreRanges m_CompareIgnoreData; // its two position lists belong to the record

    // Per-slot state (index 0 is slot 1).
    std::array<std::wstring, 3> m_sInitDir;
    std::array<std::wstring, 3> m_sInitDirF;
    std::array<std::time_t, 3> m_tFileDate{}; // modification time when loaded; 0 until then
    // The size a slot's file had when its time was stored, with that time: a copy that keeps its source's time
    // (a folder session's, an archive's) still shows as a change when the size moved. Read only while `at` is
    // the stored time, so whatever sets the time alone lets go of the size.
    struct stRecordedSize {
        std::time_t at = 0;
        std::uint64_t size = 0;
    };
    std::array<stRecordedSize, 3> m_fileSizeAt{};
    // Forgets the slot's stored time and the size kept with it, so that a later time stored alone cannot bring
    // the old size back into use.
    void ForgetFileDate(std::size_t slot)
    {
        m_tFileDate[slot] = 0;
        m_fileSizeAt[slot] = {};
    }
    std::array<korta_util::CVD_CPData, 3> m_cpData;
    std::array<std::wstring, 3> m_sPagePath;
    std::array<int, 3> m_bPagePath{};
    std::array<std::wstring, 3> m_sAliasPathOriginal; // titles of slots before a Git session extends them
    std::array<int, 3> m_iArcType{};
    std::array<std::wstring, 3> m_sArcPath;
    std::array<std::wstring, 3> m_sUnArcPath;
    std::array<int, 3> m_bDir{};
    std::array<std::wstring, 3> m_sUnRARFilesDir;
    std::array<unsigned short, 3> m_wNonTXT{};
    unsigned short m_wNonTXTGitBaseFile = 0;
    std::array<std::wstring, 3> m_sNonTXTPath;
    std::wstring m_sNonTXTPathGitBase;
    std::array<int, 3> m_bFTPFile{};
    std::array<stVDFTPData, 3> m_stFTPData;
    std::array<bool, 3> m_bSnippetsTempFile{};
    std::array<std::wstring, 3> m_sSnipppetsFileName;
    std::array<std::wstring, 3> m_sHide; // folder hide texts of a stored session
    std::wstring m_sInitDirGit;

    // Archives.
    int m_bUnTarDir = 0;
    int m_bUseCompressed = 1;
    int m_bUnzipDir = 0;
    std::wstring m_sFileNameZip;
    std::wstring m_strBackupNameZip;
    bool m_bIsArchiveBkUpCreated = false;

    // Non-text conversion.
    int m_iNonTXTParsingState = 0;
    // The converted sheets of spreadsheet inputs 1 and 2 of a table session (empty until opened).
    XlsSheetMap m_mXlsSheets1, m_mXlsSheets2;
    bool m_bEmptyFile = false;
    std::list<std::wstring> m_lstEmptyFilePath;

    // Folder list, counters and sync options.
    int m_iSortDirection = 0;
    int m_iSortIndex = 0;
    unsigned char m_ucResetColumnsForAnotherMode = 0;
    std::array<int, kFolderStateCounters> m_pnNumFilesD3M{};
    bool m_bTextModeInResult = false;
    bool m_bOnReplaceNewerFile = false;
    bool m_bRefreshAfterMerge = false;
    bool m_bDoNotUpdateFTPNested = false;
    int m_bSyncShowLogInOutWnd = 0, m_bSyncCopyPermissions = 0, m_bSyncCopyDates = 0;
    unsigned m_uiSyncChildrenPrompt = 0, m_uiSyncParentsPrompt = 0, m_uiSyncReSyncPrompt = 0;
    std::wstring m_sCurrentRules;

    // Table sides.
    std::wstring m_wcTableDelimiterSymbol1, m_wcTableDelimiterSymbol2;
    std::wstring m_wsActiveSheetName1, m_wsActiveSheetName2;
    int m_iFirstRowMode1 = 0, m_iFirstRowMode2 = 0;

    // Set by the command line.
    bool m_bLoadedFromKorta = false;
    bool m_bQuickCompare = false;
    int m_iOutput = 0;                // 1: the compare writes its result to m_sOutputFile
    bool m_bOutResultAppendMode = false;
    std::wstring m_sOutputFile;
    int m_nOutPutShowModes = -1;      // show filter of the output; negative until chosen
    int m_nOutPutAppendShowModes = 0; // show filter of an output appended to an existing report
    unsigned char m_btReadOnlyMerge = 0;
    std::wstring m_sFileNameRO;       // merge output of a read-only merge

private:
    // The head of every stored layout: UUID, name and the first two objects into the record; the session type is
    // returned.
    int ReadStoredHead(vd::session_string::FieldReader& r);
    // The titles of the slots that follow a stored layout, when the string carries them.
    void ReadStoredTitles(vd::session_string::FieldReader& r);
    // The display-option bits of a stored text or table session.
    void SetMiscellaneousBits(long long bits);
    // The tab stop of a stored text or table session.
    void SetStoredTabStop(long long stored);
    // The counts of lines ignored at the start and end of the files of a stored text or folder session.
    void SetStoredIgnoredLines(long long fromBegin, long long tillEnd);

    void Init();
    void SetObject(int slot, const std::wstring& text);
    // The record's own mode or the argument is a folder mode.
    bool FolderGuard(int iMode) const;
    const std::wstring& SlotPath(int slot) const { return m_pwszFileName[vd::ZeroBasedOf(slot)]; }
    std::wstring NameOfOtherSlot(int iFlags) const;
    void BuildPositionList(stTextCompIgnor& list, const int (&pairs)[8]) const;

    vdSessionFrameLink* m_pParentSession;
    std::unique_ptr<CResult> m_pResult;
    std::unique_ptr<vdxBinaryFile> m_pBinaryFile1, m_pBinaryFile2;
    std::unique_ptr<vdxBinaryResultWrapper> m_pBResWrapper;
    std::unique_ptr<CBinaryComparator> m_pBinCmp;
    // Controllers: owned, then the current ones (pointers into the owned set, never freed through).
    vdOwnedController<CDirModes> m_pDirMode = vdNoController<CDirModes>();
    vdOwnedController<CDirModes> m_pDir3Mode = vdNoController<CDirModes>();
    vdOwnedController<CDirModes> m_pSyncMode = vdNoController<CDirModes>();
    vdOwnedController<CDirResultNew> m_pDirResNEW = vdNoController<CDirResultNew>();
    vdOwnedController<CDirResultNew> m_pSyncResNEW = vdNoController<CDirResultNew>();
    std::unique_ptr<vdTextCompareTarget> m_pTextMode, m_pText3Mode, m_pGitMode;
    std::unique_ptr<CTableMode> m_pTableMode;
    vdOwnedController<CBinModes> m_pBinModeFast = vdNoController<CBinModes>();
    vdOwnedController<CBinModes> m_pBinModeSmart = vdNoController<CBinModes>();
    vdTextCompareTarget* m_pNewTextMode = nullptr;
    CBinModes* m_pBinModes = nullptr;
    CDirModes* m_pDirModes = nullptr;
    CDirModes* m_pSyncModes = nullptr;
    int m_CompareMode;
    int m_nSessionID = 0;
    bool m_isLaunchedFromInternalAction = false;

    std::array<std::wstring, 3> m_pwszFileName;
    std::array<int, 3> m_bFileNameSet{};
    std::array<std::wstring, 3> m_sAliasPath;
    std::array<int, 3> m_bAliasPath{};

    std::array<std::wstring, 3> m_strObject;
    int m_nCompareObjectCount = 0;
    std::wstring m_strUUID;
    std::wstring m_strSessionName;

    // Folder-mode options; the folder-sync session keeps its own compare method beside them.
    stFolderSettings m_folderSettings;
    int m_iSMSCompareMode = 0;

    // Show filters.
    int m_iBinShowFilter = 0, m_iTableShowFilter = 0, m_iTextShowFilter = 0;

    vdGitSessionDetails m_git;
};
