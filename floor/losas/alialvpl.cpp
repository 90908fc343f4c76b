// alialvpl.cpp - hollow-core alignments (alialvpl.h).
#define MODULO_FUENTE "alialvpl (LOSAS)"

#include "alialvpl.h"

#include <cfloat>
#include <cstring>
#include <utility>
#include <vector>

#include "panyo.h"
#include "recintos.h"
#include "veassert.h"
#include "velkrest.h"
#include "velkbin.h"
#include "velkspy.h"

/* ---------------------------------------------------------------- the record */

alineacion_alveoplaca_t *alialvpl_crea(void)
{
    // The row of groups starts as NULL, which alialvpl_libera and graba_alineacion both take as
    // "no groups".
    alineacion_alveoplaca_t *a = (alineacion_alveoplaca_t *)mem_malloc(sizeof(alineacion_alveoplaca_t));
    aliforj_inicia(&a->ali_forjado);
    a->grupos_barras = NULL;
    return a;
}

ali_forj_t *alialvpl_ali_forjado(alineacion_alveoplaca_t *a)
{
    ASERTO_PUNTERO(a);
    return a != NULL ? &a->ali_forjado : NULL;
}

alineacion_alveoplaca_t *alialvpl_copia(const alineacion_alveoplaca_t *o)
{
    // The copy takes the floor alignment and leaves grupos_barras NULL: a group points back to a
    // single alignment, and that stays the source.
    ASERTO_PUNTERO(o);
    if (o == NULL) return NULL;
    alineacion_alveoplaca_t *c = alialvpl_crea();
    aliforj_copia(&c->ali_forjado, &o->ali_forjado);
    return c;
}

// Takes a void pointer so that it can serve as an element destructor. The row of groups goes
// without its elements, which belong to their panels.
void alialvpl_libera(void *p)
{
    alineacion_alveoplaca_t *a = (alineacion_alveoplaca_t *)p;
    if (a == NULL) return;
    aliforj_libera(&a->ali_forjado);
    if (a->grupos_barras != NULL) arr_DestruirPunteros(a->grupos_barras, NULL);
    mem_free(a);
}

array_t *alialvpl_grupos_barras(const alineacion_alveoplaca_t *a)
{
    ASERTO_PUNTERO(a);
    return a != NULL ? a->grupos_barras : NULL;
}

// The pointer is stored as it comes: a row already held is not freed here, and the groups' back
// pointers are not touched, so both are up to the caller.
void alialvpl_asigna_grupos_barras(array_t *grupos, alineacion_alveoplaca_t *a)
{
    ASERTO_PUNTERO(a);
    if (a != NULL) a->grupos_barras = grupos;
}

/* ---------------------------------------------------------------- searches */

alineacion_alveoplaca_t *alialvpl_mas_cercana(const punto_t *p, array_t *alineaciones, double *distancia)
{
    alineacion_alveoplaca_t *mejor = NULL;
    double d = DBL_MAX;
    const uint32_t n = alineaciones != NULL ? arr_GetNumElementos(alineaciones) : 0;
    for (uint32_t i = 0; i < n; i++) {
        alineacion_alveoplaca_t *a = (alineacion_alveoplaca_t *)arr_GetPuntero(alineaciones, i);
        // Empty slots are passed over, so an array holding nothing else gives NULL and DBL_MAX,
        // like an empty one.
        if (a == NULL) continue;
        const double di = r_distancia_punto_segmento(p, &a->ali_forjado.origen, &a->ali_forjado.extremo);
        if (di < d) d = di, mejor = a;
    }
    if (distancia != NULL) *distancia = d;
    return mejor;
}

/* ---------------------------------------------------------------- stored form */

// The file holds fewer than n bytes after its position (a stream that
// cannot tell lets the reads find the end).
static bool falta(FILE *f, double n)
{
    const int64_t r = rest_bytes_restantes(f);
    // Sizes are compared as double because they come from counts read in the file: 4294967295
    // groups of 6 bytes would overflow 32 bits.
    return r >= 0 && (double)r < n;
}

static void graba_alineacion(alineacion_alveoplaca_t *a, const lista_t *panyos, FILE *f)
{
    bin_graba_ushort(VERSION_ALINEACIONES_ALVEOPLACAS, f);
    aliforj_binario(&a->ali_forjado, f, CIERTO, CIERTO);
    bin_graba_bool(a->grupos_barras != NULL ? CIERTO : FALSO, f);
    if (a->grupos_barras == NULL) return;
    // Only the groups that can be placed in the floor's panels are written.
    const uint32_t n = arr_GetNumElementos(a->grupos_barras);
    // The count goes before the groups in the file, so the places are gathered first. With three
    // groups and one not found, the file says 2 and 12 bytes follow.
    std::vector<std::pair<int32_t, int32_t>> sitios;
    for (uint32_t i = 0; i < n; i++) {
        const grupo_barras_alveoplaca_t *g = (const grupo_barras_alveoplaca_t *)arr_GetPuntero(a->grupos_barras, i);
        int32_t pos_panyo = -1, pos_grupo = -1;
        if (g != NULL) pa_busca_grupo_barras(panyos, g, &pos_panyo, &pos_grupo);
        // A panel position is 1-based and stored in 16 bits, so 0 and anything above 65535 are
        // left out; a group position is 0-based.
        if (pos_panyo <= 0 || pos_panyo > UINT16_MAX || pos_grupo < 0) {
            aviso_interno("Grupo de barras de alveoplacas %u de una alineaci\xA2n sin pa\xA4o: no se guarda", FALSO,
                          (unsigned)i + 1);
            continue;
        }
        sitios.emplace_back(pos_panyo, pos_grupo);
    }
    bin_graba_ulong((uint32_t)sitios.size(), f);
    for (auto [pa, gr] : sitios) {
        bin_graba_ushort((uint16_t)pa, f);
        bin_graba_ulong((uint32_t)gr, f);
    }
}

// FALSO for a damaged record; what was read is the caller's to free.
static BOOL lee_alineacion(alineacion_alveoplaca_t *a, const lista_t *panyos, FILE *f)
{
    if (falta(f, 2)) return FALSO;
    const uint16_t version = bin_lee_ushort(f);
    // The version is checked before anything else is read, since it decides the layout of what
    // follows.
    if (version > VERSION_ALINEACIONES_ALVEOPLACAS || version == 0) return FALSO;
    if (version >= 2) {
        if (!aliforj_binario(&a->ali_forjado, f, FALSO, version >= 3 ? CIERTO : FALSO)) return FALSO;
    } else {
        // Version 1 has a fixed size: four points of 16 bytes and two doubles, 80 bytes in all.
        // The cosine and sine are not in it; aliforj_asigna works them out, which needs two
        // distinct end points.
        if (falta(f, 4 * 16 + 2 * 8)) return FALSO;
        punto_t p[4];
        for (punto_t &q : p) bin_lee_punto2d(&q.x, &q.y, f);
        const double v1 = bin_lee_double(f), v2 = bin_lee_double(f);
        if (p[0].x == p[1].x && p[0].y == p[1].y) return FALSO;   // no direction
        aliforj_asigna(BARRA_ALV_PANYO, &p[0], &p[1], &p[2], &p[3], v1, v2, &a->ali_forjado);
    }
    if (falta(f, 1)) return FALSO;
    // Without groups the record ends here and grupos_barras stays NULL.
    if (!bin_lee_bool(f)) return CIERTO;
    if (falta(f, 4)) return FALSO;
    const uint32_t n = bin_lee_ulong(f);
    // Each group takes 6 bytes, a uint16 and a uint32. Checking the total first keeps a damaged
    // count from driving the loop past the end.
    if (falta(f, (double)n * 6)) return FALSO;
    a->grupos_barras = arr_Crear(0, elem_PUNTERO, 0);
    for (uint32_t i = 0; i < n; i++) {
        const uint16_t pos_panyo = bin_lee_ushort(f);
        const uint32_t pos_grupo = bin_lee_ulong(f);
        // The position must be within the list before l_nodo_posicion is asked for it, and the
        // group must fit the int32 it is narrowed to below.
        if (pos_panyo == 0 || pos_panyo > l_longitud(panyos) || pos_grupo > INT32_MAX) return FALSO;
        const panyo_t *pa = (const panyo_t *)l_dato(l_nodo_posicion(pos_panyo, panyos));
        if (pa == NULL || pa_tipo_panyo(pa) != PANYO_ALVEOPLACA) return FALSO;
        grupo_barras_alveoplaca_t *g = pa_grupo_barras_alveoplaca(pos_panyo, (int32_t)pos_grupo, panyos);
        if (g == NULL) return FALSO;   // past the panel's groups
        // The group enters the row before it gets its back pointer, so that after a later failure
        // alialvpl_binario_array finds in the row every group it has to release.
        arr_AnyadirPuntero(a->grupos_barras, g);
        grb_asigna_alineacion(a, g);
    }
    return CIERTO;
}

// Reading appends to the array. After FALSO the alignments read before the damaged one remain in
// it, owned by the array, so the caller must still free them.
BOOL alialvpl_binario_array(array_t *array, const lista_t *panyos, FILE *f, BOOL grabar)
{
    ASERTO_PUNTERO(array);
    ASERTO_PUNTERO(f);
    if (array == NULL || f == NULL) return FALSO;
    if (grabar) {
        const uint32_t n = arr_GetNumElementos(array);
        bin_graba_ulong(n, f);
        for (uint32_t i = 0; i < n; i++) graba_alineacion((alineacion_alveoplaca_t *)arr_GetPuntero(array, i), panyos, f);
        return CIERTO;
    }
    if (falta(f, 4)) return FALSO;
    const uint32_t n = bin_lee_ulong(f);
    // Each record has at least its 2 version bytes, which gives a first bound on the count;
    // lee_alineacion checks the rest.
    if (falta(f, (double)n * 2)) return FALSO;
    for (uint32_t i = 0; i < n; i++) {
        alineacion_alveoplaca_t *a = alialvpl_crea();
        if (!lee_alineacion(a, panyos, f)) {
            // The groups it took already point back to it: they let go.
            for (uint32_t k = 0; a->grupos_barras != NULL && k < arr_GetNumElementos(a->grupos_barras); k++)
                grb_asigna_alineacion(NULL, (grupo_barras_alveoplaca_t *)arr_GetPuntero(a->grupos_barras, k));
            alialvpl_libera(a);
            return FALSO;
        }
        // From here on the array owns the alignment.
        arr_AnyadirPuntero(array, a);
    }
    return CIERTO;
}
