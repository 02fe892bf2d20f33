// Posting output lines to a window from any thread.
#include "widgets/ui/OutputPosting.h"

#include <memory>
#include <utility>

// Packs output lines into a heap record and posts it to a handler as the client data of a command
// event, so the lines are dealt with later, in the handler's own thread. Both PostOutput forms end
// in Post.
const wxEventType vdxEVT_OUTPUT_EVENT = wxNewEventType();

namespace {

void Post(wxEvtHandler* handler, std::unique_ptr<OUTPUT_EVENT_DATA> data)
{
    // Without a handler the record is freed on return and its lines are dropped.
    if (!handler)
        return;
    wxCommandEvent event(vdxEVT_OUTPUT_EVENT, wxID_ANY);
    // The event carries a bare pointer and does not free it: from here the receiving handler owns
    // the record.
    event.SetClientData(data.release());
    wxPostEvent(handler, event);
}

} // namespace

void PostOutput(wxEvtHandler* handler, std::queue<OUTWINSTRUCT>& output, unsigned flags)
{
    auto data = std::make_unique<OUTPUT_EVENT_DATA>();
    data->flags = static_cast<int>(flags);
    // The caller's queue is left empty, even when the handler is null. An empty queue still posts
    // an event with its flags.
    while (!output.empty()) {
        data->output.push(std::move(output.front()));
        output.pop();
    }
    Post(handler, std::move(data));
}

void PostOutput(wxEvtHandler* handler, const std::wstring& line, const std::wstring& file, long long lineNumber,
                int offset, long long fileOffset, unsigned flags)
{
    auto data = std::make_unique<OUTPUT_EVENT_DATA>();
    data->flags = static_cast<int>(flags);
    OUTWINSTRUCT record;
    record.szLine = line;
    record.file = file;
    record.lLineNumber = lineNumber;
    record.iOffset = offset;
    record.lFileOffset = fileOffset;
    record.flags = flags;
    data->output.push(std::move(record));
    Post(handler, std::move(data));
}
