// infbarra.cpp - the bar builder (infbarra.h).
#include "infbarra.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "barra.h"
#include "defmath.h"
#include "polin3d.h"
#include "portdef.h"
#include "tramo.h"
#include "trgeo.h"
#include "veassert.h"
#include "velknomb.h"
#include "velkspy.h"
#include "vigbarra.h"
#include "viggeo.h"

#define MODULO_FUENTE "infbarra.cpp (PORTICO)"

// Sentinel for an unlimited room. A finite room is capped one below it, so a very long room can
// never be read as unlimited.
#define IB_SIN_LIMITE_CM 65535
#define IB_MAX_CM 65534

namespace {

// A NULL list counts as empty, so loops over optional lists simply run zero times.
uint32_t num(const array_t *a) { return a == NULL ? 0 : arr_GetNumElementos(a); }

// Only the presence of the variable counts: AVISOS_BARRAS=0 switches the check on as well.
BOOL avisos_barras(void) { return getenv("AVISOS_BARRAS") != NULL; }

// The threshold is half of PORT_INFINITO, so an unlimited room still counts as unlimited after a
// finite length has been taken from it.
bool ilimitado(double v) { return v >= PORT_INFINITO / 2; }

// Whole centimetres of a length, floored, within the 16-bit range.
double suelo_cm(double v)
{
    // Unlimited passes through unchanged, because coloca_pata tests its room with ilimitado()
    // after this rounding. A finite room goes down, never up, so a hook cut to it still fits:
    // 0.237 m gives 0.23, and a negative room gives 0.
    if (ilimitado(v)) return v;
    const double cm = std::min(std::max(v * 100, 0.0), (double)IB_MAX_CM);
    return redondea_abajo_int(cm) / 100.0;
}

// A room in centimetres: 65535 only for no limit.
int cm_holgura(double v)
{
    if (ilimitado(v)) return IB_SIN_LIMITE_CM;
    return redondea_int(std::min(std::max(v * 100, 0.0), (double)IB_MAX_CM));
}

// One hook point with its bend code. The points wait in vectors because the origin hook is laid
// from the bend outwards and has to be reversed before it enters the record.
struct pto_t {
    double dl, dt, dz;
    uint16_t ajuste;
};

// The offset of one bar radius r that a code stands for: with a 16 mm bar, code 7 gives dz =
// +0.008 and code 5 gives -0.008. Any other code gives no offset.
void offset_codigo(uint16_t codigo, double r, double *dt, double *dz)
{
    *dt = *dz = 0;
    switch (codigo) {
    case 5: *dz = -r; break;
    case 6: *dt = r; break;
    case 7: *dz = r; break;
    case 8: *dt = -r; break;
    default: break;
    }
}

// The arguments of one ib_calcula_info_barra call, bundled for the hook helpers. Every pointer is
// borrowed and nothing here is freed; errores may be NULL, and then no error is recorded.
struct entorno_t {
    const struct barra_t *bar;
    const struct tr_tramo_t *tramo;
    const array_t *tramos, *pilares, *brochales;
    const struct ib_parametros_t *par;
    BOOL superior, vertical;
    double x0, y0, z0;   // origin of the bar's span
    array_t *errores;
};

uint8_t codigo_falta(int32_t tipo)
{
    switch (tipo) {
    case BARRA_POS: return 28;
    case BARRA_NEG: return 11;
    case BARRA_MONTAJE: return 27;
    default: ERROR_INTERNO(); return 0;
    }
}

void anyade_error(const entorno_t &e, uint8_t codigo, const struct tr_tramo_t *t, int cm)
{
    // The value is held to 0..126 before it is stored both as a double and in eight bits, so a
    // shortfall of 300 cm is recorded as 126. A NULL span is recorded as index 0.
    if (e.errores == NULL) return;
    const int v = std::min(std::max(cm, 0), 126);
    arr_AnyadirPuntero(e.errores, err_crea(codigo, t != NULL ? tr_indice_tramo(t) : 0, (double)v, (uint8_t)v,
                                           e.par->etiqueta));
}

// The hook length to aim for at abscissa x of span t.
double long_pata_critica(const entorno_t &e, double L, int32_t modo, double x, double y, double z,
                         const struct tr_tramo_t *t)
{
    // No hook was asked for, so none is produced, even in the mode that stretches hooks to the
    // opposite limit.
    if (L <= PORT_TOL) return 0;
    if (modo == IB_PATA_REQUERIDA) return L;
    if (modo != IB_PATA_HASTA_HOLGURA) {
        ERROR_INTERNO();
        return 0;
    }
    double abajo = 0, arriba = 0;
    vig_limites_verticales(x, y, z, e.bar->diametro, t, e.pilares, e.brochales, 0, e.par->recLat, e.par->recSup,
                           e.par->recInf, !e.superior, CIERTO, &abajo, &arriba);
    // The room runs from the bar's level towards the opposite face: down to abajo for a top bar,
    // up to arriba for a bottom one. It is then floored to whole centimetres and capped by
    // long_max_pata.
    double holgura = e.superior ? z - abajo : arriba - z;
    holgura = std::min(suelo_cm(holgura), e.par->long_max_pata);
    ASERTO(holgura >= 0);
    holgura = std::max(holgura, 0.0);
    // With a room of 0.30, a required 0.20 is stretched to 0.30, while a required 0.35 comes back
    // as 0.35. The excess is not cut here: coloca_pata measures it, records it and decides on the
    // bend.
    return ES_MENOR_IGUAL(L, holgura) ? holgura : L;
}

// Lays the hook at one end.  The points go in order from the bend point
// outwards; the caller puts them in front (origin) or behind (end).
void coloca_pata(const entorno_t &e, double L, double x, double y, double z, BOOL origen, BOOL calcular,
                 const struct tr_tramo_t *t_ext, std::vector<pto_t> *pts, double *crec_pata, BOOL *fallo)
{
    const struct ib_parametros_t &p = *e.par;
    const double d = e.bar->diametro, r = d / 2;
    *crec_pata = 0;
    // The direction from this end back into the bar: +x at the origin, -x at the end. The return
    // follows it.
    const double sentido = origen ? 1.0 : -1.0;
    const double dir_z = e.vertical ? (e.superior ? -1.0 : 1.0) : 0.0;
    const double dir_t = e.vertical ? 0.0 : (e.superior ? -1.0 : 1.0);
    // The bend point takes the code on the outer side and the leg's end the opposite one, for
    // instance 7 then 5 for a vertical hook of a top bar.
    const uint16_t primero = e.vertical ? (e.superior ? 7 : 5) : (e.superior ? 6 : 8);
    const uint16_t segundo = e.vertical ? (e.superior ? 5 : 7) : (e.superior ? 8 : 6);
    double mt = 0, mz = 0;
    offset_codigo(primero, r, &mt, &mz);
    // The leg is measured from the bend point already shifted by the radius. A 16 mm top bar at
    // 0.45 bends at 0.458, and a leg of 0.20 ends at 0.258.
    const double dl = x - e.x0, dt = y - e.y0 + mt, dz = z - e.z0 + mz;
    pts->push_back({dl, dt, dz, primero});
    // The bend point is stored even without a hook, so each end supplies at least one point and
    // the long segment always exists.
    if (L <= PORT_TOL) return;
    // Without anchorage the leg is laid exactly as required: no room is measured, no error is
    // recorded and the hook's growth stays 0.
    if (!calcular) {
        ASERTO(e.vertical);
        pts->push_back({dl, dt + dir_t * L, dz + dir_z * L, segundo});
        return;
    }
    ASERTO_TEXTO(e.vertical == CIERTO, "vertical == CIERTO");
    ASERTO_TEXTO(ES_MAYOR_IGUAL(L, e.bar->long_min_seg_pata), "ES_MAYOR_IGUAL(long_pata_a_poner, long_min_seg_pata)");
    // The leg's axis lies half a diameter inside the bar's end, so the room is measured there and
    // not at the tip. The caller uses the same abscissa for long_pata_critica.
    const double xl = origen ? x + r : x - r;
    double holgura = vig_long_vertical_disponible(xl, y, z, d, t_ext, e.pilares, e.brochales, 0, p.recLat, p.recSup,
                                                  p.recInf, !e.superior, p.sin_apoyos);
    holgura = suelo_cm(holgura);
    double pata = L, vuelta = 0;
    BOOL doblar = FALSO;
    if (ES_MAYOR(L, holgura)) {
        // An excess of 1 cm or more is recorded and leads to a bend; a smaller one only shortens
        // the leg to the room. With a room of 0.25, L = 0.30 records 5 cm, while L = 0.255 becomes
        // a leg of 0.25 with no error.
        if (ES_MAYOR_IGUAL(L - holgura, 0.01)) {
            anyade_error(e, codigo_falta(e.bar->tipo), t_ext, redondea_int((L - holgura) * 100));
            doblar = CIERTO;
        } else
            L = pata = holgura;
    }
    if (doblar) {
        // The room is measured again with the supports ignored, whatever sin_apoyos says, because
        // the bent leg goes down to this second limit.
        const double holgura2 = suelo_cm(vig_long_vertical_disponible(
            xl, y, z, d, t_ext, e.pilares, e.brochales, 0, p.recLat, p.recSup, p.recInf, !e.superior, CIERTO));
        // The bend needs the diameter plus the larger of the diameter and doblado, rounded up to
        // whole centimetres. With d = 0.016 and doblado = 0.05 that is 6.6, so 7 cm of room are
        // required.
        if (redondea_arriba_int((d + std::max(d, p.doblado)) * 100) <= holgura2 * 100 + PORT_TOL) {
            pata = holgura2;
            // The return takes what the leg could not, but never less than the minimum segment.
            // That minimum also applies when the second room is longer than L and the difference
            // is negative.
            vuelta = std::max(L - holgura2, e.bar->long_min_seg_pata);
        } else {
            // The hook cannot be bent, so the full leg is laid although it does not fit. The
            // caller sees fallo, moves the bar to its fixed level and excludes it from rounding.
            anyade_error(e, 61, t_ext, 0);
            *fallo = CIERTO;
            pata = L;
            vuelta = 0;
        }
    } else
        *crec_pata = ilimitado(holgura) ? PORT_INFINITO : std::max(holgura - L, 0.0);
    const double zl = dz + dir_z * pata, tl = dt + dir_t * pata;
    pts->push_back({dl, tl, zl, segundo});
    if (vuelta <= PORT_TOL) return;
    // The return runs back into the beam from the leg's end.
    const double xr = x + sentido * vuelta;
    const double rel = x - (t_ext != NULL ? t_ext->xorg : e.x0);
    const double largo = t_ext != NULL ? tr_longitud_tramo(t_ext) : 0;
    // True when the tip of the return comes within the support cover of the span's opposite end.
    // This only selects the cases for the optional assertion below; the geometry does not depend
    // on it.
    const BOOL cerca = origen ? ES_MAYOR(rel + vuelta, largo - p.rec_apoyo) : ES_MENOR(rel - vuelta, p.rec_apoyo);
    if (cerca && avisos_barras()) {
        const double zabs = e.z0 + zl, yabs = e.y0 + tl;
        const BOOL pata_interior = vig_segmento_en_apoyos(e.tramos, e.pilares, e.brochales, std::min(x, xr), yabs,
                                                          zabs, std::max(x, xr), yabs, zabs);
        ASERTO_TEXTO(pata_interior, "pata_interior");
    }
    double h = 0;
    // A bent hook grows at the tip of its return, which points inwards. The anchorage is therefore
    // asked in the opposite sense: the end function for the origin hook, the origin function for
    // the end hook.
    if (origen)
        vig_anclaje_extremo(xr, y, z, e.tramos, e.pilares, e.brochales, p.rec_apoyo, &h);
    else
        vig_anclaje_origen(xr, y, z, e.tramos, e.pilares, e.brochales, p.rec_apoyo, &h);
    *crec_pata = h;
    // The tip has the same level and code as the leg's end, which keeps the return horizontal.
    pts->push_back({dl + sentido * vuelta, tl, zl, segundo});
}

void a_arrays(const std::vector<pto_t> &pts, array_t *ptos, array_t *ajustes)
{
    // Both arrays grow in the same loop, which keeps one code for each point.
    for (const pto_t &q : pts) {
        arr_AnyadirPunto3D(ptos, q.dl, q.dt, q.dz);
        arr_AnyadirUShort(ajustes, q.ajuste);
    }
}

}  // namespace

struct info_barra *ib_crea_info_barra(const array_t *ptos, const array_t *ajustes, uint16_t viga,
                                      uint16_t indSegLong, uint16_t indDiam, uint16_t indAcero, double xorg,
                                      double xext, double ancl_izq_calc, double ancl_der_calc,
                                      BOOL cota_conocida_org, BOOL cota_conocida_ext, double crec_org,
                                      double crec_ext, double crec_pata_org, double crec_pata_ext, BOOL sin_ajuste,
                                      const array_t *posiciones)
{
    ASERTO_TEXTO(num(ptos) == num(ajustes), "arr_GetNumElementos(ptos) == arr_GetNumElementos(ajustes)");
    ASERTO_TEXTO(indSegLong < num(ptos), "indSegLong < arr_GetNumElementos(ptos)");
    ASERTO_TEXTO(ancl_izq_calc >= 0.0 && ancl_der_calc >= 0.0, "ancl_izq_calc >= 0.0 && ancl_der_calc >= 0.0");
    ASERTO_TEXTO(crec_org >= 0.0 && crec_ext >= 0.0, "crec_org >= 0.0 && crec_ext >= 0.0");
    ASERTO_TEXTO(crec_pata_org >= 0.0 && crec_pata_ext >= 0.0, "crec_pata_org >= 0.0 && crec_pata_ext >= 0.0");
    struct info_barra *i = (struct info_barra *)mem_calloc(1, sizeof *i);
    // The record gets its own copies, and a NULL list becomes an empty array, so its three arrays
    // always exist. The caller keeps ownership of what it passed.
    i->ptos = ptos != NULL ? arr_Copiar(ptos) : arr_Crear(0, elem_PUNTO3D, 0);
    i->ajustes = ajustes != NULL ? arr_Copiar(ajustes) : arr_Crear(0, elem_U_SHORT, 0);
    i->posiciones = posiciones != NULL ? arr_Copiar(posiciones) : arr_Crear(0, elem_PUNTO2D, 0);
    i->viga = viga;
    i->indSegLong = indSegLong;
    i->indDiam = indDiam;
    i->indAcero = indAcero;
    i->xorg = xorg;
    i->xext = xext;
    // Negative anchorages and rooms are stored as 0, since the rounding reads a positive value as
    // a hook or as permission to grow.
    i->ancl_izq_calc = std::max(ancl_izq_calc, 0.0);
    i->ancl_der_calc = std::max(ancl_der_calc, 0.0);
    i->cota_conocida_org = cota_conocida_org;
    i->cota_conocida_ext = cota_conocida_ext;
    i->crec_org = std::max(crec_org, 0.0);
    i->crec_ext = std::max(crec_ext, 0.0);
    i->crec_pata_org = std::max(crec_pata_org, 0.0);
    i->crec_pata_ext = std::max(crec_pata_ext, 0.0);
    i->sin_ajuste = sin_ajuste;
    return i;
}

void ib_libera_info_barra(void *info)
{
    struct info_barra *i = (struct info_barra *)info;
    if (i == NULL) return;
    arr_Destruir(i->ptos);
    arr_Destruir(i->ajustes);
    arr_Destruir(i->posiciones);
    mem_free(i);
}

struct info_barra *ib_calcula_info_barra(const struct barra_t *bar, double t, double z, const struct tr_tramo_t *tramo,
                                         const struct tr_tramo_t *tramo_org, const struct tr_tramo_t *tramo_ext,
                                         const array_t *tramos, const array_t *pilares, const array_t *brochales,
                                         double dist_org, double dist_ext, BOOL superior, BOOL vertical,
                                         const struct ib_parametros_t *par, array_t *errores)
{
    (void)dist_org;
    (void)dist_ext;
    ASERTO(bar != NULL && tramo != NULL && par != NULL);
    if (bar == NULL || tramo == NULL || par == NULL) return NULL;
    // Without a neighbouring span the bar's own span stands in, so the hook helpers always have a
    // span to measure in and to name in errors.
    if (tramo_org == NULL) tramo_org = tramo;
    if (tramo_ext == NULL) tramo_ext = tramo;
    entorno_t e = {bar, tramo, tramos, pilares, brochales, par, superior, vertical, 0, 0, 0, errores};
    tr_extremos_tramo(tramo, &e.x0, &e.y0, &e.z0, NULL, NULL, NULL);
    const double y = e.y0 + t, zb = e.z0 + z, d = bar->diametro;
    array_t *pos = arr_Crear(0, elem_PUNTO2D, 0);
    // The record starts with a single position. More are added only when ib_une_info_barras merges
    // equal bars into it.
    arr_AnyadirPunto2D(pos, t, z);
    struct info_barra *info = (struct info_barra *)mem_calloc(1, sizeof *info);
    info->ptos = arr_Crear(0, elem_PUNTO3D, 0);
    info->ajustes = arr_Crear(0, elem_U_SHORT, 0);
    info->posiciones = pos;
    info->viga = tr_indice_tramo(tramo);
    info->indDiam = (uint16_t)bar->ind_diam;
    info->indAcero = (uint16_t)bar->ind_acero;
    info->xorg = bar->xizq;
    info->xext = bar->xder;
    info->ancl_izq_calc = std::max(bar->pat_izq, 0.0);
    info->ancl_der_calc = std::max(bar->pat_der, 0.0);
    // The lengths count as final until anchorage has been worked out. Anchoring clears the flag,
    // and a failed hook or a reversed extent sets it again at the end.
    info->sin_ajuste = CIERTO;
    BOOL calcular = par->calcular_anclaje, invertida = FALSO;
    if (calcular) {
        info->sin_ajuste = FALSO;
        double co = 0, ce = 0;
        const double xo = vig_anclaje_origen(bar->xizq, y, zb, tramos, pilares, brochales, par->rec_apoyo, &co);
        const double xe = vig_anclaje_extremo(bar->xder, y, zb, tramos, pilares, brochales, par->rec_apoyo, &ce);
        double xmin = 0, xmax = 0;
        vig_limites_apoyos(tramos, pilares, brochales, &xmin, &xmax);
        // Half a millimetre past the farthest point reached so far. The anchorage is asked once
        // more from there, so that room just beyond a boundary is added: with xo = 3.00 and co =
        // 0.20 the second question starts at 2.7995.
        const double a = xo - co - 0.0005, b = xe + ce + 0.0005;
        double h = 0;
        // The second question is put only while the supports still extend past that point by more
        // than the cover; otherwise the first room stands.
        if (xmin + par->rec_apoyo < a) {
            vig_anclaje_origen(a, y, zb, tramos, pilares, brochales, par->rec_apoyo, &h);
            co += h;
        }
        if (b < xmax - par->rec_apoyo) {
            vig_anclaje_extremo(b, y, zb, tramos, pilares, brochales, par->rec_apoyo, &h);
            ce += h;
        }
        // Without recortar the required extent is kept and the anchorage supplies only the rooms
        // for growth.
        const double o = par->recortar ? xo : bar->xizq, x = par->recortar ? xe : bar->xder;
        if (ES_MENOR(o, x)) {
            info->xorg = o;
            info->xext = x;
            info->crec_org = co;
            info->crec_ext = ce;
        } else {
            // Anchoring reversed the extent: the required one stays.
            invertida = CIERTO;
            // From here the bar is treated as one without anchorage: its required hooks are laid
            // unmeasured, and its end rooms keep their initial 0.
            calcular = FALSO;
            anyade_error(e, 61, tramo, 0);
        }
    }
    // An end with no room to grow has a known position. This also covers bars built without
    // anchorage, whose rooms were never set.
    info->cota_conocida_org = std::fabs(info->crec_org) <= PORT_TOL;
    info->cota_conocida_ext = std::fabs(info->crec_ext) <= PORT_TOL;
    double Lo = bar->pat_izq, Le = bar->pat_der;
    if (calcular) {
        if (!vertical) {
            Lo = vig_long_pata_horizontal(Lo);
            Le = vig_long_pata_horizontal(Le);
        } else {
            Lo = long_pata_critica(e, Lo, par->modo_pata, info->xorg + d / 2, y, zb, tramo_org);
            Le = long_pata_critica(e, Le, par->modo_pata, info->xext - d / 2, y, zb, tramo_ext);
        }
    } else if (!vertical)
        Lo = Le = 0;
    ASERTO_TEXTO(Lo >= 0.0, "long_pata_izq >= 0.0");
    ASERTO_TEXTO(Le >= 0.0, "long_pata_der >= 0.0");
    BOOL fallo = FALSO;
    std::vector<pto_t> org, ext;
    coloca_pata(e, Lo, info->xorg, y, zb, CIERTO, calcular, tramo_org, &org, &info->crec_pata_org, &fallo);
    coloca_pata(e, Le, info->xext, y, zb, FALSO, calcular, tramo_ext, &ext, &info->crec_pata_ext, &fallo);
    // The origin hook is reversed so that the polyline runs from its outer tip to the long
    // segment. An origin with leg and return (3 points) and an end with a leg only (2 points) give
    // 5 points and indSegLong = 2.
    std::vector<pto_t> pts(org.rbegin(), org.rend());
    info->indSegLong = (uint16_t)(pts.size() - 1);
    pts.insert(pts.end(), ext.begin(), ext.end());
    a_arrays(pts, info->ptos, info->ajustes);
    if (fallo || invertida) {
        // The bar's axis moves to 0.2 above the span's origin whatever its level: a bar at z =
        // 0.05 rises by 0.15. The stored position keeps the real z.
        polin3d_traslada(info->ptos, 0, 0, 0.2 - z);
        info->sin_ajuste = CIERTO;
    }
    return info;
}

BOOL ib_son_iguales_info_barras(const struct info_barra *a, const struct info_barra *b)
{
    ASERTO(a != NULL && b != NULL);
    if (a == NULL || b == NULL) return FALSO;
    // Rooms and known ends are left out of the comparison on purpose: bars that differ only in
    // these can be merged, and ib_suma_info_barras reconciles them.
    if (a->sin_ajuste != b->sin_ajuste || a->viga != b->viga || a->indSegLong != b->indSegLong ||
        a->indDiam != b->indDiam || a->indAcero != b->indAcero)
        return FALSO;
    if (!SON_IGUALES(a->xorg, b->xorg) || !SON_IGUALES(a->xext, b->xext) ||
        !SON_IGUALES(a->ancl_izq_calc, b->ancl_izq_calc) || !SON_IGUALES(a->ancl_der_calc, b->ancl_der_calc))
        return FALSO;
    if (!polin3d_iguales_trasladadas(a->ptos, b->ptos) || num(a->ajustes) != num(b->ajustes)) return FALSO;
    for (uint32_t i = 0; i < num(a->ajustes); i++)
        if (arr_GetUShort(a->ajustes, i) != arr_GetUShort(b->ajustes, i)) return FALSO;
    return CIERTO;
}

void ib_suma_info_barras(struct info_barra *a, const struct info_barra *b)
{
    ASERTO(a != NULL && b != NULL);
    if (a == NULL || b == NULL) return;
    a->cota_conocida_org = a->cota_conocida_org && b->cota_conocida_org;
    a->cota_conocida_ext = a->cota_conocida_ext && b->cota_conocida_ext;
    // The smaller room holds for both bars, so later growth of the merged bar fits each of them:
    // 0.12 and 0.05 leave 0.05. b itself is not changed or freed.
    a->crec_org = std::min(a->crec_org, b->crec_org);
    a->crec_ext = std::min(a->crec_ext, b->crec_ext);
    a->crec_pata_org = std::min(a->crec_pata_org, b->crec_pata_org);
    a->crec_pata_ext = std::min(a->crec_pata_ext, b->crec_pata_ext);
    for (uint32_t i = 0; i < num(b->posiciones); i++) {
        double t = 0, z = 0;
        arr_GetPunto2D(b->posiciones, i, &t, &z);
        arr_AnyadirPunto2D(a->posiciones, t, z);
    }
}

void ib_une_info_barras(array_t *lista)
{
    ASERTO_PUNTERO(lista);
    for (uint32_t i = 0; i < num(lista); i++) {
        struct info_barra *a = (struct info_barra *)arr_GetPuntero(lista, i);
        // k does not advance after a merge, because removing the entry brings the next record into
        // its place. b is freed before its entry goes, so nothing may read that entry in between.
        for (uint32_t k = i + 1; k < num(lista);) {
            struct info_barra *b = (struct info_barra *)arr_GetPuntero(lista, k);
            if (ib_son_iguales_info_barras(a, b)) {
                ib_suma_info_barras(a, b);
                ib_libera_info_barra(b);
                arr_BorrarPuntero(lista, k);
            } else
                k++;
        }
    }
}

// --- length rounding ---------------------------------------------------------------

namespace {

// A view of a record's own point array. It owns nothing, and every move changes the record
// directly.
struct polilinea_t {
    array_t *p;
    uint32_t n() const { return num(p); }
    void get(uint32_t i, double *x, double *y, double *z) const { arr_GetPunto3D(p, i, x, y, z); }
    // Unit direction and length of segment s.
    double dir(uint32_t s, double *ux, double *uy, double *uz) const
    {
        double l = 0;
        polin3d_tramo(p, s, &l, ux, uy, uz);
        return l;
    }
    void mueve(uint32_t desde, uint32_t hasta, double dx, double dy, double dz)
    {
        // An empty or out-of-range run of points is ignored.
        if (desde > hasta || hasta >= n()) return;
        polin3d_traslada_entre(p, desde, hasta, dx, dy, dz);
    }
    // Lengthens segment s by a, at its start (moving points 0..s) or at its
    // end (moving points s + 1..n - 1).
    void alarga(uint32_t s, double a, bool al_inicio)
    {
        double ux = 0, uy = 0, uz = 0;
        // A segment of zero length has no direction to grow in and is left alone. Otherwise the
        // points on one side move together, so only segment s changes length; a negative a
        // shortens it.
        if (dir(s, &ux, &uy, &uz) <= 0) return;
        if (al_inicio)
            mueve(0, s, -ux * a, -uy * a, -uz * a);
        else
            mueve(s + 1, n() - 1, ux * a, uy * a, uz * a);
    }
};

// Above the cap the result is shorter than the segment itself. The callers act only on a positive
// difference, so such a segment keeps its length.
double techo_cm(double l) { return redondea_arriba_int(std::min(l * 100, (double)IB_MAX_CM)) / 100.0; }

void redondea_segmentos(polilinea_t &pl, uint32_t s, int go, int ge)
{
    // Works from the bend outwards. Each segment grows at its outer end and carries the points
    // beyond it, so the lengths already rounded and the long segment stay as they are.
    for (uint32_t k = s; k-- > 0;) {
        const double l = pl.dir(k, NULL, NULL, NULL);
        const double a = techo_cm(l) - l;
        if (a > 0) pl.alarga(k, a, true);
    }
    const double l = pl.dir(s, NULL, NULL, NULL);
    const double a = techo_cm(l) - l;
    // The long segment grows only at ends that have room. For 4.237 m, two free ends take 1.5 mm
    // each, while a single free end takes all 3 mm.
    if (a > PORT_TOL / 10) {
        if (go > 0 && ge > 0) {
            pl.alarga(s, a / 2, true);
            pl.alarga(s, a / 2, false);
        } else if (go > 0)
            pl.alarga(s, a, true);
        else if (ge > 0)
            pl.alarga(s, a, false);
        else {
            // Neither end may grow, so the segment is shortened instead: 4.237 m becomes 4.23,
            // with 3.5 mm taken from each end.
            const double b = l - redondea_abajo_int(l * 100) / 100.0;
            pl.alarga(s, -b / 2, true);
            pl.alarga(s, -b / 2, false);
        }
    }
    for (uint32_t k = s + 1; k + 1 < pl.n(); k++) {
        const double lk = pl.dir(k, NULL, NULL, NULL);
        const double ak = techo_cm(lk) - lk;
        if (ak > 0) pl.alarga(k, ak, false);
    }
}

// Shares c cm between the ends within their rooms: modo 0 even, 1 origin
// first, 2 end first.
void reparte_incremento(int c, int ro, int re, int modo, int *o, int *e)
{
    *o = *e = 0;
    // The preferred end is filled first and the other gets the remainder: c = 3 with rooms 2 and 5
    // gives 2 and 1 in mode 1.
    if (modo == 1) {
        *o = std::min(ro, c);
        *e = std::min(re, c - *o);
    } else if (modo == 2) {
        *e = std::min(re, c);
        *o = std::min(ro, c - *e);
    } else {
        *o = std::min(c / 2, ro);
        *e = std::min(c - c / 2, re);
        // What one end could not take passes to the other: c = 4 with rooms 1 and 10 starts as 1
        // and 2 and ends as 1 and 3. The sum stays below c when both rooms run out, which the
        // caller has to check.
        int falta = c - *o - *e;
        const int mas_o = std::min(falta, ro - *o);
        *o += mas_o;
        falta -= mas_o;
        *e += std::min(falta, re - *e);
    }
}

// Rounding about the frame vertex inside the long segment.
bool ajusta_a_nudo(struct info_barra *info, polilinea_t &pl, const array_t *vertices, double x0, int go, int ge)
{
    ASERTO_TEXTO(go > 0 && ge > 0, "crec_org_cm > 0 && crec_ext_cm > 0");
    const uint32_t s = info->indSegLong;
    double a = 0, b = 0, y = 0, z = 0;
    pl.get(s, &a, &y, &z);
    pl.get(s + 1, &b, &y, &z);
    // The points are offsets from the span's origin and the vertices are frame abscissas, so x0
    // brings both to the same axis.
    const double xo = x0 + std::min(a, b), xe = x0 + std::max(a, b);
    double v = 0, mejor = PORT_INFINITO;
    bool hay = false;
    for (uint32_t i = 0; i < num(vertices); i++) {
        double vx = 0, vy = 0, vz = 0;
        arr_GetPunto3D(vertices, i, &vx, &vy, &vz);
        // Only vertices strictly inside the long segment count. Among several, the one closest to
        // either end of the bar is taken.
        if (!ES_MAYOR(vx, xo) || !ES_MENOR(vx, xe)) continue;
        const double dist = std::min(vx - xo, xe - vx);
        if (dist < mejor) {
            mejor = dist;
            v = vx;
            hay = true;
        }
    }
    if (!hay) return false;
    const int lo = redondea_arriba_int((v - xo) * 100), lt = redondea_arriba_int((xe - xo) * 100),
              le = redondea_arriba_int((xe - v) * 100);
    // Two parts rounded up separately can exceed the rounded whole by at most one centimetre.
    ASERTO(lo + le == lt || lo + le == lt + 1);
    const double fo = lo - (v - xo) * 100, fe = le - (xe - v) * 100;
    // Centimetres up to the next multiple of 5 for each part. With 1.223 m before the vertex, lo =
    // 123, fo = 0.7 and co = 2, so that end grows 2.7 cm to reach 1.25 m.
    const int co = (5 - lo % 5) % 5, ce = (5 - le % 5) % 5;
    // A started centimetre uses a whole one of the room, so the growth of 2.7 cm needs 3. The
    // tolerance is scaled by 100 because fo and fe are in centimetres.
    const int no = co + (fo > PORT_TOL * 100 ? 1 : 0), ne = ce + (fe > PORT_TOL * 100 ? 1 : 0);
    // Both ends are tested before any point moves, so on failure the caller can still apply the
    // ordinary rounding to an untouched polyline.
    if (go < no || ge < ne) return false;
    pl.alarga(s, (co + fo) / 100.0, true);
    pl.alarga(s, (ce + fe) / 100.0, false);
    return true;
}

}  // namespace

void ib_ajusta_longitud(struct info_barra *info, const array_t *vertices, const array_t *tramos, BOOL junto_a_apoyo)
{
    ASERTO_PUNTERO(info);
    // Only the points change below: xorg, xext and the stored rooms keep the values they had
    // before rounding.
    if (info == NULL || info->sin_ajuste) return;
    polilinea_t pl = {info->ptos};
    const uint32_t n = pl.n();
    const uint32_t s = info->indSegLong;
    ASERTO_TEXTO(n > 1, "num_ptos > 1");
    if (n < 2 || s + 1 >= n) return;
    double x0 = 0;
    if (info->viga < num(tramos)) x0 = ((const struct tr_tramo_t *)arr_GetPuntero(tramos, info->viga))->xorg;
    const int go = cm_holgura(info->crec_org), ge = cm_holgura(info->crec_ext);
    const bool ho = info->ancl_izq_calc > PORT_TOL, he = info->ancl_der_calc > PORT_TOL;
    // Two points before the long segment, or two after its end, mean a leg plus a return; a single
    // one is a plain leg.
    const bool vo = s >= 2, ve = s + 3 < n;   // the hooks have a return
    const int po = cm_holgura(info->crec_pata_org), pe = cm_holgura(info->crec_pata_ext);
    // The vertex rounding serves only straight bars that can grow at both ends. If it succeeds it
    // replaces the two steps below; if not, they run as usual.
    if (junto_a_apoyo && !ho && !he && go > 0 && ge > 0 && ajusta_a_nudo(info, pl, vertices, x0, go, ge)) return;
    redondea_segmentos(pl, s, go, ge);
    // The total is taken after the segments were rounded, so that c is what is really missing: 437
    // cm gives 3 and 440 gives 0.
    const int T = redondea_int(std::min(polin3d_longitud(info->ptos) * 100, (double)INT_MAX / 2));
    const int c = (5 - T % 5) % 5;
    if (c == 0) return;
    int o = 0, e = 0;
    // A straight end is lengthened before a hook, and a hook takes part only through its return. A
    // plain leg offers no room, so its vertical length is not changed here.
    if (!ho && !he)
        reparte_incremento(c, go, ge, 0, &o, &e);
    else if (!ho)
        reparte_incremento(c, go, ve ? pe : 0, 1, &o, &e);
    else if (!he)
        reparte_incremento(c, vo ? po : 0, ge, 2, &o, &e);
    else
        reparte_incremento(c, vo ? po : 0, ve ? pe : 0, 0, &o, &e);
    // All or nothing: if the rooms cannot take the whole of c, the segments keep their whole
    // centimetres and the total stays off the multiple of 5.
    if (o + e != c) return;
    if (o > 0) {
        // With a return the outermost segment grows at its tip; otherwise the long segment grows
        // at its start.
        if (vo)
            pl.alarga(0, o / 100.0, true);
        else
            pl.alarga(s, o / 100.0, true);
    }
    if (e > 0) {
        if (ve)
            pl.alarga(n - 2, e / 100.0, false);
        else
            pl.alarga(s, e / 100.0, false);
    }
}

struct barra *ib_barra_portico(const struct info_barra *info, BOOL calculada, BOOL modificada,
                               uint16_t indSerieVigas, int32_t tipo, int32_t tipo_extendido, uint16_t capa)
{
    ASERTO_PUNTERO(info);
    if (info == NULL) return NULL;
    const uint32_t n = num(info->ptos), np = num(info->posiciones);
    ASERTO_TEXTO(np < USHRT_MAX, "num_barras_iguales < USHRT_MAX");
    ASERTO(n > 1 && n < USHRT_MAX && np > 0);
    // The counts go into 16-bit fields, and a bar needs at least one segment and one position.
    // Otherwise no bar is made.
    if (n < 2 || n >= USHRT_MAX || np == 0 || np >= USHRT_MAX) return NULL;
    std::vector<struct punto> p(n);
    // p already has its final size, so the addresses stored in pp stay valid while the list is
    // filled.
    std::vector<const struct punto *> pp(n);
    for (uint32_t i = 0; i < n; i++) {
        double x = 0, y = 0, z = 0;
        arr_GetPunto3D(info->ptos, i, &x, &y, &z);
        p[i] = {info->viga, {x, y, z}, i < num(info->ajustes) ? arr_GetUShort(info->ajustes, i) : 0};
        pp[i] = &p[i];
    }
    // Offsets between bars exist only from two positions on; a single bar gets a zero
    // displacement.
    struct desplaz *d = np >= 2 ? vig_despl_de_posiciones(info->posiciones) : vig_crea_despl_iguales(0, 0, 0, 0);
    struct barra *b = vig_crea_barra(tipo, tipo_extendido, (uint16_t)np, d, info->indDiam, info->indAcero,
                                     indSerieVigas, info->cota_conocida_org, info->cota_conocida_ext, capa, info->xorg,
                                     info->xext, info->ancl_izq_calc, info->ancl_der_calc, info->indSegLong,
                                     (uint16_t)n, pp.data(), info->sin_ajuste, modificada, calculada);
    b->barra.posicion = USHRT_MAX;
    vig_libera_despl(d);
    mem_free(d);
    return b;
}
