#pragma once

#include "cad/cad_write_column_controller.h"
#include "constants/settings_keys.h"
#include "geology/columns/column_calc_controller.h"
#include "model/project/db_project.h"
#include "platform/drawing/host/cad_host.h"
#include "plugins/sheets/bodies/bodies_drawing.h"
#include "plugins/sheets/section/section_sheet.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace kv::test::conventions {

inline const std::wstring kLines = L"Разрез_линии";
inline const std::wstring kHatches = L"Разрез_штриховка";
inline const std::wstring kTexts = L"Разрез_текст";
inline const std::wstring kSection = L"Разрез: 1 - 1'";

// The settings and the progress record of the sheet steps' tests.
using bodies::RecordedProgress;
using bodies::SheetSettings;

/// A text as written, with the box the CAD host sets it in.
struct WrittenText
{
    QString type;
    QString text;
    QString layer;
    QString style;
    double x = 0;
    double y = 0;
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

/// A straight piece of a line, a polyline or a circle's box.
struct Stroke
{
    double x1, y1, x2, y2;
};

/// What a conventions column drawing holds, read by ezdxf: the texts (their boxes measured by the
/// program's CAD host, as they are set), the strokes of lines and polylines, the hatches and every
/// entity's points.
struct ReadDrawing
{
    std::vector<WrittenText> texts;
    std::vector<Stroke> strokes;
    std::vector<QJsonObject> entities;
    QJsonArray errors;

    std::vector<QJsonObject> ofType(const QString& type) const
    {
        std::vector<QJsonObject> found;
        for (const QJsonObject& entity : entities)
            if (entity["type"].toString() == type)
                found.push_back(entity);
        return found;
    }
};

/// The project of a section of two boreholes through four IGEs, two of them with a unit of the
/// stratigraphic column, the conventions column calculated by the product's own column calculation
/// and written through the real CAD writer and the program's own CAD host into a DXF.
struct ConventionsDrawing : testing::Test
{
    QTemporaryDir folder;
    SheetSettings settings;
    DBProject project;
    RecordedProgress progress;
    SheetLayers layers{kLines, kHatches, kTexts, L"Разрез_график", false};
    QString path;
    int drawings = 0;

    void SetUp() override;
    void TearDown() override { unregisterCadHost(); }

    /// Gives the IGE a unit of the stratigraphic column with that index and ground.
    void addUnit(const std::wstring& ige, const std::wstring& index, int groundCode, int backgroundCode);

    /// Calculates the section's conventions, runs `before` (an earlier step's entities), writes the
    /// conventions for the outer frame and reads the drawing back.
    ReadDrawing draw(const SheetBox& frame, const std::function<void(CADWriteColumnController&)>& before = {},
                     const std::wstring& sectionName = kSection);
};

} // namespace kv::test::conventions
