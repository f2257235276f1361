#pragma once
// Point J of the working set's parameter INDEX as the multiple-record plot draws it: copied by
// the parameter's rule; 0 for an INDEX outside the list.
float MULTIPLOTVALUE(int INDEX, int J);
