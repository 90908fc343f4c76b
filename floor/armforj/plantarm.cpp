// plantarm.cpp - the group record of the joist-floor reinforcement mode
// (see plantarm.h).
#include "plantarm.h"

#include <cstdio>

#include "aliforj.h"
#include "dibuni.h"
#include "escrarm.h"
#include "nudos.h"
#include "obra.h"
#include "obrapath.h"
#include "sepnegfo.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkstr.h"

// Holds the access functions, emptying and file names of the group record. The accessors assert on
// a NULL record and then still return a neutral value or do nothing. The setters replace pointers
// without freeing the old ones, so pla_vacia must run before a loaded record is filled again.
#define MODULO_FUENTE "plantarm"

#define COMPRUEBA(pla) ASERTO_TEXTO((pla) != NULL, "(pla) != NULL")

array_t *pla_alivtas(const plantarm_t *pla)
{
    COMPRUEBA(pla);
    return pla != NULL ? pla->alivtas : NULL;
}

struct dibujo_fus_t *pla_dibujo(const plantarm_t *pla)
{
    COMPRUEBA(pla);
    return pla != NULL ? pla->dibujo : NULL;
}

void pla_asigna_alivtas(array_t *alivtas, plantarm_t *pla)
{
    COMPRUEBA(pla);
    if (pla != NULL) pla->alivtas = alivtas;
}

void pla_asigna_dibujo(struct dibujo_fus_t *dibujo, plantarm_t *pla)
{
    COMPRUEBA(pla);
    if (pla != NULL) pla->dibujo = dibujo;
}

uint16_t pla_nGrupo(const plantarm_t *pla)
{
    COMPRUEBA(pla);
    return pla != NULL ? pla->nGrupo : (uint16_t)PLA_SIN_GRUPO;
}

void pla_asigna_nGrupo(uint16_t n, plantarm_t *pla)
{
    COMPRUEBA(pla);
    if (pla != NULL) pla->nGrupo = n;
}

int pla_plantarm_vacia(const plantarm_t *pla)
{
    COMPRUEBA(pla);
    // A record with a number but no outline or bars, as left by a failed opening, does not count
    // as empty.
    return pla != NULL && pla->alivtas == NULL && pla->dibujo == NULL && pla->nGrupo == PLA_SIN_GRUPO ? 1 : 0;
}

void pla_libera_alivtas(array_t *alivtas)
{
    if (alivtas != NULL) arr_DestruirPunteros(alivtas, alivta_libera_v);
    // Runs for a NULL row too, since the table is module state and not part of the row.
    escrarm_libera_tabla();
}

void pla_vacia(plantarm_t *pla)
{
    COMPRUEBA(pla);
    if (pla == NULL) return;
    pla_libera_alivtas(pla->alivtas);
    pla->alivtas = NULL;
    if (pla->dibujo != NULL) dbu_libera_contorno(pla->dibujo);
    pla->dibujo = NULL;
    pla->nGrupo = PLA_SIN_GRUPO;
    nu_libera_nudos();
    snf_libera();
}

char *pla_nombre_fichero(uint16_t ngr, const char *ext)
{
    char fichero[16];
    // Group 7 with "ARU" gives "GR007.ARU". The extension is cut to three characters, and a
    // five-digit group still fits the buffer.
    snprintf(fichero, sizeof fichero, "GR%03u.%.3s", (unsigned)ngr, ext != NULL ? ext : "");
    return opath_fichero_res(vdefObra.nombre, fichero);
}

int pla_existe_aru(uint16_t ngr)
{
    char *nombre = pla_nombre_fichero(ngr, "ARU");
    // A name that could not be built counts as a missing file.
    const int existe = nombre != NULL && vdir_existe_fichero(nombre) ? 1 : 0;
    cad_libera(nombre);
    return existe;
}
