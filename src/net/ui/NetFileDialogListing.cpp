// NetFileDialog: the listing of one remote folder and its rows, sorting, hidden folders and the dialog's own
// filter; the folder box with its history; the filter box; the name field that follows the selection.
#include <algorithm>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/textctrl.h>

#include "foundation/text/HexCodec.h"
#include "net/NetEvents.h"
#include "net/NetManager.h"
#include "net/NetThreadFileBased.h"
#include "net/RemoteNameFilter.h"
#include "net/ServerPath.h"
#include "net/ui/NetFileDialog.h"
#include "net/ui/NetImages.h"
#include "net/ui/RemoteListHelpers.h"

using korta::FileItem;
using korta::FileItemType;
using korta::NetEventData;

namespace {

// Above this a size reads in binary units; up to it in bytes.
constexpr long long kLargestPlainSize = 1023;

// A size of 1023 reads "1023 bytes" and 1536 reads "1.5 KB". Zero or a negative size takes the
// bytes branch too, so the cast to unsigned sees positive values only.
wxString SizeText(long long size)
{
    if (size > kLargestPlainSize)
        return wxFileName::GetHumanReadableSize(wxULongLong(static_cast<wxULongLong_t>(size)),
                                                _("Not available"), 1, wxSIZE_CONV_TRADITIONAL);
    return wxString::Format(_("%lld bytes"), size);
}

// The part after the last dot, without the dot: "a.tar.gz" gives "gz" and ".profile" gives
// "profile". A name with no dot, or with its last dot at the end, gives an empty string, which
// leaves the row with the plain file icon.
wxString Extension(const wxString& name)
{
    const int dot = name.Find('.', true);
    return dot == wxNOT_FOUND ? wxString() : name.Mid(dot + 1);
}

// Unlike Extension, a name without a dot is compared whole, so a file called just "zip" counts as
// an archive. Case is ignored.
bool IsArchiveName(const wxString& name)
{
    const int dot = name.Find('.', true);
    const wxString extension = (dot == wxNOT_FOUND ? name : name.Mid(dot + 1)).Lower();
    for (const char* known : {"zip", "rar", "jar", "tar", "gz", "bz2", "tgz", "tbz", "tb2"})
        if (extension == known)
            return true;
    return false;
}

wxString Quoted(const wxString& text, const wxString& name)
{
    return text.empty() ? "\"" + name + "\"" : text + " \"" + name + "\"";
}

// Compares with case, which the box's own FindString does not do by default: /Data and /data are
// two entries in the history.
bool HasEntry(const wxComboBox* box, const wxString& text)
{
    for (unsigned i = 0; i < box->GetCount(); ++i)
        if (box->GetString(i) == text)
            return true;
    return false;
}

} // namespace

// The order of the columns is relied on elsewhere: UpdateRemoteFileList fills cells by these
// indexes, and a click on a header turns the index straight into a sort type. ClearAll drops the
// rows along with the old columns.
void NetFileDialog::MakeColumns()
{
    listRemoteFiles_->ClearAll();
    listRemoteFiles_->InsertColumn(0, _("Name"), wxLIST_FORMAT_LEFT);
    listRemoteFiles_->InsertColumn(1, _("Size"), wxLIST_FORMAT_RIGHT);
    listRemoteFiles_->InsertColumn(2, _("Date"), wxLIST_FORMAT_LEFT);
    listRemoteFiles_->InsertColumn(3, _("Type"), wxLIST_FORMAT_LEFT);
    SizeColumns();
}

void NetFileDialog::SizeColumns()
{
    if (!listRemoteFiles_ || listRemoteFiles_->GetColumnCount() < 4)
        return;
    const int w = listRemoteFiles_->GetClientSize().GetWidth();
    // A third of the width goes to the name, and the rest is split into ninths as 2, 4 and 3. At
    // 900 pixels that is 300, then o = 66 and 132, 264 and 198, 894 in all. Integer division
    // rounds down, so the sum does not exceed the client width.
    const int o = (w - w / 3) / 9;
    listRemoteFiles_->SetColumnWidth(0, w / 3);
    listRemoteFiles_->SetColumnWidth(1, 2 * o);
    listRemoteFiles_->SetColumnWidth(2, 4 * o);
    listRemoteFiles_->SetColumnWidth(3, 3 * o);
}

void NetFileDialog::OnSize(wxSizeEvent& event)
{
    if (created_) {
        // The list takes its new size in the layout that follows this event.
        CallAfter([this] { SizeColumns(); });
    }
    // Passing the event on lets the dialog's default handling lay out the controls.
    event.Skip();
}

// The filter to send along with a listing. It is empty when the account filters locally, because
// UpdateRemoteFileList then applies the box's text to the rows itself.
wxString NetFileDialog::GetCurrentFilter()
{
    korta::AccountFTP* account = GetAccount();
    if (!account || account->GetFilterType() == korta::FilterTypeLocal)
        return {};
    return comboboxRemoteFilter_->GetValue();
}

void NetFileDialog::UpdateRemoteFileList()
{
    // The rows go first because they hold pointers into fileItemList_, and the sort below moves
    // other entries into those places. It also means an empty folder ends up with an empty list.
    listRemoteFiles_->DeleteAllItems();
    if (fileItemList_.empty())
        return;
    // Entries the sorter ranks equal keep the order they had from the sort or listing before.
    std::stable_sort(fileItemList_.begin(), fileItemList_.end(), korta::FileItemSorter(sortType_));
    const bool hideFolders = checkboxHideDirectories_->GetValue();
    korta::AccountFTP* account = GetAccount();
    const bool localFilter = account && account->GetFilterType() == korta::FilterTypeLocal;
    // When the server does the filtering, the listing was already requested with the box's text,
    // so no pattern is applied a second time. Folders are not tested against the filter in either
    // case; only the checkbox hides them.
    const korta::RemoteNameFilter filter(localFilter ? comboboxRemoteFilter_->GetValue() : wxString());
    for (FileItem& entry : fileItemList_) {
        const bool folder = entry.type == FileItemType::Directory;
        if (folder && hideFolders)
            continue;
        if (!folder && !filter.Matches(entry.name))
            continue;
        // A later step into this entry needs the folder it was listed in:
        // OnRemoteListDirectory(item) sends this path together with the name.
        entry.remotePath = remotePath_;
        int image = korta::ICON_FILE;
        if (folder)
            image = korta::ICON_FOLDER;
        else if (entry.type == FileItemType::Link)
            image = korta::ICON_LINK;
        else if (!Extension(entry.name).empty())
            image = korta::SharedNetImages().GetImageId(Extension(entry.name));
        const long row = listRemoteFiles_->InsertItem(listRemoteFiles_->GetItemCount(), entry.name, image);
        if (!folder)
            listRemoteFiles_->SetItem(row, 1, SizeText(entry.size));
        if (entry.dateTime.IsValid())
            listRemoteFiles_->SetItem(row, 2, entry.dateTime.Format("%x") + " " + entry.dateTime.Format("%X"));
        listRemoteFiles_->SetItem(row, 3, entry.typeDescription);
        // Skipped entries make row numbers differ from positions in the deque, so a row finds its
        // entry by this pointer. The loop must therefore run by reference; the address of a copy
        // would dangle.
        listRemoteFiles_->SetItemPtrData(row, reinterpret_cast<wxUIntPtr>(&entry));
    }
}

// Ends what the listing methods began with CloseToAbort. A failed listing keeps the old folder,
// rows and address and just shows its status text; null data merely restores the button and
// forgets the tried link.
void NetFileDialog::OnListResponse(NetEventData* data)
{
    AbortToClose();
    if (data) {
        if (data->success_) {
            comboboxRemoteDirectory_->ChangeValue(data->remotePath_);
            remotePath_ = data->remotePath_;
            remoteFolderAddress_ = data->listedFolderAddress_;
            fileItemList_.assign(data->fileItemList_.begin(), data->fileItemList_.end());
            UpdateRemoteFileList();
            // In Save As, selecting a link overwrote the typed name with the link's. If a listing
            // follows, the name saved at that moment is put back. SetValue, unlike ChangeValue,
            // raises a text event, so this comes after the new rows are in place.
            if (saveAs_ && triedLink_)
                textFile_->SetValue(lastName_);
        }
        if (!saveAs_)
            textFile_->SetValue(wxEmptyString);
        SetStatus(data->error_);
    }
    triedLink_ = false;
}

// Lists the folder named in the box, or connects if the box is empty. Without a worker it returns
// before CloseToAbort, since no answer would come to turn the button back.
void NetFileDialog::OnRemoteListDirectory()
{
    korta::NetThreadFileBased* thread = GetThread();
    if (!thread)
        return;
    CloseToAbort();
    const wxString folder = comboboxRemoteDirectory_->GetValue();
    // The folder shown is listed again in its own bytes; one typed, as the text reads.
    if (!folder.empty())
        thread->ListStart(folder, wxEmptyString, GetCurrentFilter(), registrantId_, NewOperationId(), false, 0, -1,
                          korta::NET_USER_DATA_DEFAULT, folder == remotePath_ ? remoteFolderAddress_ : wxString());
    else
        thread->ConnectStart(registrantId_, NewOperationId());
}

void NetFileDialog::OnRemoteListDirectory(FileItem item)
{
    korta::NetThreadFileBased* thread = GetThread();
    if (!thread)
        return;
    CloseToAbort();
    // Into the folder of the row's own bytes, not one whose name reads alike.
    thread->ListStart(item.remotePath, item.name, GetCurrentFilter(), registrantId_, NewOperationId(), false, 0, -1,
                      korta::NET_USER_DATA_DEFAULT, item.address);
}

// Starts from the text in the box, not from the folder shown. If /a/b is listed but the box now
// reads /c/d, the request is for ".." of /c/d and carries no address, as the stored one belongs to
// /a/b.
void NetFileDialog::OnRemoteDirectoryUp()
{
    korta::NetThreadFileBased* thread = GetThread();
    if (!thread)
        return;
    CloseToAbort();
    const wxString folder = comboboxRemoteDirectory_->GetValue();
    thread->ListStart(folder, "..", GetCurrentFilter(), registrantId_, NewOperationId(), false, 0, -1,
                      korta::NET_USER_DATA_DEFAULT,
                      folder == remotePath_ ? korta::FolderHolding(remoteFolderAddress_) : wxString());
}

void NetFileDialog::OnBitmapbuttonHomeClick(wxCommandEvent& event)
{
    if (korta::NetThreadFileBased* thread = GetThread()) {
        CloseToAbort();
        // The folder box is ignored here: path and name are both empty, and the flag that the
        // other listings leave false is set instead.
        thread->ListStart(wxEmptyString, wxEmptyString, GetCurrentFilter(), registrantId_, NewOperationId(), true,
                          0, -1, korta::NET_USER_DATA_DEFAULT);
    }
    event.Skip();
}

void NetFileDialog::OnBitmapbuttonParentdirectoryClick(wxCommandEvent& event)
{
    OnRemoteDirectoryUp();
    event.Skip();
}

void NetFileDialog::OnBitmapbuttonRefreshClick(wxCommandEvent& event)
{
    OnRemoteListDirectory();
    event.Skip();
}

void NetFileDialog::OnBitmapbuttonGoClick(wxCommandEvent& event)
{
    const wxString folder = comboboxRemoteDirectory_->GetValue();
    // A new path joins the history before it is listed, so it stays there even if the listing
    // fails. The append must precede GetStrings for the announced history to contain it.
    if (GetThread() && !folder.empty() && !HasEntry(comboboxRemoteDirectory_, folder)) {
        comboboxRemoteDirectory_->Append(folder);
        PostSettingEvent(korta::keys::kRemotePathHistory, comboboxRemoteDirectory_->GetStrings());
        if (korta::AccountFTP* account = GetAccount())
            account->SetRemotePathHistory(comboboxRemoteDirectory_->GetStrings());
    }
    OnRemoteListDirectory();
    event.Skip();
}

void NetFileDialog::OnComboboxCurrentdirectorySelected(wxCommandEvent& event) { event.Skip(); }

void NetFileDialog::OnComboboxCurrentdirectoryEnter(wxCommandEvent& event)
{
    OnBitmapbuttonGoClick(event);
    // Takes back the Skip() that the Go handler has just made, so the Enter key is not handled any
    // further.
    event.Skip(false);
    entered_ = true;
}

// Remembers a new filter, then applies it: a local one just rebuilds the rows from the last
// listing, one for the server needs a new listing.
void NetFileDialog::ProcessRemoteFilter()
{
    if (!GetThread())
        return;
    korta::AccountFTP* account = GetAccount();
    const bool local = !account || account->GetFilterType() == korta::FilterTypeLocal;
    const wxString text = comboboxRemoteFilter_->GetValue();
    if (!HasEntry(comboboxRemoteFilter_, text)) {
        // A local pattern must compile to enter the history; one meant for the server is stored
        // unchecked. A pattern left out here is still handed to the rebuild below.
        if (!text.empty() && (!local || korta::RemoteNameFilter::Compiles(text))) {
            comboboxRemoteFilter_->SetSelection(comboboxRemoteFilter_->Append(text));
            const wxArrayString history = comboboxRemoteFilter_->GetStrings();
            PostSettingEvent(korta::keys::kRemoteFilterHistory, history);
            PostSettingEvent(korta::keys::kRemoteLastFilter, text);
            if (account) {
                account->SetRemoteFilterHistory(history);
                account->SetRemoteLastFilter(text);
            }
        } else if (text.empty()) {
            PostSettingEvent(korta::keys::kRemoteLastFilter, text);
            if (account)
                account->SetRemoteLastFilter(text);
        }
    }
    if (local)
        UpdateRemoteFileList();
    else
        OnRemoteListDirectory();
}

void NetFileDialog::OnComboboxFilterSelected(wxCommandEvent& event)
{
    ProcessRemoteFilter();
    event.Skip();
}

void NetFileDialog::OnComboboxFilterEnter(wxCommandEvent&)
{
    ProcessRemoteFilter();
    entered_ = true;
}

void NetFileDialog::OnListctrlDirectoryColLeftClick(wxListEvent& event)
{
    const int column = event.GetColumn();
    if (column != -1) {
        // Relies on the sort types 0 to 3 matching the columns and 4 to 7 being their second
        // orders. With type 1 active, a click on column 1 gives 5; the next click finds 1 unequal
        // to 5 and returns to 1. A column of -1 means the click hit no column.
        sortType_ = column == sortType_ ? static_cast<korta::FileItemSortType>(column + 4)
                                        : static_cast<korta::FileItemSortType>(column);
        UpdateRemoteFileList();
    }
    event.Skip();
}

void NetFileDialog::OnCheckboxHidedirectoriesClick(wxCommandEvent& event)
{
    // The rebuild reads the checkbox while GetHideFolders reads the field, so both must agree. No
    // new listing is needed, as hidden folders stay in fileItemList_.
    hideDirectories_ = checkboxHideDirectories_->GetValue();
    UpdateRemoteFileList();
    event.Skip();
}

// Masks both flags and compares with one, so it is true only if file names are wanted and folder
// names are not. With both flags set it is false.
bool NetFileDialog::ReturnsFileNamesOnly() const
{
    return (netStyleFlags_ & korta::NET_STYLE_RETURN_FILE_OR_FOLDER_NAME) == korta::NET_STYLE_RETURN_FILE_NAME;
}

// Buttons whose flag is not set keep the state they have.
void NetFileDialog::ApplyButtonState(bool enabled)
{
    const struct {
        wxButton* button;
        std::uint32_t flag;
    } buttons[] = {{btnOpen_, korta::NET_BTN_STYLE_ENABLE_BUTTON},
                   {btnOpenFirst_, korta::NET_BTN_STYLE_ENABLE_FIRST_ALT_BUTTON},
                   {btnOpenSecond_, korta::NET_BTN_STYLE_ENABLE_SECOND_ALT_BUTTON},
                   {btnOpenThird_, korta::NET_BTN_STYLE_ENABLE_THIRD_ALT_BUTTON}};
    for (const auto& b : buttons)
        if ((netButtonStyleFlags_ & b.flag) != 0)
            b.button->Enable(enabled);
}

// ChangeValue raises no text event. With SetValue, OnTextctrlFileTextUpdated would run, mark the
// text as typed by the user and clear the very selection it came from.
void NetFileDialog::SetNameField(const wxString& text)
{
    nameModified_ = false;
    textFile_->ChangeValue(text);
}

void NetFileDialog::OnTextctrlFileTextUpdated(wxCommandEvent& event)
{
    // Set before the selection is cleared: the deselect handler may run then, and outside Save As
    // it empties a name field that is not marked as modified.
    nameModified_ = true;
    const wxString text = textFile_->GetValue();
    const long row = korta::FindItemByName(listRemoteFiles_, text);
    korta::ClearSelections(listRemoteFiles_);
    if (row >= 0) {
        // Selecting the row runs the selection handler, which writes the name back into the field.
        // Without this flag, a typed a.txt would turn into a quoted "a.txt" under the user's
        // hands. The rewrite also moves the caret, hence the jump to the end afterwards.
        noQuotes_ = true;
        listRemoteFiles_->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        noQuotes_ = false;
        listRemoteFiles_->EnsureVisible(row);
        textFile_->SetInsertionPointEnd();
    } else {
        const bool special = text == "." || text == ".." || text == "/";
        // With no matching row, any text enables the buttons, except that ".", ".." and "/" cannot
        // stand for a file when only file names are returned.
        ApplyButtonState(!text.empty() && !(special && ReturnsFileNamesOnly()));
    }
    event.Skip();
}

// Builds the name field anew from the whole selection, not just the row that changed. If names are
// returned to the caller, it also sets the buttons, and the last entry handled decides their
// state.
void NetFileDialog::OnListctrlDirectorySelected(wxListEvent& event)
{
    korta::FileItemList selected;
    korta::GetSelectedFileItems(listRemoteFiles_, selected);
    if (selected.empty()) {
        event.Skip();
        return;
    }
    const bool returnsNames = (netStyleFlags_ & korta::NET_STYLE_RETURN_FILE_OR_FOLDER_NAME) != 0;
    const bool folderNames = (netStyleFlags_ & korta::NET_STYLE_RETURN_FOLDER_NAME) != 0;
    wxString text;
    bool added = false;
    for (const FileItem& entry : selected) {
        if (entry.type == FileItemType::Directory) {
            // A folder adds no name unless folder names may be returned, so selecting one leaves a
            // typed name alone.
            if (!folderNames) {
                if (ReturnsFileNamesOnly())
                    ApplyButtonState(false);
                continue;
            }
        } else {
            if (entry.type == FileItemType::Link && saveAs_) {
                // Kept before the field is overwritten below, for OnListResponse to restore if the
                // link leads to a listing.
                triedLink_ = true;
                lastName_ = textFile_->GetValue();
            }
            // Save As takes a single name, so the first one found wins.
            if (saveAs_ && added)
                break;
        }
        text = noQuotes_ ? entry.name : Quoted(text, entry.name);
        added = true;
        if (returnsNames) {
            bool enabled = false;
            // Files alone qualify when folder names are not wanted. When only folder names are, a
            // file qualifies if it is an archive: backup.ZIP enables the buttons, notes.txt
            // disables them. Links disable them in every case here.
            if (!folderNames)
                enabled = entry.type == FileItemType::File;
            else if (entry.type == FileItemType::Directory)
                enabled = true;
            else if (entry.type == FileItemType::File)
                enabled = (netStyleFlags_ & korta::NET_STYLE_RETURN_FILE_NAME) != 0 || IsArchiveName(entry.name);
            ApplyButtonState(enabled);
        }
    }
    if (!saveAs_)
        nameModified_ = false;
    if (!text.empty())
        SetNameField(text);
    event.Skip();
}

// Rebuilds the field from what is still selected, skipping folders even where folder names may be
// returned. If only folders remain, the text stays as it is.
void NetFileDialog::OnListctrlDirectoryDeselected(wxListEvent& event)
{
    korta::FileItemList selected;
    korta::GetSelectedFileItems(listRemoteFiles_, selected);
    if (!selected.empty()) {
        wxString text;
        for (const FileItem& entry : selected) {
            if (entry.type == FileItemType::Directory)
                continue;
            if (saveAs_ && !text.empty())
                break;
            text = Quoted(text, entry.name);
        }
        if (!saveAs_)
            nameModified_ = false;
        if (!text.empty())
            SetNameField(text);
    } else if (!saveAs_ && !nameModified_) {
        textFile_->ChangeValue(wxEmptyString);
    }
    event.Skip();
}

void NetFileDialog::OnListctrlDirectoryPassOn(wxListEvent& event) { event.Skip(); }
