#pragma once
// The ten-sample project of the project-file tests: one boring per exchange file of
// tests/data/boring-xml/ (in file-name order, filled from the file's header), the survey values,
// coordinate definitions and judgement tables of BOREHOLE_FUKUI_18000234650901407-BED0001.xml,
// the file paths and serials a project keeps, and two comments. The samples are read with the
// exchange reader, so the caller has set up the reader's settings (a temporary home and the
// setting object) first.

#include <QString>
#include <QStringList>

#include "Bedmanagerdata.h"

// The sample exchange files, full paths in file-name order.
QStringList ZrBoringSampleFiles();
// The project with the given guideline. Every boring gets serial = its position, its sample as
// `file_name`, a log and a simplified log path in `folder` (".sfc" for odd, ".p21" for even
// positions) and, from the second on, one comment.
TBedManagerData ZrTenSampleProject(int agencyKind, int exchangeVersion, const QString& folder);
// Every field in which the two projects differ, one line each ("Borings[3].name: A | B"),
// in field order; empty when they are equal.
QStringList ZrProjectDifferences(const TBedManagerData& a, const TBedManagerData& b);
// The same for two borings, each line prefixed with `prefix`.
void ZrBoringDifferences(const TBedManagerBoring& a, const TBedManagerBoring& b, const QString& prefix,
                         QStringList& out);
