#pragma once
// Reading the tab-separated fixtures of the reference tables (tests/data/reference): one row a
// line, '#' lines are comments, every field kept as written (blanks included).

#include "ZrTestSupport.h"

#include <QString>
#include <QStringList>
#include <vector>

inline std::vector<QStringList> ReadReferenceFixture(const QString& name)
{
    const QString text = QString::fromUtf8(ZrReadFileBytes(ZrTestDataPath(QStringLiteral("reference/") + name)));
    std::vector<QStringList> rows;
    for (const QString& line : text.split(u'\n')) {
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        rows.push_back(line.split(u'\t'));
    }
    return rows;
}
