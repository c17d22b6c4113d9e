#pragma once
// Reading the core and drilling sections of コア情報: the six depth classes of the core and the
// crushing-degree ranges, the basic and extra judgement tables, fault and fracture zones,
// water levels and daily drilling progress with casing bottoms, hole diameter and wall
// protection, protection pipes, measuring equipment, the core drilling records (whole in the
// extended form, as drilling speeds and core recoveries in the public form), core lengths with
// RQD, and core masses.
//
// An element that lacks a required child is reported ("<child>は必須です") and passed over; the
// later elements of its section are still read and the section's closing steps still run. Such
// a reader then gives false, otherwise true.

#include <QString>

#include <vector>

#include "Bedioreaddata.h"

// ---- core classes and judgement tables ------------------------------------------------------

// Entries N with N_下端深度 and the code N_N (the code is asked for up to 2.10).
bool ReadDepthClasses(TBedSectionContext& context, TBorElementReader& data, const QString& name,
                      std::vector<TDepthIntObject>& classes);
// Entries N with N_上端深度, N_下端深度 and the code N_N.
bool ReadRangeClasses(TBedSectionContext& context, TBorElementReader& data, const QString& name,
                      std::vector<TRangeDepthIntObject>& classes);
// 破砕度: the range entries, the warning below 4.00, then entries without a lower depth are
// dropped (one message through the message switch) and missing upper depths are filled in
// from the entry before.
bool ReadCrushingDegrees(TBedSectionContext& context, TBorElementReader& data);
bool ReadRockClasses(TBedSectionContext& context, TBorElementReader& data);  // 岩級区分

// Rows T with T_コード, T_記号, T_区分 and T_説明 (the last two asked for up to 2.01).
bool ReadJudgementTableRows(TBedSectionContext& context, TBorElementReader& data, const QString& name,
                            std::vector<TBoringLogTable>& table);
// Tables T with their item names T_項目名 and rows T_判定.
bool ReadExtraJudgementTables(TBedSectionContext& context, TBorElementReader& data, const QString& name,
                              std::vector<TExtraTable>& tables);
bool ReadCrushingJudgementTable(TBedSectionContext& context, TBorElementReader& data);   // 破砕度判定表
bool ReadRockClassJudgementTable(TBedSectionContext& context, TBorElementReader& data);  // 岩級区分判定表

// ---- faults --------------------------------------------------------------------------------

// 断層区分 (1.10) or 断層破砕帯区分.
bool ReadFaultZones(TBedSectionContext& context, TBorElementReader& data);
// The property code of a property text (1 to 7), or -1 when the text is none of them.
std::int32_t FaultPropertyCodeOfText(const QString& text);

// ---- water levels and drilling progress ------------------------------------------------------

bool ReadWaterLevels(TBedSectionContext& context, TBorElementReader& data);         // 孔内水位
bool ReadWaterLevels110(TBedSectionContext& context, TBorElementReader& data);      // 孔内水位, 1.10
bool ReadDrillingProgress(TBedSectionContext& context, TBorElementReader& data);    // 掘削工程 / 削孔工程
bool ReadDrillingProgress110(TBedSectionContext& context, TBorElementReader& data); // 掘削工程, 1.10

// Takes the first occurrence of `word` out of `text` (with one comma or "・" right behind it,
// and 清水 and 泥水 with a 位 right behind them) and gives `value`; 0 and the text unchanged
// when the word does not occur.
std::int32_t TakeOutWord(QString& text, const QString& word, std::int32_t value);
// The water-level type code that the remark of a public 4.00 file spells out; the words are
// taken out of the remark, and a remainder of blanks and commas only becomes empty.
std::int32_t DecodeWaterLevelType(QString& remark);

// ---- hole protection, protection pipes, measuring equipment --------------------------------

bool ReadHoleProtection(TBedSectionContext& context, TBorElementReader& data);     // 孔径孔壁保護
bool ReadHoleProtection110(TBedSectionContext& context, TBorElementReader& data);  // with the drilling fluid
bool ReadProtectionTubes(TBedSectionContext& context, TBorElementReader& data);    // 保孔管
bool ReadMeasuringEquipment(TBedSectionContext& context, TBorElementReader& data); // 計測機器

// ---- core drilling --------------------------------------------------------------------------

bool ReadCoreDrillingInfo(TBedSectionContext& context, TBorElementReader& data);  // extended: コア掘進情報
bool ReadDrillingSpeeds(TBedSectionContext& context, TBorElementReader& data,
                        std::vector<TDepthIntObject>& speeds);  // public: 掘進速度 / 削孔速度
bool ReadCoreRecoveries(TBedSectionContext& context, TBorElementReader& data,
                        std::vector<TDepthIntObject>& recoveries);  // public: コア採取率
// Rebuilds the core drilling list from the public form's speeds and recoveries, joined by depth.
bool MergeCoreDrillingInfo(TBedSectionContext& context, std::vector<TDepthIntObject>& speeds,
                           std::vector<TDepthIntObject>& recoveries);
bool ReadTubeBits(TBedSectionContext& context, TBorElementReader& data);            // コアチューブビット
bool ReadPressingConditions(TBedSectionContext& context, TBorElementReader& data);  // 給圧条件
bool ReadRotationSpeeds(TBedSectionContext& context, TBorElementReader& data);      // 回転数
bool ReadWaterSupplies(TBedSectionContext& context, TBorElementReader& data);       // 送水条件

// ---- core length, RQD, core mass -------------------------------------------------------------

bool ReadCoreLengthInfo(TBedSectionContext& context, TBorElementReader& data);  // extended: コア長情報
bool ReadMaxCoreLengths(TBedSectionContext& context, TBorElementReader& data,
                        std::vector<TDepthIntObject>& lengths);  // public: 最大コア長
bool ReadRQDs(TBedSectionContext& context, TBorElementReader& data,
              std::vector<TDepthIntObject>& rqds);  // public: RQD
// Rebuilds the core length list from the public form's maximum core lengths and RQD values.
bool MergeCoreLengthInfo(TBedSectionContext& context, std::vector<TDepthIntObject>& lengths,
                         std::vector<TDepthIntObject>& rqds);
bool ReadCoreMasses(TBedSectionContext& context, TBorElementReader& data);  // 4.00: コア質量
