/*
 * Collects the names, file names, patterns and message texts for driving AutoCAD, nanoCAD and
 * ZWCAD, with one record for each program in kCadKinds. Two functions read line type names:
 * cadLineStyle asks cadLineTypeClass for a class and maps that to a style. The namespace-level
 * objects are built at program start in the order they stand here, and some are built from earlier
 * ones, so a definition must not move above what it uses.
 */
#include "constants/cad_vocabulary.h"

namespace kv {

// The adjacent literals join into one file name, so key 1 gives "DWG to PDF (A3) p.pc3". The keys
// differ from those of the pc5 table: 1 exists only here, 2 and 3 only there. A lookup must
// therefore allow for a missing key once the program is known.
const std::map<int, std::wstring> kCadPlotterConfigsPc3{
    {0, L"DWG to PDF (A4)"
        L".pc3"},
    {1, L"DWG to PDF (A3)"
        L" p"
        L".pc3"},
};
// Both A3 entries differ only in the letter before the extension: key 2 gives "DWG to PDF (A3)
// l.pc5" and key 3 "DWG to PDF (A3) p.pc5".
const std::map<int, std::wstring> kCadPlotterConfigsPc5{
    {0, L"DWG to PDF (A4)"
        L".pc5"},
    {2, L"DWG to PDF (A3)"
        L" l"
        L".pc5"},
    {3, L"DWG to PDF (A3)"
        L" p"
        L".pc5"},
};
const std::vector<std::wstring> kCadLineTypeFilesAutoCad{L"acad.lin", L"acadiso.lin"};
const std::vector<std::wstring> kCadLineTypeFilesNanoCad{L"ncad.lin", L"ncadiso.lin"};
const std::vector<std::wstring> kCadLineTypeFilesZwCad{L"zwcad.lin", L"zwcadiso.lin"};
const std::wstring kCadZwCadLineTypeFile = L"zwcad.lin";

const std::wstring kCadPlotStylesAutoCad = L"/PlotStyles/AutoCAD/";
const std::wstring kCadPlotStylesZwCad = L"/PlotStyles/ZWCAD/";

// Has to stand below the file lists, folder texts and plotter tables it refers to. The last field
// is a pointer to a plotter table that lives as long as the program, so nobody frees it. nanoCAD
// has an empty state member and an empty pattern file, which users of the record must expect, and
// it shares the plot style folder and the plotter table of AutoCAD.
const std::map<CadKind, CadKindEntry> kCadKinds{
    {CadKind::AutoCad,
     {L"AutoCAD.Application", L"GetAcadState", kCadLineTypeFilesAutoCad, L"acad.pat", kCadPlotStylesAutoCad,
      &kCadPlotterConfigsPc3}},
    {CadKind::NanoCad,
     {L"NanoCAD.Application", L"", kCadLineTypeFilesNanoCad, L"", kCadPlotStylesAutoCad,
      &kCadPlotterConfigsPc3}},
    {CadKind::ZwCad,
     {L"ZWCAD.Application", L"GetZcadState", kCadLineTypeFilesZwCad, L"zwcad.pat", kCadPlotStylesZwCad,
      &kCadPlotterConfigsPc5}},
};
// The order matters and is not that of kCadKinds, where nanoCAD stands before ZWCAD. A program
// added to one of the two has to be added to the other as well, or it is either not listed for
// connecting or listed without a record.
const std::vector<CadKind> kCadConnectOrder{CadKind::AutoCad, CadKind::ZwCad, CadKind::NanoCad};

// From here on stand the member names of the automation objects. They are resolved by name at run
// time, so a misspelt one still compiles and shows itself only as a failed call.
const std::wstring kCadDocuments = L"Documents";
const std::wstring kCadPreferences = L"Preferences";
const std::wstring kCadHWND = L"HWND";
const std::wstring kCadVersion = L"Version";
const std::wstring kCadUpdate = L"Update";
const std::wstring kCadZoomAll = L"ZoomAll";
const std::wstring kCadQuit = L"Quit";
const std::wstring kCadIsQuiescent = L"IsQuiescent";
const std::wstring kCadAdd = L"Add";
const std::wstring kCadOpen = L"Open";
const std::wstring kCadCount = L"Count";
const std::wstring kCadItem = L"Item";
const std::wstring kCadName = L"Name";
const std::wstring kCadDescription = L"Description";
const std::wstring kCadLoad = L"Load";
const std::wstring kCadSetFont = L"SetFont";
const std::wstring kCadModelSpace = L"ModelSpace";
const std::wstring kCadLayers = L"Layers";
const std::wstring kCadLinetypes = L"Linetypes";
const std::wstring kCadTextStyles = L"TextStyles";
const std::wstring kCadSelectionSets = L"SelectionSets";
const std::wstring kCadBlocks = L"Blocks";
const std::wstring kCadFullName = L"FullName";
const std::wstring kCadGetVariable = L"GetVariable";
const std::wstring kCadRegen = L"Regen";
const std::wstring kCadSave = L"Save";
const std::wstring kCadSaveAs = L"SaveAs";
const std::wstring kCadClose = L"Close";
const std::wstring kCadUtility = L"Utility";
const std::wstring kCadCreateTypedArray = L"CreateTypedArray";
const std::wstring kCadStartUndoMark = L"StartUndoMark";
const std::wstring kCadEndUndoMark = L"EndUndoMark";
const std::wstring kCadFiles = L"Files";
const std::wstring kCadSupportPath = L"SupportPath";
const std::wstring kCadPrinterConfigPath = L"PrinterConfigPath";
const std::wstring kCadLayerOn = L"LayerOn";
const std::wstring kCadFreeze = L"Freeze";
const std::wstring kCadAddLine = L"AddLine";
const std::wstring kCadAddLightWeightPolyline = L"AddLightWeightPolyline";
const std::wstring kCadAddPolyline = L"AddPolyline";
const std::wstring kCadAddCircle = L"AddCircle";
const std::wstring kCadAddHatch = L"AddHatch";
const std::wstring kCadAddText = L"AddText";
const std::wstring kCadAddMText = L"AddMText";
const std::wstring kCadAddSolid = L"AddSolid";
const std::wstring kCadInsertBlock = L"InsertBlock";
const std::wstring kCadLayer = L"Layer";
const std::wstring kCadLinetype = L"Linetype";
const std::wstring kCadLinetypeScale = L"LinetypeScale";
const std::wstring kCadTrueColor = L"TrueColor";
const std::wstring kCadSetRGB = L"SetRGB";
const std::wstring kCadColorMethod = L"ColorMethod";
const std::wstring kCadRed = L"Red";
const std::wstring kCadGreen = L"Green";
const std::wstring kCadBlue = L"Blue";
const std::wstring kCadClosed = L"Closed";
const std::wstring kCadSetWidth = L"SetWidth";
const std::wstring kCadGetWidth = L"GetWidth";
const std::wstring kCadGetBulge = L"GetBulge";
const std::wstring kCadRotation = L"Rotation";
const std::wstring kCadAttachmentPoint = L"AttachmentPoint";
const std::wstring kCadStyleName = L"StyleName";
const std::wstring kCadHeight = L"Height";
const std::wstring kCadWidth = L"Width";
const std::wstring kCadInsertionPoint = L"InsertionPoint";
const std::wstring kCadTextAlignmentPoint = L"TextAlignmentPoint";
const std::wstring kCadHorizontalAlignment = L"HorizontalAlignment";
const std::wstring kCadVerticalAlignment = L"VerticalAlignment";
const std::wstring kCadNormal = L"Normal";
const std::wstring kCadElevation = L"Elevation";
const std::wstring kCadGetBoundingBox = L"GetBoundingBox";
const std::wstring kCadObjectName = L"ObjectName";
const std::wstring kCadTextString = L"TextString";
const std::wstring kCadDelete = L"Delete";
const std::wstring kCadMove = L"Move";
const std::wstring kCadExplode = L"Explode";
const std::wstring kCadStartPoint = L"StartPoint";
const std::wstring kCadEndPoint = L"EndPoint";
const std::wstring kCadThickness = L"Thickness";
const std::wstring kCadCoordinates = L"Coordinates";
const std::wstring kCadCenter = L"Center";
const std::wstring kCadDiameter = L"Diameter";
const std::wstring kCadRadius = L"Radius";
const std::wstring kCadStartAngle = L"StartAngle";
const std::wstring kCadEndAngle = L"EndAngle";
const std::wstring kCadControlPoints = L"ControlPoints";
const std::wstring kCadKnots = L"Knots";
const std::wstring kCadLineweight = L"Lineweight";
const std::wstring kCadMajorRadius = L"MajorRadius";
const std::wstring kCadMinorRadius = L"MinorRadius";
const std::wstring kCadMajorAxis = L"MajorAxis";
const std::wstring kCadStartParameter = L"StartParameter";
const std::wstring kCadEndParameter = L"EndParameter";
const std::wstring kCadAppendOuterLoop = L"AppendOuterLoop";
const std::wstring kCadAppendInnerLoop = L"AppendInnerLoop";
const std::wstring kCadPatternScale = L"PatternScale";
const std::wstring kCadPatternAngle = L"PatternAngle";
const std::wstring kCadEvaluate = L"Evaluate";
const std::wstring kCadSelect = L"Select";

// Names of drawing variables, not of object members: they are arguments for "GetVariable" and hold
// the two opposite corners of the drawing's extents.
const std::wstring kCadExtMin = L"EXTMIN";
const std::wstring kCadExtMax = L"EXTMAX";

// Class names as the object's "ObjectName" property reports them. In AutoCAD "AcDbPolyline" is the
// lightweight polyline and "AcDb2dPolyline" the older heavy one, so the two are not
// interchangeable.
const std::wstring kCadClassFace = L"AcDbFace";
const std::wstring kCadClassLine = L"AcDbLine";
const std::wstring kCadClassText = L"AcDbText";
const std::wstring kCadClassMText = L"AcDbMText";
const std::wstring kCadClassSolid = L"AcDbSolid";
const std::wstring kCadClassPolyline = L"AcDbPolyline";
const std::wstring kCadClass2dPolyline = L"AcDb2dPolyline";
const std::wstring kCadClassPoint = L"AcDbPoint";
const std::wstring kCadClassCircle = L"AcDbCircle";
const std::wstring kCadClassArc = L"AcDbArc";
const std::wstring kCadClassSpline = L"AcDbSpline";
const std::wstring kCadClassLWPolyline = L"AcDbLWPolyline";
const std::wstring kCadClassEllipse = L"AcDbEllipse";
const std::wstring kCadClassBlockReference = L"AcDbBlockReference";

// The star is a wildcard, so this text suits a filter but never equals an object's class name;
// kCadClassBlockReference is the one for comparing. "INSERT" is the DXF name of the same kind of
// object.
const std::wstring kCadBlockReferenceFilter = L"AcDbBlockReference*";
const std::wstring kCadInsertFilter = L"INSERT";
const std::wstring kCadBlocksSelectionSet = L"SELECTIONSET_BLOCKS";
const std::wstring kCadTypedSelectionSet = L"SSGET";
const std::wstring kCadTypedSelectionFilter = L"GcDb*";
const std::wstring kCadMoveSelectionSet = L"MOVE_SELECTIONSET";
const std::wstring kCadTextPlaceholder = L"???";
const std::wstring kCadSolidPattern = L"Solid";

const std::wstring kCadCipherStyleName = L"CipherStyle";
// This name and kKVIndexStyleName hold different texts, "StyleKVIndex" and "KVIndex", and cannot
// stand in for each other.
const std::wstring kCadStyleKVIndexName = L"StyleKVIndex";
const std::wstring kCadTextFont = L"Times New Roman";
const std::wstring kKVIndexStyleName = L"KVIndex";

// Each of the two line types has a second, Russian name to fall back on. All four names are keys
// in cadLineTypeClass, so renaming one here keeps reading and writing in step.
const std::wstring kCadDashedLinetype = L"DASHEDX2";
const std::wstring kCadDottedLinetype = L"DOTX2";
const std::wstring kCadDashedLinetypeFallback = L"штриховаяX2";
const std::wstring kCadDottedLinetypeFallback = L"пунктирнаяX2";

// Gives the class 1 to 4 of a line type name, or 0 for a name not in the table. The table is built
// at the first call and kept. It copies the linetype constants above, so that first call must not
// come from the start-up code of another file, where they could still be unconstructed and their
// names would be missing for good.
int cadLineTypeClass(const std::wstring& name)
{
    // The program's own dashed and dotted types, under either name they load by, are read as the
    // styles they were written from; otherwise its own sheets' dashed lines come back solid. The
    // common dash-dot and divide types join the classes of their look, so that they show patterned.
    static const std::map<std::wstring, int> classes{
        {L"ACAD_ISO02W100", 1},
        {L"AHIDDEN2", 1},
        {L"AHIDDEN", 1},
        {L"AHIDDEN3", 1},
        {kCadDashedLinetype, 1},
        {kCadDashedLinetypeFallback, 1},
        {L"ACAD_ISO10W100", 2},
        {L"PKEP", 2},
        {L"CENTER", 2},
        {L"CENTER2", 2},
        {L"CENTERX2", 2},
        {L"DASHDOT", 2},
        {L"DASHDOT2", 2},
        {L"DASHDOTX2", 2},
        {L"ADOT1", 3},
        {kCadDottedLinetype, 3},
        {kCadDottedLinetypeFallback, 3},
        {L"DIVIDE", 4},
        {L"DIVIDE2", 4},
        {L"DIVIDEX2", 4},
    };
    // The match is exact and case-sensitive: "CENTER" gives 2, while "Center" and "Continuous"
    // give 0.
    const auto found = classes.find(name);
    return found == classes.end() ? 0 : found->second;
}

// Classes and styles are numbered differently, and only 2 stays 2. "ADOT1" is class 3 and so style
// 1; "DIVIDE" is class 4 and so style 3. Passing a class where a style is expected would swap the
// looks of lines.
const std::map<int, int> kCadLineStyleOfClass{{1, 0}, {2, 2}, {3, 1}, {4, 3}};

int cadLineStyle(const std::wstring& name)
{
    // Class 0 has no entry in the map on purpose: "Continuous" gives class 0, is not found and
    // ends as style 4, the solid line. A new class added above but not to the map would also come
    // out solid.
    const auto found = kCadLineStyleOfClass.find(cadLineTypeClass(name));
    return found == kCadLineStyleOfClass.end() ? 4 : found->second;
}

const std::wstring kCadNanoCadLineTypeFile = L"/hatch/nanoCAD/kelvora.lin";
// Folder and suffix are cut to enclose a bare pattern name: with the name for code 7 the path ends
// in "/hatch/CAD/гипс.pat". The leading slash calls for a base folder without a closing one.
const std::wstring kCadHatchFolder = L"/hatch/CAD/";
const std::wstring kCadHatchSuffix = L".pat";
// Unlike kCadHatchFolder this has no closing slash, so a separator is needed before a subfolder
// name.
const std::wstring kViewerSupportFolder = L"/LibreCAD";
const std::vector<std::wstring> kViewerSupportSubfolders = {L"patterns", L"fonts"};

// Texts ending in a colon and a blank expect a detail after them, as the message filter
// registration does by appending statusText. Those ending in an exclamation mark are complete.
const std::wstring kCadConnectError = L"Ошибка при подключению к CAD Application!";
const std::wstring kCadDocumentsError = L"Неизвестная ошибка при получении Documents: ";
const std::wstring kCadDocumentCreateError = L"Ошибка создания файла документа: ";
const std::wstring kCadModelSpaceError = L"Неизвестная ошибка при получении ModelSpace!";
const std::wstring kCadAlreadyOpenError =
    L"Файл формирования уже открыт!\nЭтот файл автоматически будет закрыт!";
const std::wstring kCadLayersError = L"Ошибка при подключению к Layers!";
const std::wstring kCadCloseError = L"Ошибка при Close!";
const std::wstring kCadRegenError = L"Ошибка при Regen!";
const std::wstring kCadSaveError = L"Ошибка при Save!";
const std::wstring kCadSaveAsError = L"Ошибка при SaveAs!";
const std::wstring kCadUpdateError = L"Ошибка при Update!";
const std::wstring kCadZoomAllError = L"Ошибка при ZoomAll!";
const std::wstring kCadIsAlreadyExistError = L"Ошибка при isAlreadyExist!";
const std::wstring kCadIsExistError = L"Ошибка при isExist!";
const std::wstring kCadStateObjectError = L"Ошибка при получении объекта состояния CAD!";
const std::wstring kCadSupportPathEmptyError = L"Стандартные пути настроек CAD пусты: ";
const std::wstring kCadStartError = L"Неизвестная ошибка при запуске CAD приложения: ";
const std::wstring kCadNoProgramCode = L"0x999";
const std::wstring kCadPatternFolderError = L"Неизвестная ошибка при поиске файла штриховок!";
// This start and the plotter one share a single ending, kCadFileMissingEnd; the file name goes in
// between.
const std::wstring kCadHatchFileMissingStart = L"Файл штриховки ";
const std::wstring kCadPlotterFileMissingStart = L"Файл настройки плоттера ";
const std::wstring kCadFileMissingEnd = L"отсутствует. Проверьте правильность установки Kelvora!";
// Joined together at program start, so kCadNanoCadLineTypeFile has to be defined earlier in the
// same file, as it is.
const std::wstring kCadNanoCadLineTypeMissingError =
    L"Файл .../... " + kCadNanoCadLineTypeFile + L"отсутствует.\nПроверьте правильность установки Kelvora!";
const std::wstring kCadModelLoadError = L"Ошибка загрузки модели!";
const std::wstring kCadMessageFilterError = L"Ошибка регистрации фильтра сообщений COM Server: ";
const std::wstring kCadEmptyText;

// Built by a lambda that runs once, so that the loop can add codes before the map becomes
// constant. A lookup has three results to tell apart: a pattern name (7), an empty name for a rock
// without a pattern (501 to 522), and no entry at all (39). Code that builds a file name must rule
// out the last two first.
const std::map<int, std::wstring> kCadHatchPatterns = [] {
    std::map<int, std::wstring> patterns{
        {1, L"алевролит"},
        {2, L"ангидрит"},
        {3, L"аргиллит"},
        {4, L"брекчия"},
        {5, L"валуны"},
        {6, L"галька"},
        {7, L"гипс"},
        {8, L"глина"},
        {9, L"гравелит"},
        {10, L"гравий"},
        {11, L"доломит"},
        {12, L"дресва"},
        {13, L"известняк"},
        {14, L"ил"},
        {15, L"каменная_соль"},
        {16, L"каменный_уголь"},
        {17, L"камни_глыбы"},
        {18, L"конгломерат"},
        {19, L"лесс"},
        {20, L"мел"},
        {21, L"мергель"},
        {22, L"опока"},
        {23, L"песок_гравелистый"},
        {24, L"песок_крупный"},
        {25, L"песок_мелкий"},
        {26, L"песок_пылеватый"},
        {27, L"песок_средний"},
        {28, L"песчаник"},
        {29, L"почва"},
        {30, L"сапропель"},
        {31, L"суглинок"},
        {32, L"суглинок_моренный"},
        {33, L"супесь"},
        {34, L"супесь_моренная"},
        {35, L"торф_I"},
        {36, L"трепел_диатомит"},
        {37, L"туфит_известковый"},
        {38, L"щебень"},
        {101, L"иск_насыпные"},
        {102, L"иск_намывные"},
        {103, L"иск_скальные"},
        {104, L"иск_глинистые"},
        {105, L"иск_песчаные"},
        {106, L"иск_уплотненные"},
        {201, L"габродиорит"},
        {202, L"гранит"},
        {203, L"гранит_порфир"},
        {204, L"гранодиорит"},
        {205, L"граносиенит"},
        {206, L"диорит"},
        {207, L"перидотит"},
        {208, L"сиенит"},
        {301, L"лава_кислая"},
        {302, L"лава_основная"},
        {303, L"лава_средняя"},
        {304, L"лава_щелочная"},
        {305, L"лава_нерасчлененная"},
        {306, L"туф_кислый"},
        {307, L"туф_основной"},
        {308, L"туф_разный"},
        {309, L"туф_средний"},
        {310, L"туф_щелочной"},
        {311, L"пемза"},
        {312, L"шлак"},
        {401, L"амфиболит"},
        {402, L"гнейс_а"},
        {403, L"гнейс_б"},
        {404, L"кварцит"},
        {405, L"милонит"},
        {406, L"мрамор"},
        {407, L"роговик"},
        {408, L"сланец_глинистый"},
    };
    // Codes of rocks that no CAD pattern draws.
    for (int code = 501; code <= 522; ++code)
        patterns.emplace(code, std::wstring());
    // The loop's emplace leaves existing keys alone, so a pattern name listed above for a code
    // such as 510 would win over the empty one.
    return patterns;
}();

// Each entry is a pattern name, an angle in radians and a scale. Kind 0 has no pattern name, and
// both it and the solid fill of kind 7 carry scale 0, so the scale must not be used as a divisor
// or passed on unchecked.
const std::map<int, HatchKindEntry> kCadHatchKinds = [] {
    // The angles and scales are single-precision numbers, widened.
    constexpr double kQuarterTurn = static_cast<double>(1.5707963705062866f);
    // Widening keeps the single-precision rounding: 0.7f becomes about 0.69999999 and does not
    // equal the double 0.7, while 0.5f and 1.0f are exact. Compare with a tolerance or with the
    // same widened value. The quarter turn makes the horizontal lines of "LINE" vertical in kind 3
    // and leans the 45-degree lines of "ANSI31" the other way in kinds 4 to 6.
    const std::vector<std::pair<int, HatchKindEntry>> kinds{
        {0, {L"", 0.0, 0.0}},
        {1, {L"LINE", 0.0, static_cast<double>(0.5f)}},
        {2, {L"LINE", 0.0, static_cast<double>(1.0f)}},
        {3, {L"LINE", kQuarterTurn, static_cast<double>(0.7f)}},
        {4, {L"ANSI31", kQuarterTurn, static_cast<double>(0.5f)}},
        {5, {L"ANSI31", kQuarterTurn, static_cast<double>(1.0f)}},
        {6, {L"ANSI31", kQuarterTurn, static_cast<double>(0.9f)}},
        {7, {L"SOLID", 0.0, 0.0}},
    };
    // The map copies the entries, so nothing in it refers to the local vector, which ends here.
    return std::map<int, HatchKindEntry>(kinds.begin(), kinds.end());
}();

} // namespace kv
