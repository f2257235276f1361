/*
 * Declares LOADABOUTINFO, which shows the about dialog with its logo.
 */
#pragma once
void LOADABOUTINFO();
