/*
 * Forwards the main window's map requests to the map and conversion windows and keeps no state
 * itself.
 */
#include "Bedmanagermaplink.h"

#include "ConvertCoodinateFrm.h"
#include "MapViewFrm.h"

#include <QAction>
#include <QPointer>

bool RefreshPositionMap(const TBedManagerData& project) { return ShowBoringsOnMap(project); }
bool ShowPositionMap(QWidget* owner, const TBedManagerData& project) { return ShowBoringMap(project, owner); }

void ConnectConvertCoodinateMenu(QAction* item, QWidget* owner) {
  if (!item) return;
  // Becomes null when the owner is destroyed, so a later trigger opens nothing.
  QPointer<QWidget> form(owner);
  QObject::connect(item, &QAction::triggered, item, [form] {
    if (form) ShowConvertCoodinateForm(form);
  });
  item->setEnabled(true);
}
