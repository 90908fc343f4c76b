// frtubo.cpp - the water pipe of the element files (see frtubo.h).
#define MODULO_FUENTE "frtubo (FRONTLIB)"

#include "frtubo.h"

#include <cmath>
#include <cstring>

#include "frelems.h"
#include "frestric.h"
#include "iterant.h"

// The reader's assertion and comprueba_grabar share this limit, so the length test made before a
// record is written is the one it meets on being read back. It also decides whether
// longitud_manual counts as given.
#define UMBRAL_LONGITUD 0.00005

#define G_TUBO 9.81
#define FRTUBO_MAX_ITERACIONES 5000
#define FACTOR_LAMINAR 1000.0   // multiplies the laminar conductance

// ---- the laws of the pipe
double frtubo_reynolds(double diametro, double velocidad, double viscosidad)
{
    // The quotient is dimensionless only with a kinematic viscosity: diameter 0.1, velocity 1 and
    // viscosity 1e-6 give 100000. The velocity may be negative by a rounding error, while a zero
    // diameter or viscosity is reported.
    FR_ASERTO_TEXTO(diametro > 0.00005, "ES_MAYOR_CERO(diametro)");
    FR_ASERTO(diametro < 100.);
    FR_ASERTO_TEXTO(velocidad >= -0.00005, "ES_MAYOR_IGUAL_CERO(velocidad)");
    FR_ASERTO_TEXTO(viscosidad > 1e-10, "ES_MAYOR_CERO_PREC(viscosidad, 1e-10)");
    return velocidad * diametro / viscosidad;
}

double frtubo_conductancia(double diametro_interior, double longitud_resistente, double factor_friccion)
{
    FR_ASERTO_TEXTO(longitud_resistente > 0.00005, "ES_MAYOR_CERO(longitud_resistente)");
    FR_ASERTO(factor_friccion > 1.e-12);
    FR_ASERTO_TEXTO(diametro_interior > 0.00005, "ES_MAYOR_CERO(diametro_interior)");
    const double D = diametro_interior;
    // Darcy-Weisbach, h = f (L / D) v^2 / (2 g), solved for the flow with v = 4 Q / (pi D^2); the
    // 16 under the root and the 2 g leave the 8. With D = 0.1, L = 10 and f = 0.02 the result is
    // about 0.0246, the flow for a head loss of 1.
    return M_PI * D * D * sqrt(G_TUBO * D / (8.0 * factor_friccion * longitud_resistente));
}

double frtubo_factor_laminar(double Re)
{
    FR_ASERTO(Re > 0.);
    return 64.0 / Re;
}

double frtubo_factor_explicito(double Re, double rugosidad_relativa)
{
    FR_ASERTO_TEXTO(rugosidad_relativa > 1e-10, "ES_MAYOR_CERO_PREC(rugosidad_relativa, 1e-10)");
    const double l = log10(5.74 / pow(Re, 0.9) + rugosidad_relativa / 3.7);
    return 0.25 / (l * l);
}

// Each pass puts f into the right side of Colebrook's law, 1 / sqrt(f) = -2 log10(...), and
// squares the inverse to get the next f.
double frtubo_factor_punto_fijo(double Re, double rugosidad_relativa)
{
    double f = frtubo_factor_explicito(Re, rugosidad_relativa);
    for (int pasada = 1;; pasada++) {
        const double l = log10(2.51 / (Re * sqrt(f)) + rugosidad_relativa / 3.7);
        const double nuevo = 0.25 / (l * l);
        // The limit is tested before convergence, so pass 5000 returns -1 even if its value has
        // settled. The caller takes any value that is not positive as a failure.
        if (pasada >= FRTUBO_MAX_ITERACIONES) return -1.0;
        if (fabs(nuevo - f) <= 1e-10) return nuevo;
        f = nuevo;
    }
}

// The residual of the Colebrook-White law at f.
static double residuo_colebrook(double f, double Re, double er)
{
    // Both terms grow with f, so the residual rises steadily and has a single root. The bisection
    // relies on this to know which side of the root a point lies on.
    return -2.0 * log10(er / 3.7 + 2.51 / (Re * sqrt(f))) - 1.0 / sqrt(f);
}

double frtubo_factor_colebrook(double Re, double rugosidad_relativa)
{
    const double f0 = frtubo_factor_explicito(Re, rugosidad_relativa);
    // A failed fixed point falls through to the bisection, which also serves Reynolds numbers
    // above 10 and up to 100.
    if (Re > 100.) {
        const double f = frtubo_factor_punto_fijo(Re, rugosidad_relativa);
        if (f > 0.) return f;
    } else if (Re <= 10.) {
        return f0;
    }
    // bisection between fa (residual positive) and fb (negative)
    double fa = f0 + 5.0, fb = 1e-12;
    // The bracket runs from almost zero to 5 above the explicit estimate, and the two assertions
    // check that the residual changes sign inside it. Without that change the halving would close
    // in on an end and not on a root.
    double ra = residuo_colebrook(fa, Re, rugosidad_relativa);
    const double rb = residuo_colebrook(fb, Re, rugosidad_relativa);
    FR_ASERTO(ra > 0.);
    FR_ASERTO(rb < 0.);
    double anterior = f0;
    for (int pasada = 0; pasada < 10000; pasada++) {
        const double m = (fa + fb) / 2.0, rm = residuo_colebrook(m, Re, rugosidad_relativa);
        // The midpoint replaces the end whose residual has its sign, so the root stays between fa
        // and fb.
        if ((rm > 0.) == (ra > 0.)) {
            fa = m;
            ra = rm;
        } else {
            fb = m;
        }
        // The first pass compares the midpoint with the explicit factor, later ones with the
        // previous midpoint.
        if (fabs(m - anterior) <= 1e-10 && rm <= 1e-10) return m;
        anterior = m;
    }
    return anterior;
}

// The flow depends on the friction factor, which depends on the Reynolds number and so on the
// flow; the inner loop iterates that circle for one assumed regime. The outer loop starts
// turbulent, checks the regime against the resulting Reynolds number and tries the laminar one if
// it does not fit. The result is C in flow = C sqrt(head loss), not yet a stiffness.
double frtubo_conductancia_turbulenta(double perdida_presion_m, double area_interior, double diametro,
                                      double longitud_resistente, double rugosidad, double factor,
                                      double viscosidad, double reynolds_limite)
{
    (void)factor;
    FR_ASERTO(perdida_presion_m > 1.e-5);
    FR_ASERTO(area_interior > 1.e-5);
    const double raiz = sqrt(fabs(perdida_presion_m));
    BOOL turbulento = CIERTO;
    double Qc = 0.02, Qt = 0.0, C = 0.0, turbulenta = 0.0;
    int pasadas = 0, cambios = 0;
    for (;;) {
        double Re;
        for (;;) {
            // The trial flow is the mean of the last trial and the flow it produced, which damps
            // the oscillation of the iteration. The starting values 0.02 and 0 make the first
            // trial 0.01.
            Qt = (Qc + Qt) / 2.0;
            Re = frtubo_reynolds(diametro, Qt / area_interior, viscosidad);
            const double f = turbulento ? frtubo_factor_colebrook(Re, rugosidad / diametro) : frtubo_factor_laminar(Re);
            C = frtubo_conductancia(diametro, longitud_resistente, f);
            Qc = C * raiz;
            pasadas++;
            FR_ASERTO(pasadas < FRTUBO_MAX_ITERACIONES);
            // Dividing by the larger flow makes the tolerance relative, and the test for a
            // positive value avoids 0 / 0. A turbulent search whose Reynolds number drops under 10
            // stops unconverged and leaves the decision to the regime test below.
            const double mayor = fmax(fabs(Qt), fabs(Qc));
            if ((mayor > 0. && fabs(Qt - Qc) / mayor < 1e-6) || (turbulento && Re < 10.)) break;
            if (pasadas > 4 * FRTUBO_MAX_ITERACIONES) break;   // reported above; the regime is judged as it is
        }
        // The regime is judged with the flow that the final C gives, not with the averaged trial
        // flow.
        Re = frtubo_reynolds(diametro, Qc / area_interior, viscosidad);
        BOOL aceptado;
        if (turbulento) {
            // Kept for the case where neither regime agrees with its own Reynolds number.
            turbulenta = C;
            aceptado = Re > reynolds_limite;
        } else {
            aceptado = Re <= reynolds_limite;
        }
        if (aceptado) break;
        turbulento = !turbulento;
        // Qt keeps its last value, so the next search starts from the mean of that flow and 1e-5.
        // The pass count restarts because the limit applies to each regime.
        Qc = 1e-5;
        pasadas = 0;
        // The first change goes from turbulent to laminar. A second one means that the laminar
        // flow came out above the limit after the turbulent one came out at or below it; the
        // turbulent conductance is then returned, since switching again would repeat the same two
        // searches for ever.
        if (++cambios == 2) {
            C = turbulenta;
            break;
        }
    }
    FR_ASERTO_TEXTO(C > 0., "factor_darcy > 0.");
    return C;
}

double frtubo_rigidez_laminar(double diametro, double factor, double longitud_resistente, double viscosidad)
{
    FR_ASERTO_TEXTO(longitud_resistente > 0.00005, "ES_MAYOR_CERO(longitud_resistente)");
    FR_ASERTO_TEXTO(viscosidad > 1e-10, "ES_MAYOR_CERO_PREC(viscosidad, 1e-10)");
    const double D2 = diametro * diametro;
    // Hagen-Poiseuille flow is proportional to the head loss, so this is a stiffness as it stands,
    // with no square root to divide by. D = 0.1, L = 10 and viscosity 1e-6 give about 2.41 before
    // the factor, and 2408 with the factor 1000 that calcula passes.
    return M_PI * G_TUBO * factor * D2 * D2 / (128.0 * longitud_resistente * viscosidad);
}

double frtubo_rigidez(double area_interior, double diametro, double longitud_resistente, double rugosidad,
                      double viscosidad, double factor, double reynolds_limite, uint16_t iteracion,
                      const double *horg_ultima, const double *hext_ultima, const double *horg_penultima,
                      const double *hext_penultima)
{
    // The pointers must agree with the iteration number: none at iteration 0, one pair at
    // iteration 1, both pairs from iteration 2 on. iterant_valor gives just this pattern,
    // returning NULL for an iteration that does not exist.
    if (iteracion == 0) {
        FR_ASERTO(horg_ultima == NULL);
        FR_ASERTO(hext_ultima == NULL);
    } else {
        FR_ASERTO(horg_ultima != NULL);
        FR_ASERTO(hext_ultima != NULL);
    }
    if (iteracion < 2) {
        FR_ASERTO(horg_penultima == NULL);
        FR_ASERTO(hext_penultima == NULL);
    } else {
        FR_ASERTO(horg_penultima != NULL);
        FR_ASERTO(hext_penultima != NULL);
    }
    // With no heads known yet, C itself serves as the stiffness, which amounts to assuming a head
    // loss of 1. Null heads at a later iteration, already reported above, take the same way out
    // and are not dereferenced.
    if (iteracion == 0 || horg_ultima == NULL || hext_ultima == NULL)
        return frtubo_conductancia(diametro, longitud_resistente, 0.01);
    const double dh = fabs(*horg_ultima - *hext_ultima);
    // The network needs k in flow = k dh, and C sqrt(dh) / dh is C / sqrt(dh): with C = 0.0246 and
    // dh = 4, k is 0.0123 and the flow 0.0492. As dh tends to zero that quotient grows without
    // bound, so small differences take the laminar stiffness, which does not depend on dh.
    if (dh > 0.00005)
        return frtubo_conductancia_turbulenta(dh, area_interior, diametro, longitud_resistente, rugosidad, factor,
                                              viscosidad, reynolds_limite) /
               sqrt(dh);
    return frtubo_rigidez_laminar(diametro, factor, longitud_resistente, viscosidad);
}

void frtubo_estif(double area_interior, double diametro, double longitud_resistente, double rugosidad,
                  double viscosidad, double factor, double reynolds_limite, uint16_t iteracion,
                  const double *horg_ultima, const double *hext_ultima, const double *horg_penultima,
                  const double *hext_penultima, double *estif)
{
    FR_ASERTO(estif != NULL);
    if (estif == NULL) return;
    fr_red_estif(frtubo_rigidez(area_interior, diametro, longitud_resistente, rugosidad, viscosidad, factor,
                                reynolds_limite, iteracion, horg_ultima, hext_ultima, horg_penultima, hext_penultima),
                 estif);
}

static double distancia(const double a[3], const double b[3])
{
    return sqrt((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]) + (b[2] - a[2]) * (b[2] - a[2]));
}

BOOL frtubo_lee(fr_buffer_t *buf, void *registro, const fr_contexto_elem_t *ctx)
{
    frtubo_t *t = (frtubo_t *)registro;
    // The order of the reads is the file layout and must match graba and the size in tam_fichero.
    // valor_nulo has no place in the file.
    fr_lee_punto(t->origen, buf);
    fr_lee_punto(t->extremo, buf);
    t->rugosidad = fr_lee_double(buf);
    t->longitud_manual = fr_lee_double(buf);
    t->diametro = fr_lee_double(buf);
    t->viscosidad = fr_lee_double(buf);
    t->valor_nulo = 0.0;
    t->reynolds_limite = fr_lee_double(buf);
    t->incremento_longitud = fr_lee_double(buf);
    const double factor = 1.0 + t->incremento_longitud / 100.0;
    // The percentage applies to whichever length is used: ends 5 apart with an increment of 10
    // give 5.5, and a manual length of 8 gives 8.8. The assertion comes before the manual length
    // is taken, so coincident ends are reported even when one is given.
    t->longitud_resistente = distancia(t->origen, t->extremo) * factor;
    FR_ASERTO_TEXTO(t->longitud_resistente > UMBRAL_LONGITUD, "ES_MAYOR_CERO(*longitud_resistente)");
    if (t->longitud_manual > UMBRAL_LONGITUD) t->longitud_resistente = t->longitud_manual * factor;
    t->area_interior = M_PI * t->diametro * t->diametro / 4.0;
    // Printing comes after the derived values because it shows the resistant length and the area.
    frtubo_imprime(ctx, t);
    fr_amplia_limites_punto(t->origen, ctx);
    fr_amplia_limites_punto(t->extremo, ctx);
    return CIERTO;
}

static void calcula(const void *registro, const fr_contexto_elem_t *ctx)
{
    const frtubo_t *t = (const frtubo_t *)registro;
    // The stiffness and the end descriptions are separate requests, and either pointer may be
    // null.
    if (ctx->estif != NULL) {
        memset(ctx->estif, 0, 3 * sizeof(double));
        const iter_ant_t *s = ctx->iterAnt;
        FR_ASERTO_TEXTO(s != NULL, "(iterAnt) != NULL");
        if (s != NULL)
            frtubo_estif(t->area_interior, t->diametro, t->longitud_resistente, t->rugosidad, t->viscosidad,
                         FACTOR_LAMINAR, t->reynolds_limite, iterant_iteracion_actual(s), iterant_valor(s, 1, 0),
                         iterant_valor(s, 1, 1), iterant_valor(s, 2, 0), iterant_valor(s, 2, 1), ctx->estif);
    }
    if (ctx->descripciones != NULL) {
        // Description 0 is the origin and 1 the extremity, the same order as the variable indices
        // passed to iterant_valor above.
        fr_coord_extremo_red(&ctx->descripciones[0], t->origen);
        fr_coord_extremo_red(&ctx->descripciones[1], t->extremo);
    }
}

BOOL frtubo_lee_carga(fr_buffer_t *buf, const void *registro, fr_carga_t *carga, const fr_contexto_elem_t *ctx)
{
    (void)registro;
    return fr_red_lee_carga(buf, FR_TUBO, carga, ctx);
}

static void aplica_carga(const void *registro, const fr_carga_t *carga, const fr_contexto_elem_t *ctx)
{
    (void)registro;
    fr_red_aplica_carga(carga, ctx);
}

static BOOL graba(fr_buffer_t *buf, const void *registro)
{
    const frtubo_t *t = (const frtubo_t *)registro;
    fr_escribe_punto(t->origen, buf);
    fr_escribe_punto(t->extremo, buf);
    fr_escribe_double(t->rugosidad, buf);
    fr_escribe_double(t->longitud_manual, buf);
    fr_escribe_double(t->diametro, buf);
    fr_escribe_double(t->viscosidad, buf);
    fr_escribe_double(t->reynolds_limite, buf);
    fr_escribe_double(t->incremento_longitud, buf);
    return CIERTO;
}

static BOOL graba_carga(fr_buffer_t *buf, const void *registro, const fr_carga_t *carga)
{
    (void)registro;
    return fr_red_graba_carga(buf, carga);
}

// The reader asserts ends that coincide.
static BOOL comprueba_grabar(const void *registro, const fr_carga_t *cargas, uint32_t num_cargas)
{
    const frtubo_t *t = (const frtubo_t *)registro;
    // This repeats the reader's expression, so a manual length does not excuse coincident ends.
    // Written as a negated comparison, it also refuses a length that is not a number.
    if (!(distancia(t->origen, t->extremo) * (1.0 + t->incremento_longitud / 100.0) > UMBRAL_LONGITUD)) return FALSO;
    return fr_red_comprueba_cargas(FR_TUBO, cargas, num_cargas);
}

static int32_t tam_fichero(const void *registro)
{
    (void)registro;
    // Two points of three doubles and six scalars, 96 bytes; the derived fields are not stored.
    return 12 * 8;
}

static int32_t tam_carga(const void *registro, const fr_carga_t *carga)
{
    (void)registro;
    (void)carga;
    // A 2-byte code and one 8-byte double, whatever the load.
    return 10;
}

static void desplaza(void *registro, double dx, double dy, double dz)
{
    frtubo_t *t = (frtubo_t *)registro;
    const double d[3] = {dx, dy, dz};
    // Both ends move by the same vector, so the derived length and area stay valid.
    for (int i = 0; i < 3; i++) t->origen[i] += d[i], t->extremo[i] += d[i];
}

void frtubo_imprime(const fr_contexto_elem_t *ctx, const frtubo_t *t)
{
    fr_imprime_linea(ctx, "Tubo para instalaciones de agua");
    fr_imprime_linea(ctx, "\tRug.Absoluta=%10.5f,  Longitud manual=%10.5f, Diametro=%10.5f\t", t->rugosidad,
                     t->longitud_manual, t->diametro);
    fr_imprime_linea(ctx, "\tOrigen =(%12.8f, %12.8f, %12.8f)", t->origen[0], t->origen[1], t->origen[2]);
    fr_imprime_linea(ctx, "\tExtremo=(%12.8f, %12.8f, %12.8f)", t->extremo[0], t->extremo[1], t->extremo[2]);
    fr_imprime_linea(ctx, "\tLongitud=%12.8fg,  A=%10.5f\t", t->longitud_resistente, t->area_interior);
}

// The entries are positional and must follow the order of fr_tipo_elem_t. The static functions
// above are reached only through this table.
const fr_tipo_elem_t frtubo_tipo = {
    FR_TUBO, "frtubo", 2, 1, sizeof(frtubo_t), frtubo_lee, calcula, frtubo_lee_carga, aplica_carga, graba,
    graba_carga, tam_fichero, tam_carga, comprueba_grabar, NULL, NULL, desplaza, NULL,
};
