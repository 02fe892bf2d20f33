// The application's writer of a folder report's pair reports: a windowless text session per pair.
#pragma once

// Registers the writer the folder reports append their pairs' text reports with.
void InstallFolderPairReportWriter();
