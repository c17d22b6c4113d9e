// In-situ test data sheet bytes through the import's steps: the load with the DOCTYPE's kind and
// version, the title and range of the title part, one kind reader (chosen at build time) at
// versions 3 and 4, then the file added into a small borehole as the import adds it.
#include "Sitetestimportwrite.h"
#include "Sitetestsheet.h"
#include "Zrerror.h"
#include "Zrxmldata.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"

#ifndef ZR_SITETEST_KIND
#error "ZR_SITETEST_KIND names the kind reader of this target"
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SetShowErrorMessage(false);
  ClearErrors();
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  TZrXmlNode document;
  int group = 0, kind = 0, version = 0;
  short letter = 0;
  LoadSiteTestSheetBytes(bytes, group, letter, kind, version, document);
  TBoringLogInfo header;
  header.BoringName = QStringLiteral("B-1");
  header.SurveyName = QStringLiteral("テスト調査");
  QString mismatch;
  ReadSiteTestSheetTitle(document, header, mismatch);
  TDepth top, bottom;
  ReadSiteTestSheetRange(document, top, bottom);
  const int fuzzKind = ZR_SITETEST_KIND;
  for (int v : {3, 4}) {
    if (fuzzKind == 1314) {
      for (int k : {1314, 1321, 1322}) {
        TPermeability out;
        ReadPermeabilitySheet(document, k, v, out);
      }
    } else if (fuzzKind == 1531) {
      for (int k : {1421, 1531}) {
        TPoreLoading out;
        ReadLoadingSheet(document, k, v, out);
      }
    } else if (fuzzKind == 1323) {
      TLugeon out;
      TLugeonCurve points;
      ReadLugeonSheet(document, v, out, points);
    } else {
      TGroundwaterFlow out;
      TGroundwaterFlowDetails readings;
      ReadTracerLoggingSheet(document, v, out, readings);
    }
  }
  // A borehole with one test of the kind, the sheet added and written over it.
  TBoringLogData doc;
  doc.DataLists.Permeabilities.emplace_back();
  doc.DataLists.PoreLoadings.emplace_back();
  doc.DataLists.Lugeons.emplace_back();
  doc.DataLists.LugeonSteps.emplace_back();
  doc.DataLists.GroundwaterFlows.emplace_back();
  doc.DataLists.GroundwaterFlowDetails.emplace_back();
  TSiteTestImportItem item;
  item.FilePath = FuzzScratchFile(QStringLiteral("sheet.xml"), data, size);
  item.Kind = kind != 0 ? kind : fuzzKind;
  item.Selected = true;
  if (fuzzKind == 1314) {
    AddPermeability(item, doc);
    OverwritePermeability(item, doc, 0);
  } else if (fuzzKind == 1531) {
    AddLoading(item, doc);
    OverwriteLoading(item, doc, 0);
  } else if (fuzzKind == 1323) {
    AddLugeon(item, doc);
    OverwriteLugeon(item, doc, 0);
  } else {
    AddGroundwaterFlow(item, doc);
    OverwriteGroundwaterFlow(item, doc, 0);
  }
  return 0;
}
