// errperf.cpp - the dimension rules of each profile type and the test of
// entered properties.
#define MODULO_FUENTE "errperf (PERFIL2)"

#include "errperf.h"

#include <cmath>
#include <initializer_list>

#include "defperf.h"
#include "perdefec.h"
#include "velkmsg.h"
#include "veassert.h"

namespace {

const double TOL = 0.00005;   // the tolerant comparisons of the rules
const double MAX_COTA = 9.999999;

// Near equality counts as less or equal: le(0.01004, 0.01) is true, as the difference 0.00004 is
// within TOL. A rule si(le(x, limit), c) therefore makes x exceed the limit by more than TOL,
// while lt needs a clear difference before it fires.
bool le(double x, double y) { return x - y <= TOL; }    // x <=~ y
bool ge(double x, double y) { return x - y >= -TOL; }   // x >=~ y
bool lt(double x, double y) { return x - y < -TOL; }    // x <~ y

// The rules of a set, in order: the first that fires keeps its code.
struct reglas_t {
    int codigo = ERRPERF_NO_HAY_ERROR;
    // Calls are chained, and the order of the chain is the priority of the codes. Nothing is cut
    // short: the conditions after a failure are still evaluated, but they cannot replace the code
    // already kept.
    reglas_t &si(bool falla, int c)
    {
        if (codigo == ERRPERF_NO_HAY_ERROR && falla) codigo = c;
        return *this;
    }
    reglas_t &suelo(std::initializer_list<double> v)
    {
        // Written as a negated test so that a NaN fails as well; x <= TOL would let it through.
        for (double x : v) si(!(x > TOL), ERRPERF_COTA_NULA);
        return *this;
    }
    reglas_t &espesor(std::initializer_list<double> v)
    {
        // Matters for values that pass the floor: 0.00007 is above 0.00005 but below 0.0001, so it
        // gets code 2 instead of 1.
        for (double x : v) si(!(x >= 0.0001), ERRPERF_ESPESOR_PEQUENO);
        return *this;
    }
    reglas_t &radio(double r) { return si(!(r >= 0.0001), ERRPERF_RADIO_PEQUENO); }
    reglas_t &maximo(std::initializer_list<double> v)
    {
        for (double x : v) si(x > MAX_COTA, ERRPERF_COTA_GRANDE);
        return *this;
    }
};

struct lector_t {
    uint16_t tipo;
    const array_t *datos;
    // Looks a value up by its kind, so the rules do not depend on where each type stores it.
    double operator()(int k) const { return defperf_valor_dato_real(tipo, datos, k); }
};

int omega_simple(const lector_t &v)
{
    // k, thickness plus radius, is the length one bend takes from a side; a side between two bends
    // needs 2k.
    const double h = v(DATPERF_CANTO), b = v(DATPERF_ANCHO_ALA), a = v(DATPERF_RIGIDIZADOR), e = v(DATPERF_ESPESOR),
                 r = v(DATPERF_RADIO), k = e + r;
    reglas_t s;
    s.suelo({h, b, a, e, r}).espesor({e}).radio(r);
    // Code 4 means the bends do not fit, code 3 that they fit but leave no more than one thickness
    // of flat. With e = 0.002 and r = 0.003, k is 0.005: b = 0.010 gives 4, b = 0.011 gives 3 and
    // b = 0.013 passes. Whatever fails a code 4 test here also fails its code 3 test, so the 4s
    // must run first or they would never be reported.
    s.si(le(b, 2 * k), 4).si(le(a, k), 4).si(le(h, 2 * k), 4);
    s.si(le(b, 2 * k + e), 3).si(le(a, k + e), 3).si(le(h, 2 * k + e), 3);
    return s.maximo({h, b, a}).codigo;
}

int inclinacion(const lector_t &v)
{
    const double ah = v(DATPERF_INCLINACION);
    // Both ends are accepted: 5 and 90 pass.
    return ah < 5. || ah > 90. ? ERRPERF_INCLINACION : ERRPERF_NO_HAY_ERROR;
}

// Minimal ratio of an entered property to its computed value.
double razon_minima(int k)
{
    // The bound is exclusive and serves both directions, since prueba_dato inverts ratios above 1.
    // For an area computed as 100, an entered 93 passes and 91 fails.
    switch (k) {
    case DATPERF_AREA: return 0.92;
    case DATPERF_INERCIA_Y: return 0.88;
    case DATPERF_INERCIA_Z: return 0.77;
    case DATPERF_INERCIA_TORSION: return 0.51;
    case DATPERF_MODULO_ALABEO: return 0.8;
    case DATPERF_MODULO_RESISTENTE_Y: return 0.7;
    case DATPERF_MODULO_RESISTENTE_Z: return 0.65;
    case DATPERF_CDG_Y:
    case DATPERF_CDG_Z: return 0.8;
    case DATPERF_CENTRO_CORTANTE: return 0.78;
    case DATPERF_INERCIA_MAX:
    case DATPERF_INERCIA_MIN: return 0.8;
    default: ERROR_INTERNO(); return 0.5;
    }
}

// The kinds whose entered value may exceed the computed one only by the
// fillet allowance of the rolled catalogues.
bool tope_superior(int k)
{
    return k == DATPERF_AREA || k == DATPERF_INERCIA_Y || k == DATPERF_INERCIA_Z || k == DATPERF_MODULO_RESISTENTE_Y ||
           k == DATPERF_MODULO_RESISTENTE_Z;
}

// The value of kind k as the profile holds it: computed when flagged.
double valor_efectivo(uint16_t tipo, const array_t *datos, const array_t *def_defecto, int k)
{
    const uint16_t i = defperf_indice_tipo_dato_real(tipo, k);
    // A flagged datum is recomputed from the dimensions instead of read, so the result does not
    // depend on the number stored beside the flag.
    return arr_GetBOOL(def_defecto, i) ? perdefec_valor_por_defecto(tipo, k, datos) : arr_GetDouble(datos, i);
}

// The test of one entered datum of kind k with value v.
int prueba_dato(uint16_t tipo, const array_t *datos, const array_t *def_defecto, int k, double v)
{
    const double d = perdefec_valor_por_defecto(tipo, k, datos);
    ASERTO(std::fabs(d) > 1e-20);
    // Leaves before the division below; a datum whose computed value is practically zero is
    // accepted without comparison.
    if (std::fabs(d) <= 1e-20) return ERRPERF_NO_HAY_ERROR;
    const double minima = razon_minima(k);
    ASERTO(minima > 0.3 && minima < 1.);
    double q = v / d;
    bool coincide;
    if (q > 1.) {
        // Above the computed value both bounds must hold. A Zyy of 120 against 100 has 1 / 1.2 =
        // 0.833, over 0.7, yet fails because 1.2 exceeds 1.10. An area of 109 is under 1.10 but
        // fails its own bound, as 1 / 1.09 = 0.917 is not over 0.92. Torsion has no upper cap, so
        // 150 against 100 passes with 0.667 over 0.51.
        coincide = 1. / q > minima && (!tope_superior(k) || q <= ERRPERF_MAXIMO_SOBRE_CALCULADO);
        q = 1. / q;
    } else {
        coincide = q > minima;
    }
    lector_t c{tipo, datos};
    // The numbers are the ERRPERF_ codes of the header. Where the sign is tested it comes before
    // the ratio, so a zero or negative entry is reported as such and not as a difference from the
    // computed value.
    switch (k) {
    case DATPERF_AREA: return v <= 0 ? 6 : !coincide ? 10 : 0;
    case DATPERF_INERCIA_Y: return v <= 0 ? 7 : !coincide ? 11 : 0;
    case DATPERF_INERCIA_Z: return v <= 0 ? 7 : !coincide ? 12 : 0;
    case DATPERF_INERCIA_TORSION: return v <= 0 ? 7 : !coincide ? 13 : 0;
    case DATPERF_MODULO_ALABEO: return v <= 0 ? 8 : !coincide ? 14 : 0;
    case DATPERF_MODULO_RESISTENTE_Y: return v <= 0 ? 9 : !coincide ? 15 : 0;
    case DATPERF_MODULO_RESISTENTE_Z: return v <= 0 ? 9 : !coincide ? 16 : 0;
    case DATPERF_CDG_Y: {
        if (v <= 0) return 18;
        if (!coincide) return 19;
        double w, u;
        if (tipo == DEFPERF_CANAL_LAMINADA) w = c(DATPERF_ANCHO_ALA), u = c(DATPERF_ESPESOR_ALMA);
        else if (tipo == DEFPERF_ANGULAR_SIMETRICO_LAMINADO) w = c(DATPERF_LADO_ANGULAR), u = c(DATPERF_ESPESOR);
        else w = c(DATPERF_ANCHO_HORIZONTAL), u = c(DATPERF_ESPESOR);
        // The centroid must lie strictly between half the thickness and half the width. With a
        // width of 0.1 and a thickness of 0.01, that is between 0.005 and 0.05; outside it the
        // code is 18 even though the ratio was accepted.
        return v > u / 2 && v < w / 2 ? 0 : 18;
    }
    case DATPERF_CDG_Z: {
        if (v <= 0) return 20;
        if (!coincide) return 21;
        double w, u;
        // The same band as for cy, measured along the depth; the laminated T differs only in the
        // kinds that hold its depth and thickness.
        if (tipo == DEFPERF_TE_LAMINADA) w = c(DATPERF_CANTO), u = c(DATPERF_ESPESOR_ALA);
        else w = c(DATPERF_CANTO_VERTICAL), u = c(DATPERF_ESPESOR);
        return v > u / 2 && v < w / 2 ? 0 : 20;
    }
    case DATPERF_CENTRO_CORTANTE: {
        // There is no separate sign test here: an entered 0 has ratio 0 and comes out as code 23.
        if (!coincide) return 23;
        // Compared with cy as the profile holds it, entered or computed, so changing cy can make
        // an unchanged m fail.
        const double cy = valor_efectivo(tipo, datos, def_defecto, DATPERF_CDG_Y);
        ASERTO(cy > 0);
        return v < cy || q <= 0.5 ? 22 : 0;
    }
    case DATPERF_INERCIA_MAX:
        if (v <= 0) return 24;
        if (!coincide) return 25;
        // Equal inertias pass. When both are entered and in the wrong order, whichever has the
        // lower index reports code 28; when one is flagged, the entered one is held against the
        // computed other.
        return valor_efectivo(tipo, datos, def_defecto, DATPERF_INERCIA_MIN) > v ? 28 : 0;
    case DATPERF_INERCIA_MIN:
        if (v <= 0) return 26;
        if (!coincide) return 27;
        return v > valor_efectivo(tipo, datos, def_defecto, DATPERF_INERCIA_MAX) ? 28 : 0;
    default: ERROR_INTERNO(); return 0;
    }
}

}  // namespace

/* ---------------------------------------------------------------- dimension rules */

int errperf_cod_error_revision_cotas(uint16_t tipo_perfil, const array_t *datos)
{
    ASERTO(datos != NULL && arr_GetNumElementos(datos) == defperf_num_datos_reales_perfil(tipo_perfil));
    // Repeats the assertion as a real test, so that if execution continues past it a wrong length
    // yields a code and the kinds below are not read from an unsuitable array.
    if (datos == NULL || arr_GetNumElementos(datos) != defperf_num_datos_reales_perfil(tipo_perfil))
        return ERRPERF_COTA_NULA;
    const lector_t v{tipo_perfil, datos};
    reglas_t s;
    switch (tipo_perfil) {
    case DEFPERF_DOBLETE_LAMINADA:
    case DEFPERF_DOBLETE_ARMADA:
    case DEFPERF_CANAL_LAMINADA:
    case DEFPERF_CANAL_ARMADA: {
        const double h = v(DATPERF_CANTO), e = v(DATPERF_ESPESOR_ALMA), b = v(DATPERF_ANCHO_ALA),
                     e1 = v(DATPERF_ESPESOR_ALA);
        const bool canal = tipo_perfil == DEFPERF_CANAL_LAMINADA || tipo_perfil == DEFPERF_CANAL_ARMADA;
        s.suelo({h, e, b, e1}).espesor({e, e1});
        // The flange limit depends on the shape. With e = 0.01, e1 = 0.015 and b = 0.04, a double
        // T has limit 0.01 + 0.03 = 0.04 and gets code 3, while a channel has 0.025 and passes.
        // The last test asks for a clear web height greater than the web thickness.
        s.si(le(h, 2 * e1), 4).si(le(b, e), 4).si(le(b, canal ? e + e1 : e + 2 * e1), 3).si(le(h - 2 * e1, e), 3);
        // Written out instead of using maximo because the flange has a slightly lower ceiling than
        // the depth.
        return s.si(h > MAX_COTA || b > 9.9999, 5).codigo;
    }
    case DEFPERF_TE_LAMINADA:
    case DEFPERF_TE_ARMADA: {
        const double h = v(DATPERF_CANTO), e = v(DATPERF_ESPESOR_ALMA), b = v(DATPERF_ANCHO_ALA),
                     e1 = v(DATPERF_ESPESOR_ALA);
        // The T has lower floors than suelo, so a thickness of 0.00002 passes this test and is
        // reported as code 2 by espesor, not as code 1.
        s.si(!(h >= 1e-7 && e >= 1e-6 && b >= 1e-7 && e1 >= 1e-6), 1).espesor({e, e1});
        // Plain comparisons with their own margins, not the tolerant ones: b must exceed e by at
        // least 0.001, and h equal to e + e1 still passes.
        s.si(b < e + 0.001, 4).si(b < e1 + 0.0001, 3).si(h < e + e1 - 1e-7, 4);
        return s.maximo({h, b}).codigo;
    }
    case DEFPERF_ANGULAR_SIMETRICO_LAMINADO: {
        const double h = v(DATPERF_LADO_ANGULAR), e = v(DATPERF_ESPESOR);
        return s.suelo({h, e}).espesor({e}).si(le(h, 2 * e), 3).maximo({h}).codigo;
    }
    case DEFPERF_ANGULAR_LAMINADO: {
        const double bv = v(DATPERF_CANTO_VERTICAL), bh = v(DATPERF_ANCHO_HORIZONTAL), e = v(DATPERF_ESPESOR);
        s.suelo({bv, bh, e}).espesor({e}).si(le(bv, 2 * e), 3).si(le(bh, 2 * e), 3);
        // The vertical leg has its own ceiling, so the two legs cannot share one maximo call.
        return s.si(bv > 9.99999 || bh > MAX_COTA, 5).codigo;
    }
    case DEFPERF_PLETINA_LAMINADA: {
        const double h = v(DATPERF_LADO), e = v(DATPERF_ESPESOR);
        // A side equal to the thickness is allowed; the small margin absorbs rounding.
        return s.suelo({h, e}).espesor({e}).si(h < e - 1e-6, 3).maximo({h}).codigo;
    }
    case DEFPERF_CAJON_ARMADO: {
        const double bv = v(DATPERF_CANTO_VERTICAL), bh = v(DATPERF_ANCHO_HORIZONTAL), ev = v(DATPERF_ESPESOR_VERTICAL),
                     eh = v(DATPERF_ESPESOR_HORIZONTAL);
        s.suelo({bv, bh, ev, eh}).espesor({ev, eh});
        // Each side is set against the two plates that cross its ends. With eh = 0.01 and ev =
        // 0.02, bv = 0.02 leaves no room and gives 4, bv = 0.03 leaves less than ev clear and
        // gives 3, and bv = 0.05 passes.
        s.si(le(bv, 2 * eh), 4).si(le(bh, 2 * ev), 4).si(le(bv, ev + 2 * eh), 3).si(le(bh, eh + 2 * ev), 3);
        return s.maximo({bv, bh}).codigo;
    }
    case DEFPERF_TUBO_CIRCULAR_ARMADO:
    case DEFPERF_TUBO_CIRCULAR_CONFORMADO: {
        const double D = v(DATPERF_DIAMETRO_TUBO), e = v(DATPERF_ESPESOR);
        // The bore must measure at least 0.0001, so a tube cannot close into a solid bar.
        return s.suelo({D, e}).espesor({e}).si(D < 2 * e + 0.0001, 4).maximo({D}).codigo;
    }
    case DEFPERF_REDONDO_MACIZO_LAMINADO:
    case DEFPERF_REDONDO_MACIZO_GENERICO: {
        const double D = v(DATPERF_DIAMETRO);
        // Only a diameter between the floor and 0.0001 reaches code 29; smaller ones already have
        // code 1.
        return s.suelo({D}).si(!(D >= 0.0001), 29).maximo({D}).codigo;
    }
    case DEFPERF_CUADRADO_MACIZO_LAMINADO: {
        const double h = v(DATPERF_LADO);
        return s.suelo({h}).si(!(h >= 0.0001), 30).maximo({h}).codigo;
    }
    case DEFPERF_RECTANGULO_MACIZO_GENERICO:
        // All the rules run on the first side before the second is looked at, so a side of 20
        // followed by one of 0 reports code 5, not 1.
        for (double x : {v(DATPERF_CANTO_VERTICAL), v(DATPERF_ANCHO_HORIZONTAL)})
            s.suelo({x}).si(!(x >= 0.0001), 30).maximo({x});
        return s.codigo;
    case DEFPERF_TUBO_RECTANGULAR_CONFORMADO:
    case DEFPERF_TUBO_CUADRADO_CONFORMADO: {
        const bool cuadrado = tipo_perfil == DEFPERF_TUBO_CUADRADO_CONFORMADO;
        // The square tube reads one side and uses it for both; the horizontal width is read only
        // for the rectangular type.
        const double bv = cuadrado ? v(DATPERF_LADO_ANGULAR) : v(DATPERF_CANTO_VERTICAL),
                     bh = cuadrado ? bv : v(DATPERF_ANCHO_HORIZONTAL), e = v(DATPERF_ESPESOR), r = v(DATPERF_RADIO),
                     t = 2 * (e + r);
        s.suelo({bv, bh, e, r}).espesor({e}).radio(r);
        s.si(le(bv, t), 4).si(le(bh, t), 4).si(le(bv, t + e), 3).si(le(bh, t + e), 3);
        return s.maximo({bv, bh}).codigo;
    }
    case DEFPERF_CANAL_SIMPLE_CONFORMADO: {
        const double h = v(DATPERF_CANTO), b = v(DATPERF_ANCHO_ALA), e = v(DATPERF_ESPESOR), r = v(DATPERF_RADIO),
                     k = e + r;
        s.suelo({h, b, e, r}).espesor({e}).radio(r);
        // The web lies between two bends and needs 2k, while a flange has one bend and a free end
        // and needs k.
        s.si(le(h, 2 * k), 4).si(le(b, k), 4).si(le(h, 2 * k + e), 3).si(le(b, k + e), 3);
        return s.maximo({h, b}).codigo;
    }
    case DEFPERF_CANAL_RIGIDIZADO_CONFORMADO: {
        const double h = v(DATPERF_CANTO), b = v(DATPERF_ANCHO_ALA), a = v(DATPERF_RIGIDIZADOR),
                     e = v(DATPERF_ESPESOR), r = v(DATPERF_RADIO), k = e + r;
        s.suelo({h, b, a, e, r}).espesor({e}).radio(r);
        // Here the flange has a bend at each end, hence 2k. The depth must also exceed twice the
        // lip, or the two lips would meet across the opening.
        s.si(le(a, k), 4).si(le(h, 2 * a), 4).si(le(b, 2 * k), 4);
        s.si(le(a, k + e), 3).si(le(h, k + e), 3).si(le(b, 2 * k + e), 3);
        return s.maximo({h, b}).codigo;
    }
    case DEFPERF_OMEGA_SIMPLE_CONFORMADO: return omega_simple(v);
    case DEFPERF_OMEGA_INCLINADA_SIMPLE_CONFORMADO: {
        const int c = inclinacion(v);
        // The inclination is judged first, so its code hides any dimension error; after that the
        // rules are those of the plain omega.
        return c != ERRPERF_NO_HAY_ERROR ? c : omega_simple(v);
    }
    case DEFPERF_ZETA_SIMPLE_CONFORMADO: {
        const double h = v(DATPERF_CANTO), b1 = v(DATPERF_ANCHO_ALA_1), b2 = v(DATPERF_ANCHO_ALA_2),
                     e = v(DATPERF_ESPESOR), r = v(DATPERF_RADIO), k = e + r;
        s.suelo({h, b1, b2, e, r}).espesor({e}).radio(r);
        // Each flange has a single bend and the web has two; the flanges are tested separately
        // because they may differ in width.
        s.si(le(b1, k), 4).si(le(b2, k), 4).si(le(h, 2 * k), 4);
        s.si(le(b1, k + e), 3).si(le(b2, k + e), 3).si(le(h, 2 * k + e), 3);
        return s.maximo({h, b2, b1}).codigo;
    }
    case DEFPERF_ZETA_RIGIDIZADA_CONFORMADO: {
        const double h = v(DATPERF_CANTO), b1 = v(DATPERF_ANCHO_ALA_1), b2 = v(DATPERF_ANCHO_ALA_2),
                     a1 = v(DATPERF_RIGIDIZADOR_1), a2 = v(DATPERF_RIGIDIZADOR_2), e = v(DATPERF_ESPESOR),
                     r = v(DATPERF_RADIO), k = e + r;
        s.suelo({h, b1, b2, a1, a2, e, r}).espesor({e}).radio(r);
        // Each lip is held against the depth on its own, not against their sum, and both flanges
        // need room for two bends.
        s.si(le(b1, 2 * k), 4).si(le(b2, 2 * k), 4).si(le(a1, k), 4).si(le(a2, k), 4).si(le(h, a1), 4).si(le(h, a2), 4);
        s.si(le(b1, 2 * k + e), 3).si(le(b2, 2 * k + e), 3).si(le(a1, k + e), 3).si(le(a2, k + e), 3);
        return s.maximo({h, b2, b1}).codigo;
    }
    case DEFPERF_OMEGA_INCLINADA_RIGIDIZADA_CONFORMADO: {
        const int c = inclinacion(v);
        if (c != ERRPERF_NO_HAY_ERROR) return c;
        const double h = v(DATPERF_CANTO), b1 = v(DATPERF_ANCHO_ALA_1), b2 = v(DATPERF_ANCHO_ALA_2),
                     e = v(DATPERF_ESPESOR), r = v(DATPERF_RADIO), a = v(DATPERF_RIGIDIZADOR), k = e + r;
        s.suelo({a, h, b1, b2, e, r}).espesor({e}).radio(r);
        // The lip must stay at least 0.0001 shorter than the depth; this test has a fixed margin
        // in place of the tolerant comparison.
        s.si(le(b1, 2 * k), 4).si(le(b2, 2 * k), 4).si(le(h, 2 * k), 4).si(le(a, k), 4).si(a > h - 0.0001, 4);
        s.si(le(b1, 2 * k + e), 3).si(le(b2, 2 * k + e), 3).si(le(h, 2 * k + e), 3).si(le(a, k + e), 3);
        return s.maximo({h, b1, b2, a}).codigo;
    }
    case DEFPERF_OMEGA_ANCHO_TOTAL_CONFORMADO: {
        const double h = v(DATPERF_CANTO), b = v(DATPERF_ANCHO_ALA), a = v(DATPERF_RIGIDIZADOR),
                     bh = v(DATPERF_ANCHO_HORIZONTAL), e = v(DATPERF_ESPESOR), r = v(DATPERF_RADIO), k = e + r;
        s.suelo({h, b, a, e, r}).espesor({e}).radio(r);
        // The total width bh is not in the floor list; this is its lower bound. With b = 0.05, a =
        // 0.02 and e = 0.002 the parts add up to 0.05 + 2 * 0.018 = 0.086, and a smaller bh gives
        // code 4. A bh of zero is caught here too, since by then a is greater than e.
        s.si(le(b, 2 * k), 4).si(le(a, k), 4).si(le(h, 2 * k), 4).si(b + 2 * (a - e) > bh, 4);
        s.si(le(b, 2 * k + e), 3).si(le(a, k + 2 * e), 3).si(le(h, 2 * k + e), 3);
        return s.maximo({h, b, a, bh}).codigo;
    }
    case DEFPERF_ANGULAR_SIMETRICO_CONFORMADO: {
        const double h = v(DATPERF_LADO_ANGULAR), e = v(DATPERF_ESPESOR), r = v(DATPERF_RADIO), k = e + r;
        s.suelo({h, e, r}).espesor({e}).radio(r).si(le(h, k), 4).si(le(h, k + e), 3);
        return s.maximo({h}).codigo;
    }
    case DEFPERF_ANGULAR_CONFORMADO: {
        const double bv = v(DATPERF_CANTO_VERTICAL), bh = v(DATPERF_ANCHO_HORIZONTAL), e = v(DATPERF_ESPESOR),
                     r = v(DATPERF_RADIO), k = e + r;
        s.suelo({bv, bh, e, r}).espesor({e}).radio(r);
        s.si(le(bv, k), 4).si(le(bh, k), 4).si(le(bv, k + e), 3).si(le(bh, k + e), 3);
        return s.maximo({bv, bh}).codigo;
    }
    case DEFPERF_ANGULAR_SIMETRICO_RIGIDIZADO_CONFORMADO: {
        const double h = v(DATPERF_LADO_ANGULAR), e = v(DATPERF_ESPESOR), r = v(DATPERF_RADIO),
                     a = v(DATPERF_RIGIDIZADOR), k = e + r;
        s.suelo({h, a, e, r}).espesor({e}).radio(r);
        // The lip must also stay clearly shorter than the leg less one thickness; coming within
        // TOL of that length already fails.
        s.si(le(h, 2 * k), 4).si(le(a, k), 4).si(ge(a, h - e), 4).si(le(h, 2 * k + e), 3).si(le(a, k + e), 3);
        return s.maximo({h}).codigo;
    }
    case DEFPERF_ANGULAR_RIGIDIZADO_CONFORMADO: {
        const double bv = v(DATPERF_CANTO_VERTICAL), bh = v(DATPERF_ANCHO_HORIZONTAL), e = v(DATPERF_ESPESOR),
                     r = v(DATPERF_RADIO), rv = v(DATPERF_RIGIDIZADOR_VERTICAL),
                     rh = v(DATPERF_RIGIDIZADOR_HORIZONTAL), k = e + r;
        s.suelo({bv, bh, rv, rh, e, r}).espesor({e}).radio(r);
        s.si(le(bv, 2 * k), 4).si(le(bh, 2 * k), 4).si(le(rv, k), 4).si(le(rh, k), 4);
        // The pairs are crossed on purpose: the lip of the vertical leg is limited by the
        // horizontal leg, and the reverse. Pairing each lip with its own leg would reject or
        // accept the wrong shapes when the legs differ.
        s.si(ge(rv, bh - e), 4).si(ge(rh, bv - e), 4);
        s.si(le(bv, 3 * e + 2 * r), 3).si(le(bh, 3 * e + 2 * r), 3).si(le(rv, k + e), 3).si(le(rh, k + e), 3);
        return s.maximo({bv, bh}).codigo;
    }
    case DEFPERF_CANAL_TECNOSTEEL_CONFORMADO: {
        const double h = v(DATPERF_CANTO), b = v(DATPERF_ANCHO_ALA), a = v(DATPERF_RIGIDIZADOR),
                     e = v(DATPERF_ESPESOR), r = v(DATPERF_RADIO), ai = v(DATPERF_COTA_AI), bi = v(DATPERF_COTA_BI),
                     hp = v(DATPERF_COTA_HP), k = e + r;
        // Thickness and radius use the tolerant comparison here, so they must exceed 0.00015: a
        // thickness of 0.00012 passes espesor in other types but gets code 2 in this one.
        s.suelo({h, b, a, e, r, ai, bi, hp}).si(le(e, 0.0001), 2).si(le(r, 0.0001), 17);
        s.si(le(a, k), 4).si(le(h, 2 * a), 4).si(le(b, 2 * k), 4).si(le(ai, 2 * k), 4).si(le(bi, 2 * k), 4);
        // The depth must hold bi and two hp, less two shared thicknesses. With bi = 0.06, hp =
        // 0.03 and e = 0.002 that is 0.116, and a depth of exactly 0.116 passes because lt needs a
        // clear shortfall.
        s.si(le(hp, 2 * k), 4).si(ge(ai, b - k), 4).si(lt(h, bi + 2 * hp - 2 * e), 4);
        s.si(le(a, k + e), 3).si(le(h, 2 * k + e), 3).si(le(b, 2 * k + e), 3).si(le(bi, 2 * k + e), 3);
        s.si(le(hp, 2 * k + e), 3);
        return s.maximo({h, b, ai, bi, hp}).codigo;
    }
    case DEFPERF_DOBLETE_CANTO_INTERIOR_VARIABLE: {
        const double e = v(DATPERF_ESPESOR_ALMA), b = v(DATPERF_ANCHO_ALA), e1 = v(DATPERF_ESPESOR_ALA);
        // No depth is read or limited for this type; only the web and flange dimensions are
        // judged.
        return s.suelo({e, b, e1}).espesor({e, e1}).si(le(b, e1), 3).si(le(b, e), 4).maximo({b}).codigo;
    }
    case DEFPERF_DOBLETE_ASIMETRICA_ARMADA: {
        const double h = v(DATPERF_CANTO), e = v(DATPERF_ESPESOR_ALMA), b1 = v(DATPERF_ANCHO_ALA_1),
                     bs = v(DATPERF_ESPESOR_ALA_SUPERIOR), b2 = v(DATPERF_ANCHO_ALA_2),
                     bi = v(DATPERF_ESPESOR_ALA_INFERIOR);
        s.suelo({h, e, b1, b2, bs, bi}).espesor({e, bs, bi});
        s.si(le(h, e), 3).si(le(b1, bs), 3).si(le(b2, bi), 3);
        // Twice each flange thickness is tested separately; passing both also means the depth
        // exceeds the two thicknesses together.
        s.si(le(h, 2 * bs), 4).si(le(h, 2 * bi), 4).si(le(b1, e), 4).si(le(b2, e), 4);
        return s.maximo({h, b1, b2}).codigo;
    }
    case DEFPERF_PERFIL_GENERICO:
        // This type is judged by its properties, not by dimensions: area first, then the three
        // inertias under one shared code.
        s.si(v(DATPERF_AREA) <= 0, 6);
        return s.si(v(DATPERF_INERCIA_Y) <= 0 || v(DATPERF_INERCIA_Z) <= 0 || v(DATPERF_INERCIA_TORSION) <= 0, 7).codigo;
    default: ERROR_INTERNO(); return ERRPERF_COTA_NULA;
    }
}

/* ---------------------------------------------------------------- entered properties */

int errperf_cod_error_datos_reales_admiten_por_defecto(uint16_t tipo_perfil, const array_t *datos,
                                                       const array_t *def_defecto)
{
    const uint16_t n = defperf_num_datos_reales_perfil(tipo_perfil);
    ASERTO(datos != NULL && def_defecto != NULL && arr_GetNumElementos(datos) == n &&
           arr_GetNumElementos(def_defecto) == n);
    if (datos == NULL || def_defecto == NULL || arr_GetNumElementos(datos) != n || arr_GetNumElementos(def_defecto) != n)
        return ERRPERF_COTA_NULA;
    // The values to compare with are computed from the dimensions, so they mean nothing until the
    // dimensions pass.
    ASERTO(errperf_cod_error_revision_cotas(tipo_perfil, datos) == ERRPERF_NO_HAY_ERROR);
    for (uint16_t i = 0; i < n; i++) {
        // Dimensions admit no default and flagged data hold no entered value, so neither is
        // compared.
        if (!defperf_admite_valor_real_por_defecto_indice(tipo_perfil, i) || arr_GetBOOL(def_defecto, i)) continue;
        const int c = prueba_dato(tipo_perfil, datos, def_defecto, defperf_tipo_dato_real_indice(tipo_perfil, i),
                                  arr_GetDouble(datos, i));
        if (c != ERRPERF_NO_HAY_ERROR) return c;
    }
    return ERRPERF_NO_HAY_ERROR;
}

void errperf_verifica_valores_por_defecto(uint16_t tipo_perfil, const array_t *datos, const array_t *def_defecto)
{
    const uint16_t n = defperf_num_datos_reales_perfil(tipo_perfil);
    ASERTO(datos != NULL && def_defecto != NULL && arr_GetNumElementos(datos) == n &&
           arr_GetNumElementos(def_defecto) == n);
    if (datos == NULL || def_defecto == NULL || arr_GetNumElementos(datos) != n || arr_GetNumElementos(def_defecto) != n)
        return;
    ASERTO(errperf_cod_error_revision_cotas(tipo_perfil, datos) == ERRPERF_NO_HAY_ERROR);
    ASERTO(errperf_cod_error_datos_reales_admiten_por_defecto(tipo_perfil, datos, def_defecto) == ERRPERF_NO_HAY_ERROR);
    for (uint16_t i = 0; i < n; i++) {
        // The reverse of the selection in the check above: here the flagged data are examined and
        // the entered ones skipped.
        if (!arr_GetBOOL(def_defecto, i)) continue;
        ASERTO(defperf_admite_valor_real_por_defecto_indice(tipo_perfil, i));
        // Keeps a wrongly flagged datum away from the default computation if execution goes on
        // past the assertion.
        if (!defperf_admite_valor_real_por_defecto_indice(tipo_perfil, i)) continue;
        const double d =
            perdefec_valor_por_defecto(tipo_perfil, defperf_tipo_dato_real_indice(tipo_perfil, i), datos);
        // The difference is absolute, not relative, so a stored default must be refreshed whenever
        // a dimension changes.
        ASERTO(std::fabs(arr_GetDouble(datos, i) - d) <= 0.000001);
    }
}

const char *errperf_texto_error(int codigo)
{
    if (codigo < 1 || codigo > 31) {
        ERROR_INTERNO();
        return "";
    }
    // The catalogue order differs from the code order at the end: codes 1 to 29 map to texts 138
    // to 166, but 30 maps to 136 and 31 to 137, just before them.
    const uint16_t n = codigo <= 29 ? static_cast<uint16_t>(137 + codigo) : codigo == 30 ? 136 : 137;
    return msg_texto(PERFIL2_CATALOGO, n);
}
