#include "Cnbedmanagermain.h"

#include "Bedmanagermain.h"
#include "ConvertCoodinateFrm.h"

namespace {

TBedManagerMainForm*& MainForm() {
  static TBedManagerMainForm* form = nullptr;
  return form;
}

}  // namespace

bool GetMainFormCoodinatePositions(std::vector<TCoodinate>& latitudes, std::vector<TCoodinate>& longitudes) {
  TBedManagerMainForm* form = MainForm();
  return form && form->GetCoodinatePositions(latitudes, longitudes);
}

bool GetMainFormLocalCoodinateXY(std::vector<TFixFloat>& xs, std::vector<TFixFloat>& ys) {
  TBedManagerMainForm* form = MainForm();
  return form && form->GetLocalCoodinateXY(xs, ys);
}

void RegisterBedManagerMainForm(TBedManagerMainForm* form) {
  MainForm() = form;
  TConvertCoodinateServices services;
  if (form) {
    services.GetMainFormCoodinatePositions = &GetMainFormCoodinatePositions;
    services.GetMainFormLocalCoodinateXY = &GetMainFormLocalCoodinateXY;
  }
  RegisterConvertCoodinateServices(services);
}

TBedManagerMainForm* BedManagerMainForm() { return MainForm(); }
