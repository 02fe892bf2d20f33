// vdConfig: the one configuration store, its two INI files and the program's folders.
#pragma once

#include <wx/arrstr.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include "foundation/encoding/CodePageSettings.h"
#include "foundation/files/KnownFileContents.h"
#include "foundation/text/StringList.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vdconfig {
class IniDocument;
}

// Every persisted setting is a private member m_<name> with a getter <name>() returning a copy and a
// setter Set<name>() that assigns and leaves the setting for the next save to look at; the catalogue in
// Settings.def declares them all. A changed value
// reaches its file at the next Flush() or when the store is destroyed.
class vdConfig {
public:
    // The one store; the first call (and the first after Cleanup()) creates it and loads every setting.
    static vdConfig* Instance();
    // Destroys the store, which writes both files once more and deletes the run's temporary folder.
    static void Cleanup();

    ~vdConfig();

    // A store over the two files' texts alone: no file is read or written, no run folder made and nothing
    // published to the rest of the program. SavedTexts() gives what the store would write to the two files,
    // so what any bytes load as can be checked quickly.
    static std::unique_ptr<vdConfig> FromTexts(const std::string& mainText, const std::string& volatileText);
    // Saves every setting into its INI document and returns the main and the volatile file's texts.
    std::pair<std::string, std::string> SavedTexts();

    // Saves every setting into its INI document and rewrites both files; false when one of them could not be
    // written. Such a failure is told once in the toolkit's log, naming every file that failed and why; a
    // caller that tells the user itself passes bTell false, and the next failing Flush tells it again.
    bool Flush(bool bTell = true);
    // After a failed write, each file that failed and the system's reason, one "path: reason" line each;
    // empty after a write that reached both files.
    const wxString& WriteFailure() const { return m_writeFailure; }
    // Whether the last write reached the main file, which holds what the user keeps (the saved sessions among
    // it); the volatile file only holds what the program remembers by itself.
    bool MainFileWritten() const { return m_bMainFileWritten; }
    // Tells the last write's failure in the toolkit's log as Flush(true) would have: once, until a write succeeds.
    // The failures noted of the program's other files go into the same message.
    void TellWriteFailure();
    // A file of the program's own kept beside the settings (the rules, the remote accounts) that could not be
    // written, as a "path: reason" line: told with the settings' failure, in its one message, at the next tell.
    void NoteOwnFileFailure(const wxString& failure);
    // While held, failures are kept rather than told: the program's exit saves several files and tells what
    // failed of them all in one message at its end.
    void HoldFailureTells(bool hold) { m_bHoldTells = hold; }
    // True when the main or the volatile file did not exist when the store was created.
    bool IsVDXRunningVeryFirstTime() const { return m_bVeryFirstTime; }
    // What reading the two files passed by, as the messages the user is told: the store shows nothing itself.
    const std::vector<wxString>& ReadProblems() const { return m_readProblems; }

    // Works out the files and folders; called once at start-up before the first Instance().
    static void SetupPaths(const wxString& argPath, const wxString& configPath);

    wxString ConfigPath(bool withSep) const;
    wxString CommonConfigPath(bool withSep) const;
    wxString SharePath(bool withSep) const;
    wxString BinPath(bool withSep) const;
    wxString TempPath(bool withSep) const;

    // The print font face and family to use, with the stored markers replaced by real values.
    wxString PSFontFaceNew() const;
    int PSFontFamilyNew() const;

#define VD_SETTING(type, name, section, key, def, extra, file)                                                  \
    type name() const { return m_values.name; }                                                                  \
    void Set##name(const type& value)                                                                            \
    {                                                                                                            \
        m_values.name = value;                                                                                   \
        m_saved[kRow##name] = false;                                                                             \
    }
#include "config/Settings.def"
#undef VD_SETTING

private:
    // Every setting's value, one member per catalogue row. Kept together, a store starts as one copy of
    // the catalogue's defaults rather than a member-by-member load.
    struct Values {
#define VD_SETTING(type, name, section, key, def, extra, file) type name{};
#include "config/Settings.def"
#undef VD_SETTING
    };
    // Each setting's place in the catalogue.
    enum CatalogueIndex : std::size_t {
#define VD_SETTING(type, name, section, key, def, extra, file) kRow##name,
#include "config/Settings.def"
#undef VD_SETTING
        kRowCount
    };

protected:
    vdConfig();
    struct TextsOnly {};
    vdConfig(TextsOnly, const std::string& mainText, const std::string& volatileText);
    vdConfig(const vdConfig&) = delete;
    vdConfig& operator=(const vdConfig&) = delete;

private:
    // Single-entry access is private to the store; its tests reach it through this peer.
    friend class vdConfigTestPeer;

    void LoadFromConfig();
    // Reads every catalogue row the documents hold into values, and tells per row whether its text is the one a
    // save writes for the value.
    static void LoadRows(Values& values, std::array<bool, kRowCount>& saved, vdconfig::IniDocument* mainFile,
                         vdconfig::IniDocument* volatileFile);
    // Takes what another process (another instance's options, a hand edit) wrote to a file since this store
    // last read or wrote it, for each setting this store left alone: a save writes this instance's changes, not
    // its stale copy of the others'.
    void TakeOthersChanges();
    // Brings hand-edited numbers back into their ranges; a value moved is written back by the next save.
    void ClampRangedValues();
    void SaveToConfig();
    // Takes the documents as they are now as what the settings were last loaded from or saved to.
    void NoteSavedChanges();
    void UpgradeConfig(bool vol);
    void OpenFile(bool vol);
    // Takes one file's text (repeated sections folded); a damaged or old text is replaced by an empty file.
    void OpenText(bool vol, const std::string& text);
    bool WriteFiles(bool bTell = true);
    // Makes m_fileValues say what one file, main or volatile, now holds: the rows of that file.
    void NoteFileValues(bool vol);

    vdconfig::IniDocument* FileFor(bool vol) const;
    wxString GetString(const wxString& section, const wxString& key, const wxString& def, bool vol) const;
    bool WriteString(const wxString& section, const wxString& key, const wxString& value, bool vol);
    bool DeleteString(const wxString& section, const wxString& key, bool vol);
    // Appends the entry names of one section (not its subgroups) to keys.
    void GetGroupKeys(const wxString& section, vdxStringList& keys, bool vol) const;

    wxString CreateSessionTempDir() const;
    // Lets the foundation's temporary files and shared data lookups use this store's folders (or, with
    // false, stop doing so before the store goes).
    void PublishProgramPaths(bool install);
    // Hands "Default code page" and "Default encoding" to the foundation's encoding records.
    static korta_util::CodePageSettings ProvideCodePageSettings();

    bool m_bVeryFirstTime = false;
    std::vector<wxString> m_readProblems;
    wxString m_writeFailure;
    wxString m_toldFailure;
    // The "path: reason" lines of other own files not yet told.
    wxString m_ownFileFailures;
    bool m_bHoldTells = false;
    bool m_bMainFileWritten = true;
    // Made by FromTexts: touches no file and owns none of the program's folders.
    bool m_bTextsOnly = false;

    static vdConfig* instance_;
    static wxString configPath_;
    static wxString volatilePath_;
    static wxString sessionId_;
    static wxString tempDir_;
    static wxString binDir_;
    static wxString shareDir_;
    static wxString commonConfigDir_;

    // The catalogue's defaults as values and as the texts a save writes for them, made once per process.
    struct Defaults;
    static const Defaults& CatalogueDefaults();

    std::unique_ptr<vdconfig::IniDocument> fileConfig_;
    std::unique_ptr<vdconfig::IniDocument> volatileConfig_;
    Values m_values;
    // The values as the files held them when last read or written: one m_values differs from is this store's
    // own change.
    Values m_fileValues;
    // What each file, main [0] and volatile [1], held when this store last read or wrote it.
    std::string m_lastSeen[2];
    // Per setting: its file says its value as a save writes it, and has since the last load or save, so a
    // save passes it by. Good only while the file's document is unchanged since then (m_savedChanges).
    std::array<bool, kRowCount> m_saved{};
    std::uint64_t m_savedChanges[2] = {0, 0};
    // What the main [0] and volatile [1] files were last read or written with: a flush that changes neither
    // (each path-history change flushes) touches no file.
    korta_util::KnownFileContents m_onDisk[2];
};

// Shorthand most callers use.
inline vdConfig* vdCfg()
{
    return vdConfig::Instance();
}
