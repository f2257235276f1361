/*
 * Binds each menu and toolbar command id of the main window to a handler and pairs that table with
 * the dialog routes to form the window record. Handlers take the quit flag by reference, and
 * within this file only Exit sets it, to -1, once the save question lets it go on. New, Open and a
 * filled recent entry would replace the record store, so they go through ASKTOSAVECHANGES first;
 * the other commands are wrapped in CommandRun.
 */
#include "app/appwindow.h"
#include "app/approutes.h"
#include "app/asktosavechanges.h"
#include "app/deletecptfile.h"
#include "app/exportplaxiscptfile.h"
#include "app/loadcptdataeditdialog.h"
#include "app/newproject.h"
#include "app/open.h"
#include "app/openrecentfile.h"
#include "app/openusermanual.h"
#include "app/save.h"
#include "app/startcptimport.h"
#include "app/velmo.h"
#include "data/variables.h"
#include "resources/resourceids.h"

namespace {

// Commands that drop the record store ask first whether to save it.
template <void (*ROUTINE)()> void AskFirst(int &) {
    if (ASKTOSAVECHANGES()) ROUTINE();
}

void Exit(int &quitFlag) {
    if (ASKTOSAVECHANGES()) quitFlag = -1;
}
void Save(int &) {
    SAVE(0);
}
void SaveAs(int &) {
    SAVE(1);
}
// A blank recent slot skips the save question and goes straight to OPENRECENTFILE; a filled one
// opens only after ASKTOSAVECHANGES returns true.
template <int K> void Recent(int &) {
    if (RECENTFILES(K).blank() || ASKTOSAVECHANGES()) OPENRECENTFILE(K);
}

constexpr MenuCommand commands[] = {
    {IDC_EXIT, Exit},
    {IDC_STARTEXIT, Exit},
    {IDC_NEW, AskFirst<NEWPROJECT>},
    {IDC_TBNEW, AskFirst<NEWPROJECT>},
    {IDC_ABOUT, CommandRun<ABOUT>},
    {IDC_STARTABOUT, CommandRun<ABOUT>},
    {IDC_TBHELP, CommandRun<ABOUT>},
    {IDC_IMPORT, CommandRun<STARTCPTIMPORT>},
    {IDC_ADDCPT, CommandRun<STARTCPTIMPORT>},
    {IDC_STARTIMPORT, CommandRun<STARTCPTIMPORT>},
    {IDC_POPUPADDCPT, CommandRun<STARTCPTIMPORT>},
    {IDC_TBADDCPT, CommandRun<STARTCPTIMPORT>},
    {IDC_OPEN, AskFirst<OPEN>},
    {IDC_STARTOPEN, AskFirst<OPEN>},
    {IDC_TBOPEN, AskFirst<OPEN>},
    {IDC_SAVE, Save},
    {IDC_TBSAVE, Save},
    {IDC_SAVEAS, SaveAs},
    {IDC_TBSAVEAS, SaveAs},
    {IDC_EDITCPT, CommandRun<LOADCPTDATAEDITDIALOG>},
    {IDC_TBEDITCPT, CommandRun<LOADCPTDATAEDITDIALOG>},
    {IDC_REMOVECPT, CommandRun<DELETECPTFILE>},
    {IDC_TBDELETECPT, CommandRun<DELETECPTFILE>},
    {IDC_PLAXIS, CommandRun<EXPORTPLAXISCPTFILE>},
    {IDC_MANUAL, CommandRun<OPENUSERMANUAL>},
    {IDC_RECENT1, Recent<1>},
    {IDC_RECENT2, Recent<2>},
    {IDC_RECENT3, Recent<3>},
    {IDC_RECENT4, Recent<4>},
};

} // namespace

constinit const WindowRecord APPWINDOW = {APPROUTES, commands};
