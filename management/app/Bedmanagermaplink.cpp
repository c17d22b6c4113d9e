#include "Bedmanagermaplink.h"

#include "ConvertCoodinateFrm.h"

#include <QAction>
#include <QPointer>

bool RefreshPositionMap(const TBedManagerData&) { return true; }  // no map window yet
bool ShowPositionMap(QWidget*, const TBedManagerData&) { return true; }  // no map window yet

void ConnectConvertCoodinateMenu(QAction* item, QWidget* owner) {
  if (!item) return;
  QPointer<QWidget> form(owner);
  QObject::connect(item, &QAction::triggered, item, [form] {
    if (form) ShowConvertCoodinateForm(form);
  });
  item->setEnabled(true);
}
