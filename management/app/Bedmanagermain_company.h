#pragma once
// The company page "調査業者情報" of Siteboard's main window (the members of TBedManagerMainForm
// defined in Bedmanagermain_company.cpp): the survey company with its telephone and the chief
// engineer with his registration number for the whole project, and per boring the four
// engineers of the exchange format with their numbers. The company and engineer lists learn
// every name typed or picked, with the role's qualification and the number typed for it.

#include <QString>

namespace bedmanager {

// The engineer list's qualification index of a role of the page (-2 the chief engineer, 2 to 5
// the grid's name columns); -1 for any other role.
int QualificationOfRole(int role);

// A registration number as the engineer list keeps it: plain decimal digits of the whole number
// the text reads as ("0012" becomes "12"); empty when the text is no whole number.
QString LearnedRegistrationNumber(const QString& text);

}  // namespace bedmanager
