// Reading a settings file's text into its lines, entries and groups.
#include "config/IniDocument.h"

#include "config/IniDocumentTree.h"
#include "config/IniSyntax.h"

#include <algorithm>

namespace vdconfig {

namespace {

// Trailing blanks (ASCII ones only) off a name.
std::string_view TrimRight(std::string_view s)
{
    while (!s.empty() && static_cast<unsigned char>(s.back()) < 127 && IsSpace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

std::size_t SkipSpaces(std::string_view s, std::size_t at)
{
    while (at < s.size()) {
        std::size_t n = 1;
        if (!IsSpace(CodePointAt(s, at, &n)))
            break;
        at += n;
    }
    return at;
}

// Where a part of a line that ends at the character (a header's name, an entry's name) ends from at: the first
// such character that no backslash escapes, or the line's end.
std::size_t EndOfPart(std::string_view line, std::size_t at, char end)
{
    for (;;) {
        const std::size_t found = std::min(line.find(end, at), line.size());
        const std::size_t slash = line.find('\\', at);
        if (slash >= found)
            return found;
        if (slash + 1 >= line.size())
            return line.size();
        at = slash + 2;
    }
}

} // namespace

std::unique_ptr<IniDocument> IniDocument::FromUtf8(std::string_view text, std::vector<std::string>* problems)
{
    const std::size_t zero = text.find('\0');
    if (zero != std::string_view::npos)
        text = text.substr(0, zero);
    auto doc = std::make_unique<IniDocument>();
    if (!doc->Parse(text, problems))
        return nullptr;
    return doc;
}

bool IniDocument::Parse(std::string_view text, std::vector<std::string>* problems)
{
    std::size_t lineNumber = 0;
    const auto note = [&](const std::string& what) {
        if (problems)
            problems->push_back("line " + std::to_string(lineNumber) + ": " + what);
    };
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = std::min(text.find('\n', start), text.size());
        if (const std::size_t cr = text.substr(start, end - start).find('\r'); cr != std::string_view::npos)
            end = start + cr;
        const std::string_view line = text.substr(start, end - start);
        // A CR LF pair is one line end; any other CR or LF ends a line of its own, and empty lines go.
        start = end + (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n' ? 2 : 1);
        if (line.empty())
            continue;
        ++lineNumber;
        Append(std::string(line));

        const std::size_t p = SkipSpaces(line, 0);
        if (p == line.size() || line[p] == ';' || line[p] == '#')
            continue;

        if (line[p] == '[') {
            const std::size_t e = EndOfPart(line, p + 1, ']');
            if (e == line.size()) {
                note("unexpected end of a group header");
                continue;
            }
            ChangePath("/" + NameFromFile(line.substr(p + 1, e - p - 1)), true);
            if (current_->parent) {
                current_->parent->lastGroup = current_;
                if (current_->line)
                    return false; // a group whose header is repeated
            }
            current_->line = tail_;
            continue;
        }

        const std::size_t e = EndOfPart(line, p, '=');
        std::string key = NameFromFile(TrimRight(line.substr(p, e - p)));
        if (e >= line.size()) {
            note("'=' expected");
            continue;
        }
        if (key == "!") {
            // A fixed entry without a name would let the next line without one pass instead of being refused,
            // so whether a file is taken would hang on which lines stand between them, which a save changes.
            note("a fixed entry without a name");
            continue;
        }
        Entry* entry = current_->FindEntry(key);
        // "!name" fixes the entry "name". Without an entry of the whole name, the one of the name without its
        // mark is that entry, so that a name fixed below its plain line stays one entry (two would answer by
        // where a search lands, and a save could change which).
        const bool fixes = !entry && key.size() > 1 && key.front() == '!';
        if (fixes)
            entry = current_->FindEntry(std::string_view(key).substr(1));
        if (!entry) {
            entry = AddEntry(*current_, std::move(key));
            if (refused_)
                return false;
        } else if (entry->immutable) {
            continue; // a fixed entry keeps its first value
        } else if (fixes) {
            entry->immutable = true; // its value from here on, as a repeated name's last line counts
        }
        SetEntryLine(*entry, tail_);
        // As read: the line already says it.
        entry->hasValue = true;
        entry->value = ValueFromFile(line.substr(SkipSpaces(line, e + 1)));
    }
    ChangePath({}, true);
    return true;
}

} // namespace vdconfig
