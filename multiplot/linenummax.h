#pragma once
// The largest point count of the project's records, from -2147483648 when there is none;
// traced as "LineNumMax = ".
int LINENUMMAX();
