// The pattern legend and classification table of a real document with the standard hatch set,
// drawn into the page drawer's metafile and replayed into an image (kept under
// ZR_DRAWING_DUMP for a look).
#include "Bedioreadfile.h"
#include "Borhachif.h"
#include "Boringlogdata.h"
#include "Columncatalogue.h"
#include "Drawdensitylegend.h"
#include "Drawfaultzonelegend.h"
#include "Drawlegends.h"
#include "Drawlog.h"
#include "Drawpatternlegend.h"
#include "Hachcorrection.h"
#include "Logviewersettingdata.h"
#include "ZrDrawIF.h"
#include "ZrMetafile.h"
#include "ZrTestSupport.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Runs the pattern legend twice from the same top for each page size: once before a facade and a
// hatch drawer are handed over, which only moves y, and once with both set, which draws. The two
// end positions must match, because a caller sizes the sheet from the first pass.
TEST(DrawLegendSample, RealDocumentPatternLegendMeasuresAsDrawnAndPaints) {
  TBoringLogData doc;
  ASSERT_TRUE(ReadBedFile(
      ZrTestDataPath(u"boring-xml/BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml"_s), doc, false));
  TLogViewerSettingData setting;
  setting.log_type = ltSoilAll2015;
  setting.log.expand_decoration = false;
  ASSERT_TRUE(setting.hach_data.LoadFromFile(ZrTestDataPath(u"../../drawing/hatch/data/default.vbhach"_s)));
  THachCorrection hach;
  hach.Setup(&setting.hach_data, setting.log.priority);
  hach.CollectDocument(doc);

  for (int pageSize : {1, 2}) {
    setting.page_width = pageSize == 1 ? pwA4 : pwA3;
    TDrawLog log;
    log.SetSetting(&setting, &hach);
    log.SetDrawType(1);
    // The picture is replayed from the metafile further down, so this mode has to be on before
    // anything is drawn.
    log.Facade->SetMetafileMode(1);
    TDrawLegends legends;
    legends.HachData = &hach;
    legends.Document = &doc;
    legends.Lists = &doc.DataLists;
    legends.Setting = &setting;
    legends.DrawLog = &log;
    legends.PageSize = log.PageSize;
    // SetSetting has turned the paper width into the page size: 1 for pwA4, 2 for pwA3.
    ASSERT_EQ(log.PageSize, pageSize);

    const int top = 1000;
    int measured = top;
    DrawPatternLegend(legends, 500, measured);
    legends.Facade = log.Facade.get();
    legends.HachDrawer = &log.HachIF->Drawer();
    const int width = pageSize == 1 ? 21000 : 29700;
    // The page height follows from the measured end, so the measuring pass has to come before
    // SetPageSize and BeginDraw.
    const int height = measured + 500;
    log.Facade->SetPageSize(width, height);
    log.Facade->BeginDraw();
    log.Facade->SetLineWidth(1);
    int drawn = top;
    DrawPatternLegend(legends, 500, drawn);
    log.Facade->EndDraw();
    EXPECT_EQ(drawn, measured) << pageSize;
    EXPECT_GT(measured, top + 5850);

    TZrMetafile* metafile = log.GetMetafile();
    ASSERT_NE(metafile, nullptr);
    // One pixel stands for ten page units, so the 21000 wide page gives an image 2100 pixels wide.
    QImage image(QSize(width, height) / 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    metafile->Play(&painter, QRectF(image.rect()));
    painter.end();
    // Ink inside the legend, none below the measured end.
    int inkRows = 0, inkBelow = 0;
    for (int yy = 0; yy < image.height(); ++yy) {
      bool ink = false;
      // The scan of a row stops at its first pixel that is not white, so the counters below count
      // rows and not pixels.
      for (int xx = 0; xx < image.width() && !ink; ++xx) ink = image.pixel(xx, yy) != qRgb(255, 255, 255);
      if (ink) ++inkRows;
      // yy * 10 goes back to page units, and 200 units of slack are allowed: with a measured end
      // of 7000, ink counts as below from row 721 on.
      if (ink && yy * 10 > measured + 200) ++inkBelow;
    }
    EXPECT_GT(inkRows, 100);
    EXPECT_EQ(inkBelow, 0);
    const QString folder = qEnvironmentVariable("ZR_DRAWING_DUMP");
    if (!folder.isEmpty())
      image.save(QDir(folder).filePath(u"pattern-legend-%1.png"_s.arg(pageSize)));
  }
}

// The extended-classification variant, the fault-zone and the density legends stacked on one
// sheet, each measured before it is drawn.
TEST(DrawLegendSample, StackedLegendsEndWhereTheyWereMeasured) {
  TBoringLogData doc;
  // One default entry in each of these lists gives the fault-zone and density legends something to
  // show.
  doc.DataLists.FaultFractureClasses.resize(1);
  doc.DataLists.DensityConsistencies.resize(1);
  TLogViewerSettingData setting;
  setting.log_type = ltSoilAll2015;
  setting.log.expand_decoration = true;
  for (TColumnSetting& c : setting.columns)
    if (c.column_type == ctDensity || c.column_type == ctConsistency) c.show = true;
  ASSERT_TRUE(setting.hach_data.LoadFromFile(ZrTestDataPath(u"../../drawing/hatch/data/default.vbhach"_s)));
  THachCorrection hach;
  hach.Setup(&setting.hach_data, setting.log.priority);
  TDrawLog log;
  log.SetSetting(&setting, &hach);
  log.SetDrawType(1);
  log.Facade->SetMetafileMode(1);
  TDrawLegends legends;
  legends.HachData = &hach;
  legends.Document = &doc;
  legends.Lists = &doc.DataLists;
  legends.Setting = &setting;
  legends.PageSize = log.PageSize;
  // The copy is taken before Facade and HachDrawer are set, so it stays a measuring one while the
  // original goes on to draw.
  TDrawLegends measuring = legends;
  legends.Facade = log.Facade.get();
  legends.HachDrawer = &log.HachIF->Drawer();

  using TLegend = void (*)(const TDrawLegends&, int, int&);
  // Both loops below walk this one order; the measured total matches the drawn end only if the
  // legends are stacked alike.
  const TLegend order[] = {DrawPatternLegend, DrawFaultZoneLegend, DrawDensityConsistencyLegend};
  int total = 1000;
  for (TLegend legend : order) legend(measuring, 500, total);
  log.Facade->SetPageSize(21000, total + 500);
  log.Facade->BeginDraw();
  log.Facade->SetLineWidth(1);
  int y = 1000;
  for (TLegend legend : order) {
    // Each legend is measured again from the y the one before it reached, so a mismatch shows at
    // the legend that causes it and not just in the sum.
    int m = y;
    legend(measuring, 500, m);
    legend(legends, 500, y);
    EXPECT_EQ(y, m);
  }
  log.Facade->EndDraw();
  EXPECT_EQ(y, total);
  QImage image(QSize(21000, total + 500) / 10, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  log.GetMetafile()->Play(&painter, QRectF(image.rect()));
  painter.end();
  const QString folder = qEnvironmentVariable("ZR_DRAWING_DUMP");
  if (!folder.isEmpty()) image.save(QDir(folder).filePath(u"stacked-legends.png"_s));
}

}  // namespace
