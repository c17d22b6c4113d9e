/*
 * Loads an agency code table into a tree. The agency, version and edition choose a file name, the
 * file is copied into the data folder if it is not there, read as plain or enciphered JSON, and
 * its nodes are built recursively below the root. Failures while reading become a false result
 * with an error record, and exceptions of the JSON model are caught in ReadTecrisFile, so
 * ReadTecrisNode may let them pass.
 */
#include "Tecrisagencyfile.h"

#include "Rockformdata.h"
#include "Tecrisagencydata.h"
#include "Varenbasiclogsetting.h"
#include "ZrPassPhrase.h"
#include "Zrcrypt.h"
#include "Zrerror.h"
#include "Zrjson.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kTecris = u"tecris"_s;

void Report(const QString& message, const QString& path, const QString& value = QString()) {
  AddError(message, path, value);
}

// Reads the file into a JSON document; false with a record when it cannot be had.
bool ReadTecrisDocument(const QString& path, TZrJsonObject& document) {
  if (!QFileInfo(path).isFile()) {
    Report(u"発注機関コードのファイルがありません"_s, path);
    return false;
  }
  if (QFileInfo(path).suffix().toLower() == u"json"_s) {
    if (document.LoadFromFile(path)) return true;
  } else {
    TZrCrypt crypt;
    QByteArray plain;
    // The file is read only once the key has been derived; the key object is released below
    // whether or not either step succeeded.
    const bool read = ZrDeriveFileKey(crypt, TZrPassPhraseKind::AgencyCodeTable) &&
                      LoadEncipheredFile(path, crypt, plain);
    crypt.Release();
    if (read && document.LoadFromStream(plain)) return true;
  }
  Report(u"発注機関コードのファイルを読み込めません"_s, path);
  return false;
}

}  // namespace

QString TecrisFileName(std::int32_t agency, std::int32_t version, bool newestEdition) {
  QString part;
  if (agency == kTecrisAgencyMaff) part = u"Maff"_s;
  else if (agency == kTecrisAgencyBoth || agency == kTecrisAgencyMlit) part = u"Mlit"_s;
  else return QString();
  int edition = 0;
  // Only the Mlit tables have later editions: version 400 gives "MlitTecris1.dat", or
  // "MlitTecris2.dat" for the newest, while Maff stays at 0.
  if (part == u"Mlit"_s && version > 399) edition = newestEdition ? 2 : 1;
  return part + u"Tecris"_s + QString::number(edition) + u".dat"_s;
}

bool LoadTecrisAgencyTree(std::int32_t agency, std::int32_t version, bool newestEdition, TTecrisAgencyBranch& root) {
  const QString name = TecrisFileName(agency, version, newestEdition);
  if (name.isEmpty()) return false;
  try {
    TVarenBasicLogSetting* store = TVarenBasicLogSetting::GetInstance();
    const QString path = QDir(store->GetDefaultDataFolder()).filePath(name);
    // A file already in the data folder is kept as it is. If the copy does not arrive,
    // ReadTecrisFile reports the missing file.
    if (!QFileInfo::exists(path)) store->CopyOrgFile(name);
    return ReadTecrisFile(path, root);
  } catch (bool) {
    return false;  // no setting store (it has shown its message)
  }
}

// The node is built apart and attached as the last step, so a failure deep in a branch drops that
// whole branch and leaves the parent as it was. Without "has_child" a node counts as an agency.
bool ReadTecrisNode(const TZrJsonObject& node, TTecrisAgencyBranch& parent) {
  std::unique_ptr<TBasicTecrisAgencyData> made;
  if (node.ReadBoolean(u"has_child"_s, false)) {
    const TZrJsonArray* childs = node.ReadArray(u"childs"_s);
    if (!childs) return false;
    auto branch = std::make_unique<TTecrisAgencyBranch>();
    for (int i = 0; i < childs->Count(); ++i) {
      const TZrJsonObject* child = childs->ObjectAt(i);
      if (!child || !ReadTecrisNode(*child, *branch)) return false;
    }
    made = std::move(branch);
  } else {
    auto agency = std::make_unique<TTecrisAgencyData>();
    agency->full_name = node.ReadString(u"full_name"_s, QString());
    const QString code = node.ReadString(u"code"_s, u"0"_s);
    if (!agency->SetCode(code)) {
      Report(u"発注機関コードが整数ではありません"_s, node.ReadString(u"name"_s, QString()), code);
      return false;
    }
    made = std::move(agency);
  }
  made->name = node.ReadString(u"name"_s, QString());
  parent.AddChild(std::move(made));
  return true;
}

bool ReadTecrisFile(const QString& path, TTecrisAgencyBranch& root) {
  try {
    TZrJsonObject document;
    if (!ReadTecrisDocument(path, document)) return false;
    const TZrJsonArray* nodes = document.ReadArray(kTecris);
    if (!nodes) {
      Report(u"発注機関コードのファイルにコードの一覧がありません"_s, path);
      return false;
    }
    root.children.clear();
    for (int i = 0; i < nodes->Count(); ++i) {
      const TZrJsonObject* node = nodes->ObjectAt(i);
      if (!node || !ReadTecrisNode(*node, root)) {
        // The position counts from 1 among the top-level nodes, even when the fault lies deeper. A
        // bad code therefore leaves two records: one naming the node, then this one.
        Report(u"発注機関コードのファイルの項目が正しくありません"_s, path, QString::number(i + 1));
        return false;
      }
    }
    return true;
  } catch (bool) {
    Report(u"発注機関コードのファイルに読めない値があります"_s, path);
  } catch (const EZrJsonConvertError&) {
    Report(u"発注機関コードのファイルに読めない値があります"_s, path);
  }
  return false;
}
