// stRCFromThread: a session's request, from any thread, that the main thread refresh it or compare it again.
#pragma once

class vdCompareSession;

struct stRCFromThread {
    // The session that asks; the main thread acts only while it is still open.
    vdCompareSession* pSession = nullptr;
    // Run the session's refresh; otherwise compare again in iMode.
    bool bRefresh = false;
    int iMode = 0;
    int bTestRescan = 0;
    int bReFill = 0;
};
