// The headers almost every source of the suite reads, compiled once per target when the build
// is configured with ZR_PCH (the sanitizer build of ./test). The GUI headers come in only where
// the target sees Qt's GUI modules, Qt itself only where it sees Qt.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#if __has_include(<QString>)
#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#endif

#if __has_include(<QImage>)
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#endif
#if __has_include(<QWidget>)
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QWidget>
#endif
