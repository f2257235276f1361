#pragma once
// A ground-condition button of page 125 changed: stores the condition, shows its rows with
// the settings in them. Nothing is recomputed or redrawn.
void CLICKLIQUEANALYSISOPTION();
