// The field separator request without windows: what the handler is sent, and the separator a load takes from
// its answer, from the window thread and from a worker.
#include <gtest/gtest.h>

#include <thread>

#include "foundation/services/MessageParams.h"
#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"
#include "table/FieldSeparatorRequest.h"

namespace {

// Answers every request with the given text, as the main frame's handler would after the question.
class Answering {
public:
    explicit Answering(wxString answer) : answer_(std::move(answer))
    {
        vd::SetHeadlessReceiver([this](vd::PostedMessage&& m) {
            type = m.type;
            auto* request = static_cast<stSendMessageParams*>(m.record.GetData());
            asked = request->sMessageData;
            request->sMessageOutData = answer_;
            request->iDlgRet = answer_.empty() ? 16 : 4;
            request->bProcessed_ = true;
        });
    }
    ~Answering() { vd::SetHeadlessReceiver(nullptr); }

    wxEventType type = wxEVT_NULL;
    wxString asked;

private:
    wxString answer_;
};

TEST(FieldSeparatorRequest, TheLoadTakesTheFirstCharacterOfTheConfirmedAnswer)
{
    struct Case {
        const char* name;
        wxString answer;
        wchar_t separator;
    };
    const Case cases[] = {
        {"a tab", "\t", L'\t'},
        {"a caret and a capital T stay two characters", "^T", L'^'},
        {"two semicolons give one", ";;", L';'},
        {"no confirmed answer", "", L'\0'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Answering handler(c.answer);
        EXPECT_EQ(vd::AskFieldSeparator("/data/t.txt"), c.separator);
        EXPECT_EQ(handler.type, vdxWM_GET_FIELD_SEPARATOR);
        EXPECT_EQ(handler.asked, "/data/t.txt");
    }
    // A worker waits for the answer in the same way.
    Answering handler(",");
    wchar_t fromWorker = 0;
    std::thread worker([&] { fromWorker = vd::AskFieldSeparator("/data/w.txt"); });
    worker.join();
    EXPECT_EQ(fromWorker, L',');
    EXPECT_EQ(handler.asked, "/data/w.txt");
}

TEST(FieldSeparatorRequest, WithNobodyToAskThereIsNoSeparator)
{
    vd::SetHeadlessReceiver(nullptr);
    EXPECT_EQ(vd::AskFieldSeparator("/data/t.txt"), L'\0');
    std::thread worker([] { EXPECT_EQ(vd::AskFieldSeparator("/data/t.txt"), L'\0'); });
    worker.join();
}

} // namespace
