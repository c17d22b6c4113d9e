// The File menu of the main window: importing photographs, opening and saving core photo files
// and writing the adopted photograph of every box as a JPEG file. New, the recent files and
// Exit are the window's own (Coreimagemanagermain).

#include "Coreimagemanagermain.h"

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

}  // namespace

void TCoreImageManagerMainForm::mfImportPictureClick() {
  TOpenDialog dialog(this);
  dialog.DefaultExt = u"jpg"_s;
  dialog.MultiSelect = true;
  dialog.Filter = u"画像ファイル(*.jpg,*.jpeg,*.bmp)|*.jpg;*.jpeg;*.bmp|JPEGファイル(*.jpg,*.jpeg)|*.jpg;*.jpeg|"
                  u"Bitmapファイル(*.bmp)|*.bmp|全てのファイル(*.*)|*.*"_s;
  if (!dialog.Execute()) return;
  THourglass busy(this);
  ImportPhotoFiles(dialog.Files);  // whatever their extension: the import checks them
  RefreshPhotoGrid();
}

void TCoreImageManagerMainForm::ppbAddPicturesClick() { mfImportPictureClick(); }

void TCoreImageManagerMainForm::mfOpenClick() {
  if (!OpenDataDialog.FileName.isEmpty())
    OpenDataDialog.FileName = QFileInfo(OpenDataDialog.FileName).absolutePath() + u'/';
  OpenDataDialog.Title = u"コア写真整理データファイルの読み込み"_s;
  OpenDataDialog.DefaultExt = u"cpd"_s;
  OpenDataDialog.Filter = kDataFilter;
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
  TSaveDialog dialog(this);
  dialog.DefaultExt = u"cpd"_s;
  dialog.Filter = kDataFilter;
  dialog.FileName = SettingData.CurrentFileName;  // its folder and its name
  if (!dialog.Execute()) return;
  THourglass busy;
  SaveDataFile(dialog.FileName);
}

bool TCoreImageManagerMainForm::SaveDataFile(const QString& path) {
  StoreInfoSheet();
  if (!SaveCoreImageFile(path, CoreImageList)) {
    ShowPlatformMessage(u"ファイルの保存に失敗しました"_s);
    return false;
  }
  SetCurrentFileName(path);
  return true;
}

void TCoreImageManagerMainForm::mfeSaveAdoptPhotosClick() {
  const QString current = SettingData.CurrentFileName;
  QString folder = current.isEmpty() ? QString() : QFileInfo(current).absolutePath();
  if (!ZrBrowseForFolder(this, u"書き込みフォルダーを選択してください"_s, folder)) return;
  if (!QFileInfo(folder).isDir()) return;
  const QString prefix = ZrInputBox(u"ファイル名先頭の設定"_s, u"孔番を入力してください"_s, QString(), this);
  const QString base = QDir(folder).filePath(prefix + u'_');
  for (TCoreImageDepthData& box : CoreImageList.Boxes) {
    const std::int32_t adopted = box.FindAdoptedImage();
    if (adopted < 0) continue;
    TCoreImageData& photo = box.Images[static_cast<size_t>(adopted)];
    const QString name = base + DepthNameText(box.UpperDepth) + u'-' + DepthNameText(box.Depth) + u".jpg"_s;
    // A failed write is not reported; the other boxes are still written.
    if (SaveGdiBitmapAsJpeg(name, photo.Image) && !IsZeroValue(photo.FileDateTime))
      SetFileDateTime(name, photo.FileDateTime);
  }
}
