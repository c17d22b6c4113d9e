#pragma once
// What Photowarp holds of each opened photograph: the picture as read from its file, the
// picture as last corrected and the corners that say how to correct it, in three parallel
// lists, and the build of the corrected picture (the box rectified, optionally the lid or
// blackboard rectified too and stacked on top of it).

#include "Varenimagestreamlist.h"

#include <QPoint>
#include <QString>

#include <cstdint>
#include <vector>

// The corners and options of one photograph. Corners are photograph pixels, in the order top
// left, top right, bottom right, bottom left; lid corners 2 and 3 form the hinge edge.
class TTransformControlPoint {
 public:
  virtual ~TTransformControlPoint() = default;

  QString FileName;
  QPoint BoxCorners[4];
  QPoint LidCorners[4];
  bool BuildLid = false;     // "フタ・黒板の変形も修正"
  bool CommonHinge = true;   // "ヒンジ部長さは共通"
  std::int32_t LidHeight = 0;  // lid part at the top of the last built picture; 0 without lid
  // The corrected entry holds a build from the corners as they were at the last build attempt;
  // false before the first build and after a failed one.
  bool Corrected = false;
};

class TImageTransData {
 public:
  static constexpr std::int32_t NoValue = varen::TImageStreamList::NoValue;

  TImageTransData();
  ~TImageTransData();

  // The photograph's index, or NoValue for a file that cannot be read or is neither a JPEG nor
  // a bitmap file (nothing is then added to any list).
  std::int32_t AddImageFile(const QString& path);
  // Stores the flag; set, the lid's hinge corners move onto the box's top corners.
  static void SetCommonHinge(TTransformControlPoint& record, bool flag);
  // Rectifies the photograph into its corrected entry. False (the entry left as it was) for an
  // index outside the lists, a picture that does not decode, a missing projection library or
  // a failed projection or lid draw.
  bool BuildCorrected(std::int32_t index);

  int Count() const { return static_cast<int>(ControlPoints.size()); }

  varen::TImageStreamList Sources;
  varen::TImageStreamList CorrectedImages;
  std::vector<TTransformControlPoint> ControlPoints;
  // Where the projection library is loaded from; empty: the program's own folder.
  QString LibraryFolder;
};
