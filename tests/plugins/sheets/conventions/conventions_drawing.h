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

#include <algorithm>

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

/// How far apart two coordinates may be and still count as one.
inline constexpr double kTextTolerance = 1e-3;

struct Box
{
    double left, bottom, right, top;

    bool contains(double x, double y) const
    {
        return left - kTextTolerance <= x && x <= right + kTextTolerance && bottom - kTextTolerance <= y &&
               y <= top + kTextTolerance;
    }
};

inline Box boxOf(const WrittenText& text)
{
    return {text.left, text.bottom, text.right, text.top};
}

inline bool overlap(const Box& a, const Box& b)
{
    return a.left < b.right - kTextTolerance && b.left < a.right - kTextTolerance &&
           a.bottom < b.top - kTextTolerance && b.bottom < a.top - kTextTolerance;
}

/// True when the stroke passes through the inside of the box (touching its edge is not crossing).
inline bool crosses(const Stroke& s, const Box& box)
{
    const Box inner{box.left + 0.05, box.bottom + 0.05, box.right - 0.05, box.top - 0.05};
    if (inner.left >= inner.right || inner.bottom >= inner.top)
        return false;
    // Clip the segment to the box (Liang-Barsky).
    double t0 = 0, t1 = 1;
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    for (const auto& [p, q] : {std::pair{-dx, s.x1 - inner.left},
                               {dx, inner.right - s.x1},
                               {-dy, s.y1 - inner.bottom},
                               {dy, inner.top - s.y1}}) {
        if (p == 0) {
            if (q < 0)
                return false;
            continue;
        }
        const double t = q / p;
        if (p < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}

/// No two of the texts overlap and no stroke crosses one of them.
inline void expectNoTextOverlapsOrIsCrossed(const std::vector<const WrittenText*>& texts,
                                            const std::vector<Stroke>& strokes)
{
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Box box = boxOf(*texts[i]);
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(overlap(box, boxOf(*texts[j])))
                << texts[i]->text.toStdString() << " and " << texts[j]->text.toStdString();
        for (const Stroke& stroke : strokes)
            EXPECT_FALSE(crosses(stroke, box))
                << texts[i]->text.toStdString() << " is crossed by (" << stroke.x1 << ", " << stroke.y1
                << ") - (" << stroke.x2 << ", " << stroke.y2 << ")";
    }
}

/// A copy of the drawing beside the screenshots, named after the test and `number`, to look at.
void keepToLookAt(const QString& path, const QString& subfolder, int number);

/// The drawing at `path` as ezdxf reads it, every text with the box the program's CAD host sets it
/// in (the host must be registered).
ReadDrawing readDrawing(const QString& path, const QString& installation);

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
