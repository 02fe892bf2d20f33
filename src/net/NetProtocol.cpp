// The protocol classes' abstract levels: settings, ids, flags, the progress begin and end events, and the factory.
#include "net/NetProtocol.h"

#include "foundation/services/MessageSink.h"
#include "net/NetProtocolCurl.h"
#include "net/accounts/AccountConnection.h"

namespace korta {

NetProtocol::NetProtocol(const ConnectionSettings& settings, wxEvtHandler* eventHandler)
    : settings_(settings), eventHandler_(eventHandler)
{
}

// The session is closed while settings_ still describes it, even when the new settings are equal;
// what was learnt of the server is forgotten only when they differ.
void NetProtocol::SetAccountData(const ConnectionSettings& settings)
{
    CloseStart();
    if (!(settings == settings_))
        ForgetServerFacts();
    settings_ = settings;
}

void NetProtocol::SetAccountSetting(const wxString& key, const wxString& value)
{
    // The old settings are given the new map and then compared, so a difference can only lie
    // outside the map. A key that lives in the map alone leaves the two equal and the session
    // open; one that also alters another field closes it.
    ConnectionSettings changed = WithAccountSetting(settings_, key, value);
    ConnectionSettings unchanged = settings_;
    // Only the map itself is sure to differ.
    unchanged.accountSettings = changed.accountSettings;
    if (!(changed == unchanged)) {
        CloseStart();
        ForgetServerFacts();
    }
    settings_ = std::move(changed);
}

void NetProtocol::SetOperationIds(const RegistrantUID& registrantId, const ThreadUID& threadId,
                                  const OperationUID& operationId)
{
    registrantId_ = registrantId;
    threadId_ = threadId;
    operationId_ = operationId;
}

// The caller owns the result. command_ is read at this moment, so the payload must be made while
// the command's CommandSwitch is alive; afterwards it would carry IdleCmd.
NetEventData* NetProtocolFileBased::NewEventData() const
{
    auto* data = new NetEventData;
    data->accountId_ = settings_.accountId;
    data->registrantId_ = registrantId_;
    data->threadId_ = threadId_;
    data->operationId_ = operationId_;
    data->command_ = command_;
    return data;
}

void NetProtocolFileBased::PostProgressEvent(int id, bool success)
{
    NetEventData* data = NewEventData();
    data->remotePath_ = fullRemoteFilePath_;
    data->localPath_ = fullLocalFilePath_;
    data->name_ = name_;
    data->url_ = url_;
    data->canceled_ = canceled_;
    data->success_ = success;
    // Only the end event carries the error text; a begin event would otherwise show whatever
    // errorString_ still held.
    if (id == kortaID_NET_PROTOCOL_PROGRESS_END)
        data->error_ = errorString_;
    vd::PostNoticeToHandler(eventHandler_, kortaEVT_NET_PROTOCOL_EVENT, id, vd::PostedRecord::Object(data));
}

// Success is false here because the outcome is not known yet.
void NetProtocolFileBased::PostProgressBeginEvent() { PostProgressEvent(kortaID_NET_PROTOCOL_PROGRESS_BEGIN, false); }

void NetProtocolFileBased::PostProgressEndEvent(bool success)
{
    PostProgressEvent(kortaID_NET_PROTOCOL_PROGRESS_END, success);
}

// The class is chosen once, from the type at creation: a later SetAccountData replaces the
// settings but not the kind of protocol.
NetProtocolFileBased* ProtocolFactory(const ConnectionSettings& settings, wxEvtHandler* eventHandler)
{
    switch (settings.accountType) {
    case AccountTypeFTP: return new NetProtocolFTP(settings, eventHandler);
    case AccountTypeFTPS: return new NetProtocolFTPS(settings, eventHandler);
    case AccountTypeSFTP: return new NetProtocolSFTP(settings, eventHandler);
    default: return nullptr; // S3, Google Docs and WebDAV have no protocol
    }
}

} // namespace korta
