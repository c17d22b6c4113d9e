/*
 * Lays out and draws the quantity tables at the foot of the calculation drawing, and a separate
 * page with the laboratory-test counts. DrawQuantityTables builds and numbers two trees from
 * SettingData, takes the table heights from their row counts and then draws from the same trees,
 * so measured and drawn rows have to agree. The drawing routines work relative to the origin set
 * before them and share the pen and font held by Facade. At the foot, labels use standard font 2
 * and figures font 1, and the routines go back to font 2 and line width 1 for whatever is drawn
 * next.
 */
#include "Drawaccumulatetables.h"

#include "Accumulatedata.h"
#include "Bedaccumulatesettingdata.h"
#include "ZrDrawIF.h"
#include "ZrMessage.h"

#include <algorithm>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {
// The name at a position of an item list; `missing` when the position is outside it.
QString ItemName(const QStringList& names, int index, const QString& missing) {
  // Tree keys come here unchecked, so a negative or too large key ends in the fallback text
  // instead of an access outside the list.
  return index >= 0 && index < names.size() ? names[index] : missing;
}

void ShowSystemError() { ShowPlatformMessage(u"system error"_s); }
}  // namespace

// The division runs only above 60, so zero tests is a valid input. For 80 tests a row is 300 high
// and the table with its header row 81 x 300 = 24300, close to the 24400 reached at 60.
int AccumulateLaboTestRowHeight(int n) { return n <= 60 ? 400 : 24000 / n; }

// Doubling the truncated quotient keeps the width even, so half a column is a whole number for
// centring. 14 columns of 900 fill 12600; 16 give 12600 / 32 = 393, hence 786 each and 12576 in
// all. Zero positions take the 900 branch and do not reach the division.
int AccumulateBoringColumnWidth(int n) { return n < 15 ? 900 : 2 * (12600 / (2 * n)); }

// Item 4 goes in steps of 10 m, so its band 2 reads 20～30m以下 and a band outside 0 to 4 reads 50m～;
// items 5 to 7 have two bands of 20 m and an open one. Other items give an empty text;
// DrawSiteTestRows checks the item before asking.
QString AccumulatePermeabilityBandLabel(int item, int band) {
  switch (item) {
    case 3: return band == 0 ? u"0～10m以下"_s : u"10m～"_s;
    case 4:
      if (band >= 0 && band <= 4) return QString::number(10 * band) + u"～"_s + QString::number(10 * band + 10) + u"m以下"_s;
      return u"50m～"_s;
    case 5:
    case 6:
    case 7:
      if (band == 0) return u"0～20m以下"_s;
      if (band == 1) return u"20～40m以下"_s;
      return u"40m～"_s;
    default: return QString();
  }
}

// Measures before it draws: both stacks start h above kAccumulateTablesBottom, h being the taller
// of the left one (lengths, SPT) and the right one (in-situ tests, sampling). ColumnAreaHeight
// gets the rest of 25000, so code that uses it has to run after this.
void TDrawAccumulate::DrawQuantityTables() {
  int first = 3;
  BoringTree.Build(*SettingData, first, BoringIndex);
  BoringTree.NumberRows(0, nullptr);
  const int bandRows = BoringTree.depth_class.NumberColumns(first);
  const int totalRows = first + bandRows;
  TestSamplingTree.Build(*SettingData, BoringIndex);
  TestSamplingTree.NumberRows(0);

  const bool hasSpt = !CurrentData->spts.empty();
  // 200 tops up three rows of 400 to the length table's 1400 header; the other 1600 are a gap of
  // 200 and the SPT table's 1400. With 2 holes, 4 bands and the first band at row 5, 1800 + 400 x
  // 9 = 5400, which equals 3800 + 200 + 1400.
  const int sptReserve = hasSpt ? 1800 : 200;
  TAccumulateTestSamplingTreeNode* siteGroup = TestSamplingTree.FindOrAddChild(0, 1, false);
  TAccumulateTestSamplingTreeNode* sptNode = nullptr;
  int siteRows = 0;
  if (siteGroup) {
    siteRows = siteGroup->row_count;
    if (siteRows >= 1) {
      sptNode = siteGroup->FindOrAddChild(kAccumulateSptItemKey, 3, false);
      // The SPT has its own table on the left and DrawSiteTestRows skips its node, so its rows
      // must not add to the height here.
      if (sptNode) siteRows -= sptNode->row_count;
      // With the standard list, items 3 to 7 draw a name row in addition to their band rows, hence
      // the rows added for this node.
      if (SettingData->site_test.SetKind == kItemListStandard)
        if (const auto* permeability = siteGroup->FindOrAddChild(3, 2, false)) siteRows += permeability->row_count;
    }
  }
  TAccumulateTestSamplingTreeNode* samplingGroup = TestSamplingTree.FindOrAddChild(1, 1, false);
  const int samplingRows = samplingGroup ? samplingGroup->row_count : 0;
  const int siteHeight = siteRows >= 1 ? 400 * siteRows + 400 : 0;
  const int samplingHeight = samplingRows >= 1 ? 400 * samplingRows + 400 : 0;
  // The gap of 200 counts only when both tables are there, matching the origin shift before the
  // sampling table.
  const int right = siteHeight && samplingHeight ? siteHeight + 200 + samplingHeight : siteHeight + samplingHeight;
  const int left = sptReserve + 400 * totalRows;
  const int h = left > right ? left : right;
  ColumnAreaHeight = 25000 - h;

  SetOrigin(kAccumulateGridLeft, kAccumulateTablesBottom - h);
  const int t = DrawBoringLengthTable(bandRows, first);
  if (hasSpt && sptNode) {
    // OriginY is still the top of the length table, and t is that table's height.
    SetOrigin(kAccumulateGridLeft, OriginY + t + 200);
    DrawSptTable(*sptNode);
  }
  SetOrigin(16500, kAccumulateTablesBottom - h);
  // A positive height comes from the row count of a group that was found, so neither group pointer
  // can be null where it is dereferenced below.
  if (siteHeight > 0) {
    DrawSiteTestTable(*siteGroup);
    if (samplingHeight > 0) {
      SetOrigin(OriginX, OriginY + siteHeight + 200);
      DrawSamplingTable(*samplingGroup);
    }
  } else if (samplingHeight > 0) {
    DrawSamplingTable(*samplingGroup);
  }
}

// Returns the table's height, from which the caller places the SPT table. The last of the n
// positions is the subtotal column: for n = 5 the columns are 900 wide, the right edge r is 6300
// and the subtotal is centred at 5850.
int TDrawAccumulate::DrawBoringLengthTable(int bandRows, int firstBandRow) {
  TZrDrawIF& d = *Facade;
  d.SetLineWidth(1);
  d.SetStandardFont(2);
  d.SetFontSizePt(6);
  d.DrawString(400, 400, 18, u"本孔"_s);
  d.DrawString(400, 700, 18, u"・"_s);
  d.DrawString(400, 1000, 18, u"別孔"_s);
  d.DrawString(1300, 700, 18, u"深度区分"_s);

  const int n = BoringTree.row_count;
  const int w = AccumulateBoringColumnWidth(n);
  const int h = w / 2;
  const int r = 1800 + n * w;
  const int valueSpan = (n - 1) * w;
  d.HLine(1800, 400, valueSpan);
  d.HLine(1800, 800, valueSpan);
  d.HLine(0, 1400, r);

  if (!BoringTree.entry_lists.empty()) {
    const std::vector<TAccumulateEntry>& entries = BoringTree.entry_lists.front().entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const int y = 1600 + 400 * static_cast<int>(i);
      d.DrawString(400, y, 18, i == 0 ? u"本孔"_s : u"別孔"_s + QString::number(i));
      d.DrawStringFit(1300, y, 1000, 18, entries[i].band_label);
    }
  }
  d.SetStandardFont(1);
  const int holes = static_cast<int>(CurrentData->borings.size());
  for (int i = 0; i < holes; ++i) {
    d.DrawString(r - h, 1600 + 400 * i, 18, CurrentData->borings[static_cast<std::size_t>(i)].Depth.GetText());
    d.HLine(0, 1800 + 400 * i, r);
  }
  const int yb = 1400 + 400 * holes;
  d.SetStandardFont(2);
  d.DrawString(400, yb + 200 * bandRows, 18, u"計"_s);
  for (int b = 0; b < bandRows; ++b) {
    const int yt = yb + 400 * b;
    // The line above the first band is already there: the last hole's line lies at 1400 + 400 x
    // holes, which is yb, and without holes the header's own line does.
    if (b > 0) d.HLine(800, yt, r - 800);
    d.DrawStringFit(1300, yt + 200, 1000, 18, BoringTree.depth_class.DepthClassLabel(firstBandRow + b));
  }
  const int bottom = yb + 400 * bandRows;
  d.VLine(800, 0, bottom);
  d.VLine(1800, 0, bottom);
  d.VLine(1800 + valueSpan, 0, bottom);
  d.DrawString(1800 + valueSpan + h, 700, 18, u"小計"_s);
  if (!BoringTree.children.empty()) DrawBoringColumns(*BoringTree.children.front(), 0, bottom, w);
  d.SetLineWidth(3);
  d.Rectangle(0, 0, r, bottom, false);
  d.SetLineWidth(1);
  return bottom;
}

// Walks down the core kind, diameter and ground class levels, each with its own header line. A
// node's first_row and row_count are column positions here, so a parent spans its children's
// columns. Font 2 is expected on entry and set again after the figures.
void TDrawAccumulate::DrawBoringColumns(const TAccumulateBoringTreeNode& node, int top, int bottom, int w) {
  TZrDrawIF& d = *Facade;
  for (std::size_t k = 0; k < node.children.size(); ++k) {
    const TAccumulateBoringTreeNode& p = *node.children[k];
    QString text;
    int y = 0;
    switch (p.kind) {
      case 2:
        text = p.key == 0 ? u"オールコア"_s : u"ノンコア"_s;
        y = 200;
        break;
      case 3:
        text = AccumulatePoreSizeLabel(p.key);
        y = 600;
        break;
      case 4:
        text = ItemName(SettingData->soil_type.Names, p.key, u"区分不明"_s);
        y = 1100;
        break;
      default: break;
    }
    const int x0 = 1800 + w * p.first_row;
    const int width = w * p.row_count;
    const int cx = x0 + width / 2;
    d.DrawStringBox(cx, y, width, 18, text);
    // The first child's left edge is already drawn by its parent or by the table; top grows by 400
    // a level, so a divider starts below the headers it must not cut.
    if (k > 0) d.VLine(x0, top, bottom - top);
    if (p.kind != 4) {
      DrawBoringColumns(p, top + 400, bottom, w);
      continue;
    }
    d.SetStandardFont(1);
    const int typeKey = AccumulateTypeKey(CurrentData->accumulate_type);
    for (const auto& s : p.children) {
      // The key of an e node is its hole row, key 0 being centred at 1600.
      for (const auto& t : s->children)
        for (const auto& e : t->children) d.DrawString(cx, 1600 + 400 * e->key, 18, e->value.GetText());
      // A class without a row gives -1 and its sum is left out. With 2 holes and row 5 the sum is
      // centred at 2400, in the first band below the hole rows, which end at 2200.
      const int row = BoringTree.depth_class.ColumnOf(typeKey, s->key);
      if (row != -1) d.DrawString(cx, 400 + 400 * row, 18, s->value.GetText());
    }
    d.SetStandardFont(2);
  }
}

// Has one column of 900 per class and a last one for the total, so 3 classes make 3600. The text
// size is the one DrawBoringLengthTable set, which therefore has to run earlier.
void TDrawAccumulate::DrawSptTable(const TAccumulateTestSamplingTreeNode& spt) {
  TZrDrawIF& d = *Facade;
  const int n = static_cast<int>(spt.children.size());
  const int w = 900 * n + 900;
  d.HLine(0, 400, w);
  d.HLine(0, 1000, w);
  d.DrawStringFit(w / 2, 200, w, 18, u"標準貫入試験"_s);
  for (int i = 0; i < n; ++i) {
    const TAccumulateTestSamplingTreeNode& c = *spt.children[static_cast<std::size_t>(i)];
    d.DrawStringBox(450 + 900 * i, 700, 900, 18, ItemName(SettingData->soil_type_spt.Names, c.key, u"不明"_s));
    d.VLine(900 + 900 * i, 400, 1000);
  }
  d.DrawString(900 * n + 450, 600, 18, u"計"_s);
  d.SetStandardFont(1);
  for (int i = 0; i < n; ++i)
    d.DrawString(450 + 900 * i, 1200, 18, QString::number(spt.children[static_cast<std::size_t>(i)]->value));
  d.DrawString(900 * n + 450, 1200, 18, QString::number(spt.value));
  d.SetStandardFont(2);
  d.SetLineWidth(3);
  d.Rectangle(0, 0, w, 1400, false);
  d.SetLineWidth(1);
}

void TDrawAccumulate::DrawSiteTestTable(const TAccumulateTestSamplingTreeNode& group) {
  TZrDrawIF& d = *Facade;
  d.DrawString(100, 200, 17, u"原位置試験名"_s);
  d.DrawString(3250, 200, 18, u"回"_s);
  int y = 400;
  // The rows advance y, so the divider and the frame can be drawn only once the final height is
  // known.
  DrawSiteTestRows(group, y);
  d.VLine(3000, 0, y);
  d.SetLineWidth(3);
  d.Rectangle(0, 0, 3500, y, false);
  d.SetLineWidth(1);
}

// Calls itself for the groups (kind 2) and for the banded items (kind 3), while y runs on through
// all levels. An unexpected node shows an error and ends only the level it is on; the callers go
// on, and the frame closes at the y reached.
void TDrawAccumulate::DrawSiteTestRows(const TAccumulateTestSamplingTreeNode& node, int& y) {
  TZrDrawIF& d = *Facade;
  const bool standard = SettingData->site_test.SetKind == kItemListStandard;
  for (std::size_t k = 0; k < node.children.size(); ++k) {
    const TAccumulateTestSamplingTreeNode& c = *node.children[k];
    if (c.kind == 5) {
      if (node.key < 3 || node.key > 7) {
        ShowSystemError();
        return;
      }
      if (k > 0) d.HLine(1600, y, 1900);
      y += 200;
      d.DrawString(2900, y, 20, AccumulatePermeabilityBandLabel(node.key, c.key));
      d.SetStandardFont(1);
      d.DrawString(3250, y, 18, QString::number(c.value));
      d.SetStandardFont(2);
      y += 200;
    } else if (c.kind == 3) {
      if (c.key == kAccumulateSptItemKey) continue;
      d.HLine(0, y, 3500);
      y += 200;
      d.DrawStringFit(100, y, 2800, 17, ItemName(SettingData->site_test.Names, c.key, u"不明"_s));
      // An item with bands gets a name row without a count, then a row per band: two bands take
      // 400 + 2 x 400 = 1200.
      if (standard && c.key >= 3 && c.key <= 7) {
        y += 200;
        DrawSiteTestRows(c, y);
      } else {
        d.SetStandardFont(1);
        d.DrawString(3250, y, 18, QString::number(c.value));
        d.SetStandardFont(2);
        y += 200;
      }
    } else if (c.kind == 2) {
      if (c.key != 0 && c.key != 3) {
        ShowSystemError();
        return;
      }
      DrawSiteTestRows(c, y);
    }
  }
}

void TDrawAccumulate::DrawSamplingTable(const TAccumulateTestSamplingTreeNode& group) {
  TZrDrawIF& d = *Facade;
  d.DrawString(100, 200, 17, u"サンプリング方法"_s);
  d.DrawString(3250, 200, 18, u"箇所"_s);
  int y = 400;
  DrawSamplingRows(group, y);
  d.VLine(3000, 0, y);
  d.SetLineWidth(3);
  d.Rectangle(0, 0, 3500, y, false);
  d.SetLineWidth(1);
}

void TDrawAccumulate::DrawSamplingRows(const TAccumulateTestSamplingTreeNode& node, int& y) {
  TZrDrawIF& d = *Facade;
  for (const auto& child : node.children) {
    const TAccumulateTestSamplingTreeNode& c = *child;
    if (c.kind != 3) {
      ShowSystemError();
      return;
    }
    d.HLine(0, y, 3500);
    y += 200;
    d.DrawString(100, y, 17, ItemName(SettingData->sampling.Names, c.key, u"不明"_s));
    d.SetStandardFont(1);
    d.DrawString(3250, y, 18, QString::number(c.value));
    d.SetStandardFont(2);
    y += 200;
  }
}

// Checks the index that DrawLaboTestPage takes as valid, so it belongs before a call of that
// routine.
bool TDrawAccumulate::HasLaboTests(int index) const {
  if (!SettingData || index < 0 || index >= static_cast<int>(SettingData->datas.size())) return false;
  std::vector<int> counts;
  SettingData->labo_test_store.CountLaboTests(SettingData->datas[static_cast<std::size_t>(index)], counts);
  return std::any_of(counts.begin(), counts.end(), [](int count) { return count > 0; });
}

bool TDrawAccumulate::DrawLaboTestPage(int index) {
  TZrDrawIF& d = *Facade;
  const TLaboTestStore& store = SettingData->labo_test_store;
  const TAccumulateData& data = SettingData->datas[static_cast<std::size_t>(index)];
  const int n = static_cast<int>(store.TestsInUse.size());
  const int rh = AccumulateLaboTestRowHeight(n);
  SetOrigin(2000, 1000);
  d.SetStandardFont(2);
  d.SetFontSizePt(11);
  d.DrawString(0, 0, 9, u"孔名:"_s);
  d.SetStandardFont(1);
  d.DrawString(1200, 0, 9, data.boring);
  d.SetStandardFont(2);
  d.SetFontSizePt(9);
  d.DrawString(0, 1000, 9, u"室内土質試験数量表"_s);
  d.SetFontSizePt(8);
  SetOrigin(2000, 2500);
  d.SetLineWidth(1);
  // Row 0 is the header, so n tests need n + 2 lines; without tests the header alone is drawn.
  for (int k = 0; k <= n + 1; ++k) d.HLine(0, k * rh, 16000);
  for (int x : {0, 12500, 14500, 16000}) d.VLine(x, 0, (n + 1) * rh);
  d.DrawStringFit(6250, rh / 2, 12500, 18, u"室内試験名"_s);
  d.DrawStringFit(13500, rh / 2, 2000, 18, u"略号"_s);
  d.DrawStringFit(15250, rh / 2, 1500, 18, u"数量"_s);
  std::vector<int> counts;
  store.CountLaboTests(data, counts);
  d.SetStandardFont(1);
  for (int i = 0; i < n; ++i) {
    const TLaboTestDefinition& test = store.TestsInUse[static_cast<std::size_t>(i)];
    const int y = rh / 2 + rh * (i + 1);
    d.DrawStringFit(200, y, 12000, 17, test.FullName);
    d.DrawStringFit(13500, y, 2000, 18, test.ShortGraph);
    // The counts follow the order of TestsInUse; a shorter list counts as 0 for the remaining
    // tests.
    const int count = i < static_cast<int>(counts.size()) ? counts[static_cast<std::size_t>(i)] : 0;
    d.DrawStringFit(15800, y, 1100, 20, QString::number(count));
  }
  return true;
}
