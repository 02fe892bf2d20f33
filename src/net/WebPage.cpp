// Fetching a web page into a file through the transfer module.
#include "net/WebPage.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <wx/filefn.h>
#include <wx/intl.h>

#include "foundation/security/CACertBundle.h"
#include "net/NetManager.h"
#include "net/TransferModuleApi.h"

namespace vd {

namespace {

// Shared by FetchWebPage and the two callbacks, which get it as their user pointer. The flags keep
// the reason a callback ended the transfer, which the result code alone need not tell. It lives on
// FetchWebPage's stack, so the session must be closed before that returns.
struct PageTarget {
    std::FILE* file = nullptr;
    std::int64_t written = 0;
    std::int64_t maxBytes = 0;
    bool tooLarge = false;
    int writeErrno = 0;
    const std::function<bool()>* aborted = nullptr;
    bool stopped = false;
};

size_t WritePage(void* user, const char* bytes, size_t size)
{
    // A chunk that would cross the bound is refused whole: with 90 bytes written and a bound of
    // 100, 10 more are taken and 20 more leave the file at 90.
    auto* t = static_cast<PageTarget*>(user);
    // A body without an announced length is cut at the bound, not taken whole first.
    if (t->written + std::int64_t(size) > t->maxBytes) {
        t->tooLarge = true;
        return 0;
    }
    const size_t put = std::fwrite(bytes, 1, size, t->file);
    // errno may still be 0 after a short write; EIO keeps writeErrno nonzero so that the failure
    // is reported as one of the file.
    if (put != size)
        t->writeErrno = errno ? errno : EIO;
    t->written += std::int64_t(put);
    return put;
}

int PageProgress(void* user, double, double, double, double)
{
    auto* t = static_cast<PageTarget*>(user);
    // The second test is for an empty std::function, which would throw if called. stopped stays
    // true once set.
    if (t->aborted && *t->aborted && (*t->aborted)())
        t->stopped = true;
    return t->stopped ? 1 : 0;
}

// The shift drops the fraction: 1.5 MiB reads "1 MiB", and one byte under 1 MiB is still given in
// bytes.
wxString SizeText(std::int64_t bytes)
{
    return bytes >= (std::int64_t(1) << 20) ? wxString::Format(_("%lld MiB"), static_cast<long long>(bytes >> 20))
                                             : wxString::Format(_("%lld bytes"), static_cast<long long>(bytes));
}

} // namespace

wxString WebPageUrl(const wxString& typed)
{
    const wxString lower = typed.Lower();
    if (lower.StartsWith("http://") || lower.StartsWith("https://") || lower.Contains("://"))
        return typed;
    return "http://" + typed;
}

bool FetchWebPage(const wxString& address, const wxString& localFile, const WebPageLimits& limits,
                  const std::function<bool()>& aborted, wxString& error)
{
    const TransferModuleApi* api = korta::NetManager::TransferReady() ? korta::NetManager::Transfer() : nullptr;
    if (!api) {
        error = korta::NetManager::TransferProblem();
        return false;
    }
    PageTarget target;
    target.maxBytes = limits.maxBytes;
    target.aborted = &aborted;
    // This empties an existing file before the request starts, so a failed fetch loses its old
    // content as well.
    target.file = std::fopen(localFile.fn_str(), "wb");
    if (!target.file) {
        error = wxString::Format(_("The file %s could not be written: %s"), localFile,
                                 wxString(std::strerror(errno)));
        return false;
    }
    TransferCallbacks callbacks;
    callbacks.user = &target;
    callbacks.write = &WritePage;
    callbacks.progress = &PageProgress;
    TransferSession* session = api->open(&callbacks);
    // Starts as a failure so that a session that could not be opened does not pass for success.
    int code = kTransferCouldntConnect;
    long status = 0;
    wxString detail;
    if (session) {
        const wxString authorities =
            limits.trustedCAFile.empty() ? korta::GetCACertFilePath(true) : limits.trustedCAFile;
        // Each option is the request's bound or its safety: one refused fails the request rather than run
        // without it.
        int refused = api->setNumber(session, TransferOption::WebPage, limits.redirects);
        // The first nonzero result sticks and skips the calls after it, perform included, and then
        // becomes code.
        refused = refused ? refused : api->setText(session, TransferOption::Url, WebPageUrl(address).utf8_str());
        refused = refused ? refused : api->setText(session, TransferOption::CaInfo, authorities.utf8_str());
        refused = refused ? refused : api->setNumber(session, TransferOption::ConnectTimeout, limits.connectSeconds);
        refused = refused ? refused : api->setNumber(session, TransferOption::StallTime, limits.stallSeconds);
        refused = refused ? refused : api->setNumber(session, TransferOption::TotalTimeout, limits.totalSeconds);
        refused = refused ? refused : api->setNumber(session, TransferOption::MaxFileSize, limits.maxBytes);
        code = refused ? refused : api->perform(session);
        status = api->responseCode(session);
        // The status and error text are read while the session is open, as they are asked of it.
        detail = wxString::FromUTF8(api->lastError(session));
        if (detail.empty())
            detail = wxString::FromUTF8(api->codeText(code));
        api->close(session);
    }
    // fclose writes out what is still buffered, so a full disk may show only here; its result
    // therefore counts towards success.
    const bool closed = std::fclose(target.file) == 0;
    // The order picks the message: causes noted by the callbacks come before the general result
    // codes. A transfer that went well but brought a 404 page fails here.
    if (code == kTransferOk && status >= 400)
        error = wxString::Format(_("The server answered with status %ld."), status);
    else if (target.stopped)
        error = _("The download was aborted.");
    else if (target.tooLarge || code == kTransferFileSizeExceeded)
        error = wxString::Format(_("The page is larger than %s."), SizeText(limits.maxBytes));
    else if (target.writeErrno || (code == kTransferOk && !closed))
        error = wxString::Format(_("The file %s could not be written: %s"), localFile,
                                 wxString(std::strerror(target.writeErrno ? target.writeErrno : errno)));
    else if (code == kTransferOk)
        return true;
    else if (code == kTransferTimedOut)
        error = wxString::Format(_("The request timed out: %s"), detail);
    else
        error = detail;
    // Reached by the failures after the file was opened; it is closed by now, which Windows needs
    // for the removal.
    wxRemoveFile(localFile);
    return false;
}

} // namespace vd
