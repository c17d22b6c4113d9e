#include "Calsfolderwriter.h"

#include "Basicboringlogappsetting.h"
#include "Bedioreadfile.h"
#include "Bediowritefile.h"
#include "Bedmanagerdata.h"
#include "Bmdiofile.h"
#include "Boringlogdata.h"
#include "Borxmlio.h"
#include "Calscorepicfolder.h"
#include "Varennumutil.h"
#include "Zrerror.h"
#include "SelIndexVerDlg.h"
#include "ZrMessage.h"
#include "Zrsavebytempfile.h"
#include "Zrxmldata.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Why one file of the delivery is not in place: the message of its check-list entry and, when
// the system refused the write, its reason and the file that was to be written.
struct TDeliveryFailure {
  QString Message;
  QString Reason;
  QString Target;
};

constexpr std::int32_t kDeliveryAgencyMoa = 3;
constexpr std::int32_t kDeliveryAgencyMlit = 2;

struct TDeliveryDtds {
  std::int32_t version;
  const char16_t* boring;
  const char16_t* data;
  const char16_t* boringMoa;
  const char16_t* dataMoa;
};

constexpr TDeliveryDtds kDeliveryDtds[] = {
    {110, u"BRG0120.DTD", u"BED0110.DTD", u"BRG0120.DTD", u"BED0110.DTD"},
    {200, u"BRG0130.DTD", u"BED0200.DTD", u"BRG0130N.DTD", u"BED0200N.DTD"},
    {201, u"BRG0140.DTD", u"BED0201.DTD", u"BRG0140N.DTD", u"BED0201N.DTD"},
    {210, u"BRG0150.DTD", u"BED0210.DTD", u"BRG0150.DTD", u"BED0210.DTD"},
    {300, u"BRG0150.DTD", u"BED0300.DTD", u"BRG0150.DTD", u"BED0300.DTD"},
    {400, u"BRG0200.DTD", u"BED0400.DTD", u"BRG0200.DTD", u"BED0400.DTD"},
};

// The DTD pair of the project's edition; none for an edition without DTD files.
const TDeliveryDtds* DeliveryDtdsOf(const TBedManagerData& data) {
  for (const TDeliveryDtds& entry : kDeliveryDtds) {
    if (entry.version == data.ExchangeVersion) return &entry;
  }
  return nullptr;
}

std::unique_ptr<TBedState100> MakeStateBlock(const TCalsDeliveryHost& dialog) {
  auto state = std::make_unique<TBedState100>();
  state->DebugFile = false;
  state->LeadingZeros = dialog.AddZeroSwitch();
  return state;
}

// The reader and writer of a boring's document start by emptying the error and warning lists;
// this keeps what the run has recorded before and puts it back in front of their own entries.
class TKeepRunEntries {
 public:
  TKeepRunEntries() {
    for (int i = 0; i < GetErrorCount(); ++i) FErrors.push_back(GetError(i));
    for (int i = 0; i < GetWarningCount(); ++i) FWarnings.push_back(GetWarning(i));
  }
  ~TKeepRunEntries() {
    std::vector<ErrorRecord> errors;
    std::vector<ErrorRecord> warnings;
    for (int i = 0; i < GetErrorCount(); ++i) errors.push_back(GetError(i));
    for (int i = 0; i < GetWarningCount(); ++i) warnings.push_back(GetWarning(i));
    ClearErrors();
    for (const ErrorRecord& record : FErrors) AddError(record.Message, record.Place, record.Value);
    for (const ErrorRecord& record : errors) AddError(record.Message, record.Place, record.Value);
    for (const ErrorRecord& record : FWarnings) AddWarning(record.Message, record.Place, record.Value);
    for (const ErrorRecord& record : warnings) AddWarning(record.Message, record.Place, record.Value);
  }
  TKeepRunEntries(const TKeepRunEntries&) = delete;
  TKeepRunEntries& operator=(const TKeepRunEntries&) = delete;

 private:
  std::vector<ErrorRecord> FErrors;
  std::vector<ErrorRecord> FWarnings;
};

// The failure is recorded in the error list and its message kept for the closing message.
bool FailDelivery(const QString& message, const QString& item, const QString& heading, TDeliveryFailure& failure) {
  AddError(message, item, heading);
  failure.Message = message;
  return false;
}

// The system's reason of the save that failed last: the writer records it as the last entry,
// its value the reason alone (its message adds the file).
QString LastSaveReason() {
  if (GetErrorCount() == 0) return QString();
  const ErrorRecord& record = GetError(GetErrorCount() - 1);
  return record.Value.isEmpty() ? record.Message : record.Value;
}

bool ConvertBoring(const QString& source, const QString& destination, std::int32_t exchangeVersion,
                   const TBasicBedState& state, TDeliveryFailure& failure) {
  const QString name = QFileInfo(source).fileName();
  bool read = false;
  bool written = false;
  {
    TKeepRunEntries keep;
    auto document = std::make_unique<TBoringLogData>();
    read = ReadBedFile(source, *document, false);
    if (read) {
      TBoringVersion target(exchangeVersion);
      target.Agency = document->Version.Agency;
      // A delivery folder keeps no backups (nor an earlier save's).
      written = WriteBedFile(destination, *document, target, &state, false);
      if (!written) failure.Reason = LastSaveReason();
    }
  }
  if (!read) return FailDelivery(source + QStringLiteral("は読み込めません"), name, QStringLiteral("ファイルコピー"), failure);
  failure.Target = destination;
  if (!written)
    return FailDelivery(name + QStringLiteral("の変換に失敗しました"), name, QStringLiteral("ファイルコピー"), failure);
  return true;
}

QString GeodeticCode(std::int32_t system) {
  switch (system) {
    case 0: return QStringLiteral("00");
    case 1: return QStringLiteral("01");
    case 2: return QStringLiteral("02");
    case -1: return QString();
    default: return QStringLiteral("99");
  }
}

// The element at the path below the root, each step the first child of that name.
TZrXmlNode* FindPath(TZrXmlNode* root, const QString& first, const QString& second) {
  TZrXmlNode* node = root ? root->FindFirst(first) : nullptr;
  return node ? node->FindFirst(second) : nullptr;
}

TZrXmlNode* FindRootElement(TZrXmlNode& document, const QString& name) {
  for (const auto& child : document.Children) {
    if (child->Kind == xkElement && child->Name == name) return child.get();
  }
  return nullptr;
}

// The six texts of INDEX_D.XML, in this order; false at the first element missing.
bool FillIndexTemplate(TZrXmlNode& document, const TBedManagerData& data, bool setStandard) {
  TZrXmlNode* root = FindRootElement(document, QStringLiteral("gyomudata"));
  struct TIndexText {
    const char16_t* group;
    const char16_t* element;
    QString text;
    bool set;
  };
  const TIndexText texts[] = {
      {u"基礎情報", u"適用要領基準", QStringLiteral("土木200805-01"), setStandard},
      {u"業務件名等", u"業務名称", data.SurveyName, true},
      {u"場所情報", u"測地系", GeodeticCode(data.GeodeticSystem), true},
      {u"発注者情報", u"発注者機関コード", data.TecrisCode.FormatText(QStringLiteral("00000000")), true},
      {u"発注者情報", u"発注者機関事務所名", data.AgencyName, true},
      {u"受注者情報", u"受注者名", data.CompanyName, true},
  };
  for (const TIndexText& entry : texts) {
    TZrXmlNode* node = FindPath(root, QString::fromUtf16(entry.group), QString::fromUtf16(entry.element));
    if (!node) return false;
    if (entry.set) node->Text = entry.text;
  }
  return true;
}

}  // namespace

QString FormatDeliveryNumber(const QString& prefix, int digits, std::int32_t number) {
  return prefix + QString::number(number).rightJustified(digits, u'0');
}

QString DeliveryDtdSource(const TCalsDeliveryHost& dialog, const QString& name, bool moa) {
  QString file = name;
  if (moa && file.endsWith(QStringLiteral(".DTD"), Qt::CaseInsensitive)) {
    file = file.left(file.size() - 4) + QStringLiteral("N.DTD");
  }
  return QDir(dialog.DeliverySetting().GetDefaultFolder(QStringLiteral("Dtd"))).filePath(file);
}

QStringList DeliveryInstalledFiles(const TCalsDeliveryHost& dialog) {
  const TBedManagerData& data = dialog.DeliveryData();
  const bool moa = data.AgencyKind == kDeliveryAgencyMoa;
  const TDeliveryDtds* dtds = DeliveryDtdsOf(data);
  if (!dtds) return {};
  QStringList files{DeliveryDtdSource(dialog, QString::fromUtf16(moa ? dtds->boringMoa : dtds->boring), moa),
                    DeliveryDtdSource(dialog, QString::fromUtf16(moa ? dtds->dataMoa : dtds->data), moa)};
  const bool photos = std::any_of(data.Borings.begin(), data.Borings.end(),
                                  [](const TBedManagerBoring& entry) { return !entry.core_photo_file_name.isEmpty(); });
  const QString picture = CorePictureDtdName(data.ExchangeVersion, moa);
  if (photos && !picture.isEmpty()) files.append(DeliveryDtdSource(dialog, picture, moa));
  return files;
}

bool ConfirmDeliveryFilesInstalled(const TCalsDeliveryHost& dialog, const QStringList& files) {
  QStringList missing;
  for (const QString& file : files) {
    const QString name = QFileInfo(file).fileName();
    if (!QFileInfo(file).isFile() && !missing.contains(name)) missing.append(name);
  }
  if (missing.isEmpty()) return true;
  const QString folder = QDir::toNativeSeparators(dialog.DeliverySetting().GetDefaultFolder(QStringLiteral("Dtd")));
  ShowPlatformMessage(QStringLiteral("電子納品に必要な次のファイルがインストールされていません。\n") +
                      missing.join(u'\n') +
                      QStringLiteral("\n\nこれらのファイルを次のフォルダーに置いてから作成し直してください。\n") + folder);
  return false;
}

QString NotSavedDeliveryEntry(const QString& place, const QString& what, const QString& reason, const QString& path) {
  if (reason.isEmpty()) return place + QStringLiteral(": ") + what;
  return place + QStringLiteral(": ") + what + QStringLiteral(" (") + reason + QStringLiteral(": ") +
         QDir::toNativeSeparators(path) + u')';
}

bool CopyWholeFile(const QString& source, const QString& destination, QString* reason) {
  if (reason) reason->clear();
  const auto fail = [reason](const QString& what) {
    if (reason) *reason = what;
    return false;
  };
  const int in = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return fail(QStringLiteral("コピー元を開けません: ") + ZrSystemErrorText(errno));
  // The old file keeps its name until the new one is whole beside it; a delivery folder keeps
  // no backups.
  TSaveByTempFile save;
  save.MakeBackup = false;
  bool copied = save.Prepare(destination) && save.OpenTempFile();
  QString readFailure;
  if (copied) {
    std::vector<char> buffer(1 << 20);
    for (;;) {
      const ssize_t got = ::read(in, buffer.data(), buffer.size());
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) {
        readFailure = QStringLiteral("コピー元を読み込めません: ") + ZrSystemErrorText(errno);
        copied = false;
        break;
      }
      if (got == 0) break;
      if (!save.AppendTempFile(buffer.data(), static_cast<std::size_t>(got))) {
        copied = false;
        break;
      }
    }
  }
  ::close(in);
  if (copied) copied = save.CloseTempFile() && save.Commit();
  if (copied) return true;
  save.DeleteTempFile();
  return fail(readFailure.isEmpty() ? save.LastError() : readFailure);
}

bool CopyDeliveryDtd(const QString& source, const QString& destination, const QString& item, QString* reason) {
  QString why;
  if (CopyWholeFile(source, destination, &why)) {
    if (reason) reason->clear();
    return true;
  }
  if (reason) *reason = why;
  AddError(source + QStringLiteral("のコピーに失敗しました"), item, QStringLiteral("ファイルコピー"));
  return false;
}

bool CopyListedDeliveryDtd(TCalsDeliveryHost& dialog, const QString& source, const QDir& into, const QString& name) {
  const QString destination = into.filePath(name);
  QString reason;
  if (CopyDeliveryDtd(source, destination, name, &reason)) return true;
  dialog.NotWritten << NotSavedDeliveryEntry(into.dirName() + u'/' + name,
                                             QDir::toNativeSeparators(source) + QStringLiteral("のコピーに失敗しました"),
                                             reason, destination);
  return false;
}

namespace {

// The temporary names of the suite's saves ("QZ~…"), those of the zip library included.
const QString kDeliveryTempPrefix = QStringLiteral("QZ~");

void RemoveDeliveryTempFiles(const TCalsDeliveryHost& dialog, const QString& folder, bool checkData);

// Once a copied file of the delivery stands, the copy an earlier save kept of it beside it is
// no longer wanted: a delivery keeps no backups. Only a regular file of that name goes.
void RemoveEarlierBackupOf(const QString& destination) {
  const QString backup = TSaveByTempFile::BackupNameOf(destination);
  const QFileInfo info(backup);
  if (backup != destination && info.isFile() && !info.isSymLink()) QFile::remove(backup);
}

// A DTD of the delivery copied from its installed source into the folder, and the copy an
// earlier save kept of it removed once it stands.
bool CopyDeliveryDtdKeepingNoBackup(TCalsDeliveryHost& dialog, const QString& source, const QDir& into,
                                    const QString& name) {
  if (!CopyListedDeliveryDtd(dialog, source, into, name)) return false;
  RemoveEarlierBackupOf(into.filePath(name));
  return true;
}

// The kind of file a delivery folder holds, as the closing message counts those never chosen.
QString NotChosenKind(const QString& folderName) {
  if (folderName == QStringLiteral("LOG")) return QStringLiteral("柱状図PDF未指定");
  if (folderName == QStringLiteral("DRA")) return QStringLiteral("電子簡略柱状図未指定");
  return QStringLiteral("ボーリングファイル未指定");
}

// True when the file is in place; otherwise `failure` holds the message recorded (empty for a
// file that was never chosen) and, for a write the system refused, its reason and the file.
bool PlaceDeliveryFile(TCalsDeliveryHost& dialog, const QString& source, const QString& destinationFolder,
                       const QString& name, std::int32_t number, TDeliveryFailure& failure) {
  if (source.isEmpty()) {
    // The check list names the boring too: the closing message only counts these.
    const auto& borings = dialog.DeliveryData().Borings;
    const QString boring = number >= 1 && static_cast<std::size_t>(number) <= borings.size()
                               ? borings[static_cast<std::size_t>(number - 1)].name
                               : QString();
    AddError(name + QStringLiteral("が設定されていません") +
                 (boring.isEmpty() ? QString() : QStringLiteral(" (") + boring + u')'),
             name, QStringLiteral("オリジナルファイル"));
    return false;
  }
  const QFileInfo info(source);
  const QString fileName = info.fileName();
  if (!info.exists())
    return FailDelivery(source + QStringLiteral("が存在しません"), fileName, QStringLiteral("ファイル確認"), failure);
  const QString destination = QDir(destinationFolder).filePath(name);
  const QString suffix = info.suffix().toLower();
  if (suffix != QStringLiteral("bdf") && suffix != QStringLiteral("xml")) {
    if (CopyWholeFile(source, destination, &failure.Reason)) {
      RemoveEarlierBackupOf(destination);
      return true;
    }
    failure.Target = destination;
    return FailDelivery(source + QStringLiteral("のコピーに失敗しました"), fileName, QStringLiteral("ファイルコピー"),
                        failure);
  }
  const auto state = MakeStateBlock(dialog);
  return ConvertBoring(source, destination, dialog.DeliveryData().ExchangeVersion, *state, failure);
}

}  // namespace

void TCalsDeliveryHost::CountNotChosen(const QString& kind) {
  for (auto& [counted, count] : NotChosen) {
    if (counted == kind) {
      ++count;
      return;
    }
  }
  NotChosen.emplace_back(kind, 1);
}

bool CopyDeliveryFile(TCalsDeliveryHost& dialog, const QString& source, const QString& destinationFolder,
                      const QString& prefix, const QString& extension, std::int32_t number) {
  const QString name = FormatDeliveryNumber(prefix, 4, number) + u'.' + extension;
  TDeliveryFailure failure;
  const bool placed = PlaceDeliveryFile(dialog, source, destinationFolder, name, number, failure);
  if (!placed) {
    const QString folderName = QDir(destinationFolder).dirName();
    if (source.isEmpty())
      dialog.CountNotChosen(NotChosenKind(folderName));
    else
      dialog.NotWritten << NotSavedDeliveryEntry(folderName + u'/' + name, QDir::toNativeSeparators(failure.Message),
                                                 failure.Reason, failure.Target);
  }
  return placed;
}

bool MakeBoringFolder(TCalsDeliveryHost& dialog, const QString& folder) {
  const TBedManagerData& data = dialog.DeliveryData();
  // Nothing is written unless every file to copy is installed: a half-made delivery helps nobody.
  if (!ConfirmDeliveryFilesInstalled(dialog, DeliveryInstalledFiles(dialog))) return false;
  // Nor over a file of the project itself.
  if (!ConfirmDeliveryKeepsSources(dialog, folder, false)) return false;
  RemoveDeliveryTempFiles(dialog, folder, false);
  const QDir boring(QDir(folder).filePath(QStringLiteral("BORING")));
  if (!boring.exists()) QDir().mkpath(boring.path());
  const auto state = MakeStateBlock(dialog);
  SetBmdFullWidthBrackets(dialog.FullWidthBracketsChecked());
  QString refusal;
  {
    // The BORING XML writer starts with an empty error list: what the run recorded before stays.
    // Written without a backup, as every file of the delivery.
    TKeepRunEntries keep;
    if (!WriteBmdFile(boring.filePath(QStringLiteral("BORING.XML")), data, state.get(), false))
      refusal = WithFirstErrorReason(QStringLiteral("BORING.XMLの保存に失敗しました"));
  }
  if (!refusal.isEmpty()) {
    ShowPlatformMessage(refusal);
    return false;
  }
  const bool moa = data.AgencyKind == kDeliveryAgencyMoa;
  const TDeliveryDtds* dtds = DeliveryDtdsOf(data);
  if (!dtds) {
    ShowPlatformMessage(QStringLiteral("未対応のバージョンです"));
    return false;
  }
  const QString boringDtd = QString::fromUtf16(moa ? dtds->boringMoa : dtds->boring);
  const QString dataDtd = QString::fromUtf16(moa ? dtds->dataMoa : dtds->data);
  const auto copyDtd = [&dialog, moa](const QDir& into, const QString& name) {
    return CopyDeliveryDtdKeepingNoBackup(dialog, DeliveryDtdSource(dialog, name, moa), into, name);
  };
  bool complete = copyDtd(boring, boringDtd);
  for (const QString& sub : {QStringLiteral("DATA"), QStringLiteral("LOG"), QStringLiteral("DRA")}) {
    if (!boring.exists(sub)) boring.mkdir(sub);
  }
  const QDir dataFolder(boring.filePath(QStringLiteral("DATA")));
  complete = copyDtd(dataFolder, dataDtd) && complete;
  std::int32_t number = 0;
  for (const TBedManagerBoring& entry : data.Borings) {
    ++number;
    CopyDeliveryFile(dialog, entry.file_name, dataFolder.path(), QStringLiteral("BED"), QStringLiteral("XML"),
                     number);
    CopyDeliveryFile(dialog, entry.log_file_name, boring.filePath(QStringLiteral("LOG")), QStringLiteral("BRG"),
                     QStringLiteral("PDF"), number);
    const bool sfc = QFileInfo(entry.simple_log_file_name).suffix().compare(QStringLiteral("sfc"),
                                                                            Qt::CaseInsensitive) == 0;
    CopyDeliveryFile(dialog, entry.simple_log_file_name, boring.filePath(QStringLiteral("DRA")),
                     QStringLiteral("BRG"), sfc ? QStringLiteral("SFC") : QStringLiteral("P21"), number);
  }
  for (const TBedManagerBoring& entry : data.Borings) {
    if (entry.core_photo_file_name.isEmpty()) continue;
    if (!boring.exists(QStringLiteral("PIC"))) boring.mkdir(QStringLiteral("PIC"));
    complete = MakeCorePictureFolder(dialog, boring.filePath(QStringLiteral("PIC"))) && complete;
    break;
  }
  return complete;
}

namespace {

enum class TIndexFiles {
  Fixed,        // the edition gives the names
  Chosen,       // the user chooses the guideline edition (MLIT 4.00)
  Unsupported,  // an edition without INDEX_D files
  None,         // an agency kind without check data
};

// The INDEX_D DTD and template of the check data by agency kind and edition (names set for
// Fixed only).
TIndexFiles IndexFilesOf(const TBedManagerData& data, QString& dtdName, QString& templateName) {
  const bool moa = data.AgencyKind == kDeliveryAgencyMoa;
  if (!moa && data.AgencyKind != kDeliveryAgencyMlit) return TIndexFiles::None;
  if (moa && (data.ExchangeVersion == 300 || data.ExchangeVersion == 400)) {
    dtdName = QStringLiteral("INDE_D04.DTD");
    templateName = QStringLiteral("INDEX_D04N.XML");
    return TIndexFiles::Fixed;
  }
  if (!moa && data.ExchangeVersion == 300) {
    dtdName = QStringLiteral("INDE_D04.DTD");
    templateName = QStringLiteral("INDEX_D04.XML");
    return TIndexFiles::Fixed;
  }
  if (!moa && data.ExchangeVersion == 400) return TIndexFiles::Chosen;
  return TIndexFiles::Unsupported;
}

// The check data's INDEX_D files, chosen or asked for, the installed "Dtd" folder made
// available, and every installed file of the check data and its BORING folder in place. False,
// nothing written, after a refusal message, for a cancelled edition dialog or another agency
// kind.
bool PrepareCheckDataFiles(TCalsDeliveryHost& dialog, QString& dtdName, QString& templateName) {
  const TBedManagerData& data = dialog.DeliveryData();
  switch (IndexFilesOf(data, dtdName, templateName)) {
    case TIndexFiles::Fixed: break;
    case TIndexFiles::Chosen:
      if (dialog.IndexEdition) {
        dtdName = dialog.IndexEdition->DtdName;
        templateName = dialog.IndexEdition->TemplateName;
      } else if (!SelectIndexVersion(400, dtdName, templateName)) {
        return false;
      }
      break;
    case TIndexFiles::Unsupported: ShowPlatformMessage(QStringLiteral("未対応のバージョンです")); return false;
    case TIndexFiles::None: return false;
  }
  const bool moa = data.AgencyKind == kDeliveryAgencyMoa;
  dialog.DeliverySetting().CopySettingFolder(QStringLiteral("Dtd"));
  const QString templatePath =
      QDir(dialog.DeliverySetting().GetDefaultFolder(QStringLiteral("Dtd"))).filePath(templateName);
  return ConfirmDeliveryFilesInstalled(
      dialog, QStringList{DeliveryDtdSource(dialog, dtdName, moa), templatePath} + DeliveryInstalledFiles(dialog));
}

}  // namespace

bool BoringFolderReady(TCalsDeliveryHost& dialog) {
  if (!DeliveryDtdsOf(dialog.DeliveryData())) {
    ShowPlatformMessage(QStringLiteral("未対応のバージョンです"));
    return false;
  }
  return ConfirmDeliveryFilesInstalled(dialog, DeliveryInstalledFiles(dialog));
}

bool CheckDataReady(TCalsDeliveryHost& dialog) {
  QString dtdName;
  QString templateName;
  if (!PrepareCheckDataFiles(dialog, dtdName, templateName)) return false;
  dialog.IndexEdition = TIndexEditionChoice{dtdName, templateName};
  return true;
}

namespace {

// The file names a delivery of the project writes into its BORING folder, as paths relative to
// the folder that holds it (`base`: "BORING/" or "disk/BORING/"), with the folders it writes
// into; the core photographs, whose count only their containers know, are left to the caller.
void BoringFolderFileNames(const TBedManagerData& data, const QString& base, QSet<QString>& names,
                           QSet<QString>& folders) {
  const TDeliveryDtds* dtds = DeliveryDtdsOf(data);
  const bool moa = data.AgencyKind == kDeliveryAgencyMoa;
  for (const char16_t* sub : {u"", u"DATA/", u"LOG/", u"DRA/", u"PIC/"})
    folders.insert(base + QString::fromUtf16(sub));
  names.insert(base + QStringLiteral("BORING.XML"));
  if (dtds) {
    names.insert(base + QString::fromUtf16(moa ? dtds->boringMoa : dtds->boring));
    names.insert(base + QStringLiteral("DATA/") + QString::fromUtf16(moa ? dtds->dataMoa : dtds->data));
  }
  std::int32_t number = 0;
  bool photos = false;
  for (const TBedManagerBoring& entry : data.Borings) {
    ++number;
    names.insert(base + QStringLiteral("DATA/") + FormatDeliveryNumber(QStringLiteral("BED"), 4, number) +
                 QStringLiteral(".XML"));
    const QString brg = FormatDeliveryNumber(QStringLiteral("BRG"), 4, number);
    if (!entry.log_file_name.isEmpty()) names.insert(base + QStringLiteral("LOG/") + brg + QStringLiteral(".PDF"));
    if (!entry.simple_log_file_name.isEmpty()) {
      const bool sfc = QFileInfo(entry.simple_log_file_name).suffix().compare(QStringLiteral("sfc"),
                                                                              Qt::CaseInsensitive) == 0;
      names.insert(base + QStringLiteral("DRA/") + brg + (sfc ? QStringLiteral(".SFC") : QStringLiteral(".P21")));
    }
    photos = photos || !entry.core_photo_file_name.isEmpty();
  }
  if (photos) {
    names.insert(base + QStringLiteral("PIC/COREPIC.XML"));
    const QString dtd = CorePictureDtdName(data.ExchangeVersion, moa);
    if (!dtd.isEmpty()) names.insert(base + QStringLiteral("PIC/") + dtd);
  }
}

// A photograph or connected page of the PIC folder that the delivery writes: "C" or "R", the
// number of a boring with a core-photo file, three or more digits, ".JPG".
bool IsDeliveryPhotoName(const TBedManagerData& data, const QString& name) {
  if (name.size() < 9 || (name[0] != u'C' && name[0] != u'R') || !name.endsWith(QStringLiteral(".JPG"))) return false;
  std::int32_t number = 0;
  for (const TBedManagerBoring& entry : data.Borings) {
    ++number;
    if (entry.core_photo_file_name.isEmpty()) continue;
    const QString prefix = FormatDeliveryNumber(QString(), 4, number);
    const QString rest = name.mid(1 + prefix.size(), name.size() - 1 - prefix.size() - 4);
    if (name.mid(1, prefix.size()) == prefix && rest.size() >= 3 &&
        std::all_of(rest.begin(), rest.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
      return true;
  }
  return false;
}

}  // namespace

namespace {

// Every file a delivery of the project into a folder writes, as paths relative to that folder
// ("BORING/DATA/BED0001.XML", for the check data "disk/…"), with the folders it writes into
// ("BORING/DATA/"); and whether a path there is one of the delivery's own: a file it writes,
// the ".bak" copy an earlier save kept of one, a killed save's temporary file in one of those
// folders, or a photograph or page of PIC (and its ".bak").
class TDeliveryFileNames {
 public:
  TDeliveryFileNames(const TCalsDeliveryHost& dialog, bool checkData)
      : FData(dialog.DeliveryData()) {
    const QString base = checkData ? QStringLiteral("disk/BORING/") : QStringLiteral("BORING/");
    FPicture = base + QStringLiteral("PIC/");
    BoringFolderFileNames(FData, base, FNames, FFolders);
    if (checkData) {
      FFolders.insert(QStringLiteral("disk/"));
      FNames.insert(QStringLiteral("disk/INDEX_D.XML"));
      QString dtdName;
      QString templateName;
      if (IndexFilesOf(FData, dtdName, templateName) == TIndexFiles::Chosen && dialog.IndexEdition)
        dtdName = dialog.IndexEdition->DtdName;
      if (!dtdName.isEmpty()) FNames.insert(QStringLiteral("disk/") + dtdName);
    }
    for (const QString& name : FNames) {
      const QString backup = TSaveByTempFile::BackupNameOf(name);
      FBackups.insert(backup);
      // The copies earlier saves kept of the files it writes outside PIC go once those files
      // stand ("disk/INDEX_D.bak" too).
      const QString in = name.left(name.lastIndexOf(u'/') + 1);
      if ((in.startsWith(base) || in == QStringLiteral("disk/")) && in != FPicture) FRemovedBackups.insert(backup);
    }
  }

  const QSet<QString>& Folders() const { return FFolders; }
  bool IsWritten(const QString& relative) const {
    if (FNames.contains(relative)) return true;
    const qsizetype slash = relative.lastIndexOf(u'/');
    return relative.left(slash + 1) == FPicture && IsDeliveryPhotoName(FData, relative.mid(slash + 1));
  }
  // A file the delivery writes or removes: one of its files, a killed save's temporary file in
  // one of its folders, the ".bak" of a file it writes outside PIC.
  bool IsWrittenOrRemoved(const QString& relative) const {
    if (IsWritten(relative) || FRemovedBackups.contains(relative)) return true;
    const qsizetype slash = relative.lastIndexOf(u'/');
    return FFolders.contains(relative.left(slash + 1)) && IsTempNameOf(relative.mid(slash + 1), kDeliveryTempPrefix);
  }
  bool IsOwn(const QString& relative) const {
    if (IsWritten(relative) || FBackups.contains(relative)) return true;
    const qsizetype slash = relative.lastIndexOf(u'/');
    const QString in = relative.left(slash + 1);
    const QString name = relative.mid(slash + 1);
    if (!FFolders.contains(in)) return false;
    // What a save killed on its way left beside the files it writes.
    if (IsTempNameOf(name, kDeliveryTempPrefix)) return true;
    if (in != FPicture || !name.endsWith(QStringLiteral(".bak"))) return false;
    return IsDeliveryPhotoName(FData, name.left(name.size() - 4) + QStringLiteral(".JPG"));
  }

 private:
  const TBedManagerData& FData;
  QString FPicture;
  QSet<QString> FNames;
  QSet<QString> FBackups;
  QSet<QString> FRemovedBackups;
  QSet<QString> FFolders;
};

// Removes what killed saves of the suite left in the folders the delivery writes into, of any
// age: such a file does not belong to the delivery and takes room the delivery may need.
void RemoveDeliveryTempFiles(const TCalsDeliveryHost& dialog, const QString& folder, bool checkData) {
  const QDir root(folder);
  const TDeliveryFileNames names(dialog, checkData);
  for (const QString& in : names.Folders()) RemoveTempFilesOf(root.filePath(in), kDeliveryTempPrefix, 0);
}

// A file or folder as it is, whatever path reaches it (a link, a second mount of its file
// system): its device and inode, links followed; none where nothing is there.
using TFileIdentity = std::pair<dev_t, ino_t>;
std::optional<TFileIdentity> IdentityOf(const QString& path) {
  struct stat info;
  if (::stat(QFile::encodeName(path).constData(), &info) != 0) return std::nullopt;
  return TFileIdentity{info.st_dev, info.st_ino};
}

// Whether the two paths name one file (links followed).
bool IsSameFile(const QString& first, const QString& second) {
  const std::optional<TFileIdentity> identity = IdentityOf(first);
  return identity && identity == IdentityOf(second);
}

// The kind of a boring's file as the grid heads its column.
QString SourceKindText(int kind) {
  switch (kind) {
    case 0: return QStringLiteral("ボーリングファイル");
    case 1: return QStringLiteral("柱状図PDF");
    case 2: return QStringLiteral("電子簡略柱状図");
    default: return QStringLiteral("コア写真整理ファイル");
  }
}

}  // namespace

std::optional<TDeliverySourceClash> DeliveryOverwrittenSource(const TCalsDeliveryHost& dialog, const QString& folder,
                                                              bool checkData) {
  const QString root = QFileInfo(folder).canonicalFilePath();
  if (root.isEmpty()) return std::nullopt;  // nothing stands below a folder that does not exist
  const TDeliveryFileNames names(dialog, checkData);
  // The folders the delivery writes into as they really are, by device and inode, so that a
  // link or a second mount of the folder counts as the folder, with the relative folders they
  // stand for; and the files a link among the delivery's names would have written, alike.
  std::map<TFileIdentity, QStringList> folders;
  std::map<TFileIdentity, QString> throughLinks;
  for (const QString& in : names.Folders()) {
    const QString path = QDir(root).filePath(in);
    const std::optional<TFileIdentity> identity = IdentityOf(path);
    if (!identity) continue;
    folders[*identity].append(in);
    for (const QFileInfo& entry : QDir(path).entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
      if (!entry.isSymLink() || !names.IsWritten(in + entry.fileName())) continue;
      if (const std::optional<TFileIdentity> named = IdentityOf(entry.filePath()))
        throughLinks.try_emplace(*named, in + entry.fileName());
    }
  }
  const TBedManagerData& data = dialog.DeliveryData();
  std::int32_t number = 0;
  for (const TBedManagerBoring& boring : data.Borings) {
    ++number;
    const QString sources[] = {boring.file_name, boring.log_file_name, boring.simple_log_file_name,
                               boring.core_photo_file_name};
    for (int kind = 0; kind < 4; ++kind) {
      if (sources[kind].isEmpty()) continue;
      // The source with its links resolved: its own name in its own folder.
      const QString real = QFileInfo(sources[kind]).canonicalFilePath();
      const std::optional<TFileIdentity> identity = real.isEmpty() ? std::nullopt : IdentityOf(real);
      if (!identity) continue;  // a file that is not there is reported by the delivery
      QString clash;
      if (const auto link = throughLinks.find(*identity); link != throughLinks.end()) clash = link->second;
      // Folders, not files, are compared: a hard link of the source at a delivery name in
      // another folder keeps the source's bytes, as the delivery replaces that name by rename.
      const QFileInfo source(real);
      const QString name = source.fileName();
      const QDir sourceFolder(source.absolutePath());
      const std::optional<TFileIdentity> folder = IdentityOf(sourceFolder.path());
      const auto standsFor = folder ? folders.find(*folder) : folders.end();
      const QStringList none;
      for (const QString& relative : standsFor == folders.end() ? none : standsFor->second) {
        if (!clash.isEmpty()) break;
        if (names.IsWrittenOrRemoved(relative + name)) {
          clash = relative + name;
          continue;
        }
        // On a file system that ignores letter case (a memory stick) "bed0001.xml" is the file
        // the delivery writes as "BED0001.XML": the delivery's names are upper case but for
        // ".bak".
        const qsizetype dot = name.lastIndexOf(u'.');
        const QString suffix = dot < 0 ? QString() : name.mid(dot);
        const QString upper = suffix.compare(QStringLiteral(".bak"), Qt::CaseInsensitive) == 0
                                  ? name.left(dot).toUpper() + QStringLiteral(".bak")
                                  : name.toUpper();
        if (upper != name && names.IsWrittenOrRemoved(relative + upper) &&
            IsSameFile(real, sourceFolder.filePath(upper)))
          clash = relative + upper;
      }
      if (!clash.isEmpty()) return TDeliverySourceClash{number, kind, sources[kind], clash};
    }
  }
  return std::nullopt;
}

bool ConfirmDeliveryKeepsSources(const TCalsDeliveryHost& dialog, const QString& folder, bool checkData) {
  const std::optional<TDeliverySourceClash> clash = DeliveryOverwrittenSource(dialog, folder, checkData);
  if (!clash) return true;
  const auto& borings = dialog.DeliveryData().Borings;
  const QString name = borings[static_cast<std::size_t>(clash->Number - 1)].name;
  const QString boring = name.isEmpty() ? QString::number(clash->Number) + QStringLiteral("本目のボーリング")
                                        : QStringLiteral("ボーリング「") + name + QStringLiteral("」");
  ShowPlatformMessage(
      QStringLiteral("選択したフォルダーには、このプロジェクトのボーリングのファイルがあります。電子納品を作成すると、"
                     "このファイルは電子納品のファイルで上書きされて失われます:\n") +
          QDir::toNativeSeparators(clash->Source) + QStringLiteral("\n(") + boring + QStringLiteral("の") +
          SourceKindText(clash->Kind) + QStringLiteral("、電子納品の") + QDir::toNativeSeparators(clash->Place) +
          QStringLiteral(")\n\n何も作成していません。別のフォルダーを選択してください。"),
      QString(), TZrMsgButtons::Ok, TZrMsgIcon::Warning);
  return false;
}

QStringList ForeignDeliveryFiles(const TCalsDeliveryHost& dialog, const QString& folder, bool checkData) {
  const TDeliveryFileNames names(dialog, checkData);
  const QDir root(folder);
  QStringList foreign;
  QDirIterator it(root.filePath(checkData ? QStringLiteral("disk") : QStringLiteral("BORING")),
                  QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString relative = root.relativeFilePath(it.next());
    if (!names.IsOwn(relative)) foreign << relative;
  }
  foreign.sort();
  return foreign;
}

bool ConfirmForeignDeliveryFiles(const TCalsDeliveryHost& dialog, const QString& folder, bool checkData) {
  const QStringList foreign = ForeignDeliveryFiles(dialog, folder, checkData);
  if (foreign.isEmpty()) return true;
  const qsizetype others = foreign.size() - 1;
  return ShowPlatformMessage(
             QStringLiteral("選択したフォルダーには、この電子納品では作成しないファイルが") +
                 QString::number(foreign.size()) + QStringLiteral("個あります:\n") +
                 QDir::toNativeSeparators(foreign.first()) +
                 (others > 0 ? QStringLiteral(" ほか") + QString::number(others) + QStringLiteral("個") : QString()) +
                 QStringLiteral("\n\nこれらのファイルは削除されずに残り、作成する電子納品データと食い違います。\n作成しますか?"),
             QString(), TZrMsgButtons::YesNo, TZrMsgIcon::Question) == ZrMsgYes;
}

bool MakeCheckData(TCalsDeliveryHost& dialog, const QString& folder) {
  const TBedManagerData& data = dialog.DeliveryData();
  const bool moa = data.AgencyKind == kDeliveryAgencyMoa;
  QString dtdName;
  QString templateName;
  // Every installed file of the check data and of its BORING folder, before anything is written.
  if (!PrepareCheckDataFiles(dialog, dtdName, templateName)) return false;
  if (!ConfirmDeliveryKeepsSources(dialog, folder, true)) return false;
  RemoveDeliveryTempFiles(dialog, folder, true);
  const QString dtdSource = DeliveryDtdSource(dialog, dtdName, moa);
  const QString templatePath =
      QDir(dialog.DeliverySetting().GetDefaultFolder(QStringLiteral("Dtd"))).filePath(templateName);
  const QDir disk(QDir(folder).filePath(QStringLiteral("disk")));
  if (!disk.exists()) QDir().mkpath(disk.path());
  bool complete = CopyDeliveryDtdKeepingNoBackup(dialog, dtdSource, disk, dtdName);
  TZrXmlNode document;
  if (!LoadBorXmlFile(templatePath, document)) {
    ShowPlatformMessage(QStringLiteral("INDEX_D.XMLの設定ファイルがインストールされていません"));
    return false;
  }
  complete = MakeBoringFolder(dialog, disk.path()) && complete;
  const bool setStandard = data.ExchangeVersion == 300 && dtdName == QStringLiteral("INDE_D04.DTD");
  if (!FillIndexTemplate(document, data, setStandard)) {
    AddError(QStringLiteral("INDEX_D.XMLの作成に失敗しました(1000)"), QStringLiteral("0"),
             QStringLiteral("INDEX_D.XML"));
    return complete;
  }
  const QString index = disk.filePath(QStringLiteral("INDEX_D.XML"));
  QString reason;
  if (!SaveBorXmlFile(index, document, false, &reason)) {
    dialog.NotWritten << NotSavedDeliveryEntry(disk.dirName() + QStringLiteral("/INDEX_D.XML"),
                                               QStringLiteral("保存に失敗しました"), reason, index);
    return false;
  }
  RemoveEarlierBackupOf(index);
  return complete;
}
