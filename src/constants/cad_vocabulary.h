#pragma once

#include <map>
#include <string>
#include <vector>

namespace kv {

// The words that the CAD exchange speaks to a CAD program: its member names, entity class names,
// line types, files of the installation and the messages of the connection. A constant holding a
// member name is kCad followed by that name.

/// The CAD programs that a connection drives. The numbers are stored and compared by callers.
enum class CadKind : int {
    None = 0,
    AutoCad = 1,
    NanoCad = 2,
    ZwCad = 3,
};

/// What one kind of CAD program answers to and brings along.
struct CadKindEntry
{
    std::wstring progId;
    /// The method that answers the idle-state object; empty for a program counted as always idle.
    std::wstring stateMethod;
    /// The program's own line-type files, looked for in its support folders in this order.
    std::vector<std::wstring> lineTypeFiles;
    /// The pattern file that marks the program's pattern folder; empty: the first support folder.
    std::wstring standardPatternFile;
    /// The installed folder of its plotter configurations and their files by key.
    std::wstring plotterFolder;
    const std::map<int, std::wstring>* plotterConfigs = nullptr;
};

extern const std::map<int, std::wstring> kCadPlotterConfigsPc3;
extern const std::map<int, std::wstring> kCadPlotterConfigsPc5;
extern const std::vector<std::wstring> kCadLineTypeFilesAutoCad;
extern const std::vector<std::wstring> kCadLineTypeFilesNanoCad;
extern const std::vector<std::wstring> kCadLineTypeFilesZwCad;
/// Kinds 1 to 3.
extern const std::map<CadKind, CadKindEntry> kCadKinds;
/// The order in which the programs are looked for when connecting.
extern const std::vector<CadKind> kCadConnectOrder;
/// The line-type file that ZWCAD finds in its own folders.
extern const std::wstring kCadZwCadLineTypeFile;

// Application
extern const std::wstring kCadDocuments;
extern const std::wstring kCadPreferences;
extern const std::wstring kCadHWND;
extern const std::wstring kCadVersion;
extern const std::wstring kCadUpdate;
extern const std::wstring kCadZoomAll;
extern const std::wstring kCadQuit;
// State object
extern const std::wstring kCadIsQuiescent;
// Collections
extern const std::wstring kCadAdd;
extern const std::wstring kCadOpen;
extern const std::wstring kCadCount;
extern const std::wstring kCadItem;
extern const std::wstring kCadName;
extern const std::wstring kCadDescription;
extern const std::wstring kCadLoad;
extern const std::wstring kCadSetFont;
// Document
extern const std::wstring kCadModelSpace;
extern const std::wstring kCadLayers;
extern const std::wstring kCadLinetypes;
extern const std::wstring kCadTextStyles;
extern const std::wstring kCadSelectionSets;
extern const std::wstring kCadBlocks;
extern const std::wstring kCadFullName;
extern const std::wstring kCadGetVariable;
extern const std::wstring kCadRegen;
extern const std::wstring kCadSave;
extern const std::wstring kCadSaveAs;
extern const std::wstring kCadClose;
extern const std::wstring kCadUtility;
extern const std::wstring kCadCreateTypedArray;
extern const std::wstring kCadStartUndoMark;
extern const std::wstring kCadEndUndoMark;
// Preferences
extern const std::wstring kCadFiles;
extern const std::wstring kCadSupportPath;
extern const std::wstring kCadPrinterConfigPath;
// Layers
extern const std::wstring kCadLayerOn;
extern const std::wstring kCadFreeze;
// Model space
extern const std::wstring kCadAddLine;
extern const std::wstring kCadAddLightWeightPolyline;
extern const std::wstring kCadAddPolyline;
extern const std::wstring kCadAddCircle;
extern const std::wstring kCadAddHatch;
extern const std::wstring kCadAddText;
extern const std::wstring kCadAddMText;
extern const std::wstring kCadAddSolid;
extern const std::wstring kCadInsertBlock;
// Drawing entity
extern const std::wstring kCadLayer;
extern const std::wstring kCadLinetype;
extern const std::wstring kCadLinetypeScale;
extern const std::wstring kCadTrueColor;
extern const std::wstring kCadSetRGB;
extern const std::wstring kCadColorMethod;
extern const std::wstring kCadRed;
extern const std::wstring kCadGreen;
extern const std::wstring kCadBlue;
extern const std::wstring kCadClosed;
extern const std::wstring kCadSetWidth;
extern const std::wstring kCadGetWidth;
extern const std::wstring kCadGetBulge;
extern const std::wstring kCadRotation;
extern const std::wstring kCadAttachmentPoint;
extern const std::wstring kCadStyleName;
extern const std::wstring kCadHeight;
extern const std::wstring kCadWidth;
extern const std::wstring kCadInsertionPoint;
extern const std::wstring kCadTextAlignmentPoint;
extern const std::wstring kCadHorizontalAlignment;
extern const std::wstring kCadVerticalAlignment;
extern const std::wstring kCadNormal;
extern const std::wstring kCadElevation;
extern const std::wstring kCadGetBoundingBox;
extern const std::wstring kCadObjectName;
extern const std::wstring kCadTextString;
extern const std::wstring kCadDelete;
extern const std::wstring kCadMove;
extern const std::wstring kCadExplode;
extern const std::wstring kCadStartPoint;
extern const std::wstring kCadEndPoint;
extern const std::wstring kCadThickness;
extern const std::wstring kCadCoordinates;
extern const std::wstring kCadCenter;
extern const std::wstring kCadDiameter;
extern const std::wstring kCadRadius;
extern const std::wstring kCadStartAngle;
extern const std::wstring kCadEndAngle;
extern const std::wstring kCadControlPoints;
extern const std::wstring kCadKnots;
extern const std::wstring kCadLineweight;
extern const std::wstring kCadMajorRadius;
extern const std::wstring kCadMinorRadius;
extern const std::wstring kCadMajorAxis;
extern const std::wstring kCadStartParameter;
extern const std::wstring kCadEndParameter;
// Hatch
extern const std::wstring kCadAppendOuterLoop;
extern const std::wstring kCadAppendInnerLoop;
extern const std::wstring kCadPatternScale;
extern const std::wstring kCadPatternAngle;
extern const std::wstring kCadEvaluate;
// Selection set
extern const std::wstring kCadSelect;

/// Drawing variables of the extents.
extern const std::wstring kCadExtMin;
extern const std::wstring kCadExtMax;

/// Colour method "by layer".
inline constexpr int kCadColorByLayer = 192;

// Entity class names as "ObjectName" gives them.
extern const std::wstring kCadClassFace;
extern const std::wstring kCadClassLine;
extern const std::wstring kCadClassText;
extern const std::wstring kCadClassMText;
extern const std::wstring kCadClassSolid;
extern const std::wstring kCadClassPolyline;
extern const std::wstring kCadClass2dPolyline;
extern const std::wstring kCadClassPoint;
extern const std::wstring kCadClassCircle;
extern const std::wstring kCadClassArc;
extern const std::wstring kCadClassSpline;
extern const std::wstring kCadClassLWPolyline;
extern const std::wstring kCadClassEllipse;
extern const std::wstring kCadClassBlockReference;

// Selections and filters
extern const std::wstring kCadBlockReferenceFilter;
extern const std::wstring kCadInsertFilter;
extern const std::wstring kCadBlocksSelectionSet;
extern const std::wstring kCadTypedSelectionSet;
extern const std::wstring kCadTypedSelectionFilter;
extern const std::wstring kCadMoveSelectionSet;
extern const std::wstring kCadTextPlaceholder;
extern const std::wstring kCadSolidPattern;

// Text styles and fonts
extern const std::wstring kCadCipherStyleName;
extern const std::wstring kCadStyleKVIndexName;
extern const std::wstring kCadTextFont;
extern const std::wstring kKVIndexStyleName;

// Line types that the system writes, and the names loaded when those fail.
extern const std::wstring kCadDashedLinetype;
extern const std::wstring kCadDottedLinetype;
extern const std::wstring kCadDashedLinetypeFallback;
extern const std::wstring kCadDottedLinetypeFallback;

/// The class of a line-type name read from a drawing (exact names; 0 for any other).
int cadLineTypeClass(const std::wstring& name);
/// Line-type class to the line style of a drawing-entity record.
extern const std::map<int, int> kCadLineStyleOfClass;
/// The line style of a line-type name: its class through `kCadLineStyleOfClass`, 4 for class 0.
int cadLineStyle(const std::wstring& name);

// Files and folders of the installation, below the installed data folder.
extern const std::wstring kCadNanoCadLineTypeFile;
extern const std::wstring kCadHatchFolder;
extern const std::wstring kCadHatchSuffix;
extern const std::wstring kCadPlotStylesAutoCad;
extern const std::wstring kCadPlotStylesZwCad;
/// The files of the LibreCAD viewer: below this folder, its hatch patterns (a drawing of one repeat
/// a pattern name) and its stroke fonts (one a text style of the drawings, since it draws a text in
/// the font its style is named after), each in the subfolder of the name the viewer's own has.
extern const std::wstring kViewerSupportFolder;
extern const std::vector<std::wstring> kViewerSupportSubfolders;

// Messages
extern const std::wstring kCadConnectError;
extern const std::wstring kCadDocumentsError;
extern const std::wstring kCadDocumentCreateError;
extern const std::wstring kCadModelSpaceError;
extern const std::wstring kCadAlreadyOpenError;
extern const std::wstring kCadLayersError;
extern const std::wstring kCadCloseError;
extern const std::wstring kCadRegenError;
extern const std::wstring kCadSaveError;
extern const std::wstring kCadSaveAsError;
extern const std::wstring kCadUpdateError;
extern const std::wstring kCadZoomAllError;
extern const std::wstring kCadIsAlreadyExistError;
extern const std::wstring kCadIsExistError;
extern const std::wstring kCadStateObjectError;
extern const std::wstring kCadSupportPathEmptyError;
extern const std::wstring kCadStartError;
/// Follows `kCadStartError` when no CAD program is registered.
extern const std::wstring kCadNoProgramCode;
extern const std::wstring kCadPatternFolderError;
extern const std::wstring kCadHatchFileMissingStart;
extern const std::wstring kCadPlotterFileMissingStart;
/// Follows the path in the two messages above (no blank before it).
extern const std::wstring kCadFileMissingEnd;
extern const std::wstring kCadNanoCadLineTypeMissingError;
extern const std::wstring kCadModelLoadError;
extern const std::wstring kCadMessageFilterError;
/// The default text of several modules.
extern const std::wstring kCadEmptyText;

/// Ground hatch code to the name of its CAD hatch pattern (94 codes; 501 to 522 have none).
extern const std::map<int, std::wstring> kCadHatchPatterns;

/// A fixed pattern of the legend hatches: its name, angle in radians and scale.
struct HatchKindEntry
{
    std::wstring pattern;
    double angle = 0;
    double scale = 0;
};
/// Legend hatch kind 0 to 7.
extern const std::map<int, HatchKindEntry> kCadHatchKinds;

} // namespace kv
