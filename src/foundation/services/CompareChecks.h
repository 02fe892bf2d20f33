// Guards of compare code (file, frame and table numbers, strings, flags, windows), rule-id and sync tests, and trace hooks.
#pragma once

#include <string>

#include <wx/string.h>

class wxFile;

namespace korta_util {

// File numbers 0 to 3.
bool IsValidFileNum(unsigned char ucFileNum);
// Pane frames 0 to 2 when zero-based, else 1 to 3.
bool IsValidFrameNum(unsigned char ucFrameNum, bool bZeroBased);
// Tables 0 and 1.
bool IsValidTableNum(unsigned char ucTableNum);
// Not null and not empty.
bool IsValidPWCSZ(const wchar_t* pwcszPath);
bool IsValidPCSZ(const char* pcszPath);
// The application object exists and, with bTestFrame, so does its main frame.
bool IsValidGUI(bool bTestFrame);
// Every bit of the mask is set in the flags (a zero mask is always true).
bool IsValidFlag(const unsigned long long& ullFlags, const unsigned long long& ullFlagToTest);

// The built-in rule sets have the ids 1 to 5.
int IsDefaultRulesID(unsigned char btRulesID);
// A folder item's auxiliary flags allow a sync: bit 0x01 or 0x02 set, and neither 0x04 nor 0x10.
int IsSyncAvailable(unsigned char btAuxFlags);
// The pane frame that shows a file: files 1 and 2 are shown by frame 2, file 3 by frame 3, others by frame 1.
unsigned char GetFrameFromFile(int iFileNum);

// Trace and log hooks kept for their callers; they write nothing.
void TRACE(wxString wsTraceMessage1, wxString wsTraceMessage2 = wxString(), bool bAddTime = false);
void TRACE(wxString wsTraceMessage, long long iVal64, int iRadix = 10, bool bAddTime = false);
void KORTA_WriteLog(wxFile** ppFile, const wchar_t* pwsText, bool bAddTime = false, const wchar_t* pwsFileName = nullptr,
                    bool bClose = false, bool bRewrite = false);

// Debugging aids: append the text (multibyte encoding of the C library) to the file, "VDX_Test.txt"
// in the current folder when none is given; the timing form appends "<text> - <ms since start>"
// to "VDX_TimeTest.txt" and restarts the clock (milliseconds of the local clock).
void KORTA_WriteTestLog(const wxString& pcvData, const wchar_t* pwcsFileName = nullptr);
void KORTA_WriteTestLogTiming(const wchar_t* pwstext, long long& dwStartTime);

} // namespace korta_util
