// Each kind of entity that the CAD reader takes, in a small drawing made with ezdxf, read as the
// profile and terrain loaders read a drawing and shown on the real canvas, against the same file
// drawn by ezdxf's drawing add-on with matplotlib. Both pictures go to the screenshots folder.

#include "cad/cad_read_controller.h"
#include "platform/drawing/host/cad_host.h"
#include "platform/paths.h"
#include "ui/canvas/canvas_fixture.h"

#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>

namespace kv::test {
namespace {

/// Makes the drawing of one case with ezdxf and draws it, black on white, square, from (0, 0) to
/// (side, side) as the canvas shows it. Arguments: the drawing, the picture, side, pixels, the
/// case's statements, which add to `msp`.
const QString kRenderScript = QStringLiteral(R"py(
import sys, math, ezdxf, matplotlib
from ezdxf.enums import TextEntityAlignment
matplotlib.use("Agg")
import matplotlib.pyplot as plt
from ezdxf.addons.drawing import RenderContext, Frontend
from ezdxf.addons.drawing.matplotlib import MatplotlibBackend
from ezdxf.addons.drawing.properties import LayoutProperties
from ezdxf.addons.drawing.config import Configuration, LinePolicy
drawing, picture, side, pixels, statements = sys.argv[1], sys.argv[2], float(sys.argv[3]), int(sys.argv[4]), sys.argv[5]
doc = ezdxf.new("R2010")
# The canvas sets every text in the drawings' "Times New Roman", which this platform shows in its
# stand-in; the other renderer is given the same face, so that only the placing is compared.
doc.styles.get("Standard").dxf.font = "LiberationSerif-Regular.ttf"
msp = doc.modelspace()
# What is drawn: the saved model space, unless a case draws its expected picture apart.
shown = msp
exec(statements)
doc.saveas(drawing)
figure = plt.figure(figsize=(pixels / 100, pixels / 100), dpi=100)
axes = figure.add_axes([0, 0, 1, 1])
paper = LayoutProperties.from_layout(shown)
paper.set_colors("#ffffff")
# Line types are drawn dash by dash as the drawing defines them, a leading gap too.
config = Configuration.defaults().with_changes(line_policy=LinePolicy.ACCURATE, min_dash_length=0.001)
Frontend(RenderContext(shown.doc), MatplotlibBackend(axes, adjust_figure=False), config).draw_layout(
    shown, finalize=True, layout_properties=paper)
axes.set_xlim(0, side)
axes.set_ylim(0, side)
axes.set_aspect("auto")
axes.axis("off")
figure.savefig(picture, dpi=100, facecolor="white")
)py");

struct EntityCase
{
    const char* name;
    /// Python statements that add the entities to the model space `msp`; they may set `shown` to
    /// a layout of the expected picture, where the other renderer's own placing is approximate.
    const char* statements;
    /// The drawing units that the square picture spans.
    float side = 100;
    /// How far off, in pixels, ink still counts as at the same place: the two draw texts in faces
    /// of their own, and a point as a dot of their own size.
    int reach = 3;
};

void PrintTo(const EntityCase& entity, std::ostream* out)
{
    *out << entity.name;
}

/// Which pixels hold ink, a row after another.
struct InkMask
{
    int width = 0;
    int height = 0;
    std::vector<bool> ink;
    bool at(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && ink[y * width + x]; }
    int count() const { return int(std::count(ink.begin(), ink.end(), true)); }
};

template <class IsInk>
InkMask maskOf(const QImage& picture, IsInk isInk)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    InkMask mask{image.width(), image.height(),
                 std::vector<bool>(std::size_t(image.width() * image.height()))};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            mask.ink[std::size_t(y * image.width() + x)] = isInk(QColor(image.pixel(x, y)));
    return mask;
}

/// The share of the ink of `a` that lies within `reach` pixels of ink of `b`.
double shareNear(const InkMask& a, const InkMask& b, int reach)
{
    // Spreads the ink of b by `reach` first, rows then columns, so that the whole measure is linear.
    InkMask wide = b;
    for (int pass = 0; pass < 2; ++pass) {
        InkMask spread = wide;
        for (int y = 0; y < wide.height; ++y)
            for (int x = 0; x < wide.width; ++x)
                for (int d = -reach; d <= reach && !spread.ink[std::size_t(y * wide.width + x)]; ++d)
                    spread.ink[std::size_t(y * wide.width + x)] =
                        pass == 0 ? wide.at(x + d, y) : wide.at(x, y + d);
        wide = std::move(spread);
    }
    int inked = 0, near = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (a.at(x, y)) {
                ++inked;
                near += wide.at(x, y);
            }
    return inked == 0 ? 0 : double(near) / inked;
}

/// The drawing's visible entities as the profile and terrain loaders read them.
GLObjectList readAsLoaders(const QString& drawing)
{
    registerCadHost((installedDataFolder() + "/hatch/CAD").toStdWString());
    GLObjectList records;
    {
        CADLoadModelController reader(nullptr, installedDataFolder());
        reader.connect();
        reader.openDocument(drawing.toStdWString());
        records = reader.readEntities(reader.readLayers(), nullptr);
        reader.closeDocument(false, L"");
    }
    unregisterCadHost();
    return records;
}

class DrawingOnCanvas : public testing::TestWithParam<EntityCase>
{};

TEST_P(DrawingOnCanvas, ShowsWhatAnIndependentRendererDraws)
{
    const EntityCase& entity = GetParam();
    QTemporaryDir folder;
    const QString drawing = folder.filePath(QStringLiteral("case.dxf"));
    const QString theirs =
        QDir(KV_SCREENSHOT_FOLDER).filePath(QStringLiteral("drawing_%1_ezdxf.png").arg(entity.name));
    QDir().mkpath(KV_SCREENSHOT_FOLDER);
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), kRenderScript, drawing, theirs, QString::number(entity.side),
                  QString::number(CanvasFixture::kSide), QString::fromUtf8(entity.statements)});
    ASSERT_TRUE(python.waitForFinished(120000) && python.exitCode() == 0)
        << python.readAllStandardError().toStdString();

    CanvasFixture canvas;
    canvas.controller->setViewRect({0, 0, entity.side, entity.side});
    canvas.show(readAsLoaders(drawing));
    ASSERT_FALSE(canvas.records.empty()) << "the reader took none of the entities";
    const QImage ours = canvas.frame();
    canvas.saveFrame(QStringLiteral("drawing_%1_canvas").arg(entity.name));

    // The canvas draws light on black, the other renderer black on white.
    const InkMask ourInk = maskOf(ours, [](const QColor& c) {
        return std::max({c.red(), c.green(), c.blue()}) > 80;
    });
    const InkMask theirInk = maskOf(QImage(theirs), [](const QColor& c) {
        return std::min({c.red(), c.green(), c.blue()}) < 160;
    });
    ASSERT_GT(theirInk.count(), 0);
    EXPECT_GE(shareNear(ourInk, theirInk, entity.reach), 0.9) << "of the canvas's ink, near the other's";
    EXPECT_GE(shareNear(theirInk, ourInk, entity.reach), 0.9) << "of the other's ink, near the canvas's";
}

const EntityCase kEntityCases[] = {
    {"line", "msp.add_line((10, 10), (90, 70)); msp.add_line((10, 90), (90, 90))"},
    {"lwpolyline", "msp.add_lwpolyline([(10, 10), (90, 10), (70, 60), (10, 80)], close=True)"},
    {"lwpolyline_bulge",
     "msp.add_lwpolyline([(10, 50, 0, 0, 1), (90, 50, 0, 0, 0), (90, 20)], format='xyseb')\n"
     "msp.add_lwpolyline([(60, 60, 0, 0, 0), (90, 60, 0, 0, 0.4), (90, 90, 0, 0, -0.5)], format='xyseb', "
     "close=True)"},
    {"polyline2d", "msp.add_polyline2d([(10, 10), (50, 90), (90, 10)], close=True)"},
    {"polyline2d_bulge", "line = msp.add_polyline2d([(10, 20), (50, 20), (50, 60), (10, 60)], close=True)\n"
                         "line.vertices[1].dxf.bulge = 1; line.vertices[3].dxf.bulge = -0.6"},
    // The canvas dashes a line by the screen, whatever the view's scale, so the other renderer is
    // given the program's own dashed type with the canvas's dash in this view: 2 units off, 2 on;
    // the gaps are within a pixel of being ink.
    {"line_dashed",
     "doc.linetypes.add('DASHEDX2', pattern=[4, 0, -2, 2, -0.0])\n"
     "msp.add_line((10, 30), (90, 30), dxfattribs={'linetype': 'DASHEDX2'})\n"
     "msp.add_line((50, 40), (50, 90), dxfattribs={'linetype': 'DASHEDX2'})",
     100, 1},
    {"point", "doc.header['$PDMODE'] = 0\nmsp.add_point((30, 30)); msp.add_point((70, 60))", 100, 4},
    {"circle", "msp.add_circle((50, 50), 35); msp.add_circle((20, 80), 5)"},
    {"arc", "msp.add_arc((50, 50), 35, 30, 250); msp.add_arc((50, 50), 20, 300, 60)"},
    {"ellipse", "msp.add_ellipse((50, 50), major_axis=(40, 0), ratio=0.5)"},
    {"ellipse_turned", "msp.add_ellipse((50, 50), major_axis=(30, 30), ratio=0.3)"},
    {"ellipse_upright", "msp.add_ellipse((50, 50), major_axis=(0, -40), ratio=0.25)"},
    {"ellipse_partial",
     "msp.add_ellipse((50, 50), major_axis=(-20, 35), ratio=0.6, start_param=0.5, end_param=4)\n"
     "msp.add_ellipse((50, 50), major_axis=(45, 0), ratio=0.2, start_param=5, end_param=1)"},
    {"ellipse_small", "msp.add_ellipse((2, 2), major_axis=(0.8, 0.3), ratio=0.5)", 4},
    {"spline", "msp.add_open_spline([(10, 10), (30, 90), (60, 0), (90, 80), (95, 20)], degree=3)"},
    {"solid", "msp.add_solid([(10, 10), (60, 10), (10, 40), (60, 40)]); msp.add_solid([(70, 60), (95, 60), "
              "(80, 95)])"},
    {"text", "msp.add_text('Скв. 12 Kelvora', dxfattribs={'height': 6}).set_placement((8, 45))", 100, 5},
    {"text_turned",
     "msp.add_text('Разрез 2', dxfattribs={'height': 8, 'rotation': 30}).set_placement((20, 20))", 100, 5},
    {"text_aligned",
     "msp.add_text('Центр', dxfattribs={'height': 6}).set_placement((50, 80), "
     "align=TextEntityAlignment.CENTER)\n"
     "msp.add_text('Справа', dxfattribs={'height': 6}).set_placement((90, 50), "
     "align=TextEntityAlignment.MIDDLE_RIGHT)\n"
     "msp.add_text('Сверху', dxfattribs={'height': 6, 'rotation': 90}).set_placement((20, 50), "
     "align=TextEntityAlignment.TOP_CENTER)",
     100, 5},
    {"mtext", "msp.add_mtext('Суглинок', dxfattribs={'char_height': 6, 'insert': (10, 60)})", 100, 5},
    {"mtext_lines",
     "msp.add_mtext(r'Суглинок\\P{\\fLiberation Serif|b0;тугопластичный}', dxfattribs={'char_height': 5, "
     "'insert': (50, 50), "
     "'attachment_point': 5, 'rotation': 20})",
     100, 5},
    {"insert",
     "block = doc.blocks.new('MARK')\nblock.add_line((0, 0), (10, 0)); block.add_circle((5, 5), 4)\n"
     "msp.add_blockref('MARK', (40, 30), dxfattribs={'xscale': 3, 'yscale': 3, 'rotation': 30})"},
    {"insert_mirrored",
     "block = doc.blocks.new('MARK', base_point=(5, 0))\n"
     "block.add_line((0, 0), (10, 0)); block.add_arc((5, 5), 4, 0, 120)\n"
     "msp.add_blockref('MARK', (40, 30), dxfattribs={'xscale': -3, 'yscale': 3, 'rotation': 20})"},
    {"insert_stretched",
     "block = doc.blocks.new('MARK')\nblock.add_circle((5, 5), 4); block.add_arc((5, 5), 2, 200, 340)\n"
     "block.add_ellipse((5, 5), major_axis=(3, 3), ratio=0.3)\n"
     "msp.add_blockref('MARK', (30, 40), dxfattribs={'xscale': 5, 'yscale': 2, 'rotation': 25})\n"
     "msp.add_blockref('MARK', (70, 10), dxfattribs={'xscale': -1.5, 'yscale': 4})"},
    {"arc_flipped_plane",
     "msp.add_arc((-50, 50), 30, 20, 140, dxfattribs={'extrusion': (0, 0, -1)})\n"
     "msp.add_circle((-20, 80), 8, dxfattribs={'extrusion': (0, 0, -1)})\n"
     "msp.add_ellipse((50, 30), major_axis=(30, 5), ratio=0.5, start_param=0.3, end_param=2.5, "
     "dxfattribs={'extrusion': (0, 0, -1)})"},
    // Figures of a tilted plane show squeezed across its slope: circles and arcs as ellipses.
    {"arc_tilted_plane",
     "from ezdxf.math import OCS\nn = (0.5, -0.35, 0.75); ocs = OCS(n)\n"
     "msp.add_circle(ocs.from_wcs((35, 62, 0)), 25, dxfattribs={'extrusion': n})\n"
     "msp.add_arc(ocs.from_wcs((62, 35, 8)), 22, 30, 250, dxfattribs={'extrusion': n})\n"
     "steep = (0.1, 0.6, 0.4)\n"
     "msp.add_circle(OCS(steep).from_wcs((82, 82, -4)), 9, dxfattribs={'extrusion': steep})"},
    {"ellipse_tilted_plane",
     "from ezdxf.math import OCS, Vec3\nn = Vec3(0.3, 0.6, 0.6).normalize(); ocs = OCS(n)\n"
     "axis = Vec3(1, 1, 0).cross(n).normalize(30)\n"
     "msp.add_ellipse((45, 50, 3), major_axis=axis, ratio=0.6, dxfattribs={'extrusion': n})\n"
     "msp.add_ellipse((60, 40, 0), major_axis=ocs.to_wcs((20, 0, 0)), ratio=0.4, start_param=0.5, "
     "end_param=3.5, dxfattribs={'extrusion': n})"},
    {"polyline_tilted_plane",
     "from ezdxf.math import OCS\nn = (-0.45, 0.3, 0.8); ocs = OCS(n); o = ocs.from_wcs((45, 55, 0))\n"
     "msp.add_lwpolyline([(o.x - 30, o.y - 25, 0, 0, 0.6), (o.x + 25, o.y - 25, 0, 0, 0), "
     "(o.x + 15, o.y + 25, 0, 0, -0.4)], format='xyseb', close=True, "
     "dxfattribs={'extrusion': n, 'elevation': o.z})\n"
     "line = msp.add_polyline2d([(o.x - 20, o.y), (o.x, o.y + 10), (o.x + 20, o.y - 5)], "
     "dxfattribs={'extrusion': n, 'elevation': (0, 0, o.z)})\n"
     "line.vertices[1].dxf.bulge = 0.8\n"
     "s = ocs.from_wcs((80, 20, 0))\n"
     "msp.add_solid([(s.x - 8, s.y - 8, s.z), (s.x + 8, s.y - 8, s.z), (s.x - 8, s.y + 8, s.z), "
     "(s.x + 8, s.y + 8, s.z)], dxfattribs={'extrusion': n})"},
    // A text of a tilted plane stands where its plane puts it, along its plane's x as seen from
    // above; only slightly squeezed here, which the canvas does not show. The other renderer
    // leaves out texts of a tilted plane, so the expected picture is each text laid flat at the
    // plan of its points and direction.
    {"text_tilted_plane",
     "import math\nfrom ezdxf.math import OCS, Vec3\nn = (0.3, 0, 0.95); ocs = OCS(n)\n"
     "msp.add_text('Скв. 7', dxfattribs={'height': 7, 'extrusion': n}).set_placement(ocs.from_wcs((30, 15, "
     "0)))\n"
     "msp.add_text('Разрез', dxfattribs={'height': 6, 'rotation': -90, 'extrusion': n}).set_placement("
     "ocs.from_wcs((60, 80, 0)), align=TextEntityAlignment.MIDDLE_CENTER)\n"
     "flat = ezdxf.new('R2010'); flat.styles.get('Standard').dxf.font = 'LiberationSerif-Regular.ttf'\n"
     "shown = flat.modelspace()\n"
     "for text in msp.query('TEXT'):\n"
     "    d = ocs.to_wcs(Vec3.from_deg_angle(text.dxf.rotation))\n"
     "    copy = shown.add_text(text.dxf.text, dxfattribs={'height': text.dxf.height, "
     "'rotation': math.degrees(math.atan2(d.y, d.x)), 'halign': text.dxf.halign, 'valign': "
     "text.dxf.valign})\n"
     "    copy.dxf.insert = ocs.to_wcs(text.dxf.insert).replace(z=0)\n"
     "    copy.dxf.align_point = ocs.to_wcs(text.dxf.get('align_point', text.dxf.insert)).replace(z=0)",
     100, 5},
    // Line types read as dash-dot and as divide, given the canvas's own pattern in this view.
    {"line_dash_dot",
     "doc.linetypes.add('ACAD_ISO10W100', pattern=[8, 4.5, -1.5, 0.5, -1.5])\n"
     "doc.linetypes.add('CENTER', pattern=[8, 4.5, -1.5, 0.5, -1.5])\n"
     "doc.linetypes.add('DIVIDE', pattern=[12, 6, -1.5, 0.75, -1.5, 0.75, -1.5])\n"
     "msp.add_line((10, 30), (90, 30), dxfattribs={'linetype': 'ACAD_ISO10W100'})\n"
     "msp.add_line((10, 60), (90, 60), dxfattribs={'linetype': 'DIVIDE'})\n"
     "msp.add_line((50, 70), (50, 95), dxfattribs={'linetype': 'CENTER'})",
     100, 1},
    // A reference scaled more along one axis places the references inside it whole: their axes
    // stretched, sheared where they are turned. The other renderer gives such a nested reference
    // a scale and rotation of its own, so the expected picture is its block placed by the chained
    // matrices.
    {"insert_nested_stretched",
     "import math\nfrom ezdxf.math import Matrix44\nfrom ezdxf.entities import Ellipse\n"
     "inner = doc.blocks.new('INNER')\ninner.add_line((0, 0), (10, 0)); inner.add_circle((5, 5), 4)\n"
     "inner.add_arc((5, 5), 2, 0, 200)\n"
     "outer = doc.blocks.new('OUTER')\n"
     "outer.add_blockref('INNER', (0, 0)); outer.add_blockref('INNER', (2, 12), dxfattribs={'rotation': "
     "40})\n"
     "msp.add_blockref('OUTER', (10, 8), dxfattribs={'xscale': 4, 'yscale': 2.5})\n"
     "shown = ezdxf.new('R2010').modelspace()\n"
     "for nested in (Matrix44(), Matrix44.chain(Matrix44.z_rotate(math.radians(40)), "
     "Matrix44.translate(2, 12, 0))):\n"
     "    m = Matrix44.chain(nested, Matrix44.scale(4, 2.5, 1), Matrix44.translate(10, 8, 0))\n"
     "    for e in inner:\n"
     "        copy = Ellipse.from_arc(e) if e.dxftype() in ('CIRCLE', 'ARC') else e.copy()\n"
     "        shown.add_foreign_entity(copy.transform(m))"},
};

INSTANTIATE_TEST_SUITE_P(EntityKinds, DrawingOnCanvas, testing::ValuesIn(kEntityCases),
                         [](const testing::TestParamInfo<EntityCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace kv::test
