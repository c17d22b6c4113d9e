// The File menu of the main window: importing photographs, opening and saving core photo files,
// the link of the document to its borehole log and the adopted photograph of every box written
// as a JPEG file. New, the recent files and Exit are the window's own (Coreimagemanagermain).

#include "Coreimagemanagermain.h"

#include "Bedioreadfile.h"
#include "Bediowritefile.h"
#include "Boringlogdata.h"
#include "Coreimagefile.h"
#include "Varennumutil.h"
#include "Varenwaitingdlg.h"
#include "ZrFileDialogs.h"
#include "ZrMessage.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kDataTitle = u"コア写真整理データファイルの読み込み"_s;
const QString kDataFilter = u"コア整理データファイル(*.cpd)|*.cpd|全てのファイル(*.*)|*.*"_s;

// The hourglass while the object lives; with a window, the window disabled as well.
class THourglass {
 public:
  explicit THourglass(QWidget* disabled = nullptr) : FDisabled(disabled) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (FDisabled) FDisabled->setEnabled(false);
  }
  ~THourglass() {
    if (FDisabled) FDisabled->setEnabled(true);
    QApplication::restoreOverrideCursor();
  }
  THourglass(const THourglass&) = delete;
  THourglass& operator=(const THourglass&) = delete;

 private:
  QWidget* FDisabled;
};

// The working box shown while the object lives: closed on every way out of the work.
class TWorkingBox {
 public:
  TWorkingBox(const QString& caption, const QString& text) { ShowWorkingBox(caption, text); }
  ~TWorkingBox() { CloseWorkingBox(); }
  TWorkingBox(const TWorkingBox&) = delete;
  TWorkingBox& operator=(const TWorkingBox&) = delete;
};

// The dialog opens in the file's folder, with the file's name or none.
void StartIn(TOpenDialog& dialog, const QString& file, bool withName) {
  const QFileInfo info(file);
  dialog.InitialDir = info.absolutePath();
  dialog.FileName = withName ? info.fileName() : QString();
}

}  // namespace

void TCoreImageManagerMainForm::BuildFileDialogs() {
  OpenImageDialog.DefaultExt = u"jpg"_s;
  OpenImageDialog.MultiSelect = true;
  OpenImageDialog.Filter = u"画像ファイル(*.jpg,*.jpeg,*.bmp)|*.jpg;*.jpeg;*.bmp|JPEGファイル(*.jpg,*.jpeg)|*.jpg;*.jpeg|"
                           u"Bitmapファイル(*.bmp)|*.bmp|全てのファイル(*.*)|*.*"_s;
  OpenDataDialog.Title = kDataTitle;
  OpenDataDialog.DefaultExt = u"cpd"_s;
  OpenDataDialog.Filter = kDataFilter;
  SaveDataDialog.DefaultExt = u"cpd"_s;
  SaveDataDialog.Filter = kDataFilter;
  OpenBdfDialog.Title = kDataTitle;
  OpenBdfDialog.DefaultExt = u"cpd"_s;
  OpenBdfDialog.Filter = u"柱状図ファイル(*.bdf)|*.bdf|全てのファイル(*.*)|*.*"_s;
}

void TCoreImageManagerMainForm::mfImportPictureClick() {
  if (!OpenImageDialog.Execute()) return;
  THourglass busy(this);
  ImportPhotoFiles(OpenImageDialog.Files);  // whatever their extension: the import checks them
  RefreshPhotoGrid();
}

void TCoreImageManagerMainForm::ppbAddPicturesClick() { mfImportPictureClick(); }

void TCoreImageManagerMainForm::mfOpenClick() {
  // The pool stays through an Open: only boxes not yet saved are asked about.
  if (!ConfirmDiscard(u"現在のデータを廃棄して別のファイルを読み込みしますか?"_s, false)) return;
  if (!OpenDataDialog.FileName.isEmpty()) StartIn(OpenDataDialog, OpenDataDialog.FileName, false);
  if (!OpenDataDialog.Execute()) return;
  THourglass busy;
  TWorkingBox box(u"ファイルの読み込み"_s, u"ファイルの読み込み中"_s);
  LoadDataFile(OpenDataDialog.FileName);
}

void TCoreImageManagerMainForm::mfSaveClick() {
  const QString current = SettingData.CurrentFileName;
  if (current.isEmpty()) {
    mfSaveAsClick();
    return;
  }
  THourglass busy;
  TWorkingBox box(u"ファイルの保存"_s, u"ファイルの保存中"_s);
  SaveDataFile(current);
}

void TCoreImageManagerMainForm::mfSaveAsClick() {
  const QString current = SettingData.CurrentFileName;
  if (!current.isEmpty()) StartIn(SaveDataDialog, current, true);
  if (!SaveDataDialog.Execute()) return;
  THourglass busy;
  SaveDataFile(SaveDataDialog.FileName);
}

bool TCoreImageManagerMainForm::SaveDataFile(const QString& path) {
  StoreInfoSheet();  // the information sheet's edits into the photographs
  QString reason;
  if (!SaveCoreImageFile(path, CoreImageList, &reason)) {
    ShowPlatformMessage(u"ファイルの保存に失敗しました"_s + (reason.isEmpty() ? QString() : u'\n' + reason));
    return false;
  }
  SetCurrentFileName(path);
  MarkBoxesSaved();
  return true;
}

void TCoreImageManagerMainForm::mfRefBorLogClick() {
  const QString current = SettingData.CurrentFileName;
  if (current.isEmpty()) {
    ShowPlatformMessage(u"名前をつけて保存しないと関連付けできません"_s);
    return;
  }
  if (!CoreImageList.LogFileName.isEmpty()) StartIn(OpenBdfDialog, CoreImageList.LogFileName, true);
  if (!OpenBdfDialog.Execute()) return;
  const QString logFile = OpenBdfDialog.FileName;
  CoreImageList.LogFileName = logFile;  // the link stays whatever follows
  TBoringLogData log;
  if (!ReadBedFile(logFile, log, false)) return;
  CoreImageList.BoringName = log.Info.BoringName;
  // Only a borehole data file takes the link as a new entry; an exchange file or another
  // program's file is never rewritten for it.
  if (QFileInfo(logFile).suffix().compare(u"bdf"_s, Qt::CaseInsensitive) != 0) {
    ShowPlatformMessage(u"柱状図ファイルがbdf形式ではないため、関連付け情報はコア写真整理データファイルにのみ保存されます"_s,
                        QString(), TZrMsgButtons::Ok, TZrMsgIcon::Information);
    return;  // written with the next save of the core-photo file
  }
  if (ShowPlatformMessage(u"関連付け情報を柱状図ファイルに書き込みしますか?"_s, QString(), TZrMsgButtons::YesNo,
                          TZrMsgIcon::Question) != ZrMsgYes)
    return;  // the link lives in the document only, written with its next save
  log.CoreDataFile = current;
  TBoringVersion version(0);
  version = log.Version;  // the log's own version and sub-number
  if (!WriteBedFile(logFile, log, version, nullptr)) ShowPlatformMessage(u"柱状図ファイルの更新に失敗しました"_s);
}

void TCoreImageManagerMainForm::mfeSaveAdoptPhotosClick() {
  const QString current = SettingData.CurrentFileName;
  QString folder = current.isEmpty() ? QString() : QFileInfo(current).absolutePath();
  if (!ZrBrowseForFolder(this, u"書き込みフォルダーを選択してください"_s, folder)) return;
  if (!QFileInfo(folder).isDir()) return;
  const QString prefix = ZrInputBox(u"ファイル名先頭の設定"_s, u"孔番を入力してください"_s, QString(), this);
  const QString base = QDir(folder).filePath(prefix + u'_');
  QStringList failed;
  for (TCoreImageDepthData& box : CoreImageList.Boxes) {
    const std::int32_t adopted = box.FindAdoptedImage();
    if (adopted < 0) continue;  // a box without an adopted photograph writes nothing
    TCoreImageData& photo = box.Images[static_cast<size_t>(adopted)];
    const QString name = base + DepthNameText(box.UpperDepth) + u'-' + DepthNameText(box.Depth) + u".jpg"_s;
    const TGpDecodedForOneUse decoded(photo.Image);  // decoded for the write only
    QString reason;
    if (!SaveGdiBitmapAsJpeg(name, photo.Image, -1, &reason)) {
      // The system's reason and the file below; the other boxes are still written.
      failed << name + u"の保存に失敗しました\n"_s + reason + u": "_s + name;
      continue;
    }
    if (!IsZeroValue(photo.FileDateTime)) SetFileDateTime(name, photo.FileDateTime);
  }
  // A folder that could not take the files must not look exported.
  if (!failed.isEmpty()) ShowPlatformMessage(failed.join(u'\n'));
}
