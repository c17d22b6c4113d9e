// The public in-situ test data sheets: loading with the DOCTYPE's kind and version, the title
// and range of the title part, and the four kind readers. Every element path read is in the
// table below; a name without a path is looked for as the first element of that name below
// the section named before it, in document order.

#include "Sitetestsheet.h"

#include "Borxmlio.h"
#include "Zrconverterror.h"
#include "Zrxmldata.h"

#include <QFile>

#include <algorithm>
#include <cstdint>

using namespace Qt::Literals::StringLiterals;

namespace {

// --- the element names, all in one place ---
struct TSheetPaths {
  // title part
  QString Title = u"標題情報"_s;
  // Names are compared exactly, so a spelling variant or a prefixed name is not found. Several are
  // used at more than one level: 上端深度 and 下端深度 are read from the title's position, from a test
  // section and from the strainer part, so the parent handed to Child decides which range is
  // meant.
  QString SurveyName = u"調査件名"_s;
  QString Position = u"位置情報"_s;
  QString SiteName = u"地点名"_s;
  QString Upper = u"上端深度"_s;
  QString Lower = u"下端深度"_s;
  QString TestInfo = u"試験情報"_s;
  // permeability
  QString SingleHoleRoot = u"単孔を利用した透水試験データシート情報"_s;
  QString RecoveryRoot = u"孔内水位回復法による岩盤の透水試験データシート情報"_s;
  QString InjectionRoot = u"注水による岩盤の透水試験データシート情報"_s;
  QString Condition = u"試験条件"_s;
  QString Section = u"試験区間"_s;
  QString Result = u"試験結果"_s;
  QString Coefficient = u"透水係数"_s;
  QString LinearMethod = u"直線勾配法"_s;
  QString CurveMethod = u"曲線一致法"_s;
  QString SteadyMethod = u"定常法"_s;
  QString StartHeadDifference = u"試験開始水位差"_s;
  // loading
  QString LoadingRoot = u"孔内載荷試験データシート情報"_s;
  QString HorizontalLoadingRoot = u"孔内水平載荷試験データシート情報"_s;
  QString Apparatus = u"測定器名"_s;
  // Lugeon
  QString LugeonRoot = u"ルジオン試験データシート情報"_s;
  QString Record = u"試験記録"_s;
  QString Pressure = u"有効注水圧力"_s;
  QString PressureHead = u"有効注水圧力水頭"_s;
  QString Injection = u"単位長さ当たりの注水流量"_s;
  QString LugeonValue = u"ルジオン値"_s;
  QString ConvertedLugeonValue = u"換算ルジオン値"_s;
  QString CriticalPressure = u"限界圧力"_s;
  // tracer logging
  QString TracerRoot = u"トレーサーによる地下水流動層検層データシート情報"_s;
  QString Resistivity = u"電気抵抗測定"_s;
  QString DrilledLength = u"電気抵抗測定_ボーリング掘進長"_s;
  QString Strainer = u"電気抵抗測定_ストレーナー区間"_s;
  QString WaterLevel = u"電気抵抗測定_孔内水位_検層前"_s;
  QString Concentration = u"電気抵抗測定_食塩濃度"_s;
  QString MeasuringTime = u"電気抵抗測定_測定時間"_s;
  QString MeasuringRecord = u"電気抵抗測定_測定記録"_s;
  QString MeasuringDepth = u"電気抵抗測定_測定深度"_s;
  QString ResistivityValue = u"電気抵抗測定_比抵抗値"_s;
};
// Built on the first call and shared by all the readers after that. As a function-local static it
// does not depend on the initialisation order of other source files.
const TSheetPaths& P() {
  static const TSheetPaths paths;
  return paths;
}

// --- the tree ---

TZrXmlNode* Child(TZrXmlNode* node, const QString& name) {
  // A null node gives null, so lookups can be nested, as in Child(Child(title, ...), ...), and
  // tested once at the end. A missing step anywhere on the path looks the same as a missing last
  // element.
  if (!node) return nullptr;
  for (const TZrXmlNodePtr& child : node->Children)
    if (child->Kind == xkElement && child->Name == name) return child.get();
  return nullptr;
}

// The first element of that name below the node, depth first in document order (iteratively).
TZrXmlNode* Below(TZrXmlNode* node, const QString& name) {
  if (!node) return nullptr;
  std::vector<TZrXmlNode*> stack;
  // Children go onto the stack last to first, so the first child is popped first and the walk
  // follows document order. Pushed the other way round, the last match in the sheet would win
  // where a name occurs twice.
  for (auto it = node->Children.rbegin(); it != node->Children.rend(); ++it) stack.push_back(it->get());
  while (!stack.empty()) {
    TZrXmlNode* current = stack.back();
    stack.pop_back();
    if (current->Kind == xkElement && current->Name == name) return current;
    for (auto it = current->Children.rbegin(); it != current->Children.rend(); ++it) stack.push_back(it->get());
  }
  return nullptr;
}

// Every element of that name below the node, in document order.
std::vector<TZrXmlNode*> AllBelow(TZrXmlNode* node, const QString& name) {
  std::vector<TZrXmlNode*> found;
  if (!node) return found;
  std::vector<TZrXmlNode*> stack;
  for (auto it = node->Children.rbegin(); it != node->Children.rend(); ++it) stack.push_back(it->get());
  while (!stack.empty()) {
    TZrXmlNode* current = stack.back();
    stack.pop_back();
    if (current->Kind == xkElement && current->Name == name) {
      found.push_back(current);
      continue;  // a record's own children are not records
    }
    for (auto it = current->Children.rbegin(); it != current->Children.rend(); ++it) stack.push_back(it->get());
  }
  return found;
}

// The first top-level element with a "DTD_version" attribute.
TZrXmlNode* SheetRoot(TZrXmlNode& document) {
  // The title and range readers find the root by its attribute because they serve every kind. The
  // kind readers look their root up by name instead, so a sheet can have a readable title and
  // still be refused by its kind reader.
  for (const TZrXmlNodePtr& child : document.Children)
    if (child->Kind == xkElement && !child->Attribute.GetValue(u"DTD_version"_s).isEmpty()) return child.get();
  return nullptr;
}

// The top-level element of that name, and its "試験情報".
TZrXmlNode* TestInfo(TZrXmlNode& document, const QString& rootName) {
  return Child(Child(&document, rootName), P().TestInfo);
}

QString TextOf(TZrXmlNode* node) { return node ? node->Text.trimmed() : QString(); }

// --- numbers: what does not read stays unset ---

TDepth DepthOf(TZrXmlNode* node) {
  // A missing node, an empty text or one that does not convert must not stop the import, so the
  // conversion error ends here. Callers have to test IsNoValue, as they cannot tell a missing
  // element from an unreadable one.
  if (!node) return TDepth();
  try {
    return TDepth(node->Text.trimmed());
  } catch (const EZrConvertError&) {
    return TDepth();
  }
}

// The number is held as an integer scaled by `places`: with 3 places, 1.234 is stored as 1234.
// Callers that use GetValue, such as ScaleMaximum and the head-difference test, must keep to the
// same number of places as the read.
TFixFloat FixOf(TZrXmlNode* node, unsigned short places) {
  TFixFloat value(places);
  if (!node) return value;
  try {
    value.SetText(node->Text.trimmed());
  } catch (const EZrConvertError&) {
    value.SetNoValue();
  }
  return value;
}

TExponential ExponentialOf(TZrXmlNode* node) {
  TExponential value(2, 2);
  if (!node) return value;
  try {
    value.SetText(node->Text.trimmed());
  } catch (const EZrConvertError&) {
    value.SetNoValue();
  }
  return value;
}

// A whole number (read with one decimal, then cut toward zero); false when it is none.
bool IntOf(TZrXmlNode* node, std::int32_t& out) {
  // With one decimal the text 12.7 is held as 127, and 127 / 10 gives 12; -12.7 gives -12. On
  // false `out` is left alone, so callers set kNoValueInt themselves where they need it.
  const TFixFloat value = FixOf(node, 1);
  if (value.IsNoValue()) return false;
  out = value.GetValue() / 10;
  return true;
}

// The range of a section's "上端深度" and "下端深度", only where the ends are still unset.
void FillUnsetRange(TZrXmlNode* section, TDepth& upper, TDepth& lower) {
  if (!section) return;
  // Each end is decided by itself, so a range may combine both sources: with an upper end in the
  // title but no lower one, the title's upper end stays and only the lower comes from the section.
  if (upper.IsNoValue()) upper = DepthOf(Child(section, P().Upper));
  if (lower.IsNoValue()) lower = DepthOf(Child(section, P().Lower));
}

// The scale maximum of scaled values with that many decimals: the smallest whole number not
// below the greatest value, when that is positive; unset otherwise.
std::int32_t ScaleMaximum(const QList<TFixFloat>& values, unsigned short places) {
  std::int64_t greatest = 0;
  bool any = false;
  for (const TFixFloat& v : values) {
    // Unset values are skipped so that their marker never takes part in the comparison. A list
    // that is empty, wholly unset or without a positive value gives kNoValueInt.
    if (v.IsNoValue()) continue;
    if (!any || v.GetValue() > greatest) greatest = v.GetValue();
    any = true;
  }
  if (!any || greatest <= 0) return kNoValueInt;
  std::int64_t unit = 1;
  for (unsigned short i = 0; i < places; ++i) unit *= 10;
  // Rounds up in whole units. With 3 places the unit is 1000: a greatest value of 1234 gives (1234
  // + 999) / 1000 = 2, while exactly 1000 gives 1999 / 1000 = 1 and is not pushed to 2. The sum is
  // formed in 64 bits, so adding the unit cannot overflow.
  return static_cast<std::int32_t>((greatest + unit - 1) / unit);
}

// The outputs are written only once every part has been read. For B1314_4.DTD the underscore is at
// index 5 and the point at 7: the letter is B, characters 1 to 4 give kind 1314, and the one
// character between the two marks gives version 4. A difference below 2 means that no version
// stands between them, or that the point comes first.
bool ReadDocType(TZrXmlNode& document, short& letter, int& kind, int& version) {
  TZrXmlNode* docType = nullptr;
  for (const TZrXmlNodePtr& child : document.Children) {
    if (child->Kind != xkElement && child->Name.toUpper() == u"DOCTYPE"_s) {
      docType = child.get();
      break;
    }
  }
  if (!docType) return false;
  QStringList items;
  docType->Attribute.GetItems(items);
  // The DTD name is taken by position, as the third item of the declaration. With fewer items
  // there is no name to read and the sheet is refused.
  if (items.size() < 3) return false;
  QString name = items.at(2);
  if (name.size() >= 2 && name.startsWith(u'"') && name.endsWith(u'"')) name = name.mid(1, name.size() - 2);
  const qsizetype underscore = name.indexOf(u'_');
  const qsizetype point = name.indexOf(u'.');
  if (name.size() < 5 || underscore < 0 || point < 0 || point - underscore < 2) return false;
  bool kindRead = false;
  bool versionRead = false;
  const int readKind = name.mid(1, 4).toInt(&kindRead);
  const int readVersion = name.mid(underscore + 1, point - underscore - 1).toInt(&versionRead);
  if (!kindRead || !versionRead) return false;
  letter = static_cast<short>(name.at(0).unicode());
  kind = readKind;
  version = readVersion;
  return true;
}

// The two loading kinds share group 2 but are split by version: 1421 is taken up to version 3 and
// 1531 from version 4. So 1421 at version 4 gives 0, which the loader turns into a refusal.
// ReadLoadingSheet picks its range of apparatus codes at the same version boundary.
int GroupOf(int kind, int version) {
  switch (kind) {
    case kSheetPermeabilitySingleHole:
    case kSheetPermeabilityRecovery:
    case kSheetPermeabilityInjection: return 1;
    case kSheetHorizontalLoading: return version <= 3 ? 2 : 0;
    case kSheetLoading: return version >= 4 ? 2 : 0;
    case kSheetLugeon: return 3;
    case kSheetTracerLogging: return 4;
    default: return 0;
  }
}

}  // namespace

// The steps build on each other: the encoding must be known before the bytes are decoded, the
// decoded lines are parsed into the tree, and the DOCTYPE is then read from that tree. Each
// failure returns at once. Letter, kind and version may already be set when the letter or the
// group leads to false, so only the result tells whether they count.
bool LoadSiteTestSheetBytes(const QByteArray& bytes, int& group, short& letter, int& kind, int& version,
                            TZrXmlNode& document) {
  if (bytes.size() > ZrXmlMaxInputBytes) return false;
  QByteArray stream = bytes;
  if (DetectXmlEncoding(stream) == kBorEncodingNone) return false;
  QStringList lines;
  std::int32_t encoding = kBorEncodingNone;
  if (!DecodeXmlStream(stream, lines, encoding)) return false;
  if (!document.LoadFromText(lines.join(u"\r\n"_s) + u"\r\n"_s, encoding)) return false;
  if (!ReadDocType(document, letter, kind, version)) return false;
  // Sheets of the agriculture letter A are known but not taken.
  if (letter != u'B') return false;
  group = GroupOf(kind, version);
  return group != 0;
}

bool LoadSiteTestSheet(const QString& path, int& group, short& letter, int& kind, int& version,
                       TZrXmlNode& document) {
  QFile file(path);
  // The size is tested before reading, so an oversized file is never brought into memory. The byte
  // version tests it again because it can be called directly.
  if (!file.open(QIODevice::ReadOnly) || file.size() > ZrXmlMaxInputBytes) return false;
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return false;
  return LoadSiteTestSheetBytes(bytes, group, letter, kind, version, document);
}

bool ReadSiteTestSheetTitle(TZrXmlNode& document, const TBoringLogInfo& header, QString& mismatch) {
  TZrXmlNode* title = Child(SheetRoot(document), P().Title);
  if (!title) return false;
  const QString survey = TextOf(Child(title, P().SurveyName));
  // A different survey name is only reported, not refused, and a later borehole mismatch
  // overwrites it. `mismatch` is not cleared here, so the caller passes it in empty and must look
  // at it on true as well. An empty name on either side counts as no difference.
  if (!survey.isEmpty() && !header.SurveyName.isEmpty() && survey != header.SurveyName) mismatch = u"調査件名"_s;
  TZrXmlNode* site = Child(Child(title, P().Position), P().SiteName);
  if (!site) return true;
  const QString name = TextOf(site);
  if (name.isEmpty() || header.BoringName.isEmpty()) return true;
  if (name != header.BoringName) {
    mismatch = u"ボーリング名"_s;
    return false;
  }
  return true;
}

// On false neither output is touched. On true either one may still be unset, and the readers then
// fill it from the test section through FillUnsetRange.
bool ReadSiteTestSheetRange(TZrXmlNode& document, TDepth& top, TDepth& bottom) {
  TZrXmlNode* position = Child(Child(SheetRoot(document), P().Title), P().Position);
  if (!position) return false;
  top = DepthOf(Child(position, P().Upper));
  bottom = DepthOf(Child(position, P().Lower));
  return true;
}

bool ReadSiteTestSheetTestRange(TZrXmlNode& document, int kind, int version, TDepth& top, TDepth& bottom) {
  TDepth upper;
  TDepth lower;
  if (!ReadSiteTestSheetRange(document, upper, lower)) return false;
  // The kind reader itself is run and all but its range discarded, so the range compared here is
  // the one an import will store. If the reader refuses the sheet, the range from the title
  // stands.
  if (kind == kSheetPermeabilitySingleHole || kind == kSheetPermeabilityRecovery ||
      kind == kSheetPermeabilityInjection) {
    TPermeability test;
    if (ReadPermeabilitySheet(document, kind, version, test)) {
      upper = test.UpperDepth;
      lower = test.Depth;
    }
  } else if (kind == kSheetLugeon) {
    TLugeon test;
    TLugeonCurve points;
    if (ReadLugeonSheet(document, version, test, points)) {
      upper = test.UpperDepth;
      lower = test.Depth;
    }
  }
  top = upper;
  bottom = lower;
  return true;
}

bool ReadPermeabilitySheet(TZrXmlNode& document, int kind, int version, TPermeability& out) {
  Q_UNUSED(version);
  const TSheetPaths& p = P();
  const QString root = kind == kSheetPermeabilitySingleHole ? p.SingleHoleRoot
                       : kind == kSheetPermeabilityRecovery ? p.RecoveryRoot
                       : kind == kSheetPermeabilityInjection ? p.InjectionRoot
                                                             : QString();
  // A kind outside the three permeability sheets has no root name and is refused here, before any
  // lookup.
  if (root.isEmpty()) return false;
  TZrXmlNode* info = TestInfo(document, root);
  if (!info) return false;
  TPermeability read;
  TDepth upper;
  TDepth lower;
  if (!ReadSiteTestSheetRange(document, upper, lower)) upper = lower = TDepth();
  if (kind == kSheetPermeabilityInjection) {
    // The injection sheet has fixed paths for its section and coefficient, so Child is enough. The
    // other two kinds nest them under an evaluation method, which has to be found first.
    FillUnsetRange(Child(Child(info, p.Condition), p.Section), upper, lower);
    read.Coefficient = ExponentialOf(Child(Child(info, p.Result), p.Coefficient));
    read.TestCode = 30;
  } else {
    // The order decides when a sheet holds several methods: straight line first, then curve
    // fitting, then steady state, the last for the single-hole sheet only. Range and coefficient
    // are both taken from below the chosen method, so they belong to the same evaluation. With
    // none of these methods the sheet is refused.
    TZrXmlNode* method = Below(info, p.LinearMethod);
    int code = 0;
    if (method) {
      code = 1;
    } else if ((method = Below(info, p.CurveMethod))) {
      code = 1;
    } else if (kind == kSheetPermeabilitySingleHole && (method = Below(info, p.SteadyMethod))) {
      code = 3;
    }
    if (!method) return false;
    FillUnsetRange(Below(method, p.Section), upper, lower);
    read.Coefficient = ExponentialOf(Below(method, p.Coefficient));
    if (kind == kSheetPermeabilityRecovery) {
      read.TestCode = 20;
    } else if (code == 3) {
      read.TestCode = 3;
    } else {
      const TFixFloat difference = FixOf(Below(method, p.StartHeadDifference), 3);
      // Only the sign of the starting head difference counts: -0.500 is held as -500 and gives
      // code 2, while 0.500, zero or a missing value gives code 1.
      read.TestCode = !difference.IsNoValue() && difference.GetValue() < 0 ? 2 : 1;
    }
  }
  read.UpperDepth = upper;
  read.Depth = lower;
  out = read;
  return true;
}

bool ReadLoadingSheet(TZrXmlNode& document, int kind, int version, TPoreLoading& out) {
  const TSheetPaths& p = P();
  const QString root = kind == kSheetLoading             ? p.LoadingRoot
                       : kind == kSheetHorizontalLoading ? p.HorizontalLoadingRoot
                                                         : QString();
  if (root.isEmpty()) return false;
  TZrXmlNode* rootNode = Child(&document, root);
  if (!rootNode) return false;
  TPoreLoading read;
  TDepth upper;
  TDepth lower;
  if (!ReadSiteTestSheetRange(document, upper, lower)) upper = lower = TDepth();
  // With both ends the middle of the stored values is used: 1050 and 1151 add up to 2201 and give
  // 1100. With one end missing the other is taken as it is, and with both missing the depth stays
  // unset.
  if (!upper.IsNoValue() && !lower.IsNoValue()) {
    const std::int64_t sum = static_cast<std::int64_t>(upper.GetValue()) + lower.GetValue();
    read.Depth = TDepth(static_cast<int>(sum / 2));
  } else {
    read.Depth = upper.IsNoValue() ? lower : upper;
  }
  std::int32_t apparatus = 0;
  if (TZrXmlNode* node = Child(Child(rootNode, p.TestInfo), p.Apparatus)) {
    const bool read_ = IntOf(node, apparatus);
    // Newer sheets number the apparatus 11 to 13, those up to version 3 number it 1 to 3. A code
    // from the other range, such as 2 at version 4, or a text that is no number becomes 99.
    // Without the element the method code keeps the default of a new item.
    const bool kept = read_ && (version > 3 ? apparatus >= 11 && apparatus <= 13 : apparatus >= 1 && apparatus <= 3);
    read.TestMethodCode = kept ? apparatus : 99;
  }
  out = read;
  return true;
}

bool ReadLugeonSheet(TZrXmlNode& document, int version, TLugeon& out, TLugeonCurve& points) {
  Q_UNUSED(version);
  const TSheetPaths& p = P();
  TZrXmlNode* info = TestInfo(document, p.LugeonRoot);
  if (!info) return false;
  TLugeon read;
  TLugeonCurve curve;
  // The caller's test number is carried over because the whole curve is replaced at the end;
  // without this line the points would lose their link to the test.
  curve.TestNo = points.TestNo;
  TDepth upper;
  TDepth lower;
  if (!ReadSiteTestSheetRange(document, upper, lower)) upper = lower = TDepth();
  FillUnsetRange(Below(info, p.Section), upper, lower);
  read.UpperDepth = upper;
  read.Depth = lower;
  for (TZrXmlNode* record : AllBelow(info, p.Record)) {
    TZrXmlNode* pressure = Below(record, p.Pressure);
    if (!pressure) pressure = Below(record, p.PressureHead);
    // Each record adds one pair even when one of its values is missing; that half is then unset.
    // Skipping it would put pressures and injections out of step.
    curve.AddPoint(FixOf(pressure, 3), FixOf(Below(record, p.Injection), 2));
  }
  read.PressureMaxScale = ScaleMaximum(curve.Pressures, 3);
  read.InjectionMaxScale = ScaleMaximum(curve.Injections, 2);
  // The measured Lugeon value comes first and is marked class 1; the converted one is used only
  // without it and marked class 2. The choice rests on the element being there: an empty first
  // element still gives class 1, with an unset value.
  if (TZrXmlNode* value = Below(info, p.LugeonValue)) {
    read.LugeonValue = FixOf(value, 2);
    read.LugeonValueClass = 1;
  } else if ((value = Below(info, p.ConvertedLugeonValue))) {
    read.LugeonValue = FixOf(value, 2);
    read.LugeonValueClass = 2;
  }
  read.CriticalPressure = FixOf(Below(info, p.CriticalPressure), 3);
  out = read;
  points = curve;
  return true;
}

bool ReadTracerLoggingSheet(TZrXmlNode& document, int version, TGroundwaterFlow& out,
                            TGroundwaterFlowDetails& readings) {
  Q_UNUSED(version);
  const TSheetPaths& p = P();
  TZrXmlNode* info = TestInfo(document, p.TracerRoot);
  if (!info) return false;
  TZrXmlNode* measurement = Child(info, p.Resistivity);
  TGroundwaterFlow read;
  TGroundwaterFlowDetails rows;
  rows.LoggingNo = readings.LoggingNo;
  // `measurement` may be null here. The lookups pass null on, so a sheet without the resistivity
  // part still gives true, with unset fields and no rows.
  read.DrilledDepth = DepthOf(Child(measurement, p.DrilledLength));
  TZrXmlNode* strainer = Child(measurement, p.Strainer);
  read.UpperDepth = DepthOf(Child(strainer, p.Upper));
  read.Depth = DepthOf(Child(strainer, p.Lower));
  read.WaterLevel = DepthOf(Child(measurement, p.WaterLevel));
  read.Concentration = FixOf(Child(measurement, p.Concentration), 1);
  for (TZrXmlNode* time : AllBelow(measurement, p.MeasuringTime)) {
    std::int32_t minutes = kNoValueInt;
    // A time that does not read is still appended, as kNoValueInt, and the readings below are
    // treated the same way. Dropping one would move every later entry of its list one place
    // forward.
    if (!IntOf(time, minutes)) minutes = kNoValueInt;
    read.MeasuringTimes.append(minutes);
  }
  for (TZrXmlNode* record : AllBelow(measurement, p.MeasuringRecord)) {
    TGroundwaterFlowDetailData reading;
    reading.Depth = DepthOf(Below(record, p.MeasuringDepth));
    for (TZrXmlNode* value : AllBelow(record, p.ResistivityValue)) {
      std::int32_t number = 0;
      if (!IntOf(value, number)) number = kNoValueInt;
      reading.Readings.append(number);
    }
    rows.Rows.append(reading);
  }
  // Outputs are assigned only after everything has been read, so a refused sheet leaves the
  // caller's item and rows as they were.
  out = read;
  readings = rows;
  return true;
}
