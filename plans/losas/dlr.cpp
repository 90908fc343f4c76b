// dlr.cpp - the rectangular-slab data file of a mesh (see dlr.h).
#define MODULO_FUENTE "dlr (BRALDEN)"
#include "dlr.h"

#include <cstring>

#include "losarect.h"
#include "obrapath.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkstr.h"

// Gives the slab listings read access to a mesh's data file by wrapping the llr_ routines: find or
// open the file, read the header for the version and count, then read the entries in sequence.
static char s_motivo[256];

const char *dlr_motivo(void) { return s_motivo; }

char *dlr_nombre_fichero(const char *obra, uint16_t malla)
{
    char nombre[16];
    // Mesh 7 gives LLR007.DAT; the longest name, LLR65535.DAT, takes 13 bytes with its terminator.
    snprintf(nombre, sizeof nombre, "LLR%03hu.DAT", malla);
    return opath_fichero_tmp(obra, nombre);
}

BOOL dlr_existe_fichero(const char *obra, uint16_t malla)
{
    char *ruta = dlr_nombre_fichero(obra, malla);
    const BOOL hay = ruta != NULL && vdir_existe_fichero(ruta);
    cad_libera(ruta);
    return hay;
}

FILE *dlr_abre_fichero(const char *obra, uint16_t malla) { return llr_abre_fichero(obra, malla, "rb"); }

void dlr_cierra_fichero(FILE *fichero) { llr_cierra_fichero(fichero); }

BOOL dlr_lee_cabecera(FILE *fichero, uint16_t *version, uint16_t *numEntradas)
{
    s_motivo[0] = '\0';
    if (llr_lee_cabecera(fichero, version, numEntradas)) return CIERTO;
    snprintf(s_motivo, sizeof s_motivo, "%s", llr_motivo());
    return FALSO;
}

BOOL dlr_lee_entrada(FILE *fichero, uint16_t version, dlr_entrada_t *e)
{
    ASERTO(version > 0);
    if (version == 0 || e == NULL) return FALSO;
    llr_datos_t d{};
    llr_datos(&d, fichero, FALSO);
    // Checked after the read, before e is touched, so a short read leaves the caller's entry as it
    // was. Reading the last entry exactly to its end does not set feof.
    if (ferror(fichero) || feof(fichero)) return FALSO;
    e->grupo = d.grupo, e->losa = d.losa, e->HoV = d.HoV;
    e->A = d.canto, e->B = d.abscIni, e->C = d.abscFin;
    e->D = d.momNegIni, e->E = d.momPos, e->F = d.momNegFin, e->G = d.momNegCentro;
    return CIERTO;
}
