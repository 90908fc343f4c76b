// plat_locale.h - the user's number conventions and name, from the system.
//
// The suite asks the system for two values of the user's locale, the
// thousands and the decimal separator, and for the name of the logged-on
// user.  Here the separators are the suite's own settings, read from the
// environment on every call (the process locale, LC_NUMERIC and LANG play no
// part, so that numbers never change form behind the suite's back):
//
//   VELK_SEP_MILES     thousands separator (default ".")
//   VELK_SEP_DECIMAL   decimal separator   (default ",")
//
// The defaults are the Spanish conventions the suite was written for.  A
// variable that is set, even to an empty text, is taken as it stands (empty
// means "no separator").  Values come in UTF-8 and are handed out in the OEM
// code page, at most PLAT_LOCAL_MAX_VALOR - 1 bytes of them.
//
// The user name is the account name of the effective user, or $USER when the
// account data cannot be read, also in the OEM code page.
#pragma once

#include "plat_base.h"

enum {                                // values plat_info_local knows
    PLAT_LOCAL_SEP_MILES = 1,
    PLAT_LOCAL_SEP_DECIMAL = 2
};

#define PLAT_LOCAL_MAX_VALOR 16       // room for one value and its terminator

// ---- locale values ----
// Writes the value of `tipo` into dest and returns the bytes it takes with its
// terminator.  With tam 0 only the size is returned (dest may be NULL).  0
// for an unknown tipo or when the value does not fit in tam bytes (dest then
// holds "" when tam > 0).
size_t plat_info_local(int tipo, char *dest, size_t tam);

// ---- the user ----
// Name of the logged-on user into dest.  0, or -1 when the system gives none
// or it does not fit in tam bytes (dest then holds "" when tam > 0).
int plat_nombre_usuario(char *dest, size_t tam);
