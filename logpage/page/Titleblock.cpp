// The title block: the item tables of both page widths, the form, the header values with
// blanking, and the log area's place below the frame.
#include "Titleblock.h"

#include "Boringlogdata.h"
#include "Drawlogparts.h"
#include "Drawlog.h"
#include "Logviewersettingdata.h"
#include "Logviewertextresource.h"
#include "Titlegauge.h"
#include "ZrDrawIF.h"
#include "Zrgengo.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// Kind masks: TZrBasicHeaderData turns its filter off for mask 0, so a kAll item shows for every
// log kind. Otherwise one bit shared with the kind is enough.
constexpr int kAll = 0;
// 248 is 8 + 16 + 32 + 64 + 128 and kOld is 1 + 2 + 4. The two share no bit, so a k2015 item and a
// kOld item given the same text are never both drawn for a one-bit kind.
constexpr int k2015 = 248;
constexpr int kOld = 7;

using H = TZrHLineData;
using V = TZrVLineData;
using L = TZrLabelData;
using T = TZrTextData;

// Built once and kept for the run; a draw rewrites the engineer label ids, the latitude and
// longitude label texts and T13's anchor, and the next draw selects and rewrites them again.
H gHLines[] = {
    {k2015, {2800, 1300}, {14400, 1300}, {4200, 1800}, {20200, 1800}},
    {kAll, {2800, 2000}, {14400, 2000}, {4200, 2800}, {20200, 2800}},
    {kAll, {2800, 2700}, {14400, 2700}, {4200, 3800}, {20200, 3800}},
    {kAll, {0, 2900}, {19000, 2900}, {0, 4100}, {27700, 4100}},
    {kAll, {0, 5900}, {19000, 5900}, {0, 8100}, {27700, 8100}},
    {kAll, {0, 3500}, {19000, 3500}, {0, 4900}, {27700, 4900}},
    {kAll, {0, 4100}, {19000, 4100}, {0, 5700}, {27700, 5700}},
    {kAll, {0, 4700}, {19000, 4700}, {0, 6500}, {27700, 6500}},
    {kAll, {0, 5300}, {3550, 5300}, {0, 7300}, {5200, 7300}},
    {kAll, {9100, 5300}, {19000, 5300}, {13300, 7300}, {27700, 7300}},
};

// Masks 6 and 249 split the eight kind bits between two forms of the same divider. Kinds 2 and 4
// get V19 and V22 over the full two rows (4700 to 5900 on page size 1), the others get V20 and V23
// over the lower row only (5300 to 5900). The upper row's second cell, with L25, L26 and T24,
// therefore exists only for kinds 2 and 4.
V gVLines[] = {
    {kAll, {0, 2900}, {0, 5900}, {0, 4100}, {0, 8100}},
    {kAll, {19000, 2900}, {19000, 5900}, {27700, 4100}, {27700, 8100}},
    {kAll, {1700, 2900}, {1700, 5900}, {2500, 4100}, {2500, 8100}},
    {kAll, {3550, 4700}, {3550, 5900}, {5200, 6500}, {5200, 8100}},
    {kAll, {4050, 4700}, {4050, 5900}, {5900, 6500}, {5900, 8100}},
    {kAll, {5200, 4700}, {5200, 5900}, {7600, 6500}, {7600, 8100}},
    {kAll, {5700, 4700}, {5700, 5900}, {8300, 6500}, {8300, 8100}},
    {kAll, {5800, 2900}, {5800, 3500}, {8500, 4100}, {8500, 4900}},
    {kAll, {5800, 4100}, {5800, 4700}, {8500, 5700}, {8500, 6500}},
    {kAll, {7000, 2900}, {7000, 3500}, {10300, 4100}, {10300, 4900}},
    {kAll, {7000, 4100}, {7000, 5900}, {10300, 5700}, {10300, 8100}},
    {kAll, {7500, 4700}, {7500, 5900}, {11000, 6500}, {11000, 8100}},
    {kAll, {8600, 3500}, {8600, 4100}, {12600, 4900}, {12600, 5700}},
    {kAll, {8600, 4700}, {8600, 5900}, {12600, 6500}, {12600, 8100}},
    {kAll, {9100, 4100}, {9100, 5900}, {13300, 5700}, {13300, 8100}},
    {kAll, {9800, 3500}, {9800, 4100}, {14500, 4900}, {14500, 5700}},
    {kAll, {10300, 4100}, {10300, 5900}, {15100, 5700}, {15100, 8100}},
    {kAll, {12400, 4100}, {12400, 4700}, {18100, 5700}, {18100, 6500}},
    {kAll, {13600, 4100}, {13600, 4700}, {19900, 5700}, {19900, 6500}},
    {6, {14050, 4700}, {14050, 5900}, {20500, 6500}, {20500, 8100}},
    {249, {14050, 5300}, {14050, 5900}, {20500, 7300}, {20500, 8100}},
    {kAll, {15000, 2900}, {15000, 4100}, {21800, 4100}, {21800, 5700}},
    {6, {15250, 4700}, {15250, 5900}, {22300, 6500}, {22300, 8100}},
    {249, {15250, 5300}, {15250, 5900}, {22300, 7300}, {22300, 8100}},
    {kAll, {15700, 4100}, {15700, 4700}, {22900, 5700}, {22900, 6500}},
    {kAll, {16200, 2900}, {16200, 4100}, {23600, 4100}, {23600, 5700}},
    {kAll, {16900, 4100}, {16900, 4700}, {24700, 5700}, {24700, 6500}},
};

// The drawing code addresses these rows by index, so their order matters. Up to L29 the text id
// equals the index; from L30 on ids repeat and the two part ways. A row put in or taken out shifts
// the groups drawn in DrawTitleFrame and the fixed indices 13 to 19.
L gLabels[] = {
    {0, k2015, {4200, 1250}, 2800, {6100, 1700}, 4000, 34},
    {1, kOld, {4200, 1950}, 2800, {6100, 2700}, 4000, 34},
    {2, k2015, {4200, 1950}, 2800, {6100, 2700}, 4000, 34},
    {3, kOld, {4200, 2650}, 2800, {6100, 3700}, 4000, 34},
    {4, k2015, {4200, 2650}, 2800, {6100, 3700}, 4000, 34},
    {5, kAll, {850, 3200}, 1700, {1250, 4500}, 2500, 18},
    {6, kAll, {850, 3800}, 1700, {1250, 5300}, 2500, 18},
    {7, kAll, {850, 4400}, 1700, {1250, 6100}, 2500, 18},
    {8, kAll, {850, 5000}, 1700, {1250, 6900}, 2500, 18},
    {9, k2015, {850, 5600}, 1700, {1250, 7700}, 2500, 18},
    {10, kOld, {850, 5600}, 1700, {1250, 7700}, 2500, 18},
    {11, kAll, {6400, 3200}, 1200, {9400, 4500}, 1800, 18},
    {12, kAll, {9200, 3800}, 1200, {13600, 5300}, 1800, 18},
    {13, kAll, {15600, 3200}, 1200, {22700, 4500}, 1800, 18},
    {14, kAll, {15600, 3800}, 1200, {22700, 5300}, 1800, 18},
    {15, kAll, {6400, 4400}, 1200, {9400, 6100}, 1800, 18},
    {16, kAll, {6400, 4250}, 1200, {9400, 5900}, 1800, 18},
    {17, kAll, {6400, 4550}, 1200, {9400, 6300}, 1800, 18},
    {18, kAll, {9700, 4250}, 1200, {14200, 5900}, 1800, 18},
    {19, kAll, {9700, 4550}, 1200, {14200, 6300}, 1800, 18},
    {20, kAll, {13000, 4250}, 1200, {19000, 5900}, 1800, 18},
    {21, kAll, {13000, 4550}, 1200, {19000, 6300}, 1800, 18},
    {22, kAll, {16300, 4250}, 1200, {23800, 5900}, 1800, 18},
    {23, kAll, {16300, 4550}, 1200, {23800, 6300}, 1800, 18},
    {24, kAll, {9700, 5000}, 1200, {14200, 6900}, 1800, 18},
    {25, 6, {14650, 4850}, 1200, {21400, 6700}, 1800, 18},
    {26, 6, {14650, 5150}, 1200, {21400, 7100}, 1800, 18},
    {27, kAll, {9700, 5600}, 1200, {14200, 7700}, 1800, 18},
    {28, kAll, {14650, 5600}, 1200, {21400, 7700}, 1800, 18},
    {29, kAll, {1900, 4600}, 1200, {2800, 6350}, 1600, 17},
    {30, k2015, {7100, 4500}, 1000, {10400, 6200}, 1600, 17},
    {31, k2015, {7200, 4650}, 1000, {10500, 6400}, 1600, 17},
    {30, k2015, {10400, 4500}, 1000, {15200, 6200}, 1600, 17},
    {31, k2015, {10500, 4650}, 1000, {15300, 6400}, 1600, 17},
    {30, k2015, {13700, 4500}, 1000, {20000, 6200}, 1600, 17},
    {31, k2015, {13800, 4650}, 1000, {20100, 6400}, 1600, 17},
    {30, k2015, {17000, 4500}, 1000, {24800, 6200}, 1600, 17},
    {31, k2015, {17100, 4650}, 1000, {24900, 6400}, 1600, 17},
    {34, kAll, {4500, 5000}, 400, {6600, 6950}, 600, 36},
    {32, kAll, {4500, 5650}, 400, {6600, 7800}, 600, 12},
    {36, kAll, {4350, 5250}, 400, {6400, 7350}, 600, 36},
    {37, kAll, {4350, 5350}, 400, {6400, 7450}, 600, 12},
    {33, kAll, {4900, 5300}, 400, {7150, 7350}, 600, 17},
    {32, kAll, {6400, 4900}, 400, {9400, 6800}, 600, 33},
    {33, kAll, {7050, 5250}, 400, {10400, 7250}, 600, 36},
    {34, kAll, {6400, 5650}, 400, {9400, 7900}, 600, 12},
    {35, kAll, {5750, 5250}, 400, {8400, 7250}, 600, 33},
    {38, kAll, {6300, 4900}, 400, {9200, 6800}, 600, 36},
    {39, kAll, {6950, 5400}, 400, {10200, 7500}, 600, 12},
    {40, kAll, {6400, 5650}, 400, {9400, 7900}, 600, 9},
    {41, kAll, {5750, 5400}, 400, {8400, 7500}, 600, 9},
    {42, kAll, {7900, 5100}, 400, {11550, 7100}, 600, 33},
    {32, kAll, {8350, 5150}, 400, {12200, 7200}, 600, 17},
    {33, kAll, {7900, 5650}, 400, {11550, 7900}, 600, 10},
    {43, kAll, {7800, 5200}, 400, {11400, 7300}, 600, 12},
    {44, kAll, {3800, 5300}, 1200, {5550, 7350}, 1600, 18},
    {45, k2015, {5450, 5300}, 1200, {7950, 7350}, 1600, 18},
    {46, kOld, {5450, 5300}, 1200, {7950, 7350}, 1600, 18},
    {47, kAll, {7250, 5300}, 1200, {10650, 7350}, 1600, 18},
    {48, kAll, {8850, 5300}, 1200, {12950, 7350}, 1600, 18},
};

// Indexed by number in DrawTitleBlock. Values whose place depends on the kind have two
// neighbouring rows, one k2015 and one kOld, and receive the same text twice. The align code adds
// a horizontal part (1, 2, 4) and a vertical part (8, 16, 32), as FillTextArea takes it apart: 33
// is 32 + 1, 17 is 16 + 1, 18 is 16 + 2.
T gValues[] = {
    {k2015, {6000, 1250}, 7800, {8800, 1700}, 11000, 33},
    {kOld, {6000, 1950}, 7800, {8800, 2700}, 11000, 33},
    {k2015, {6000, 1950}, 7800, {8800, 2700}, 11000, 33},
    {kOld, {6000, 2650}, 7800, {8800, 3700}, 11000, 33},
    {k2015, {6000, 2650}, 7800, {8800, 3700}, 11000, 33},
    {kAll, {1800, 3200}, 3900, {2600, 4500}, 5800, 17},
    {kAll, {1800, 3800}, 6700, {2600, 5300}, 9900, 17},
    {kAll, {1800, 4300}, 3900, {2600, 5950}, 5800, 17},
    {kAll, {2650, 5150}, 1600, {3850, 7100}, 2400, 18},
    {kAll, {1800, 4850}, 1600, {2600, 6700}, 2400, 17},
    {kAll, {2650, 5600}, 1600, {3850, 7700}, 2400, 18},
    {kAll, {7100, 3200}, 7800, {10400, 4500}, 11300, 17},
    {kAll, {12400, 3800}, 5000, {18150, 5300}, 7100, 18},
    {kAll, {17600, 3200}, 2600, {25650, 4500}, 3900, 18},
    {kAll, {17600, 3800}, 2600, {25650, 5300}, 3900, 18},
    {k2015, {7100, 4250}, 1900, {10400, 5900}, 2800, 17},
    {kOld, {7100, 4400}, 1900, {10400, 6100}, 2800, 17},
    {k2015, {10400, 4250}, 1900, {15200, 5900}, 2800, 17},
    {kOld, {10400, 4400}, 1900, {15200, 6100}, 2800, 17},
    {k2015, {13700, 4250}, 1900, {20000, 5900}, 2800, 17},
    {kOld, {13700, 4400}, 1900, {20000, 6100}, 2800, 17},
    {k2015, {17000, 4250}, 1900, {24800, 5900}, 2800, 17},
    {kOld, {17000, 4400}, 1900, {24800, 6100}, 2800, 17},
    {kAll, {10400, 5000}, 3500, {15200, 6900}, 5200, 17},
    {6, {15350, 5000}, 3500, {22400, 6900}, 5200, 17},
    {kAll, {10400, 5600}, 3500, {15200, 7700}, 5200, 17},
    {kAll, {15350, 5600}, 3500, {22400, 7700}, 5200, 17},
    {kAll, {2600, 4600}, 2200, {4000, 6350}, 3000, 17},
    {k2015, {8100, 4550}, 1000, {11800, 6300}, 1500, 17},
    {k2015, {11400, 4550}, 1000, {16600, 6300}, 1500, 17},
    {k2015, {14700, 4550}, 1000, {21400, 6300}, 1500, 17},
    {k2015, {18000, 4550}, 1000, {26200, 6300}, 1500, 17},
};

constexpr int kMainLabels = 5;  // the group of 24 labels from L5

// The gate for both Select functions. It runs before any item is touched, so a refused size leaves
// the tables at their last placement.
bool IsPageSize(int pageSize) { return pageSize == 1 || pageSize == 2; }

// Any size other than 1 counts as large here, so callers must have had the size accepted first, as
// DrawTitleFrame and DrawTitleBlock do through the Select functions.
int Pick(int pageSize, int small, int large) { return pageSize == 1 ? small : large; }

// A date of the period in the chosen Japanese form; a text that is no date as stored.
QString PeriodDateText(const QString& text, bool useEra) {
  // Each end of the period is converted on its own, so one unreadable date does not cost the other
  // its conversion. Only the date error is caught; any other exception passes through.
  try {
    return EraDateText(text, useEra);
  } catch (const EZrDateConvertError&) {
    return text;
  }
}

QString Decimals2(const TFixFloat& value) { return value.FormatDecimals(2); }

// T8 and T9: the elevation cell after show_refer, show_elv_equal and show_TP.
void ElevationTexts(const TBoringLogInfo& info, const TLogHeaderSetting& header, QString& t8,
                    QString& t9) {
  const TMeter& elevation = info.CollarElevation;
  TMeter a;
  QString n;
  // The user's own height needs a stored value. With erkUser and no height the code falls to the
  // last branch and shows the collar elevation as T.P.
  if (header.show_refer == erkUser && !info.Height.IsNoValue()) {
    a = info.Height;
    n = info.HeightDatum;
  } else if (header.show_refer == erkOther) {
    // In 64 bits; an unset elevation or a difference beyond the 32-bit store stays unset.
    if (!elevation.IsNoValue()) {
      // Subtracting in 64 bits keeps the difference from overflowing before the range test. A
      // result equal to kNoValueInt is refused too, since storing it would make a real height read
      // as unset.
      const std::int64_t d = std::int64_t(elevation.GetValue()) - header.elevation_correct;
      if (d >= std::numeric_limits<std::int32_t>::min() && d <= std::numeric_limits<std::int32_t>::max() &&
          d != kNoValueInt)
        a.SetRawValue(static_cast<std::int32_t>(d));
    }
    n = header.elevation_refer;
  } else {
    t8 = Decimals2(elevation) + u'm';
    t9 = QStringLiteral("T.P.");
    return;
  }
  // s1 is the collar elevation with the closing bracket of the T.P. text, s2 the height on the
  // chosen datum. With datum "X", height 10.00 and elevation 12.34, show_TP gives "X+10.00m" over
  // "(T.P.+12.34m)", or "X=10.00m" over "(T.P.=12.34m)" when the equal sign is on. Without show_TP
  // the cell holds only s2 over the datum name.
  QString s1 = Decimals2(elevation) + QStringLiteral("m)");
  QString s2 = Decimals2(a) + u'm';
  // The plus sign stands in for the equal sign, so only one of them appears. Zero counts as not
  // negative and gets a plus; an unset value gets none.
  if (!header.show_elv_equal) {
    if (!elevation.IsNoValue() && !(elevation < 0)) s1.prepend(u'+');
    if (!a.IsNoValue() && !(a < 0)) s2.prepend(u'+');
  }
  const QString eq = header.show_elv_equal ? QStringLiteral("=") : QString();
  if (header.show_TP) {
    t8 = n + eq + s2;
    t9 = QStringLiteral("(T.P.") + eq + s1;
  } else {
    t8 = s2;
    t9 = n;
  }
}

// T4: purpose, three ideographic spaces, target; a dam target after the dam purpose reads as
// the purpose alone with dam_is_only_dam.
QString PurposeAndTarget(const TBoringLogInfo& info, const TLogHeaderSetting& header) {
  const QString p = PurposeText(info.SurveyPurpose.GetValue(), header.other_is_blank);
  QString q = TargetText(info.SurveyTarget.GetValue(), header.other_is_blank);
  // The purpose must match one of the two names exactly, while the target only has to begin with
  // it; the target is then cut to that word.
  if ((p == u"ダム" || p == u"dam") && header.dam_is_only_dam && q.left(p.size()) == p) q = p;
  return p + QStringLiteral(u"　　　") + q;
}

// A listed tool gives its table name. For "other" the typed-in name wins; when that is empty, data
// of version 400 and up leaves the box blank and older data shows the table's word for "other".
QString HammerText(const TBoringLogData& doc) {
  const TBoringLogInfo& info = doc.Info;
  bool isOther = false;
  const QString name = GetHammerDropText(info.HammerDropToolCode, isOther);
  if (!isOther) return name;
  if (!info.HammerDropToolName.isEmpty()) return info.HammerDropToolName;
  return doc.Version.Version >= 400 ? QString() : name;
}

QString DatumName(int code) {
  switch (code) {
    case 0: return QStringLiteral(u"日本測地系");
    case 1: return QStringLiteral(u"世界測地系(JGD2000)");
    case 2: return QStringLiteral(u"世界測地系(JGD2011)");
    default: return QStringLiteral(u"測地系不明");
  }
}

// The unset test comes first so that the marker for "no value" is never judged by its sign. An
// unset coordinate therefore counts as north or east.
bool IsNegative(const TCoodinate& c) { return !c.IsNoValue() && c.GetValue() < 0; }

// Where the box is shown, its text straight through the facade, never blanked.
void DrawDirect(TZrDrawIF& facade, const TZrTextData& item, int kind, const QString& text) {
  if (item.IsShown(kind)) facade.DrawStringFit(item.Pos.x, item.Pos.y, item.Width, item.Align, text);
}

// The reference-number box: twelve cells, the first twelve characters of the number.
void DrawReferenceNumber(TZrDrawIF& facade, int pageSize, const TBoringLogData* doc) {
  // The grid is drawn from its own origin. On page size 1 it ends at 17400 + 12 × 250 = 20400,
  // level with the frame's right edge at 1400 + 19000.
  facade.SetOrigin(Pick(pageSize, 17400, 25500), Pick(pageSize, 1100, 2000));
  const int w = Pick(pageSize, 250, 300);
  const int h = Pick(pageSize, 350, 450);
  facade.SetStandardFont(2);
  facade.HLine(0, 0, 12 * w);
  facade.HLine(0, h, 12 * w);
  // Thirteen rules close twelve cells. Without a document the empty grid is all that is drawn.
  for (int i = 0; i <= 12; ++i) facade.VLine(i * w, 0, h);
  if (doc) {
    const QString& number = doc->Info.ReferenceNumber;
    const int n = std::min<int>(number.size(), 12);
    // Align 18 centres each character on the middle of its cell: on page size 1 the first sits at
    // (125, 175), the second at (375, 175).
    for (int i = 0; i < n; ++i) facade.DrawString(w / 2 + i * w, h / 2, 18, number.mid(i, 1));
  }
  // Puts back the origin DrawTitleBlock set; the values and gauges drawn afterwards are placed
  // from it. These numbers must stay equal to the ones there.
  facade.SetOrigin(Pick(pageSize, 1400, 900), Pick(pageSize, 1000, 2000));
}

}  // namespace

// Serves labels as well as values. It reloads Pos from the untouched Pos1 or Pos2, which also
// undoes any shift a draw has made to Pos.
void TZrTextData::SelectPageSize(int pageSize) {
  if (pageSize == 2) {
    Pos = Pos2;
    Width = Width2;
  } else if (pageSize == 1) {
    Pos = Pos1;
    Width = Width1;
  } else {
    Pos = TZrPoint();
  }
}

void TZrLineData::SelectPageSize(int pageSize) {
  if (pageSize == 2) {
    Pos = Pos2;
    End = End2;
  } else if (pageSize == 1) {
    Pos = Pos1;
    End = End1;
  } else {
    Pos = TZrPoint();
    End = TZrPoint();
  }
}

// These four hand out the live table entries without a range check, so the caller keeps the index
// in bounds. A selection restores the placement of an entry but not a changed Text or TextId.
TZrHLineData& TitleHLine(int i) { return gHLines[i]; }
TZrVLineData& TitleVLine(int i) { return gVLines[i]; }
TZrLabelData& TitleLabel(int i) { return gLabels[i]; }
TZrTextData& TitleValue(int i) { return gValues[i]; }

bool SelectLinesAndLabels(int pageSize) {
  if (!IsPageSize(pageSize)) return false;
  for (H& item : gHLines) item.SelectPageSize(pageSize);
  for (V& item : gVLines) item.SelectPageSize(pageSize);
  for (L& item : gLabels) item.SelectPageSize(pageSize);
  return true;
}

// Kept apart from the lines and labels, and needed before each draw of the values: DrawTitleBlock
// moves T13 upwards, and without a fresh selection the box would climb further with every page.
bool SelectValueItems(int pageSize) {
  if (!IsPageSize(pageSize)) return false;
  for (T& item : gValues) item.SelectPageSize(pageSize);
  return true;
}

void DrawLineItem(TZrDrawIF& facade, const TZrLineData& item, int kind) {
  if (!item.IsShown(kind)) return;
  facade.MoveTo(item.Pos.x, item.Pos.y);
  facade.LineTo(item.End.x, item.End.y);
}

void DrawTextItem(TZrDrawIF& facade, const QString& text, const TZrTextData& item, int kind,
                  int hideMode, bool hidden, int fontPt) {
  // The empty test precedes the blanking, so a hidden value that has no text leaves no black bar
  // to show for it.
  if (!item.IsShown(kind) || text.isEmpty()) return;
  if (!hidden || hideMode == 0)
    facade.DrawStringFit(item.Pos.x, item.Pos.y, item.Width, item.Align, text);
  else if (hideMode == 2)
    FillTextArea(facade, item, fontPt);
}

// Works out the rectangle from the anchor by the same align code the text uses. T13 on page size 1
// at 8 points, anchor (17600, 3200), width 2600, align 18: 16300 to 18900 across and 3080 to 3320
// down. The bar covers the full box width, so it does not reveal the length of the text. The brush
// is left black.
void FillTextArea(TZrDrawIF& facade, const TZrTextData& item, int fontPt) {
  facade.SetBrushColor(0);
  const int x = item.Pos.x;
  const int y = item.Pos.y;
  int left = x, right = x, top = y, bottom = y;
  // The low three bits give the side: 4 puts the box left of the anchor, 2 centres it, 1 puts it
  // to the right. Without any of them the box has no width.
  switch (item.Align & 7) {
    case 4: left = x - item.Width; break;
    case 2:
      left = x - item.Width / 2;
      right = x + item.Width / 2;
      break;
    case 1: right = x + item.Width; break;
    default: break;
  }
  const int h = fontPt * 30;
  // The next three bits give the height: 32 puts the box above the anchor, 16 centres it, 8 puts
  // it below. T0 with align 33 at 8 points on page size 1 runs from 1010 to 1250.
  switch (item.Align & 56) {
    case 32: top = y - h; break;
    case 16:
      top = y - h / 2;
      bottom = y + h / 2;
      break;
    case 8: bottom = y + h; break;
    default: break;
  }
  facade.FillRect(TZrRect{left, top, right, bottom});
}

void DrawLabelItems(TZrDrawIF& facade, const TZrLabelData* items, int count, int kind) {
  // The main group is known by its address, so the chief label logic works only when the caller
  // passes a pointer to exactly L5. Entries 10, 11 and 12 are then L15 (one line) and L16 and L17
  // (two lines).
  const bool main = items == &gLabels[kMainLabels];
  for (int i = 0; i < count; ++i) {
    if (main && i == 10) {
      // Text id 16 in L16 means the default wording, since DrawTitleBlock writes 49 there for a
      // supervisor. When the test fails only entry 10 is skipped, and the loop goes on to draw 11
      // and 12.
      if (GetOutputLanguage() == 1 && items[11].TextId == 16) {
        // One-line "主任技師": draw it and skip the two-line pair.
        const TZrLabelData& item = items[10];
        const QString text = item.Text.isEmpty() ? GetTitleBlockText(item.TextId) : item.Text;
        if (item.IsShown(kind)) facade.DrawStringFit(item.Pos.x, item.Pos.y, item.Width, item.Align, text);
        // Together with the loop's own increment this resumes at entry 13, past the two-line pair.
        i = 12;
      }
      continue;
    }
    const TZrLabelData& item = items[i];
    // Text is filled in by DrawTitleFrame for latitude and longitude in Japanese output; an empty
    // Text falls back to the table by id.
    const QString text = item.Text.isEmpty() ? GetTitleBlockText(item.TextId) : item.Text;
    if (item.IsShown(kind)) facade.DrawStringFit(item.Pos.x, item.Pos.y, item.Width, item.Align, text);
  }
}

// Selects the page size, then draws rules, log title and labels. The label ids for chief and agent
// must be set before the call, because the labels are drawn here. The document serves only for the
// signs of latitude and longitude and may be null.
bool DrawTitleFrame(TZrDrawIF& facade, int pageSize, int kind, const TBoringLogData* doc,
                    bool userTitle, const QString& title) {
  if (!SelectLinesAndLabels(pageSize)) return false;
  const QString logTitle = userTitle ? title : GetLogTitleText(kind);

  facade.SetLineWidth(1);
  // Thin rules first, then H3, H4, V0 and V1 at width 3, which form the outer frame, so the heavy
  // lines lie over the ends of the thin ones.
  for (int i : {0, 1, 2, 5, 6, 7, 8, 9}) DrawLineItem(facade, gHLines[i], kind);
  for (int i = 2; i <= 26; ++i) DrawLineItem(facade, gVLines[i], kind);
  facade.SetLineWidth(3);
  DrawLineItem(facade, gHLines[3], kind);
  DrawLineItem(facade, gHLines[4], kind);
  DrawLineItem(facade, gVLines[0], kind);
  DrawLineItem(facade, gVLines[1], kind);
  facade.SetLineWidth(1);

  facade.SetStandardFont(2);
  facade.SetFontSizePt(Pick(pageSize, 14, 17));
  facade.DrawString(Pick(pageSize, 9100, 13900), Pick(pageSize, 300, 400), 18, logTitle);

  facade.SetFontSizePt(Pick(pageSize, 8, 10));
  // The groups follow changes of face or size and together cover the table once: L0 to L4, L5 to
  // L28, L29, L30 to L37, L38 to L53, L54, L55 to L59.
  DrawLabelItems(facade, &gLabels[0], 5, kind);

  TZrLabelData& latitude = gLabels[13];
  TZrLabelData& longitude = gLabels[14];
  if (GetOutputLanguage() == 1) {
    // North and east are written first on every draw, so a southern or western document leaves
    // nothing behind for the next one or for a form without a document.
    latitude.Text = QStringLiteral(u"北   緯");
    longitude.Text = QStringLiteral(u"東   経");
    if (doc) {
      if (IsNegative(doc->Info.GetLatitude())) latitude.Text = QStringLiteral(u"南   緯");
      if (IsNegative(doc->Info.GetLongitude())) longitude.Text = QStringLiteral(u"西   経");
    }
  } else {
    // The labels outlive the draw, so a Japanese text from an earlier one must be cleared for the
    // table text to show again.
    latitude.Text.clear();
    longitude.Text.clear();
  }

  facade.SetFontSizePt(Pick(pageSize, 8, 10));
  DrawLabelItems(facade, &gLabels[kMainLabels], 24, kind);
  facade.SetFontSizePt(Pick(pageSize, 6, 8));
  DrawLabelItems(facade, &gLabels[29], 1, kind);
  facade.SetFontSizePt(Pick(pageSize, 4, 5));
  DrawLabelItems(facade, &gLabels[30], 8, kind);
  facade.SetStandardFont(1);
  facade.SetFontSizePt(Pick(pageSize, 4, 6));
  DrawLabelItems(facade, &gLabels[38], 16, kind);
  // Only the face changes to the vertical one here; L54 keeps the 4 or 6 points set for the group
  // before it.
  facade.SetStandardFont(3);
  DrawLabelItems(facade, &gLabels[54], 1, kind);
  facade.SetStandardFont(4);
  facade.SetFontSizePt(Pick(pageSize, 8, 10));
  DrawLabelItems(facade, &gLabels[55], 5, kind);

  DrawGaugeOutlines(facade, pageSize);
  return true;
}

// Sets the origin and the label wording, draws the form, then fills the boxes in falling font
// size: names and data, then phone, datum name and numbers, and last the gauges. Drawing relies on
// the facade's current font and origin, so steps cannot be moved freely past the Set calls.
void DrawTitleBlock(TDrawLog& log, const TBoringLogData* doc) {
  if (!log.Setting || !log.Facade) return;  // nothing to lay out before a layout is taken
  TZrDrawIF& facade = *log.Facade;
  const TLogViewerSettingData& setting = *log.Setting;
  const TLogHeaderSetting& header = setting.header;
  const int pageSize = log.PageSize;
  const int kind = setting.log_type;
  facade.SetOrigin(log.PickBySize(1400, 900), log.PickBySize(1000, 2000));

  const bool supervisor = header.chief_name == chcSupervisor;
  // Both wordings are written each time because the ids stay in the table between draws. The value
  // 16 is also what DrawLabelItems tests to choose the one-line chief label.
  gLabels[16].TextId = supervisor ? 49 : 16;
  gLabels[17].TextId = supervisor ? 50 : 17;
  const bool engineer = header.agent_name == agcEngineer;
  gLabels[18].TextId = engineer ? 51 : 18;
  gLabels[19].TextId = engineer ? 52 : 19;

  DrawTitleFrame(facade, pageSize, kind, doc, header.user_title, header.title);
  // The frame's result can be ignored above, since this makes the same page size test. It also
  // puts T13 back in its place after an earlier draw.
  if (!SelectValueItems(pageSize)) return;
  facade.SetFontAngle(0);
  if (header.show_self_number) DrawReferenceNumber(facade, pageSize, doc);
  // Without a document the page ends here with the blank form and, if asked for, the empty number
  // grid.
  if (!doc) return;

  const TBoringLogInfo& info = doc->Info;
  const TBlankOption& blank = log.BlankOption;
  const int mode = blank.Mode;
  int p = log.PickBySize(8, 10);
  facade.SetStandardFont(1);
  facade.SetFontSizePt(p);
  // p is captured by reference, so a later change of it reaches the bar height in FillTextArea.
  // Whoever changes the facade's font size must change p with it, as is done before the phone
  // number.
  const auto value = [&](int box, const QString& text, bool hidden) {
    DrawTextItem(facade, text, gValues[box], kind, mode, hidden, p);
  };

  // Each text goes to both its boxes and the masks pick one. Kind 4 draws the survey name in T1 at
  // y 1950, kind 8 in T0 at y 1250, which leaves the k2015 kinds a third row for purpose and
  // target.
  value(0, info.SurveyName, blank.survey);
  value(1, info.SurveyName, blank.survey);
  value(2, info.ProjectName, blank.project);
  value(3, info.ProjectName, blank.project);
  DrawDirect(facade, gValues[4], kind, PurposeAndTarget(info, header));
  value(5, info.BoringName, blank.boring);
  value(6, info.AgencyName, blank.agency);
  value(7, info.CompanyName, blank.company);
  QString t8, t9;
  ElevationTexts(info, header, t8, t9);
  DrawDirect(facade, gValues[8], kind, t8);
  DrawDirect(facade, gValues[9], kind, t9);
  DrawDirect(facade, gValues[10], kind, info.TotalLength.GetText() + u'm');
  value(11, info.SurveyAddress, blank.site);
  DrawDirect(facade, gValues[12], kind, PeriodText(info.SurveyStart, info.SurveyEnd, header.gengo));

  // The first coordinate record decides how many digits are shown for both values; with no record
  // it is 0.
  const int digits = info.LongLatInfos.empty() ? 0 : info.LongLatInfos.front().ReadingPrecision;
  const TCoodinate lat = info.GetLatitude();
  const TCoodinate lon = info.GetLongitude();
  QString la = lat.FormatDms(digits);
  QString lo = lon.FormatDms(digits);
  // In Japanese output the labels L13 and L14 name the hemisphere; elsewhere the value carries it
  // as a prefix, and an unset coordinate gets "N." or "E.".
  if (GetOutputLanguage() != 1) {
    la.prepend(IsNegative(lat) ? QStringLiteral("S.") : QStringLiteral("N."));
    lo.prepend(IsNegative(lon) ? QStringLiteral("W.") : QStringLiteral("E."));
  }
  value(13, la, blank.latlong);
  value(14, lo, blank.latlong);

  value(15, info.ChiefEngineerName, blank.names);
  value(16, info.ChiefEngineerName, blank.names);
  value(17, info.SiteAgentName, blank.names);
  value(18, info.SiteAgentName, blank.names);
  value(19, info.CoreAppraiserName, blank.names);
  value(20, info.CoreAppraiserName, blank.names);
  value(21, info.BoringManagerName, blank.names);
  value(22, info.BoringManagerName, blank.names);
  DrawDirect(facade, gValues[23], kind, info.MachineName);
  DrawDirect(facade, gValues[24], kind, HammerText(*doc));
  DrawDirect(facade, gValues[25], kind, info.EngineName);
  DrawDirect(facade, gValues[26], kind, info.PumpName);

  p = log.PickBySize(6, 8);
  facade.SetFontSizePt(p);
  // Twelve spaces keep the text from being empty, which DrawTextItem would skip. Kinds 1, 2 and 4
  // thus still show a pair of brackets with room between them.
  QString phone = info.CompanyTel.isEmpty() ? QString(12, u' ') : info.CompanyTel;
  if (kind & 7) phone = u'(' + phone + u')';
  value(27, phone, blank.company);

  // The datum name appears only in Japanese output, and with show_only_old_japan only for code 0.
  if (header.show_geodetic_system && GetOutputLanguage() == 1 &&
      (!header.show_only_old_japan || info.GetGeodeticSystem() == 0)) {
    TZrTextData& t13 = gValues[13];
    // Raises the anchor of the latitude box to just above the frame: 3200 − 400 = 2800 against the
    // top rule at 2900, or 4500 − 600 = 3900 against 4100. T13 must already be drawn by now, as
    // its own place is lost until the next selection.
    t13.Pos.y -= log.PickBySize(400, 600);
    facade.DrawString(t13.Pos.x, t13.Pos.y, t13.Align, DatumName(info.GetGeodeticSystem()));
  }

  value(28, info.ChiefEngineerNumber, blank.names);
  value(29, info.SiteAgentNumber, blank.names);
  value(30, info.CoreAppraiserNumber, blank.names);
  value(31, info.BoringManagerNumber, blank.names);

  facade.SetFontSizePt(log.PickBySize(4, 6));
  if (header.color_mode) facade.SetLineColor(255);
  DrawGauges(facade, pageSize, info.Angle, info.Bearing, info.GroundSlope);
  // Set back whether or not colour was used, so that what is drawn after the title block does not
  // inherit the gauge colour.
  facade.SetLineColor(0);
}

// Maps codes to table positions: 1 to 19 become 0 to 18, 51 to 85 become 19 to 53 (51 − 32 = 19),
// and 86 shares position 18 with code 19. Codes in the gaps give an empty text.
QString PurposeText(int code, bool otherIsBlank) {
  if (code >= 1 && code <= 19) return GetSurveyPurposeText(code - 1);
  if (code >= 51 && code <= 85) return GetSurveyPurposeText(code - 32);
  if (code == 86) return GetSurveyPurposeText(18);
  if (code == 99) return otherIsBlank ? QString() : GetSurveyPurposeText(54);
  return QString();
}

// Codes 1 to 20 become positions 0 to 19 and 22 becomes 20. Code 21 has no entry and gives an
// empty text, as does any other code not listed.
QString TargetText(int code, bool otherIsBlank) {
  if (code >= 1 && code <= 20) return GetSurveyTargetText(code - 1);
  if (code == 22) return GetSurveyTargetText(20);
  if (code == 99) return otherIsBlank ? QString() : GetSurveyTargetText(21);
  return QString();
}

// The joiner is written even when both dates are empty, so the result is never empty.
QString PeriodText(const QString& start, const QString& end, bool useEra) {
  if (GetOutputLanguage() != 1) return start + QStringLiteral("  -  ") + end;
  return PeriodDateText(start, useEra) + u'～' + PeriodDateText(end, useEra);
}

// Selects H4, the frame's bottom rule, itself, so it can be called before anything is drawn. The
// sum is that rule's y plus the origin's y from DrawTitleBlock: 5900 + 1000 = 6900 on page size 1,
// 8100 + 2000 = 10100 on size 2.
int GetTitleHeight(TDrawLog& log) {
  TZrHLineData& h4 = gHLines[4];
  h4.SelectPageSize(log.PageSize);
  return h4.End.y + log.PickBySize(1000, 2000);
}

// Takes the log area's sides from the same rule, so the log lines up with the frame: left 1400 and
// width 19000 on page size 1, 900 and 27700 on size 2. The offset repeats the origin's x and must
// change along with it.
void GetLogExtent(TDrawLog& log, int& left, int& width) {
  TZrHLineData& h4 = gHLines[4];
  h4.SelectPageSize(log.PageSize);
  left = h4.Pos.x + log.PickBySize(1400, 900);
  width = h4.End.x - h4.Pos.x;
}
