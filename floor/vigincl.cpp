// vigincl.cpp - inclined beams, their supports and loads.
#include "vigincl.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "bigpilar.h"
#include "dlginfo.h"
#include "listas.h"
#include "obra.h"
#include "obrapath.h"
#include "planta.h"
#include "textuni.h"
#include "trozovig.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velknomb.h"
#include "velkspy.h"
#include "viga.h"
#include "vigcota.h"
#include "vigincl_vecinos.h"

// Keeps the job's inclined beams in one list and, floor by floor, the supports their ends rest on.
// The link is held twice: a beam names each end by group number and support id, while a support
// lists its beams' ids and points at a column or a floor beam. vinc_crea fills one side and
// api_anyade the other, so a caller has to do both. Reading a support's point through api_punto
// can move it after its column or beam, which shifts the plan points of the inclined beams on it.
// vinc_comprueba_apoyos brings both sides back into step for one floor, deleting beams whose
// support has gone.
#define MODULO_FUENTE "vigincl"

static array_t *s_vigasIncl = NULL;          // the job-wide list, NULL when empty
static int16_t s_idVigaIncl = 1;             // identifier of the next beam
static BOOL s_cambios = FALSO;               // coordinates changed or beams removed
// Beam id that vinc_comprueba_apoyos must leave alone for now; USHRT_MAX means there is none.
static uint16_t s_idVigaIncl_entrando = USHRT_MAX;
// Silences the warning about deleted beams, not the deletion itself.
static BOOL s_NO_avisar_de_borrado_por_estar_en_test = FALSO;

static const double DIST_APOYO = 0.1;   // one support within this distance

static viga_incl_t *viga_i(uint32_t i) { return (viga_incl_t *)arr_GetPuntero(s_vigasIncl, i); }
static uint32_t num_vigas(void) { return s_vigasIncl != NULL ? arr_GetNumElementos(s_vigasIncl) : 0; }
static uint32_t num_apoyos(const array_t *a) { return a != NULL ? arr_GetNumElementos(a) : 0; }
static apoyo_incl_t *apoyo_i(const array_t *a, uint32_t i) { return (apoyo_incl_t *)arr_GetPuntero(a, i); }

/* ---------------------------------------------------------------- beam ends */

// The beam's origin and end points: those of its first and last pieces.
static const punto_t *origen_viga(const viga_t *vi)
{
    // A NULL beam or one without pieces gives NULL, so callers must test the result before using
    // it.
    uint16_t n = vi != NULL ? vi_num_trozos_viga(vi) : 0;
    return n > 0 ? trv_punto_origen(vi_trozo_viga(0, vi)) : NULL;
}

static const punto_t *extremo_viga(const viga_t *vi)
{
    // The end belongs to the last piece, n - 1; the n > 0 test keeps that index from going below
    // zero.
    uint16_t n = vi != NULL ? vi_num_trozos_viga(vi) : 0;
    return n > 0 ? trv_punto_extremo(vi_trozo_viga((uint16_t)(n - 1), vi)) : NULL;
}

static BOOL cerca(const punto_t *a, const punto_t *b) { return p_modulo2(a, b) <= DIST_APOYO + p_EPS; }

/* ---------------------------------------------------------------- module state */

array_t *vinc_lista(void) { return s_vigasIncl; }
// The previous list is not freed here; a caller that replaces it must release it first, for
// example with vinc_libera_todas.
void vinc_asigna_lista(array_t *lista) { s_vigasIncl = lista; }
int16_t vinc_id_siguiente(void) { return s_idVigaIncl; }
// The value must lie above the ids already in the list, because vinc_crea uses it unchecked and
// vinc_busca stops at the first match.
void vinc_asigna_id_siguiente(int16_t id) { s_idVigaIncl = id; }
BOOL vinc_hay_cambios(void) { return s_cambios; }
void vinc_asigna_cambios(BOOL cambios) { s_cambios = cambios; }

/* ---------------------------------------------------------------- inclined beams */

void vinc_asigna_cargas(viga_incl_t *vii, array_t *cargas)
{
    // Replaces the beam's loads with copies of those in cargas, which stays the caller's. An empty
    // or NULL array leaves the beam with no loads.
    ASERTO_PUNTERO(vii);
    if (vii == NULL) return;
    if (vii->cargas != NULL) mem_free(vii->cargas);
    vii->cargas = NULL;
    vii->numCargas = 0;
    uint32_t n = cargas != NULL ? arr_GetNumElementos(cargas) : 0;
    ASERTO(n <= SHRT_MAX);
    // numCargas is an int16_t, so loads beyond 32767 are dropped rather than turning the count
    // negative.
    if (n > SHRT_MAX) n = SHRT_MAX;
    if (n == 0) return;
    vii->cargas = (carga_incl_t *)mem_calloc(n, sizeof(carga_incl_t));
    for (uint32_t i = 0; i < n; i++) {
        const carga_incl_t *c = (const carga_incl_t *)arr_GetPuntero(cargas, i);
        ASERTO_PUNTERO(c);
        // A NULL entry leaves a zeroed load in its place, so the indices still match those of
        // cargas.
        if (c != NULL) vii->cargas[i] = *c;
    }
    vii->numCargas = (int16_t)n;
}

viga_incl_t *vinc_crea(uint16_t grIni, uint16_t grFin, uint16_t apoyoIni, uint16_t apoyoFin, int16_t ancho,
                       int16_t canto, array_t *cargas, const punto_t *punto)
{
    ASERTO_PUNTERO(punto);
    viga_incl_t *vii = (viga_incl_t *)mem_calloc(1, sizeof(viga_incl_t));
    vii->grIni = grIni;
    vii->grFin = grFin;
    vii->apoyoIni = apoyoIni;
    vii->apoyoFin = apoyoFin;
    vii->ancho = ancho;
    vii->canto = canto;
    // The id is taken from the counter and not from the list length, so deleting a beam does not
    // cause its number to be given again.
    vii->id = s_idVigaIncl++;
    vinc_asigna_cargas(vii, cargas);
    // puntoPlano1 is treated from here on as the middle between the two supports: api_mueve keeps
    // it there.
    if (punto != NULL) vii->puntoPlano1 = vii->puntoPlano2 = *punto;
    // DBL_MAX marks coordinates not computed yet. texto_extremo then shows the group instead, and
    // actualiza_extremo counts the first computation as a change.
    vii->xIni = vii->yIni = vii->zIni = vii->xFin = vii->yFin = vii->zFin = DBL_MAX;
    if (s_vigasIncl == NULL) s_vigasIncl = arr_CrearPunteros();
    // The list owns the beam from here; release it through vinc_libera, not with a plain mem_free.
    arr_AnyadirPuntero(s_vigasIncl, vii);
    return vii;
}

viga_incl_t *vinc_busca(int16_t id)
{
    for (uint32_t i = 0; i < num_vigas(); i++)
        if (viga_i(i)->id == id) return viga_i(i);
    return NULL;
}

int vinc_seccion(double *ancho, double *canto, int16_t id, uint16_t ngr)
{
    const viga_incl_t *vii = vinc_busca(id);
    if (vii == NULL) return 0;
    // Stored sizes are divided by 100, so 30 comes out as 0.30. They are written whenever the beam
    // exists, even if the result is 0 because neither end is in group ngr.
    if (ancho != NULL) *ancho = vii->ancho / 100.0;
    if (canto != NULL) *canto = vii->canto / 100.0;
    // Bit 1 stands for the start and bit 2 for the end, so a beam with both ends in ngr gives 3.
    return (vii->grIni == ngr ? 1 : 0) | (vii->grFin == ngr ? 2 : 0);
}

BOOL vinc_en_apoyo(int16_t id, uint16_t idAPI, uint16_t ngr)
{
    const viga_incl_t *vii = vinc_busca(id);
    if (vii == NULL) return FALSO;
    // Group and support id must match at the same end, because support ids are numbered per floor
    // and repeat from one floor to another.
    return (vii->grIni == ngr && vii->apoyoIni == idAPI) || (vii->grFin == ngr && vii->apoyoFin == idAPI);
}

int vinc_datos_dibujo(double *ancho, punto_t *org_dibujo, punto_t *ext_dibujo, uint16_t *numGr,
                      viga_incl_t *vii, planta_uni_t *pl)
{
    ASERTO_PUNTERO(vii);
    ASERTO_PUNTERO(pl);
    if (vii == NULL || pl == NULL) return 0;
    uint16_t g = pl_nGrupo_planta(pl);
    int r = 0;
    if (ancho != NULL) *ancho = vii->ancho / 100.0;
    if (numGr != NULL) *numGr = 0;
    // Both ends may lie in this group. The end is handled second, so its point and the start's
    // group then overwrite what was stored here, and the result is 3.
    if (vii->grIni == g) {
        r |= 1;
        const punto_t *p = api_punto(vii->apoyoIni, pl);
        if (p != NULL && org_dibujo != NULL) *org_dibujo = *p;
        if (numGr != NULL) *numGr = vii->grFin;
    }
    if (vii->grFin == g) {
        r |= 2;
        const punto_t *p = api_punto(vii->apoyoFin, pl);
        if (p != NULL && org_dibujo != NULL) *org_dibujo = *p;
        if (numGr != NULL) *numGr = vii->grIni;
    }
    // Read after the api_punto calls on purpose: they may move a support, and api_mueve then
    // shifts puntoPlano1 as well.
    if (r != 0 && ext_dibujo != NULL) *ext_dibujo = vii->puntoPlano1;
    return r;
}

// One end: its coordinates when computed, else text 1528 with the group.
static std::string texto_extremo(uint16_t gr, double x, double y, double z)
{
    char t[160];
    if (x != DBL_MAX && y != DBL_MAX && z != DBL_MAX) {
        snprintf(t, sizeof t, "(%.2f, %.2f, %.2f)", x, y, z);
    } else {
        // Eight characters hold the longest group number, five digits, and its terminator; an end
        // without a group shows as "?".
        char g[8] = "?";
        if (gr != USHRT_MAX) snprintf(g, sizeof g, "%u", (unsigned)gr);
        const char *f = msg_texto(TU_CATALOGO_UNIDIR, 1528);
        // Without a catalogue text the bare group number is printed.
        snprintf(t, sizeof t, f != NULL && f[0] != '\0' ? f : "%s", g);
    }
    return t;
}

char *vinc_texto(const viga_incl_t *vii, char *buffer, size_t ncars)
{
    ASERTO_PUNTERO(vii);
    ASERTO_PUNTERO(buffer);
    if (vii == NULL || buffer == NULL || ncars == 0) return buffer;
    // Each end chooses its own form, so one text can join computed coordinates with a group.
    std::string t = texto_extremo(vii->grIni, vii->xIni, vii->yIni, vii->zIni) + " - " +
                    texto_extremo(vii->grFin, vii->xFin, vii->yFin, vii->zFin);
    ASERTO_TEXTO(t.size() < ncars, "strlen(buffer) < ncars");
    snprintf(buffer, ncars, "%s", t.c_str());   // cut within the buffer
    return buffer;
}

static void libera_viga(viga_incl_t *vii)
{
    if (vii->cargas != NULL) mem_free(vii->cargas);
    mem_free(vii);
}

void vinc_libera(viga_incl_t *vii)
{
    ASERTO_PUNTERO(vii);
    // A beam that is not in the list is left untouched and not freed.
    for (uint32_t i = 0; i < num_vigas(); i++)
        if (viga_i(i) == vii) {
            arr_BorrarPuntero(s_vigasIncl, i);
            libera_viga(vii);
            if (num_vigas() == 0) {
                // The empty list is destroyed so that NULL keeps meaning "no beams"; vinc_crea
                // makes a new one when needed.
                arr_DestruirSiExiste(s_vigasIncl);
                s_vigasIncl = NULL;
            }
            return;
        }
}

void vinc_libera_todas(void)
{
    if (s_vigasIncl == NULL) return;
    // Going from the last beam to the first means a removal never shifts the beams still to be
    // visited. The id counter is not reset.
    for (uint32_t i = num_vigas(); i > 0; i--) {
        viga_incl_t *vii = viga_i(i - 1);
        arr_BorrarPuntero(s_vigasIncl, i - 1);
        libera_viga(vii);
    }
    arr_DestruirSiExiste(s_vigasIncl);
    s_vigasIncl = NULL;
}

static void actualiza_extremo(obra_t *obra, uint16_t gr, uint16_t idAPI, double *x, double *y, double *z)
{
    // On this or the next early returns the old coordinates stay, DBL_MAX included, and no change
    // is flagged.
    if (gr > obra->numGrupos) return;
    planta_uni_t *pl = ple_grupo_numero_bas(gr);
    if (pl == NULL) return;
    // api_punto first brings the support up to date with its column or beam, so the comparison
    // below sees the current position.
    const punto_t *p = api_punto(idAPI, pl);
    if (p == NULL) return;
    uint16_t planta = gr == 0 ? 0 : vdef_primera_planta_grupo(gr);
    // Absolute level: that of the group's first floor plus the support's offset from it. With a
    // floor at 6.00 and a support at -0.20, z is 5.80.
    double nz = obra_cota_planta(obra, planta) + api_cota_relativa(idAPI, pl);
    // The tolerance keeps rounding noise from marking the job as changed; the DBL_MAX tests catch
    // an end that had no coordinates.
    if (*x == DBL_MAX || *y == DBL_MAX || *z == DBL_MAX || fabs(*x - p->x) > 0.00005 ||
        fabs(*y - p->y) > 0.00005 || fabs(*z - nz) > 0.00005)
        s_cambios = CIERTO;
    *x = p->x;
    *y = p->y;
    *z = nz;
}

void vinc_actualiza_coordenadas(obra_t *obra)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL) return;
    for (uint32_t i = 0; i < num_vigas(); i++) {
        viga_incl_t *vii = viga_i(i);
        actualiza_extremo(obra, vii->grIni, vii->apoyoIni, &vii->xIni, &vii->yIni, &vii->zIni);
        actualiza_extremo(obra, vii->grFin, vii->apoyoFin, &vii->xFin, &vii->yFin, &vii->zFin);
    }
}

// Keeps the loads whose hipotesis is n or lower, on beams with at least one end in this floor's
// group.
void vinc_quita_cargas_hipotesis(uint16_t n, planta_uni_t *pl)
{
    ASERTO_PUNTERO(pl);
    if (pl == NULL) return;
    uint16_t g = pl_nGrupo_planta(pl);
    for (uint32_t i = 0; i < num_vigas(); i++) {
        viga_incl_t *vii = viga_i(i);
        if (vii->grIni != g && vii->grFin != g) continue;
        int16_t k = 0;
        // Packs the kept loads towards the front in their order. With n = 2 and loads of hipotesis
        // 1, 3, 2, the third moves to index 1 and k ends at 2.
        for (int16_t j = 0; j < vii->numCargas; j++)
            if (vii->cargas[j].hipotesis <= n) vii->cargas[k++] = vii->cargas[j];
        vii->numCargas = k;
        // A beam without loads holds NULL, the same state that vinc_asigna_cargas leaves for an
        // empty array.
        if (k == 0 && vii->cargas != NULL) {
            mem_free(vii->cargas);
            vii->cargas = NULL;
        }
    }
}

uint16_t vinc_asigna_entrando(uint16_t id)
{
    // One beam at a time can be entering: vinc_quita_entrando must come before the next call.
    ASERTO(s_idVigaIncl_entrando == USHRT_MAX);
    uint16_t antes = s_idVigaIncl_entrando;
    s_idVigaIncl_entrando = id;
    return antes;
}

void vinc_quita_entrando(void)
{
    ASERTO(s_idVigaIncl_entrando != USHRT_MAX);
    s_idVigaIncl_entrando = USHRT_MAX;
}

void vinc_asigna_no_avisar(BOOL valor)
{
    BOOL set = valor ? CIERTO : FALSO;
    // Calls must alternate between on and off, since setting the value already in force trips the
    // assertion. Reducing valor to CIERTO or FALSO first makes that comparison exact.
    ASERTO(s_NO_avisar_de_borrado_por_estar_en_test != set);
    s_NO_avisar_de_borrado_por_estar_en_test = set;
}

// Removes beam id from the support's list.
static void quita_id(apoyo_incl_t *api, uint16_t j)
{
    // Closes the gap and keeps the order: removing index 1 from 4, 7, 9 leaves 4, 9. The block is
    // not shrunk, and j must be below numVigas.
    for (uint16_t k = j; k + 1 < api->numVigas; k++) api->vigas[k] = api->vigas[k + 1];
    api->numVigas--;
}

// Whether the end of vii in group g names a support the floor lacks.
static BOOL extremo_perdido(uint16_t gr, uint16_t idAPI, uint16_t g, const planta_uni_t *pl)
{
    // An end in another group is never reported lost, because pl holds the supports of group g
    // alone.
    return gr == g && api_busca(idAPI, pl) == NULL;
}

// USHRT_MAX is let through since it marks an end without a group, not a damaged number.
static BOOL grupo_fuera(uint16_t gr) { return gr != USHRT_MAX && gr > vdefObra.numGrupos; }

// Runs once per floor. apoyosInc should be the floor's own list, because the second step looks
// supports up in pl and must see what the first one removed. Ids of deleted beams left on other
// floors' supports go when those floors are checked.
void vinc_comprueba_apoyos(array_t *apoyosInc, planta_uni_t *pl)
{
    ASERTO_PUNTERO(pl);
    if (pl == NULL) return;
    uint16_t g = pl_nGrupo_planta(pl);
    // 1. Each support keeps the beams that still end on it.
    for (uint32_t i = 0; apoyosInc != NULL && i < num_apoyos(apoyosInc);) {
        apoyo_incl_t *api = apoyo_i(apoyosInc, i);
        // j advances only when an id is kept; after a removal the next id has moved into the same
        // place.
        for (uint16_t j = 0; j < api->numVigas;) {
            int16_t id = api->vigas[j];
            if ((uint16_t)id == s_idVigaIncl_entrando) {
                j++;
                continue;
            }
            // Three things must hold: the beam exists, the support still has its column or beam,
            // and the beam names this support at an end in this group.
            if (vinc_busca(id) != NULL && api->elemento != NULL && vinc_en_apoyo(id, api->idAPI, g)) {
                // Snapping to a nearby beam end is done along the way. With several beams on the
                // support the later calls find it already there and return 0.
                if (api_ajusta_a_extremo(api->idAPI, pl)) pl_asigna_hayCambios(pl, 1);
                j++;
            } else {
                pl_asigna_hayCambios(pl, 1);
                quita_id(api, j);
            }
        }
        // A support without beams is removed here, before the beams are examined, so a beam that
        // still names it is deleted in the second step.
        if (api->numVigas == 0) {
            arr_BorrarPuntero(apoyosInc, i);
            api_libera(api);
        } else {
            i++;
        }
    }
    // 2. Beams whose support in this floor has gone, or that name no group.
    std::string mensaje;
    BOOL puntos = FALSO, borradas = FALSO;
    for (uint32_t i = 0; i < num_vigas();) {
        viga_incl_t *vii = viga_i(i);
        BOOL borrar = FALSO;
        if ((uint16_t)vii->id != s_idVigaIncl_entrando) {
            if (vii->grIni == USHRT_MAX) {
                ASERTO(vii->grFin == USHRT_MAX);
                borrar = CIERTO;
            } else if (grupo_fuera(vii->grIni) || grupo_fuera(vii->grFin)) {
                borrar = CIERTO;   // a damaged group number: never an index
            } else {
                borrar = extremo_perdido(vii->grIni, vii->apoyoIni, g, pl) ||
                         extremo_perdido(vii->grFin, vii->apoyoFin, g, pl);
            }
        }
        if (!borrar) {
            i++;
            continue;
        }
        char d[100];
        // The text must be built before the beam is freed below.
        vinc_texto(vii, d, sizeof d);
        size_t sep = mensaje.empty() ? 0 : 2;
        if (!puntos) {
            // The separator is not counted in the limit, so the list reaches at most 396
            // characters, or 399 with the dots. After the dots nothing more is added, but beams go
            // on being deleted.
            if (mensaje.size() + strlen(d) < 395) {
                if (sep) mensaje += ", ";
                mensaje += d;
            } else {
                mensaje += "...";
                puntos = CIERTO;
            }
        }
        arr_BorrarPuntero(s_vigasIncl, i);
        libera_viga(vii);
        borradas = CIERTO;
    }
    if (s_vigasIncl != NULL && num_vigas() == 0) {
        arr_DestruirSiExiste(s_vigasIncl);
        s_vigasIncl = NULL;
    }
    // 3. One warning for all.
    if (borradas) {
        // The change is recorded even when the warning is silenced.
        s_cambios = CIERTO;
        if (!s_NO_avisar_de_borrado_por_estar_en_test) di_DlogError("#1527#", 0, mensaje.c_str());
    }
}

int vinc_comprueba_posiciones(array_t *apoyosInc, planta_uni_t *pl)
{
    ASERTO_PUNTERO(pl);
    int r = 1;
    for (uint32_t i = 0; apoyosInc != NULL && i < num_apoyos(apoyosInc); i++) {
        const apoyo_incl_t *api = apoyo_i(apoyosInc, i);
        // Positions are ten-thousandths of the beam's length, so 0 is its origin and 10000 its
        // end. A support outside that range is reported and makes the result 0, but is not
        // corrected.
        if (api->tipo != API_VIGA || (api->posicion >= 0 && api->posicion <= 10000)) continue;
        uint16_t pos = 0;
        nodo_lista_t *nodo = pl != NULL && pl_vigas(pl) != NULL
                                 ? l_buscar_posicion(l_condicion_igual, api->elemento, pl_vigas(pl), &pos)
                                 : NULL;
        ASERTO(nodo);
        di_DlogError("#1495#", 0, api->punto.x, api->punto.y, (int)pos);
        r = 0;
    }
    return r;
}

char *vinc_fichero_texto(const char *obra) { return opath_fichero_res(obra, "VIGINC.TXT"); }

/* ---------------------------------------------------------------- supports */

uint16_t api_anyade_viga(int16_t id, apoyo_incl_t *api)
{
    ASERTO_PUNTERO(api);
    if (api == NULL) return 0;
    ASERTO(api->numVigas < USHRT_MAX);
    if (api->numVigas == USHRT_MAX) return api->numVigas;
    api->vigas = (int16_t *)mem_realloc(api->vigas, (api->numVigas + 1u) * sizeof(int16_t));
    // Duplicates are accepted. A beam with both ends on this support is listed twice, and
    // api_mueve relies on that to shift its middle point by the full distance.
    api->vigas[api->numVigas++] = id;
    return api->numVigas;
}

uint16_t api_anyade(int16_t id, BYTE tipo, const punto_t *punto, void *elemento, planta_uni_t *pl)
{
    ASERTO_PUNTERO(pl);
    ASERTO_PUNTERO(punto);
    if (pl == NULL || punto == NULL) return 0;
    if (pl->apoyosInc == NULL) pl_asigna_apoyosInc(arr_CrearPunteros(), pl);
    // Ids start at 1, which leaves 0 free to mean failure in the return value.
    uint16_t mayor = 0;
    for (uint32_t i = 0; i < num_apoyos(pl->apoyosInc); i++) {
        apoyo_incl_t *api = apoyo_i(pl->apoyosInc, i);
        if (api->idAPI > mayor) mayor = api->idAPI;
        if (api->tipo != tipo || api->elemento != elemento) continue;
        // A column has one support wherever the point lies, while a beam can have several, told
        // apart by distance. When one is reused, its stored point is kept and the new one ignored.
        if (tipo == API_PILAR || cerca(&api->punto, punto)) {
            api_anyade_viga(id, api);
            return api->idAPI;
        }
    }
    ASERTO_TEXTO(mayor < USHRT_MAX, "idAPI < USHRT_MAX");
    if (mayor == USHRT_MAX) return 0;
    apoyo_incl_t *api = (apoyo_incl_t *)mem_calloc(1, sizeof(apoyo_incl_t));
    // One above the highest id in use: with supports 1 and 4 the new one is 5, and the gap is not
    // filled.
    api->idAPI = (uint16_t)(mayor + 1);
    api->tipo = tipo;
    api->punto = *punto;
    api->elemento = elemento;
    // Set before the calculation below, which leaves the position as it is when the beam has no
    // pieces.
    api->posicion = API_SIN_POSICION;
    api_anyade_viga(id, api);
    if (tipo == API_VIGA) api_calcula_posicion(api);
    arr_AnyadirPuntero(pl->apoyosInc, api);
    return api->idAPI;
}

apoyo_incl_t *api_busca(uint16_t idAPI, const planta_uni_t *pl)
{
    ASERTO_PUNTERO(pl);
    if (pl == NULL) return NULL;
    for (uint32_t i = 0; i < num_apoyos(pl->apoyosInc); i++)
        if (apoyo_i(pl->apoyosInc, i)->idAPI == idAPI) return apoyo_i(pl->apoyosInc, i);
    return NULL;
}

// The array is new but its entries are the floor's own supports, so destroy the array without
// freeing them. It is NULL when the beam has none.
array_t *api_de_viga(const viga_t *vi, const planta_uni_t *pl)
{
    ASERTO_PUNTERO(pl);
    if (pl == NULL) return NULL;
    array_t *r = NULL;
    for (uint32_t i = 0; i < num_apoyos(pl->apoyosInc); i++) {
        apoyo_incl_t *api = apoyo_i(pl->apoyosInc, i);
        if (api->tipo != API_VIGA || api->elemento != vi) continue;
        if (r == NULL) r = arr_CrearPunteros();
        arr_AnyadirPuntero(r, api);
    }
    return r;
}

// Not a plain read: the support is first moved to where its column or beam now is. The pointer
// leads into the support and dies with it.
punto_t *api_punto(uint16_t idAPI, planta_uni_t *pl)
{
    apoyo_incl_t *api = api_busca(idAPI, pl);
    if (api == NULL) return NULL;
    if (api->tipo == API_PILAR && api->elemento != NULL) {
        punto_t c = ((bigpilar_t *)api->elemento)->centro;
        api_mueve(api, &c);
    } else if (api->tipo == API_VIGA && api->posicion != API_SIN_POSICION) {
        const punto_t *o = origen_viga((const viga_t *)api->elemento);
        const punto_t *e = extremo_viga((const viga_t *)api->elemento);
        if (o != NULL && e != NULL) {
            // Position 2500 on a beam from (0, 0) to (8, 4) gives t = 0.25 and the point (2, 1).
            double t = api->posicion / 10000.0;
            punto_t p = {o->x + t * (e->x - o->x), o->y + t * (e->y - o->y)};
            api_mueve(api, &p);
        }
    }
    return &api->punto;
}

void api_mueve(apoyo_incl_t *api, const punto_t *punto)
{
    ASERTO_PUNTERO(api);
    ASERTO_PUNTERO(punto);
    if (api == NULL || punto == NULL || p_igual(&api->punto, punto)) return;
    for (uint16_t j = 0; j < api->numVigas; j++)
        for (uint32_t i = 0; i < num_vigas(); i++) {
            viga_incl_t *vii = viga_i(i);
            if (vii->id != api->vigas[j]) continue;
            // Twice the middle less the old end is the far end, and averaging that with the new
            // end gives the new middle. With ends at 0 and 10, moving the 10 to 12 takes the
            // middle from 5 to (10 - 10 + 12) / 2 = 6.
            vii->puntoPlano1.x = ((2 * vii->puntoPlano1.x - api->punto.x) + punto->x) / 2;
            vii->puntoPlano1.y = ((2 * vii->puntoPlano1.y - api->punto.y) + punto->y) / 2;
        }
    // Updated last, because the loop above needs the old point for every beam.
    api->punto = *punto;
}

// For supports on beams only, since elemento is read as a viga_t. It works from the stored point,
// whereas api_punto goes the other way, from position to point.
int16_t api_calcula_posicion(apoyo_incl_t *api)
{
    ASERTO_PUNTERO(api);
    if (api == NULL) return API_SIN_POSICION;
    const punto_t *o = origen_viga((const viga_t *)api->elemento);
    const punto_t *e = extremo_viga((const viga_t *)api->elemento);
    ASERTO(o != NULL && e != NULL);
    if (o == NULL || e == NULL) return api->posicion;
    double l = p_modulo2(o, e);
    // A support 2 m from the origin of an 8 m beam gets 2500; a beam of no length gives 0 instead
    // of a division by zero.
    double v = l > 0 ? p_modulo2(&api->punto, o) / l * 10000.0 : 0.0;
    v = std::round(v);   // half away from zero
    // Limits the value to what an int16_t holds before the cast.
    if (v > 32767) v = 32767;
    if (v < -32767) v = -32767;
    api->posicion = (int16_t)v;
    return api->posicion;
}

void api_cambia_viga(viga_t *vieja1, viga_t *vieja2, viga_t *nueva, planta_uni_t *pl)
{
    ASERTO_PUNTERO(pl);
    if (pl == NULL) return;
    for (uint32_t i = 0; i < num_apoyos(pl->apoyosInc); i++) {
        apoyo_incl_t *api = apoyo_i(pl->apoyosInc, i);
        if (api->tipo != API_VIGA || (api->elemento != vieja1 && api->elemento != vieja2)) continue;
        api->elemento = nueva;
        // The point stays put and its position is worked out again along the new beam, which must
        // therefore already have its pieces; otherwise the old beam's position remains.
        api_calcula_posicion(api);
    }
}

const punto_t *api_extremo_cercano(const punto_t *punto, const viga_t *vi)
{
    ASERTO_PUNTERO(punto);
    const punto_t *o = origen_viga(vi), *e = extremo_viga(vi);
    if (punto == NULL || o == NULL || e == NULL) return NULL;
    double dout = p_modulo2(punto, o), dext = p_modulo2(punto, e);
    // At equal distances the end is chosen.
    const punto_t *p = dout < dext ? o : e;
    return p_modulo2(punto, p) <= DIST_APOYO + p_EPS ? p : NULL;
}

int api_ajusta_a_extremo(uint16_t idAPI, planta_uni_t *pl)
{
    apoyo_incl_t *api = api_busca(idAPI, pl);
    if (api == NULL || api->tipo != API_VIGA) return 0;
    const punto_t *p = api_extremo_cercano(&api->punto, (const viga_t *)api->elemento);
    if (p == NULL || p_igual(p, &api->punto)) return 0;
    // Copied first, so the move does not depend on a pointer obtained from the beam.
    punto_t destino = *p;
    api_mueve(api, &destino);
    // Without this the old position would remain, and the next api_punto would pull the support
    // back off the end.
    api_calcula_posicion(api);
    return 1;
}

double api_cota_relativa(uint16_t idAPI, planta_uni_t *pl)
{
    apoyo_incl_t *api = api_busca(idAPI, pl);
    // A missing support or element gives 0, the same value as a support at floor level.
    if (api == NULL || api->elemento == NULL) return 0.0;
    if (api->tipo == API_VIGA) return vi_cota_media(pl, (viga_t *)api->elemento);
    return bp_desnivel_medio((bigpilar_t *)api->elemento, pl);
}

BYTE api_tipo(const apoyo_incl_t *api)
{
    ASERTO_PUNTERO(api);
    return api != NULL ? api->tipo : 0;
}

void *api_asigna_elemento(void *elemento, apoyo_incl_t *api)
{
    ASERTO_PUNTERO(api);
    if (api == NULL) return NULL;
    void *antes = api->elemento;
    // The position is not recalculated; for a beam, call api_calcula_posicion afterwards if the
    // geometry differs.
    api->elemento = elemento;
    return antes;
}

apoyo_incl_t *api_copia(const apoyo_incl_t *api, lista_t *vigas, lista_t *vigas_copia)
{
    ASERTO_PUNTERO(api);
    if (api == NULL) return NULL;
    apoyo_incl_t *c = (apoyo_incl_t *)mem_malloc(sizeof(apoyo_incl_t));
    *c = *api;
    // The copy needs its own id array, as api_libera frees the one in each support. idAPI is kept,
    // so the beams' references also hold for the copy.
    c->vigas = NULL;
    if (api->numVigas > 0) {
        c->vigas = (int16_t *)mem_malloc(api->numVigas * sizeof(int16_t));
        memcpy(c->vigas, api->vigas, api->numVigas * sizeof(int16_t));
    }
    if (api->tipo == API_VIGA) {
        // The beam at the same position of the copied list.
        c->elemento = NULL;
        nodo_lista_t *n = vigas != NULL ? l_primero(vigas) : NULL;
        nodo_lista_t *m = vigas_copia != NULL ? l_primero(vigas_copia) : NULL;
        for (; n != NULL && m != NULL; n = l_siguiente(n, vigas), m = l_siguiente(m, vigas_copia))
            if (l_dato(n) == api->elemento) {
                c->elemento = l_dato(m);
                break;
            }
        ASERTO(c->elemento != NULL);
    }
    return c;
}

void api_libera(apoyo_incl_t *api)
{
    // Frees the id array and the support, not the column or beam it points at.
    if (api == NULL) return;
    if (api->vigas != NULL) mem_free(api->vigas);
    mem_free(api);
}

void api_libera_todos(planta_uni_t *pl)
{
    ASERTO_PUNTERO(pl);
    if (pl == NULL || pl->apoyosInc == NULL) return;
    // The inclined beams are not touched, so those ending on this floor would be deleted by the
    // next vinc_comprueba_apoyos.
    arr_DestruirPunteros(pl->apoyosInc, [](void *a) { api_libera((apoyo_incl_t *)a); });
    pl->apoyosInc = NULL;
}

/* ---------------------------------------------------------------- loads */

carga_incl_t *cinc_crea(void)
{
    // The caller owns the result: vinc_asigna_cargas copies loads and does not take them over.
    carga_incl_t *c = (carga_incl_t *)mem_calloc(1, sizeof(carga_incl_t));
    c->tipo = 1;
    c->hipotesis = 1;
    return c;
}

// Generates a reader and a writer for one field of carga_incl_t. A NULL load trips the assertion,
// then reads as 0 or ignores the write.
#define CINC_CAMPO(tipo_c, campo)                                                                                 \
    tipo_c cinc_##campo(const carga_incl_t *carg)                                                                 \
    {                                                                                                             \
        ASERTO_PUNTERO(carg);                                                                                     \
        return carg != NULL ? carg->campo : (tipo_c)0;                                                            \
    }                                                                                                             \
    void cinc_asigna_##campo(tipo_c v, carga_incl_t *carg)                                                        \
    {                                                                                                             \
        ASERTO_PUNTERO(carg);                                                                                     \
        if (carg != NULL) carg->campo = v;                                                                        \
    }

// The writers store the value unchecked, so any limits on it are the caller's concern.
CINC_CAMPO(BYTE, tipo)
CINC_CAMPO(BYTE, hipotesis)
CINC_CAMPO(int16_t, valor)
CINC_CAMPO(int16_t, distancia1)
CINC_CAMPO(int16_t, distancia2)
CINC_CAMPO(int16_t, angulo)
