// The manager in the windowed program: what a worker posts to it arrives on the main thread through the window
// sink, reaches the host as a command event, and a worker's password request is answered while the worker waits;
// its question about an unknown host key is put to the user.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

#include <wx/dialog.h>

#include "foundation/services/MessageSink.h"
#include "net/CredentialCache.h"
#include "foundation/services/SendTicket.h"
#include "foundation/ui/MessageBox.h"
#include "foundation/ui/WindowMessageSink.h"
#include "net/NetManager.h"
#include "net/ui/NetManagerEventBinding.h"
#include "support/PumpUntil.h"
#include "support/RecordingPrompt.h"

namespace vdtest {
namespace {

TEST(NetManagerEventBinding, AWorkersPostsReachTheHostAndItsPasswordRequestIsAnswered)
{
    vd::InstallMessageSink(&vd::TheWindowMessageSink());
    wxEvtHandler host;
    std::vector<wxString> got; // the operation ids of the results the host received
    host.Bind(wxEventTypeTag<wxCommandEvent>(kortaEVT_NET_PROTOCOL_EVENT), [&](wxCommandEvent& event) {
        const std::unique_ptr<wxClientData> data(event.GetClientObject());
        if (const auto* result = dynamic_cast<const korta::NetEventData*>(data.get()))
            got.push_back(result->operationId_);
    });
    korta::NET_MANAGER_PARAMS params;
    params.eventHandler = &host;
    params.idList = {korta::kortaID_NET_PROTOCOL_LIST};
    {
        korta::NetManager manager(params);
        korta::BindNetManagerEvents(manager);
        manager.SetPasswordPrompt([](wxWindow*, const korta::PasswordEventData& request) {
            return request.passphrase ? wxString("phrase") : wxString("secret");
        });

        korta::PasswordEventData request;
        request.passphrase = true;
        std::atomic<bool> handled{false}, waited{false};
        std::thread worker([&] {
            auto* result = new korta::NetEventData;
            result->operationId_ = "op-list";
            vd::PostToHandler(&manager, kortaEVT_NET_PROTOCOL_EVENT, korta::kortaID_NET_PROTOCOL_LIST,
                              vd::PostedRecord::Object(result));
            // As a protocol asks: the record stays the worker's, the ticket says when it was answered.
            auto ticket = std::make_shared<vd::SendTicket>();
            vd::PostToHandler(&manager, kortaEVT_NET_PASSWORD_EVENT, korta::kortaID_NET_PASSWORD_PROMPT,
                              vd::PostedRecord::Data(&request, [](void*) {}), ticket);
            handled = ticket->WaitFor(std::chrono::seconds(60)) && ticket->Handled();
            waited = true;
        });
        // The worker's wait ends only through the main thread's handling, which the pump runs.
        EXPECT_TRUE(PumpUntil([&] { return !got.empty() && waited; }));
        worker.join();
        EXPECT_TRUE(handled);
        EXPECT_EQ(request.password, "phrase");
    }
    EXPECT_EQ(got, std::vector<wxString>{"op-list"});
    vd::InstallMessageSink(nullptr);
}

// The question names the server and the key; only Yes trusts it, by giving the fingerprint back, and a password
// cached for the account is no answer to it.
TEST(NetManagerEventBinding, AnUnknownHostKeyIsPutToTheUser)
{
    vd::InstallMessageSink(&vd::TheWindowMessageSink());
    korta::SetFTPCachedPassword(L"ACCOUNT-K", L"cached secret");
    korta::NET_MANAGER_PARAMS params;
    {
        korta::NetManager manager(params);
        korta::BindNetManagerEvents(manager);
        for (const int answer : {wxID_YES, wxID_NO}) {
            SCOPED_TRACE(answer);
            korta::PasswordEventData request;
            request.accountId = "ACCOUNT-K";
            request.host = "127.0.0.1";
            request.port = 2222;
            request.hostKeyFingerprint = "SHA256:abcdef";
            RecordingPrompt prompt(answer);
            std::atomic<bool> waited{false};
            std::thread worker([&] {
                auto ticket = std::make_shared<vd::SendTicket>();
                vd::PostToHandler(&manager, kortaEVT_NET_PASSWORD_EVENT, korta::kortaID_NET_PASSWORD_PROMPT,
                                  vd::PostedRecord::Data(&request, [](void*) {}), ticket);
                ticket->WaitFor(std::chrono::seconds(60));
                waited = true;
            });
            EXPECT_TRUE(PumpUntil([&] { return waited.load(); }));
            worker.join();
            EXPECT_EQ(prompt.asked, 1);
            EXPECT_NE(prompt.message.find(L"127.0.0.1:2222"), std::wstring::npos) << prompt.message;
            EXPECT_NE(prompt.message.find(L"SHA256:abcdef"), std::wstring::npos) << prompt.message;
            // A stray Enter must not trust a key nobody looked at.
            EXPECT_TRUE((prompt.style & wxYES_NO) == wxYES_NO && (prompt.style & wxNO_DEFAULT)) << prompt.style;
            EXPECT_EQ(request.password, answer == wxID_YES ? wxString("SHA256:abcdef") : wxString());
        }
    }
    korta::ClearFTPCachedPassword();
    vd::InstallMessageSink(nullptr);
}

// The host-key question stands over the window that asked (a remote dialog, often modal), as the password question
// does, not over whichever window the toolkit would pick; once answered, boxes go back to the toolkit's choice.
TEST(NetManagerEventBinding, TheHostKeyQuestionStandsOverTheDialogThatAsked)
{
    struct OwnerPrompt : RecordingPrompt {
        using RecordingPrompt::RecordingPrompt;
        int MessageBox(const std::wstring& message, const std::wstring& caption, long style) override
        {
            owner = vd::PromptOwner::Current();
            return RecordingPrompt::MessageBox(message, caption, style);
        }
        wxWindow* owner = nullptr;
    };
    vd::InstallMessageSink(&vd::TheWindowMessageSink());
    wxDialog dialog(nullptr, wxID_ANY, "Remote");
    korta::NET_MANAGER_PARAMS params;
    {
        korta::NetManager manager(params);
        korta::BindNetManagerEvents(manager);
        manager.RegisterForEvents("REGISTRANT-D", &dialog, {korta::kortaID_NET_PROTOCOL_LIST});
        korta::PasswordEventData request;
        request.registrantId = "REGISTRANT-D";
        request.host = "127.0.0.1";
        request.port = 2222;
        request.hostKeyFingerprint = "SHA256:abcdef";
        OwnerPrompt prompt(wxID_NO);
        std::atomic<bool> waited{false};
        std::thread worker([&] {
            auto ticket = std::make_shared<vd::SendTicket>();
            vd::PostToHandler(&manager, kortaEVT_NET_PASSWORD_EVENT, korta::kortaID_NET_PASSWORD_PROMPT,
                              vd::PostedRecord::Data(&request, [](void*) {}), ticket);
            ticket->WaitFor(std::chrono::seconds(60));
            waited = true;
        });
        EXPECT_TRUE(PumpUntil([&] { return waited.load(); }));
        worker.join();
        EXPECT_EQ(prompt.asked, 1);
        EXPECT_EQ(prompt.owner, &dialog);
        EXPECT_EQ(vd::PromptOwner::Current(), nullptr);
        manager.UnregisterForEvents("REGISTRANT-D", &dialog);
    }
    vd::InstallMessageSink(nullptr);
}

} // namespace
} // namespace vdtest
