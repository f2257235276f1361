#pragma once
// Shared between the files of the toolkit layer only: the recorded drawing of a graphics
// field. Coordinates are fractions of the field, x from the left and y from the bottom.
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <string>
#include <vector>

enum class PrimKind { Line, Polyline, Polygon, Rectangle, Circle, Marker, Text, Clear };

// Vertical placement of a text at its point.
enum class TextBase { Baseline, Bottom, Centre, Top };

struct Primitive {
    PrimKind kind = PrimKind::Line;
    std::vector<QPointF> points; // rectangle: two corners; circle and marker: the centre
    std::vector<int> colours;    // polygon: one colour per corner
    int colour = 0;              // packed red + 256 green + 65536 blue
    int lineType = 0;
    int lineWidth = 1;
    bool filled = false;
    double radiusX = 0.0, radiusY = 0.0; // circle; marker: half its height in radiusY
    int marker = 0;
    // Text: sizes are fractions of the field width and height, the angle in degrees.
    QString text;
    QString face;
    int family = 100;
    int style = 0;
    double charWidth = 0.0, charHeight = 0.0;
    double angle = 0.0;
    int justify = 0; // 0 left, 1 centre, 2 right of the point
    TextBase base = TextBase::Baseline;
    // A chart's axis text: the axis ('x' or 'y') of a number or axis title, and the chart.
    char axis = 0;
    bool number = false;
    int chart = 0;
};

struct DisplayList {
    std::vector<Primitive> items;
    QSize size = QSize(1366, 768); // pixel size of the field, used for output without a widget
};

// Directs drawing into a list of the caller's own (tests, output rendering); nullptr stops.
void GraphicsSelectList(DisplayList *list);
DisplayList *GraphicsSelectedList();
// A list about to be deleted stops being the one drawing goes to.
void GraphicsForgetList(const DisplayList *list);
// Appends to the selected list (and to the hard copy being captured).
void GraphicsRecord(Primitive &&primitive);
// The current graphics area in field fractions and the user units of that area.
QRectF GraphicsAreaRect();
QPointF GraphicsToField(double x, double y);
QPointF GraphicsFromField(const QPointF &field);
// The font a text is painted in on a field of that pixel height, and its size in pixels.
QFont DisplayListFont(const Primitive &p, double fieldHeight);
int DisplayListFontPixels(const Primitive &p, double fieldHeight);
// The line of a font and the width of a text in it, on a field of that pixel height; with a
// device, as that device lays them out. Both are kept, so that measuring again costs nothing.
struct TextLine {
    double ascent = 0.0, descent = 0.0, height = 0.0;
};
TextLine DisplayListTextLine(const Primitive &font, double fieldHeight,
                             const QPaintDevice *device = nullptr);
double DisplayListTextWidth(const Primitive &font, const QString &text, double fieldHeight,
                            const QPaintDevice *device = nullptr);
// The box a text covers on a field of that pixel size, in pixels from the field's top left.
QRectF DisplayListTextBox(const Primitive &p, QSizeF field);
// No text is drawn with a line less tall than this, in pixels of the field.
constexpr double LegibleLineHeight = 9.0;
// Raises a text's size, where it needs it, to the legible floor on a field of that height.
void DisplayListKeepLegible(Primitive &p, double fieldHeight);
// Moves a text that would run past the edge of a field of that pixel size in, so none of it is
// cut.
void DisplayListKeepInField(Primitive &p, QSizeF field);
// A text wider than room pixels on a field of that height is set smaller, down to a character
// height of least (and the legible floor), then shortened in the middle with "..." so that it
// keeps its start and its distinguishing end.
void DisplayListFitText(Primitive &p, double room, double least, double fieldHeight);
// Replays the part of a list within an area (field fractions) into a device rectangle.
void DisplayListPaintArea(QPainter &painter, const DisplayList &list, const QRectF &device,
                          const QRectF &area);
// Replays a list into an image of the given size, cropped to an area in field fractions.
QImage DisplayListRender(const DisplayList &list, QSize size, const QRectF &area);
// Pixel size of the selected field (its widget, else the list's own size).
QSize GraphicsSelectedSize();
// Packed colour of an index or packed value in the colour model in force.
int GraphicsResolveColour(int colour);
int GraphicsCurrentColour();
int GraphicsCurrentLineType();
int GraphicsCurrentLineWidth();
// The font of the next text: width and height as fractions of the field, the height raised to
// the legible floor.
Primitive GraphicsTextTemplate();
// Hard copy capture (dxf.cpp).
DisplayList *HardcopyCapture();
// Written as it is made; false, with the problem, when the file could not be written.
bool DxfWrite(const DisplayList &list, const QString &path, std::string &problem);
