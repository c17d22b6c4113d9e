#include "Bediowritefile.h"

#include <QFile>
#include <QFileInfo>

#include "Additionaldatamanager.h"
#include "Bdffile.h"
#include "Bediowritedata.h"
#include "Bediowriteinfo.h"
#include "Borxmlio.h"
#include "Gevsavebytempfile.h"
#include "Varennumutil.h"
#include "ZrMessage.h"
#include "Zrerror.h"
#include "Zrxmldata.h"

using namespace Qt::StringLiterals;

TBasicBedState::~TBasicBedState() = default;
TBedState100::~TBedState100() = default;

namespace {

bool HasXmlExtension(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  const qsizetype dot = name.lastIndexOf(u'.');
  return dot >= 0 && name.mid(dot).compare(u".XML"_s, Qt::CaseInsensitive) == 0;
}

}  // namespace

bool BedStateLeadingZeros(const TBasicBedState* state) {
  if (state == nullptr || state->FormatNumber != 100) return false;
  const auto* state100 = dynamic_cast<const TBedState100*>(state);
  return state100 != nullptr && state100->LeadingZeros;
}

QString BedAgencyText(int agency) {
  switch (agency) {
    case kAgencyMlitAndMoA: return u"MlitAndMoA"_s;
    case kAgencyMlit: return u"Mlit"_s;
    case kAgencyMoA: return u"MoA"_s;
    case kAgencyProgram: return u"Program"_s;
    case kAgencyOther: return u"Other"_s;
    default: return u"Mlit"_s;
  }
}

QString BedDtdName(const TBoringVersion& target, bool extended) {
  if (extended) return u"ZRBED"_s + FormatIntOrEmpty(u"0000"_s, 100);
  QString name = u"BED"_s + FormatIntOrEmpty(u"0000"_s, target.Version);
  if (target.Agency == kAgencyMoA && (target.Version == 200 || target.Version == 201)) name += u'N';
  return name;
}

bool BuildBedDocument(TZrXmlNode& document, TBoringLogData& data, const TBoringVersion& target, bool extended) {
  return BuildBedDocument(document, data, target, extended, false);
}

bool BuildBedDocument(TZrXmlNode& document, TBoringLogData& data, const TBoringVersion& target, bool extended,
                      bool leadingZeros) {
  const int v = target.Version;
  // The older public versions carry the layers in their own classification; a layer its
  // division still derives keeps the division it was read with.
  if (!extended) {
    if (v <= 110) {
      for (TRockSoil& layer : data.DataLists.RockSoils) {
        if (!layer.DivisionDerivesLayer(true)) layer.UpdateClassification();
      }
    } else if (v <= 210) {
      for (TRockSoil& layer : data.DataLists.RockSoils) {
        if (!layer.DivisionDerivesLayer(false)) layer.UpdateClassification(data.Info.LogStyle);
      }
    }
  }

  QString dtdVersion = TFixFloat(2, v).GetText();
  if (!extended && target.Agency == kAgencyMoA && v == 201) dtdVersion += u"_200404"_s;
  document.InitDocument(1, 0, extended ? kBorEncodingUtf16LE : kBorEncodingShiftJis);
  document.AddDocType(BedDtdName(target, extended) + u".DTD"_s, u"ボーリング情報"_s);
  TZrXmlNode* root = document.AddChild(u"ボーリング情報"_s);
  if (extended) {
    root->Attribute.SetValue(u"DTD_version"_s, u"1.00"_s);
    root->Attribute.SetValue(u"expand"_s, u"true"_s);
    root->Attribute.SetValue(u"version"_s, QString::number(v));
    root->Attribute.SetValue(u"agency"_s, BedAgencyText(target.Agency));
  } else {
    root->Attribute.SetValue(u"DTD_version"_s, dtdVersion);
  }

  WriteBedHeader(root, data.Info, target, extended, leadingZeros);
  WriteBedData(root, data.DataLists, target, extended, data.Version.Version);

  if (extended) {
    if (!data.CoreDataFile.isEmpty()) root->AddChild(u"core_data_file"_s)->Text = data.CoreDataFile;
    TZrXmlNode* addOns = root->AddChild(u"AddOns"_s);
    try {
      TAdditionalDataManager::GetInstance()->WriteXml(addOns, data.AdditionalData);
    } catch (bool) {
      // Add-on data that cannot be written leave the element empty; the borehole is saved.
    }
  }
  return true;
}

namespace {

// Why a container save does not go over the file at the path: the system's reason where it
// cannot be read, else that it is none of ours, which is kept as it is rather than replaced.
QString ContainerOpenRefusal(const TBdfFile& container, const QString& path) {
  if (container.OpenError() == TBdfFile::TOpenError::Unreadable) return ZrSystemErrorText(container.OpenSystemError());
  return QFileInfo(path).suffix().compare(u"bmf"_s, Qt::CaseInsensitive) == 0
             ? u"ボーリング管理ファイルではないため上書きしません"_s
             : u"ボーリングデータファイルではないため上書きしません"_s;
}

}  // namespace

bool SaveBedXml(const QString& path, TZrXmlNode& document, bool shortEmpty, bool intoContainer, bool keepBackup) {
  try {
    if (intoContainer) {
      QByteArray stream;
      if (!SaveBorXmlStream(stream, document, shortEmpty)) return false;
      TBdfFile container;
      if (!container.Open(path)) {
        const QString reason = ContainerOpenRefusal(container, path);
        AddError(reason + u": "_s + path, path, reason);
        return false;
      }
      if (!container.AddEntry(stream)) return false;
      if (container.Save()) return true;
      // A refusal of the container has a reason for the user; the caller shows it.
      if (container.SaveError() != TBdfFile::TSaveError::None)
        AddError(TBdfFile::SaveErrorMessage(container.SaveError()), path, QString());
      return false;
    }
    // The file the user named is the file written, whatever the case of its extension. A
    // write the system refuses records its reason with the path for the caller's message.
    QByteArray bytes;
    if (!EncodeBorXmlFile(bytes, document, shortEmpty)) return false;
    TGevSaveByTempFile save;
    save.MakeBackup = keepBackup;
    if (save.Prepare(path) && save.WriteTempFile(bytes) && save.Commit()) {
      if (!keepBackup) {
        // The copy an earlier save kept is no longer wanted once the new file stands.
        const QString backup = TSaveByTempFile::BackupNameOf(path);
        if (backup != path) QFile::remove(backup);
      }
      return true;
    }
    AddError(save.LastError() + u": "_s + path, path, save.LastError());
    save.DeleteTempFile();
    return false;
  } catch (bool) {
    return false;  // no setting store (it has shown its message): nothing was written
  }
}

bool WriteBedFile(const QString& path, TBoringLogData& data, const TBoringVersion& target,
                  const TBasicBedState* state, bool keepBackup) {
  try {
    TZrXmlNode document;
    ClearErrors();
    const bool extended = !HasXmlExtension(path);
    BuildBedDocument(document, data, target, extended, BedStateLeadingZeros(state));
    return SaveBedXml(path, document, target.Version >= 400, extended, keepBackup);
  } catch (bool) {
    return false;
  } catch (const EZrConvertError&) {
    return false;
  }
}

bool WriteBedText(QString& text, TBoringLogData& data, const TBoringVersion& target) {
  TZrXmlNode document;
  BuildBedDocument(document, data, target, true, false);
  return document.SaveToText(text, u"  "_s, true);
}
