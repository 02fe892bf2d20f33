// The user-interface scale record the application keeps: awareness mode and scale factors in percent.
#pragma once

enum PROCESS_DPI_AWARENESS {
    PROCESS_DPI_UNAWARE = 0,
    PROCESS_SYSTEM_DPI_AWARE = 1,
    PROCESS_PER_MONITOR_DPI_AWARE = 2,
};

struct CKORTADPI {
    unsigned int scaleFactor_ = 100;    // factor when per-monitor aware
    unsigned int scaleFactorSDA_ = 100; // factor when system aware
    PROCESS_DPI_AWARENESS awareness_ = PROCESS_DPI_UNAWARE;
    unsigned int dpiX_ = 96;
    unsigned int dpiY_ = 96;
};
