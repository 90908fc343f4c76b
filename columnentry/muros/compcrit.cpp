// compcrit.cpp - the criteria check of a wall reinforcement (see compcrit.h).
#define MODULO_FUENTE "compcrit (ARMADO2D)"
#include "compcrit.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "critarm.h"
#include "datmater.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkstr.h"

// Catalogue that compcrit_texto_error passes to msg_texto together with the message number of a
// row.
#define CATALOGO_ARMADO2D "/usr/VELK/BRALDEN/ARMADO2D"

// The position of a row is the criterion code itself, so rows cannot be moved or inserted midway:
// the checks add literal codes, or compute them from the face (5 + k), and the classifiers below
// compare against fixed numbers and ranges. Code 12, for instance, is SMaxVd with message 96.
static const struct {
    const char *abreviatura;
    // Message numbers do not follow the order of the codes (code 4 has message 103), so one cannot
    // be derived from the other.
    uint16_t mensaje;
} s_codigos[COMPCRIT_NUM_CODIGOS] = {
    {"Ee", 67},      {"Dp", 69},      {"NVd", 71},     {"NVi", 73},     {"Er", 103},     {"CMinVd", 83},
    {"CMinVi", 85},  {"DMinVd", 74},  {"DMaxVd", 75},  {"DMinVi", 76},  {"DMaxVi", 77},  {"SMinVd", 94},
    {"SMaxVd", 96},  {"SMinVi", 97},  {"SMaxVi", 98},  {"CMinHd", 86},  {"CMinHi", 87},  {"DMinHd", 78},
    {"DMaxHd", 79},  {"DMinHi", 80},  {"DMaxHi", 81},  {"SMinHd", 99},  {"SMaxHd", 100}, {"SMinHi", 101},
    {"SMaxHi", 102}, {"CMinT", 88},   {"Ai", 106},     {"DMinT", 82},   {"CMaxV", 89},   {"CMaxH", 92},
    {"At", 157},     {"SepSim", 145}};

// Guards the indexing of s_codigos. The code is unsigned, so the upper bound is enough; a code of
// 32 or more is reported as an internal error and refused.
static bool codigo_valido(uint16_t c)
{
    if (c < COMPCRIT_NUM_CODIGOS) return true;
    ERROR_INTERNO();
    return false;
}

// Without a bar series the diameter, like the area in m2 below, counts as 0.
static double mm(const serie_diametros_t *s, uint16_t i) { return s != NULL ? dmater_diam_mm_diametro(s, i) : 0.; }
static double m2(const serie_diametros_t *s, uint16_t i) { return s != NULL ? dmater_area_m2_diametro(s, i) : 0.; }
// Steel area per metre of wall from the area of one bar and its spacing: 0.0001 m2 every 0.20 m
// gives 0.0005 m2/m. A spacing of 0 or less gives 0 instead of a division by zero, so the face
// then counts as having no steel.
static double por_metro(double area, double sep) { return sep > 0. ? area / sep : 0.; }

// Appends without looking for duplicates. The order of the calls is kept in the list, and
// compcrit_error_principal depends on it.
static void anyade(array_t *errores, uint16_t c) { arr_AnyadirUShort(errores, c); }

// A wall 3 m high and 0.25 m thick gives 3 x 3.4641 / 0.25 = 41.57. A thickness that is not
// positive gives 0.
double compcrit_esbeltez(double espesor, double altura)
{
    ASERTO(altura > 0.0001);
    ASERTO(espesor > 0.00001);
    return espesor > 0. ? altura * 3.4641 / espesor : 0.;
}

// CIERTO when transverse reinforcement is obligatory and at least one face spaces its vertical
// bars beyond the limit for tied bars. The left face comes first here but the critarm functions
// take the right one first; both parameters have the same type, so the compiler will not notice a
// swap.
BOOL compcrit_separacion_vertical_excesiva(const serie_diametros_t *serie_V, const cara2d_t *i, const cara2d_t *d,
                                           double t, double ancho_m)
{
    if (!critarm_Obligatorio_Armado_Transversal(d->indDiamV, i->indDiamV, d->separacionV, i->separacionV, t, ancho_m,
                                                serie_V))
        return FALSO;
    const double limite = critarm_Separacion_Maxima_Vertical_Atada(d->indDiamV, i->indDiamV, d->separacionV,
                                                                   i->separacionV, t, ancho_m, serie_V);
    return d->separacionV > limite || i->separacionV > limite ? CIERTO : FALSO;
}

void compcrit_comprueba_vertical(double t, double ancho_m, double altura_m, double recub_cm, uint16_t indAceroV,
                                 uint16_t indHorm, const serie_diametros_t *serie_V, const serie_diametros_t *serie_T,
                                 const armado2d_t *a, array_t *errores)
{
    ASERTO_PUNTERO(a);
    ASERTO_PUNTERO(errores);
    if (a == NULL || errores == NULL) return;
    // Right face first, left second: the loops derive the code from this order, so it must match
    // the rows of s_codigos.
    const cara2d_t *caras[2] = {&a->caraDer, &a->caraIzq};
    // Codes 0 and 1 are notices, since compcrit_es_error starts at 2. The slenderness limit is
    // tested just for sections that are not columns, while the usable bar test (2 and 3) is just
    // for columns.
    if (critarm_Es_Pilar(t, ancho_m)) {
        anyade(errores, 1);
        if (!dmater_utilizable_en_pilares(indAceroV, a->caraDer.indDiamV)) anyade(errores, 2);
        if (!dmater_utilizable_en_pilares(indAceroV, a->caraIzq.indDiamV)) anyade(errores, 3);
    } else if (compcrit_esbeltez(t, altura_m) > critarm_Esbeltez_Maxima()) {
        anyade(errores, 0);
    }
    // Unlike the horizontal check, this one carries on after code 4, so the remaining vertical
    // criteria are still listed.
    if (armado2d_BrazoVertical(t, recub_cm, serie_V, serie_T, a) <= 0.01) anyade(errores, 4);
    for (int k = 0; k < 2; k++) {
        const cara2d_t *c = caras[k];
        const double acero = por_metro(m2(serie_V, c->indDiamV), c->separacionV);
        if (acero < critarm_Cuantia_Minima_Vertical(t, ancho_m, indAceroV, mm(serie_V, c->indDiamV), m2(serie_T, c->indDiamH),
                                                    c->separacionH))
            anyade(errores, (uint16_t)(5 + k));
    }
    // One limit serves both faces and 28 is added once, even when both exceed it.
    const double maxima = critarm_Cuantia_Maxima_Vertical(t, indHorm, indAceroV);
    if (por_metro(m2(serie_V, a->caraDer.indDiamV), a->caraDer.separacionV) > maxima ||
        por_metro(m2(serie_V, a->caraIzq.indDiamV), a->caraIzq.separacionV) > maxima)
        anyade(errores, 28);
    // Each face has its codes two apart, hence 2 * k: 8 for the right face and 10 for the left.
    // The spacing loops below work alike, with 11 and 13 for the minimum, 12 and 14 for the
    // maximum.
    for (int k = 0; k < 2; k++)
        if (mm(serie_V, caras[k]->indDiamV) > critarm_Diametro_Maximo_Vertical(t)) anyade(errores, (uint16_t)(8 + 2 * k));
    for (int k = 0; k < 2; k++)
        if (critarm_Separacion_Minima_Vertical(mm(serie_V, caras[k]->indDiamV)) > caras[k]->separacionV)
            anyade(errores, (uint16_t)(11 + 2 * k));
    for (int k = 0; k < 2; k++)
        if (caras[k]->separacionV > critarm_Separacion_Maxima_Vertical(mm(serie_V, caras[k]->indDiamV), t))
            anyade(errores, (uint16_t)(12 + 2 * k));
    // Excessive spacing alone does not give 31: the two faces must also differ by more than
    // 0.0001, a margin that keeps rounding from making equal spacings look different.
    if (compcrit_separacion_vertical_excesiva(serie_V, &a->caraIzq, &a->caraDer, t, ancho_m) &&
        std::fabs(a->caraDer.separacionV - a->caraIzq.separacionV) > 0.0001)
        anyade(errores, 31);
}

void compcrit_comprueba_horizontal(double t, double ancho_m, double recub_cm, const serie_diametros_t *serie_V,
                                   const serie_diametros_t *serie_T, uint16_t indAceroV, uint16_t indAceroEstr,
                                   uint16_t indHorm, BOOL hayEmpujes, const armado2d_t *a, array_t *errores)
{
    ASERTO_PUNTERO(a);
    ASERTO_PUNTERO(errores);
    if (a == NULL || errores == NULL) return;
    const cara2d_t *caras[2] = {&a->caraDer, &a->caraIzq};
    // Twice the larger horizontal diameter, turned from mm into m: bars of 12 and 10 mm give 0.002
    // x 12 = 0.024 m, so with the margin below an arm under 0.0245 m is refused.
    const double brazo_minimo = 0.002 * critarm_Maximo(mm(serie_T, a->caraDer.indDiamH), mm(serie_T, a->caraIzq.indDiamH));
    ASERTO(brazo_minimo > 0.0005 && brazo_minimo < 0.2);
    if (armado2d_BrazoHorizontal(t, recub_cm, serie_T, a) < brazo_minimo + 0.0005) {
        // The arm is too short for the rest to be worth testing, so 4 is the one code this
        // function adds. The vertical check can add 4 too, so a list shared by both may hold it
        // twice.
        anyade(errores, 4);
        return;
    }
    const bool pilar = critarm_Es_Pilar(t, ancho_m);
    // In a column each face gets its own limit from its own bars; otherwise a single limit, worked
    // out from both faces, is stored twice so that the loop further down need not tell the cases
    // apart.
    double maxima_sep[2];
    if (pilar) {
        for (int k = 0; k < 2; k++)
            maxima_sep[k] = critarm_Separacion_Maxima_Horizontal_Pilar(indAceroV, serie_V, serie_T, recub_cm,
                                                                       caras[k]->indDiamV, caras[k]->indDiamH, t,
                                                                       ancho_m);
    } else {
        maxima_sep[0] = maxima_sep[1] = critarm_Separacion_Maxima_Horizontal(
            a->caraDer.indDiamV, a->caraIzq.indDiamV, a->caraDer.separacionV, a->caraIzq.separacionV,
            a->caraDer.indDiamH, a->caraIzq.indDiamH, t, ancho_m, indAceroV, serie_V, serie_T);
    }
    for (int k = 0; k < 2; k++) {
        const cara2d_t *c = caras[k];
        const double acero = por_metro(m2(serie_T, c->indDiamH), c->separacionH);
        if (acero < critarm_Cuantia_Minima_Horizontal(m2(serie_V, c->indDiamV), c->separacionV, t, ancho_m,
                                                      indAceroEstr, mm(serie_T, c->indDiamH), hayEmpujes))
            anyade(errores, (uint16_t)(15 + k));
    }
    const double maxima = critarm_Cuantia_Maxima_Horizontal(t, indAceroEstr, indHorm);
    if (por_metro(m2(serie_T, a->caraDer.indDiamH), a->caraDer.separacionH) > maxima ||
        por_metro(m2(serie_T, a->caraIzq.indDiamH), a->caraIzq.separacionH) > maxima)
        anyade(errores, 29);
    for (int k = 0; k < 2; k++)
        if (mm(serie_T, caras[k]->indDiamH) <
            critarm_Diametro_Minimo_Horizontal(pilar ? CIERTO : FALSO, serie_T, indAceroV, indAceroEstr,
                                               caras[k]->indDiamV))
            anyade(errores, (uint16_t)(17 + 2 * k));
    for (int k = 0; k < 2; k++)
        if (mm(serie_T, caras[k]->indDiamH) > critarm_Diametro_Maximo_Horizontal(t))
            anyade(errores, (uint16_t)(18 + 2 * k));
    // Maximum spacing (22, 24) is listed before minimum spacing (21, 23), so list order is not
    // code order.
    for (int k = 0; k < 2; k++)
        if (caras[k]->separacionH > maxima_sep[k]) anyade(errores, (uint16_t)(22 + 2 * k));
    for (int k = 0; k < 2; k++)
        if (caras[k]->separacionH < critarm_Separacion_Minima_Horizontal(mm(serie_T, caras[k]->indDiamH)))
            anyade(errores, (uint16_t)(21 + 2 * k));
}

void compcrit_comprueba_transversal(double t, double ancho_m, uint16_t indHorm, const armado2d_t *a,
                                    uint16_t indAceroV, uint16_t indAceroEstr, const serie_diametros_t *serie_V,
                                    const serie_diametros_t *serie_T, array_t *errores)
{
    ASERTO_PUNTERO(a);
    ASERTO_PUNTERO(errores);
    if (a == NULL || errores == NULL) return;
    ASERTO(a->numRamas < 4);
    // A number of branches outside 0 to 3 is handled as 0, that is, as a piece without transverse
    // reinforcement.
    const uint16_t ramas = a->numRamas < 4 ? a->numRamas : 0;
    const double minima = critarm_Cuantia_Minima_Transversal(indAceroEstr, indHorm);
    ASERTO(minima > 0.);
    const double actual = armado2d_CuantiaTransversal(serie_T, a->sepVTrans, a->sepHTrans, a->indDiamTrans, ramas);
    const cara2d_t *d = &a->caraDer, *i = &a->caraIzq;
    const BOOL obligatorio =
        critarm_Obligatorio_Armado_Transversal(d->indDiamV, i->indDiamV, d->separacionV, i->separacionV, t, ancho_m, serie_V);
    const double limite =
        critarm_Separacion_Maxima_Vertical_Atada(d->indDiamV, i->indDiamV, d->separacionV, i->separacionV, t, ancho_m, serie_V);
    bool separadas = false;
    double sep_ref = 0.;
    for (const cara2d_t *c : {d, i}) {
        const bool lejos = c->separacionV > limite;
        separadas = separadas || lejos;
        sep_ref = critarm_Maximo(sep_ref, lejos ? c->separacionV : 100000.);
    }
    if (ramas > 0) {
        ASERTO(actual > 0.00001);
        const double dmin = critarm_Diametro_Minimo_Transversal(serie_V, serie_T, indAceroV, indAceroEstr, d->indDiamV,
                                                                i->indDiamV, d->indDiamH, i->indDiamH, t, ancho_m);
        if (dmin > mm(serie_T, a->indDiamTrans)) anyade(errores, 27);
        if (actual < minima) anyade(errores, 25);
        if (separadas && sep_ref + 0.01 < a->sepHTrans) anyade(errores, 30);
    } else {
        ASERTO(std::fabs(actual) < 0.000001);
        // Without branches there is no diameter or ratio to test. The two codes are independent:
        // 26 when the reinforcement is obligatory, 30 when either face exceeds the tied spacing
        // limit, or both.
        if (obligatorio) anyade(errores, 26);
        if (separadas) anyade(errores, 30);
    }
}

// ---------------------------------------------------------------- code lists

static uint32_t num(const array_t *e) { return e != NULL ? arr_GetNumElementos(e) : 0; }

BOOL compcrit_es_error(uint16_t c) { return codigo_valido(c) && c >= 2 ? CIERTO : FALSO; }
BOOL compcrit_es_error_grave(uint16_t c) { return codigo_valido(c) && c == 4 ? CIERTO : FALSO; }

// Leaves out 4, which the horizontal check adds as well and so does not point to the vertical
// bars.
BOOL compcrit_es_error_vertical(uint16_t c)
{
    if (!codigo_valido(c)) return FALSO;
    return c == 2 || c == 3 || (c >= 5 && c <= 14) || c == 28 || c == 31 ? CIERTO : FALSO;
}

BOOL compcrit_hay_errores_en_criterios(const array_t *e)
{
    for (uint32_t k = 0; k < num(e); k++)
        if (compcrit_es_error(arr_GetUShort(e, k))) return CIERTO;
    return FALSO;
}

// Compares directly with 4, so an unknown code is passed over without the report that
// compcrit_es_error would make.
BOOL compcrit_hay_errores_graves(const array_t *e)
{
    for (uint32_t k = 0; k < num(e); k++)
        if (arr_GetUShort(e, k) == 4) return CIERTO;
    return FALSO;
}

// A 4 wins wherever it stands; otherwise the first error in list order is returned, not the lowest
// code: {1, 12, 4} gives 4 and {0, 8, 5} gives 8.
uint16_t compcrit_error_principal(const array_t *e)
{
    ASERTO(num(e) > 0);
    if (compcrit_hay_errores_graves(e)) return 4;
    for (uint32_t k = 0; k < num(e); k++) {
        const uint16_t c = arr_GetUShort(e, k);
        if (c >= 2 && c < COMPCRIT_NUM_CODIGOS) return c;
    }
    // Reached when the list is empty or holds just notices. The 0 returned is also a valid code,
    // so callers should ask compcrit_hay_errores_en_criterios first.
    ASERTO_TEXTO(false, "compcrit_hay_errores_en_criterios(errores)");
    return 0;
}

const char *compcrit_abreviatura_error(uint16_t c) { return codigo_valido(c) ? s_codigos[c].abreviatura : NULL; }

const char *compcrit_texto_error(uint16_t c)
{
    return codigo_valido(c) ? msg_texto(CATALOGO_ARMADO2D, s_codigos[c].mensaje) : NULL;
}

// Returns a new array with one entry per code; an unknown code gives "" so that positions still
// match those of e. A NULL list gives an empty array, not NULL.
array_t *compcrit_abreviaturas(const array_t *e)
{
    array_t *r = arr_Crear(0, elem_CADENA, 0);
    for (uint32_t k = 0; k < num(e); k++) {
        const char *a = compcrit_abreviatura_error(arr_GetUShort(e, k));
        arr_AnyadirCADENA(r, a != NULL ? a : "");
    }
    return r;
}

// NULL for an empty list. Otherwise either the abbreviations joined by commas or one line per code
// with its catalogue text.
char *compcrit_texto_errores(const array_t *e, BOOL solo_abreviaturas)
{
    if (num(e) == 0) return NULL;
    std::string s;
    for (uint32_t k = 0; k < num(e); k++) {
        const uint16_t c = arr_GetUShort(e, k);
        const char *a = compcrit_abreviatura_error(c);
        if (a == NULL) continue;
        if (solo_abreviaturas) {
            // Tests the text and not k, so an unknown code skipped at the start leaves no leading
            // comma: {40, 5, 8} gives "CMinVd,DMaxVd".
            if (!s.empty()) s += ",";
            s += a;
        } else {
            const char *m = compcrit_texto_error(c);
            s += "\x03\x0d";
            s += a;
            s += "\x03\xff";
            s += ": ";
            s += m != NULL ? m : "";
            s += "\n";
        }
    }
    // The buffer of s dies on return, so the caller must be given a copy.
    return cad_duplica(s.c_str());
}
