// nomvista.h - the names of the job's views that the selection dialog
// offers for a steel-frame plan (item 86 or 87 of dialog 307).  The module
// keeps one list (an array of strings); the program that knows the views
// puts them here before opening the plans, the dialog reads them.
//
// Not built: nothing of this suite fills the list yet (the steel-frame
// program that owns the views is not in the tree); with the list empty the
// steel-frame panel shows no view.
#pragma once

#include <cstdint>

#include "array.h"

// The list, NULL while none was given (reported as an assertion).
array_t *nomvista_vistas(void);
// How many names the list holds, 0 while there is none (no report).
int32_t nomvista_num_vistas(void);
// Replaces the list by copies of the n names (n 0 frees it).
void nomvista_pon_vistas(int32_t n, const char *const *nombres);
