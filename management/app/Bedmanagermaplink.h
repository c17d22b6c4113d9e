#pragma once
// The main window's road to the survey map windows: the position map (the one map window of
// the program) and the coordinate conversion window, which opens from the Function menu.

class QAction;
class QWidget;
class TBedManagerData;

// Hands the project's boring positions to the position map when it exists and is showing;
// nothing otherwise. True.
bool RefreshPositionMap(const TBedManagerData& project);
// "調査位置の確認": the position map, owned by the main window `owner`, over the project's
// borings, fitted into the view. True.
bool ShowPositionMap(QWidget* owner, const TBedManagerData& project);

// Makes the menu item "座標変換(&V)" open the one coordinate conversion window, owned by the
// main window `owner`, and enables it.
void ConnectConvertCoodinateMenu(QAction* item, QWidget* owner);
