/*
 * Builds the main plot's context menu under one top entry. Its four commands are split by entries
 * with a null caption and id 0.
 */
#include "resources/resourceids.h"
#include "resources/templates.h"

namespace {
const MenuItem items[] = {
    {0, "Popup", 0}, {1, "Add CPT", IDC_POPUPADDCPT},
    {1, nullptr, 0}, {1, "Display Single CPT Result Plot", IDC_POPUPSINGLE},
    {1, nullptr, 0}, {1, "Copy", IDC_COPYMAINPLOT},
    {1, nullptr, 0}, {1, "Export to DXF", IDC_EXPORTDXF},
};
} // namespace

extern const MenuTemplate MENU_POPUPMAINPLOT = {IDM_POPUPMAINPLOT, items,
                                                int(sizeof items / sizeof items[0])};
