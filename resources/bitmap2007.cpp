#include "resources/resourceids.h"
#include "resources/templates.h"

// The program's logo: a cone sounding beside its resistance profile.
extern const BitmapTemplate BITMAP_LOGO = {
    IDB_LOGO,
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120\" height=\"120\" viewBox=\"0 0 120 "
    "120\">"
    "<defs><linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
    "<stop offset=\"0\" stop-color=\"#e9d8a6\"/><stop offset=\"1\" stop-color=\"#9c6b30\"/>"
    "</linearGradient></defs>"
    "<rect x=\"2\" y=\"2\" width=\"116\" height=\"116\" rx=\"10\" fill=\"#1d3557\"/>"
    "<rect x=\"10\" y=\"36\" width=\"100\" height=\"74\" fill=\"url(#g)\"/>"
    "<path d=\"M10 36h100\" stroke=\"#2a9d8f\" stroke-width=\"3\"/>"
    "<rect x=\"27\" y=\"40\" width=\"6\" height=\"44\" fill=\"#d9d9d9\" stroke=\"#333\"/>"
    "<path d=\"M24 84h12l-6 14z\" fill=\"#bfbfbf\" stroke=\"#333\"/>"
    "<path d=\"M50 40 L62 48 L56 58 L80 66 L70 76 L96 86 L84 94 L104 104\" fill=\"none\" "
    "stroke=\"#e63946\" stroke-width=\"3\" stroke-linejoin=\"round\"/>"
    "<text x=\"60\" y=\"28\" font-family=\"DejaVu Sans\" font-size=\"17\" font-weight=\"bold\" "
    "fill=\"#f1faee\" text-anchor=\"middle\">TERVOX</text>"
    "</svg>"};
