#pragma once

#include <string>

namespace kv {

// Panels and toolbars of the longitudinal and cross profile modes.
extern const std::wstring kProfileLoadCaption;
extern const std::wstring kProfileFileCaption;
extern const std::wstring kProfileGeologyFileCaption;
/// The file filter of both profile drawing dialogs.
extern const std::wstring kProfileFileFilter;
extern const std::wstring kGeologyLayerNamesCaption;
extern const std::wstring kLongitudinalInformsCaption;
extern const std::wstring kCrossInformsCaption;
extern const std::wstring kShowHideInformsCaption;
extern const std::wstring kZoomPicketsCaption;
extern const std::wstring kPlaceBoreholesCaption;
extern const std::wstring kDrawGeologyCaption;
/// "в формате" stands twice, as it always has.
extern const std::wstring kPickPointCaption;
extern const std::wstring kCreateInformCaption;
extern const std::wstring kDeleteInformCaption;
extern const std::wstring kSelectAllInformsCaption;
extern const std::wstring kCreateFaultCaption;
extern const std::wstring kDeleteFaultCaption;

// Values of the property grid of an information record.
extern const std::wstring kNewRecordName;
extern const std::wstring kBoreholesChosenValue;
extern const std::wstring kBoreholesNotChosenValue;
extern const std::wstring kCurveChosenValue;
extern const std::wstring kCurveNotChosenValue;
extern const std::wstring kNoProfileWindowValue;
/// The picket of a record whose picket text is empty.
extern const std::wstring kZeroPicketText;
/// Appended to a picket text that holds no "+".
extern const std::wstring kZeroPlusText;
extern const std::wstring kScalePrefix;
extern const std::wstring kBoreholesAssignedValue;
extern const std::wstring kBoreholesNotAssignedValue;
/// Followed by a fault's number, counted from 0.
extern const std::wstring kFaultPrefix;

// Messages of the profile modes.
extern const std::wstring kProfileLoadError;
/// A profile drawing whose model space holds no block reference: there is nothing to bind.
extern const std::wstring kNoProfileBlocksMessage;
/// "Профиль " + name + `kProfileExistsSuffix`.
extern const std::wstring kProfileNamePrefix;
extern const std::wstring kProfileExistsSuffix;
extern const std::wstring kNewProfileExistsMessage;
extern const std::wstring kChooseProfileWindowMessage;
extern const std::wstring kChooseWindowNotFaultMessage;
extern const std::wstring kChooseFaultNotWindowMessage;
extern const std::wstring kChooseFaultMessage;
extern const std::wstring kDeleteProfileWindowQuestion;
extern const std::wstring kDeleteFaultQuestion;

// Messages of reading the information records.
extern const std::wstring kInformsUndefinedMessage;
extern const std::wstring kChooseInformMessage;
extern const std::wstring kInvalidInformIdMessage;
extern const std::wstring kSetInformValuesMessage;
extern const std::wstring kSetFaultInformsMessage;
extern const std::wstring kNoFaultBoreholesMessage;
extern const std::wstring kReliefBlockIdError;
extern const std::wstring kFaultCurveIdError;
extern const std::wstring kHorizontalScaleError;
extern const std::wstring kVerticalScaleError;
extern const std::wstring kStartPicketError;
extern const std::wstring kStartPicketModelError;
extern const std::wstring kStartMarkError;
extern const std::wstring kStartMarkModelError;
extern const std::wstring kPicketNumberMissingMessage;
extern const std::wstring kAbsoluteMarkMissingMessage;

// The picket caption of a point: "Пикет: " picket " ; " "отметка: " mark.
extern const std::wstring kPicketUndefinedText;
/// The picket or the mark while its value cannot be given.
extern const std::wstring kUndefinedValueText;
extern const std::wstring kPicketCaptionPrefix;
extern const std::wstring kMarkCaptionPrefix;

} // namespace kv
