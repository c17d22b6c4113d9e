#include "TakeoffFixture.h"

#include <gtest/gtest.h>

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
