// The browser's transfers between its panes, the results that come back and the progress it shows.
#include <algorithm>

#include <wx/filename.h>

#include "config/SavedAnswers.h"
#include "foundation/services/CopyQuestion.h"
#include "foundation/services/MessageSink.h"
#include "foundation/text/HexCodec.h"
#include "net/NetEvents.h"
#include "net/ui/EventPayload.h"
#include "net/NetThreadFileBased.h"
#include "net/ServerPath.h"
#include "net/ui/NetBrowserDialog.h"
#include "net/ui/RemoteListHelpers.h"

using namespace korta;

namespace {

wxString ProgressSizeText(double bytes)
{
    return wxFileName::GetHumanReadableSize(wxULongLong(static_cast<wxULongLong_t>(bytes)), _("Not available"), 1,
                                            wxSIZE_CONV_TRADITIONAL);
}

} // namespace

void NetBrowserDialog::OnRemoteUpload(wxCommandEvent&)
{
    FileItemList items;
    GetSelectedFileItems(listLocalFiles_, items);
    if (items.empty())
        return;
    NetThreadFileBased* thread = GetThread();
    if (!thread)
        return;
    // One question at a time: a second upload would take the place of the first, which would then never go.
    if (pendingUpload_) {
        SetStatus(_("An upload is waiting for the server to say what it would replace; upload again once it has."));
        return;
    }
    // The server says what the upload would write over: the rows shown may be filtered, and a folder's files
    // lie below it. The rows count too, for a file the check's listing leaves out (a name pattern in the
    // account's LIST filter). The upload follows when its answer comes.
    const bool shown = std::any_of(items.begin(), items.end(), [this](const FileItem& item) {
        return item.type != FileItemType::Directory && item.type != FileItemType::LinkDirectory &&
               std::any_of(fileItemList_.begin(), fileItemList_.end(),
                           [&item](const FileItem& listed) { return SameRemoteName(listed.name, item.name); });
    });
    pendingUpload_ =
        PendingUpload{GenerateUUID(), currentAccountId_, remotePath_, remoteFolderAddress_, localPath_, items, shown};
    CloseToAbort();
    if (!thread->BatchUploadReplacesStart(remotePath_, localPath_, items, registrantId_, pendingUpload_->operationId,
                                          remoteFolderAddress_)) {
        pendingUpload_.reset();
        AbortToClose();
    }
}

void NetBrowserDialog::OnBatchUploadResponse(wxCommandEvent& event)
{
    const auto* data = dynamic_cast<const NetEventData*>(event.GetClientObject());
    if (!data || !pendingUpload_ || data->operationId_ != pendingUpload_->operationId) {
        OnRemoteChangeResponse(event);
        return;
    }
    const auto payload = TakePayload(event, data);
    AbortToClose();
    const PendingUpload upload = std::move(*pendingUpload_);
    pendingUpload_.reset();
    // Stopped, closed meanwhile, or the server could not be asked: nothing is sent unasked.
    if (data->canceled_ || !IsShown())
        return;
    if (!data->success_) {
        SetStatus(data->error_);
        return;
    }
    // A folder in place of a file: the server would not tell what the folder holds, and the user is told why
    // the question comes.
    const bool unchecked = !upload.shown && !data->fileItemList_.empty() &&
                           data->fileItemList_.front().type == FileItemType::Directory;
    if (unchecked)
        SetStatus(wxString::Format(_("The server would not tell what %s holds: the upload may replace files there."),
                                   data->fileItemList_.front().fullRemoteFilePath));
    if ((upload.shown || !data->fileItemList_.empty()) && !ConfirmReplacing())
        return;
    NetThreadFileBased* thread = upload.accountId == currentAccountId_ ? GetThread() : nullptr;
    if (!thread)
        return;
    CloseToAbort();
    thread->BatchUploadStart(upload.remotePath, upload.localPath, upload.items, registrantId_, GenerateUUID(),
                             NET_USER_DATA_DEFAULT, upload.remoteFolderAddress);
}

bool NetBrowserDialog::ConfirmReplacing()
{
    bool refusedUnasked = false;
    if (vd::ConfirmCopyWithSettings(true, &refusedUnasked))
        return true;
    // Without a question on the screen the refusal would pass unseen.
    if (refusedUnasked)
        SetStatus(vd::CopyRefusedUnaskedText());
    return false;
}

void NetBrowserDialog::OnRemoteDownload(wxCommandEvent&)
{
    FileItemList items;
    GetSelectedFileItems(listRemoteFiles_, items);
    if (items.empty())
        return;
    NetThreadFileBased* thread = GetThread();
    if (!thread)
        return;
    // Each item lands under its sanitised name in the local folder, as the batch download writes it.
    const bool overwrites = std::any_of(items.begin(), items.end(), [this](const FileItem& item) {
        return wxFileName::Exists(wxFileName(localPath_, SanitizePathComponent(item.name)).GetFullPath(),
                                  wxFILE_EXISTS_ANY | wxFILE_EXISTS_NO_FOLLOW);
    });
    if (overwrites && !ConfirmReplacing())
        return;
    CloseToAbort();
    thread->BatchDownloadStart(remotePath_, localPath_, items, true, registrantId_, GenerateUUID(),
                               NET_USER_DATA_DEFAULT);
}

void NetBrowserDialog::OnBitmapbuttonDownloadClick(wxCommandEvent& event)
{
    OnRemoteDownload(event);
    event.Skip();
}

void NetBrowserDialog::OnBitmapbuttonUploadClick(wxCommandEvent& event)
{
    OnRemoteUpload(event);
    event.Skip();
}

void NetBrowserDialog::OnRemoteChangeResponse(wxCommandEvent& event)
{
    AbortToClose();
    const NetEventData* data = nullptr;
    const auto payload = TakePayload(event, data);
    if (!data)
        return;
    if (data->success_)
        OnRemoteListDirectory();
    gaugeProgress_->SetValue(0);
    SetStatus(data->error_);
}

void NetBrowserDialog::OnBatchDownloadResponse(wxCommandEvent& event)
{
    AbortToClose();
    const NetEventData* data = nullptr;
    const auto payload = TakePayload(event, data);
    if (data)
        UpdateLocalFileList();
}

void NetBrowserDialog::OnButtonOnlyResponse(wxCommandEvent& event)
{
    AbortToClose();
    const NetEventData* data = nullptr;
    const auto payload = TakePayload(event, data);
}

void NetBrowserDialog::OnFileResponse(wxCommandEvent& event)
{
    AbortToClose();
    const NetEventData* data = nullptr;
    const auto payload = TakePayload(event, data);
    if (!data)
        return;
    if (data->success_ && netManager_) {
        auto* told = new NetEventData(*data);
        told->registrantId_ = registrantId_;
        told->success_ = true;
        const int id = event.GetId() == kortaID_NET_PROTOCOL_FILE_DOWNLOAD ? kortaID_NET_PROTOCOL_FILE_OPEN
                                                                           : kortaID_NET_PROTOCOL_FILE_SAVE_AS;
        vd::PostToHandler(netManager_, kortaEVT_NET_PROTOCOL_EVENT, id, vd::PostedRecord::Object(told));
    }
    gaugeProgress_->SetValue(0);
    SetStatus(data->error_);
}

void NetBrowserDialog::OnProgressResponse(wxCommandEvent& event)
{
    const NetEventData* data = nullptr;
    const auto payload = TakePayload(event, data);
    if (!data)
        return;
    if (event.GetId() == kortaID_NET_PROTOCOL_PROGRESS_BEGIN) {
        SetStatus(_("Waiting on server..."));
        gaugeProgress_->SetValue(1);
    } else if (event.GetId() == kortaID_NET_PROTOCOL_PROGRESS) {
        const double total = data->totalBytes_;
        const double count = data->currentBytes_;
        if (total > 0 && count >= 0) {
            const int percent = static_cast<int>(count * 100.0 / total);
            gaugeProgress_->SetValue(std::min(percent, 100));
            const wxString format =
                data->command_ == FileUploadCmd ? _("Uploading %d%%  -  ") : _("Downloading %d%%  -  ");
            SetStatus(wxString::Format(format, percent) + ProgressSizeText(count) + " / " + ProgressSizeText(total));
        } else {
            gaugeProgress_->Pulse();
        }
    } else if (event.GetId() == kortaID_NET_PROTOCOL_PROGRESS_END) {
        gaugeProgress_->SetValue(0);
        SetStatus((data->command_ == FileDownloadCmd ? _("Download complete - ") : _("Upload complete - ")) +
                  wxDateTime::Now().FormatTime());
    }
}
