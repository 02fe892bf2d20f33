// The one-side body of a text report: the lines of the active pane's file only, each after the marker of its
// state, in runs between "-------" lines, with that file's header and every file's footer.
#pragma once

class vdCompareSession;
class vdReportFile;
class vdReportProgress;

// The pane whose file is written (1 to 3) and, in a three-way session, the pair it is seen in (1 or 2).
struct stReportView {
    int viewMode = 1;
    int activeView = 1;
};

// Writes the body with show filter nShowID (0 all, 1 differences only, 2 matching only), a stop seen by progress
// ending its lines; false, writing nothing, without text compare data.
bool OnlyForOneFrameResult(const vdCompareSession& session, vdReportFile* h_file, unsigned int nShowID,
                           const stReportView& view, vdReportProgress* progress = nullptr);
