// Opening what a parsed command line asks for, at start-up and when another invocation hands it over.
#pragma once

#include "app/CmdLineProcessor.h"
#include "app/InstanceChannel.h"
#include "app/SessionOpener.h"

// Opens the session the parsed command line asks for and applies the options to it, then the saved sessions
// it names (-prf), at start-up and from another invocation alike; at start-up the first session reopened from
// the last run takes the command line when it is of the mode asked, and the others close. An empty command line
// at start-up finishes the set-up of the sessions already open instead. The opener is told of the session the
// command line went to in every case. False when nothing was opened or started.
bool InitStartupSession(CCmdLineProcessor& processor, SessionOpener& opener, bool bOnStartUp);

// Parses arguments (the program name left out) with the option table, quietly, and hands them to the
// processor against the working folder when they parse; returns the parser's result (0 when parsed). A Git line
// asks Git about its paths unless told not to.
int ParseCommandLine(CCmdLineProcessor& processor, const std::vector<wxString>& args, const wxString& sWorkingFolder,
                     bool bPrepareGit = true);

// The running instance's side of a hand-over: a command line is parsed afresh against the sender's
// working folder and opened; a request for a new session opens one in the last opened mode. Nothing
// opens once the limit of open sessions is reached. nLastOpenedSession is updated.
void HandleInstanceRequest(const InstanceRequest& request, CCmdLineProcessor& processor, SessionOpener& opener,
                           int& nLastOpenedSession);

// The request a new invocation sends: its arguments as given (program name left out) with its working
// folder, or a new-session request when the command line asked for nothing.
InstanceRequest BuildInstanceRequest(const std::vector<wxString>& argsWithoutProgram, bool bIsUnknown,
                                     const wxString& sWorkingFolder);
