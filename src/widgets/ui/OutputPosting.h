// Lines of the Output pane handed to a window as one posted event: the line record, the batch and the posting calls.
#pragma once

#include <queue>
#include <string>

#include <wx/clntdata.h>
#include <wx/event.h>

// One output line with the file position it refers to; a list item can own it.
struct OUTWINSTRUCT : public wxClientData {
    std::wstring szLine;
    std::wstring file;
    long long lLineNumber = 0;
    int iOffset = 0;
    long long lFileOffset = 0;
    unsigned flags = 0;
};

// The type of the posted output events, created once at start-up.
extern const wxEventType vdxEVT_OUTPUT_EVENT;

// The payload of one posted output event; the handler of the event deletes it.
struct OUTPUT_EVENT_DATA {
    std::queue<OUTWINSTRUCT> output;
    int flags = 0;
};

// Moves every record of `output` (front first) into one event posted to the handler; `output` is left
// empty. With a null handler nothing is posted.
void PostOutput(wxEvtHandler* handler, std::queue<OUTWINSTRUCT>& output, unsigned flags);
// Posts one record built from the arguments.
void PostOutput(wxEvtHandler* handler, const std::wstring& line, const std::wstring& file, long long lineNumber,
                int offset, long long fileOffset, unsigned flags);
