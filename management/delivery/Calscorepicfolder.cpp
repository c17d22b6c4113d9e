/*
 * Writes the images of a delivery's picture folder and the XML document that describes them.
 * MakeCorePictureFolder looks up the edition, builds the document in memory and hands its root to
 * AddCorePhotos and then AddConnectedPages. Each of these walks the borings in project order,
 * writes image files and adds an element for an image once it is on disk. The document and the DTD
 * are written last, after every image. Failures of single images or containers do not stop the
 * run: they are collected in the host's NotWritten list.
 */
#include "Calscorepicfolder.h"

#include "Bedmanconnectimagebuilder.h"
#include "Bedmanagerdata.h"
#include "Boriohelper.h"
#include "Borxmlio.h"
#include "Calsfolderwriter.h"
#include "Coreimagereader.h"
#include "SelCorePicVerDlg.h"
#include "Varengdipvcl.h"
#include "ZrDateTime.h"
#include "ZrMessage.h"
#include "Zrerror.h"
#include "Zrxmldata.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>

#include <memory>
#include <vector>

namespace {

// Compared with AgencyKind; Calsfolderwriter.cpp has its own constant of this name, and the two
// must stay equal.
constexpr std::int32_t kDeliveryAgencyMoa = 3;
constexpr std::int32_t kAdoptedKind = 1;

// What differs between editions in COREPIC.XML and its DTD. The code decides which block opens the
// document.
struct TCorePicEdition {
  QString dtd;
  QString dtdVersion;
  QString code;  // empty: the software block comes first
  QString photoElement;
};

// The edition of the exchange version and agency kind; false for an unknown version.
bool FindEdition(std::int32_t version, bool moa, TCorePicEdition& edition) {
  const QString digital = QStringLiteral("デジタルコア写真情報");
  switch (version) {
    case 200:
      edition = {moa ? QStringLiteral("CPI0100N.DTD") : QStringLiteral("CPIC0100.DTD"), QStringLiteral("1.00"),
                 QString(), digital};
      return true;
    case 201:
      // The two agency kinds differ in more than the DTD here: MOA leaves the code empty and so
      // gets the software block, the other kind gets the standard's code.
      if (moa) edition = {QStringLiteral("CPI0100N.DTD"), QStringLiteral("1.10"), QString(), digital};
      else edition = {QStringLiteral("CPIC0110.DTD"), QStringLiteral("1.10"), QStringLiteral("土木200406-01"), digital};
      return true;
    case 210:
      edition = {QStringLiteral("CPIC0110.DTD"), QStringLiteral("1.00"),
                 moa ? QStringLiteral("農村振興土木200504-01") : QStringLiteral("土木200406-01"), digital};
      return true;
    case 300:
      edition = {QStringLiteral("CPIC0110.DTD"), QStringLiteral("1.00"),
                 moa ? QStringLiteral("農村振興土木201203-01") : QStringLiteral("土木200812-01"), digital};
      return true;
    // Outside MOA the code stays empty at this point, because MakeCorePictureFolder asks the user
    // for it.
    case 400:
      edition = {QStringLiteral("CPIC0200.DTD"), QStringLiteral("2.00"),
                 moa ? QStringLiteral("農村振興土木201903-01") : QString(), QStringLiteral("ボーリングコア写真情報")};
      return true;
    default: return false;
  }
}

QString Two(int value) { return QString::number(value).rightJustified(2, u'0'); }

// Seconds are dropped and every part is zero-padded: 7 March 2024, 9:05:40 gives "2024-03-07" and
// "09:05".
void FormatShotTime(double value, QString& date, QString& time) {
  QDate day;
  QTime clock;
  ZrSplitDateTimeValue(value, day, clock);
  date = QString::number(day.year()).rightJustified(4, u'0') + u'-' + Two(day.month()) + u'-' + Two(day.day());
  time = Two(clock.hour()) + u':' + Two(clock.minute());
}

QString OpenFailedMessage(const QString& path) {
  return QFileInfo(path).fileName() + QStringLiteral("は読み込めません");
}

}  // namespace

// Calsfolderwriter.cpp uses this name to check that the DTD is installed and to recognise the
// delivery's own files, so it must come from the same table MakeCorePictureFolder copies by.
QString CorePictureDtdName(std::int32_t exchangeVersion, bool moa) {
  TCorePicEdition edition;
  if (exchangeVersion == 110 || !FindEdition(exchangeVersion, moa, edition)) return QString();
  return edition.dtd;
}

// The folder must exist already; MakeBoringFolder creates it before the call and combines the
// result with its own completeness flag.
bool MakeCorePictureFolder(TCalsDeliveryHost& dialog, const QString& folder) {
  const TBedManagerData& data = dialog.DeliveryData();
  // Edition 110 has no picture data, so doing nothing counts as success and leaves the caller's
  // delivery complete.
  if (data.ExchangeVersion == 110) return true;
  const bool moa = data.AgencyKind == kDeliveryAgencyMoa;
  TCorePicEdition edition;
  if (!FindEdition(data.ExchangeVersion, moa, edition)) {
    ShowPlatformMessage(QStringLiteral("未対応のバージョンです"));
    return false;
  }
  // The order of the conditions keeps the dialog to edition 400 outside MOA. It comes before any
  // image is written, so cancelling leaves the folder as it was.
  if (data.ExchangeVersion == 400 && !moa && !SelectCorePicVersion(dialog.DeliveryOwner(), edition.code)) {
    return false;
  }
  TZrXmlNode document;
  document.InitDocument(1, 0, kBorEncodingShiftJis);
  document.AddDocType(edition.dtd, QStringLiteral("COREPICTURE"));
  TZrXmlNode* root = document.AddChild(QStringLiteral("COREPICTURE"));
  root->Attribute.SetValue(QStringLiteral("DTD_version"), edition.dtdVersion);
  if (edition.code.isEmpty()) {
    TZrXmlNode* software = root->AddChild(QStringLiteral("ソフトウェア情報"));
    AddTextElement(software, QStringLiteral("ソフトウェア名"), QStringLiteral("ZVボーリング・柱状図作成支援ツール"));
    AddTextElement(software, QStringLiteral("バージョン情報"), QStringLiteral("1.00"));
    AddTextElement(software, QStringLiteral("メーカー名"), QStringLiteral("ヴァレンソフトウェア株式会社"));
    AddTextElement(software, QStringLiteral("メーカー連絡先"), QString());
  } else {
    AddTextElement(root->AddChild(QStringLiteral("基礎情報")), QStringLiteral("適用要領基準"), edition.code);
  }
  // When no container opens, neither COREPIC.XML nor the DTD is written. A container that opens
  // but yields no image still gets both.
  if (!AddCorePhotos(dialog, root, folder, edition.photoElement)) return true;
  AddConnectedPages(dialog, root, folder, edition.photoElement);
  const QDir pic(folder);
  const QString list = pic.filePath(QStringLiteral("COREPIC.XML"));
  QString reason;
  const bool listed = SaveBorXmlFile(list, document, false, &reason);
  if (!listed)
    dialog.NotWritten << NotSavedDeliveryEntry(QStringLiteral("PIC/COREPIC.XML"), QStringLiteral("保存に失敗しました"),
                                               reason, list);
  // The copy stands left of && so that the DTD is attempted even when COREPIC.XML could not be
  // saved; swapping the operands would skip it.
  return CopyListedDeliveryDtd(dialog, DeliveryDtdSource(dialog, edition.dtd, moa), pic, edition.dtd) && listed;
}

// The result tells whether a container opened, not whether a photograph was written.
bool AddCorePhotos(TCalsDeliveryHost& dialog, TZrXmlNode* root, const QString& folder, const QString& element) {
  const TBedManagerData& data = dialog.DeliveryData();
  const QString comment = data.ExchangeVersion >= 400 ? QStringLiteral("ボーリングコア写真コメント")
                                                      : QStringLiteral("コア写真コメント");
  bool opened = false;
  std::int32_t number = 0;
  for (const TBedManagerBoring& boring : data.Borings) {
    // Counted before the empty path is skipped, so the number is the boring's position in the
    // project: with photographs for borings 1 and 3 only, the names start with C0001 and C0003.
    // The BED and BRG files of the delivery are numbered the same way.
    ++number;
    const QString& path = boring.core_photo_file_name;
    if (path.isEmpty()) continue;
    auto reader = std::make_unique<TCoreImageReader>();
    if (!reader->Open(path, false, false, false)) {
      AddError(OpenFailedMessage(path), path, QStringLiteral("コア写真作成"));
      // AddConnectedPages builds this same text to see whether the container is listed already;
      // change both together.
      dialog.NotWritten << QStringLiteral("PIC: ") + QDir::toNativeSeparators(path) + QStringLiteral("は読み込めません");
      continue;
    }
    opened = true;
    const QString boringNumber = FormatDeliveryNumber(QString(), 4, number);
    const QString prefix = u'C' + boringNumber;
    for (std::size_t j = 0; j < reader->adoptedPhotos.size(); ++j) {
      const TCoreImageInfo& photo = reader->adoptedPhotos[j];
      // The third photograph of boring 2 becomes C0002003.JPG. The number follows the index, so a
      // failed photograph leaves a gap instead of renumbering those after it.
      const QString name = FormatDeliveryNumber(prefix, 3, static_cast<std::int32_t>(j + 1)) + QStringLiteral(".JPG");
      const QString imagePath = QDir(folder).filePath(name);
      QString reason;
      if (!reader->ExtractOriginalPhoto(imagePath, static_cast<std::int32_t>(j), kAdoptedKind, &reason)) {
        AddError(QStringLiteral("コア写真の保存に失敗しました"), path, QStringLiteral("コア写真作成"));
        // A write the system refused names its reason and the file; otherwise the container.
        dialog.NotWritten << (reason.isEmpty()
                                  ? QStringLiteral("PIC/") + name + QStringLiteral(": コア写真の保存に失敗しました (") +
                                        QDir::toNativeSeparators(path) + u')'
                                  : NotSavedDeliveryEntry(QStringLiteral("PIC/") + name,
                                                          QStringLiteral("コア写真の保存に失敗しました"), reason,
                                                          imagePath));
        continue;
      }
      // Set after the extraction, since writing the file gives it a new time. A value of 0.0
      // leaves that time in place.
      if (photo.fileDateTime != 0.0) SetFileDateTime(imagePath, photo.fileDateTime);
      QString date;
      QString time;
      FormatShotTime(photo.shotDateTime, date, time);
      TZrXmlNode* entry = root->AddChild(element);
      AddTextElement(entry, QStringLiteral("写真ファイル名"), name);
      AddTextElement(entry, QStringLiteral("ボーリング名"), boring.name);
      AddTextElement(entry, QStringLiteral("ボーリング連番"), boringNumber);
      AddTextElement(entry, QStringLiteral("コア上端深度"), photo.topDepth.GetText());
      AddTextElement(entry, QStringLiteral("コア下端深度"), photo.bottomDepth.GetText());
      AddTextElement(entry, QStringLiteral("撮影年月日"), date);
      AddTextElement(entry, QStringLiteral("撮影時間"), time);
      AddTextElement(entry, QStringLiteral("撮影日天候"), photo.weather);
      AddTextElement(entry, QStringLiteral("撮影箇所"), photo.shotPlace);
      AddTextElement(entry, comment, photo.comment);
    }
    reader->Close();
  }
  return opened;
}

bool AddConnectedPages(TCalsDeliveryHost& dialog, TZrXmlNode* root, const QString& folder, const QString& element) {
  const TBedManagerData& data = dialog.DeliveryData();
  // One builder serves all borings but merely borrows each reader, which dies at the end of its
  // loop pass. Every way out of a pass therefore resets the pointer first.
  TBedManConnectImageBuilder builder;
  std::int32_t number = 0;
  for (const TBedManagerBoring& boring : data.Borings) {
    ++number;
    const QString& path = boring.core_photo_file_name;
    if (path.isEmpty()) continue;
    auto reader = std::make_unique<TCoreImageReader>();
    builder.reader = reader.get();
    if (!reader->Open(path, false, false, true)) {
      AddError(OpenFailedMessage(path), path, QStringLiteral("コア写真作成"));
      const QString missing = QStringLiteral("PIC: ") + QDir::toNativeSeparators(path) + QStringLiteral("は読み込めません");
      if (!dialog.NotWritten.contains(missing)) dialog.NotWritten << missing;
      builder.reader = nullptr;
      continue;
    }
    const QString boringNumber = FormatDeliveryNumber(QString(), 4, number);
    const QString prefix = u'R' + boringNumber;
    std::vector<double> pages;
    std::int32_t width = 0;
    // Without a page start (or any box of width) there is no page of this boring.
    if (!builder.CalcPageScales(pages, width)) {
      builder.reader = nullptr;
      reader->Close();
      continue;
    }
    // The depth tab takes 200 pixels on each side: a drawing 1000 wide sits at 200 to 1200 in an
    // image 1400 wide.
    const int margin = reader->depthTabVisible ? 200 : 0;
    const int imageWidth = reader->depthTabVisible ? width + 400 : width;
    TVarenGdiBitmap image(std::make_unique<TBitmap>());
    // A page not saved is named with the system's reason and its file.
    const auto savePage = [&](int number, const QString& pageTop, const QString& pageBottom) {
      QString reason;
      if (SaveConnectedPage(root, folder, boring.name, boringNumber, prefix, element, number, pageTop, pageBottom,
                            image, &reason))
        return;
      const QString name = FormatDeliveryNumber(prefix, 3, number) + QStringLiteral(".JPG");
      dialog.NotWritten << NotSavedDeliveryEntry(QStringLiteral("PIC/") + name, QStringLiteral("保存に失敗しました"),
                                                 reason, QDir(folder).filePath(name));
    };
    const auto& boxes = reader->connectedPhotos;
    // Boxes before the first page start form an entry of their own when they have height:
    // the heights of the pages drawn follow it.
    double head = 0.0;
    for (std::size_t i = 0; i < boxes.size() && !boxes[i].connectTop; ++i) {
      // Heights are scaled to a width of 1000: a box 500 wide and 100 high adds 200. Boxes without
      // width are skipped, which also avoids dividing by zero.
      if (boxes[i].rangeWidth > 0) head += boxes[i].rangeHeight * 1000.0 / boxes[i].rangeWidth;
    }
    std::size_t entry = head > 0.0 ? 1 : 0;
    int page = 0;
    QString top;
    QString bottom;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      // A page is saved when the next one starts, because its bottom depth is known only then.
      // With starts at boxes 0 and 2 of four, page 1 runs from the top of box 0 to the bottom of
      // box 1.
      if (boxes[i].connectTop) {
        if (page > 0) {
          savePage(page, top, bottom);
          ++entry;
        }
        top = boxes[i].topDepth.GetText();
        const double height = entry < pages.size() ? pages[entry] : 0.0;
        // Turns the height per 1000 of width back into pixels: 1500 at width 800 gives 1200 rows.
        auto bitmap = std::make_shared<TBitmap>(imageWidth, static_cast<int>(height * width / 1000),
                                                QImage::Format_RGB32);
        bitmap->fill(Qt::white);
        image.SetBitmap(bitmap);
        {
          QPainter painter(bitmap.get());
          TCoreImageRect rect{margin, 0, margin + width, 2000};
          builder.DrawPage(&painter, static_cast<std::int32_t>(i), static_cast<double>(width), rect);
        }
        image.SetBitmap(bitmap);  // drop caches made before the drawing
        ++page;
      }
      bottom = boxes[i].bottomDepth.GetText();
    }
    // No further start follows the last page, so it is saved here; without any start there is
    // nothing to save.
    if (page > 0) savePage(page, top, bottom);
    builder.reader = nullptr;
    reader->Close();
  }
  return true;
}

bool SaveConnectedPage(TZrXmlNode* root, const QString& folder, const QString& boringName, const QString& boringNumber,
                       const QString& prefix, const QString& element, int page, const QString& top,
                       const QString& bottom, TVarenGdiBitmap& image, QString* reason) {
  // The name must be formed as in savePage of AddConnectedPages, which reports a failed page under
  // it.
  const QString name = FormatDeliveryNumber(prefix, 3, page) + QStringLiteral(".JPG");
  if (!SaveGdiBitmapAsJpeg(QDir(folder).filePath(name), image, -1, reason)) return false;
  TZrXmlNode* entry = root->AddChild(element);
  AddTextElement(entry, QStringLiteral("写真ファイル名"), name);
  AddTextElement(entry, QStringLiteral("ボーリング名"), boringName);
  AddTextElement(entry, QStringLiteral("ボーリング連番"), boringNumber);
  AddTextElement(entry, QStringLiteral("コア上端深度"), top);
  AddTextElement(entry, QStringLiteral("コア下端深度"), bottom);
  return true;
}
