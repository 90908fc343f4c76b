// caseton.h - what the panel record uses of the waffle dome definitions:
// the depth and the topping of the dome named, read from its dome file.
#pragma once

// Depth of the dome definition named (m); *capa (may be NULL) its topping
// (m).  0 when the definition cannot be read.  ctx is handed to the reader.
double cas_canto_caseton(void *ctx, const char *nombre, double *capa);
