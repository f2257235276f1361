#pragma once
// Toolkit layer: drawing into a graphics field. Everything drawn is recorded in the field's
// display list, which the field replays whenever it paints.
//
// Colours are packed red + 256 green + 65536 blue in colour model 24, or palette indices
// 0 to 255 in colour model 8 (see graphics.cpp for the palette). Line types: 0 solid,
// 1 dotted, 2 dashed, 3 dash-dot, 4 dash-dot-dot. Fill styles: 0 hollow, 4 solid.
#include <optional>
#include <string_view>

// Field kind of IGrSelect: a graphics field of the current dialog.
constexpr int GraphicsDialogField = 3;
constexpr int ColourModelPalette = 8;
constexpr int ColourModelRGB = 24;
constexpr int FillHollow = 0;
constexpr int FillSolid = 4;
// GraphicsInfo code: the value of text attribute 3.
constexpr int InfoTextAttribute3 = 103;

void IGrSelect(int kind, int fieldId);
// Drawing area within the field, as fractions: x from the left, y from the bottom. Resets the
// units of the area to 0..1.
void IGrArea(double x1, double y1, double x2, double y2);
// User units of the current area: (x1, y1) at its lower left, (x2, y2) at its upper right.
void IGrUnits(double x1, double y1, double x2, double y2);
// Clears the current area; the whole field forgets everything drawn in it.
void GraphicsClearArea();
void GraphicsColourModel(int model);
void IGrColourN(int colour);
int GraphicsRGB(int red, int green, int blue);
void GraphicsFillStyle(int style, int density = 0, int angle = 0);
void GraphicsLineType(int type);
void GraphicsLineWidth(int width);
// Family 100 takes the face by name (a sans-serif face where none is given); style bits:
// 1 bold, 2 italic. Width and height of a character as fractions of the current area.
void WGrTextFont(int family, int style, double width, double height, std::string_view face = {});
// Changes only the character size.
void WGrTextFont(double width, double height);
// Text attributes are kept for GraphicsInfo.
void GraphicsTextAttribute(int item, int value);
// justify: 0 left, 1 centred, 2 right of the point; angle in degrees anticlockwise;
// vertical: 0 baseline, 1 centred, 2 top at the point. Settings left out stay as they are.
void GraphicsTextLayout(std::optional<int> justify, std::optional<double> angle = {},
                        std::optional<int> vertical = {});
// At (x, y) in the units of the current area.
void GraphicsText(double x, double y, std::string_view text);
// As GraphicsText, but a text wider than room (in the x units of the current area) is set
// smaller, down to the share least of the font in force, then shortened in the middle with "...".
void GraphicsTextFitted(double x, double y, std::string_view text, double room, double least);
// Fills the box the text would cover at (x, y), and a pixel around it, in the colour in force,
// so that no line drawn before crosses the text.
void GraphicsTextGround(double x, double y, std::string_view text);
// Width of a text in the font in force as the field shows it, in the units of the current area.
double GraphicsTextWidth(std::string_view text);
// Height of a line of text in the font in force, in the y units of the current area.
double GraphicsTextHeight();
// Height of a line of text in the font in force, measured across the field: the room a text
// turned to run upward takes, in the x units of the current area.
double GraphicsTextHeightAcross();
void GraphicsMoveTo(double x, double y);
void GraphicsLineBy(double dx, double dy);
// Filled or hollow as the fill style says.
void IGrRectangle(double x1, double y1, double x2, double y2);
void IGrCircle(double x, double y, double radius);
void IGrPolygonSimple(const float *xs, const float *ys, int count);
// Code 103: text attribute 3; code 104: the last hard copy failed. Other codes give 0.
int GraphicsInfo(int code);
