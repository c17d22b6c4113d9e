#pragma once
// The two roots of the suite: the company folder in the user's documents and the company key
// in the registry.

#include <QString>

// The company name, used as a folder name and as a registry key name.
extern const QString DefaultCompanyName;  // "VarenSoftware"

// <Documents>/VarenSoftware ("/VarenSoftware" when the system names no documents folder).
QString GetDefaultDocumentPath();
// <AppData>/VarenSoftware.
QString GetDefaultAppDataPath();
// \Software\VarenSoftware
QString GetDefaultRegistryPath();
