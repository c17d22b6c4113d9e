/*
 * Reads and writes the BORING management XML in two forms, a delivery file and a project file,
 * with one set of element routines for both. Reading loads the document tree, works out version,
 * agency and form from the DOCTYPE and the root attributes, and passes a shared context to the
 * element readers, which fill a working copy that replaces the caller's record at the very end.
 * Writing takes the form from the file extension, builds the tree in the same way and saves it.
 * The two version tables tie the record's exchange version to the BRG version in the file. The
 * bracket switch is process-wide state that stands apart from both paths.
 */
#include "Bmdiofile.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <utility>

#include "Bedioreadfile.h"
#include "Bediowritefile.h"
#include "Bmdioboring.h"
#include "Bmdiosurvey.h"
#include "Bmdiotables.h"
#include "Boriohelper.h"
#include "Borxmlio.h"
#include "Varennumutil.h"
#include "ZrMessage.h"
#include "Zrerror.h"
#include "Zrxmldata.h"

using namespace Qt::StringLiterals;

namespace {

bool gFullWidthBrackets = false;

const QString kRootName = u"BORING"_s;

// The result is false in every case, so a caller can report and refuse in one return statement.
// The message goes to the error list only when ShowErrorMessage returns false.
bool Report(const QString& message) {
  if (!ShowErrorMessage(message)) AddError(message, QString(), QString());
  return false;
}

// Only the file name is searched, so a dot in a folder name cannot count. The last dot decides:
// "a.b.Xml" matches, "a.xml.bmf" does not.
bool HasXmlExtension(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  const qsizetype dot = name.lastIndexOf(u'.');
  return dot >= 0 && name.mid(dot).compare(u".XML"_s, Qt::CaseInsensitive) == 0;
}

// Looks at direct children only and returns the first match or null. The pointer is not owned; it
// is valid as long as the parent keeps that child.
TZrXmlNode* FirstElement(TZrXmlNode& parent, const QString& name) {
  for (const TZrXmlNodePtr& child : parent.Children)
    if (child->Kind == xkElement && child->Name == name) return child.get();
  return nullptr;
}

// The BRG version of the DOCTYPE's system file: the four characters eight from its end, or nine
// for an agriculture-ministry name ("N" before ".DTD"). A name whose four characters are no
// decimal integer, or a DOCTYPE too short to hold them, gives no version (false).
bool DocTypeVersion(TZrXmlNode& document, std::int32_t& version, bool& agriculture) {
  agriculture = false;
  // The DOCTYPE is expected as the second node of the document; at any other position it gives no
  // version.
  if (document.Children.size() < 2) return false;
  const TZrXmlNode* docType = document.Children[1].get();
  if (docType->Kind != xkMarkup || docType->Name.toUpper() != u"DOCTYPE"_s) return false;
  QStringList items;
  docType->Attribute.GetItems(items);
  if (items.size() < 3 || items[2].size() < 2) return false;
  // Drops the first and last character of the third item, the quotes around the system file name.
  const QString name = items[2].mid(1, items[2].size() - 2);
  if (name.size() < 8) return false;
  // With "BRG0150.DTD" the four characters starting eight from the end are "0150", giving 150.
  // With "BRG0140N.DTD" they are "140N", so the window moves one to the left and yields "0140".
  QString digits = name.mid(name.size() - 8, 4);
  if (digits.at(3) == u'N') {
    agriculture = true;
    if (name.size() < 9) return false;
    digits = name.mid(name.size() - 9, 4);
  }
  return ParseBorInt(digits, version);
}

// Step 10 of reading: a project's boring files moved along with the project are found beside it.
void RelinkBoringFiles(const QString& path, TBedManagerData& record) {
  const QDir folder = QFileInfo(path).absoluteDir();
  bool missing = false;
  for (TBedManagerBoring& boring : record.Borings) {
    if (!boring.file_name.isEmpty() && QFileInfo(boring.file_name).isFile()) continue;
    // Both separators are looked for, because the stored path may use either one. Without a
    // separator the cut is -1 and the whole text is taken as the file name.
    const qsizetype cut = std::max(boring.file_name.lastIndexOf(u'/'), boring.file_name.lastIndexOf(u'\\'));
    const QString last = boring.file_name.mid(cut + 1);
    const QString candidate = folder.filePath(last);
    // An empty name, "." or ".." would point to a folder and not to a file, so these go straight
    // to the missing case, as does a boring with no path at all.
    if (!last.isEmpty() && last != u"."_s && last != u".."_s && QFileInfo(candidate).isFile()) {
      boring.file_name = candidate;
    } else {
      missing = true;
    }
  }
  if (missing)
    ShowPlatformMessage(u"いくつかの関連付けられた柱状図ファイルが見つかりません。\nファイルの関連付けを見直ししてください"_s);
}

}  // namespace

// Exchange versions 210 and 300 share BRG version 150, so this table cannot be inverted exactly.
// BmdExchangeVersionOf answers 210 for 150, and ReadBmdBasicInfo tells 300 apart by the guideline
// text.
std::int32_t BmdBrgVersionOf(std::int32_t exchangeVersion) {
  switch (exchangeVersion) {
    case 110: return 120;
    case 200: return 130;
    case 201: return 140;
    case 210:
    case 300: return 150;
    case 400: return 200;
    default: return 0;
  }
}

std::int32_t BmdExchangeVersionOf(std::int32_t brgVersion) {
  switch (brgVersion) {
    case 120: return 110;
    case 130: return 200;
    case 140: return 201;
    case 150: return 210;
    case 200: return 400;
    default: return 0;
  }
}

void SetBmdFullWidthBrackets(bool on) { gFullWidthBrackets = on; }
bool GetBmdFullWidthBrackets() { return gFullWidthBrackets; }

bool ReadBmdFile(const QString& path, TBedManagerData& record) {
  TZrXmlNode document;
  bool fromContainer = false;
  if (!LoadBedXml(path, document, fromContainer)) return false;
  // The list is cleared after the load has succeeded, so anything a failed load put there stays
  // for the caller.
  ClearErrors();
  TZrXmlNode* root = FirstElement(document, kRootName);
  if (root == nullptr) return Report(u"'BORING'がありません"_s);

  std::int32_t brgVersion = 0;
  bool agriculture = false;
  const bool known = DocTypeVersion(document, brgVersion, agriculture);
  if (known && agriculture && brgVersion != 130 && brgVersion != 140)
    return Report(u"農林水産省のDTDバージョンとしては異常です"_s);

  // All refusals below leave this copy behind and the caller's record untouched. Since the copy
  // starts from that record, values with no element in the file mostly keep what the caller had,
  // and comments and coordinate definitions are appended to the lists already there.
  TBedManagerData work = record;
  const bool expanded = root->Attribute.GetValue(u"expand"_s) == u"true"_s;
  std::int32_t agency = kAgencyNone;
  if (expanded) {
    std::int32_t declared = 0;
    // A project states its BRG version in the root attribute, because its DOCTYPE name carries a
    // fixed number. A missing or non-numeric attribute counts as 200.
    brgVersion = ParseBorInt(root->Attribute.GetValue(u"version"_s), declared) ? declared : 200;
    agency = BedAgencyFromText(root->Attribute.GetValue(u"agency"_s));
  } else {
    // A name without a version number is no edition this reader knows.
    if (!known) return Report(u"現在読み込み可能なバージョンではありません"_s);
    // Only 130 and 140 have separate ministry names, so "N" decides the agency there. For 120 and
    // 150 the name cannot tell the ministries apart, and the combined agency is set.
    switch (brgVersion) {
      case 120:
      case 150: agency = kAgencyMlitAndMoA; break;
      case 130:
      case 140: agency = agriculture ? kAgencyMoA : kAgencyMlit; break;
      case 200: agency = kAgencyMlit; break;
      default: return Report(u"現在読み込み可能なバージョンではありません"_s);
    }
  }
  // Must come before the element readers: ReadBmdBasicInfo may refine 210 to 300, and the purpose
  // codes in ReadBmdProjectGroups depend on this version and on the agency. A project version
  // outside the table leaves the exchange version as it was.
  if (const std::int32_t exchange = BmdExchangeVersionOf(brgVersion); exchange != 0) work.ExchangeVersion = exchange;
  work.AgencyKind = agency;

  TBmdReadContext context{work, brgVersion, expanded || fromContainer};
  if (TZrXmlNode* basic = FirstElement(*root, u"基礎情報"_s)) ReadBmdBasicInfo(context, basic);
  ReadBmdSurveyElements(context, root);
  if (context.ProjectForm)
    if (TZrXmlNode* definitions = FirstElement(*root, u"ローカル座標定義"_s))
      ReadBmdCoordinateDefinitions(context, definitions);
  for (const TZrXmlNodePtr& child : root->Children)
    if (child->Kind == xkElement && child->Name == u"ボーリング情報"_s) ReadBmdBoring(context, child.get());
  ReadBmdComments(context, root);
  if (context.ProjectForm)
    if (TZrXmlNode* coreInfo = FirstElement(*root, u"コア情報"_s)) ReadBmdTables(context, coreInfo);
  if (context.ProjectForm) RelinkBoringFiles(path, work);
  record = std::move(work);
  return true;
}

bool WriteBmdFile(const QString& path, const TBedManagerData& record, const TBasicBedState* state, bool keepBackup) {
  TZrXmlNode document;
  ClearErrors();
  const bool zeroPadding = BedStateLeadingZeros(state);
  // Any extension other than ".xml" gives the project form, not just ".bmf".
  const bool projectForm = !HasXmlExtension(path);
  std::int32_t exchangeVersion = record.ExchangeVersion;
  std::int32_t brgVersion = BmdBrgVersionOf(exchangeVersion);
  if (brgVersion == 0) {
    // No edition chosen yet: a delivery needs one; a project is kept in the newest edition so
    // that its names and coordinate texts survive.
    if (!projectForm) return false;
    exchangeVersion = 400;
    brgVersion = BmdBrgVersionOf(exchangeVersion);
  }
  QString dtdName;
  QString dtdVersion;
  if (projectForm) {
    dtdName = u"ZRBRG"_s + FormatIntOrEmpty(u"0000"_s, 100);
  } else {
    dtdName = u"BRG"_s + FormatIntOrEmpty(u"0000"_s, brgVersion);
    dtdVersion = TFixFloat(2, brgVersion).GetText();
    // An agriculture-ministry record of BRG version 130 gets "BRG0130N.DTD", the nine-from-the-end
    // name that DocTypeVersion recognizes. Other versions of that ministry keep the plain name.
    if (record.AgencyKind == kAgencyMoA && brgVersion == 130) {
      dtdName += u'N';
      dtdVersion += u"_200304"_s;
    } else if (record.AgencyKind == kAgencyMoA && brgVersion == 140) {
      dtdName += u'N';
      dtdVersion += u"_200404"_s;
    }
  }
  document.InitDocument(1, 0, projectForm ? kBorEncodingUtf16LE : kBorEncodingShiftJis);
  document.AddDocType(dtdName + u".DTD"_s, kRootName);
  TZrXmlNode* root = document.AddChild(kRootName);
  // The project's DOCTYPE name is the same for every edition, so version and agency are stored
  // here for ReadBmdFile to pick up; "expand" is what marks the file as a project.
  if (projectForm) {
    root->Attribute.SetValue(u"DTD_version"_s, u"1.00"_s);
    root->Attribute.SetValue(u"expand"_s, u"true"_s);
    root->Attribute.SetValue(u"version"_s, QString::number(brgVersion));
    root->Attribute.SetValue(u"agency"_s, BedAgencyText(record.AgencyKind));
  } else {
    root->Attribute.SetValue(u"DTD_version"_s, dtdVersion);
  }

  const TBmdWriteContext context{record, brgVersion, projectForm, zeroPadding, exchangeVersion};
  WriteBmdSoftwareInfo(context, root);
  WriteBmdBasicInfo(context, root);
  WriteBmdSurveyElements(context, root);
  WriteBmdCoordinateDefinitions(context, root);
  int n = 0;
  // Borings are numbered from 1 in record order.
  for (const TBedManagerBoring& boring : record.Borings) WriteBmdBoring(context, root, boring, ++n);
  if (projectForm) WriteBmdTables(context, root->AddChild(u"コア情報"_s));
  WriteBmdComments(context, root);
  return SaveBedXml(path, document, brgVersion >= 200, projectForm, keepBackup);
}

bool GetFileListFromBmf(const QString& path, QStringList& list, QStringList* names) {
  TBedManagerData project;
  if (!ReadBmdFile(path, project)) return false;
  for (const TBedManagerBoring& boring : project.Borings) {
    // Tested again because relinking leaves a path as it was when no file is found beside the
    // project. The skip covers both lists, so they stay in step.
    if (boring.file_name.isEmpty() || !QFileInfo(boring.file_name).isFile()) continue;
    list.append(boring.file_name);
    if (names) names->append(boring.name);
  }
  return true;
}
