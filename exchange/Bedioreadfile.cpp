#include "Bedioreadfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <utility>

#include "Additionaldatamanager.h"
#include "Bdffile.h"
#include "Bedioreaddata.h"
#include "Bedioreadinfo.h"
#include "Boriohelper.h"
#include "Borxmlio.h"
#include "ZrMessage.h"
#include "Zrerror.h"
#include "Zrxmldata.h"

using namespace Qt::StringLiterals;

namespace {

const QString kRootName = u"ボーリング情報"_s;
const QString kVersionUnreadable = u"現在読み込み可能なバージョンではありません"_s;

// Shows the reason of a refusal; with the messages switched off it goes to the error list
// instead, where the caller that switched them off finds it.
bool Fail(const QString& message) {
  if (!ShowErrorMessage(message)) AddError(message, QString(), QString());
  return false;
}

// A reason the container reader gives: recorded for the caller, never shown by the reader.
bool Refuse(const QString& message, const QString& path) {
  AddError(message, path, QString());
  return false;
}

static_assert(TBdfFile::kMaxGenerationBytes == ZrXmlMaxInputBytes,
              "a generation is inflated up to the bound of the XML text it holds");

bool HasXmlExtension(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  const qsizetype dot = name.lastIndexOf(u'.');
  return dot >= 0 && name.mid(dot).compare(u".XML"_s, Qt::CaseInsensitive) == 0;
}

TZrXmlNode* FindRoot(TZrXmlNode& document) {
  for (const TZrXmlNodePtr& child : document.Children) {
    if (child->Kind == xkElement && child->Name == kRootName) return child.get();
  }
  return nullptr;
}

// The DTD number of the DOCTYPE (the four digits before ".DTD", or before "N.DTD" with the
// agriculture ministry flag). A document whose second node is no DOCTYPE of three items with a
// long enough file name is not a document this reader knows.
bool ReadDtdNumber(TZrXmlNode& document, int& number, bool& moa) {
  if (document.Children.size() < 2) return Fail(kVersionUnreadable);
  const TZrXmlNode* docType = document.Children[1].get();
  if (docType->Kind != xkMarkup || !BorCaseMappedIs(docType->Name, "DOCTYPE"_L1)) return Fail(kVersionUnreadable);
  QStringList items;
  docType->Attribute.GetItems(items);
  if (items.size() < 3 || items[2].size() < 2) return Fail(kVersionUnreadable);
  const QString name = items[2].mid(1, items[2].size() - 2);
  if (name.size() < 8) return Fail(kVersionUnreadable);
  QString digits = name.mid(name.size() - 8, 4);
  moa = digits.endsWith(u'N');
  if (moa) {
    if (name.size() < 9) return Fail(kVersionUnreadable);
    digits = name.mid(name.size() - 9, 4);
  }
  std::int32_t value = 0;
  if (!ParseBorInt(digits, value)) return Fail(kVersionUnreadable);
  number = value;
  if (moa && number != 200 && number != 201) return Fail(u"農林水産省のDTDバージョンとしては異常です"_s);
  return true;
}

// Form, version and agency. The public form takes both from the DTD name; the extended form
// from the root's version and agency attributes.
bool RecogniseForm(TZrXmlNode& document, TZrXmlNode& root, TBoringVersion& version, bool& expanded) {
  int number = 0;
  bool moa = false;
  if (!ReadDtdNumber(document, number, moa)) return false;
  version = TBoringVersion(0);
  expanded = root.Attribute.GetValue(u"expand"_s) == u"true"_s;
  if (expanded) {
    std::int32_t declared = 0;
    version.Version = ParseBorInt(root.Attribute.GetValue(u"version"_s), declared) ? declared : 400;
    version.Agency = BedAgencyFromText(root.Attribute.GetValue(u"agency"_s));
    return true;
  }
  version.Version = number;
  switch (number) {
    case 110:
    case 210:
    case 300: version.Agency = kAgencyMlitAndMoA; break;
    case 200:
    case 201: version.Agency = moa ? kAgencyMoA : kAgencyMlit; break;
    case 400: version.Agency = kAgencyMlit; break;
    default: return Fail(kVersionUnreadable);
  }
  return true;
}

TZrXmlNode* FirstChildNamed(TZrXmlNode& parent, const QString& name) {
  for (const TZrXmlNodePtr& child : parent.Children) {
    if (child->Kind == xkElement && child->Name == name) return child.get();
  }
  return nullptr;
}

// The reading order shared by files, trees and texts. documentPath is the file the tree came
// from (empty for trees and texts: the core photo data file name is then taken as it stands).
bool ReadTree(TZrXmlNode& document, TBoringLogData& data, bool headerOnly, bool fromContainer, bool& extended,
              const QString& documentPath) {
  TZrXmlNode* root = FindRoot(document);
  if (root == nullptr) return Fail(u"'ボーリング情報'がありません"_s);
  TBoringVersion version;
  bool expanded = false;
  if (!RecogniseForm(document, *root, version, expanded)) return false;
  extended = expanded || fromContainer;

  TBoringLogData work = data;  // the caller's document stays as it was when the read fails or throws
  root->ResetIteration();
  if (!ReadBedHeader(root->NextChild(), work.Info, version, extended, headerOnly)) return false;
  work.Version = version;
  if (!headerOnly) {
    if (!ReadBedData(root->NextChild(), work.DataLists, version, extended)) return false;
    if (extended) {
      if (TZrXmlNode* core = FirstChildNamed(*root, u"core_data_file"_s)) {
        work.CoreDataFile = core->Text;
        if (!documentPath.isEmpty() && !work.CoreDataFile.isEmpty()) {
          work.CoreDataFile = LocateCoreDataFile(work.CoreDataFile, documentPath);
          if (work.CoreDataFile.isEmpty())
            ShowPlatformMessage(u"関連付けされたコア写真データファイルが見つかりませんでした"_s);
        }
      }
      if (TZrXmlNode* addOns = FirstChildNamed(*root, u"AddOns"_s)) {
        try {
          TAdditionalDataManager::GetInstance()->ReadXml(addOns, work.AdditionalData);
        } catch (bool) {
          // The add-on data do not decide the outcome of the read.
        }
      }
    }
  }
  data = std::move(work);
  return true;
}

const QString kReadFailed = u"ボーリングデータの読み込み中にエラーが発生しました"_s;

}  // namespace

int BedAgencyFromText(const QString& text) {
  if (text == u"MlitAndMoA"_s) return kAgencyMlitAndMoA;
  if (text == u"Mlit"_s) return kAgencyMlit;
  if (text == u"MoA"_s) return kAgencyMoA;
  if (text == u"Program"_s) return kAgencyProgram;
  if (text == u"Other"_s) return kAgencyOther;
  return kAgencyNone;
}

QString LocateCoreDataFile(const QString& storedName, const QString& documentPath) {
  if (storedName.isEmpty()) return QString();
  // A name from the file's content that points at a network share is never probed.
  if (!storedName.startsWith(u"\\\\"_s) && QFileInfo(storedName).isFile()) return storedName;
  const qsizetype cut = std::max(storedName.lastIndexOf(u'/'), storedName.lastIndexOf(u'\\'));
  const QString last = storedName.mid(cut + 1);
  if (last.isEmpty() || last == u"."_s || last == u".."_s) return QString();
  const QString candidate = QFileInfo(documentPath).dir().filePath(last);
  return QFileInfo(candidate).isFile() ? candidate : QString();
}

bool LoadBedXml(const QString& path, TZrXmlNode& document, bool& fromContainer) {
  try {
    if (HasXmlExtension(path)) {
      fromContainer = false;
      QByteArray stream;
      switch (ReadBorXmlFile(path, stream)) {
        case TBorFileRead::Read:
          return ParseBorXml(stream, document);
        case TBorFileRead::CannotOpen:
          return Fail(u"ファイルを開けませんでした: "_s + path);
        case TBorFileRead::TooLarge:
          return Fail(ZrXmlInputTooLargeMessage() + u": "_s + path);
        case TBorFileRead::CannotRead:
          break;
      }
      return Fail(u"ファイルを読み込めませんでした: "_s + path);
    }
    // The container opens a missing file as an empty one (for the writer); here it is missing.
    if (!QFileInfo::exists(path)) return Refuse(u"ファイルを開けませんでした: "_s + path, path);
    TBdfFile container;
    if (!container.Open(path)) return Refuse(u"ボーリングデータファイルの形式が正しくありません"_s, path);
    fromContainer = true;
    if (container.Entries.empty() || container.Newest < 0)
      return Refuse(TBdfFile::ReadErrorMessage(TBdfFile::TReadError::Position), path);
    QByteArray stream;
    if (!container.ReadEntry(container.Newest, stream))
      return Refuse(TBdfFile::ReadErrorMessage(container.ReadError()), path);
    return ParseBorXml(stream, document);
  } catch (bool) {
    return Fail(kReadFailed);
  } catch (const EZrConvertError&) {
    return Fail(kReadFailed);
  }
}

bool ReadBedFile(const QString& path, TBoringLogData& data, bool headerOnly) {
  try {
    TZrXmlNode document;
    bool fromContainer = false;
    if (!LoadBedXml(path, document, fromContainer)) return false;
    ClearErrors();
    bool extended = false;
    return ReadTree(document, data, headerOnly, fromContainer, extended, path);
  } catch (bool) {
    return Fail(kReadFailed);
  } catch (const EZrConvertError&) {
    return Fail(kReadFailed);
  }
}

bool ReadBedDocument(TZrXmlNode& document, TBoringLogData& data, bool headerOnly, bool& extended) {
  extended = false;
  try {
    ClearErrors();
    return ReadTree(document, data, headerOnly, false, extended, QString());
  } catch (bool) {
    return Fail(kReadFailed);
  } catch (const EZrConvertError&) {
    return Fail(kReadFailed);
  }
}

bool ReadBedText(const QString& text, TBoringLogData& data) {
  try {
    TZrXmlNode document;
    if (!document.LoadFromText(text, kBorEncodingUtf16LE)) return false;
    document.Encoding = kBorEncodingUtf16LE;
    bool extended = false;
    return ReadBedDocument(document, data, false, extended);
  } catch (bool) {
    return Fail(kReadFailed);
  } catch (const EZrConvertError&) {
    return Fail(kReadFailed);
  }
}
