#include "Zrdefaultpath.h"

#include "ZrKnownFolders.h"

const QString DefaultCompanyName = QStringLiteral("VarenSoftware");

QString GetDefaultDocumentPath() { return ZrDocumentsFolder() + u'/' + DefaultCompanyName; }

QString GetDefaultAppDataPath() { return ZrAppDataFolder() + u'/' + DefaultCompanyName; }

QString GetDefaultRegistryPath() { return QStringLiteral("\\Software\\") + DefaultCompanyName; }
