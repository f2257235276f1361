#pragma once
// Tool > Create Plaxis CPT Input File: confirmation, save picker, then the file.
void EXPORTPLAXISCPTFILE();
