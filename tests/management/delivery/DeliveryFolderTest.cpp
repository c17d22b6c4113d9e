// The electronic-delivery folder of a project: the BORING tree, the conversions into DATA, the
// copies into LOG and DRA, the PIC folder with its photographs, pages and COREPIC.XML, and the
// check data with INDEX_D.XML; each failure as its error entry or message.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QDir>
#include <QPushButton>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "Basicboringlogappsetting.h"
#include "Bedioreadfile.h"
#include "Bediowritefile.h"
#include "Bedmanagerdata.h"
#include "Bmdiofile.h"
#include "Boringlogdata.h"
#include "Borxmlio.h"
#include "Calscorepicfolder.h"
#include "Calsfolderwriter.h"
#include "SelCorePicVerDlg.h"
#include "SelIndexVerDlg.h"
#include "ZrCorePhotoFixture.h"
#include "ZrMessage.h"
#include "ZrProjectFixture.h"
#include "ZrRefusedSave.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"
#include "ZrTextCodec.h"
#include "Zrerror.h"
#include "Zrsavebytempfile.h"
#include "Zrxmldata.h"

using namespace Qt::StringLiterals;

namespace {

// The delivery window as the writers see it.
class TTestDeliveryHost : public TCalsDeliveryHost {
 public:
  const TBedManagerData& DeliveryData() const override { return Data; }
  const TBasicBoringLogAppSetting& DeliverySetting() const override { return Setting; }
  bool AddZeroSwitch() const override { return AddZero; }
  bool FullWidthBracketsChecked() const override { return Brackets; }
  QWidget* DeliveryOwner() const override { return nullptr; }

  TBedManagerData Data;
  TBasicBoringLogAppSetting Setting{u"Siteboard"_s, u"Siteboard.ini"_s};
  bool AddZero = false;
  bool Brackets = false;
};

// Relative paths of every file and folder below root, sorted.
QStringList TreeOf(const QString& root) {
  QStringList paths;
  QDirIterator it(root, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) paths << QDir(root).relativeFilePath(it.next());
  paths.sort();
  return paths;
}

QString E(const QString& name, const QString& text) { return CorePhotoElement(name, text); }

// xmllint's validation of a written exchange file against the DTD, after `iconv` has made it
// UTF-8 (xmllint's own shift_jis lacks the CP932 extensions); the error text, empty when valid.
std::string LintAgainst(const QString& path, const QString& dtd, const QString& scratch) {
  QProcess iconv;
  iconv.start(u"iconv"_s, {u"-f"_s, u"CP932"_s, u"-t"_s, u"UTF-8"_s, path});
  if (!iconv.waitForFinished(30000) || iconv.exitCode() != 0) return "iconv failed";
  QByteArray text = iconv.readAllStandardOutput();
  text.replace("encoding=\"shift_jis\"", "encoding=\"UTF-8\"");
  text.replace("encoding=\"Shift_JIS\"", "encoding=\"UTF-8\"");
  if (!ZrWriteFileBytes(scratch, text)) return "scratch not written";
  QProcess lint;
  lint.start(u"xmllint"_s, {u"--noout"_s, u"--dtdvalid"_s, dtd, scratch});
  if (!lint.waitForFinished(30000)) return "xmllint did not finish";
  return lint.exitCode() == 0 ? std::string() : lint.readAllStandardError().toStdString();
}

// A written Shift_JIS file parsed as it stands (the prolog check of the reader is left out:
// COREPIC.XML of 2.10 and 3.00 names CPIC0110.DTD with DTD_version 1.00).
bool LoadShiftJis(const QString& path, TZrXmlNode& document) {
  QString text;
  return ZrDecodeText(ZrReadFileBytes(path), TZrTextEncoding::ShiftJis, text).Ok &&
         document.LoadFromText(text, kBorEncodingShiftJis);
}

QString Range(int left, int top, int right, int bottom) {
  return E(u"コア写真_コア箱範囲_左端"_s, QString::number(left)) + E(u"コア写真_コア箱範囲_上端"_s, QString::number(top)) +
         E(u"コア写真_コア箱範囲_右端"_s, QString::number(right)) +
         E(u"コア写真_コア箱範囲_下端"_s, QString::number(bottom));
}

// A box: depths, page start, heading height and its one adopted photograph, the connected one.
QString Box(const QString& top, const QString& bottom, bool connectTop, const QString& photo, const QString& extra = {},
            const QString& heading = u"20"_s) {
  return CorePhotoBox(E(u"コア箱_上端深度"_s, top) + E(u"コア箱_下端深度"_s, bottom) +
                          E(u"コア箱_連結トップ"_s, connectTop ? u"1"_s : u"0"_s) + E(u"コア箱_見出し高さ"_s, heading) +
                          E(u"コア箱_コア箱のm数"_s, u"1"_s) + E(u"コア箱_連結画像番号"_s, u"0"_s),
                      {CorePhotoPhoto(photo, u"採用"_s,
                                      Range(10, 30, 210, 130) + E(u"コア写真_コア箱のm数"_s, u"1"_s) + extra)});
}

class DeliveryFolder : public testing::Test {
 protected:
  void SetUp() override {
    TBoringLogSetting::StaticObject();
    ClearErrors();
    ASSERT_TRUE(Work.isValid());
    DtdFolder = QDir(Host.Setting.GetDefaultFolder(u"Dtd"_s));
    // The published exchange DTDs, and stand-ins for the files a user installs.
    for (const QString& name : QDir(ZrTestDataPath(u"dtd"_s)).entryList(QDir::Files)) {
      QFile::copy(ZrTestDataPath(u"dtd/"_s + name), DtdFolder.filePath(name));
    }
    for (const QString& name : {u"BRG0120.DTD"_s, u"BED0110.DTD"_s, u"BRG0130.DTD"_s, u"BRG0140.DTD"_s,
                                u"BRG0150.DTD"_s, u"BRG0200.DTD"_s, u"BRG0140NN.DTD"_s, u"BED0201NN.DTD"_s,
                                u"CPIC0100.DTD"_s, u"CPIC0110.DTD"_s, u"CPIC0200.DTD"_s, u"INDE_D04.DTD"_s,
                                u"INDE_D08.DTD"_s, u"CPIC0110N.DTD"_s, u"BRG0150N.DTD"_s, u"BED0300N.DTD"_s}) {
      ASSERT_TRUE(ZrWriteFileBytes(DtdFolder.filePath(name), "<!-- " + name.toLatin1() + " -->\n"));
    }
    ASSERT_TRUE(ZrWriteFileBytes(DtdFolder.filePath(u"INDEX_D04.XML"_s), IndexTemplate(true, u"04"_s)));
    ASSERT_TRUE(ZrWriteFileBytes(DtdFolder.filePath(u"INDEX_D08.XML"_s), IndexTemplate(true, u"08"_s)));
    Out = QDir(Work.filePath(u"out"_s));
    Sources = QDir(Work.filePath(u"src"_s));
    QDir().mkpath(Sources.path());
  }
  void TearDown() override {
    TSelectCorePicVersionDialog::ModalHook = nullptr;
    TSelIndexVerDialog::ModalHook = nullptr;
    ClearErrors();
  }

  // A small template with the six paths, in UTF-8.
  static QByteArray IndexTemplate(bool withPlace, const QString& edition) {
    QString text = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<!DOCTYPE gyomudata SYSTEM \"INDE_D"_s + edition +
                   u".DTD\">\r\n<gyomudata DTD_version=\""_s + edition + u"\"><基礎情報><適用要領基準>土木201603-01</適用要領基準></基礎情報>"
                   u"<業務件名等><業務名称></業務名称></業務件名等>"_s;
    if (withPlace) text += u"<場所情報><測地系></測地系></場所情報>"_s;
    text += u"<発注者情報><発注者機関コード></発注者機関コード><発注者機関事務所名></発注者機関事務所名></発注者情報>"
            u"<受注者情報><受注者名></受注者名></受注者情報></gyomudata>\r\n"_s;
    return text.toUtf8();
  }

  // The first `count` samples, each with a PDF and a simplified log of the extension.
  void MakeProject(int agency, int version, int count, const QStringList& simpleExtensions = {}) {
    Host.Data = ZrTenSampleProject(agency, version, Sources.path());
    Host.Data.Borings.resize(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
      TBedManagerBoring& boring = Host.Data.Borings[static_cast<std::size_t>(k)];
      const QString stem = Sources.filePath(u"log"_s + QString::number(k + 1));
      boring.log_file_name = stem + u".pdf"_s;
      boring.simple_log_file_name =
          stem + (k < simpleExtensions.size() ? simpleExtensions[k] : u".P21"_s);
      ASSERT_TRUE(ZrWriteFileBytes(boring.log_file_name, "%PDF-1.4\n% " + QByteArray::number(k) + "\n%%EOF\n"));
      ASSERT_TRUE(ZrWriteFileBytes(boring.simple_log_file_name, "ISO-10303-21;\n" + QByteArray::number(k)));
    }
  }

  // A container of four boxes A to D, A and C starting pages.
  QString MakeContainer(const QString& name, bool depthTab, bool pageStarts = true, const QString& heading = u"20"_s) {
    TCorePhotoFixture f;
    for (int i = 0; i < 4; ++i) {
      Photos[name].append(CorePhotoJpeg(220, 160, Qt::darkGreen, QColor(200, 120, 40 * i)));
      f.AddPhoto(u"P00%1.jpg"_s.arg(i + 1), Photos[name].last());
    }
    const QString dated = E(u"コア写真_撮影日"_s, u"2019-07-05"_s) + E(u"コア写真_撮影時間"_s, u"14:30"_s) +
                          E(u"コア写真_天候"_s, u"晴れ"_s) + E(u"ファイル_作成日"_s, u"2020/01/31"_s) +
                          E(u"ファイル_作成時間"_s, u"9:05:30"_s);
    f.dataBody = E(u"深度タブ表示"_s, depthTab ? u"1"_s : u"0"_s) +
                 CorePhotoBoxSet({Box(u"0.00"_s, u"1.00"_s, pageStarts, u"P001.jpg"_s, dated, heading),
                                  Box(u"1.00"_s, u"2.00"_s, false, u"P002.jpg"_s),
                                  Box(u"2.00"_s, u"3.00"_s, pageStarts, u"P003.jpg"_s),
                                  Box(u"3.00"_s, u"4.50"_s, false, u"P004.jpg"_s)});
    const QString path = Sources.filePath(name);
    EXPECT_TRUE(f.Write(path));
    return path;
  }

  // The two largest samples as the two borings, swapped between an earlier run and the next
  // (`again`), their logs of one size with other bytes and other names.
  void PrepareSwappedRun(bool again) {
    const QString first = ZrTestDataPath(u"boring-xml/BOREHOLE_FUKUI_18000231551203996-BED0003.xml"_s);
    const QString second = ZrTestDataPath(u"boring-xml/BOREHOLE_FUKUI_18000234650901407-BED0001.xml"_s);
    MakeProject(2, 300, 2);
    Host.Data.Borings[0].file_name = again ? second : first;
    Host.Data.Borings[1].file_name = again ? first : second;
    for (int k = 0; k < 2; ++k) {
      TBedManagerBoring& boring = Host.Data.Borings[static_cast<std::size_t>(k)];
      boring.name = (again ? u"新No.%1"_s : u"旧No.%1"_s).arg(k + 1);
      const char fill = again ? 'n' : 'o';
      ASSERT_TRUE(ZrWriteFileBytes(boring.log_file_name, "%PDF-1.4\n" + QByteArray(8 * 1024, fill)));
      ASSERT_TRUE(ZrWriteFileBytes(boring.simple_log_file_name, "ISO-10303-21;\n" + QByteArray(12000, fill)));
    }
  }

  // The files of that run delivered alone into `at`, with their bytes.
  QMap<QString, QByteArray> DeliveredAlone(bool again, const QString& at) {
    PrepareSwappedRun(again);
    ClearErrors();
    EXPECT_TRUE(MakeBoringFolder(Host, at));
    return ZrFilesWithBytesUnder(at);
  }

  static qsizetype Pages(qsizetype bytes) { return (bytes + 4095) / 4096; }

  // The file system counts whole pages. Replacing the files of `earlier` by those of `fresh` one
  // by one needs at most the growth of all of them and the largest new file beside its old one,
  // and a little for the folders' own pages.
  struct TReplacingRoom {
    qsizetype Growth = 0;
    qsizetype Pages = 0;
  };
  static TReplacingRoom ReplacingRoom(const QMap<QString, QByteArray>& earlier,
                                      const QMap<QString, QByteArray>& fresh) {
    TReplacingRoom room;
    qsizetype largest = 0;
    for (auto it = fresh.cbegin(); it != fresh.cend(); ++it) {
      room.Growth += std::max<qsizetype>(0, Pages(it.value().size()) - Pages(earlier[it.key()].size()));
      largest = std::max(largest, Pages(it.value().size()));
    }
    room.Pages = room.Growth + largest + 4;
    return room;
  }

  // The next run delivered into `folder` over the earlier one: written whole, nothing said, and
  // the folder holding just what `fresh` holds.
  void DeliverAgainAndExpectWhole(const QString& folder, const QMap<QString, QByteArray>& fresh) {
    PrepareSwappedRun(true);
    ClearErrors();
    Messages.Clear();
    Host.NotWritten.clear();
    EXPECT_TRUE(MakeBoringFolder(Host, folder));
    EXPECT_TRUE(Host.NotWritten.isEmpty()) << Host.NotWritten.join(u'\n').toStdString();
    EXPECT_EQ(Messages.Count(), 0) << Messages.Texts().join(u'\n').toStdString();
    QMap<QString, QByteArray> now = ZrFilesWithBytesUnder(folder);
    now.remove(u".filler"_s);
    EXPECT_EQ(now.keys().join(u'\n'), fresh.keys().join(u'\n'));
    for (auto it = fresh.cbegin(); it != fresh.cend(); ++it)
      EXPECT_TRUE(now.value(it.key()) == it.value()) << it.key().toStdString() << " is not the new delivery's";
  }

  QStringList ErrorMessages() const {
    QStringList messages;
    for (int i = 0; i < GetErrorCount(); ++i) messages << GetError(i).Message;
    return messages;
  }

  TZrTempHome Home;
  QTemporaryDir Work;
  TTestDeliveryHost Host;
  QDir DtdFolder;
  QDir Out;
  QDir Sources;
  QMap<QString, QList<QByteArray>> Photos;
  TZrMessageRecorder Messages;
};

TEST_F(DeliveryFolder, FullDeliveryAt400ListsEveryFileUnderItsNumber) {
  MakeProject(2, 400, 4, {u".P21"_s, u".SFC"_s, u".p21"_s, u".sfc"_s});
  Host.Data.Borings[0].core_photo_file_name = MakeContainer(u"one.cpd"_s, true);
  Host.Data.Borings[2].core_photo_file_name = MakeContainer(u"three.cpd"_s, false);
  // The project as the program holds it: saved as ".bmf" and opened again.
  const QString project = Work.filePath(u"project.bmf"_s);
  TBedState100 state;
  ASSERT_TRUE(WriteBmdFile(project, Host.Data, &state));
  TBedManagerData reopened;
  ASSERT_TRUE(ReadBmdFile(project, reopened));
  ASSERT_EQ(reopened.Borings.size(), 4u);
  EXPECT_EQ(reopened.Borings[0].core_photo_file_name, Host.Data.Borings[0].core_photo_file_name);
  Host.Data = reopened;
  ClearErrors();
  TSelectCorePicVersionDialog::ModalHook = [](TSelectCorePicVersionDialog& dialog) { dialog.OkButton->click(); };
  EXPECT_TRUE(MakeBoringFolder(Host, Out.path()));
  EXPECT_EQ(ErrorMessages(), QStringList());
  EXPECT_EQ(Messages.Count(), 0);
  const QStringList expected = {
      u"BORING"_s, u"BORING/BORING.XML"_s, u"BORING/BRG0200.DTD"_s, u"BORING/DATA"_s, u"BORING/DATA/BED0001.XML"_s,
      u"BORING/DATA/BED0002.XML"_s, u"BORING/DATA/BED0003.XML"_s, u"BORING/DATA/BED0004.XML"_s,
      u"BORING/DATA/BED0400.DTD"_s, u"BORING/DRA"_s, u"BORING/DRA/BRG0001.P21"_s, u"BORING/DRA/BRG0002.SFC"_s,
      u"BORING/DRA/BRG0003.P21"_s, u"BORING/DRA/BRG0004.SFC"_s, u"BORING/LOG"_s, u"BORING/LOG/BRG0001.PDF"_s,
      u"BORING/LOG/BRG0002.PDF"_s, u"BORING/LOG/BRG0003.PDF"_s, u"BORING/LOG/BRG0004.PDF"_s, u"BORING/PIC"_s,
      u"BORING/PIC/C0001001.JPG"_s, u"BORING/PIC/C0001002.JPG"_s, u"BORING/PIC/C0001003.JPG"_s,
      u"BORING/PIC/C0001004.JPG"_s, u"BORING/PIC/C0003001.JPG"_s, u"BORING/PIC/C0003002.JPG"_s,
      u"BORING/PIC/C0003003.JPG"_s, u"BORING/PIC/C0003004.JPG"_s, u"BORING/PIC/COREPIC.XML"_s,
      u"BORING/PIC/CPIC0200.DTD"_s, u"BORING/PIC/R0001001.JPG"_s, u"BORING/PIC/R0001002.JPG"_s,
      u"BORING/PIC/R0003001.JPG"_s, u"BORING/PIC/R0003002.JPG"_s};
  EXPECT_EQ(TreeOf(Out.path()), expected);
  const QDir boring(Out.filePath(u"BORING"_s));
  // Copies byte for byte; DTDs as installed.
  for (int k = 0; k < 4; ++k) {
    const TBedManagerBoring& entry = Host.Data.Borings[static_cast<std::size_t>(k)];
    const QString n = QString::number(k + 1).rightJustified(4, u'0');
    EXPECT_EQ(ZrReadFileBytes(boring.filePath(u"LOG/BRG"_s + n + u".PDF"_s)), ZrReadFileBytes(entry.log_file_name));
    const QString dra = boring.filePath(u"DRA/BRG"_s + n + (k % 2 ? u".SFC"_s : u".P21"_s));
    EXPECT_EQ(ZrReadFileBytes(dra), ZrReadFileBytes(entry.simple_log_file_name));
  }
  EXPECT_EQ(ZrReadFileBytes(boring.filePath(u"DATA/BED0400.DTD"_s)), ZrReadFileBytes(ZrTestDataPath(u"dtd/BED0400.DTD"_s)));
  // Each DATA file is the exchange XML of 4.00, valid against its DTD, and reads back equal to
  // the sample written alone.
  for (int k = 0; k < 4; ++k) {
    const QString path = boring.filePath(u"DATA/BED000%1.XML"_s.arg(k + 1));
    EXPECT_EQ(LintAgainst(path, ZrTestDataPath(u"dtd/BED0400.DTD"_s), Work.filePath(u"lint.xml"_s)), std::string())
        << k;
    TBoringLogData sample;
    ASSERT_TRUE(ReadBedFile(Host.Data.Borings[static_cast<std::size_t>(k)].file_name, sample, false));
    TBoringVersion target(400);
    target.Agency = sample.Version.Agency;
    TBedState100 state;
    const QString alone = Work.filePath(u"alone%1.XML"_s.arg(k));
    ASSERT_TRUE(WriteBedFile(alone, sample, target, &state));
    EXPECT_EQ(ZrReadFileBytes(path), ZrReadFileBytes(alone)) << k;
  }
  // The photographs as stored, dated by their file time.
  for (int j = 0; j < 4; ++j) {
    EXPECT_EQ(ZrReadFileBytes(boring.filePath(u"PIC/C000100%1.JPG"_s.arg(j + 1))), Photos[u"one.cpd"_s][j]) << j;
  }
  EXPECT_EQ(QFileInfo(boring.filePath(u"PIC/C0001001.JPG"_s)).lastModified(),
            QDateTime(QDate(2020, 1, 31), QTime(9, 5, 30)));
  // Pages: W = 200 (the range width), 400 wider with the depth tab; heights of the pages drawn:
  // (20 + 100 + 100) x 200 / 200 = 220, and 220 for C and D.
  const struct {
    const char* name;
    int width;
    int height;
  } pages[] = {{"R0001001.JPG", 600, 220}, {"R0001002.JPG", 600, 220}, {"R0003001.JPG", 200, 220},
               {"R0003002.JPG", 200, 220}};
  for (const auto& page : pages) {
    const QImage image(boring.filePath(u"PIC/"_s + QString::fromLatin1(page.name)));
    EXPECT_EQ(image.size(), QSize(page.width, page.height)) << page.name;
  }
  // With the depth tab, the boxes start at x = 200 and the margins stay white.
  const QImage framed(boring.filePath(u"PIC/R0001001.JPG"_s));
  EXPECT_GT(framed.pixelColor(100, 10).lightness(), 240);
  EXPECT_LT(framed.pixelColor(250, 100).lightness(), 200);
  // With ZR_SCREENSHOT_DIR set, keeps the first connected page there (scripts/screenshot.sh).
  if (const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !shots.isEmpty()) {
    framed.save(shots + u"/connected-page.png"_s);
  }
}

TEST_F(DeliveryFolder, DataFilesOfEveryEditionAreValidAgainstItsDtd) {
  for (const int version : {200, 201, 210, 300}) {
    MakeProject(2, version, 10);
    const QString folder = Work.filePath(u"ed%1"_s.arg(version));
    ClearErrors();
    ASSERT_TRUE(MakeBoringFolder(Host, folder)) << version;
    EXPECT_EQ(ErrorMessages(), QStringList()) << version;
    const QString dtd = ZrTestDataPath(u"dtd/BED0%1.DTD"_s.arg(version));
    const QDir data(QDir(folder).filePath(u"BORING/DATA"_s));
    EXPECT_EQ(ZrReadFileBytes(data.filePath(QFileInfo(dtd).fileName())), ZrReadFileBytes(dtd));
    for (int k = 1; k <= 10; ++k) {
      const QString file = data.filePath(u"BED%1.XML"_s.arg(k, 4, 10, QChar(u'0')));
      EXPECT_EQ(LintAgainst(file, dtd, Work.filePath(u"lint.xml"_s)), std::string()) << version << " " << k;
    }
  }
}

TEST_F(DeliveryFolder, CorePicXmlListsPhotographsThenPages) {
  MakeProject(2, 400, 2);
  Host.Data.Borings[1].core_photo_file_name = MakeContainer(u"two.cpd"_s, false);
  TSelectCorePicVersionDialog::ModalHook = [](TSelectCorePicVersionDialog& dialog) {
    dialog.CorePicGroup->button(0)->click();
    dialog.OkButton->click();
  };
  ASSERT_TRUE(MakeBoringFolder(Host, Out.path()));
  const QString path = Out.filePath(u"BORING/PIC/COREPIC.XML"_s);
  QProcess lint;
  lint.start(u"xmllint"_s, {u"--noout"_s, path});
  ASSERT_TRUE(lint.waitForFinished(30000));
  EXPECT_EQ(lint.exitCode(), 0);
  const QString text = QString::fromStdString(
      [&] {
        QProcess python;
        python.start(u"python3"_s, {u"-c"_s, u"import sys;sys.stdout.buffer.write(open(sys.argv[1],'rb').read()"
                                              u".decode('cp932').encode('utf-8'))"_s, path});
        python.waitForFinished(30000);
        return python.readAllStandardOutput().toStdString();
      }());
  EXPECT_TRUE(text.startsWith(u"<?xml version=\"1.0\" encoding=\"shift_jis\"?>"_s)) << text.left(80).toStdString();
  EXPECT_TRUE(text.contains(u"<!DOCTYPE COREPICTURE SYSTEM \"CPIC0200.DTD\">"_s));
  EXPECT_TRUE(text.contains(u"<COREPICTURE DTD_version=\"2.00\">"_s));
  TZrXmlNode document;
  ASSERT_TRUE(LoadBorXmlFile(path, document));
  TZrXmlNode* root = document.FindFirst(u"COREPICTURE"_s);
  ASSERT_NE(root, nullptr);
  QStringList names;
  QStringList order;
  for (const auto& child : root->Children) {
    order << child->Name;
    if (TZrXmlNode* file = child->FindFirst(u"写真ファイル名"_s)) names << file->Text;
  }
  EXPECT_EQ(order.first(), u"基礎情報"_s);
  EXPECT_EQ(root->FindFirst(u"基礎情報"_s)->FindFirst(u"適用要領基準"_s)->Text, u"土木201603-01"_s);
  EXPECT_EQ(names, QStringList({u"C0002001.JPG"_s, u"C0002002.JPG"_s, u"C0002003.JPG"_s, u"C0002004.JPG"_s,
                                u"R0002001.JPG"_s, u"R0002002.JPG"_s}));
  QStringList photoChildren;
  TZrXmlNode* first = root->FindFirst(u"ボーリングコア写真情報"_s);
  for (const auto& child : first->Children) photoChildren << child->Name + u'=' + child->Text;
  EXPECT_EQ(photoChildren,
            QStringList({u"写真ファイル名=C0002001.JPG"_s, u"ボーリング名="_s + Host.Data.Borings[1].name,
                         u"ボーリング連番=0002"_s, u"コア上端深度=0.00"_s, u"コア下端深度=1.00"_s,
                         u"撮影年月日=2019-07-05"_s, u"撮影時間=14:30"_s, u"撮影日天候=晴れ"_s, u"撮影箇所="_s,
                         u"ボーリングコア写真コメント="_s}));
  // Pages list the first box's top and the last box's bottom; no date before 1899-12-30 0:00.
  QStringList pageDepths;
  for (const auto& child : root->Children) {
    TZrXmlNode* file = child->FindFirst(u"写真ファイル名"_s);
    if (!file || !file->Text.startsWith(u'R')) continue;
    EXPECT_EQ(child->Children.size(), 5u);
    pageDepths << child->FindFirst(u"コア上端深度"_s)->Text + u'-' + child->FindFirst(u"コア下端深度"_s)->Text;
  }
  EXPECT_EQ(pageDepths, QStringList({u"0.00-2.00"_s, u"2.00-4.50"_s}));
  const QString undated = text.mid(text.indexOf(u"C0002002.JPG"_s));
  EXPECT_TRUE(undated.contains(u"<撮影年月日>1899-12-30</撮影年月日>"_s));
}

TEST_F(DeliveryFolder, CorePicEditionsChooseDtdVersionAndFirstBlock) {
  const struct {
    int version;
    int agency;
    QString dtd;
    QString dtdVersion;
    QString first;
    QString code;
  } cases[] = {
      {200, 2, u"CPIC0100.DTD"_s, u"1.00"_s, u"ソフトウェア情報"_s, {}},
      {201, 2, u"CPIC0110.DTD"_s, u"1.10"_s, u"基礎情報"_s, u"土木200406-01"_s},
      {210, 2, u"CPIC0110.DTD"_s, u"1.00"_s, u"基礎情報"_s, u"土木200406-01"_s},
      {300, 2, u"CPIC0110.DTD"_s, u"1.00"_s, u"基礎情報"_s, u"土木200812-01"_s},
      {400, 3, u"CPIC0200.DTD"_s, u"2.00"_s, u"基礎情報"_s, u"農村振興土木201903-01"_s},
  };
  const QString container = MakeContainer(u"one.cpd"_s, false);
  ASSERT_TRUE(ZrWriteFileBytes(DtdFolder.filePath(u"CPIC0200N.DTD"_s), "<!-- n -->"));
  TSelectCorePicVersionDialog::ModalHook = [](TSelectCorePicVersionDialog&) { FAIL() << "no dialog for MoA"; };
  for (const auto& entry : cases) {
    MakeProject(entry.agency, entry.version, 1);
    Host.Data.Borings[0].core_photo_file_name = container;
    const QString pic = Work.filePath(u"pic%1"_s.arg(entry.version));
    QDir().mkpath(pic);
    EXPECT_TRUE(MakeCorePictureFolder(Host, pic)) << entry.version;
    TZrXmlNode document;
    ASSERT_TRUE(LoadShiftJis(QDir(pic).filePath(u"COREPIC.XML"_s), document));
    TZrXmlNode* root = document.FindFirst(u"COREPICTURE"_s);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Attribute.GetValue(u"DTD_version"_s), entry.dtdVersion) << entry.version;
    EXPECT_EQ(root->Children.front()->Name, entry.first) << entry.version;
    if (!entry.code.isEmpty()) {
      EXPECT_EQ(root->Children.front()->FindFirst(u"適用要領基準"_s)->Text, entry.code);
    }
    EXPECT_TRUE(QFileInfo::exists(QDir(pic).filePath(entry.dtd))) << entry.version;
    const bool modern = entry.version >= 400;
    EXPECT_NE(root->FindFirst(modern ? u"ボーリングコア写真情報"_s : u"デジタルコア写真情報"_s), nullptr);
  }
}

// The PIC folder on a full disk or a read-only file system holding an older page picture of its
// name: that picture stays byte for byte, nothing else is left, the part fails, and every
// photograph, page and COREPIC.XML is listed as not written with the system's reason and file.
TEST_F(DeliveryFolder, PicturesTheSystemRefusesKeepTheOldPictureAndAreListedWithTheirReason) {
  MakeProject(2, 300, 1);
  Host.Data.Borings[0].core_photo_file_name = MakeContainer(u"one.cpd"_s, true);
  for (const TZrRefusingPlace& place : kZrRefusingPlaces) {
    SCOPED_TRACE(place.Name);
    Host.NotWritten.clear();
    ClearErrors();
    const QString pic = Work.filePath(u"PIC"_s);
    const bool mounted = ZrSaveOverOldFile(place, pic, u"R0001001.JPG"_s,
                                           [&](const QString&) { EXPECT_FALSE(MakeCorePictureFolder(Host, pic)); });
    if (!mounted) GTEST_SKIP() << "no file system of its own can be mounted here";
    const QStringList names = {u"C0001001.JPG"_s, u"C0001002.JPG"_s, u"C0001003.JPG"_s, u"C0001004.JPG"_s,
                               u"R0001001.JPG"_s, u"R0001002.JPG"_s, u"COREPIC.XML"_s, u"CPIC0110.DTD"_s};
    ASSERT_EQ(Host.NotWritten.size(), names.size()) << Host.NotWritten.join(u'\n').toStdString();
    for (qsizetype i = 0; i < names.size(); ++i) {
      const QString& entry = Host.NotWritten[i];
      const QString file = QDir::toNativeSeparators(QDir(pic).filePath(names[i]));
      EXPECT_TRUE(entry.startsWith(u"PIC/"_s + names[i] + u": "_s)) << entry.toStdString();
      EXPECT_TRUE(entry.endsWith(u": "_s + ZrSystemErrorText(place.Error) + u": "_s + file + u')'))
          << entry.toStdString();
    }
  }
}

// A delivery over an earlier one, into a file system with room for none, some or most of it, or
// a read-only one: afterwards every file of the earlier delivery is there, byte for byte as it
// was or whole as the new delivery makes it, and no temporary file is left. Each file still old
// is named in the closing list with the system's reason and its full path; where BORING.XML
// itself could not be written the run stops there with a box that gives them.
TEST_F(DeliveryFolder, DeliveryOverAnEarlierOneKeepsEachOldFileUntilTheNewIsWhole) {
  const QString small = ZrTestDataPath(u"boring-xml/BOREHOLE_K-NET_BED10118000010002.xml"_s);
  const QString smaller = ZrTestDataPath(u"boring-xml/BOREHOLE_KIK-NET_BED10118000020002.xml"_s);
  const QString container = MakeContainer(u"one.cpd"_s, true);
  // The earlier delivery and the new one differ in every file they write but the photographs.
  const auto prepareRun = [&](bool second) {
    MakeProject(2, 300, 2);
    Host.Data.Borings[0].file_name = second ? smaller : small;
    Host.Data.Borings[1].file_name = second ? small : smaller;
    Host.Data.Borings[0].core_photo_file_name = container;
    for (int k = 0; k < 2; ++k) {
      TBedManagerBoring& boring = Host.Data.Borings[static_cast<std::size_t>(k)];
      boring.name = (second ? u"新No.%1"_s : u"旧No.%1"_s).arg(k + 1);
      const char fill = second ? 'n' : 'o';
      const int logKb = second ? 56 + 24 * k : 8;
      ASSERT_TRUE(ZrWriteFileBytes(boring.log_file_name, "%PDF-1.4\n" + QByteArray(logKb * 1024, fill)));
      ASSERT_TRUE(ZrWriteFileBytes(boring.simple_log_file_name, "ISO-10303-21;\n" + QByteArray(12000, fill)));
    }
    for (const QString& name : DtdFolder.entryList(QDir::Files)) {
      const QString path = DtdFolder.filePath(name);
      if (!name.endsWith(u".DTD"_s)) continue;
      QByteArray bytes = ZrReadFileBytes(path);
      const QByteArray mark = "<!-- the new edition -->\n";
      if (second && !bytes.endsWith(mark)) bytes += mark;
      if (!second && bytes.endsWith(mark)) bytes.chop(mark.size());
      ASSERT_TRUE(ZrWriteFileBytes(path, bytes));
    }
  };
  // What the new delivery writes where nothing stands in its way.
  prepareRun(true);
  const QString alone = Work.filePath(u"alone"_s);
  ASSERT_TRUE(MakeBoringFolder(Host, alone));
  const QMap<QString, QByteArray> fresh = ZrFilesWithBytesUnder(alone);

  const struct {
    const char* name;
    TZrTestMount::TKind kind;
    int freeKb;  // the new logs are 56 and 80 kB (the earlier 8 kB), the simplified logs 12 kB,
                 // the exchange DTD 57 kB
    int error;
  } cases[] = {{"a full disk", TZrTestMount::Full, 0, ENOSPC},
               {"room for the small files", TZrTestMount::Full, 40, ENOSPC},
               // With no backups taking room, only the 80 kB log finds none.
               {"room for all but the larger log", TZrTestMount::Full, 64, ENOSPC},
               {"a read-only file system", TZrTestMount::ReadOnly, 0, EROFS}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString folder = Work.filePath(QString::fromLatin1(c.name));
    QMap<QString, QByteArray> earlier;
    const QString spare = folder + u"/spare"_s;
    TZrTestMount mount(folder, c.kind, [&](const QString& at) {
      prepareRun(false);
      ClearErrors();
      EXPECT_TRUE(MakeBoringFolder(Host, at));
      earlier = ZrFilesWithBytesUnder(at);
      if (c.freeKb > 0) ZrWriteFileBytes(spare, QByteArray(c.freeKb * 1024, 's'));
    }, 2048);
    if (!mount.Mounted()) GTEST_SKIP() << "no file system of its own can be mounted here";
    ASSERT_FALSE(earlier.isEmpty());
    if (c.freeKb > 0) {
      ASSERT_TRUE(QFile::remove(spare));
    }
    prepareRun(true);
    ClearErrors();
    Messages.Clear();
    Host.NotWritten.clear();
    Host.NotChosen.clear();
    // Files the system refused do not make the run fail; the closing list names them.
    MakeBoringFolder(Host, folder);

    const QMap<QString, QByteArray> now = ZrFilesWithBytesUnder(folder);
    for (const QString& path : now.keys()) {
      EXPECT_FALSE(QFileInfo(path).fileName().startsWith(u"QZ~"_s)) << path.toStdString();
      EXPECT_FALSE(path.endsWith(u".bak"_s)) << path.toStdString() << ": a delivery keeps no backups";
    }
    QStringList stillOld;
    qsizetype changed = 0;  // files the new delivery writes otherwise
    for (auto it = earlier.cbegin(); it != earlier.cend(); ++it) {
      const QString& path = it.key();
      if (path == u".filler"_s) continue;
      ASSERT_TRUE(now.contains(path)) << path.toStdString() << " is gone";
      const QByteArray& bytes = now[path];
      const bool old = bytes == it.value();
      EXPECT_TRUE(old || bytes == fresh.value(path)) << path.toStdString() << " is neither old nor new";
      if (it.value() == fresh.value(path)) continue;
      ++changed;
      if (old) stillOld << path;
    }
    ASSERT_FALSE(stillOld.isEmpty());
    if (c.freeKb > 0) {
      EXPECT_LT(stillOld.size(), changed) << "nothing new was written";
    }
    const QString reason = ZrSystemErrorText(c.error);
    const QString management = QDir(folder).filePath(u"BORING/BORING.XML"_s);
    if (stillOld.contains(u"BORING/BORING.XML"_s)) {
      // Nothing was written past it; the box says why and where.
      EXPECT_EQ(stillOld.size(), changed);
      ASSERT_EQ(Messages.Count(), 1);
      const QString box = Messages.Texts().first();
      EXPECT_TRUE(box.startsWith(u"BORING.XMLの保存に失敗しました\n"_s)) << box.toStdString();
      EXPECT_TRUE(box.contains(reason)) << box.toStdString();
      EXPECT_TRUE(box.endsWith(management)) << box.toStdString();
      EXPECT_TRUE(Host.NotWritten.isEmpty()) << Host.NotWritten.join(u'\n').toStdString();
      continue;
    }
    EXPECT_EQ(Messages.Count(), 0) << Messages.Texts().join(u'\n').toStdString();
    // Each file still old has its line: its place in the delivery, the reason and the file.
    for (const QString& path : stillOld) {
      const QString inBoring = path.mid(QStringLiteral("BORING/").size());
      const QString place = inBoring.contains(u'/') ? inBoring : path;
      const QString file = QDir::toNativeSeparators(QDir(folder).filePath(path));
      const QStringList lines = Host.NotWritten.filter(place + u": "_s);
      ASSERT_EQ(lines.size(), 1) << place.toStdString() << "\n" << Host.NotWritten.join(u'\n').toStdString();
      EXPECT_TRUE(lines[0].startsWith(place + u": "_s)) << lines[0].toStdString();
      EXPECT_TRUE(lines[0].contains(reason)) << lines[0].toStdString();
      EXPECT_TRUE(lines[0].endsWith(u": "_s + file + u')')) << lines[0].toStdString();
    }
  }
}

// A delivery over an earlier one keeps no backup copies: on a disk with room for the new
// delivery as it replaces the earlier one file by file, but not for the earlier exchange files
// and BORING.XML beside it as well, the delivery is written whole and no ".bak" is left. The
// borings are the two largest samples, swapped between the two runs; the logs keep their size.
TEST_F(DeliveryFolder, ADeliveryOverAnEarlierOneNeedsNoRoomForBackupCopies) {
  const QMap<QString, QByteArray> earlierAlone = DeliveredAlone(false, Work.filePath(u"earlier"_s));
  const QMap<QString, QByteArray> fresh = DeliveredAlone(true, Work.filePath(u"alone"_s));
  ASSERT_EQ(earlierAlone.keys().join(u'\n'), fresh.keys().join(u'\n'));
  // Backups of the earlier exchange files and BORING.XML need at least the growth and their old
  // pages.
  const TReplacingRoom room = ReplacingRoom(earlierAlone, fresh);
  const qsizetype growth = room.Growth;
  qsizetype backups = 0;
  for (const QString& kept : {u"BORING/BORING.XML"_s, u"BORING/DATA/BED0001.XML"_s, u"BORING/DATA/BED0002.XML"_s})
    backups += Pages(earlierAlone[kept].size());
  const qsizetype roomPages = room.Pages;
  ASSERT_LT(roomPages, growth + backups) << "the case needs backups larger than the room";

  const QString folder = Work.filePath(u"over"_s);
  const QString spare = folder + u"/spare"_s;
  TZrTestMount mount(folder, TZrTestMount::Full, [&](const QString& at) {
    PrepareSwappedRun(false);
    ClearErrors();
    EXPECT_TRUE(MakeBoringFolder(Host, at));
    ZrWriteFileBytes(spare, QByteArray(static_cast<int>(roomPages * 4096), 's'));
  }, 2048);
  if (!mount.Mounted()) GTEST_SKIP() << "no file system of its own can be mounted here";
  ASSERT_TRUE(QFile::remove(spare));
  DeliverAgainAndExpectWhole(folder, fresh);
}

// Temporary files killed saves left in an earlier delivery, of both namings and written just
// now, take room the next delivery needs: on a disk with room for the delivery alone once they
// are gone (and at most six pages besides them), the delivery removes them first and is written
// whole.
TEST_F(DeliveryFolder, KilledSavesTemporaryFilesMakeRoomForTheNextDelivery) {
  const QMap<QString, QByteArray> earlierAlone = DeliveredAlone(false, Work.filePath(u"earlier"_s));
  const QMap<QString, QByteArray> fresh = DeliveredAlone(true, Work.filePath(u"alone"_s));
  ASSERT_EQ(earlierAlone.keys().join(u'\n'), fresh.keys().join(u'\n'));
  const qsizetype roomPages = ReplacingRoom(earlierAlone, fresh).Pages;
  // All of it but less than a page a file taken by the leftovers, two in each of DATA, LOG and
  // DRA.
  const QStringList leftovers = {u"BORING/DATA/QZ~1A2B.TMP"_s, u"BORING/DATA/QZ~1A2C.TMP.aB3x9Z"_s,
                                 u"BORING/LOG/QZ~0F0F.TMP"_s,  u"BORING/LOG/QZ~0F10.TMP.Zz09aa"_s,
                                 u"BORING/DRA/QZ~BEEF.TMP"_s,  u"BORING/DRA/QZ~BEF0.TMP.q1w2e3"_s};
  const qsizetype leftoverPages = (roomPages - 1) / leftovers.size();
  ASSERT_GT(leftoverPages, 0);

  const QString folder = Work.filePath(u"over"_s);
  const QString spare = folder + u"/spare"_s;
  TZrTestMount mount(folder, TZrTestMount::Full, [&](const QString& at) {
    PrepareSwappedRun(false);
    ClearErrors();
    EXPECT_TRUE(MakeBoringFolder(Host, at));
    for (const QString& leftover : leftovers)
      EXPECT_TRUE(ZrWriteFileBytes(at + u'/' + leftover, QByteArray(static_cast<int>(leftoverPages * 4096), 'k')));
    const qsizetype sparePages = roomPages - leftoverPages * leftovers.size();
    ZrWriteFileBytes(spare, QByteArray(static_cast<int>(sparePages * 4096), 's'));
  }, 2048);
  if (!mount.Mounted()) GTEST_SKIP() << "no file system of its own can be mounted here";
  ASSERT_TRUE(QFile::remove(spare));
  for (const QString& leftover : leftovers) ASSERT_TRUE(QFileInfo::exists(folder + u'/' + leftover));
  DeliverAgainAndExpectWhole(folder, fresh);
}

// The ".bak" an earlier save kept of a file the delivery copies goes once the new file stands,
// in BORING (its DTD), DATA (the exchange DTD), LOG and DRA, and in the check data's "disk"
// (INDEX_D.XML and its DTD); in PIC a ".bak" may be a photograph of the user's and stays, as
// does any other ".bak". A boring's own file named as such a backup is refused.
TEST_F(DeliveryFolder, ADeliveryRemovesTheBackupsOfTheFilesItCopies) {
  MakeProject(2, 300, 2);
  Host.Data.Borings[0].core_photo_file_name = MakeContainer(u"one.cpd"_s, true);
  const QString folder = Work.filePath(u"over"_s);
  ASSERT_TRUE(MakeBoringFolder(Host, folder));
  ASSERT_TRUE(QFileInfo::exists(folder + u"/BORING/PIC/C0001001.JPG"_s));
  const QString pictureDtd = CorePictureDtdName(300, false);
  ASSERT_TRUE(QFileInfo::exists(folder + u"/BORING/PIC/"_s + pictureDtd));
  const QStringList removed = {u"BORING/BRG0150.bak"_s, u"BORING/DATA/BED0300.bak"_s, u"BORING/LOG/BRG0001.bak"_s,
                               u"BORING/LOG/BRG0002.bak"_s, u"BORING/DRA/BRG0001.bak"_s};
  const QStringList kept = {u"BORING/PIC/C0001001.bak"_s, u"BORING/PIC/"_s + TSaveByTempFile::BackupNameOf(pictureDtd),
                            u"BORING/LOG/notes.bak"_s, u"BORING/DRA/BRG0003.bak"_s, u"BORING/other.bak"_s};
  for (const QString& backup : removed + kept) ASSERT_TRUE(ZrWriteFileBytes(folder + u'/' + backup, "a copy"));
  ClearErrors();
  EXPECT_TRUE(MakeBoringFolder(Host, folder));
  for (const QString& backup : removed) EXPECT_FALSE(QFileInfo::exists(folder + u'/' + backup)) << backup.toStdString();
  for (const QString& backup : kept)
    EXPECT_EQ(ZrReadFileBytes(folder + u'/' + backup), "a copy") << backup.toStdString();

  // The check data over an earlier one: the backups of INDEX_D.XML and its DTD go as well.
  const QString check = Work.filePath(u"check"_s);
  ASSERT_TRUE(MakeCheckData(Host, check));
  ASSERT_TRUE(QFileInfo::exists(check + u"/disk/INDE_D04.DTD"_s));
  const QStringList checkRemoved = {u"disk/INDEX_D.bak"_s, u"disk/INDE_D04.bak"_s};
  const QStringList checkKept = {u"disk/other.bak"_s, u"disk/BORING/PIC/C0001001.bak"_s};
  for (const QString& backup : checkRemoved + checkKept)
    ASSERT_TRUE(ZrWriteFileBytes(check + u'/' + backup, "a copy"));
  ClearErrors();
  EXPECT_TRUE(MakeCheckData(Host, check));
  for (const QString& backup : checkRemoved)
    EXPECT_FALSE(QFileInfo::exists(check + u'/' + backup)) << backup.toStdString();
  for (const QString& backup : checkKept)
    EXPECT_EQ(ZrReadFileBytes(check + u'/' + backup), "a copy") << backup.toStdString();

  // A boring's own file of such a name would go with them: refused, nothing written or removed.
  const QString own = check + u"/disk/INDEX_D.bak"_s;
  QFile::remove(own);
  ASSERT_TRUE(QFile::copy(Host.Data.Borings[1].file_name, own));
  Host.Data.Borings[1].file_name = own;
  const auto before = ZrFilesWithBytesUnder(check);
  Messages.Clear();
  EXPECT_FALSE(MakeCheckData(Host, check));
  EXPECT_EQ(Messages.Texts(),
            QStringList{u"選択したフォルダーには、このプロジェクトのボーリングのファイルがあります。電子納品を作成すると、"
                        u"このファイルは電子納品のファイルで上書きされて失われます:\n"_s +
                        QDir::toNativeSeparators(own) + u"\n(ボーリング「"_s + Host.Data.Borings[1].name +
                        u"」のボーリングファイル、電子納品の"_s + QDir::toNativeSeparators(u"disk/INDEX_D.bak"_s) +
                        u")\n\n何も作成していません。別のフォルダーを選択してください。"_s});
  EXPECT_TRUE(ZrFilesWithBytesUnder(check) == before) << "the refused check data changed the folder";
}

TEST_F(DeliveryFolder, ContainerWithoutPageStartGivesPhotographsButNoPage) {
  MakeProject(3, 300, 2);
  Host.Data.Borings[0].core_photo_file_name = MakeContainer(u"flat.cpd"_s, true, false);
  Host.Data.Borings[1].core_photo_file_name = Sources.filePath(u"missing.cpd"_s);
  EXPECT_TRUE(MakeBoringFolder(Host, Out.path()));
  EXPECT_EQ(QDir(Out.filePath(u"BORING/PIC"_s)).entryList(QDir::Files, QDir::Name),
            QStringList({u"C0001001.JPG"_s, u"C0001002.JPG"_s, u"C0001003.JPG"_s, u"C0001004.JPG"_s,
                         u"COREPIC.XML"_s, u"CPIC0110.DTD"_s}));
  // The unreadable container is listed by both steps.
  EXPECT_EQ(ErrorMessages(), QStringList({u"missing.cpdは読み込めません"_s, u"missing.cpdは読み込めません"_s}));
  EXPECT_EQ(ZrReadFileBytes(Out.filePath(u"BORING/PIC/CPIC0110.DTD"_s)),
            ZrReadFileBytes(DtdFolder.filePath(u"CPIC0110N.DTD"_s)));
}

TEST_F(DeliveryFolder, HeadingOfHeightZeroLeavesAnUndrawnBand) {
  // The page height counts a heading as tall as the range (100), the drawing adds none: the
  // page of A and B is 300 high with its last 100 rows left white.
  MakeProject(2, 300, 1);
  Host.Data.Borings[0].core_photo_file_name = MakeContainer(u"flat.cpd"_s, false, true, u"0"_s);
  ASSERT_TRUE(MakeBoringFolder(Host, Out.path()));
  const QImage page(Out.filePath(u"BORING/PIC/R0001001.JPG"_s));
  ASSERT_EQ(page.size(), QSize(200, 300));
  EXPECT_LT(page.pixelColor(50, 10).lightness(), 200);
  EXPECT_LT(page.pixelColor(50, 190).lightness(), 200);
  EXPECT_GT(page.pixelColor(50, 250).lightness(), 240);
}

TEST_F(DeliveryFolder, FailuresOfSingleFilesAreListedAndTheRunGoesOn) {
  MakeProject(2, 400, 3);
  Host.Data.Borings[1].log_file_name.clear();
  Host.Data.Borings[2].simple_log_file_name = Sources.filePath(u"nowhere.p21"_s);
  // A document of 2.10 turns into 4.00; a broken document in boring 1 keeps its entry after
  // boring 2's conversion has emptied the list.
  const QString broken = Sources.filePath(u"broken.xml"_s);
  ASSERT_TRUE(ZrWriteFileBytes(broken, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><nothing"));
  Host.Data.Borings[0].file_name = broken;
  ASSERT_TRUE(MakeBoringFolder(Host, Out.path()));
  const QStringList errors = ErrorMessages();
  EXPECT_TRUE(errors.contains(broken + u"は読み込めません"_s)) << errors.join(u'\n').toStdString();
  // A file never chosen names its boring as well.
  ASSERT_FALSE(Host.Data.Borings[1].name.isEmpty());
  const QString unset = u"BRG0002.PDFが設定されていません ("_s + Host.Data.Borings[1].name + u')';
  EXPECT_TRUE(errors.contains(unset));
  EXPECT_TRUE(errors.contains(Sources.filePath(u"nowhere.p21"_s) + u"が存在しません"_s));
  bool pdfEntry = false;
  for (int i = 0; i < GetErrorCount(); ++i) {
    if (GetError(i).Message == unset) {
      pdfEntry = GetError(i).Place == u"BRG0002.PDF"_s && GetError(i).Value == u"オリジナルファイル"_s;
    }
  }
  EXPECT_TRUE(pdfEntry);
  const QDir boring(Out.filePath(u"BORING"_s));
  EXPECT_EQ(boring.entryList({u"*.PDF"_s}, QDir::Files, QDir::Name), QStringList());
  EXPECT_EQ(QDir(boring.filePath(u"LOG"_s)).entryList(QDir::Files, QDir::Name),
            QStringList({u"BRG0001.PDF"_s, u"BRG0003.PDF"_s}));
  EXPECT_EQ(QDir(boring.filePath(u"DATA"_s)).entryList(QDir::Files, QDir::Name),
            QStringList({u"BED0002.XML"_s, u"BED0003.XML"_s, u"BED0400.DTD"_s}));
  EXPECT_FALSE(QFileInfo::exists(boring.filePath(u"PIC"_s)));
}

TEST_F(DeliveryFolder, RefusalsAndMinistryFiles) {
  // An unknown edition: the BORING XML writer refuses it already; nothing else is written.
  MakeProject(2, 400, 1);
  Host.Data.ExchangeVersion = 250;
  EXPECT_FALSE(MakeBoringFolder(Host, Out.path()));
  EXPECT_EQ(Messages.Texts(), QStringList({u"BORING.XMLの保存に失敗しました"_s}));
  EXPECT_EQ(TreeOf(Out.path()), QStringList({u"BORING"_s}));

  // The agriculture ministry at 2.01 reads the "NN" sources under the "N" names.
  MakeProject(3, 201, 1);
  const QString folder = Work.filePath(u"moa"_s);
  EXPECT_TRUE(MakeBoringFolder(Host, folder));
  EXPECT_EQ(ZrReadFileBytes(QDir(folder).filePath(u"BORING/BRG0140N.DTD"_s)),
            ZrReadFileBytes(DtdFolder.filePath(u"BRG0140NN.DTD"_s)));
  EXPECT_EQ(ZrReadFileBytes(QDir(folder).filePath(u"BORING/DATA/BED0201N.DTD"_s)),
            ZrReadFileBytes(DtdFolder.filePath(u"BED0201NN.DTD"_s)));
}

// Before writing anything the delivery checks the installed files it will copy: one missing
// file, or several, gives one message naming each and the "Dtd" folder, and nothing is written.
TEST_F(DeliveryFolder, MissingInstalledFilesRefuseTheDeliveryAndWriteNothing) {
  const struct {
    const char* name;
    int agency;
    int version;
    bool photos;
    bool check;
    QStringList removed;
    QStringList missing;  // as the message names them
  } cases[] = {
      {"the BORING DTD", 2, 400, false, false, {u"BRG0200.DTD"_s}, {u"BRG0200.DTD"_s}},
      {"the exchange DTD", 2, 300, false, false, {u"BED0300.DTD"_s}, {u"BED0300.DTD"_s}},
      {"the core-photo DTD", 2, 400, true, false, {u"CPIC0200.DTD"_s}, {u"CPIC0200.DTD"_s}},
      {"no core photo, no core-photo DTD needed", 2, 400, false, false, {u"CPIC0200.DTD"_s}, {}},
      {"the ministry's N names", 3, 200, false, false, {}, {u"BRG0130NN.DTD"_s, u"BED0200NN.DTD"_s}},
      {"the check data's template and DTD", 2, 300, false, true, {u"INDEX_D04.XML"_s, u"INDE_D04.DTD"_s},
       {u"INDE_D04.DTD"_s, u"INDEX_D04.XML"_s}},
      {"the check data's BORING DTD", 2, 300, false, true, {u"BRG0150.DTD"_s}, {u"BRG0150.DTD"_s}},
  };
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.name);
    SetUp();  // every file installed again
    Messages.Clear();
    ClearErrors();
    MakeProject(entry.agency, entry.version, 2);
    if (entry.photos) Host.Data.Borings[1].core_photo_file_name = MakeContainer(u"one.cpd"_s, false);
    for (const QString& name : entry.removed) ASSERT_TRUE(QFile::remove(DtdFolder.filePath(name))) << name.toStdString();
    TSelectCorePicVersionDialog::ModalHook = [](TSelectCorePicVersionDialog& dialog) { dialog.OkButton->click(); };
    const QString folder = Work.filePath(QString::fromLatin1(entry.name));
    const bool made = entry.check ? MakeCheckData(Host, folder) : MakeBoringFolder(Host, folder);
    EXPECT_EQ(made, entry.missing.isEmpty());
    if (entry.missing.isEmpty()) {
      EXPECT_TRUE(Messages.Texts().isEmpty()) << Messages.Texts().join(u'|').toStdString();
      continue;
    }
    ASSERT_EQ(Messages.Count(), 1) << Messages.Texts().join(u'|').toStdString();
    const QString message = Messages.Texts().first();
    EXPECT_TRUE(message.startsWith(u"電子納品に必要な次のファイルがインストールされていません。\n"_s)) << message.toStdString();
    for (const QString& name : entry.missing) EXPECT_TRUE(message.contains(u'\n' + name + u'\n')) << name.toStdString();
    EXPECT_TRUE(message.endsWith(QDir::toNativeSeparators(DtdFolder.path()))) << message.toStdString();
    EXPECT_EQ(message.count(u".DTD"_s) + message.count(u".XML"_s), entry.missing.size());
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_EQ(GetErrorCount(), 0);
  }
}

// A DTD that is installed but cannot be put in place is still listed, and the delivery goes on.
TEST_F(DeliveryFolder, DtdThatCannotBeCopiedIsListedAndTheDeliveryGoesOn) {
  MakeProject(2, 400, 2);
  ASSERT_TRUE(QDir().mkpath(Out.filePath(u"BORING/BRG0200.DTD/blocked"_s)));
  EXPECT_FALSE(MakeBoringFolder(Host, Out.path()));
  ASSERT_EQ(GetErrorCount(), 1);
  EXPECT_EQ(GetError(0).Message, DtdFolder.filePath(u"BRG0200.DTD"_s) + u"のコピーに失敗しました"_s);
  EXPECT_EQ(GetError(0).Place, u"BRG0200.DTD"_s);
  EXPECT_EQ(GetError(0).Value, u"ファイルコピー"_s);
  EXPECT_EQ(QDir(Out.filePath(u"BORING/DATA"_s)).entryList(QDir::Files, QDir::Name),
            QStringList({u"BED0001.XML"_s, u"BED0002.XML"_s, u"BED0400.DTD"_s}));
  EXPECT_TRUE(QFileInfo::exists(Out.filePath(u"BORING/LOG/BRG0002.PDF"_s)));
}

// Every DTD that cannot be put in place (here a folder stands at its name) is named in the
// closing list by its place, with the system's reason and the file, whichever folder it
// belongs to.
TEST_F(DeliveryFolder, DtdsThatCannotBeCopiedAreNamedInTheClosingList) {
  const struct {
    const char* place;  // as the closing list names it
    const char* path;   // below the chosen folder
    bool check;
  } cases[] = {{"BORING/BRG0150.DTD", "BORING/BRG0150.DTD", false},
               {"DATA/BED0300.DTD", "BORING/DATA/BED0300.DTD", false},
               {"PIC/CPIC0110.DTD", "BORING/PIC/CPIC0110.DTD", false},
               {"disk/INDE_D04.DTD", "disk/INDE_D04.DTD", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.place);
    MakeProject(2, 300, 1);
    Host.Data.Borings[0].core_photo_file_name = MakeContainer(u"one.cpd"_s, false);
    Host.NotWritten.clear();
    ClearErrors();
    const QString folder = Work.filePath(u"blocked/"_s + QString::fromLatin1(c.place).replace(u'/', u'-'));
    const QString target = QDir(folder).filePath(QString::fromLatin1(c.path));
    ASSERT_TRUE(QDir().mkpath(target + u"/blocked"_s));
    EXPECT_FALSE(c.check ? MakeCheckData(Host, folder) : MakeBoringFolder(Host, folder));
    const QString place = QString::fromLatin1(c.place);
    const QString source = QDir::toNativeSeparators(DtdFolder.filePath(QFileInfo(target).fileName()));
    EXPECT_EQ(Host.NotWritten, QStringList{place + u": "_s + source + u"のコピーに失敗しました (保存先がファイルではありません: "_s +
                                           ZrSystemErrorText(EISDIR) + u": "_s + QDir::toNativeSeparators(target) + u')'});
    EXPECT_EQ(ErrorMessages(), QStringList{DtdFolder.filePath(QFileInfo(target).fileName()) + u"のコピーに失敗しました"_s});
  }
}

TEST_F(DeliveryFolder, CancelledCorePicEditionLeavesPicEmptyAndFailsTheRun) {
  MakeProject(2, 400, 1);
  Host.Data.Borings[0].core_photo_file_name = MakeContainer(u"one.cpd"_s, false);
  TSelectCorePicVersionDialog::ModalHook = [](TSelectCorePicVersionDialog& dialog) { dialog.close(); };
  EXPECT_FALSE(MakeBoringFolder(Host, Out.path()));
  EXPECT_TRUE(QFileInfo(Out.filePath(u"BORING/PIC"_s)).isDir());
  EXPECT_EQ(QDir(Out.filePath(u"BORING/PIC"_s)).entryList(QDir::Files), QStringList());
  EXPECT_TRUE(QFileInfo::exists(Out.filePath(u"BORING/DRA/BRG0001.P21"_s)));
}

TEST_F(DeliveryFolder, CheckDataHoldsIndexDItsDtdAndABoringFolder) {
  MakeProject(2, 300, 2);
  Host.Data.SurveyName = u"県道改良調査"_s;
  Host.Data.AgencyName = u"土木事務所"_s;
  Host.Data.CompanyName = u"地質調査株式会社"_s;
  Host.Data.TecrisCode.SetValue(1234);
  Host.Data.GeodeticSystem = 1;
  ASSERT_TRUE(MakeCheckData(Host, Out.path()));
  EXPECT_EQ(ErrorMessages(), QStringList());
  EXPECT_EQ(TreeOf(Out.path()),
            QStringList({u"disk"_s, u"disk/BORING"_s, u"disk/BORING/BORING.XML"_s, u"disk/BORING/BRG0150.DTD"_s,
                         u"disk/BORING/DATA"_s, u"disk/BORING/DATA/BED0001.XML"_s, u"disk/BORING/DATA/BED0002.XML"_s,
                         u"disk/BORING/DATA/BED0300.DTD"_s, u"disk/BORING/DRA"_s, u"disk/BORING/DRA/BRG0001.P21"_s,
                         u"disk/BORING/DRA/BRG0002.P21"_s, u"disk/BORING/LOG"_s, u"disk/BORING/LOG/BRG0001.PDF"_s,
                         u"disk/BORING/LOG/BRG0002.PDF"_s, u"disk/INDEX_D.XML"_s, u"disk/INDE_D04.DTD"_s}));
  EXPECT_EQ(ZrReadFileBytes(Out.filePath(u"disk/INDE_D04.DTD"_s)), ZrReadFileBytes(DtdFolder.filePath(u"INDE_D04.DTD"_s)));
  TZrXmlNode document;
  ASSERT_TRUE(LoadBorXmlFile(Out.filePath(u"disk/INDEX_D.XML"_s), document));
  EXPECT_EQ(document.Encoding, kBorEncodingUtf8);
  TZrXmlNode* root = document.FindFirst(u"gyomudata"_s);
  ASSERT_NE(root, nullptr);
  const auto at = [root](const QString& a, const QString& b) { return root->FindFirst(a)->FindFirst(b)->Text; };
  EXPECT_EQ(at(u"基礎情報"_s, u"適用要領基準"_s), u"土木200805-01"_s);
  EXPECT_EQ(at(u"業務件名等"_s, u"業務名称"_s), u"県道改良調査"_s);
  EXPECT_EQ(at(u"場所情報"_s, u"測地系"_s), u"01"_s);
  EXPECT_EQ(at(u"発注者情報"_s, u"発注者機関コード"_s), u"00001234"_s);
  EXPECT_EQ(at(u"発注者情報"_s, u"発注者機関事務所名"_s), u"土木事務所"_s);
  EXPECT_EQ(at(u"受注者情報"_s, u"受注者名"_s), u"地質調査株式会社"_s);
}

TEST_F(DeliveryFolder, CheckDataGeodeticCodes) {
  const struct {
    int system;
    QString code;
  } cases[] = {{0, u"00"_s}, {2, u"02"_s}, {-1, QString()}, {5, u"99"_s}};
  MakeProject(2, 300, 1);
  for (const auto& entry : cases) {
    Host.Data.GeodeticSystem = entry.system;
    ASSERT_TRUE(MakeCheckData(Host, Out.path()));
    TZrXmlNode document;
    ASSERT_TRUE(LoadBorXmlFile(Out.filePath(u"disk/INDEX_D.XML"_s), document));
    EXPECT_EQ(document.FindFirst(u"gyomudata"_s)->FindFirst(u"場所情報"_s)->FindFirst(u"測地系"_s)->Text, entry.code)
        << entry.system;
  }
}

TEST_F(DeliveryFolder, CheckDataRefusalsWriteNothing) {
  const struct {
    const char* name;
    int agency;
    int version;
    bool cancel;
    QStringList messages;
  } cases[] = {
      {"400 cancelled", 2, 400, true, {}},
      {"kind 1", 1, 300, false, {}},
      {"kind -1", -1, 400, false, {}},
      {"unknown edition", 2, 210, false, {u"未対応のバージョンです"_s}},
  };
  for (const auto& entry : cases) {
    Messages.Clear();
    MakeProject(entry.agency, entry.version, 1);
    TSelIndexVerDialog::ModalHook = [](TSelIndexVerDialog& dialog) { dialog.close(); };
    const QString folder = Work.filePath(QString::fromLatin1(entry.name));
    EXPECT_FALSE(MakeCheckData(Host, folder)) << entry.name;
    EXPECT_FALSE(QFileInfo::exists(folder)) << entry.name;
    EXPECT_EQ(Messages.Texts(), entry.messages) << entry.name;
  }
}

TEST_F(DeliveryFolder, CheckDataAt400UsesTheChosenEdition) {
  MakeProject(2, 400, 1);
  TSelIndexVerDialog::ModalHook = [](TSelIndexVerDialog& dialog) { dialog.OkButton->click(); };
  TSelectCorePicVersionDialog::ModalHook = [](TSelectCorePicVersionDialog& dialog) { dialog.OkButton->click(); };
  ASSERT_TRUE(MakeCheckData(Host, Out.path()));
  EXPECT_TRUE(QFileInfo::exists(Out.filePath(u"disk/INDE_D08.DTD"_s)));
  TZrXmlNode document;
  ASSERT_TRUE(LoadBorXmlFile(Out.filePath(u"disk/INDEX_D.XML"_s), document));
  // The template's own standard stays at 400.
  EXPECT_EQ(document.FindFirst(u"gyomudata"_s)->FindFirst(u"基礎情報"_s)->FindFirst(u"適用要領基準"_s)->Text,
            u"土木201603-01"_s);
}

TEST_F(DeliveryFolder, TemplateWithoutPlaceIsListedAndNotSaved) {
  MakeProject(2, 300, 1);
  ASSERT_TRUE(ZrWriteFileBytes(DtdFolder.filePath(u"INDEX_D04.XML"_s), IndexTemplate(false, u"04"_s)));
  EXPECT_TRUE(MakeCheckData(Host, Out.path()));
  EXPECT_EQ(ErrorMessages(), QStringList({u"INDEX_D.XMLの作成に失敗しました(1000)"_s}));
  EXPECT_FALSE(QFileInfo::exists(Out.filePath(u"disk/INDEX_D.XML"_s)));
  EXPECT_TRUE(QFileInfo::exists(Out.filePath(u"disk/BORING/DATA/BED0001.XML"_s)));
  // A template that is there but does not load: the message, the disk folder and the DTD stay.
  ASSERT_TRUE(ZrWriteFileBytes(DtdFolder.filePath(u"INDEX_D04.XML"_s), "<?xml version=\"1.0\"?><gyomudata"));
  const QString folder = Work.filePath(u"nothing"_s);
  EXPECT_FALSE(MakeCheckData(Host, folder));
  ASSERT_FALSE(Messages.Texts().isEmpty());
  EXPECT_EQ(Messages.Texts().last(), u"INDEX_D.XMLの設定ファイルがインストールされていません"_s);
  EXPECT_EQ(TreeOf(folder), QStringList({u"disk"_s, u"disk/INDE_D04.DTD"_s}));
}

TEST(DeliveryNumbers, PatternGivesAtLeastFourDigits) {
  EXPECT_EQ(FormatDeliveryNumber(u"BED"_s, 4, 3), u"BED0003"_s);
  EXPECT_EQ(FormatDeliveryNumber(u"BRG"_s, 4, 12), u"BRG0012"_s);
  EXPECT_EQ(FormatDeliveryNumber(u"BRG"_s, 4, 12345), u"BRG12345"_s);
  EXPECT_EQ(FormatDeliveryNumber(u"C0001"_s, 3, 1000), u"C00011000"_s);
}

}  // namespace
