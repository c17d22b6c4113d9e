#pragma once
// One print job of one log: the page count for the printer's sheet, the first sheet with the
// title block and the stamp, the following sheets that continue the log (10 mm repeated, the
// column header again on single sheets, a label with the hole name), the page numbers and the
// legend page. The page drawer's facade is on the printer back end for the job's time.

#include "Drawlog.h"

#include <QRegion>
#include <QString>

#include <memory>

class TBoringLogData;
class TLogViewerCoreImageManager;
class TLogViewerSettingData;
class TZrDrawIF;

// The page count of CountPages in plain integers (0.01 mm): printable height H, top offset T,
// bottom margin B, overlap O, column header height C, drawer page height P, legend height L.
// Legend page on entry: the legend goes to a page of its own by the layout's setting.
struct TLogPageCount {
  int Pages = 1;
  int Step = 0;           // S: log length each following page advances
  bool LegendPage = false;
};
TLogPageCount CountLogPages(int H, int T, int B, int O, int C, int P, int L, bool singleSheets, bool legendShown,
                            bool legendPage);

// The name with the suffix before its extension ("a.bdf" and "-空欄" give "a-空欄.bdf"); a name
// without an extension gets the suffix at its end.
QString AddFileNameSuffix(const QString& name, const QString& suffix);
// The suffix of a blanking mode: "-空欄" for 1, "-墨消し" for 2, else none.
QString BlankModeSuffix(int mode);

class TLogViewerPrint {
 public:
  TLogViewerPrint() { Init(); }
  void Init();
  bool Setup(TLogViewerSettingData& layout);
  void SetCoreImageManager(TLogViewerCoreImageManager* link) { CoreImages = link; }
  void SetBlankInfo(const TBlankOption& blank) { LabelBlanking = blank.boring ? blank.Mode : 0; }
  void RestoreLegendSetting(TLogViewerSettingData& layout);
  bool PreparePageRange(TDrawLog& drawer, const TBoringLogData* doc);
  void SetPageRange(int first, int last) {
    FirstPage = first;
    LastPage = last;
  }
  void CountPages(TDrawLog& drawer, const TBoringLogData* doc);
  void PrintFirstPage(TDrawLog& drawer, const TBoringLogData* doc);
  void PrintFollowingPages(TDrawLog& drawer, const TBoringLogData* doc);
  void DrawPageNumber(int page);
  // Prints the log as one job. Without a printer the PDF file is asked first (cancel, or No
  // to the overwrite question, gives false) unless `askPdf` is false (the printer layer has
  // it); a printer that cannot start, or a PDF file that could not be saved whole, shows a
  // message with the file and the reason and gives false (the old file then stays as it was).
  bool Print(const QString& title, TDrawLog& drawer, const TBoringLogData* doc, int index, bool askPdf = true);
  void ReleaseRegions();

  int PageType = 1;
  int W = 29700;
  int E = 0;
  int D = 0;
  int T = 0;
  int B = 0;
  int O = 1000;
  int C = 0;
  int L = 0;
  int S = 0;
  int N = 0;
  int FirstPage = 0;
  int LastPage = 0;
  std::unique_ptr<QRegion> FirstRegion;
  std::unique_ptr<QRegion> FollowingRegion;
  TZrDrawIF* Facade = nullptr;
  bool PageNumbers = false;
  bool LegendShown = false;
  bool LegendMovedBySetting = false;
  bool LegendPage = false;
  bool PagePrinted = false;
  int DocIndex = 0;
  TLogViewerCoreImageManager* CoreImages = nullptr;
  int LabelBlanking = 0;

 private:
  int HeaderOnSheet() const { return PageType == 1 ? C : 0; }
};
