// Loading a compared file into an in-memory table as UTF-8 lines, and saving a table back in its encoding
// through a side file beside the destination.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <wx/filename.h>
#include <wx/intl.h>

#include <algorithm>
#include <functional>
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/encoding/EncodingTable.h"
#include "foundation/encoding/LineTerminators.h"
#include "foundation/files/AtomicFile.h"
#include "foundation/files/FdWrite.h"
#include "foundation/services/Prompt.h"
#include "foundation/encoding/UnicodeConverter.h"
#include "foundation/threads/ProgressData.h"
#include "model/LineSplitter.h"
#include "model/Text3ModeResultWrapper.h"
#include "model/TextSessionContext.h"

namespace {

constexpr int kConvUtf8 = 2;
constexpr int kConvUtf16LE = 3;
constexpr int kConvUtf16BE = 4;

// UTF-8 and UTF-16 are told by their type alone, whatever page number goes with it.
bool IsUnicodeType(int type) { return type == kConvUtf8 || type == kConvUtf16LE || type == kConvUtf16BE; }

std::uint64_t Utf8CharCount(const char* s, std::uint64_t n)
{
    std::uint64_t count = 0;
    for (std::uint64_t i = 0; i < n; ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80)
            ++count;
    return count;
}

} // namespace

int CText3ModeResultWrapper::LoadWorkingCopy(unsigned char table, ByteSource& source, const stSourceEncoding& enc,
                                             bool bRemoveFormFeeds, stLineEndCounts* pCounts, bool* pBytesLost)
{
    if (pBytesLost)
        *pBytesLost = false;
    if (table > 3)
        return -1;
    // The table is reset only once the source proved readable: a read that fails at once leaves it as it was.
    struct Source : ByteSource {
        ByteSource& inner;
        std::function<void()> first;
        explicit Source(ByteSource& s) : inner(s) {}
        bool Next(const unsigned char*& d, std::size_t& n) override
        {
            const bool more = inner.Next(d, n);
            if (more && first) {
                first();
                first = nullptr;
            }
            return more;
        }
        bool Failed() const override { return inner.Failed(); }
    } guarded(source);
    guarded.first = [&] {
        ResetMaps(table, 1, 1);
        m_btUTF8StartByte[table] = 0;
    };
    LineSplitter splitter(m_arenas[table], m_pools[table], enc.iLTType, bRemoveFormFeeds);
    stSplitOutcome outcome;
    const int split = SplitSource(guarded, enc, splitter, outcome);
    if (split < 0)
        return -1;
    if (split == 1) {
        // No line at all: the table is as a new table given an empty file.
        guarded.first();
        m_aRealLineCount[table] = 0;
        m_aTotalLength[table] = 0;
        m_aMaxLineLength[table] = 0;
        m_aMaxLineLengthFromUNICODE[table] = 0;
        // The table keeps its head all the same, and counts as holding its file: lines merged or typed into
        // the empty file go after the head and are not read over by the next compare.
        m_aLineTable[table] = NewItem(table);
        m_aConvertToUTF8[table] = 0;
        NoteReading(table, enc, false);
        ResetAuxTable(table, false);
        if (pCounts)
            *pCounts = stLineEndCounts();
        return 0;
    }
    const std::uint64_t total = outcome.total;
    if (outcome.markFound)
        m_btUTF8StartByte[table] = 1;

    LineTableItem* head = NewItem(table);
    head->pNext = splitter.First();
    m_aLineTable[table] = head;
    m_aRealLineCount[table] = static_cast<unsigned int>(splitter.Lines());
    m_aTotalLength[table] = total;
    m_aConvertToUTF8[table] = 0;
    m_aMaxLineLength[table] = splitter.MaxLength();
    m_aMaxLineLengthFromUNICODE[table] =
        splitter.LongestLine() ? Utf8CharCount(splitter.LongestLine(), splitter.MaxLength()) : 0;
    if (pCounts)
        *pCounts = splitter.Counts();
    if (pBytesLost)
        *pBytesLost = outcome.bytesLost;
    NoteReading(table, enc, outcome.replaced);
    ResetAuxTable(table, false);
    return 0;
}

namespace {

// Encodes UTF-8 text into the target encoding through one converter kept for the whole file, so a stateful
// encoding shifts only where the text does and announces itself once; false when a character cannot be
// written in it.
class TargetEncoder {
public:
    bool Open(const stSourceEncoding& enc)
    {
        m_type = enc.iConversionType;
        if (IsUnicodeType(m_type))
            return true;
        if (!m_conv.Open(enc.codePage))
            return false;
        UErrorCode err = U_ZERO_ERROR;
        ucnv_setFromUCallBack(m_conv.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &err);
        return U_SUCCESS(err);
    }

    bool Append(const char* s, std::size_t n, std::string& out)
    {
        if (m_type == kConvUtf8) {
            out.append(s, n);
            return true;
        }
        m_units.clear();
        for (int32_t i = 0; i < static_cast<int32_t>(n);) {
            UChar32 cp;
            U8_NEXT(reinterpret_cast<const uint8_t*>(s), i, static_cast<int32_t>(n), cp);
            if (cp < 0)
                return false;
            if (U_IS_BMP(cp)) {
                m_units.push_back(static_cast<UChar>(cp));
            } else {
                m_units.push_back(U16_LEAD(cp));
                m_units.push_back(U16_TRAIL(cp));
            }
        }
        if (m_type == kConvUtf16LE || m_type == kConvUtf16BE) {
            for (UChar u : m_units) {
                const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
                out.push_back(m_type == kConvUtf16LE ? lo : hi);
                out.push_back(m_type == kConvUtf16LE ? hi : lo);
            }
            return true;
        }
        return Encode(m_units.data(), m_units.data() + m_units.size(), false, out);
    }

    // The end of the text: a stateful encoding shifts back to its initial state.
    bool Finish(std::string& out)
    {
        if (!m_conv.get())
            return true;
        return Encode(nullptr, nullptr, true, out);
    }

private:
    bool Encode(const UChar* source, const UChar* end, bool flush, std::string& out)
    {
        for (;;) {
            const std::size_t at = out.size();
            out.resize(at + static_cast<std::size_t>(end - source) * 4 + 16);
            char* target = out.data() + at;
            UErrorCode err = U_ZERO_ERROR;
            ucnv_fromUnicode(m_conv.get(), &target, out.data() + out.size(), &source, end, nullptr, flush, &err);
            out.resize(static_cast<std::size_t>(target - out.data()));
            if (err != U_BUFFER_OVERFLOW_ERROR)
                return U_SUCCESS(err);
        }
    }

    int m_type = kConvUtf8;
    korta_util::ScopedConverter m_conv;
    std::vector<UChar> m_units;
};

// Writes Git conflict blocks into a saved result, each before the result line it names: the opening marker,
// the first file's lines, the base part of a three-part conflict, the divider, the second file's lines and the
// closing marker. The first file holds the part Git wrote first (after its opening marker), so a conflict left
// open is saved back as Git wrote it. Every marker starts a line of its own: a part whose last line has no
// terminator (the last line of its file) gets one, as do markers the session never read; they take the
// terminator the text around them has. A save that normalises the terminators gives every line of a conflict,
// markers included, the terminator it gives the other lines.
class ConflictWriter {
public:
    // sideMarks: the save writes UTF-8 with no mark of its own, so a side's mark belongs to the side's first line.
    ConflictWriter(CTextResultWrapper& wrapper, const stSaveExtras& extras, int ending, bool sideMarks)
        : m_wrapper(wrapper), m_conflicts(extras.conflicts), m_session(extras.session), m_ending(ending),
          m_sideMarks(sideMarks)
    {
    }

    // Whether a conflict is written before the first result line (every conflict is, with no result lines).
    static bool OpensTheFile(const stSaveExtras& extras, bool noLines)
    {
        return extras.conflicts && !extras.conflicts->empty() &&
               (noLines || (*extras.conflicts)[0].iResultLineNum_ <= 1);
    }

    // Whether the conflict opening the file holds a line of every side with a mark, which git's placement of
    // the marks needs: a side without lines there would lose its mark, so the file's mark stays before the
    // opening marker, where older saves put it, and is every side's when the file is read again.
    static bool CarriesTheSidesMarks(const CTextResultWrapper& wrapper, const stSaveExtras& extras)
    {
        const stConflictToResultItem& c = (*extras.conflicts)[0];
        const auto carried = [&](unsigned char table, int from, int to) {
            return !wrapper.HasUtf8Mark(table) || HoldsFirstLine(from, to);
        };
        return carried(0, c.iRemoteFrom_, c.iRemoteTo_) && carried(1, c.iLocalFrom_, c.iLocalTo_);
    }

    // The result line just written, whose terminator the next conflict takes.
    void Wrote(const char* text, std::uint64_t length)
    {
        const std::string_view t = Terminator(text, length);
        m_open = length > 0 && t.empty();
        if (!t.empty())
            m_terminator = t;
    }

    // Writes the conflicts due before a result line: 0 done (or none due), -1 a symbol cannot be
    // converted, 1 the output could not be written.
    template <class Flush> int WriteBefore(std::uint64_t resultLine, TargetEncoder& encoder, std::string& out, Flush& flush)
    {
        while (m_conflicts && m_next < m_conflicts->size() &&
               static_cast<std::uint64_t>(std::max((*m_conflicts)[m_next].iResultLineNum_, 0)) <= resultLine) {
            const stConflictToResultItem& c = (*m_conflicts)[m_next++];
            std::string first = Lines(0, c.iRemoteFrom_, c.iRemoteTo_), second = Lines(1, c.iLocalFrom_, c.iLocalTo_);
            // A conflict opening the file takes the terminator of its own first line.
            if (m_terminator.empty())
                m_terminator = FirstTerminator(first + second);
            std::string text = m_open ? std::string(Eol()) : std::string();
            text += Marker(2);
            text += Ended(std::move(first));
            text += m_session ? m_session->GetGitBaseSection(c.ullTimeId_) : std::string();
            text += Marker(3);
            text += Ended(std::move(second));
            text += Marker(1);
            if (m_ending >= VD_LINE_ENDING_CRLF && m_ending <= VD_LINE_ENDING_LF)
                text = WithTerminator(text, m_ending == VD_LINE_ENDING_CRLF ? "\r\n"
                                            : m_ending == VD_LINE_ENDING_CR ? "\r"
                                                                            : "\n");
            m_open = false;
            if (!encoder.Append(text.data(), text.size(), out))
                return -1;
            if (!flush())
                return 1;
        }
        return 0;
    }

private:
    // Whether a side's lines from..to (exclusive) take in its first line.
    static bool HoldsFirstLine(int from, int to) { return from <= 1 && to > 1; }
    // A line's terminator: CR LF, LF or CR; none for the last line of a file without one.
    static std::string_view Terminator(const char* text, std::uint64_t length)
    {
        if (!text || length == 0)
            return {};
        if (text[length - 1] == '\n')
            return length > 1 && text[length - 2] == '\r' ? "\r\n" : "\n";
        return text[length - 1] == '\r' ? "\r" : "";
    }
    // Every terminated line of the text ended by the one terminator.
    static std::string WithTerminator(const std::string& text, std::string_view terminator)
    {
        std::string out;
        out.reserve(text.size() + text.size() / 8);
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = text.find_first_of("\r\n", at);
            if (end == std::string::npos) {
                out.append(text, at, std::string::npos);
                break;
            }
            out.append(text, at, end - at).append(terminator);
            at = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        }
        return out;
    }
    static std::string FirstTerminator(const std::string& text)
    {
        const std::size_t at = text.find_first_of("\r\n");
        if (at == std::string::npos)
            return {};
        return text.compare(at, 2, "\r\n") == 0 ? "\r\n" : text.substr(at, 1);
    }
    std::string_view Eol() const { return m_terminator.empty() ? std::string_view("\n") : m_terminator; }
    std::string Ended(std::string part) const
    {
        if (!part.empty() && part.back() != '\n' && part.back() != '\r')
            part += Eol();
        return part;
    }

    std::string Marker(int kind) const
    {
        std::string line = m_session ? m_session->GetGitMarker(kind) : std::string();
        // A session that read no marker of the kind writes the one git writes for a conflict with empty labels:
        // the opening and closing markers keep their blank, which is how a conflict is told when read back.
        if (line.empty())
            line = kind == 2 ? "<<<<<<< " : kind == 3 ? "=======" : ">>>>>>> ";
        if (line.back() != '\n' && line.back() != '\r')
            line += Eol();
        return line;
    }

    // The lines from..to (exclusive) of a table. Where a conflict holds a side's first line, git wrote that
    // side's mark after the opening marker: the side keeps it there.
    std::string Lines(unsigned char table, int from, int to)
    {
        std::string text;
        if (m_sideMarks && HoldsFirstLine(from, to) && m_wrapper.HasUtf8Mark(table))
            text = "\xEF\xBB\xBF";
        for (int i = std::max(from, 1); i < to; ++i) {
            unsigned int length = 0;
            const char* line = m_wrapper.GetLine(table, i, 1, length);
            if (!line)
                break;
            text.append(line, length);
        }
        return text;
    }

    CTextResultWrapper& m_wrapper;
    const std::vector<stConflictToResultItem>* m_conflicts;
    vd::TextSessionContext* m_session;
    std::size_t m_next = 0;
    int m_ending;             // the terminator kind the save normalises to, or none
    bool m_sideMarks;
    std::string m_terminator; // of the last terminated line written; none before the first
    bool m_open = false;      // the last line written has no terminator
};

// Closes a descriptor when it goes out of scope.
struct FdGuard {
    int fd = -1;
    ~FdGuard()
    {
        if (fd >= 0)
            ::close(fd);
    }
    int Release()
    {
        const int f = fd;
        fd = -1;
        return f;
    }
};

// The side file: "<destination>.SBK", created new; when that name is taken (by a leftover or by anything
// planted there), or is longer than a folder holds though the destination's own name fits, a unique name
// beside it. Never opened through a symbolic link, never truncating anything.
int CreateSideFile(const std::string& destination, std::string& path)
{
    path = destination + ".SBK";
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || (errno != EEXIST && errno != ENAMETOOLONG))
        return fd;
    std::string pattern = korta_util::HiddenPatternBeside(destination, ".SBK.XXXXXX");
    fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd >= 0)
        path = pattern;
    return fd;
}

// Puts the side file's bytes in the destination's place: they go to a new file beside it, which one rename
// makes the destination, so a write that fails half way (a full disk) leaves the old file whole. The
// destination keeps its mode; a link to it is followed, so the file it names is the one replaced.
bool CopyOver(const std::string& from, const std::string& to)
{
    FdGuard in{::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW)};
    if (in.fd < 0)
        return false;
    korta_util::AtomicFile out(wxString::FromUTF8(to), true);
    if (!out.Open())
        return false;
    std::vector<char> buffer(1 << 20);
    for (;;) {
        const long long r = korta_util::ReadFullFromFd(in.fd, buffer.data(), buffer.size());
        if (r < 0)
            return false;
        if (r == 0)
            break;
        if (!out.Write(buffer.data(), static_cast<std::size_t>(r)))
            return false;
    }
    return out.Commit(-1, false);
}

// Writes the collected output to the side file and empties it; false on a write failure.
bool FlushOutput(int fd, std::string& out)
{
    if (!korta_util::WriteAllToFd(fd, out.data(), out.size()))
        return false;
    out.clear();
    return true;
}

void Tell(bool bNoGUI, const wxString& text)
{
    if (!bNoGUI)
        vd::GetPrompt().MessageBox(text.ToStdWstring(), L"Veldane", wxOK | wxICON_WARNING);
}

} // namespace

void CTextResultWrapper::NoteReading(unsigned char index, const stSourceEncoding& encoding, bool replaced)
{
    if (index < 4)
        m_replacedReading[index] = replaced ? stReplacedReading{encoding.iConversionType, encoding.codePage}
                                            : stReplacedReading{};
}

bool CTextResultWrapper::SaveWorkingCopy(unsigned char table, const std::string& destination,
                                         const stSourceEncoding& encoding, int iNormalizeLineEndingsMode, bool bNoGUI,
                                         mode_t iStatAttributes, const stSaveExtras& extras)
{
    if ((!m_pParentSession && !extras.session) || destination.empty() || table > 3)
        return false;
    struct stat st {};
    const bool exists = ::stat(destination.c_str(), &st) == 0;
    if (exists && ::access(destination.c_str(), W_OK) != 0) {
        wxString text = _("The file %FILENAME% is read only.\nPlease enter another name or check file locking.");
        text.Replace(wxS("%FILENAME%"), wxString::FromUTF8(destination));
        Tell(bNoGUI, text);
        return false;
    }
    if (!exists) {
        const wxFileName dest(wxString::FromUTF8(destination));
        if (!wxFileName::DirExists(dest.GetPath()) && !wxFileName::Mkdir(dest.GetPath(), 0755, wxPATH_MKDIR_FULL)) {
            Tell(bNoGUI, _("Cannot save file! It may be locked by another application. Please close file and try again."));
            return false;
        }
    }
    const stReplacedReading& reading = m_replacedReading[ReadingOf(table)];
    if (reading.type != 0 && reading.type == encoding.iConversionType &&
        (reading.codePage == encoding.codePage || IsUnicodeType(reading.type))) {
        Tell(bNoGUI, _("The file was read with replacement characters for bytes its encoding has no character for.\n"
                       "Saved in that encoding they would take the place of those bytes: choose another encoding."));
        return false;
    }
    TargetEncoder encoder;
    if (!encoder.Open(encoding)) {
        Tell(bNoGUI, _("FromUTF8_Convertor \nCannot convert a symbol !"));
        return false;
    }
    std::string sidePath;
    FdGuard side{CreateSideFile(destination, sidePath)};
    if (side.fd < 0) {
        Tell(bNoGUI, _("FromUTF8_Convertor \nCannot write to destination file !"));
        return false;
    }
    auto abandon = [&](const wxString& text) {
        // The side file may be closed already (written out in full before the copy over).
        if (side.fd >= 0)
            ::close(side.Release());
        ::unlink(sidePath.c_str());
        if (!text.empty())
            Tell(bNoGUI, text);
        return false;
    };

    // Output goes out in blocks of about this size.
    constexpr std::size_t kOutputBlock = 4194304;
    std::string out;
    out.reserve(kOutputBlock + 65536);
    bool headerWritten = false;
    if (encoding.iConversionType == kConvUtf16LE) {
        out.append("\xFF\xFE");
        headerWritten = true;
    } else if (encoding.iConversionType == kConvUtf16BE) {
        out.append("\xFE\xFF");
        headerWritten = true;
    } else if (encoding.iConversionType == kConvUtf8 && HasUtf8Mark(table) &&
               !(ConflictWriter::OpensTheFile(extras, GetRealCount(table) == 0) &&
                 ConflictWriter::CarriesTheSidesMarks(*this, extras))) {
        // A file that opens with a conflict starts with its marker, as git writes it: the marks go with the
        // sides' first lines inside the conflict.
        out.append("\xEF\xBB\xBF");
        headerWritten = true;
    }
    auto flush = [&]() { return out.size() <= kOutputBlock - 1 || FlushOutput(side.fd, out); };
    ConflictWriter conflicts(*this, extras, iNormalizeLineEndingsMode,
                             encoding.iConversionType == kConvUtf8 && !headerWritten);
    bool firstLine = true;
    std::uint64_t lineNumber = 0;
    wxString failure;
    bool stopped = false;
    const bool walked = WalkCurrentLines(table, [&](const LineTableItem& line) {
        ++lineNumber;
        if (extras.progress && !extras.progress->setIncrement(lineNumber, -1, false, nullptr)) {
            extras.progress->SetAborted(5);
            stopped = true;
            return false;
        }
        // Conflicts go before the result line they name; the walk stays on that line meanwhile.
        const int conflictWrite = conflicts.WriteBefore(lineNumber, encoder, out, flush);
        if (conflictWrite != 0) {
            failure = conflictWrite < 0 ? _("FromUTF8_Convertor \nCannot convert a symbol !")
                                        : _("FromUTF8_Convertor \nCannot write to destination file !");
            return false;
        }
        const char* text = line.psLine;
        std::uint64_t length = line.dwLineLength;
        std::string normalised;
        if (iNormalizeLineEndingsMode >= VD_LINE_ENDING_CRLF && text && length > 0 &&
            !(iNormalizeLineEndingsMode == VD_LINE_ENDING_CR && korta_util::IsCROnly(line.btLineDataNew))) {
            char* copy = new char[length + 1];
            std::memcpy(copy, text, length);
            copy[length] = 0;
            unsigned char bits = line.btLineDataNew;
            UpdateLineEndings(copy, length, bits, iNormalizeLineEndingsMode, false, true);
            normalised.assign(copy, length);
            delete[] copy;
            text = normalised.data();
        }
        if (firstLine && headerWritten && text && length >= 3 && std::memcmp(text, "\xEF\xBB\xBF", 3) == 0) {
            text += 3;
            length -= 3;
        }
        firstLine = false;
        if (text && !encoder.Append(text, length, out)) {
            failure = _("FromUTF8_Convertor \nCannot convert a symbol !");
            return false;
        }
        conflicts.Wrote(text, text ? length : 0);
        if (!flush()) {
            failure = _("FromUTF8_Convertor \nCannot write to destination file !");
            return false;
        }
        return true;
    });
    if (stopped)
        return abandon(wxString());
    if (!walked)
        return abandon(!failure.empty() ? failure : _("Cannot read the lines to save."));
    // Conflicts named after the last line go at the end.
    const int trailing = conflicts.WriteBefore(~std::uint64_t{0}, encoder, out, flush);
    if (trailing != 0)
        return abandon(trailing < 0 ? _("FromUTF8_Convertor \nCannot convert a symbol !")
                                    : _("FromUTF8_Convertor \nCannot write to destination file !"));
    if (!encoder.Finish(out))
        return abandon(_("FromUTF8_Convertor \nCannot convert a symbol !"));
    if (!korta_util::WriteAllToFd(side.fd, out.data(), out.size()) || ::close(side.Release()) != 0)
        return abandon(_("FromUTF8_Convertor \nCannot write to destination file !"));

    // The side file now holds the saved text. Without the backup the user asked for, the old file stays as
    // it is: the backup's failure was told already. Only a regular file has a backup to make; anything else
    // (a folder put in the file's place) fails at the copy, which says so. A failed copy (a full disk) removes
    // the side file too: the text is still in the pane, and a stray file beside the user's would only take
    // the room a second try needs.
    if (extras.session && exists && S_ISREG(st.st_mode) &&
        !extras.session->CreateBackUp(wxString::FromUTF8(destination).wc_str()))
        return abandon(wxString());
    if (!CopyOver(sidePath, destination))
        return abandon(_("FromUTF8_Convertor \nCannot write to destination file !"));
    ::unlink(sidePath.c_str());
    if (iStatAttributes != 0)
        ::chmod(destination.c_str(), iStatAttributes);
    return true;
}

bool CText3ModeResultWrapper::WalkCurrentLines(unsigned char table,
                                               const std::function<bool(const LineTableItem&)>& line)
{
    if (table > 3)
        return false;
    SaveAndValidateChanges(table);
    const unsigned char source = table == 2 ? 1 : table;
    for (LineTableItem* p = m_aLineTable[source] ? m_aLineTable[source]->pNext : nullptr; p; p = p->pNext)
        if (!line(*p))
            return false;
    return true;
}
