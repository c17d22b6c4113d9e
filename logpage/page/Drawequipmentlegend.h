#pragma once
// The borehole-equipment legend (legend items 15 to 18): up to four keys side by side for the
// marks of the equipment columns: the kinds of wall protection (old log types only), the
// groundwater-logging marks, the protection-tube marks and the measuring-equipment symbols.

struct TDrawLegends;

// Each key shows with its item and its shown column (wall protection: pore_protection on an
// old log type; groundwater logging: groung_water_method with the groundwater graph shown;
// protection tube: protection_tube; measuring equipment: mesuring_equipment); a key that does
// not show leaves its place to the next. As tall as the tallest key below the titles' 300 /
// 400; y stays when none shows. Reads the layout only, never the document.
void DrawBoreholeEquipmentLegend(const TDrawLegends& legends, int x, int& y);
