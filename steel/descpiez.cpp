// descpiez.cpp - the column piece record: creation, checks, copy,
// comparison, properties, outline, drawing, kind changes and the binary
// form.
//
// The steel member inside a steel piece is reached only through the member
// operations of pzmetstr.h; this module never looks inside it.
#define MODULO_FUENTE "descpiez.c (DESCPIEZ)"

#include "descpiez.h"

#include <cmath>
#include <algorithm>
#include <climits>

#include "defperf.h"
#include "bibperf.h"
#include "contperf.h"
#include "convers.h"
#include "creaperf.h"
#include "errperf.h"
#include "paramsec.h"
#include "puntperf.h"
#include "pzmetcal.h"
#include "pzmetdib.h"
#include "pzmetopr.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkspy.h"

// Widths along the column's x and y axes, in metres. Both must lie strictly between 0.001 and 100
// for the integrity check to pass.
struct hrect_t {
    double ancho_x, ancho_y;
};
struct hcirc_t {
    double diametro;
};
// The steel variant owns its member: descpiez_libera frees piezamet along with this struct.
// traspuesta swaps the section's axes and is handed to the pzmetcal and pzmetdib calls, so the
// member itself is not altered by it.
struct metal_t {
    miembro_metalico_t *piezamet;
    BOOL traspuesta;
};

// A tagged record: tipo says which of the four pointers is in use, and exactly one of them may be
// non-null. Code that switches on tipo dereferences the matching pointer, so tipo and pointer must
// change together; descpiez_cambia_tipo does so by building a whole new record.
struct descpiez_t {
    int32_t tipo;
    hrect_t *hrect;
    hcirc_t *hcirc;
    metal_t *metal;
    descr_perfil_t *gener;
};

// Both limits are exclusive, so 0.001 and 100.0 themselves are rejected. A NaN fails the
// comparisons and is rejected as well, which matters for values read from a file.
static BOOL dimension_valida(double v) { return 0.001 < v && v < 100.0 ? CIERTO : FALSO; }

// Of the 34 profile types only the solid round, the solid rectangle and the free generic profile
// may sit in a generic piece. descpiez_propiedades relies on this, since its last branch treats
// whatever is neither solid as the free generic type.
static BOOL tipo_generico_valido(uint16_t t)
{
    return t == DEFPERF_REDONDO_MACIZO_GENERICO || t == DEFPERF_RECTANGULO_MACIZO_GENERICO || t == DEFPERF_PERFIL_GENERICO
               ? CIERTO
               : FALSO;
}

// Checks that exactly one variant is present, that it is the one tipo names, and that its content
// is acceptable. Each failure is raised through ASERTO and also returned as FALSO, so a caller can
// carry on after the assertion. Most callers use it for the assertion and ignore the result.
BOOL descpiez_integridad(const descpiez_t *pieza, const array_t *series_perfiles)
{
    ASERTO_PUNTERO(pieza);
    if (pieza == NULL) return FALSO;
    // Each comparison counts as 0 or 1, so n is the number of variants present. A sound record
    // gives 1; an empty one gives 0, and one holding both a rectangle and a circle gives 2.
    const int n = (pieza->hrect != NULL) + (pieza->hcirc != NULL) + (pieza->metal != NULL) + (pieza->gener != NULL);
    BOOL bien = n == 1 ? CIERTO : FALSO;
    ASERTO(n == 1);
    switch (pieza->tipo) {
    case DESCPIEZ_HORMIGON_RECTANGULAR:
        ASERTO(pieza->hrect != NULL);
        if (pieza->hrect == NULL) return FALSO;
        ASERTO(dimension_valida(pieza->hrect->ancho_x));
        ASERTO(dimension_valida(pieza->hrect->ancho_y));
        return bien && dimension_valida(pieza->hrect->ancho_x) && dimension_valida(pieza->hrect->ancho_y);
    case DESCPIEZ_HORMIGON_CIRCULAR:
        ASERTO(pieza->hcirc != NULL);
        if (pieza->hcirc == NULL) return FALSO;
        ASERTO(dimension_valida(pieza->hcirc->diametro));
        return bien && dimension_valida(pieza->hcirc->diametro);
    case DESCPIEZ_METALICA:
        ASERTO(pieza->metal != NULL && pieza->metal->piezamet != NULL);
        return bien && pieza->metal != NULL && pieza->metal->piezamet != NULL;
    case DESCPIEZ_GENERICA:
        ASERTO(pieza->gener != NULL);
        if (pieza->gener == NULL) return FALSO;
        ASERTO(tipo_generico_valido(pieza->gener->tipo_perfil));
        // The descriptor is checked against the series list only when one is supplied. Callers
        // without a list at hand pass NULL and get the structural checks alone.
        if (series_perfiles != NULL && !descperf_comprueba(pieza->gener, series_perfiles)) bien = FALSO;
        return bien && tipo_generico_valido(pieza->gener->tipo_perfil);
    default:
        ERROR_INTERNO();
        return FALSO;
    }
}

/* ---------------------------------------------------------------- creation and life */

static descpiez_t *nueva(int32_t tipo)
{
    descpiez_t *p = (descpiez_t *)mem_calloc(1, sizeof(descpiez_t));
    p->tipo = tipo;
    return p;
}

// The record is returned even if a width is out of range, because the check only raises its
// assertion. Code taking widths from outside tests them first, as dimension_leida does.
descpiez_t *descpiez_crea_hormigon_rectangular(double ancho_x, double ancho_y)
{
    descpiez_t *p = nueva(DESCPIEZ_HORMIGON_RECTANGULAR);
    p->hrect = (hrect_t *)mem_calloc(1, sizeof(hrect_t));
    p->hrect->ancho_x = ancho_x;
    p->hrect->ancho_y = ancho_y;
    descpiez_integridad(p, NULL);
    return p;
}

descpiez_t *descpiez_crea_hormigon_circular(double diametro)
{
    descpiez_t *p = nueva(DESCPIEZ_HORMIGON_CIRCULAR);
    p->hcirc = (hcirc_t *)mem_calloc(1, sizeof(hcirc_t));
    p->hcirc->diametro = diametro;
    descpiez_integridad(p, NULL);
    return p;
}

// Takes over the member passed in: from here on descpiez_libera frees it, so the caller must not
// release it or give it to a second piece. The flag is reduced to CIERTO or FALSO, which lets
// descpiez_iguales compare two flags directly.
descpiez_t *descpiez_crea_metalica(miembro_metalico_t *pieza, BOOL traspuesta)
{
    descpiez_t *p = nueva(DESCPIEZ_METALICA);
    p->metal = (metal_t *)mem_calloc(1, sizeof(metal_t));
    p->metal->piezamet = pieza;
    p->metal->traspuesta = traspuesta ? CIERTO : FALSO;
    descpiez_integridad(p, NULL);
    return p;
}

// Unlike the other creators, this one has the series list and passes it to the check, so the
// descriptor is verified against the series as well.
descpiez_t *descpiez_crea_generica(uint16_t tipo_perfil, int32_t tipo_datos_perfil, uint16_t indice_serie,
                                   uint16_t indice_perfil, const char *nombre, const array_t *datos,
                                   const array_t *series_perfiles)
{
    descpiez_t *p = nueva(DESCPIEZ_GENERICA);
    p->gener = descperf_crea(tipo_perfil, tipo_datos_perfil, indice_serie, indice_perfil, nombre, datos, series_perfiles);
    descpiez_integridad(p, series_perfiles);
    return p;
}

// Rebuilds a generic piece field by field from an existing descriptor, which stays with its owner.
// Both copying and reading go through here, so both end with the same checks as a newly created
// piece.
static descpiez_t *generica_de(const descr_perfil_t *d, const array_t *series_perfiles)
{
    return descpiez_crea_generica(d->tipo_perfil, d->tipo_datos_perfil, d->indice_serie, d->indice_perfil,
                                  d->nombre_perfil_debug, d->datos_perfil, series_perfiles);
}

// A generic solid of its own data, the computed defaults filled in.
static descpiez_t *macizo(uint16_t tipo, array_t *datos, array_t *def, const array_t *series_perfiles)
{
    // The defaults have to be filled in before they are verified, and both steps before the piece
    // is built from datos. The two arrays are released here afterwards, so the callers must not
    // touch them again.
    creaperf_completa_valores_por_defecto(tipo, datos, def);
    errperf_verifica_valores_por_defecto(tipo, datos, def);
    descpiez_t *p = descpiez_crea_generica(tipo, DESCPERF_INDEPENDIENTE, USHRT_MAX, USHRT_MAX, NULL, datos,
                                           series_perfiles);
    arr_Destruir(datos);
    arr_Destruir(def);
    return p;
}

// The depth comes first here, while the creaperf call takes the width first. With depth along y
// and width along x, a piece of 0.3 by 0.5 is requested as (0.5, 0.3); swapping them would turn
// the section by a right angle.
descpiez_t *descpiez_crea_rectangulo_macizo(double canto, double ancho, const array_t *series_perfiles)
{
    array_t *datos = NULL, *def = NULL;
    creaperf_crea_rectangulo_macizo_generico(ancho, canto, &datos, &def);
    return macizo(DEFPERF_RECTANGULO_MACIZO_GENERICO, datos, def, series_perfiles);
}

descpiez_t *descpiez_crea_redondo_macizo(double diametro, const array_t *series_perfiles)
{
    array_t *datos = NULL, *def = NULL;
    creaperf_crea_redondo_macizo_generico(diametro, &datos, &def);
    return macizo(DEFPERF_REDONDO_MACIZO_GENERICO, datos, def, series_perfiles);
}

// The list is passed by address, so bibperf_series_obra can fill it in, and it is read again only
// after that call. The resulting member is created not transposed.
descpiez_t *descpiez_crea_metalica_por_defecto(array_t **series_perfiles, void (*func_di_DlogEditScrollFich)(void))
{
    ASERTO_PUNTERO(series_perfiles);
    ASERTO_PUNTERO(func_di_DlogEditScrollFich);
    if (series_perfiles != NULL) bibperf_series_obra(series_perfiles, NULL, NULL, func_di_DlogEditScrollFich);
    // A job left without series (no library) gets the built-in member.
    const array_t *series = series_perfiles != NULL && *series_perfiles != NULL &&
                                    arr_GetNumElementos(*series_perfiles) > 0
                                ? *series_perfiles
                                : NULL;
    return descpiez_crea_metalica(pzmetstr_crea_por_defecto(series), FALSO);
}

// Accepts NULL and does nothing. Variants are released by pointer rather than by tipo, so a record
// that fails its check still gives back everything it holds. The member and the descriptor go
// before the structs that point to them.
void descpiez_libera(descpiez_t *pieza, array_t *series_perfiles)
{
    if (pieza == NULL) return;
    descpiez_integridad(pieza, series_perfiles);
    if (pieza->hrect != NULL) mem_free(pieza->hrect);
    if (pieza->hcirc != NULL) mem_free(pieza->hcirc);
    if (pieza->metal != NULL) {
        if (pieza->metal->piezamet != NULL) pzmetstr_libera(pieza->metal->piezamet);
        mem_free(pieza->metal);
    }
    if (pieza->gener != NULL) descperf_libera(&pieza->gener);
    mem_free(pieza);
}

// Makes an independent piece by running the matching creator on the old values. The steel member
// is duplicated with pzmetstr_copia, since two pieces sharing one member would both free it.
descpiez_t *descpiez_copia(const descpiez_t *pieza, array_t *series_perfiles)
{
    // Only a null piece yields NULL. A non-null piece that fails the check goes on to the switch,
    // where each case tests its own pointer before using it.
    if (!descpiez_integridad(pieza, series_perfiles) && pieza == NULL) return NULL;
    switch (pieza->tipo) {
    case DESCPIEZ_HORMIGON_RECTANGULAR:
        if (pieza->hrect != NULL) return descpiez_crea_hormigon_rectangular(pieza->hrect->ancho_x, pieza->hrect->ancho_y);
        break;
    case DESCPIEZ_HORMIGON_CIRCULAR:
        if (pieza->hcirc != NULL) return descpiez_crea_hormigon_circular(pieza->hcirc->diametro);
        break;
    case DESCPIEZ_METALICA:
        if (pieza->metal != NULL && pieza->metal->piezamet != NULL)
            return descpiez_crea_metalica(pzmetstr_copia(pieza->metal->piezamet, series_perfiles), pieza->metal->traspuesta);
        break;
    case DESCPIEZ_GENERICA:
        if (pieza->gener != NULL) return generica_de(pieza->gener, series_perfiles);
        break;
    }
    // A piece that failed its check (and was let through) copies as the
    // smallest valid section rather than as a broken record.
    return descpiez_crea_hormigon_rectangular(0.3, 0.3);
}

/* ---------------------------------------------------------------- access */

int descpiez_tipo(const descpiez_t *pieza)
{
    ASERTO_PUNTERO(pieza);
    return pieza != NULL ? pieza->tipo : DESCPIEZ_HORMIGON_RECTANGULAR;
}

// Asking a piece of another kind raises the assertion and then gives 0.0, a value no valid width
// can have. The other two concrete readers behave alike.
double descpiez_hdim_x(const descpiez_t *pieza)
{
    ASERTO(pieza != NULL && pieza->tipo == DESCPIEZ_HORMIGON_RECTANGULAR && pieza->hrect != NULL);
    return pieza != NULL && pieza->hrect != NULL ? pieza->hrect->ancho_x : 0.0;
}

double descpiez_hdim_y(const descpiez_t *pieza)
{
    ASERTO(pieza != NULL && pieza->tipo == DESCPIEZ_HORMIGON_RECTANGULAR && pieza->hrect != NULL);
    return pieza != NULL && pieza->hrect != NULL ? pieza->hrect->ancho_y : 0.0;
}

double descpiez_hdiam(const descpiez_t *pieza)
{
    ASERTO(pieza != NULL && pieza->tipo == DESCPIEZ_HORMIGON_CIRCULAR && pieza->hcirc != NULL);
    return pieza != NULL && pieza->hcirc != NULL ? pieza->hcirc->diametro : 0.0;
}

// The member is lent, not handed over: it still belongs to the piece and dies with it, including
// when descpiez_cambia_tipo replaces the piece.
miembro_metalico_t *descpiez_piezamet(const descpiez_t *pieza)
{
    ASERTO(pieza != NULL && pieza->tipo == DESCPIEZ_METALICA && pieza->metal != NULL);
    return pieza != NULL && pieza->metal != NULL ? pieza->metal->piezamet : NULL;
}

// Unlike the width readers, this may be asked of a piece of any kind; whatever is not steel
// answers FALSO without an assertion.
BOOL descpiez_traspuesta(const descpiez_t *pieza)
{
    ASERTO_PUNTERO(pieza);
    return pieza != NULL && pieza->tipo == DESCPIEZ_METALICA && pieza->metal != NULL ? pieza->metal->traspuesta : FALSO;
}

// Points into the piece, so it is valid only until the piece is freed or changes kind, and the
// caller must not release it.
const descr_perfil_t *descpiez_perfil_generico(const descpiez_t *pieza)
{
    ASERTO(pieza != NULL && pieza->tipo == DESCPIEZ_GENERICA && pieza->gener != NULL);
    return pieza != NULL ? pieza->gener : NULL;
}

// Only a steel member is updated here; for the other kinds, and for NULL, the call does nothing
// and leaves avisado as it was. The steel counterpart below follows the same rule.
void descpiez_actualiza_hormigon(descpiez_t *pieza, BOOL *avisado)
{
    if (pieza != NULL && pieza->tipo == DESCPIEZ_METALICA && pieza->metal != NULL && pieza->metal->piezamet != NULL)
        pzmetopr_actualiza_norma_hormigon(pieza->metal->piezamet, avisado);
}

void descpiez_actualiza_acero(descpiez_t *pieza, BOOL *avisado)
{
    if (pieza != NULL && pieza->tipo == DESCPIEZ_METALICA && pieza->metal != NULL && pieza->metal->piezamet != NULL)
        pzmetopr_actualiza_norma_acero(pieza->metal->piezamet, avisado);
}

/* ---------------------------------------------------------------- comparison */

BOOL descpiez_iguales(const descpiez_t *p1, const descpiez_t *p2)
{
    descpiez_integridad(p1, NULL);
    descpiez_integridad(p2, NULL);
    if (p1 == NULL || p2 == NULL) return p1 == p2 ? CIERTO : FALSO;
    if (p1->tipo != p2->tipo) return FALSO;
    switch (p1->tipo) {
    case DESCPIEZ_HORMIGON_RECTANGULAR:
        if (p1->hrect == NULL || p2->hrect == NULL) return FALSO;
        // Widths match within 1e-6 m, so 0.3 and 0.3000005 are equal while 0.3 and 0.300002 are
        // not. An exact comparison would separate values that differ only by rounding.
        return std::fabs(p1->hrect->ancho_x - p2->hrect->ancho_x) <= 1e-6 &&
                       std::fabs(p1->hrect->ancho_y - p2->hrect->ancho_y) <= 1e-6
                   ? CIERTO
                   : FALSO;
    case DESCPIEZ_HORMIGON_CIRCULAR:
        if (p1->hcirc == NULL || p2->hcirc == NULL) return FALSO;
        return std::fabs(p1->hcirc->diametro - p2->hcirc->diametro) <= 1e-6 ? CIERTO : FALSO;
    case DESCPIEZ_METALICA:
        if (p1->metal == NULL || p2->metal == NULL) return FALSO;
        if (p1->metal->traspuesta != p2->metal->traspuesta) return FALSO;
        return pzmetstr_piezamet_iguales(p1->metal->piezamet, p2->metal->piezamet);
    case DESCPIEZ_GENERICA: {
        if (p1->gener == NULL || p2->gener == NULL) return FALSO;
        if (!descperf_iguales(p1->gener, p2->gener)) return FALSO;
        ASERTO(descperf_tipo_perfil_igual(p1->gener, p2->gener));
        return CIERTO;
    }
    default:
        return FALSO;
    }
}

/* ---------------------------------------------------------------- properties and extents */

static double dato_generico(const descr_perfil_t *d, const array_t *series, int clase)
{
    return descperf_valor_dato(d, series, defperf_indice_tipo_dato_real(d->tipo_perfil, clase));
}

static void rectangulo(double x, double y, double *area, double *ix, double *iy, double *it, double *bx, double *by)
{
    if (area != NULL) *area = x * y;
    if (ix != NULL) *ix = x * y * y * y / 12.0;
    if (iy != NULL) *iy = y * x * x * x / 12.0;
    if (it != NULL) *it = paramsec_inercia_torsion_rectangulo(y, x);
    if (bx != NULL) *bx = x;
    if (by != NULL) *by = y;
}

// ix and iy are equal and the torsional inertia is their sum. For d = 0.4 the area is about
// 0.1257, ix and iy about 0.001257 and it about 0.002513.
static void circulo(double d, double *area, double *ix, double *iy, double *it, double *bx, double *by)
{
    const double pi = 3.14159265358979323846;
    if (area != NULL) *area = pi * d * d / 4.0;
    if (ix != NULL) *ix = pi * d * d * d * d / 64.0;
    if (iy != NULL) *iy = pi * d * d * d * d / 64.0;
    if (it != NULL) *it = pi * d * d * d * d / 32.0;
    if (bx != NULL) *bx = d;
    if (by != NULL) *by = d;
}

// Every output may be NULL. longitud_pieza and posicion matter only to steel members, whose
// section can vary along the length; the other kinds ignore them.
void descpiez_propiedades(const descpiez_t *pieza, const array_t *series_perfiles, const double *longitud_pieza,
                          double posicion, double *area, double *ix, double *iy, double *it, double *xg, double *yg,
                          double *bx, double *by)
{
    descpiez_integridad(pieza, NULL);
    // The centroid offset is zeroed first because only the steel branch computes one. For a null
    // piece these two are the only outputs written, so callers that may pass NULL must set the
    // others beforehand, as descpiez_distancias_bordes does.
    if (xg != NULL) *xg = 0.0;
    if (yg != NULL) *yg = 0.0;
    if (pieza == NULL) return;
    if (pieza->tipo == DESCPIEZ_HORMIGON_RECTANGULAR && pieza->hrect != NULL) {
        rectangulo(pieza->hrect->ancho_x, pieza->hrect->ancho_y, area, ix, iy, it, bx, by);
    } else if (pieza->tipo == DESCPIEZ_HORMIGON_CIRCULAR && pieza->hcirc != NULL) {
        circulo(pieza->hcirc->diametro, area, ix, iy, it, bx, by);
    } else if (pieza->tipo == DESCPIEZ_METALICA && pieza->metal != NULL) {
        // The member's y runs along the column's x, its z along y.
        const miembro_metalico_t *m = pieza->metal->piezamet;
        const BOOL t = pieza->metal->traspuesta;
        pzmetcal_propiedades_mecanicas_en_posicion(m, series_perfiles, t, longitud_pieza, posicion, area, ix, iy, it,
                                                   NULL, NULL);
        pzmetcal_propiedades_en_posicion(m, series_perfiles, t, longitud_pieza, posicion, xg, yg, bx, by);
    } else if (pieza->tipo == DESCPIEZ_GENERICA && pieza->gener != NULL) {
        const descr_perfil_t *d = pieza->gener;
        if (d->tipo_perfil == DEFPERF_REDONDO_MACIZO_GENERICO) {
            circulo(dato_generico(d, series_perfiles, 30), area, ix, iy, it, bx, by);
        } else if (d->tipo_perfil == DEFPERF_RECTANGULO_MACIZO_GENERICO) {
            rectangulo(dato_generico(d, series_perfiles, 7), dato_generico(d, series_perfiles, 8), area, ix, iy, it, bx, by);
        } else {
            // The free generic profile has an area but no shape, so its widths are those of the
            // square with the same area: 0.09 m2 gives bx = by = 0.3. The inertias are read from
            // its data and need not agree with that square.
            const double a = dato_generico(d, series_perfiles, 13);
            ASERTO_TEXTO(a > 0., "A > 0.");
            const double lado = a > 0.0 ? std::sqrt(a) : 0.0;
            if (area != NULL) *area = a;
            if (ix != NULL) *ix = dato_generico(d, series_perfiles, 14);
            if (iy != NULL) *iy = dato_generico(d, series_perfiles, 15);
            if (it != NULL) *it = dato_generico(d, series_perfiles, 16);
            if (bx != NULL) *bx = lado;
            if (by != NULL) *by = lado;
        }
    }
}

static void pon(double *d, double v)
{
    if (d != NULL) *d = v;
}

// Gives the distance from the centroid to each of the four edges. It takes no position along the
// piece, so a steel piece must have a constant section; descpiez_seccion_constante tells
// beforehand.
void descpiez_distancias_bordes(const descpiez_t *pieza, array_t *series_perfiles, double *d_mas_x, double *d_menos_x,
                                double *d_mas_y, double *d_menos_y)
{
    descpiez_integridad(pieza, NULL);
    double bx = 0.0, by = 0.0, xg = 0.0, yg = 0.0;
    if (pieza != NULL && pieza->tipo == DESCPIEZ_METALICA) {
        ASERTO_TEXTO(pzmetopr_seccion_constante(descpiez_piezamet(pieza)) == CIERTO,
                     "pzmetopr_seccion_constante(descpiez_piezamet(pieza)) == CIERTO");
        // The centroid lies (xg, yg) from the middle of the widths: the
        // edge towards +x is bx/2 - xg from it (pzmetcal's d2), the one
        // towards -x bx/2 + xg (its d1).
        double d1 = 0.0, d2 = 0.0, d3 = 0.0, d4 = 0.0;
        // With no length and position 0.0 a single section is measured, which is enough because
        // the section was required to be constant. The results come back with the negative side
        // first on each axis, hence the crossed assignments that follow.
        pzmetcal_distancias_bordes(pieza->metal->piezamet, series_perfiles, pieza->metal->traspuesta, NULL, 0.0, &d1,
                                   &d2, &d3, &d4);
        pon(d_mas_x, d2);
        pon(d_menos_x, d1);
        pon(d_mas_y, d4);
        pon(d_menos_y, d3);
        return;
    }
    // The remaining sections are symmetric, so each edge is half a width away: 0.3 by 0.5 gives
    // 0.15 along x and 0.25 along y. A null piece leaves the widths at zero, and so the distances
    // too.
    descpiez_propiedades(pieza, series_perfiles, NULL, 0.0, NULL, NULL, NULL, NULL, &xg, &yg, &bx, &by);
    pon(d_mas_x, bx / 2.0);
    pon(d_menos_x, bx / 2.0);
    pon(d_mas_y, by / 2.0);
    pon(d_menos_y, by / 2.0);
}

/* ---------------------------------------------------------------- outline and drawing */

Cnt2D *descpiez_contorno(const descpiez_t *pieza, const array_t *series_perfiles, const double *longitud_pieza,
                         double posicion, int num_puntos, BOOL orientacion_directa)
{
    descpiez_integridad(pieza, NULL);
    Cnt2D *c = NULL;
    if (pieza == NULL) return Cnt2D_Crea();
    switch (pieza->tipo) {
    case DESCPIEZ_HORMIGON_RECTANGULAR:
        // contperf_rectangulo takes the depth along y first and the width along x second, the
        // reverse of the order in the record.
        c = contperf_rectangulo(pieza->hrect->ancho_y, pieza->hrect->ancho_x);
        break;
    case DESCPIEZ_HORMIGON_CIRCULAR:
        c = contperf_circulo(pieza->hcirc->diametro, num_puntos);
        break;
    case DESCPIEZ_METALICA:
        c = pzmetdib_contorno(pieza->metal->piezamet, series_perfiles, pieza->metal->traspuesta, longitud_pieza,
                              posicion, num_puntos, orientacion_directa);
        break;
    case DESCPIEZ_GENERICA: {
        const descr_perfil_t *d = pieza->gener;
        if (d->tipo_perfil == DEFPERF_PERFIL_GENERICO) {
            const double a = dato_generico(d, series_perfiles, 13);
            ASERTO_TEXTO(a > 0., "area > 0.");
            // Draws the same equal-area square whose side descpiez_propiedades reports as the
            // widths. If the area is not positive, a side of 0.001 keeps the rectangle from
            // collapsing to a point.
            const double lado = a > 0.0 ? std::sqrt(a) : 0.001;
            c = contperf_rectangulo(lado, lado);
        } else {
            // The data array obtained here belongs to this function and is released once the
            // outline has been built from it.
            array_t *datos = descperf_datos(d, series_perfiles);
            c = puntperf_contorno_perfil(d->tipo_perfil, datos, num_puntos, orientacion_directa);
            arr_Destruir(datos);
        }
        break;
    }
    default:
        ERROR_INTERNO();
        return Cnt2D_Crea();
    }
    // Every kind is centred in the same way, so callers can place the outline without knowing the
    // kind. An empty outline is skipped.
    if (Cnt2D_GetNumPoligonos(c) > 0) Cnt2D_Centra(c);
    return c;
}

void descpiez_dibuja(void *salida, const descpiez_t *pieza, const array_t *series_perfiles,
                     const double *longitud_pieza, double posicion, double factor_escala, double angulo, double x,
                     double y, Plg2D_dibuja_linea_t fdiblin, BOOL unir)
{
    Cnt2D *c = descpiez_contorno(pieza, series_perfiles, longitud_pieza, posicion, 28, CIERTO);
    double xg = 0.0, yg = 0.0;
    // The offset must be taken at the same position as the outline, because a steel section that
    // varies along its length can move its centroid.
    descpiez_propiedades(pieza, series_perfiles, longitud_pieza, posicion, NULL, NULL, NULL, NULL, &xg, &yg, NULL, NULL);
    if (Cnt2D_GetNumPoligonos(c) > 0) {
        // Scaling comes first, so the shift and the pivot are multiplied by the same factor.
        // Subtracting xg and yg puts the centroid, not the middle of the widths, on the point (x,
        // y): with x = 2, xg = 0.05 and a factor of 100 the shift is 195. The rotation comes last
        // and turns about the scaled point, so the centroid stays in place.
        Cnt2D_Escala(c, factor_escala);
        Cnt2D_Traslada(c, (x - xg) * factor_escala, (y - yg) * factor_escala);
        if (std::fabs(angulo) > 0.0001) Cnt2D_Gira(c, x * factor_escala, y * factor_escala, angulo);
        // Drawing without repeated lines is of use only when several polygons can share edges, so
        // a single polygon takes the plain route.
        if (unir && Cnt2D_GetNumPoligonos(c) > 1) Cnt2D_DibujaSinRepetir(salida, c, 0.00001, fdiblin);
        else Cnt2D_Dibuja(salida, c, fdiblin);
    }
    Cnt2D_Libera(c);
}

/* ---------------------------------------------------------------- kind changes */

// Rounded to the nearest multiple of the step, never below it.
static double redondea(double v, double ro)
{
    // A step of zero or less turns rounding off. Otherwise, with a step of 0.05, 0.237 becomes
    // 0.25, while 0.02 would round to zero and is raised to 0.05, since a zero width is not valid.
    if (ro <= 0.0) return v;
    const double r = mag_redondea_multiplo(v, ro);
    return r > 0.0 ? r : ro;
}

// Replaces the piece with one of another kind and a similar size, then frees the old one. Pointers
// obtained earlier from the piece, such as its member or descriptor, are dangling afterwards.
// Asking for the present kind, or for an unknown one, leaves the piece untouched.
void descpiez_cambia_tipo(descpiez_t **pieza, int tipo, array_t **series_perfiles, double redondeo,
                          void (*func_di_DlogEditScrollFich)(void))
{
    ASERTO(pieza != NULL && *pieza != NULL);
    ASERTO_PUNTERO(series_perfiles);
    ASERTO_PUNTERO(func_di_DlogEditScrollFich);
    if (pieza == NULL || *pieza == NULL || series_perfiles == NULL) return;
    descpiez_t *vieja = *pieza;
    descpiez_integridad(vieja, NULL);
    if (vieja->tipo == tipo) return;
    if (tipo < DESCPIEZ_HORMIGON_RECTANGULAR || tipo > DESCPIEZ_GENERICA) {
        ERROR_INTERNO();
        return;
    }
    if (tipo == DESCPIEZ_METALICA) {
        *pieza = descpiez_crea_metalica_por_defecto(series_perfiles, func_di_DlogEditScrollFich);
        // The old piece is released only after its successor exists. The steel member is the
        // default one and takes nothing from the old dimensions.
        descpiez_libera(vieja, *series_perfiles);
        return;
    }
    // The widths the new piece starts from, and whether they are rounded.
    double x = 0.3, y = 0.3;
    switch (vieja->tipo) {
    case DESCPIEZ_HORMIGON_RECTANGULAR:
        x = vieja->hrect->ancho_x;
        y = vieja->hrect->ancho_y;
        break;
    case DESCPIEZ_HORMIGON_CIRCULAR:
        x = y = vieja->hcirc->diametro;
        break;
    case DESCPIEZ_METALICA:
        // The widths of a steel piece are those of its section at position 0.0, with a floor of
        // 0.1 m so that a slender profile does not lead to an extremely thin section.
        pzmetcal_propiedades_en_posicion(vieja->metal->piezamet, *series_perfiles, vieja->metal->traspuesta, NULL, 0.0,
                                         NULL, NULL, &x, &y);
        x = std::max(x, 0.1);
        y = std::max(y, 0.1);
        break;
    default:   // a generic piece: the usual concrete section
        break;
    }
    const double pi = 3.14159265358979323846;
    descpiez_t *nueva_pieza = NULL;
    switch (tipo) {
    case DESCPIEZ_HORMIGON_RECTANGULAR:
        // A circle becomes the square of equal area: d = 0.4 gives a side of 0.3545, or 0.35 with
        // a step of 0.05. Steel widths are rounded too, while those of a generic piece stay at the
        // 0.3 set above.
        if (vieja->tipo == DESCPIEZ_HORMIGON_CIRCULAR)
            x = y = redondea(std::sqrt(pi) * vieja->hcirc->diametro / 2.0, redondeo);
        else if (vieja->tipo == DESCPIEZ_METALICA) x = redondea(x, redondeo), y = redondea(y, redondeo);
        nueva_pieza = descpiez_crea_hormigon_rectangular(x, y);
        break;
    case DESCPIEZ_HORMIGON_CIRCULAR:
        if (vieja->tipo == DESCPIEZ_HORMIGON_CIRCULAR || vieja->tipo == DESCPIEZ_GENERICA) {
            nueva_pieza = descpiez_crea_hormigon_circular(vieja->tipo == DESCPIEZ_GENERICA ? 0.3 : x);
        } else {
            // The diameter is that of the circle with the area x * y: 0.3 by 0.5 gives 0.437,
            // which a step of 0.05 rounds to 0.45.
            nueva_pieza = descpiez_crea_hormigon_circular(redondea(2.0 * std::sqrt(x * y / pi), redondeo));
        }
        break;
    case DESCPIEZ_GENERICA:
        // A concrete circle keeps its exact diameter as a solid round, and a concrete rectangle
        // its exact widths; only widths derived from a steel section are rounded.
        if (vieja->tipo == DESCPIEZ_HORMIGON_CIRCULAR) {
            nueva_pieza = descpiez_crea_redondo_macizo(x, *series_perfiles);
        } else {
            if (vieja->tipo == DESCPIEZ_METALICA) x = redondea(x, redondeo), y = redondea(y, redondeo);
            nueva_pieza = descpiez_crea_rectangulo_macizo(y, x, *series_perfiles);
        }
        break;
    }
    *pieza = nueva_pieza;
    // This must stay after the switch, which still reads the kind and diameter of the old piece.
    descpiez_libera(vieja, *series_perfiles);
}

/* ---------------------------------------------------------------- files */

void descpiez_graba(const descpiez_t *pieza, array_t *series_perfiles, const double *longitud_pieza, FILE *fichero)
{
    descpiez_integridad(pieza, series_perfiles);
    bin_graba_byte(DESCPIEZ_VERSION_FICHERO, fichero);
    bin_graba_ushort((uint16_t)pieza->tipo, fichero);
    switch (pieza->tipo) {
    case DESCPIEZ_HORMIGON_RECTANGULAR:
        bin_graba_double(pieza->hrect->ancho_x, fichero);
        bin_graba_double(pieza->hrect->ancho_y, fichero);
        break;
    case DESCPIEZ_HORMIGON_CIRCULAR:
        bin_graba_double(pieza->hcirc->diametro, fichero);
        break;
    case DESCPIEZ_METALICA:
        pzmetstr_graba(pieza->metal->piezamet, series_perfiles, longitud_pieza, fichero);
        bin_graba_bool(pieza->metal->traspuesta ? CIERTO : FALSO, fichero);
        break;
    case DESCPIEZ_GENERICA:
        descperf_graba(pieza->gener, fichero, series_perfiles);
        break;
    default:
        ERROR_INTERNO();
        break;
    }
}

// A width read must be one the record takes; otherwise the file is damaged.
static double dimension_leida(FILE *fichero)
{
    const double v = bin_lee_double(fichero);
    if (!dimension_valida(v)) vio_error_lectura(fichero);
    return v;
}

// Returns a new piece owned by the caller. Damaged input goes to vio_error_lectura, which is
// relied on not to return: the default case has no return after it.
descpiez_t *descpiez_lee(array_t *series_perfiles, const double *longitud_pieza, FILE *fichero)
{
    const BYTE version = bin_lee_byte(fichero);
    // A version above the one this code writes is rejected at once, since the layout of what
    // follows would be unknown.
    if (version > (unsigned char)DESCPIEZ_VERSION_FICHERO) vio_error_lectura(fichero);
    const uint16_t tipo = bin_lee_ushort(fichero);
    switch (tipo) {
    case DESCPIEZ_HORMIGON_RECTANGULAR: {
        // x is read in a statement of its own because C++ does not fix the order in which
        // arguments are evaluated; with both reads inside the call, the widths could be swapped.
        const double x = dimension_leida(fichero);
        return descpiez_crea_hormigon_rectangular(x, dimension_leida(fichero));
    }
    case DESCPIEZ_HORMIGON_CIRCULAR:
        return descpiez_crea_hormigon_circular(dimension_leida(fichero));
    case DESCPIEZ_METALICA: {
        miembro_metalico_t *m = pzmetstr_lee(series_perfiles, fichero, longitud_pieza);
        BOOL traspuesta = FALSO;
        // Until the piece is created nobody else owns the member just read. If reading the flag
        // throws, the member is released here and the error passed on.
        try {
            traspuesta = bin_lee_bool(fichero);
        } catch (...) {
            pzmetstr_libera(m);
            throw;
        }
        return descpiez_crea_metalica(m, traspuesta);
    }
    case DESCPIEZ_GENERICA: {
        descr_perfil_t *d;
        // In version 0 the profile type precedes the descriptor, so it is read and checked first
        // and then given to descperf_lee. In later versions NULL is passed and no separate type is
        // read here.
        if (version == 0) {
            const uint16_t tipo_perfil = bin_lee_ushort(fichero);
            if (!tipo_generico_valido(tipo_perfil)) vio_error_lectura(fichero);
            d = descperf_lee(fichero, series_perfiles, &tipo_perfil);
        } else {
            d = descperf_lee(fichero, series_perfiles, NULL);
        }
        // The type is checked again on the finished descriptor, which covers later versions too.
        // The descriptor is released before the error is raised, because nothing after that call
        // would do it.
        if (d == NULL || !tipo_generico_valido(d->tipo_perfil)) {
            descperf_libera(&d);
            vio_error_lectura(fichero);
        }
        // The piece is built anew from the descriptor and checked against the series; the
        // descriptor read from the file served only as a source and is released.
        descpiez_t *p = generica_de(d, series_perfiles);
        descperf_libera(&d);
        return p;
    }
    default:
        vio_error_lectura(fichero);
    }
}

/* ---------------------------------------------------------------- setters */

BOOL descpiez_asigna_hdim_x(descpiez_t *pieza, double valor)
{
    ASERTO(pieza != NULL && pieza->tipo == DESCPIEZ_HORMIGON_RECTANGULAR);
    if (pieza == NULL || pieza->hrect == NULL || !dimension_valida(valor)) return FALSO;
    pieza->hrect->ancho_x = valor;
    return CIERTO;
}

BOOL descpiez_asigna_hdim_y(descpiez_t *pieza, double valor)
{
    ASERTO(pieza != NULL && pieza->tipo == DESCPIEZ_HORMIGON_RECTANGULAR);
    if (pieza == NULL || pieza->hrect == NULL || !dimension_valida(valor)) return FALSO;
    pieza->hrect->ancho_y = valor;
    return CIERTO;
}

BOOL descpiez_asigna_hdiam(descpiez_t *pieza, double valor)
{
    ASERTO(pieza != NULL && pieza->tipo == DESCPIEZ_HORMIGON_CIRCULAR);
    if (pieza == NULL || pieza->hcirc == NULL || !dimension_valida(valor)) return FALSO;
    pieza->hcirc->diametro = valor;
    return CIERTO;
}

// Only the flag changes, not the member, so properties and outlines requested later come out with
// the axes exchanged.
BOOL descpiez_asigna_traspuesta(descpiez_t *pieza, BOOL traspuesta)
{
    ASERTO(pieza != NULL && pieza->tipo == DESCPIEZ_METALICA);
    if (pieza == NULL || pieza->metal == NULL) return FALSO;
    pieza->metal->traspuesta = traspuesta ? CIERTO : FALSO;
    return CIERTO;
}

// Concrete and generic pieces are uniform along their length and answer CIERTO, as does a null
// piece. Only a steel member can answer otherwise.
BOOL descpiez_seccion_constante(const descpiez_t *pieza)
{
    descpiez_integridad(pieza, NULL);
    if (pieza == NULL || pieza->tipo != DESCPIEZ_METALICA) return CIERTO;
    return pzmetopr_seccion_constante(pieza->metal->piezamet);
}
