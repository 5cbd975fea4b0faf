#pragma once

#include <QString>

#include <string>

namespace kv {

// The texts that the four interval tables (lithology, samples, ground water, consistency) share.

extern const QString kDepthPattern;   ///< a depth as typed: up to eight digits, then up to two decimals
extern const QString kIgeNamePattern; ///< one to seven word characters
extern const QString kDateCellFormat; ///< "dd.MM.yyyy", the date of a table cell

extern const QString kDepthColumnTitle; ///< "Глубина"
extern const QString kIgeColumnTitle;   ///< "ИГЭ"

extern const std::wstring kDepthNotDeeperText;     ///< a depth not below the one above it
extern const std::wstring kDepthBelowBoreholeText; ///< a depth below the borehole's bottom
extern const std::wstring kDeleteRecordQuestion;
extern const std::wstring kDeleteRecordFailedText;
extern const std::wstring kEmptyRecordText;       ///< "Пустая запись!!!"
extern const std::wstring kEmptyRecordChosenText; ///< "Нельзя выбрать <пустую> запись!"
extern const std::wstring kEmptyRecordAddedText; ///< "Нельзя добавить <пустую> запись!"
extern const std::wstring kProjectWithoutLithologyText;
extern const std::wstring kPointWithoutLithologyText; ///< followed by the point name

extern const QString kResearchIntervalCaption;
extern const QString kResearchDateCaption;
extern const QString kDatabaseCaption;

} // namespace kv
