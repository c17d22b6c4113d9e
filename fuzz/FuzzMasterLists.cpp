// The master lists kept as JSON in the data folder: the ordering agencies (GEV_Agency.dat), the
// companies (GEV_Company.dat) and the drilling machines, engines and pumps (GEV_Machine.dat).
// The first byte chooses the list; the rest is its file, read as the programs load it.
#include "Agencydata.h"
#include "Companydata.h"
#include "Machinedata.h"
#include "Zrerror.h"

#include <QDir>

#include <cstddef>
#include <cstdint>

#include "FuzzSettingStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString folder = FuzzSettingStore() + QStringLiteral("/personal");
  SetShowErrorMessage(false);
  ClearErrors();
  if (size == 0) return 0;
  auto put = [&](const char* name) {
    QFile f(QDir(folder).filePath(QString::fromLatin1(name)));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
      f.write(reinterpret_cast<const char*>(data + 1), static_cast<qint64>(size - 1));
  };
  switch (data[0] % 3) {
    case 0: {
      put("GEV_Agency.dat");
      TAgencys list;
      list.LoadFromFile(false);
      break;
    }
    case 1: {
      put("GEV_Company.dat");
      TCompanys list;
      list.LoadFromFile(false);
      break;
    }
    default: {
      put("GEV_Machine.dat");
      TMachines list;
      list.LoadFromFile(false);
      break;
    }
  }
  ClearErrors();
  return 0;
}
