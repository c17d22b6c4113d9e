#pragma once
// A whole log page through the page drawer, for the tests that draw real pages: the standard
// hatch set loaded, the page replayed from the metafile into a picture and printed into a PDF
// whose text pdftotext reads back. Pictures and PDFs are kept under ZR_DRAWING_DUMP when set.
// Header only: include it only from tests that link the log viewer's page library.
#include "Boringhachdata.h"
#include "Boringlogdata.h"
#include "Drawlog.h"
#include "Hachcorrection.h"
#include "Logviewersettingdata.h"
#include "ZrDrawIF.h"
#include "ZrDrawPrinter.h"
#include "ZrMetafile.h"
#include "ZrTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QString>

#include <gtest/gtest.h>

// The installed standard hatch set, else the one in the source tree.
inline QString StandardHachPath() {
  const QString installed = ZrTestBinDir() + QStringLiteral("/org/Drillsuite/default.vbhach");
  if (QFileInfo::exists(installed)) return installed;
  return ZrTestDataDir() + QStringLiteral("/../../drawing/hatch/data/default.vbhach");
}

inline bool HasPdfText() { return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(); }

// The drawer's metafile played into a white picture of the page (width by height) at 1/scale;
// saved under ZR_DRAWING_DUMP as name.
inline QImage ReplayedPage(TDrawLog& log, int height, int scale, const QString& name) {
  QImage image(QSize(log.PageWidth, height) / scale, QImage::Format_RGB32);
  image.fill(Qt::white);
  if (TZrMetafile* metafile = log.GetMetafile()) {
    QPainter painter(&image);
    metafile->Play(&painter, QRectF(image.rect()));
  }
  const QString folder = qEnvironmentVariable("ZR_DRAWING_DUMP");
  if (!folder.isEmpty()) image.save(QDir(folder).filePath(name));
  return image;
}

// The sheet a page is printed on: the paper of the setting (A4 or A3), A3 always, or a sheet
// as large as the whole page so that nothing is cut off.
enum TPrintSheet { psSettingPaper, psA3, psWholePage };

// The page printed into a PDF (a copy kept under ZR_DRAWING_DUMP); its text without blanks,
// line breaks and page breaks, exactly as extracted (nothing folded: a radical for an
// ideograph, a "〜" for a "～" or a lost vertical form is a fault of the file).
inline QString PrintedPageText(TDrawLog& log, const TBoringLogData& doc, const QString& pdf,
                               TPrintSheet sheet) {
  log.SetDrawType(3);
  const int height = log.CalcPageSize(&doc);
  QPrinter* printer = ZrPrinter();
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(pdf);
  if (sheet == psWholePage)
    printer->setPageSize(QPageSize(QSizeF(log.PageWidth / 100.0, height / 100.0), QPageSize::Millimeter));
  else
    printer->setPageSize(QPageSize(sheet == psSettingPaper && log.PageSize == 1 ? QPageSize::A4 : QPageSize::A3));
  printer->setResolution(300);
  if (!log.Facade->BeginPrint()) return QStringLiteral("<no job>");
  log.Draw(&doc, 0, false, false);
  log.Facade->EndPrint();
  const QString folder = qEnvironmentVariable("ZR_DRAWING_DUMP");
  if (!folder.isEmpty()) {
    const QString kept = QDir(folder).filePath(QFileInfo(pdf).fileName());
    if (QFileInfo(kept).absoluteFilePath() != QFileInfo(pdf).absoluteFilePath()) {
      QFile::remove(kept);
      QFile::copy(pdf, kept);
    }
  }
  QProcess tool;
  tool.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  tool.waitForFinished(30000);
  QString text = QString::fromUtf8(tool.readAllStandardOutput());
  text.remove(u' ').remove(u'\n').remove(u'\u3000').remove(u'\f');
  return text;
}

// The standard hatch set, a setting, the hatch correction and the drawer of one page. The
// test lays the setting out, then calls Apply to hand setting and correction to the drawer;
// Scale and Sheet say how the page is pictured and printed.
struct TRealLogPage {
  TRealLogPage() { EXPECT_TRUE(Hach.LoadFromFile(StandardHachPath())); }
  void Apply() {
    Correction.Setup(&Hach, Setting.log.priority);
    Log.SetSetting(&Setting, &Correction);
  }
  // The page drawn on the metafile and replayed at 1/Scale.
  QImage Picture(const TBoringLogData& doc, const QString& name) {
    Log.SetDrawType(1);
    Log.Facade->SetMetafileMode(1);
    const int height = Log.CalcPageSize(&doc);
    Log.Draw(&doc, 0, false, false);
    return ReplayedPage(Log, height, Scale, name);
  }
  QString PrintedText(const TBoringLogData& doc, const QString& pdf) { return PrintedPageText(Log, doc, pdf, Sheet); }
  int Scale = 20;  // 0.2 mm a pixel
  TPrintSheet Sheet = psSettingPaper;
  TBoringHachData Hach;
  THachCorrection Correction;
  TLogViewerSettingData Setting;
  TDrawLog Log;
};

// The page with the standard hatch set through the metafile, replayed at dpi into the folder
// ZR_DRAWING_DUMP names, if any, to look at: the region (page units) of it, or the whole page
// where the region is empty.
inline void DumpLogPage(const TLogViewerSettingData& setting, const TBoringLogData& doc, const QString& name,
                        int dpi = 150, QRect region = QRect()) {
  const QString folder = qEnvironmentVariable("ZR_DRAWING_DUMP");
  if (folder.isEmpty()) return;
  TRealLogPage page;
  page.Setting = setting;
  page.Apply();
  page.Log.SetDrawType(1);
  page.Log.Facade->SetMetafileMode(1);
  const int height = page.Log.CalcPageSize(&doc);
  page.Log.Draw(&doc, 0, false, false);
  if (region.isEmpty()) region = QRect(0, 0, page.Log.PageWidth, height);
  const double k = dpi / 2540.0;
  QImage image(qRound(region.width() * k), qRound(region.height() * k), QImage::Format_RGB32);
  image.fill(Qt::white);
  if (TZrMetafile* metafile = page.Log.GetMetafile()) {
    QPainter painter(&image);
    metafile->Play(&painter, QRectF(-region.left() * k, -region.top() * k, page.Log.PageWidth * k, height * k));
  }
  const int dotsPerMetre = qRound(dpi / 0.0254);
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  image.save(QDir(folder).filePath(name));
}
