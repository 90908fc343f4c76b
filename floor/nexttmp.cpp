// nexttmp.cpp - the next-program record (see nexttmp.h).
#include "nexttmp.h"

#include <cstring>

#include "veassert.h"
#include "velkdir.h"
#include "velkio.h"

#define MODULO_FUENTE "nexttmp"

#define NT_TEMPORAL "\\usr\\VELK\\next.tm$"
// The three widths must add up to NT_BYTES (62 + 40 + 154 = 256), because nt_graba fills its
// uninitialised buffer only through these fields.
#define LONG_PROGRAMA 62
#define LONG_CLAVE 40
#define LONG_ARGUMENTO 154

static void campo(char *destino, const char *texto, size_t ancho)
{
    // Blanks go in first and the text overwrites them without a terminator: "TOLMAND" in the key
    // field leaves 33 blanks, and a null text leaves the field blank.
    memset(destino, ' ', ancho);
    if (texto != NULL)
        memcpy(destino, texto, strnlen(texto, ancho));
}

void nt_graba(const char *programa, const char *clave, const char *argumento)
{
    char registro[NT_BYTES];
    campo(registro, programa, LONG_PROGRAMA);
    campo(registro + LONG_PROGRAMA, clave, LONG_CLAVE);
    campo(registro + LONG_PROGRAMA + LONG_CLAVE, argumento, LONG_ARGUMENTO);
    FILE *f = lc_fopen(NT_TEMPORAL, "wb", MODULO_FUENTE, __LINE__);
    lc_fwrite(registro, 1, sizeof registro, f, MODULO_FUENTE, __LINE__);
    fflush(f);
    // The file is closed before the rename, since Windows normally refuses to rename an open one.
    lc_fclose(f);
    vdir_renombra(NT_TEMPORAL, NT_FICHERO);
}

void nt_graba_menu(const char *argumento)
{
    nt_graba("7TOLMMENUD24/USR/VELK/PROGRAMA/TOLMAND.CMP", "TOLMAND", argumento);
}

int nt_borra(void)
{
    vdir_borra_fichero(NT_FICHERO);
    return 1;
}
