// metalrec.cpp - plate type and rectangles of a column's base section (see
// metalrec.h).
#define MODULO_FUENTE "metalrec (ANCLAJE)"
#include "metalrec.h"

#include <cmath>
#include <initializer_list>

#include "array.h"
#include "cantovar.h"
#include "cartela.h"
#include "defperf.h"
#include "plataban.h"
#include "pzmetdef.h"
#include "pzmetopr.h"
#include "pzmetstr.h"
#include "rectng.h"
#include "separvar.h"
#include "veassert.h"

namespace {

// Describes a column's base section in two ways: as a plate type code from 0 to 6 (-1 on failure)
// and as an array of rectangles. Both public functions read the profile into a Perfil through
// datos, then choose by profile type and, where it matters, by piece type. The start or end
// section affects just the channel separation, the variable web depth and the haunches, all
// evaluated at the position given by posicion. Each drawing helper appends to the caller's array a
// shape whose overall outline is centred on the origin.
struct Perfil {
    // Overall depth, overall width, web thickness and flange thickness. For paired channels these
    // are the dimensions of one channel.
    double h, b, tw, tf;
};

// The separation, web depth and haunch calls all receive METALREC_LONGITUD_PIEZA as the piece
// length, so 0 and that same constant fall exactly on the two ends. Changing the length in one
// place alone would move the end section.
double posicion(BOOL seccion_inicial) { return seccion_inicial ? 0. : METALREC_LONGITUD_PIEZA; }

// Reads p->perfil without a check, so callers must have ruled out NULL. The built-up box keeps its
// dimensions under other data indices; mapping them here lets the rest of the code use the same
// four fields for every profile.
Perfil datos(const miembro_metalico_t *p, const array_t *series)
{
    auto v = [&](int k) { return pzmetopr_dato_real(p, series, k); };
    if (p->perfil->tipo_perfil == DEFPERF_CAJON_ARMADO)
        return {v(DATPERF_CANTO_VERTICAL), v(DATPERF_ANCHO_HORIZONTAL), v(28), v(29)};
    return {v(DATPERF_CANTO), v(DATPERF_ANCHO_ALA), v(DATPERF_ESPESOR_ALMA), v(DATPERF_ESPESOR_ALA)};
}

double separacion(const miembro_metalico_t *p, BOOL seccion_inicial)
{
    // Channels without separation data count as touching.
    if (p->separacion == NULL) return 0.;
    const double s = separvar_separacion_en_posicion(p, METALREC_LONGITUD_PIEZA, posicion(seccion_inicial));
    ASERTO(s >= -0.000001);
    return s;
}

// Web depth of a variable-web I at the position.
double canto_alma(const miembro_metalico_t *p, BOOL seccion_inicial)
{
    ASERTO_TEXTO(p->canto != NULL, "pieza->canto != NULL");
    // A depth of 0 makes tipo_doble_te answer 2 whenever the flange is at least as wide as the web
    // is thick.
    if (p->canto == NULL) return 0.;
    return cantovar_canto_en_posicion(p, METALREC_LONGITUD_PIEZA, posicion(seccion_inicial));
}

// Asserts and also reports the outcome: the rectangle function leaves its array empty on FALSO,
// whereas the plate type function ignores the answer and carries on.
BOOL simple(const miembro_metalico_t *p)
{
    ASERTO_TEXTO(p->tipo_pieza == PIEZAMET_SIMPLE, "pieza->tipo_pieza == PIEZAMET_SIMPLE");
    return p->tipo_pieza == PIEZAMET_SIMPLE ? CIERTO : FALSO;
}

// Callers give the lower left corner first and the upper right one second; the array stores a
// pointer to the new rectangle.
void vertical(array_t *r, double ox, double oy, double ex, double ey)
{
    arr_AnyadirPuntero(r, rec_CreaVertical(ox, oy, ex, ey));
}
void horizontal(array_t *r, double ox, double oy, double ex, double ey)
{
    arr_AnyadirPuntero(r, rec_CreaHorizontal(ox, oy, ex, ey));
}

void doble_te(array_t *r, const Perfil &s)
{
    const double hw = s.h - 2. * s.tf;
    vertical(r, -s.tw / 2., -hw / 2., s.tw / 2., hw / 2.);
    horizontal(r, -s.b / 2., -s.h / 2., s.b / 2., -hw / 2.);
    horizontal(r, -s.b / 2., hw / 2., s.b / 2., s.h / 2.);
}

// The flange lies at the bottom and the web rises from it to the top. The origin is at half the
// depth, not at the centroid.
void te(array_t *r, const Perfil &s)
{
    horizontal(r, -s.b / 2., -s.h / 2., s.b / 2., -s.h / 2. + s.tf);
    vertical(r, -s.tw / 2., -s.h / 2. + s.tf, s.tw / 2., s.h / 2.);
}

// The web lies along the left edge and the flanges take the full width, so the open side faces
// positive x.
void canal(array_t *r, const Perfil &s)
{
    const double hw = s.h - 2. * s.tf;
    vertical(r, -s.b / 2., -hw / 2., -s.b / 2. + s.tw, hw / 2.);
    horizontal(r, -s.b / 2., -s.h / 2., s.b / 2., -hw / 2.);
    horizontal(r, -s.b / 2., hw / 2., s.b / 2., s.h / 2.);
}

// Unlike the I, the side walls take the full height and the top and bottom plates fit between
// them. With b = 0.40 and tw = 0.01 those plates run from -0.19 to 0.19.
void cajon(array_t *r, const Perfil &s)
{
    vertical(r, -s.b / 2., -s.h / 2., -s.b / 2. + s.tw, s.h / 2.);
    vertical(r, s.b / 2. - s.tw, -s.h / 2., s.b / 2., s.h / 2.);
    horizontal(r, -s.b / 2. + s.tw, -s.h / 2., s.b / 2. - s.tw, -s.h / 2. + s.tf);
    horizontal(r, -s.b / 2. + s.tw, s.h / 2. - s.tf, s.b / 2. - s.tw, s.h / 2.);
}

void dos_canales(array_t *r, const Perfil &c, double s, BOOL almas_fuera)
{
    const double L = s + 2. * c.b;
    for (double y0 : {-c.h / 2., c.h / 2. - c.tf}) {
        horizontal(r, -L / 2., y0, -L / 2. + c.b, y0 + c.tf);
        horizontal(r, L / 2. - c.b, y0, L / 2., y0 + c.tf);
    }
    const double y1 = -c.h / 2. + c.tf, y2 = c.h / 2. - c.tf;
    if (almas_fuera) {
        vertical(r, -L / 2., y1, -L / 2. + c.tw, y2);
        vertical(r, L / 2. - c.tw, y1, L / 2., y2);
    } else {
        vertical(r, -s / 2. - c.tw, y1, -s / 2., y2);
        vertical(r, s / 2., y1, s / 2. + c.tw, y2);
    }
}

void doble_te_con_cartelas(array_t *r, const miembro_metalico_t *p, const array_t *series, const Perfil &s,
                           BOOL seccion_inicial)
{
    double sup = 0., inf = 0.;
    cartela_cantos_en_punto(p, series, METALREC_LONGITUD_PIEZA, posicion(seccion_inicial), &sup, &inf, NULL);
    ASERTO(sup > -0.00001 && inf > -0.00001);
    doble_te(r, s);
    if (std::fabs(sup) <= 0.00001 && std::fabs(inf) <= 0.00001) return;
    const double H = s.h + inf + sup;
    rec_DesplazaArray(r, 0., s.h / 2. + inf - H / 2.);
    if (inf > 0.00001) {
        ASERTO(inf + 0.00001 > s.tf);
        horizontal(r, -s.b / 2., -H / 2., s.b / 2., -H / 2. + s.tf);
        // a haunch web of no height is left out
        if (inf > s.tw + 0.001 && inf - s.tf > 1e-9) arr_AnyadirPuntero(r, rec_Crea(-s.tw / 2., -H / 2. + s.tf, s.tw / 2., -H / 2. + inf));
    }
    if (sup > 0.00001) {
        ASERTO(sup + 0.00001 > s.tf);
        horizontal(r, -s.b / 2., H / 2. - s.tf, s.b / 2., H / 2.);
        // Mirror of the lower haunch: its web fills the space between the haunch flange and the
        // I's top flange.
        if (sup > s.tw + 0.001 && sup - s.tf > 1e-9) arr_AnyadirPuntero(r, rec_Crea(-s.tw / 2., H / 2. - sup, s.tw / 2., H / 2. - s.tf));
    }
}

int tipo_doble_te(double alma, const Perfil &s) { return alma > (s.b - s.tw) / 2. ? 1 : 2; }

}  // namespace

// Piece types with no case of their own leave the switch and end in the internal error and -1.
int tipoancl_tipo_placa(const miembro_metalico_t *pieza, const array_t *series, BOOL seccion_inicial)
{
    ASERTO_PUNTERO(pieza);
    if (pieza == NULL || pieza->perfil == NULL) return -1;
    const Perfil s = datos(pieza, series);
    const uint16_t tp = pieza->tipo_pieza;
    switch (pieza->perfil->tipo_perfil) {
    case DEFPERF_DOBLETE_LAMINADA:
        if (tp == PIEZAMET_SIMPLE || tp == PIEZAMET_SIMPLE_CON_CARTELAS) return tipo_doble_te(s.h - 2. * s.tf, s);
        if (tp == PIEZAMET_MEDIO_PERFIL_EN_T) return 0;
        break;
    case DEFPERF_CANAL_LAMINADA: {
        const double sep = separacion(pieza, seccion_inicial);
        switch (tp) {
        case PIEZAMET_SIMPLE: return 6;
        case PIEZAMET_DOBLE_EN_CAJON_SOLDADO:
        // Overall width against depth: b = 0.08 and sep = 0.10 make 0.26, which gives 3 for h =
        // 0.20 and 4 for h = 0.30.
        case PIEZAMET_DOBLE_EN_CAJON_CON_PLATABANDA: return 2. * s.b + sep > s.h ? 3 : 4;
        case PIEZAMET_DOBLE_EN_CAJON_CON_PRESILLAS:
        case PIEZAMET_DOBLE_EN_CAJON_CON_UNION_GENERICA: return 5;
        case PIEZAMET_DOBLE_EN_I_CON_PRESILLAS:
        case PIEZAMET_DOBLE_EN_I_CON_UNION_GENERICA:
            // Channels less than 0.0001 apart are treated as welded back to back and go on to the
            // next case.
            if (sep >= 0.0001) return 5;
            [[fallthrough]];
        // The overhang is not halved here, since each channel has its flanges on one side of its
        // web.
        case PIEZAMET_DOBLE_EN_I_SOLDADO: return s.h - 2. * s.tf > s.b - s.tw ? 1 : 2;
        default: break;
        }
        break;
    }
    case DEFPERF_DOBLETE_ARMADA: return tipo_doble_te(s.h - 2. * s.tf, s);
    case DEFPERF_CAJON_ARMADO:
        simple(pieza);
        return s.b > s.h ? 3 : 4;
    case DEFPERF_DOBLETE_CANTO_INTERIOR_VARIABLE:
        simple(pieza);
        return tipo_doble_te(canto_alma(pieza, seccion_inicial), s);
    case DEFPERF_ZETA_SIMPLE_CONFORMADO:
    case DEFPERF_ZETA_RIGIDIZADA_CONFORMADO:
    case DEFPERF_OMEGA_SIMPLE_CONFORMADO:
    case DEFPERF_TE_LAMINADA:
    case DEFPERF_REDONDO_MACIZO_LAMINADO:
    case DEFPERF_CUADRADO_MACIZO_LAMINADO:
    case DEFPERF_TE_ARMADA:
    case DEFPERF_DOBLETE_ASIMETRICA_ARMADA: return 0;
    default: break;
    }
    ERROR_INTERNO();
    return -1;
}

// Returns a new array of pointers to rectangles, left empty when there is no profile or the piece
// is not supported, so callers must cope with zero elements.
array_t *metalrec_rectangulos_perfil(const miembro_metalico_t *pieza, const array_t *series, BOOL seccion_inicial)
{
    ASERTO_PUNTERO(pieza);
    array_t *r = arr_Crear(0, elem_PUNTERO, 0);
    if (pieza == NULL || pieza->perfil == NULL) return r;
    Perfil s = datos(pieza, series);
    const uint16_t tp = pieza->tipo_pieza;
    switch (pieza->perfil->tipo_perfil) {
    case DEFPERF_DOBLETE_LAMINADA:
        if (tp == PIEZAMET_SIMPLE) {
            doble_te(r, s);
            return r;
        }
        if (tp == PIEZAMET_SIMPLE_CON_CARTELAS) {
            doble_te_con_cartelas(r, pieza, series, s, seccion_inicial);
            return r;
        }
        if (tp == PIEZAMET_MEDIO_PERFIL_EN_T) {
            s.h /= 2.;
            te(r, s);
            return r;
        }
        break;
    case DEFPERF_CANAL_LAMINADA: {
        switch (tp) {
        case PIEZAMET_SIMPLE: canal(r, s); return r;
        case PIEZAMET_DOBLE_EN_CAJON_SOLDADO: dos_canales(r, s, 0., CIERTO); return r;
        case PIEZAMET_DOBLE_EN_CAJON_CON_PLATABANDA: {
            ASERTO_TEXTO(pieza->platabanda != NULL, "pieza->platabanda != NULL");
            const double tp_ = pieza->platabanda != NULL ? plataban_espesor(pieza) : 0.;
            // Channels and cover plates are drawn as one closed box of the channels' depth. Its
            // top and bottom take the thicker of flange and plate, not their sum: 0.012 and 0.015
            // give 0.015.
            cajon(r, {s.h, separacion(pieza, seccion_inicial) + 2. * s.b, s.tw, std::fmax(s.tf, tp_)});
            return r;
        }
        case PIEZAMET_DOBLE_EN_CAJON_CON_PRESILLAS:
        case PIEZAMET_DOBLE_EN_CAJON_CON_UNION_GENERICA:
            dos_canales(r, s, separacion(pieza, seccion_inicial), CIERTO);
            return r;
        case PIEZAMET_DOBLE_EN_I_SOLDADO: dos_canales(r, s, 0., FALSO); return r;
        case PIEZAMET_DOBLE_EN_I_CON_PRESILLAS:
        case PIEZAMET_DOBLE_EN_I_CON_UNION_GENERICA:
            dos_canales(r, s, separacion(pieza, seccion_inicial), FALSO);
            return r;
        default: break;
        }
        break;
    }
    case DEFPERF_DOBLETE_ARMADA:
        if (simple(pieza)) doble_te(r, s);
        return r;
    case DEFPERF_TE_LAMINADA:
    case DEFPERF_TE_ARMADA:
        if (simple(pieza)) te(r, s);
        return r;
    case DEFPERF_CAJON_ARMADO:
        if (simple(pieza)) cajon(r, s);
        return r;
    case DEFPERF_DOBLETE_CANTO_INTERIOR_VARIABLE:
        if (simple(pieza) && pieza->canto != NULL) {
            // canto_alma excludes the flanges and doble_te expects the overall depth: a web of
            // 0.60 with tf = 0.015 gives h = 0.63, from which doble_te recovers 0.60.
            s.h = 2. * s.tf + canto_alma(pieza, seccion_inicial);
            doble_te(r, s);
        } else
            canto_alma(pieza, seccion_inicial);   // the assertion
        return r;
    default: break;
    }
    // Reached by profile types without a case and by piece types that broke out above; the empty
    // array is still returned.
    ERROR_INTERNO();
    return r;
}
