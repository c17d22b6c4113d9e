#pragma once
// The graph-test column of a log: the SPT column, the Lugeon, groundwater logging and PS
// graphs and the two in-situ test graphs side by side, with the options shared by several of
// them (SPT combined with Lugeon or PS, the permeability unit, the number form of borehole
// loading results, the tests in the first in-situ graph's depth part). Stored as the object
// "graph_tests" of the layout file.

#include "Viewerblanksetting.h"
#include "Viewergroundwatersetting.h"
#include "Viewerlugeonsetting.h"
#include "Viewerpssetting.h"
#include "Viewersptsetting.h"

#include <cstdint>

class TZrJsonObject;

// Unit of the printed coefficients of permeability ("permeability_unit").
enum TPermeabilityUnit : std::int32_t {
  puDefault = 0,  // "default": as the log standard prescribes
  puCm = 1,       // "cm": cm/sec
  puM = 2,        // "m": m/sec
};

class TGraphTestsSetting {
 public:
  TViewerSptSetting spt;                  // "spt_setting"
  TViewerLugeonSetting lugeon;            // "lugeon_setting"
  TViewerGroundwaterSetting groundwater;  // "groundwater_setting"
  TViewerPsSetting ps;                    // "ps_setting"
  TViewerBlankSetting blank1;             // "blank_setting1"
  TViewerBlankSetting blank2;             // "blank_setting2"
  bool combine_spt_lugeon = false;        // SPT and Lugeon drawn as one column
  bool combine_spt_ps = false;            // SPT and PS drawn as one column
  std::int32_t permeability_unit = puDefault;  // TPermeabilityUnit
  bool pore_loading_exp = true;           // "pore_loading_value_type": "exp", else "float"
  bool show_tests_in_blank1 = false;

  // The six blocks from their objects (a missing key or a member that is no object leaves a
  // block as it was), the two combine flags over the current values, the SPT style made
  // simple when either is set, the permeability unit and the loading form set anew from
  // their words ("cm", "m"; "float"), the last flag over its value. False, changing nothing,
  // without an object; a member of the wrong kind throws the JSON model's exception and
  // leaves the setting as it was.
  bool ReadJson(const TZrJsonObject* json);
  // The six blocks as objects, then the five options; false without an object.
  bool WriteJson(TZrJsonObject* json) const;

  // Spreads the change to a new total width over the graphs the column shows (SPT when shown
  // or combined, Lugeon and PS unless combined, groundwater, the two in-situ graphs): each
  // gets (new - total) / n truncated toward zero, the last one the remainder as well, and
  // rescales its inner widths through its Resize (PS its SetWidth). No graph counted, or the
  // current total, changes nothing.
  void SetWidth(std::int32_t newWidth);

  bool operator==(const TGraphTestsSetting&) const = default;
};
