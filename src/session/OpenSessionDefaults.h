// Changed defaults copied from the settings into a session that is already open, chosen by its compare mode.
#pragma once

class vdConfig;
class vdSessionDetails;

// What the copy changed that the session's windows must follow.
struct OpenSessionDefaultsTaken {
    // A text ignore flag or line count, or a table ignore option, differs: the session is compared again by Go.
    bool ignoreOptionsChanged = false;
    // The document and PDF parsing switches changed: the compared files must be converted again.
    bool parsingChanged = false;
    // A text session: the column ruler follows the default.
    bool followsColumnRuler = false;
    bool showColumnRuler = false;
};

// The display settings text and table sessions take alike, when they are set up and when they take changed
// defaults.
void TakeDisplayDefaults(const vdConfig& config, vdSessionDetails& session);

// The session record's parsing state for the document and PDF switches of the settings.
int NonTextParsingDefault(const vdConfig& config);

// Copies the defaults a session of compareMode carries as its own; starts no compare.
OpenSessionDefaultsTaken TakeOpenSessionDefaults(const vdConfig& config, vdSessionDetails& session, int compareMode);
