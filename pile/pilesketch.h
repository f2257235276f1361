#pragma once
// A section sketch as data: a fixed picture in the units of a square from -20 to 20 with
// margins, origin at its centre, y upwards; it does not follow the dimension values.

struct SketchShape {
    bool circle;
    float cx, cy, radius; // circle
    const float *xs, *ys; // polygon
    int count;            // polygon corners
    int red, green, blue; // fill
};

struct SketchLine {
    float x1, y1, x2, y2;
    bool dots; // a dimension line, with a dot at each end; a tick has none
};

struct SketchLabel {
    float x, y;
    const char *text;
    float angle;
    int justify; // 1 centred on the point, 0 starting at it
};

struct PileSketch {
    const SketchShape *shapes;
    int shapeCount;
    const SketchLine *lines;
    int lineCount;
    bool blueLines; // dimension lines in blue, else black
    const SketchLabel *labels;
    int labelCount;
    double charWidth, charHeight;
};

// Draws SKETCH into the section field 1453 of the pile tool page.
void DRAWPILESKETCH(const PileSketch &SKETCH);
