// A windowless text compare of two files for the folder compare, over the text session's line engine.
#include "folders/FilePairText.h"

#include <fcntl.h>
#include <unistd.h>

#include "folders/FolderRowOpen.h"
#include "folders/FolderSession.h"
#include "engines/LineCompareEngines.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/CompareSettings.h"
#include "foundation/files/OpenForReading.h"
#include "foundation/files/TextOrBinaryProbe.h"
#include "foundation/paths/NativePath.h"
#include "model/MainTextWrapper.h"
#include "model/Result.h"
#include "model/Text3ModeResultWrapper.h"
#include "model/Utf8WorkingCopy.h"

namespace {

// How much of a file's head the text test reads: enough for a binary file to show a NUL.
constexpr std::size_t kTextProbe = 8192;

// UTF-16 files by their byte-order mark, everything else as UTF-8.
stSourceEncoding EncodingOf(const std::string& path)
{
    stSourceEncoding encoding;
    unsigned char mark[2] = {0, 0};
    const int fd = korta_util::OpenRegularFile(path);
    if (fd >= 0) {
        if (::read(fd, mark, 2) == 2) {
            if (mark[0] == 0xFF && mark[1] == 0xFE)
                encoding.iConversionType = 3;
            else if (mark[0] == 0xFE && mark[1] == 0xFF)
                encoding.iConversionType = 4;
        }
        ::close(fd);
    }
    return encoding;
}

bool Stopped(const std::atomic<bool>* stop) { return stop && stop->load(std::memory_order_relaxed); }

} // namespace

namespace vd {

int CompareTextFilePair(const wxString& sPath1, const wxString& sPath2, const stTMSIgnoreOptions& options,
                        const std::atomic<bool>* pStop)
{
    // Lite: a verdict needs no highlighting tables.
    FixedCompareSettings settings(options, true);
    CMainTextWrapper front(settings, MakeTextCompareEngines());
    front.CreateWrapper(0, 0);
    front.SetFST(1, 1, 0);
    unsigned char table = 0;
    auto* wrapper = static_cast<CText3ModeResultWrapper*>(front.GetTextData(table, false, false));
    if (!wrapper)
        return -1;
    const wxString paths[2] = {sPath1, sPath2};
    for (unsigned char t = 0; t < 2; ++t) {
        if (Stopped(pStop))
            return -1;
        const std::string native = korta_util::PathToNative(paths[t]);
        FileByteSource source(native);
        if (!source.IsOpen() || wrapper->LoadWorkingCopy(t, source, EncodingOf(native), false, nullptr) != 0)
            return -1;
    }
    if (Stopped(pStop))
        return -1;
    // Two files without lines have nothing to compare: the engine answers no blocks for them.
    if (front.GetRealCount(0, false) == 0 && front.GetRealCount(1, false) == 0)
        return 3;
    CResult result(settings, nullptr);
    int error = 0;
    if (front.Compare(0, 1, &result, &error, 0, nullptr, false, 0) != 1 || error != 0)
        return -1;
    for (const ChangeInfoInterface* p = result.GetList(); p; p = p->Next()) {
        const auto kind = p->Chr();
        if (kind == VD_KIND_ADDED || kind == VD_KIND_DELETED || kind == VD_KIND_CHANGED)
            return 0;
    }
    return 3;
}

int DetectPlainTextFile(const wxString& sPath) { return korta_util::ProbeTextOrBinary(sPath, kTextProbe); }

void UsePlainTextCompare(vdFolderSession& session, const stTMSIgnoreOptions& options)
{
    const std::atomic<bool>* stop = &session.StopFlag();
    session.m_textCompareOptions = options;
    // The program's own detection (its extension list, the force-load setting) when it gave one, taken now so that
    // the compare's workers never read the registration; without it the head of the file decides.
    if (std::function<int(const wxString&)> detect = RowOpenTypeServices().detectType)
        session.DetectFileType = [detect = std::move(detect)](const wxString& path) {
            const int type = detect(path);
            return type > 0 ? type : -1;
        };
    else
        session.DetectFileType = [](const wxString& path) { return DetectPlainTextFile(path); };
    session.CompareTextFilesT = [options, stop](const wxString paths[3]) {
        if (paths[0].empty() || paths[1].empty())
            return -1;
        const int first = CompareTextFilePair(paths[0], paths[1], options, stop);
        if (first < 0)
            return -1;
        int bits = first == 3 ? 1 : 0;
        if (!paths[2].empty()) {
            const int second = CompareTextFilePair(paths[2], paths[1], options, stop);
            if (second < 0)
                return -1;
            bits |= second == 3 ? 2 : 0;
        }
        return bits;
    };
}

} // namespace vd
