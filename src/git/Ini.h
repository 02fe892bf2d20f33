// An engine for INI-style files such as Git's configuration: sections of key lines and comments, read
// whole, changed in memory, and written back in place so that what was not changed keeps its bytes.
#pragma once

#include <string>
#include <vector>

// One line of a section: a key and its value, a comment, a blank line, or a line the engine keeps without
// reading (a key without "=", which Git reads as a flag). A value continued by a backslash at a line's end is one
// line of several in the file, read as git joins them.
struct wxSectionItem {
    enum class Kind { Key, Comment, Raw, Blank };
    Kind kind = Kind::Key;
    std::string key;   // UTF-8
    std::string value; // UTF-8, unquoted and unescaped
    std::string text;  // the line as read, without its terminator; empty for a key once it changed
    std::string lead;  // a key line's text before its value as read ("\ttool = "): a new value keeps the layout
    std::string end;   // the terminator as read ("\n", "\r\n", or none on a file's last line)
    int place = -1;    // which of the section's headers the line was read under; -1 for a line added since
    std::string tail;  // a key line's text after its value as read (blanks, a comment): a new value keeps it
    bool onHeader = false; // read after its section's header on the header's own line
};

class wxSection {
public:
    explicit wxSection(std::string name) : m_name(std::move(name)) {}

    const std::string& Name() const { return m_name; }
    bool IsKey(const std::string& key) const;
    // The value of the key's last line (as Git reads a key written twice), else `def`.
    std::string GetString(const std::string& key, const std::string& def) const;
    // Sets the key's last line, or adds the key at the end; marks the section modified.
    void WriteString(const std::string& key, const std::string& value);
    // Removes every line of the key; true when there was one.
    bool DelKey(const std::string& key);
    // Every line but blank ones, comments and kept lines included.
    int GetCount() const;
    // Gives the key's lines the new key; false when it is missing.
    bool RenameKey(const std::string& oldKey, const std::string& newKey);
    // The values of the key lines in order (comments and kept lines left out).
    std::vector<std::string> GetValues() const;
    // The lines of one of the section's headers as they are written back. The last place also takes the lines
    // added since (before the blank lines it ends with, as git reads the last value of a key); a new line ends
    // like `newEnd`.
    std::string Place(int place, bool last, const std::string& newEnd) const;
    // Whether a place's header line still carries a key after the header.
    bool HasHeaderLine(int place) const;
    // Whether a place, written back, holds a line that is not blank.
    bool PlaceHasLines(int place, bool last) const;

    // A further header of the section in the file (git reads all of them as one section); its index.
    int AddPlace() { return m_places++; }
    // Lines moved elsewhere are written as added ones, at the last place.
    void ForgetPlaces();
    void AddItem(wxSectionItem item) { m_items.push_back(std::move(item)); }
    void Rename(std::string name) { m_name = std::move(name); }
    bool IsModified() const { return m_bModified; }
    void SetModified() { m_bModified = true; }
    void RemoveModified() { m_bModified = false; }

private:
    std::string m_name;
    std::vector<wxSectionItem> m_items;
    int m_places = 0;
    bool m_bModified = false;

    bool InPlace(const wxSectionItem& item, int place, bool last) const
    {
        return item.place == place || (last && (item.place < 0 || item.place > place));
    }
};

class wxIni {
public:
    enum OpenFlags { modeReadonly = 0, modeReadWrite = 1, modeCreate = 3 };

    wxIni() = default;
    ~wxIni() { Close(); }
    wxIni(const wxIni&) = delete;
    wxIni& operator=(const wxIni&) = delete;

    // Loads a regular file (modeCreate first creates a missing one empty); false, with no file name,
    // when there is none. The same unchanged file again keeps what is in memory.
    bool Open(const std::wstring& path, OpenFlags mode);
    // Loads text that is no file; such an engine never writes.
    bool OpenDat(const std::string& text);
    // Writes pending changes (modes with bit 0 set only) and keeps the data.
    void Flush();
    // Writes pending changes and forgets the file.
    void Close();
    // Loads the open file again when another program changed it, writing pending changes into it first.
    bool Current();

    bool IsSection(const std::wstring& name) const;
    wxSection* GetSection(const std::wstring& name);
    wxSection* AddSection(const std::wstring& name);
    bool DelSection(const std::wstring& name);
    // Moves a section to a new name, replacing a section of that name; false when `oldName` is missing.
    bool RenameSection(const std::wstring& oldName, const std::wstring& newName);
    // Whether both sections hold the same values in the same order (ignoring case; keys not compared).
    bool EqualSections(const std::wstring& first, const std::wstring& second) const;
    bool RenameKey(const std::wstring& section, const std::wstring& oldKey, const std::wstring& newKey);
    int GetSections() const { return static_cast<int>(m_sections.size()); }
    std::vector<std::wstring> GetSectionNames() const;

    std::wstring GetString(const std::wstring& section, const std::wstring& key, const std::wstring& def) const;
    bool WriteString(const std::wstring& section, const std::wstring& key, const std::wstring& value);
    bool DelKey(const std::wstring& section, const std::wstring& key);
    // A decimal number; 0 for text that is not one, `def` only when the key is missing.
    long long GetInt(const std::wstring& section, const std::wstring& key, long long def) const;
    bool WriteInt(const std::wstring& section, const std::wstring& key, long long value);
    bool GetBool(const std::wstring& section, const std::wstring& key, bool def) const;
    bool WriteBool(const std::wstring& section, const std::wstring& key, bool value);
    // The value from the first of the sections that holds the key, else `def`.
    std::wstring GetStringEx(const std::vector<std::wstring>& sections, const std::wstring& key,
                             const std::wstring& def) const;
    // Bytes as upper-case hexadecimal digits and a check byte (their sum modulo 256): 01 FF as "01FF00".
    bool WriteStruct(const std::wstring& section, const std::wstring& key, const void* data, std::size_t size);
    // Decodes what WriteStruct wrote into `data` (filled while decoding); true when the size and the
    // check byte agree.
    bool GetStruct(const std::wstring& section, const std::wstring& key, void* data, std::size_t size) const;

    const std::wstring& FileName() const { return m_szFileName; }
    // What a flush would make of the file's current text (exposed for the file-less engine and checks).
    std::string Rewrite(const std::string& current) const;

private:
    std::vector<wxSection> m_sections;
    std::vector<std::string> m_pReSec; // names removed since the last flush, as SectionId gives them
    OpenFlags m_nOpenFlag = modeReadWrite;
    std::wstring m_szFileName;
    long long m_cTime = 0;
    long long m_size = -1;

    void Load(const std::string& text);
    const wxSection* Find(const std::string& name) const;
    wxSection* Find(const std::string& name);
    void Empty();
};

namespace vdgit {

// Git's reading of a value: quotes group, backslash escapes, '#' or ';' outside quotes starts a comment,
// blanks outside quotes at the ends dropped.
std::string ParseConfigValue(const std::string& raw);
// The value written so that Git reads it back unchanged.
std::string QuoteConfigValue(const std::string& value);

// Letters lowered by ASCII alone, as git compares names and values: the locale's rules (a Turkish "I") are not
// git's.
char LowerAscii(char c);
std::string LowerAscii(std::string text);
// The name git knows a section by, from its header's text between the brackets: "Diff" is "diff", both
// `difftool "x"` (with any blanks between) and the older "difftool.X" are "difftool.x"; a quoted subsection keeps
// its case.
std::string SectionId(const std::string& header);
// Whether git reads the value (a setting's, or a variable's) as true: "true", "yes" or "on" in any case, or a
// number other than 0, with a "k", "m" or "g" after it if need be. Empty, "false" and anything else are false.
bool IsGitTrue(const std::string& value);

} // namespace vdgit
