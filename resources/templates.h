#pragma once
// Dialog, menu and toolbar templates: constant tables the toolkit layer builds from.
#include <span>

enum FieldKind {
    KindLabel,
    KindButton,
    KindInteger,
    KindDouble,
    KindString,
    KindCheckBox,
    KindRadio,
    KindComboBox,
    KindList,
    KindSpin,
    KindColour,
    KindImage,
    KindTree,
    KindTab,
    KindGroup,
    KindGrid,
    KindGraphics,
    KindRule,
};

// Field options.
constexpr int OptReadOnly = 1;
constexpr int OptDefault = 2;   // default push button
constexpr int OptMultiLine = 4; // string field over several lines
constexpr int OptFrame = 8;     // sunken frame around an image or label
constexpr int OptRightAlign = 16;
constexpr int OptBold = 32;
// How a field follows its dialog when a pane or window resizes it.
constexpr int OptStretchW = 64;
constexpr int OptStretchH = 128;
constexpr int OptAnchorBottom = 256;
constexpr int OptAnchorRight = 512;
constexpr int OptStretch = OptStretchW | OptStretchH;
// Grids: the columns share the visible width in the template's proportions.
constexpr int OptFitColumns = 1024;
// Grids: no row-label column.
constexpr int OptNoRowLabels = 2048;
// Grids: text columns widen to their longest cell; the grid scrolls sideways.
constexpr int OptFitText = 4096;
// Combos: the closed box shortens an item too long for it in its middle, as the plot key does.
constexpr int OptShortenItems = 8192;

enum GridColumnKind { ColumnText, ColumnDouble, ColumnInteger, ColumnCheckBox };

struct GridColumn {
    GridColumnKind kind;
    int width; // dialog units
    const char *heading;
    const char *format; // Fortran edit descriptor of a number column
    bool editable = false;
};

struct FieldTemplate {
    int id;
    FieldKind kind;
    int x, y, w, h; // dialog units, from the dialog's top left
    const char *caption;
    const char *format = nullptr; // double fields: Fortran edit descriptor
    double minimum = 0.0, maximum = 0.0;
    int options = 0;
    const int *pages = nullptr; // tab: page dialog ids; grid: nothing
    int pageCount = 0;
    const char *const *pageCaptions = nullptr;
    const GridColumn *columns = nullptr;
    int columnCount = 0;
    // Packed red + 256 green + 65536 blue: a label's text colour, a colour swatch's fill;
    // -1 leaves the toolkit's own.
    int colour = -1;
};

// Dialog styles.
constexpr int StyleCloseBox = 1;
constexpr int StyleChild = 2; // hosted in a pane, a tab or a tool window

struct DialogTemplate {
    int id;
    const char *caption;
    int w, h; // dialog units
    int style;
    const FieldTemplate *fields;
    int fieldCount;
};

struct MenuItem {
    int depth;           // 0: top-level menu, 1: item or submenu, 2: item of a submenu
    const char *caption; // nullptr: separator
    int command;         // 0: a menu or submenu heading
};

struct MenuTemplate {
    int id;
    const MenuItem *items;
    int count;
};

struct ToolbarButton {
    int command; // 0: separator
    const char *tooltip;
    const char *icon; // SVG source, 16 x 16
};

struct ToolbarTemplate {
    int id;
    const ToolbarButton *buttons;
    int count;
};

struct BitmapTemplate {
    int id;
    const char *svg;
};

const DialogTemplate *FindDialogTemplate(int id);
// Every dialog template, for checks that walk them all.
std::span<const DialogTemplate *const> DialogTemplates();
const MenuTemplate *FindMenuTemplate(int id);
const ToolbarTemplate *FindToolbarTemplate(int id);
const BitmapTemplate *FindBitmapTemplate(int id);
