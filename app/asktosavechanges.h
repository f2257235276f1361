#pragma once
// Before New, Open, a recent entry or Exit drops the record store: when anything Save would
// write changed since the last Open or Save, asks whether to save it first. True to go on
// (nothing changed, No, or Yes and the project saved); false to stay as things are (Cancel,
// or a save that was cancelled or failed).
bool ASKTOSAVECHANGES();
