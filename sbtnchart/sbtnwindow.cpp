/*
 * Bundles the SBTn chart window for registration: its routes, a copy command and the View > SBTn
 * command in its menu, and UPDATESBTNRECORD as its record-change hook.
 */
#include "sbtnchart/sbtnwindow.h"
#include "plots/copygraphicsfield.h"
#include "resources/resourceids.h"
#include "sbtnchart/sbtnroutes.h"
#include "sbtnchart/showsbtnplot.h"
#include "sbtnchart/updatesbtnrecord.h"

namespace {

constexpr MenuCommand commands[] = {
    {IDC_COPYSBTN, COPYCOMMAND<IDD_SBTNCHART, IDF_SBTNCHART, 5, 995>},
    {IDC_VIEWSBTN, CommandRun<SHOWSBTNPLOT>},
};

} // namespace

constinit const WindowRecord SBTNWINDOW = {SBTNROUTES, commands, UPDATESBTNRECORD};
