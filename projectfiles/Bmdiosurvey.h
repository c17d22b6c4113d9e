#pragma once
// The survey-level children of `BORING`: the creator software (ソフトウェア情報), the applied
// guideline and the publication flag (基礎情報), the survey, agency, company and elevation
// groups that only the project form carries, the local coordinate definitions and the
// project's comments.

#include <QString>

#include "Bmdiofile.h"

class TZrXmlNode;

// The guideline text of 適用要領基準 for the agency, BRG version and exchange version.
QString BmdGuidelineText(std::int32_t agencyKind, std::int32_t brgVersion, std::int32_t exchangeVersion);

void ReadBmdBasicInfo(TBmdReadContext& context, TZrXmlNode* basicInfo);
void ReadBmdSurveyElements(TBmdReadContext& context, TZrXmlNode* root);
void ReadBmdCoordinateDefinitions(TBmdReadContext& context, TZrXmlNode* definitions);
void ReadBmdComments(TBmdReadContext& context, TZrXmlNode* root);

void WriteBmdSoftwareInfo(const TBmdWriteContext& context, TZrXmlNode* root);
void WriteBmdBasicInfo(const TBmdWriteContext& context, TZrXmlNode* root);
void WriteBmdSurveyElements(const TBmdWriteContext& context, TZrXmlNode* root);
void WriteBmdCoordinateDefinitions(const TBmdWriteContext& context, TZrXmlNode* root);
void WriteBmdComments(const TBmdWriteContext& context, TZrXmlNode* root);
