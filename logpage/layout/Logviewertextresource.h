#pragma once
// The fixed texts of a printed log, in Japanese and in English, read by row number from the
// table of the output language in force. The output language and the English style are
// program-wide values of the main thread: Japanese and style 0 at start. The style takes
// effect at the next SetOutputLanguage, which switches every table at once.
//
// The texts are the printed captions exactly: ideographic spaces (U+3000), runs of blanks,
// trailing blanks and misspellings included. A row outside a table gives the empty text.

#include <QString>

// 1 Japanese, any other value English (stored as given).
void SetOutputLanguage(int language);
int GetOutputLanguage();
// 1 English style 1 (short captions, "Symbol" wording), any other value style 0.
void SetEnglishStyle(int style);
int GetEnglishStyle();

// Texts by row.
QString GetTitleBlockText(int index);            // 53 rows
QString GetSurveyPurposeText(int index);         // 56
QString GetSurveyTargetText(int index);          // 23
QString GetColumnHeaderText(int index);          // 121, English by style
QString GetSlideColumnCaption(int index);        // 48 column kinds, English by style
QString GetColumnGroupText(int index);           // 2
QString GetRelativeDensityText(int index);       // 5
QString GetSoilHardnessText(int index);          // 5
QString GetRelativeConsistencyText(int index);   // 5
QString GetBoreProtectionText(int index);        // 3
QString GetDrillingFluidText(int index);         // 5
QString GetSamplingMethodText(int index);        // 17
QString GetSamplerText(int index);               // 5
QString GetTestNameText(int index);              // 5
QString GetLegendCaptionText(int index);         // 15
QString GetSoilLegendText(int index);            // 53
QString GetFaultZoneText(int index);             // 8
QString GetDensityLegendText(int index);         // 16
QString GetJudgementLegendText(int index);       // 16
QString GetBoreWallLegendText(int index);        // 14
QString GetWaterLegendText(int index);           // 4
QString GetSamplingLegendText(int index);        // 2
QString GetTubeBitLegendText(int index);         // 15
QString GetWallProtectionLegendText(int index);  // 14

// Column captions of the old log styles (48 kinds, English by style); the rock log of the
// old edition (log type 1) has its own caption of the layer name column (kind 5).
QString GetOldColumnCaption(int kind, int logType);
// Column captions of the 2015 log styles (48 kinds, English by style); the pattern and layer
// name columns (kinds 4 and 5) are captioned by log type.
QString Get2015ColumnCaption(int kind, int logType);

// The log title of a log type code; any other value (0, combinations) the general title.
QString GetLogTitleText(int logType);
// The SPT hammer drop method of a code 1 to 4 with isOther false; any other code gives
// "other/unknown" with isOther true.
QString GetHammerDropText(int code, bool& isOther);
// "minutes after" of the groundwater logging column.
QString GetMinutesAfterText();
