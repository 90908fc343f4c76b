// cartela.cpp - the haunch record, its block, and the haunch lengths and
// depths along a haunched rolled I.
//
// Departure: a block of another version, a kind-3 end, or values that
// break the record's rules (against the member length when it is known)
// were assertions and then read on; here they are the file's read error.
#define MODULO_FUENTE "cartela (PIEZAMET)"

#include "cartela.h"

#include <cmath>

#include "calcomp.h"
#include "defperf.h"
#include "pzmetstr.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkspy.h"

// The check of a record, with assertions (asertar) or silent for the reader.
#define EXIGE(c, texto)                                                       \
    do {                                                                      \
        if (!(c)) {                                                           \
            if (asertar) (void)error_aserto((texto), MODULO_FUENTE, __LINE__); \
            return FALSO;                                                     \
        }                                                                     \
    } while (0)

// Checks, stores and files the four haunch ends of a member and turns them into lengths and depths
// at a point. This function judges one end on its own and never asserts; comprueba runs it on the
// four ends and then lado_valido on each side, with assertions for cartela_integridad and silently
// for cartela_lee. The depth functions take kinds and values directly, and cartela_cantos_en_punto
// feeds them from a member's profile and record.
BOOL cartela_verifica_dato(uint16_t tipo, double dato, const double *longitud_pieza,
                           BOOL permitir_cartela_mayor_que_pieza)
{
    switch (tipo) {
    case cartela_SIN_CARTELA: return fabs(dato) < 0.000001 ? CIERTO : FALSO;
    // Without a member length just the 100 m ceiling applies. On a 6 m member 6.00005 passes and
    // 6.0002 fails, so a haunch over the whole member survives rounding.
    case cartela_LONGITUD:
        return dato >= 0.0001 && dato <= 100. && (longitud_pieza == NULL || dato < *longitud_pieza + 0.0001) ? CIERTO
                                                                                                             : FALSO;
    case cartela_PORCENTAJE: return dato > 0.0001 && dato < 100.000001 ? CIERTO : FALSO;
    // Exactly 100 is refused here and belongs to cartela_PORCENTAJE; this kind starts above it and
    // needs the caller's permission.
    case cartela_PORCENTAJE_MAYOR_QUE_LONGITUD: return permitir_cartela_mayor_que_pieza && dato > 100. ? CIERTO : FALSO;
    default: return FALSO;
    }
}

// Length of a haunch whose value has passed cartela_verifica_dato.
static double longitud(uint16_t tipo, double dato, double longitud_pieza)
{
    if (tipo == cartela_SIN_CARTELA) return 0.0;
    if (tipo == cartela_LONGITUD) return dato;
    // Both percentage kinds would end here, but lado_valido returns before calling this for the
    // kind above 100. 25 per cent of 8 m gives 2 m.
    return longitud_pieza * dato * 0.01;
}

// Rules that tie the start and end haunch of one side together. The values must already have
// passed cartela_verifica_dato, since the lengths are computed from them unchecked.
static BOOL lado_valido(uint16_t tipo1, double dato1, uint16_t tipo2, double dato2, const double *longitud_pieza,
                        BOOL asertar)
{
    if (tipo1 == cartela_PORCENTAJE_MAYOR_QUE_LONGITUD)
        EXIGE(tipo2 == cartela_SIN_CARTELA, "tipo_fin == cartela_SIN_CARTELA");
    if (tipo2 == cartela_PORCENTAJE_MAYOR_QUE_LONGITUD)
        EXIGE(tipo1 == cartela_SIN_CARTELA, "tipo_ini == cartela_SIN_CARTELA");
    // A length in metres and a percentage cannot be added without the member length, so the sum
    // goes untested here. Ends of 60 and 60 per cent pass now and fail once a length of 10 m is
    // given, as 6 + 6 is not below 10.001.
    if (longitud_pieza == NULL) return CIERTO;
    // This case leaves before the sum test, which it could not meet: 150 per cent of 10 m is 15 m.
    // The two checks above have already made sure that the other end is bare.
    if (tipo1 == cartela_PORCENTAJE_MAYOR_QUE_LONGITUD || tipo2 == cartela_PORCENTAJE_MAYOR_QUE_LONGITUD) {
        EXIGE(tipo1 != tipo2, "tipo_ini != tipo_fin");
        return CIERTO;
    }
    const double longitud1 = longitud(tipo1, dato1, *longitud_pieza);
    const double longitud2 = longitud(tipo2, dato2, *longitud_pieza);
    EXIGE(longitud1 + longitud2 < *longitud_pieza + .001, "longitud1 + longitud2 < *longitud_pieza + .001");
    return CIERTO;
}

// Stops at the first broken rule. The NULL test comes first because the rest dereferences the
// record, and the four ends come before the sides because lado_valido relies on their values. With
// asertar false the same rules apply without a report.
static BOOL comprueba(const cartelas_t *c, const double *longitud_pieza, BOOL permitir, BOOL asertar)
{
    EXIGE(c != NULL, "(cartelas) != NULL");
    EXIGE(cartela_verifica_dato(c->tipo_ini_sup, c->dato_ini_sup, longitud_pieza, permitir),
          "cartela_verifica_dato(cartelas->tipo_ini_sup, cartelas->dato_ini_sup, longitud_pieza, permitir)");
    EXIGE(cartela_verifica_dato(c->tipo_ini_inf, c->dato_ini_inf, longitud_pieza, permitir),
          "cartela_verifica_dato(cartelas->tipo_ini_inf, cartelas->dato_ini_inf, longitud_pieza, permitir)");
    EXIGE(cartela_verifica_dato(c->tipo_fin_sup, c->dato_fin_sup, longitud_pieza, permitir),
          "cartela_verifica_dato(cartelas->tipo_fin_sup, cartelas->dato_fin_sup, longitud_pieza, permitir)");
    EXIGE(cartela_verifica_dato(c->tipo_fin_inf, c->dato_fin_inf, longitud_pieza, permitir),
          "cartela_verifica_dato(cartelas->tipo_fin_inf, cartelas->dato_fin_inf, longitud_pieza, permitir)");
    if (!lado_valido(c->tipo_ini_sup, c->dato_ini_sup, c->tipo_fin_sup, c->dato_fin_sup, longitud_pieza, asertar))
        return FALSO;
    return lado_valido(c->tipo_ini_inf, c->dato_ini_inf, c->tipo_fin_inf, c->dato_fin_inf, longitud_pieza, asertar);
}

/* ---------------------------------------------------------------- life */

cartelas_t *cartela_crea(uint16_t tipo_ini_sup, double dato_ini_sup, uint16_t tipo_ini_inf, double dato_ini_inf,
                         uint16_t tipo_fin_sup, double dato_fin_sup, uint16_t tipo_fin_inf, double dato_fin_inf,
                         const double *longitud_pieza)
{
    cartelas_t *c = (cartelas_t *)mem_calloc(1, sizeof(cartelas_t));
    c->tipo_ini_sup = tipo_ini_sup;
    c->dato_ini_sup = dato_ini_sup;
    c->tipo_ini_inf = tipo_ini_inf;
    c->dato_ini_inf = dato_ini_inf;
    c->tipo_fin_sup = tipo_fin_sup;
    c->dato_fin_sup = dato_fin_sup;
    c->tipo_fin_inf = tipo_fin_inf;
    c->dato_fin_inf = dato_fin_inf;
    // The kind above 100 is accepted in memory, and the result is not used: the record is returned
    // even when a rule fails. Input that may be wrong has to be checked before this call, as
    // cartela_lee does.
    cartela_integridad(c, longitud_pieza, CIERTO);
    return c;
}

BOOL cartela_integridad(const cartelas_t *cartelas, const double *longitud_pieza,
                        BOOL permitir_cartela_mayor_que_pieza)
{
    return comprueba(cartelas, longitud_pieza, permitir_cartela_mayor_que_pieza, CIERTO);
}

void cartela_libera(cartelas_t *cartelas, const double *longitud_pieza)
{
    if (cartelas == NULL) return;
    // The length serves the check alone; NULL skips the tests that depend on it.
    cartela_integridad(cartelas, longitud_pieza, CIERTO);
    mem_free(cartelas);
}

BOOL cartela_iguales(const cartelas_t *cartelas1, const cartelas_t *cartelas2)
{
    // No length is at hand, so the sums per side are not tested. A NULL or invalid record makes
    // the answer FALSO, even when both are NULL.
    if (!cartela_integridad(cartelas1, NULL, CIERTO) || !cartela_integridad(cartelas2, NULL, CIERTO)) return FALSO;
    const cartelas_t *a = cartelas1, *b = cartelas2;
    // Kinds must match before values are compared, because the same number means metres in one
    // kind and per cent in another. 2 m and 25 per cent differ here although they agree on an 8 m
    // member.
    if (a->tipo_ini_sup != b->tipo_ini_sup || a->tipo_ini_inf != b->tipo_ini_inf || a->tipo_fin_sup != b->tipo_fin_sup ||
        a->tipo_fin_inf != b->tipo_fin_inf)
        return FALSO;
    return fabs(a->dato_ini_sup - b->dato_ini_sup) <= 0.00001 && fabs(a->dato_ini_inf - b->dato_ini_inf) <= 0.00001 &&
                   fabs(a->dato_fin_sup - b->dato_fin_sup) <= 0.00001 &&
                   fabs(a->dato_fin_inf - b->dato_fin_inf) <= 0.00001
               ? CIERTO
               : FALSO;
}

cartelas_t *cartela_copia(const cartelas_t *cartelas)
{
    if (cartelas == NULL) return NULL;
    cartela_integridad(cartelas, NULL, CIERTO);
    // The copy is a separate record that the caller releases with cartela_libera. It is created
    // without a length, so a later cartela_integridad with the length is what tests the sums.
    return cartela_crea(cartelas->tipo_ini_sup, cartelas->dato_ini_sup, cartelas->tipo_ini_inf, cartelas->dato_ini_inf,
                        cartelas->tipo_fin_sup, cartelas->dato_fin_sup, cartelas->tipo_fin_inf, cartelas->dato_fin_inf,
                        NULL);
}

/* ---------------------------------------------------------------- files */

void cartela_graba(const cartelas_t *cartelas, FILE *fichero, const double *longitud_pieza)
{
    bin_graba_bool(cartelas != NULL ? CIERTO : FALSO, fichero);
    if (cartelas == NULL) return;
    // Unlike the other checks of a record in memory, this one forbids the kind above 100, in step
    // with cartela_lee, which rejects it.
    cartela_integridad(cartelas, longitud_pieza, FALSO);
    // Both arrays follow the order in which cartela_lee reads the ends; changing one side alone
    // would swap haunches in the file without any error.
    const uint16_t tipos[4] = {cartelas->tipo_ini_sup, cartelas->tipo_ini_inf, cartelas->tipo_fin_sup,
                               cartelas->tipo_fin_inf};
    const double datos[4] = {cartelas->dato_ini_sup, cartelas->dato_ini_inf, cartelas->dato_fin_sup,
                             cartelas->dato_fin_inf};
    for (uint16_t t : tipos) ASERTO(t != cartela_PORCENTAJE_MAYOR_QUE_LONGITUD);
    bin_graba_byte(CARTELA_VERSION, fichero);
    for (int i = 0; i < 4; i++) {
        bin_graba_ushort(tipos[i], fichero);
        bin_graba_double(datos[i], fichero);
    }
}

cartelas_t *cartela_lee(FILE *fichero, const double *longitud_pieza)
{
    if (!bin_lee_bool(fichero)) return NULL;
    if (bin_lee_byte(fichero) != (unsigned char)CARTELA_VERSION) vio_error_lectura(fichero);
    // The values go to a local record first, so they are checked before anything is allocated.
    cartelas_t c;
    c.tipo_ini_sup = bin_lee_ushort(fichero);
    c.dato_ini_sup = bin_lee_double(fichero);
    c.tipo_ini_inf = bin_lee_ushort(fichero);
    c.dato_ini_inf = bin_lee_double(fichero);
    c.tipo_fin_sup = bin_lee_ushort(fichero);
    c.dato_fin_sup = bin_lee_double(fichero);
    c.tipo_fin_inf = bin_lee_ushort(fichero);
    c.dato_fin_inf = bin_lee_double(fichero);
    // The first FALSO refuses the kind above 100, the second keeps the check silent, so a bad
    // block is reported as a read error and not as an assertion.
    if (!comprueba(&c, longitud_pieza, FALSO, FALSO)) vio_error_lectura(fichero);
    return cartela_crea(c.tipo_ini_sup, c.dato_ini_sup, c.tipo_ini_inf, c.dato_ini_inf, c.tipo_fin_sup, c.dato_fin_sup,
                        c.tipo_fin_inf, c.dato_fin_inf, longitud_pieza);
}

/* ---------------------------------------------------------------- geometry */

double cartela_longitud(uint16_t tipo, double dato, double longitud_pieza)
{
    ASERTO(longitud_pieza > .000001 && longitud_pieza < 1000.);
    switch (tipo) {
    case cartela_SIN_CARTELA: ASERTO(fabs(dato) < .00001); return 0.0;
    case cartela_LONGITUD: ASERTO(dato > .001 && dato < longitud_pieza + .001); return dato;
    case cartela_PORCENTAJE: ASERTO(dato > .001 && dato < 100.0001); return longitud_pieza * dato * 0.01;
    // There is no upper limit here, so the result can exceed the member: 150 per cent of 10 m
    // gives 15 m.
    case cartela_PORCENTAJE_MAYOR_QUE_LONGITUD: ASERTO(dato > .001); return longitud_pieza * dato * 0.01;
    default: ERROR_INTERNO(); return 0.0;
    }
}

// Depth at x of a start haunch of length l1 (an end haunch is its mirror).
static double canto_cartela(double l1, double x, double h, double tf)
{
    // Past the tip there is no haunch, so the depth drops from tf to 0. Up to it the fall is
    // linear: with h = 0.4, tf = 0.02 and l1 = 2 the depth is 0.38 at x = 0, 0.20 at x = 1 and
    // 0.02 at x = 2. l1 is a divisor and must not be 0.
    if (x > l1) return 0.0;
    return tf + (h - 2. * tf) * (l1 - x) / l1;
}

static double canto_en_extremo(uint16_t tipo, double h, double tf)
{
    if (tipo == cartela_SIN_CARTELA) return 0.0;
    // Same value as canto_cartela at x = 0, where tf + (h - 2 tf) is h - tf. The kind above 100
    // has no depth here and ends in the internal error.
    if (tipo == cartela_LONGITUD || tipo == cartela_PORCENTAJE) return h - tf;
    ERROR_INTERNO();
    return 0.0;
}

double cartela_canto_en_punto(uint16_t tipo_ini, double dato_ini, uint16_t tipo_fin, double dato_fin,
                              double longitud_pieza, double x, double h, double tf)
{
    const double L = longitud_pieza;
    ASERTO(h > .01 && h < 10.);
    ASERTO(tf > .0001 && tf < 1.);
    ASERTO(L > .001 && L < 500.);
    ASERTO(x > -.00001 && x <= L + .00001);
    // The two ends are answered from the kind of that end, before any length is computed. This
    // also absorbs an x that rounding has put up to 0.00001 outside the member.
    if (fabs(x) < .00001) return canto_en_extremo(tipo_ini, h, tf);
    if (fabs(x - L) < .00001) return canto_en_extremo(tipo_fin, h, tf);
    const double l1 = cartela_longitud(tipo_ini, dato_ini, L);
    const double l2 = cartela_longitud(tipo_fin, dato_fin, L);
    // The threshold decides whether a haunch exists and also keeps a zero length from reaching the
    // division in canto_cartela.
    const bool con_inicial = l1 > .0001, con_final = l2 > .0001;
    if (con_inicial && con_final) {
        if (x <= l1) return canto_cartela(l1, x, h, tf);
        // Measuring from the far end turns the end haunch into a start haunch. With L = 10, l2 =
        // 3, h = 0.4 and tf = 0.02, x = 8 lies 2 m from the end and gives 0.02 + 0.36 / 3 = 0.14.
        // Where the two haunches meet within the tolerance, the start one has been taken already.
        if (x >= L - l2) return canto_cartela(l2, L - x, h, tf);
        return 0.0;
    }
    if (con_inicial) {
        ASERTO(l1 <= L + .00001);
        // No test against the tip is needed, as canto_cartela returns 0 beyond it.
        return canto_cartela(l1, x, h, tf);
    }
    if (con_final) {
        ASERTO(l2 <= L + .00001);
        return canto_cartela(l2, L - x, h, tf);
    }
    return 0.0;
}

void cartela_cantos_en_punto(const miembro_metalico_t *pieza, const array_t *series_perfiles, double longitud_pieza,
                             double punto_barra, double *canto_cartela_superior, double *canto_cartela_inferior,
                             double *desplazamiento)
{
    ASERTO_PUNTERO(pieza);
    // On this exit, and on the one for another profile type below, the outputs are left untouched,
    // so the caller cannot count on them being set.
    if (pieza == NULL || pieza->cartelas == NULL) {
        ASERTO(pieza == NULL || pieza->cartelas != NULL);
        return;
    }
    const uint16_t tipo = pieza->perfil->tipo_perfil;
    ASERTO(tipo == DEFPERF_DOBLETE_LAMINADA);
    ASERTO(pieza->tipo_pieza == PIEZAMET_SIMPLE_CON_CARTELAS);
    if (tipo != DEFPERF_DOBLETE_LAMINADA) return;
    // This array is destroyed here, so the five values are copied out of it first.
    array_t *datos = descperf_datos(pieza->perfil, series_perfiles);
    const double h = defperf_valor_dato_real(tipo, datos, DATPERF_CANTO);
    const double b = defperf_valor_dato_real(tipo, datos, DATPERF_ANCHO_ALA);
    const double tw = defperf_valor_dato_real(tipo, datos, DATPERF_ESPESOR_ALMA);
    const double tf = defperf_valor_dato_real(tipo, datos, DATPERF_ESPESOR_ALA);
    const double A = defperf_valor_dato_real(tipo, datos, DATPERF_AREA);
    arr_Destruir(datos);
    const cartelas_t *c = pieza->cartelas;
    // Each side pairs its own start and end haunch, so the top and bottom depths at the same point
    // are independent and either can be 0.
    const double cs = cartela_canto_en_punto(c->tipo_ini_sup, c->dato_ini_sup, c->tipo_fin_sup, c->dato_fin_sup,
                                             longitud_pieza, punto_barra, h, tf);
    const double ci = cartela_canto_en_punto(c->tipo_ini_inf, c->dato_ini_inf, c->tipo_fin_inf, c->dato_fin_inf,
                                             longitud_pieza, punto_barra, h, tf);
    if (canto_cartela_superior != NULL) *canto_cartela_superior = cs;
    if (canto_cartela_inferior != NULL) *canto_cartela_inferior = ci;
    // The bottom depth goes in before the top one, and the web thickness before the flange width.
    // All of them are plain doubles, so the compiler would not notice a swap.
    if (desplazamiento != NULL) *desplazamiento = calcomp_coord_cdg_cartelas(h, tw, b, tf, ci, cs, A);
}
