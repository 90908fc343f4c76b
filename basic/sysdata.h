// sysdata.h - values of the user's locale and the logged-on user.
//
// Each function hands out a new heap string (checked memory) that the caller
// frees with cad_libera.  The locale values come from the platform layer
// (plat_locale.h: the suite's own separator settings, never the process
// locale); texts are in the OEM code page.
#pragma once

#include "plat_locale.h"

#define SIS_MAX_USUARIO 62            // longest user name handed out
#define SIS_USUARIO_DEFECTO "USUARIO" // when the system gives no name

// --- locale ---
// Value of lctype (PLAT_LOCAL_SEP_MILES, PLAT_LOCAL_SEP_DECIMAL): its size is
// asked first, then the value; a value that cannot be had is a failed check
// and gives "".
char *sis_info_local(int lctype);
char *sis_separador_millares(void);

// --- user ---
// The logged-on user name, upper-cased; SIS_USUARIO_DEFECTO when the system
// gives none or it is longer than SIS_MAX_USUARIO characters.
char *sis_nombre_usuario(void);
