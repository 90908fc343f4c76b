// combbase.cpp - the handle of the combination module (see combbase.h).
#define MODULO_FUENTE "combbase (COMBS)"
#include "combbase.h"

#include <cstring>

#include "veassert.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkspy.h"

#define USO_ACERO_LAM 7
#define USO_ACERO_CON 8

cbs_t *cbs_Crea(const signed char usos[MCA_TAMTIPOSUSO], int32_t normaHorm, int32_t normaAcLam, int32_t normaAcCon)
{
    ASERTO(normaHorm >= 0 && normaHorm < NUMMAXNORMAS_HORM);
    ASERTO(normaAcLam >= 0 && normaAcLam < NUMMAXNORMAS_ACEROLAM);
    ASERTO(normaAcCon >= 0 && normaAcCon < NUMMAXNORMAS_ACEROCONF);
    // The file of the empty set is never a valid library.
    const signed char cero[MCA_TAMTIPOSHP] = {0, 0, 0, 0, 0, 0, 0, 0};
    char ruta[VELK_MAX_PATH];
    if (mca_NombreFichero(cero, ruta, sizeof ruta) && vdir_existe_fichero(ruta)) vdir_borra_fichero(ruta);
    // The handle starts zeroed, with no file and no use records; until cbs_LeeFichero runs, each
    // use counts 0 groups.
    cbs_t *c = (cbs_t *)mem_calloc(1, sizeof(cbs_t));
    c->normaHorm = normaHorm;
    c->normaAcLam = normaAcLam;
    c->normaAcCon = normaAcCon;
    memcpy(c->usosActivos, usos, MCA_TAMTIPOSUSO);
    return c;
}

// Drops the use records together with the file they were built from. The key, the codes and the
// active flags stay, so cbs_LeeFichero with a NULL key can open the same set again.
void cbs_CierraFichero(cbs_t *c)
{
    if (c == NULL) return;
    for (usos_t *&u : c->usos) {
        usos_Libera(u);
        u = NULL;
    }
    if (c->fichero != NULL) lc_fclose(c->fichero);
    c->fichero = NULL;
}

void cbs_Libera(cbs_t *c)
{
    if (c == NULL) return;
    cbs_CierraFichero(c);
    mem_free(c);
}

// The code index that governs use u: 7 takes normaAcLam, 8 takes normaAcCon, and any other use,
// such as 1 or 5, takes normaHorm.
static int32_t norma_uso(const cbs_t *c, int u)
{
    if (u == USO_ACERO_LAM) return c->normaAcLam;
    if (u == USO_ACERO_CON) return c->normaAcCon;
    return c->normaHorm;
}

// Replaces the open file and rebuilds the record of each active use. A NULL clave keeps the stored
// key, which reloads the same set.
void cbs_LeeFichero(cbs_t *c, const signed char *clave)
{
    ASERTO_PUNTERO(c);
    if (c == NULL) return;
    if (clave != NULL) memcpy(c->clave, clave, MCA_TAMTIPOSHP);
    if (c->fichero != NULL) lc_fclose(c->fichero);
    c->fichero = NULL;
    char ruta[VELK_MAX_PATH];
    // With no file for the key, fichero stays NULL and the loop below leaves all uses without a
    // record, which the queries report as 0 groups.
    if (mca_NombreFichero(c->clave, ruta, sizeof ruta)) c->fichero = lc_fopen_si_existe(ruta, "rb");
    const int32_t nHip = mca_NumHipotesis(c->clave);
    for (int u = 0; u < MCA_TAMTIPOSUSO; u++) {
        // The choice is read before its record is freed and handed to the new one: a use at index
        // 2 asks for 2 again. A use that had no record or no choice starts from 0, so a choice
        // does not outlive a load that found no file.
        int32_t antes = c->usos[u] != NULL && c->usos[u]->elegido >= 0 ? c->usos[u]->elegido : 0;
        usos_Libera(c->usos[u]);
        c->usos[u] = NULL;
        if (c->usosActivos[u] && c->fichero != NULL) {
            c->usos[u] = usos_Crea(c->fichero, nHip, norma_uso(c, u), u);
            usos_SetGrupo(c->usos[u], antes);
        }
    }
}

// Entries are passed on as they are, on the same index scale as elegido; those of uses without a
// record are ignored, so a load must come first.
void cbs_SetGrupos(cbs_t *c, const int32_t grupos[MCA_TAMTIPOSUSO])
{
    ASERTO_PUNTERO(c);
    if (c == NULL) return;
    for (int u = 0; u < MCA_TAMTIPOSUSO; u++)
        if (c->usos[u] != NULL) usos_SetGrupo(c->usos[u], grupos[u]);
}

// The use record, after the checks every per-use query makes.
static usos_t *uso(const cbs_t *c, int32_t n, bool exige)
{
    ASERTO_PUNTERO(c);
    ASERTO(n >= 0 && n < MCA_TAMTIPOSUSO);
    if (c == NULL || n < 0 || n >= MCA_TAMTIPOSUSO) return NULL;
    // With exige a missing record is a caller's error; without it, it is an ordinary answer, as
    // for an inactive use. Either way the caller gets NULL and must handle it.
    if (exige) ASERTO(c->usos[n] != NULL);
    return c->usos[n];
}

int32_t cbs_GetNGrupos(const cbs_t *c, int32_t n)
{
    const usos_t *u = uso(c, n, false);
    return u != NULL ? u->nGrupos : 0;
}

void cbs_GetNombreGrupo(const cbs_t *c, int32_t n, int32_t g, int32_t longitud, char *buffer)
{
    const usos_t *u = uso(c, n, true);
    if (u != NULL) usos_GetNombreGrupo(u, g, longitud, buffer);
    else if (buffer != NULL && longitud > 0) buffer[0] = '\0';
}

// Answers -1 when the use has no record.
int32_t cbs_GetGrupo(const cbs_t *c, int32_t n)
{
    const usos_t *u = uso(c, n, true);
    return u != NULL ? u->elegido : -1;
}

int32_t cbs_GetNCombs(const cbs_t *c, int32_t n)
{
    const usos_t *u = uso(c, n, true);
    const int32_t nCombs = usos_GetNCombs(u);
    ASERTO(nCombs > 0L);
    return nCombs;
}

// Asks without asserting that the record exists, so it can be called ahead of cbs_GetNCombs, which
// asserts a positive count.
BOOL cbs_HayCombs(const cbs_t *c, int32_t n)
{
    const usos_t *u = uso(c, n, false);
    return u != NULL && usos_GetNCombs(u) > 0 ? CIERTO : FALSO;
}

double cbs_GetCoef(cbs_t *c, int32_t n, int32_t k, int32_t h)
{
    usos_t *u = uso(c, n, true);
    return u != NULL ? usos_GetCoef(u, k, h) : 0.;
}

int32_t cbs_GetNCombsCom(const cbs_t *c, int32_t n)
{
    const usos_t *u = uso(c, n, true);
    const int32_t nCombs = u != NULL ? u->nCombsCom : 0;
    ASERTO(nCombs > 0L);
    return nCombs;
}

// The same test for nCombsCom, to be made before cbs_GetNCombsCom.
BOOL cbs_HayCombsCom(const cbs_t *c, int32_t n)
{
    const usos_t *u = uso(c, n, false);
    return u != NULL && u->nCombsCom > 0 ? CIERTO : FALSO;
}

void cbs_GetNombreComb(cbs_t *c, int32_t n, int32_t j, int32_t longitud, char *buffer)
{
    usos_t *u = uso(c, n, true);
    if (u != NULL) usos_GetNombreComb(u, j, longitud, buffer);
    else if (buffer != NULL && longitud > 0) buffer[0] = '\0';
}

double cbs_GetCoefCom1(cbs_t *c, int32_t n, int32_t j, int32_t h)
{
    usos_t *u = uso(c, n, true);
    return u != NULL ? usos_GetCoefCom1(u, j, h) : 0.;
}

double cbs_GetCoefCom2(cbs_t *c, int32_t n, int32_t j, int32_t h)
{
    usos_t *u = uso(c, n, true);
    return u != NULL ? usos_GetCoefCom2(u, j, h) : 0.;
}

// Worked out from the key, not from the file, so it holds even when the set has no file.
int32_t cbs_GetNHps(const cbs_t *c)
{
    ASERTO_PUNTERO(c);
    return c != NULL ? mca_NumHipotesis(c->clave) : 0;
}

int32_t cbs_GetNHpsDeTipo(const cbs_t *c, int32_t t)
{
    ASERTO_PUNTERO(c);
    ASERTO(t >= 0 && t < MCA_NTIPOSHP);
    return c != NULL && t >= 0 && t < MCA_NTIPOSHP ? c->clave[t] : 0;
}
