#include "Boringcombolist.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "Varenbasiclogsetting.h"
#include "ZrTextCodec.h"
#include "Zrerror.h"
#include "Zrsavebytempfile.h"

namespace {

// Survey purposes of the land ministry.
const char16_t* const kObjectivesMlit[] = {
    u"道路", u"鉄道", u"空港", u"港湾", u"下水道", u"上水道", u"工業用水", u"河川", u"砂防",
    u"海岸・海洋", u"農業", u"発送電", u"都市計画", u"建築", u"土地造成", u"資源開発",
    u"資源備蓄・廃棄物貯蔵", u""};

// Survey purposes of every other variant.
const char16_t* const kObjectivesOther[] = {
    u"測量", u"かんがい事業計画", u"排水事業計画", u"ほ場整備事業計画", u"農地再編開発事業計画",
    u"農道整備事業計画", u"地域農業開発計画", u"農村整備事業計画", u"農地防災事業計画",
    u"土地改良施設管理事業計画", u"ほ場整備設計", u"農地造成", u"農道", u"用水路(開水路)",
    u"用水路(管水路)", u"排水路", u"畑地かんがい", u"頭首工", u"ため池", u"用水機場", u"排水機場",
    u"集落排水", u"農村環境整備", u"干拓・埋立て", u"農業用ダム", u"トンネル", u"橋梁", u"機械設備",
    u"電気・通信設備", u"情報処理システム", u"土構造/防災", u"営農飲雑用水", u"地質/土質",
    u"環境調査・解析・保全", u"水文・水利", u""};

// Survey targets after "構造物基礎".
const char16_t* const kTargets[] = {
    u"舗装路盤(道路路盤・空港路盤)", u"鉄道路盤", u"トンネル・地下空洞", u"橋梁・高架", u"ダム・溜池",
    u"地上水路", u"地下水路", u"護岸", u"砂防", u"掘削・掘削のり面", u"盛土・埋立て盛土のり面",
    u"地すべり・斜面崩壊", u"環境", u"地盤沈下", u"地震", u"水資源調査", u"地熱温泉調査", u"資源調査",
    u"岩石(土)材料調査", u""};

void AddTable(const char16_t* const* table, QStringList& list) {
  for (; **table != u'\0'; ++table) list.append(QString::fromUtf16(*table));
}

void SetAll(std::initializer_list<const char16_t*> items, QStringList& list) {
  list.clear();
  for (const char16_t* item : items) list.append(QString::fromUtf16(item));
}

struct TListFileForm {
  TZrTextEncoding Encoding = TZrTextEncoding::ShiftJis;
  QByteArray Bom;
};

TListFileForm FormOf(const QByteArray& bytes) {
  TListFileForm form;
  if (bytes.startsWith("\xEF\xBB\xBF")) {
    form.Encoding = TZrTextEncoding::Utf8;
    form.Bom = QByteArray("\xEF\xBB\xBF");
  } else if (bytes.startsWith("\xFF\xFE")) {
    form.Encoding = TZrTextEncoding::Utf16LE;
    form.Bom = QByteArray("\xFF\xFE");
  } else if (bytes.startsWith("\xFE\xFF")) {
    form.Encoding = TZrTextEncoding::Utf16BE;
    form.Bom = QByteArray("\xFE\xFF");
  }
  return form;
}

// Lines as a string list reads them: CR LF, LF or CR end a line; a last line break adds no
// empty entry.
QStringList SplitLines(const QString& text) {
  QStringList lines;
  QString current;
  bool pending = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar ch = text[i];
    if (ch == u'\r' || ch == u'\n') {
      lines.append(current);
      current.clear();
      pending = false;
      if (ch == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    } else {
      current += ch;
      pending = true;
    }
  }
  if (pending) lines.append(current);
  return lines;
}

bool ReadListFile(const QString& path, QStringList& list) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    AddError(QStringLiteral(u"選択リストのファイルを読み込めません"), path, file.errorString());
    return false;
  }
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    AddError(QStringLiteral(u"選択リストのファイルを読み込めません"), path, file.errorString());
    return false;
  }
  const TListFileForm form = FormOf(bytes);
  QString text;
  const TZrCodecResult r = ZrDecodeText(bytes.mid(form.Bom.size()), form.Encoding, text);
  if (!r.Ok) {
    AddError(QStringLiteral(u"選択リストのファイルの文字コードが正しくありません"), path, r.Error);
    return false;
  }
  list = SplitLines(text);
  return true;
}

}  // namespace

void SetObjectivesItems(int version, int agency, QStringList& list) {
  list.clear();
  AddTable(agency == 2 ? kObjectivesMlit : kObjectivesOther, list);
  if (version >= 400) list.append(QStringLiteral(u"ダム"));
  list.append(QStringLiteral(u"その他"));
}

void SetTargetItems(int version, int /*agency*/, QStringList& list) {
  list.clear();
  list.append(QStringLiteral(u"構造物基礎"));
  AddTable(kTargets, list);
  if (version >= 400) list.append(QStringLiteral(u"自然斜面"));
  list.append(QStringLiteral(u"その他"));
}

void SetGeodeticSystemItems(int version, int agency, QStringList& list) {
  list.clear();
  if (version >= 400) {
    SetAll({u"日本測地系(旧測地系)", u"世界測地系(JGD2000)", u"世界測地系(JGD2011)"}, list);
    return;
  }
  if (!(agency == 3 && version == 300)) list.append(QStringLiteral(u"日本測地系(旧測地系)"));
  list.append(QStringLiteral(u"世界測地系(JGD2000)"));
}

void SetAcquisitionMethodItems(int version, int /*agency*/, QStringList& list) {
  list.clear();
  list.append(QStringLiteral(u"測量(GPS測量含む)"));
  list.append(QStringLiteral(u"地形図読み取り"));
  if (version >= 210) list.append(QStringLiteral(u"単独測位GPSシステム"));
  list.append(QStringLiteral(u"その他の方法・不明"));
}

void SetAccuracyItems(QStringList& list) {
  SetAll({u"整数部まで", u"1/10秒(約3m)まで", u"1/100秒(約30cm)まで", u"1/1000秒(約3cm)まで",
          u"1/10000秒(約3mm)まで"},
         list);
}

void SetDrillingMethodItems(QStringList& list) {
  SetAll({u"ケーシング方式", u"コアチューブ方式", u"両者併用", u"その他"}, list);
}

void SetSPTMethodItems(QStringList& list) {
  SetAll({u"全自動型", u"半自動型", u"トンビ法", u"コーンプーリー法", u"その他・不明"}, list);
}

void SetSPTRecordItems(QStringList& list) { SetAll({u"自動記録装置", u"野帳", u"その他・不明"}, list); }

void SetOarTypeItems(QStringList& list) {
  SetAll({u"海上鋼製櫓", u"海上木製櫓", u"陸上", u"台船", u"その他"}, list);
}

void FillLogStyleList(int version, int, QStringList& list) {
  if (version > 399) {
    SetAll({u"岩盤ボーリング-JACIC H2706版", u"土質ボーリング(オールコア)-JACIC H2706版",
            u"土質ボーリング(標準貫入試験)-JACIC H2706版", u"地すべりボーリング(オールコア)-JACIC H2706版",
            u"地すべりボーリング(標準貫入試験)-JACIC H2706版"},
           list);
  } else {
    SetAll({u"岩盤ボーリング-JACIC S61版", u"土質ボーリング-JACIC S61版", u"地すべりボーリング-土木研究所H04版"}, list);
  }
}

bool LoadComboListFile(const QString& name, QStringList& list) {
  TVarenBasicLogSetting* setting = nullptr;
  try {
    setting = TVarenBasicLogSetting::GetInstance();
  } catch (bool) {
    return false;
  }
  const QString path = setting->GetDataFolder(name);
  if (QFileInfo(path).isFile()) return ReadListFile(path, list);

  const QString source = setting->GetDefaultDataFolder(name);
  if (!QFileInfo(source).isFile()) return false;
  QDir().mkpath(QFileInfo(path).absolutePath());
  if (!QFile::copy(source, path)) {
    AddError(QStringLiteral(u"選択リストのファイルを複写できません"), path, source);
    return false;
  }
  return ReadListFile(path, list);
}

bool SaveComboListFile(const QString& name, const QStringList& list) {
  TVarenBasicLogSetting* setting = nullptr;
  try {
    setting = TVarenBasicLogSetting::GetInstance();
  } catch (bool) {
    return false;
  }
  const QString path = setting->GetDataFolder(name);

  // The encoding of the file being replaced.
  TListFileForm form;
  {
    QFile old(path);
    if (old.open(QIODevice::ReadOnly)) form = FormOf(old.read(4));
  }
  QString text;
  for (const QString& line : list) text += line + QStringLiteral("\r\n");
  QByteArray body;
  if (!ZrEncodeText(text, form.Encoding, body).Ok) {
    // Keep every character rather than writing '?' for those CP932 lacks.
    form.Encoding = TZrTextEncoding::Utf8;
    form.Bom = QByteArray("\xEF\xBB\xBF");
    ZrEncodeText(text, form.Encoding, body);
  }

  TSaveByTempFile save;
  save.HideBackup = TVarenBasicLogSetting::IsBackFileHidden();
  if (!save.Prepare(path) || !save.WriteTempFile(form.Bom + body) || !save.Commit()) {
    AddError(QStringLiteral(u"選択リストのファイルを保存できません"), path, save.LastError());
    save.DeleteTempFile();
    return false;
  }
  return true;
}
