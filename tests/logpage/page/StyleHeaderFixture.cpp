/*
 * Feeds the header style tests with recorded font calls and with a whole sample page. The page
 * goes through one log object twice, first on draw type 1 for the layout figures and the picture,
 * then on draw type 2 for the DXF. Each early return hands back what was gathered so far, so a
 * caller has to look at Picture and DxfChecked as well as DxfAudit.
 */
#include "StyleHeaderFixture.h"

#include "Bedioreadfile.h"
#include "Columncatalogue.h"
#include "Drawlog.h"
#include "ZrLogPageFixture.h"
#include "ZrMetafile.h"
#include "ZrTestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

QStringList FontHeights(const QList<double>& points) {
  auto back = std::make_unique<TZrDrawRecorder>();
  TZrDrawRecorder* recorder = back.get();
  TZrDrawIF draw(std::move(back), 1);
  for (double p : points) draw.SetFontSizePt(p);
  return recorder->CallTexts({u"SetFontHeight"_s});
}

TSamplePage DrawSamplePage(int logType, const QString& sample, const QString& pngName) {
  TSamplePage page;
  TBoringLogData doc;
  // An unreadable sample leaves the page at its defaults: a null Picture, and an empty DxfAudit
  // that looks like a pass.
  if (!ReadBedFile(ZrTestDataPath(u"boring-xml/"_s + sample), doc, false)) return page;
  TLogViewerSettingData setting;
  setting.page_width = pwA3;
  setting.SetLogType(logType, true);
  TDrawLog log;
  log.SetSetting(&setting, nullptr);
  log.SetDrawType(1);
  log.Facade->SetMetafileMode(1);
  const int height = log.CalcPageSize(&doc);
  if (!log.Draw(&doc, 0, false, false)) return page;
  page.LogLeft = log.LogLeft;
  page.HeaderTop = log.HeaderTop;
  page.HeaderHeight = log.HeaderHeight;
  page.LogTop = log.LogTop;
  if (TZrMetafile* metafile = log.GetMetafile()) {
    const QImage image = ReplayedPage(log, height, 20, pngName);
    const QString folder = qEnvironmentVariable("ZR_DRAWING_DUMP");
    if (!folder.isEmpty()) {
      // The band and the top of the log at 1/6, to read the titles by.
      QImage band(QSize(log.PageWidth, log.LogTop + 4000) / 6, QImage::Format_RGB32);
      // The target rectangle spans the whole page at 1/6 while the image ends 4000 units below
      // LogTop, so the rest is clipped. With LogTop 9000 the image is 13000 / 6, rounded to 2167
      // pixels high.
      band.fill(Qt::white);
      QPainter bandPainter(&band);
      metafile->Play(&bandPainter, QRectF(0, 0, log.PageWidth / 6.0, height / 6.0));
      bandPainter.end();
      band.save(QDir(folder).filePath(QFileInfo(pngName).completeBaseName() + u"-band.png"_s));
    }
    page.Picture = image;
  }

  QTemporaryDir dir;
  const QString dxf = dir.filePath(u"page.dxf"_s);
  log.SetDrawType(2);
  log.CalcPageSize(&doc);
  if (!log.Draw(&doc, 0, false, false) || !log.SaveDxf(dxf)) {
    page.DxfAudit = u"no DXF written"_s;
    return page;
  }
  if (!QFileInfo::exists(u"/usr/bin/python3"_s)) return page;
  QProcess audit;
  audit.start(u"/usr/bin/python3"_s,
              {u"-c"_s,
               u"import sys\ntry:\n  import ezdxf\nexcept ImportError:\n  sys.exit(3)\n"
               u"d = ezdxf.readfile(sys.argv[1])\na = d.audit()\n"
               u"print(len(a.errors), len(d.modelspace()))\nsys.exit(1 if a.has_errors else 0)"_s,
               dxf});
  if (!audit.waitForFinished(60000)) {
    page.DxfAudit = u"audit did not finish"_s;
    return page;
  }
  // The script exits with 3 only when the import fails, so DxfChecked stays false and marks a
  // skip.
  if (audit.exitCode() == 3) return page;  // no ezdxf here
  page.DxfChecked = true;
  // Output such as "0 512\n" splits into the error count and the entity count; trimmed() drops the
  // newline before toInt().
  const QStringList counts = QString::fromUtf8(audit.readAllStandardOutput()).split(u' ');
  if (audit.exitCode() != 0)
    page.DxfAudit = QString::fromUtf8(audit.readAllStandardError()) + counts.join(u' ');
  else if (counts.size() != 2 || counts[1].trimmed().toInt() == 0)
    page.DxfAudit = u"empty model space"_s;
  return page;
}
