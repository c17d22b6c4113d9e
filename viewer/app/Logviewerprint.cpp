/*
 * Runs one print job of a log through the drawer's facade. Setup takes the sheet measures from the
 * layout, CountPages turns the printer's height into a page count and a step, and Print draws the
 * first sheet, then the following ones, each shifted up by the step under a clip region. Setup may
 * switch the legend off in the caller's layout, so RestoreLegendSetting belongs after the job.
 * PagePrinted carries from page to page whether a sheet break is due.
 */
#include "Logviewerprint.h"

#include "Boringlogdata.h"
#include "Logviewercoreimagemanager.h"
#include "Logviewerprinter.h"
#include "Logviewersettingdata.h"
#include "ZrDrawIF.h"
#include "ZrDrawPrinter.h"
#include "ZrFileDialogs.h"
#include "ZrMessage.h"

#include <QDir>
#include <algorithm>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

// D is the log length, A the room on one sheet. Example on single sheets: H 28700, T 2000, B 1000,
// O 1000, C 3000 give A 25700 and S 21700; with P 62000, D is 60000 and R 35300, so q is 1, r is
// 13600 and the log takes three pages.
TLogPageCount CountLogPages(int H, int T, int B, int O, int C, int P, int L, bool singleSheets, bool legendShown,
                            bool legendPage) {
  TLogPageCount count;
  count.LegendPage = legendPage;
  count.Pages = legendPage ? 2 : 1;
  const int D = P - T;
  const int A = H - T - B;
  if (A >= D) return count;
  const int S = A - O - (singleSheets ? C : 0);
  // A sheet too short to advance the log: counted as a log that fits.
  if (S <= 0) return count;
  count.Step = S;
  const int R = D - (A - O);
  const int q = R / S;
  const int r = R % S;
  count.Pages += q;
  // The pages counted so far reach O beyond the point r is measured from, so only a remainder
  // above O needs another page.
  if (r > O) ++count.Pages;
  // With r below L, D less the legend ends within the first 1 + q pages, so a page counted for r >
  // O becomes the legend page.
  if (singleSheets && legendShown && !legendPage && r > 0 && r < L) {
    count.LegendPage = true;
    // With r <= O the last counted page reaches the bottom already: the legend gets a page
    // of its own after it.
    if (r <= O) ++count.Pages;
  }
  return count;
}

QString AddFileNameSuffix(const QString& name, const QString& suffix) {
  const int slash = std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\'));
  const int dot = name.lastIndexOf(u'.');
  // Also true for a dot in a folder name or at the start of the file name: "dir/.bdf" gets the
  // suffix at its end.
  if (dot <= slash + 1) return name + suffix;
  return name.left(dot) + suffix + name.mid(dot);
}

QString BlankModeSuffix(int mode) {
  if (mode == 1) return u"-空欄"_s;
  if (mode == 2) return u"-墨消し"_s;
  return QString();
}

void TLogViewerPrint::Init() {
  PageType = 1;
  W = 29700;
  O = 1000;
  E = D = T = B = C = L = S = N = 0;
  // Both 0 tells Print that no range was prepared, so it counts the pages itself.
  FirstPage = LastPage = 0;
  FirstRegion.reset();
  FollowingRegion.reset();
  Facade = nullptr;
  PageNumbers = LegendShown = LegendMovedBySetting = LegendPage = PagePrinted = false;
  DocIndex = 0;
  CoreImages = nullptr;
  LabelBlanking = 0;
}

// A second call before RestoreLegendSetting would read the legend as hidden and forget that it was
// moved.
bool TLogViewerPrint::Setup(TLogViewerSettingData& layout) {
  PageType = layout.page_type == ptRole ? 2 : 1;
  W = layout.page_width == pwA4 ? 21000 : 29700;
  T = W == 21000 ? 1000 : 2000;
  B = 1000;
  O = 1000;
  LegendShown = layout.legend_setting.show;
  PageNumbers = layout.page_no;
  LegendPage = false;
  LegendMovedBySetting = false;
  if (layout.legend_setting.show && layout.legend_setting.to_other_page) {
    LegendMovedBySetting = true;
    layout.legend_setting.show = false;
  }
  return true;
}

void TLogViewerPrint::RestoreLegendSetting(TLogViewerSettingData& layout) {
  if (LegendMovedBySetting) layout.legend_setting.show = true;
}

bool TLogViewerPrint::PreparePageRange(TDrawLog& drawer, const TBoringLogData* doc) {
  drawer.Facade->ResetPrinterResolution();
  // An earlier count may have set LegendPage for a short remainder, so each count starts again
  // from the setting.
  LegendPage = LegendMovedBySetting;
  CountPages(drawer, doc);
  SetPageRange(1, N);
  return true;
}

void TLogViewerPrint::CountPages(TDrawLog& drawer, const TBoringLogData* doc) {
  TZrDrawIF& draw = *drawer.Facade;
  int H = 0;
  // H stays 0 without a printer back end, and the count falls back to one log page. Otherwise dots
  // become paper units: 7000 dots at 0.25 dots per unit give 28000.
  if (auto* printer = dynamic_cast<TZrDrawPrinter*>(draw.BackEnd())) {
    const double perUnit = draw.GetPrinterDotsPerUnitY();
    if (perUnit > 0) H = static_cast<int>(printer->PageDevice().PageHeight / perUnit);
  }
  E = H - B;
  const int P = drawer.CalcPageSize(doc);
  D = P - T;
  L = LegendShown ? drawer.MeasureLegendsBelow(doc) : 0;
  C = drawer.GetHeaderHeight();
  const TLogPageCount count = CountLogPages(H, T, B, O, C, P, L, PageType == 1, LegendShown, LegendPage);
  N = count.Pages;
  S = count.Step;
  LegendPage = count.LegendPage;
}

void TLogViewerPrint::PrintFirstPage(TDrawLog& drawer, const TBoringLogData* doc) {
  // PagePrinted stays false here, so the first following page in the range starts without a sheet
  // break.
  if (FirstPage > 1) return;
  TZrDrawIF& draw = *Facade;
  draw.SetPrintOffset(0, 0);
  FirstRegion = draw.CreatePrintClipRegion(0, 0, W, E);
  draw.SelectPrintClipRegion(FirstRegion.get());
  if (CoreImages) CoreImages->SetPrintBand(0, E);
  drawer.Draw(doc, DocIndex, LegendPage, true);
  draw.ClearPrintClipRegion();
  // The line marks a log that continues: two pages of which one is the legend page get none.
  if (PageType == 1 && N - (LegendPage ? 1 : 0) > 1) {
    draw.SetOrigin(0, 0);
    draw.SetLineWidth(3);
    draw.HLine(drawer.LogLeft, E, drawer.LogWidth);
    draw.SetLineWidth(1);
  }
  FirstRegion.reset();
  PagePrinted = true;
}

void TLogViewerPrint::PrintFollowingPages(TDrawLog& drawer, const TBoringLogData* doc) {
  TZrDrawIF& draw = *Facade;
  const int header = HeaderOnSheet();
  for (int i = 2; i <= N; ++i) {
    if (i < FirstPage || i > LastPage) continue;
    if (PagePrinted) draw.NewPage();
    PagePrinted = false;

    draw.SetOrigin(0, 0);
    draw.SetStandardFont(2);
    draw.SetFontSizePt(8);
    draw.SetPrintOffset(0, 0);
    // The empty brackets remain without a document and for blanking mode 1.
    QString label = u"(          )"_s;
    if (doc) {
      if (LabelBlanking == 0)
        label = u"("_s + doc->Info.BoringName + u")"_s;
      else if (LabelBlanking == 2)
        label = u"(■■■■■)"_s;
    }
    draw.DrawString(2000, T - 20, 1 + 32, label);

    if (LegendPage && i == N) {
      draw.SetPrintOffset(0, T);
      drawer.DrawLegendPage(doc);
    } else {
      // With S 21700, page 3 is shifted up by 43400; below its header it starts O above the end of
      // page 2.
      draw.SetPrintOffset(0, -(i - 1) * S);
      draw.SelectPrintClipRegion(FollowingRegion.get());
      if (CoreImages) CoreImages->SetPrintBand((i - 1) * S + O + header, S + O);
      drawer.Draw(doc, DocIndex, LegendPage, false);
      draw.ClearPrintClipRegion();
      // The clip region begins below the header, so the header can be drawn only after the region
      // is cleared.
      if (PageType == 1) {
        // The header's top at y = T, wherever the drawer puts it on page 1.
        draw.SetPrintOffset(0, T - drawer.GetHeaderTop());
        drawer.DrawHeaderAndFrame(doc);
        if (i < N - (LegendPage ? 1 : 0)) {
          draw.SetPrintOffset(0, 0);
          draw.SetOrigin(0, 0);
          draw.SetLineWidth(3);
          draw.HLine(drawer.LogLeft, E, drawer.LogWidth);
          draw.SetLineWidth(1);
        }
      }
    }
    PagePrinted = true;
    DrawPageNumber(i);
  }
}

void TLogViewerPrint::DrawPageNumber(int page) {
  // Print calls this for page 1 even when the range skips it; PagePrinted then stops the number.
  if (!PagePrinted || !PageNumbers) return;
  TZrDrawIF& draw = *Facade;
  draw.SetOrigin(0, 0);
  draw.SetPrintOffset(0, 0);
  draw.SetStandardFont(1);
  draw.SetFontSizePt(8);
  draw.DrawString(W / 2, E + 20, 2 + 8, u"(%1 / %2)"_s.arg(page).arg(N));
}

bool TLogViewerPrint::Print(const QString& title, TDrawLog& drawer, const TBoringLogData* doc, int index, bool askPdf) {
  DocIndex = index;
  Facade = drawer.Facade.get();
  TLogViewerPrinter& printer = LogViewerPrinter();
  if (!title.isEmpty()) printer.SetTitle(title);
  if (askPdf && !printer.HasPrinter() && !AskPdfFile(title.isEmpty() ? u"柱状図白紙"_s : title)) return false;
  if (!Facade->BeginPrint()) {
    ShowPlatformMessage(Facade->PrintFailure(), QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
    return false;
  }
  if (FirstPage == 0 && LastPage == 0) PreparePageRange(drawer, doc);
  Facade->ResetPrinterResolution();
  PagePrinted = false;
  PrintFirstPage(drawer, doc);
  DrawPageNumber(1);
  if (N != 1) {
    FollowingRegion = Facade->CreatePrintClipRegion(0, T + HeaderOnSheet(), W, E);
    PrintFollowingPages(drawer, doc);
    FollowingRegion.reset();
  }
  if (Facade->EndPrint()) return true;
  ShowPlatformMessage(Facade->PrintFailure(), QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
  return false;
}

void TLogViewerPrint::ReleaseRegions() {
  FirstRegion.reset();
  FollowingRegion.reset();
}
