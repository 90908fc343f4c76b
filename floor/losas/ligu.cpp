// ligu.cpp - equalization lines of slab bars.
//
// Departures from the plain reading of the line's rules, one line each:
//   - a length beyond 65.535 m (or below 0) failed the range assertion and
//     was stored cut to 16 bits; it is reported and stored at the nearest
//     end of the range.
#define MODULO_FUENTE "ligu (LOSAS)"

#include "ligu.h"

#include <climits>
#include <cmath>

#include "panyo.h"
#include "planta.h"
#include "raf.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkspy.h"
#include "vigueta.h"

/* ---------------------------------------------------------------- life */

linea_igualacion_t *ligu_crea(int32_t posicion, const punto_t *origen, const punto_t *extremo)
{
    // Cleared memory gives the zero lengths and leaves at zero any end passed as NULL. The layer
    // is stored unchecked; ligu_posicion is where it is tested.
    linea_igualacion_t *l = (linea_igualacion_t *)mem_calloc(1, sizeof(linea_igualacion_t));
    l->posicion = posicion;
    if (origen != NULL) l->origen = *origen;
    if (extremo != NULL) l->extremo = *extremo;
    return l;
}

linea_igualacion_t *ligu_copia(const linea_igualacion_t *linea)
{
    ASERTO_TEXTO(linea != NULL, "(linea_igualacion) != NULL");
    if (linea == NULL) return NULL;
    // Both points lie inside the record, not behind pointers, so one assignment copies the whole
    // line and each copy is freed on its own.
    linea_igualacion_t *c = (linea_igualacion_t *)mem_malloc(sizeof(linea_igualacion_t));
    *c = *linea;
    return c;
}

void ligu_libera(void *linea)
{
    ASERTO_TEXTO(linea != NULL, "(linea_igualacion) != NULL");
    if (linea != NULL) mem_free(linea);
}

/* ---------------------------------------------------------------- stored form */

void ligu_binario(linea_igualacion_t *linea, FILE *fichero, BOOL grabar)
{
    // One routine serves both directions, so reading and writing cannot differ in field order. The
    // order of the calls below is the stored form: moving one would make existing files
    // unreadable.
    ASERTO_TEXTO(linea != NULL, "(linea_igualacion) != NULL");
    if (linea == NULL) return;
    // The layer has 32 bits in the record and 16 in the file, so it passes through a local.
    // Writing assigns it back too, which changes nothing for layers 0 to 3.
    uint16_t posicion = (uint16_t)linea->posicion;
    bin_ushort(&posicion, fichero, grabar);
    linea->posicion = posicion;
    p_lee_graba(&linea->origen, fichero, grabar);
    p_lee_graba(&linea->extremo, fichero, grabar);
    bin_ushort(&linea->long_org, fichero, grabar);
    bin_ushort(&linea->long_ext, fichero, grabar);
}

linea_igualacion_t *ligu_lee(FILE *fichero)
{
    // Starts as an all-zero line, of which ligu_binario then fills each field; the caller owns the
    // result.
    linea_igualacion_t *l = ligu_crea(0, NULL, NULL);
    ligu_binario(l, fichero, FALSO);
    return l;
}

void ligu_graba(FILE *fichero, const linea_igualacion_t *linea)
{
    ASERTO_TEXTO(linea != NULL, "(linea_igualacion) != NULL");
    if (linea == NULL) return;
    // ligu_binario needs a line it may change, because it also reads, so a const line is written
    // through a copy on the stack.
    linea_igualacion_t c = *linea;
    ligu_binario(&c, fichero, CIERTO);
}

/* ---------------------------------------------------------------- fields */

int32_t ligu_posicion(const linea_igualacion_t *linea)
{
    ASERTO_TEXTO(linea != NULL, "(linea_igualacion) != NULL");
    if (linea == NULL) return PAB_SUPERIOR_LONGITUDINAL;
    // An unknown layer is asserted but still returned as stored. NULL answers layer 0, which a
    // caller cannot tell from a real line of that layer.
    ASERTO_TEXTO(linea->posicion == PAB_SUPERIOR_LONGITUDINAL || linea->posicion == PAB_SUPERIOR_TRANSVERSAL ||
                     linea->posicion == PAB_INFERIOR_LONGITUDINAL || linea->posicion == PAB_INFERIOR_TRANSVERSAL,
                 "posicion == PAB_SUPERIOR_LONGITUDINAL || posicion == PAB_SUPERIOR_TRANSVERSAL || "
                 "posicion == PAB_INFERIOR_LONGITUDINAL || posicion == PAB_INFERIOR_TRANSVERSAL");
    return linea->posicion;
}

punto_t *ligu_origen(linea_igualacion_t *linea)
{
    ASERTO_TEXTO(linea != NULL, "(linea_igualacion) != NULL");
    // Points into the line itself: a change made through it changes the line, and it must not be
    // used once the line is freed.
    return linea != NULL ? &linea->origen : NULL;
}

punto_t *ligu_extremo(linea_igualacion_t *linea)
{
    ASERTO_TEXTO(linea != NULL, "(linea_igualacion) != NULL");
    return linea != NULL ? &linea->extremo : NULL;
}

void ligu_asigna_origen(const punto_t *origen, linea_igualacion_t *linea)
{
    ASERTO_TEXTO(linea != NULL, "(linea_igualacion) != NULL");
    ASERTO_TEXTO(origen != NULL, "(origen) != NULL");
    // The point is copied, so the caller keeps its own; if either argument is NULL the line stays
    // as it was.
    if (linea != NULL && origen != NULL) linea->origen = *origen;
}

void ligu_asigna_extremo(const punto_t *extremo, linea_igualacion_t *linea)
{
    ASERTO_TEXTO(linea != NULL, "(linea_igualacion) != NULL");
    ASERTO_TEXTO(extremo != NULL, "(extremo) != NULL");
    if (linea != NULL && extremo != NULL) linea->extremo = *extremo;
}

double ligu_long_org_m(const linea_igualacion_t *linea)
{
    ASERTO_TEXTO(linea != NULL, "(linea_igualacion) != NULL");
    // Dividing by 1000.0 keeps the fraction: 1250 mm gives 1.25 m, where whole-number division
    // would give 1.
    return linea != NULL ? linea->long_org / 1000.0 : 0.0;
}

double ligu_long_ext_m(const linea_igualacion_t *linea)
{
    ASERTO_TEXTO(linea != NULL, "(linea_igualacion) != NULL");
    return linea != NULL ? linea->long_ext / 1000.0 : 0.0;
}

// Metres to whole millimetres, half away from zero, held to 0..65535.
static uint16_t milimetros(double longitud)
{
    // Rounding comes before the range test, so near misses pass: -0.0004 m is -0.4 mm and rounds
    // to zero, and 65.5354 m is 65535.4 mm and rounds to 65535.
    const double mm = std::round(longitud * 1000.0);
    ASERTO_TEXTO(mm >= 0 && mm <= USHRT_MAX, "longitud >= 0 && longitud <= USHRT_MAX");
    // Written as a negated comparison so that a NaN, which fails every ordering test, also gives 0
    // and does not reach the cast.
    if (!(mm >= 0)) return 0;
    // 70 m gives 70000 mm and is held at 65535; converting a double beyond the range of uint16_t
    // is undefined.
    if (mm > USHRT_MAX) return USHRT_MAX;
    return (uint16_t)mm;
}

void ligu_asigna_long_org_m(double longitud, linea_igualacion_t *linea)
{
    ASERTO_TEXTO(linea != NULL, "(linea_igualacion) != NULL");
    if (linea != NULL) linea->long_org = milimetros(longitud);
}

void ligu_asigna_long_ext_m(double longitud, linea_igualacion_t *linea)
{
    ASERTO_TEXTO(linea != NULL, "(linea_igualacion) != NULL");
    if (linea != NULL) linea->long_ext = milimetros(longitud);
}

/* ---------------------------------------------------------------- old floors */

static BOOL es_portador(char id)
{
    // The four kinds that stand for lines. ligu_de_viguetas removes a joist only when this holds,
    // so a kind added here also needs its case in ligu_de_vigueta.
    return id == VTLINEAIGUSL || id == VTLINEAIGUST || id == VTLINEAIGUIL || id == VTLINEAIGUIT;
}

linea_igualacion_t *ligu_de_vigueta(const vigueta_t *vt)
{
    ASERTO_TEXTO(vt != NULL, "(vt) != NULL");
    if (vt == NULL) return NULL;
    int32_t posicion = PAB_SUPERIOR_LONGITUDINAL;
    switch (vt->vt_id) {
    case VTLINEAIGUSL: posicion = PAB_SUPERIOR_LONGITUDINAL; break;
    case VTLINEAIGUST: posicion = PAB_SUPERIOR_TRANSVERSAL; break;
    case VTLINEAIGUIL: posicion = PAB_INFERIOR_LONGITUDINAL; break;
    case VTLINEAIGUIT: posicion = PAB_INFERIOR_TRANSVERSAL; break;
    default: ERROR_INTERNO(); break;
    }
    // The end points are copied into the line, so nothing in it refers to the joist and the caller
    // may free that afterwards.
    linea_igualacion_t *l = ligu_crea(posicion, &vt->org, &vt->ext);
    ASERTO_TEXTO(vt->longOrg >= 0 && vt->longExt >= 0, "vt->long_org >= 0 && vt->long_ext >= 0");
    // The joist's lengths go into the millimetre fields without scaling. A negative one becomes 0
    // first, as a direct cast would turn -1 into 65535.
    l->long_org = (uint16_t)(vt->longOrg > 0 ? vt->longOrg : 0);
    l->long_ext = (uint16_t)(vt->longExt > 0 ? vt->longExt : 0);
    return l;
}

array_t *ligu_de_viguetas(const lista_t *panyos, array_t *array_lineas_igualacion_planta)
{
    ASERTO_TEXTO(array_lineas_igualacion_planta != NULL && arr_GetNumElementos(array_lineas_igualacion_planta) == 0,
                 "array_lineas_igualacion_planta != NULL && arr_GetNumElementos(array_lineas_igualacion_planta) == 0");
    // Without an array there is nowhere to put the lines, so no joist is touched; without panels
    // the array comes back unchanged.
    if (array_lineas_igualacion_planta == NULL) return NULL;
    for (nodo_lista_t *n = panyos != NULL ? l_primero(panyos) : NULL; n != NULL; n = l_siguiente(n, panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        // Joists of panels that are not two-way are left alone whatever their kind code.
        if (!pa_bidireccional(pa) || pa->viguetas == NULL) continue;
        nodo_lista_t *m = l_primero(pa->viguetas);
        while (m != NULL) {
            // The next node is fetched before the current one may be extracted; asking for it
            // afterwards would step from a node no longer in the list.
            nodo_lista_t *sig = l_siguiente(m, pa->viguetas);
            vigueta_t *vt = (vigueta_t *)l_dato(m);
            if (es_portador(vt->vt_id)) {
                // The order is fixed: the line copies from the joist, the node leaves the list,
                // and only then is the joist freed.
                arr_AnyadirPuntero(array_lineas_igualacion_planta, ligu_de_vigueta(vt));
                l_extraer(m, pa->viguetas);
                vt_libera(vt);
            }
            m = sig;
        }
    }
    return array_lineas_igualacion_planta;
}

/* ---------------------------------------------------------------- panels along a line */

void ligu_marca_panyos(const linea_igualacion_t *linea, planta_uni_t *planta)
{
    ASERTO_TEXTO(linea != NULL, "(linea_igualacion) != NULL");
    if (linea == NULL || planta == NULL) return;
    // The list is made for this call and destroyed after the walk; the marks are set on the panels
    // themselves and so outlive it.
    lista_t *l = raf_panyos_cortados(&linea->origen, &linea->extremo, CIERTO, CIERTO, CIERTO, planta);
    for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l)) pa_lo_marca_calcular((panyo_t *)l_dato(n));
    l_destruir(l);
}

BOOL ligu_cruza_bidireccional(const punto_t *origen, const punto_t *extremo, planta_uni_t *planta)
{
    if (origen == NULL || extremo == NULL || planta == NULL) return FALSO;
    lista_t *l = raf_panyos_cortados(origen, extremo, CIERTO, CIERTO, CIERTO, planta);
    BOOL bidir = FALSO;
    // Stops at the first two-way panel by its condition and not by a return, so that the list is
    // destroyed on every path. An empty list gives FALSO.
    for (nodo_lista_t *n = l_primero(l); n != NULL && !bidir; n = l_siguiente(n, l))
        bidir = pa_bidireccional((const panyo_t *)l_dato(n));
    l_destruir(l);
    return bidir;
}
