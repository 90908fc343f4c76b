// cuanudos.cpp - node reinforcement quantities.
#define MODULO_FUENTE "cuanudos (VESTRIN)"

#include "cuanudos.h"

#include <cmath>
#include <cstdio>

#include "armlosas.h"
#include "armrech.h"
#include "detarmr.h"
#include "losanud.h"
#include "velkio.h"

// The size only has to lose: cuantias_nudo meets -1e10 with fmax and +1e10 with fmin, so the 0 or
// the tension quantity of the opposite case wins.
#define CN_SIN_BARRA 1e10   // an other-face result no bar can cover

static char s_motivo[512] = "";

const char *cn_motivo(void) { return s_motivo; }

BOOL cuantia_seccion(double M, double canto, int caso, double recub_sup, double recub_inf, double *traccion,
                     double *otra)
{
    *traccion = 0.0;
    *otra = 0.0;
    // The negated comparisons make a NaN fail as well. Covers are cm and canto is m, so a 0.30 m
    // slab needs each cover below 30 cm. Bad covers are refused even when M is 0.
    if (!(recub_sup > 0.0 && recub_inf > 0.0) || !(recub_sup < 100.0 * canto) || !(recub_inf < 100.0 * canto)) {
        snprintf(s_motivo, sizeof s_motivo, "recubrimientos superior %g cm e inferior %g cm para un canto de %g m",
                 recub_sup, recub_inf, canto);
        return FALSO;
    }
    if (fabs(M) < 1e-6) return CIERTO;
    const double s = M >= 0.0 ? 1.0 : -1.0;
    // a sagging moment needs no top tension steel, a hogging one no bottom
    if ((caso == CN_CASO_POSITIVO) != (s > 0.0)) return CIERTO;
    float T = 0.0f, C = 0.0f;
    const int tipo = caso == CN_CASO_POSITIVO ? DAR_POSITIVO : DAR_NEGATIVO;
    // The design takes cm and a positive moment: 2.5 t m/m becomes 250000 kg cm on a 100 cm strip.
    // The sign s goes back on the results below.
    if (!dar_armado_seccion(100.0, 100.0 * canto, M * 100000.0 * s, recub_sup, recub_inf, tipo, &T, &C)) {
        snprintf(s_motivo, sizeof s_motivo, "%s", dar_motivo());
        return FALSO;
    }
    const dar_estado_t *d = dar_estado();
    const double fyd = caso == CN_CASO_POSITIVO ? d->darFydP : d->darFydN;
    const double fydOtra = caso == CN_CASO_POSITIVO ? d->darFydN : d->darFydP;
    *traccion = s * T / fyd;
    *otra = caso == CN_CASO_POSITIVO ? CN_SIN_BARRA : -CN_SIN_BARRA;
    // Other-face steel takes the sign of its own face: top steel of the positive case comes out
    // negative, bottom steel of the negative case positive.
    if (C > 0.0f) *otra = C * -s / fydOtra;
    return CIERTO;
}

// a raised to at least r x b in the sense of the face (bottom up, top down)
static void proporcion(double *a, double b, double rD, double rN, BOOL inferior)
{
    // With signo both faces compare as magnitudes. For rD 0.25, a bottom pair 1 and 8 raises the 1
    // to 2, and a top pair -1 and -8 gives -2. Where a needs nothing, rN is used instead, and only
    // if b needs steel on this face.
    const double signo = inferior ? 1.0 : -1.0;
    if (signo * *a > 0.0) {
        if (signo * *a < signo * rD * b) *a = rD * b;
    } else if (signo * b > 0.0 && rN != 0.0) {
        if (signo * *a < signo * rN * b) *a = rN * b;
    }
}

BOOL cuantias_nudo(const double m[4], double canto, double rs, double ri, double rD, double rN, double q[4])
{
    for (int d = 0; d < 2; d++) {   // X then Y
        double t1 = 0, c1 = 0, t2 = 0, c2 = 0;
        if (!cuantia_seccion(m[d], canto, CN_CASO_POSITIVO, rs, ri, &t1, &c1)) return FALSO;
        if (!cuantia_seccion(m[2 + d], canto, CN_CASO_NEGATIVO, rs, ri, &t2, &c2)) return FALSO;
        // Bottom steel must satisfy both cases: tension under the largest moment and the
        // other-face demand under the smallest. The top mirrors it with fmin, its quantities being
        // negative.
        q[d] = fmax(t1, c2);
        q[2 + d] = fmin(c1, t2);
    }
    // Each second call sees the quantity the first may have raised. With X 0, Y 8 and rN 0.1, X
    // becomes 0.8 and Y then stays 8 for any rD up to 10.
    proporcion(&q[0], q[1], rD, rN, CIERTO);
    proporcion(&q[1], q[0], rD, rN, CIERTO);
    proporcion(&q[2], q[3], rD, rN, FALSO);
    proporcion(&q[3], q[2], rD, rN, FALSO);
    return CIERTO;
}

int cuantias_nudos_losa(uint16_t losa, const tablaArm_t *tablaArm, const cn_malla_t *m)
{
    // Slab losa owns nodes [losa + 1] to [losa + 2] - 1 of the table, hence its two extra entries.
    // An empty range is a success with nothing written.
    const uint32_t primero = m->numNudosCont[losa + 1], fin = m->numNudosCont[losa + 2];
    if (fin <= primero) return VS_BIEN;
    const uint16_t mallaabs = (uint16_t)(m->datos->numMallasGrupo[m->grupo] + m->mallaEnGrupo);
    // The sentinel and the bound by losa are tested before duenya indexes DatosLosa. The loop
    // below then demands that each node belongs to losa itself.
    const uint16_t duenya = lc_losa_de_nudo((int32_t)primero);
    if (duenya == LC_SIN_LOSA_NUDO || duenya > losa || !m->DatosLosa[duenya].es_de_la_malla)
        return vs_rechaza(VS_FICHEROS, "malla %u, losa %u: su nudo %u no es de una losa calculada de la malla",
                          (unsigned)mallaabs + 1, (unsigned)losa + 1, (unsigned)primero);
    const vs_datos_losa_t *dl = &m->DatosLosa[losa];
    if (dl->modulo_balasto < 0.0)
        return vs_rechaza(VS_USUARIO, "malla %u, losa %u: m\xA2" "dulo de balasto %g negativo", (unsigned)mallaabs + 1,
                          (unsigned)losa + 1, dl->modulo_balasto);
    const BOOL cimentacion = dl->modulo_balasto > 0.0;
    const double rs = tabarmlo_recubrimiento_superior(tablaArm, m->Reti_o_Losa, cimentacion);
    const double ri = tabarmlo_recubrimiento_inferior(tablaArm, m->Reti_o_Losa, cimentacion);
    // Same range as in cuantia_seccion, tested once here so that the refusal names the option to
    // correct instead of a node.
    if (!(rs > 0.0 && ri > 0.0) || !(rs < 100.0 * dl->canto) || !(ri < 100.0 * dl->canto))
        return vs_rechaza(VS_USUARIO,
                          "malla %u, losa %u: los recubrimientos de las opciones (\"Recubrimiento superior e inferior "
                          "en %s\": %g y %g cm) llegan al canto de %g m",
                          (unsigned)mallaabs + 1, (unsigned)losa + 1,
                          m->Reti_o_Losa == 'R' ? "reticular" : cimentacion ? "losas de cimentaci\xA2n" : "losas normales",
                          rs, ri, dl->canto);
    for (uint32_t k = 0; k < fin - primero; k++) {
        if (lc_losa_de_nudo((int32_t)(primero + k)) != losa)
            return vs_rechaza(VS_FICHEROS, "malla %u, losa %u: el nudo %u es de otra losa", (unsigned)mallaabs + 1,
                              (unsigned)losa + 1, (unsigned)(primero + k));
        double env[6];
        if (!lc_lee_envolventes_nudo(m->env, m->datos, m->grupo, m->mallaEnGrupo, losa, k, env))
            return vs_rechaza(VS_FICHEROS, "malla %u, losa %u, nudo %u: no se leen sus envolventes (LS.env)",
                              (unsigned)mallaabs + 1, (unsigned)losa + 1, (unsigned)k);
        double q[4];
        if (!cuantias_nudo(env, dl->canto, rs, ri, tablaArm->porcentaje_otra_direccion,
                           tablaArm->porcentaje_sin_necesidad, q))
            return vs_rechaza(VS_USUARIO, "malla %u, losa %u, nudo %u: %s", (unsigned)mallaabs + 1, (unsigned)losa + 1,
                              (unsigned)k, s_motivo);
        // a slab's records follow one another in LS.cua: the first and the
        // last are placed (and checked) by the library's writer, the ones
        // between follow the one before, with no seek that would empty the
        // stream's buffer at every node
        const BOOL colocado = k == 0 || k + 1 == fin - primero;
        // The unplaced writes rely on the stream standing just after the previous node, so nothing
        // in this loop may move LS.cua between nodes.
        if (!(colocado ? lc_graba_cuantias_nudo(m->cua, m->datos, m->grupo, m->mallaEnGrupo, losa, k, q)
                       : lc_fwrite_floats(4, q, m->cua->f)))
            return vs_rechaza(VS_FICHEROS, "malla %u, losa %u, nudo %u: no se graban sus cuant\xA1" "as (LS.cua)",
                              (unsigned)mallaabs + 1, (unsigned)losa + 1, (unsigned)k);
    }
    return VS_BIEN;
}
