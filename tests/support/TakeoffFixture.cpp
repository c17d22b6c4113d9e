/*
 * Loads sample borehole logs into one accumulate document for tests, either the four logs together
 * or a single log whose last hole diameter is blanked in a copy. Both builders hand the same
 * setting object to the loader, append the record to its datas and sort once the loading is done,
 * while a message recorder answers Ok.
 */
#include "TakeoffFixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "Accumulatedata.h"
#include "Loadaccumulatedata.h"
#include "ZrMessage.h"
#include "ZrTestSupport.h"

using namespace Qt::Literals::StringLiterals;

QStringList TakeoffFixtureFiles() {
  return {u"BOREHOLE_FUKUI_18000230751502402-BED0001.xml"_s, u"BOREHOLE_FUKUI_18000231551801418-BED0002.xml"_s,
          u"BOREHOLE_SHIGA_VER4_201836404006-BED0005.xml"_s, u"BOREHOLE_FUKUI_18000231551203996-BED0003.xml"_s};
}

QString TakeoffFixturePath(const QString& fileName) { return ZrTestDataPath(u"boring-xml/"_s + fileName); }

TBedAccumulateSettingData MakeTakeoffFixture() {
  // The standard laboratory-test file is not installed for the tests; its note is answered here.
  TZrMessageRecorder quiet(ZrMsgOk);
  TBedAccumulateSettingData setting;
  for (const QString& name : TakeoffFixtureFiles()) {
    TAccumulateData data;
    if (LoadAccumulateDataFromFile(TakeoffFixturePath(name), data, setting))
      setting.datas.push_back(std::move(data));
    else
      ADD_FAILURE() << "the sample does not load: " << name.toStdString();
  }
  setting.SortDatas();
  return setting;
}

QString WriteDiameterlessSample(const QString& folder) {
  const QString name = u"BOREHOLE_FUKUI_18000231551203996-BED0003.xml"_s;
  QFile in(TakeoffFixturePath(name));
  EXPECT_TRUE(in.open(QIODevice::ReadOnly));
  QByteArray bytes = in.readAll();
  const QByteArray full = QStringLiteral(u"<孔径孔壁保護_孔径>66</孔径孔壁保護_孔径>").toUtf8();
  // Searching backwards for the UTF-8 bytes finds the last record that holds exactly 66, so
  // earlier records of that diameter keep theirs.
  const qsizetype last = bytes.lastIndexOf(full);
  EXPECT_GT(last, 0);
  bytes.replace(last, full.size(), QStringLiteral(u"<孔径孔壁保護_孔径></孔径孔壁保護_孔径>").toUtf8());
  const QString path = QDir(folder).filePath(name);
  QFile out(path);
  EXPECT_TRUE(out.open(QIODevice::WriteOnly));
  // The destructor of `out` flushes and closes the file on return, so the bytes are in place
  // before the caller loads the path.
  out.write(bytes);
  return path;
}

TBedAccumulateSettingData MakeDiameterlessFixture(const QString& folder) {
  TZrMessageRecorder quiet(ZrMsgOk);
  TBedAccumulateSettingData setting;
  TAccumulateData data;
  EXPECT_TRUE(LoadAccumulateDataFromFile(WriteDiameterlessSample(folder), data, setting));
  setting.datas.push_back(std::move(data));
  setting.SortDatas();
  return setting;
}
