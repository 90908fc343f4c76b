// vigueta.cpp - the joist record: joists of one-way panels, ribs of
// waffles, hollow-core lines and symbol lines, and the hollow-core panel
// check run before a floor is saved.
//
// Solid lengths are held in mm in 16 bits: a length beyond 32.767 m (which
// would wrap to a negative length) is reported and stored at 32.767 m, as
// the floor reader already clamps what it reads.
#define MODULO_FUENTE "vigueta (LOSAS)"

#include "vigueta.h"

#include <climits>
#include <cmath>

#include "alvplapa.h"
#include "apoyo.h"
#include "panyo.h"
#include "trozovig.h"
#include "veassert.h"
#include "velkspy.h"

// Builds, copies and edits joist records, and decides whether a hollow-core panel is fit to be
// saved. The length setters send metres through one conversion that rounds to whole millimetres
// and saturates, and the getters divide by 1000 on the way out. Moment and shears share a small
// unsigned array and are cast back to signed when read. The panel check combines the panel's own
// data, its outline count and a walk along its boundary pieces in their stored order.
static int16_t mm(double m)
{
    const double v = std::round(m * 1000);
    // The test is negated so that NaN, which fails every comparison, also lands here and never
    // reaches the integer cast. Rounding comes first: 32.7674 m becomes 32767 and is accepted,
    // 32.7676 m becomes 32768 and is cut.
    if (!(v <= SHRT_MAX)) {
        ASERTO_TEXTO(FALSO, "longitud <= 32.767");
        return SHRT_MAX;
    }
    if (v < SHRT_MIN) {
        ASERTO_TEXTO(FALSO, "longitud >= -32.768");
        return SHRT_MIN;
    }
    return (int16_t)v;
}

vigueta_t *vt_crea(const vigueta_t *datos)
{
    ASERTO_PUNTERO(datos);
    vigueta_t *v = (vigueta_t *)mem_calloc(1, sizeof(vigueta_t));
    if (datos != NULL) *v = *datos;
    return v;
}

vigueta_t *vt_crea(punto_t *origen, punto_t *extremo, char id)
{
    ASERTO_PUNTERO(origen);
    ASERTO_PUNTERO(extremo);
    vigueta_t *v = (vigueta_t *)mem_calloc(1, sizeof(vigueta_t));
    if (origen != NULL) v->org = *origen;
    if (extremo != NULL) v->ext = *extremo;
    v->vt_id = id;
    // The code decides who owns the points. When they are freed here, each must be a separate heap
    // point, so the same pointer may not serve as both ends.
    if (id != '7' && id != ':') {
        p_libera(origen);
        p_libera(extremo);
    }
    return v;
}

vigueta_t *vt_copia(const vigueta_t *vt) { return vt_crea(vt); }
void vt_libera(void *vt) { mem_free(vt); }

// The pointer leads into the record itself: writing through it moves the joist, it dies with the
// joist, and it must not be freed on its own.
punto_t *vt_punto_origen(vigueta_t *vt) { return &vt->org; }
punto_t *vt_punto_extremo(vigueta_t *vt) { return &vt->ext; }
punto_t *vt_asigna_origen(punto_t *origen, vigueta_t *vt)
{
    ASERTO_PUNTERO(origen);
    // The coordinates are copied, so the argument stays the caller's. A null point leaves the old
    // origin in place.
    if (origen != NULL) vt->org = *origen;
    return origen;
}
punto_t *vt_asigna_extremo(punto_t *extremo, vigueta_t *vt)
{
    ASERTO_PUNTERO(extremo);
    if (extremo != NULL) vt->ext = *extremo;
    return extremo;
}

char vt_id(const vigueta_t *vt) { return vt->vt_id; }
BOOL vt_marca(const vigueta_t *vt) { return vt != NULL && vt->marca ? CIERTO : FALSO; }
void vt_asigna_marca(BOOL marca, vigueta_t *vt)
{
    ASERTO_PUNTERO(vt);
    if (vt != NULL) vt->marca = marca ? CIERTO : FALSO;
}
void vt_asigna_id(char id, vigueta_t *vt) { vt->vt_id = id; }
BOOL vt_es_doble(const vigueta_t *vt) { return vt->vt_id == 2; }
int vt_num_dobles(const vigueta_t *vt)
{
    // Plain char may be signed or unsigned depending on the platform. The cast makes byte 0xFB
    // read as -5 and give 0 everywhere, instead of 246.
    const int8_t c = (int8_t)vt->vt_id;
    return c > 5 ? c - 5 : 0;
}

int16_t vt_momento(const vigueta_t *vt) { return (int16_t)vt->valor[0]; }
int16_t vt_asigna_momento(int16_t valor, vigueta_t *vt)
{
    const int16_t viejo = (int16_t)vt->valor[0];
    // The bits survive the unsigned store: -120 is held as 65416 and vt_momento casts it back to
    // -120.
    vt->valor[0] = (uint16_t)valor;
    return viejo;
}

double vt_long_org_m(const vigueta_t *vt) { return vt->longOrg / 1000.0; }
double vt_long_ext_m(const vigueta_t *vt) { return vt->longExt / 1000.0; }
double vt_long_org(const vigueta_t *vt) { return vt_long_org_m(vt); }
double vt_long_ext(const vigueta_t *vt) { return vt_long_ext_m(vt); }
void vt_asigna_long_org_m(double m, vigueta_t *vt) { vt->longOrg = mm(m); }
void vt_asigna_long_ext_m(double m, vigueta_t *vt) { vt->longExt = mm(m); }

void vt_longitudes(double *longOrg, double *longExt, const vigueta_t *vt)
{
    const char c = vt->vt_id;
    ASERTO(c != VTLINEAIGUSL && c != VTLINEAIGUST && c != VTLINEAIGUIL && c != VTLINEAIGUIT);
    const double o = vt_long_org_m(vt), e = vt_long_ext_m(vt);
    // Short lengths are dropped only on this reading; the record and the plain getters keep them.
    // A stored 50 mm gives 0.05, while 49 mm or a negative length gives 0. The 1e-9 keeps the
    // limit itself on the accepted side.
    if (longOrg != NULL) *longOrg = o < 0.05 - 1e-9 ? 0.0 : o;
    if (longExt != NULL) *longExt = e < 0.05 - 1e-9 ? 0.0 : e;
}

void vt_asigna_longitudes(double longOrg, double longExt, vigueta_t *vt)
{
    vt_asigna_long_org_m(longOrg, vt);
    vt_asigna_long_ext_m(longExt, vt);
}

void vt_cortantes(int16_t *cortanteOrg, int16_t *cortanteExt, const vigueta_t *vt)
{
    if (cortanteOrg != NULL) *cortanteOrg = (int16_t)vt->valor[1];
    if (cortanteExt != NULL) *cortanteExt = (int16_t)vt->valor[2];
}
void vt_asigna_cortantes(int16_t cortanteOrg, int16_t cortanteExt, vigueta_t *vt)
{
    vt->valor[1] = (uint16_t)cortanteOrg;
    vt->valor[2] = (uint16_t)cortanteExt;
}

/* ---------------------------------------------------------------- hollow-core check */

BOOL pa_tramo_interior_mayor(const panyo_t *pa, double longitud)
{
    double suma = 0.0;
    for (uint16_t i = 0; i < pa->num_trozos_viga; i++) {
        const trozo_viga_t *t = pa->trozos_viga[i];
        panyo_t *p1 = NULL, *p2 = NULL;
        trv_panyos(&p1, &p2, t);
        // Interior pieces add up until a piece with another neighbour closes the run. Pieces of
        // 0.20 and 0.15 in a row make 0.35 and exceed 0.3; with an outer piece between them they
        // are tested apart and pass.
        if (p1 == pa && p2 == pa) {
            suma += std::sqrt(p_dist2(ap_punto(t->apOrg), ap_punto(t->apExt)));
        } else {
            if (suma > longitud) return CIERTO;
            suma = 0.0;
        }
    }
    // A run that reaches the last piece has nothing after it to close it, so it is tested here.
    return suma > longitud;
}

BOOL pa_alveoplaca_aceptable(const panyo_t *pa)
{
    // The cast is unchecked, so the caller must pass a panel whose type data is that of a
    // hollow-core panel, or null, which is refused.
    const alv_panyo_t *alv = (const alv_panyo_t *)pa->datos_tipo_panyo;
    if (alv == NULL || !alvplapa_comprobar_panyo(alv)) return FALSO;
    if (pa->num_recs > 1) return FALSO;
    return !pa_tramo_interior_mayor(pa, 0.3);
}
