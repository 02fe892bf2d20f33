// Output lines posted to a window: one event per batch, records in queue order, the payload handed over whole.
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include <wx/app.h>

#include "widgets/ui/OutputPosting.h"

namespace {

// Collects the payloads of the output events it receives.
class Receiver : public wxEvtHandler {
public:
    // The event carries its payload as a bare pointer. Putting it straight into a unique_ptr makes
    // the receiver its owner, so each payload is freed once, with the vector.
    Receiver()
    {
        Bind(wxEventTypeTag<wxCommandEvent>(vdxEVT_OUTPUT_EVENT), [this](wxCommandEvent& event) {
            payloads.emplace_back(static_cast<OUTPUT_EVENT_DATA*>(event.GetClientData()));
        });
    }
    // Handles what is queued, as the event loop would.
    static void Drain() { wxTheApp->ProcessPendingEvents(); }
    std::vector<std::unique_ptr<OUTPUT_EVENT_DATA>> payloads;
};

OUTWINSTRUCT Line(const wchar_t* text, long long number)
{
    OUTWINSTRUCT record;
    record.szLine = text;
    record.lLineNumber = number;
    return record;
}

} // namespace

TEST(OutputPosting, BatchesArriveWholeAndInOrder)
{
    Receiver receiver;
    std::queue<OUTWINSTRUCT> batch;
    batch.push(Line(L"first", 1));
    batch.push(Line(L"second", 2));
    batch.push(Line(L"third", 3));
    // The whole queue goes over in this one call: batch is empty afterwards, and the three records
    // turn up in a single payload whose flags are the 5 given here.
    PostOutput(&receiver, batch, 5);
    EXPECT_TRUE(batch.empty());
    std::queue<OUTWINSTRUCT> empty;
    // An empty batch still posts an event. That is why two payloads are expected below, the second
    // with an empty queue.
    PostOutput(&receiver, empty, 0);
    EXPECT_TRUE(receiver.payloads.empty()); // posted, not sent
    receiver.Drain();

    ASSERT_EQ(receiver.payloads.size(), 2u);
    OUTPUT_EVENT_DATA& first = *receiver.payloads[0];
    EXPECT_EQ(first.flags, 5);
    ASSERT_EQ(first.output.size(), 3u);
    // A queue shows only its front, so the check consumes the payload while reading it, in push
    // order.
    for (const wchar_t* text : {L"first", L"second", L"third"}) {
        EXPECT_EQ(first.output.front().szLine, text);
        first.output.pop();
    }
    EXPECT_TRUE(receiver.payloads[1]->output.empty());
}

TEST(OutputPosting, SingleLinesFromAWorkerThread)
{
    Receiver receiver;
    std::thread worker([&receiver] {
        PostOutput(&receiver, L"", L"", 0, 0, 0, 0);
        // The file offset does not fit into 32 bits, so a narrowing anywhere on the way would
        // change it. The closing 9 comes back twice, as the record's flags and as the payload's.
        PostOutput(&receiver, L"3c3", L"/tmp/a b.txt", 42, 7, 1234567890123LL, 9);
    });
    // Joined before draining, so both events are already queued and none can arrive after the
    // count is taken.
    worker.join();
    PostOutput(nullptr, L"dropped", L"", 0, 0, 0, 0); // nowhere to go: nothing is posted
    receiver.Drain();

    ASSERT_EQ(receiver.payloads.size(), 2u);
    ASSERT_EQ(receiver.payloads[0]->output.size(), 1u);
    EXPECT_TRUE(receiver.payloads[0]->output.front().szLine.empty());
    EXPECT_TRUE(receiver.payloads[0]->output.front().file.empty());
    const OUTWINSTRUCT& line = receiver.payloads[1]->output.front();
    EXPECT_EQ(line.szLine, L"3c3");
    EXPECT_EQ(line.file, L"/tmp/a b.txt");
    EXPECT_EQ(line.lLineNumber, 42);
    EXPECT_EQ(line.iOffset, 7);
    EXPECT_EQ(line.lFileOffset, 1234567890123LL);
    EXPECT_EQ(line.flags, 9u);
    EXPECT_EQ(receiver.payloads[1]->flags, 9);
}
