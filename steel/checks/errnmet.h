// errnmet.h - the texts of the steel member check's error codes.
//
// A member check answers 0 (checked) or a code 1..45 that says why the
// member cannot be checked; several codes raised by different code families
// share one message of the catalog NORMAMET.
// Departure: a code outside 1..45 gives a fixed "unknown" text after its
// internal error, and a catalog that is missing or has no text for the
// message gives a short fixed text, never NULL, so that the column design's
// "%s." always has a text to show.
#pragma once

#include "plat_base.h"

#define ERRNMET_CATALOGO "/usr/VELK/BRALDEN/NORMAMET"
#define ERRNMET_NUM_CODIGOS 45

// Error of a combination whose forces are not finite numbers (a damaged
// results file): the member gets no verdict from it.
#define ERRNMET_ESFUERZOS_NO_VALIDOS 45

// The message number of a code 1..45; -1 for any other.
int errnmet_mensaje_de_codigo(int codigo);
// The text of a code's message (owned by the catalog, or a fixed text).
const char *errnmet_num_mensaje(int codigo);
BOOL errnmet_hay_error(int codigo);
