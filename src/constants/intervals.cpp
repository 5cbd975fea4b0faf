#include "constants/intervals.h"

namespace kv {

// ASCII digits only: the validator matches with Unicode properties, where "\d" takes every script's
// digits, which no number reader reads.
const QString kDepthPattern = QStringLiteral("([0-9]{1,8})?([,.][0-9]{1,2})?");
// The word characters of Windows-1251, in which the project file stores its texts: ASCII letters,
// digits and the underscore, the Cyrillic letters of the code page and the micro sign.
const QString kIgeNamePattern =
    QStringLiteral("[0-9A-Za-z_\\x{00B5}\\x{0401}-\\x{040C}\\x{040E}-\\x{044F}\\x{0451}-\\x{045C}\\x{045E}"
                   "\\x{045F}\\x{0490}\\x{0491}]{1,7}");
const QString kDateCellFormat = QStringLiteral("dd.MM.yyyy");

const QString kDepthColumnTitle = QStringLiteral("Глубина");
const QString kIgeColumnTitle = QStringLiteral("ИГЭ");

const std::wstring kDepthNotDeeperText = L"Последующая глубина должна быть БОЛЬШЕ предыдущей!";
const std::wstring kDepthBelowBoreholeText = L"Последующая глубина не должна быть БОЛЬШЕ глубины скважины!";
const std::wstring kDeleteRecordQuestion = L"Удалить выбранную запись?";
const std::wstring kDeleteRecordFailedText = L"Ошибка при удалении записи!";
const std::wstring kEmptyRecordText = L"Пустая запись!!!";
const std::wstring kEmptyRecordChosenText = L"Нельзя выбрать <пустую> запись!";
const std::wstring kEmptyRecordAddedText = L"Нельзя добавить <пустую> запись!";
const std::wstring kProjectWithoutLithologyText = L"Необходимо задать данные для литологии!";
const std::wstring kPointWithoutLithologyText = L"Нет данных литологии для точки: ";

const QString kResearchIntervalCaption = QStringLiteral("Интервал исследований:");
const QString kResearchDateCaption = QStringLiteral("Изыск.:");
const QString kDatabaseCaption = QStringLiteral("БД");

} // namespace kv
