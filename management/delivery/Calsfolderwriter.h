#pragma once
// The electronic-delivery folder: BORING with BORING.XML and its DTD, the borings' exchange
// data in DATA, the logs in LOG, the simplified logs in DRA and the core photographs in PIC;
// and the check data: "disk" with INDEX_D.XML, its DTD and a complete BORING folder.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class QDir;
class QWidget;
class TBasicBoringLogAppSetting;
class TBedManagerData;

// The edition of the civil-design guideline chosen for the check data: its INDEX_D DTD and
// template names.
struct TIndexEditionChoice {
  QString DtdName;
  QString TemplateName;
};

// What the writers read from the delivery window: the project, the program's settings, the
// full-width-bracket box and the owner of the edition dialogs.
class TCalsDeliveryHost {
 public:
  virtual ~TCalsDeliveryHost() = default;

  virtual const TBedManagerData& DeliveryData() const = 0;
  // The program's settings: the "Dtd" data folder.
  virtual const TBasicBoringLogAppSetting& DeliverySetting() const = 0;
  // Pad latitude and longitude texts with zeros.
  virtual bool AddZeroSwitch() const = 0;
  // The full-width-bracket box, visible and checked.
  virtual bool FullWidthBracketsChecked() const = 0;
  virtual QWidget* DeliveryOwner() const = 0;

  // What the writers were given and could not write, each by its place in the delivery with
  // the reason ("DATA/BED0003.XML: …/B-3.xmlが存在しません"), for the closing message; the
  // window empties it before a writer runs.
  QStringList NotWritten;
  // The files of the borings that were never chosen, counted by kind ("柱状図PDF未指定"), in
  // the order first met; the window empties it with NotWritten.
  std::vector<std::pair<QString, int>> NotChosen;
  void CountNotChosen(const QString& kind);
  // The edition the window had chosen for the check data before it asked its questions;
  // MakeCheckData asks for it only while this is empty. The window empties it after the run.
  std::optional<TIndexEditionChoice> IndexEdition;
};

// The checks of what a writer needs, made before anything is written, so that the window
// can run them before it asks its questions (the writers still make their own). For the BORING
// folder: an edition with DTD files ("未対応のバージョンです") and every installed file it
// copies (ConfirmDeliveryFilesInstalled). For the check data: an agency kind with check data
// (false without a message otherwise), the guideline edition (asked for the land ministry's
// 4.00 and kept in the host's IndexEdition), an edition with INDEX_D files ("未対応の
// バージョンです"), the installed "Dtd" folder made available and every installed file of the
// check data and its BORING folder. False after the message or a cancelled edition dialog.
bool BoringFolderReady(TCalsDeliveryHost& dialog);
bool CheckDataReady(TCalsDeliveryHost& dialog);
// The files below the chosen folder that a delivery of the project into it would not write
// and that would stay beside it (another delivery's borings, logs or editions), as paths
// relative to the folder, sorted. Looked at: "BORING" and everything below it, or for the
// check data (`checkData`) "disk" and everything below it. The delivery's own files are
// BORING.XML and the DTDs of the edition, DATA/BED0001.XML … for every boring, the LOG and DRA
// files of the borings whose files are chosen, in PIC (when a boring has a core-photo file)
// COREPIC.XML, its DTD and the photographs and pages of those borings, for the check data
// INDEX_D.XML and its DTD (the chosen edition's, from the host's IndexEdition); also the ".bak"
// copies of them all and the temporary files a killed save left in those folders (the names
// IsTempNameOf gives for "QZ~", the zip library's included; the delivery removes them before
// it writes).
QStringList ForeignDeliveryFiles(const TCalsDeliveryHost& dialog, const QString& folder, bool checkData);
// True when there are no such files; otherwise a Yes/No question with the question icon names
// the first and counts them, says that they stay, and asks whether to write; true for Yes.
bool ConfirmForeignDeliveryFiles(const TCalsDeliveryHost& dialog, const QString& folder, bool checkData);

// A file of the project that a delivery into the folder would overwrite: boring `Number`'s
// (counted from 1) file of `Kind` (0 its boring file, 1 its log PDF, 2 its simplified log, 3 its
// core-photo file) as the project names it, and the file of the delivery it is (`Place`,
// relative to the folder: "BORING/DATA/BED0002.XML").
struct TDeliverySourceClash {
  std::int32_t Number = 0;
  int Kind = 0;
  QString Source;
  QString Place;
};
// The first such file, in boring order and within a boring in the order above; none when no file of
// the project is one of the delivery's. A source is that file when, links resolved, its own folder
// is a delivery folder (compared by device and inode, so a link or a second mount of the folder
// counts) and its name that folder's file of the name, or when it is (by device and inode) the file
// a link of a delivery name leads to, or on a file system that ignores letter case the same file
// under a name in other letters; a file the delivery removes (the ".bak" of a file it writes
// outside PIC, "disk/INDEX_D.bak" and the INDEX_D DTD's, a killed save's temporary file) counts
// too. A hard link of a source at a delivery name in another folder is none: the delivery replaces
// that name, the source keeps its bytes. For the check data (`checkData`) the files of "disk" and
// its BORING folder.
std::optional<TDeliverySourceClash> DeliveryOverwrittenSource(const TCalsDeliveryHost& dialog, const QString& folder,
                                                              bool checkData);
// True when no file of the project is one of the delivery's; otherwise a warning names the
// first and asks for another folder, and false: the delivery is not to be written there (a
// source read after an earlier boring's file has replaced it would deliver that boring twice).
bool ConfirmDeliveryKeepsSources(const TCalsDeliveryHost& dialog, const QString& folder, bool checkData);

// "BORING" below the folder. First checks that every installed file it will copy is in the
// "Dtd" folder; when one is missing it says in one message which are missing and where they
// belong, writes nothing and gives false. False also after a refusal message
// ("BORING.XMLの保存に失敗しました", "未対応のバージョンです"), when a DTD could not be copied
// or the core-photo part was refused or cancelled; errors of single files go into the error
// list and do not make it false. Nothing is written either where a file of the project is one
// it would write (ConfirmDeliveryKeepsSources). Before it writes, it removes the temporary files
// killed saves left in the folders it writes into, of any age; once a copied file (a DTD, a log,
// a simplified log, a boring file copied as it is) stands, the ".bak" an earlier save kept of it
// goes, as for the files it converts (the PIC folder's stay: a photograph's may be the user's).
bool MakeBoringFolder(TCalsDeliveryHost& dialog, const QString& folder);
// "disk" below the folder. The guideline edition of the host's IndexEdition, asked for when
// it has none. False when nothing could be written (refused edition, another
// agency kind, cancelled edition dialog, an installed file missing: the DTDs, the INDEX_D
// template; said in one message as for the BORING folder), a part of the BORING folder
// failed (INDEX_D.XML is still written then) or INDEX_D.XML could not be saved (listed in the
// host's NotWritten with the reason and the file). Refuses and cleans up as MakeBoringFolder
// does, for "disk" and everything below it: once INDEX_D.XML or its DTD stands, the ".bak" an
// earlier save kept of it goes too.
bool MakeCheckData(TCalsDeliveryHost& dialog, const QString& folder);
// Puts one boring file into a delivery folder under its numbered name: copied byte for byte,
// or, for a container or exchange XML, converted to the project's edition. True when in place;
// otherwise the file joins the host's NotWritten with its reason, or, when it was never chosen,
// is counted in NotChosen.
bool CopyDeliveryFile(TCalsDeliveryHost& dialog, const QString& source, const QString& destinationFolder,
                      const QString& prefix, const QString& extension, std::int32_t number);

// The prefix followed by the number with at least `digits` digits, zero-padded ("BED", 4, 12
// gives BED0012; 12345 gives BED12345).
QString FormatDeliveryNumber(const QString& prefix, int digits, std::int32_t number);
// The source of an installed setting file: the "Dtd" folder and the name, for the agriculture
// ministry with ".DTD" replaced by "N.DTD".
QString DeliveryDtdSource(const TCalsDeliveryHost& dialog, const QString& name, bool moa);
// The installed files the BORING folder of the project copies, as paths in the "Dtd" folder, in
// copy order: the BORING DTD, the exchange-data DTD and, when a boring has a core-photo file,
// the core-photo DTD (for the agriculture ministry their "N" names). Empty for an edition
// without DTD files.
QStringList DeliveryInstalledFiles(const TCalsDeliveryHost& dialog);
// True when every one of the files exists. Otherwise one message names the missing ones and the
// "Dtd" folder they belong in ("…がインストールされていません"), and false.
bool ConfirmDeliveryFilesInstalled(const TCalsDeliveryHost& dialog, const QStringList& files);
// The entry of NotWritten for a file of the delivery that could not be saved: its place, what
// failed and, when the system refused the write, its reason with the file
// ("PIC/COREPIC.XML: 保存に失敗しました (一時ファイルに書き込めません: ディスクの空き容量が足りません: …)").
QString NotSavedDeliveryEntry(const QString& place, const QString& what, const QString& reason, const QString& path);
// Copies the file byte for byte through the safe save without backup: the destination keeps its
// old content until the whole copy stands beside it, and no other file is left. False when the
// source cannot be read or the copy cannot be made or put in place; `reason`, when given, then
// says what could not be done with the system's reason ("一時ファイルに書き込めません: ディスクの
// 空き容量が足りません"), emptied on success.
bool CopyWholeFile(const QString& source, const QString& destination, QString* reason = nullptr);
// Copies the file as CopyWholeFile does; on failure records the source path with
// "のコピーに失敗しました" (item `item`, heading "ファイルコピー") and gives false with the reason.
bool CopyDeliveryDtd(const QString& source, const QString& destination, const QString& item,
                     QString* reason = nullptr);
// CopyDeliveryDtd into the folder under `name`; a file that could not be copied also joins the
// host's NotWritten ("PIC/CPIC0200.DTD: …のコピーに失敗しました (reason: file)").
bool CopyListedDeliveryDtd(TCalsDeliveryHost& dialog, const QString& source, const QDir& into, const QString& name);
