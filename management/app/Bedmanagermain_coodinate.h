#pragma once
// The position page "位置情報" of Siteboard's main window (the members of TBedManagerMainForm
// defined in Bedmanagermain_coodinate.cpp): the geodetic system of the project, and per boring
// the survey location, latitude and longitude in degrees, minutes and seconds, how the position
// was obtained and how precisely it was read. The codes and the items of its lists, which follow
// the selected standard, are the free functions below.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class QObject;

class TAdvStringGrid;

namespace bedmanager {

// While a page is set up or shown, the moves of its grid's current cell do not reach the page's
// selection handler (hint, input method, the remembered text): it waits for the user's own.
class TQuietSelection {
 public:
  explicit TQuietSelection(TAdvStringGrid* grid);
  ~TQuietSelection();
  TQuietSelection(const TQuietSelection&) = delete;
  TQuietSelection& operator=(const TQuietSelection&) = delete;

 private:
  TAdvStringGrid* FGrid;
  std::function<void(QObject*, int, int, bool&)> FHandler;
};

// The geodetic system items for a standard's version and ministry code.
QStringList GeodeticSystemItems(int version, int agencyKind);
// The combo item of a geodetic code under that standard, -1 when it offers none; and back.
int GeodeticSystemItemOfCode(int code, int version, int agencyKind);
int GeodeticSystemCodeOfItem(int item, int version, int agencyKind);

// The acquisition-method items (three below version 210, four from it on) and their codes
// (1, 2, 9, or 1, 2, 3, 9 for versions above 201): -1 both ways when there is none.
QStringList AcquisitionMethodItems(int version);
int AcquisitionItemOfCode(int code, int version);
int AcquisitionCodeOfItem(int item, int version);

// The reading-precision items; the stored value is the item's index.
QStringList ReadingAccuracyItems();

}  // namespace bedmanager
