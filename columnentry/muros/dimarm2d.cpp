// dimarm2d.cpp - tie arrangements and node reinforcement of a wall piece
// (see dimarm2d.h).
#define MODULO_FUENTE "dimarm2d (ARMADO2D)"
#include "dimarm2d.h"

#include <cmath>
#include <initializer_list>

#include "compar2d.h"
#include "compcrit.h"
#include "obcmbtab.h"
#include "progreso.h"
#include "tpantstr.h"
#include "velkmsg.h"
#include "critarm.h"
#include "datmater.h"
#include "tabrec.h"
#include "veassert.h"

namespace {

// Designs the reinforcement of a wall piece by trial: it walks the tables of vertical and
// horizontal meshes until a pair passes the detailing rules and the checks at the nodes, then
// raises the tie ratio until the transverse check passes. dimarm2d_Dimensiona packs its arguments
// in a diseno_t, and one armado2d_t is carried through both stages. The longitudinal stage must
// come first, because the ties are laid out on the bar spacings it leaves and its error decides
// whether ties are tried. The two reinforcement functions at the end stand apart and work out the
// extra bars that a tension factor asks for.
double diam_mm(const serie_diametros_t *s, uint16_t i) { return i < s->numDiams ? s->diam[i].diametro_mm : 0.0; }
// An index past the series, such as the USHRT_MAX of a face without bars, gives 0. The series
// itself is read without a null test, so it must exist.
double area(const serie_diametros_t *s, uint16_t i) { return i < s->numDiams ? s->diam[i].area_m2 : 0.0; }

// The first usable diameter (list order) larger than `mayor_que` mm; the
// last one when none.
uint16_t primero_mayor(const uint16_t *u, uint16_t n, const serie_diametros_t *s, double mayor_que)
{
    for (uint16_t i = 0; i < n; i++)
        if (diam_mm(s, u[i]) > mayor_que) return u[i];
    // Reads the last element, so n must be at least 1.
    return u[n - 1];
}

// The next larger usable diameter; FALSO when there is none.
BOOL siguiente_mayor(const uint16_t *u, uint16_t n, const serie_diametros_t *s, uint16_t *indDiam)
{
    // The margin steps over entries of the same size, so a repeated diameter cannot hold the
    // caller in place. The search takes the first larger one in list order; that is the next size
    // only when the list ascends.
    const double actual = diam_mm(s, *indDiam);
    for (uint16_t i = 0; i < n; i++)
        if (diam_mm(s, u[i]) > actual + 0.00001) {
            *indDiam = u[i];
            return CIERTO;
        }
    return FALSO;
}

// Never answers NULL, because the texts go straight to %s.
const char *texto(uint16_t n)
{
    const char *t = msg_texto("/usr/VELK/BRALDEN/ARMADO2D", n);
    return t != NULL ? t : "";
}

// Everything one design needs, handed once.
struct diseno_t {
    // dimarm2d_Dimensiona fills this struct by position, so a field added or moved here must be
    // moved there too. The pointers are borrowed for the length of the design. Thickness, width
    // and height are in m and the cover in cm.
    progreso_t *progreso;
    uint16_t nMuro, nPlanta;
    const array_t *nudos;
    double fraccion, espesor, ancho, altura;
    BOOL hayEmpujes;
    uint16_t indHorm;
    const datosCalc_t *datosCalc;
    double recub;
    const serie_diametros_t *serie_V, *serie_T;
    uint16_t indAceroV, indAceroEstr;
    const CoefsComb *coefs;
    const tabla_armado_t *tV, *tH;
    // Indices into serie_T of the diameters allowed for ties.
    const uint16_t *usables;
    uint16_t numUsables;
};

// The five longitudinal flags of the faces at the nodes: vertical right,
// horizontal right, vertical left, horizontal left, concrete.
void comprueba_longitudinal(const diseno_t &d, const armado2d_t *a, BOOL f[5], array_t **cf_longitudinal)
{
    array_t *vd, *hd, *vi, *hi, *h;
    compar2d_comprueba_longitudinal(a, d.datosCalc, d.nudos, d.espesor, d.indAceroV, d.indAceroEstr, d.indHorm,
                                    d.serie_V, d.serie_T, d.recub, d.coefs, &vd, &hd, &vi, &hi, &h);
    compar2d_cumplimiento_longitudinal(d.nudos, vd, hd, vi, hi, h, d.fraccion, &f[0], &f[1], &f[2], &f[3], &f[4],
                                       cf_longitudinal);
    // The five lists belong to this function and end here; the one given through cf_longitudinal
    // passes to the caller, which must destroy it.
    for (array_t *x : {vd, hd, vi, hi, h}) arr_Destruir(x);
}

// Starting index of a symmetric pass: entry 0 if its faces match, else wherever
// tpantstr_siguiente_simetrica leads.
int primera_simetrica(const tabla_armado_t *t)
{
    uint16_t i = 0;
    if (t->numEntradas > 0 && !tpantstr_entrada_simetrica(&t->lista.losas[0])) tpantstr_siguiente_simetrica(t, &i);
    return i;
}

// While no candidate has got past the detailing rules, or in a symmetric pass, the walk goes
// through symmetric entries and clears the inversion, which means nothing when both faces are
// equal. After that it also goes through the entries with their faces exchanged.
void avanza(const tabla_armado_t *t, uint16_t *i, uint16_t *inv, bool simetrico, bool sin_comprobar)
{
    if (simetrico || sin_comprobar) {
        tpantstr_siguiente_simetrica(t, i);
        *inv = 0;
    } else {
        tpantstr_siguiente_con_inversion(t, i, inv);
    }
}

// One pass over both tables; the faces of a is what it leaves; answers the
// error of the pass.
int32_t busca_en_tablas(const diseno_t &d, armado2d_t *a, bool simetrico)
{
    ASERTO(d.tV != NULL && d.tH != NULL && d.tV->numEntradas > 0 && d.tH->numEntradas > 0);
    if (d.tV == NULL || d.tH == NULL) return PANT_SIN_ARMADO_VERTICAL_VALIDO;
    uint16_t iv = simetrico ? primera_simetrica(d.tV) : 0, ih = simetrico ? primera_simetrica(d.tH) : 0;
    uint16_t invV = 0, invH = 0;
    unsigned long prueba = 1;
    // sin_V and sin_H stay true until an entry of their table has got past the detailing rules.
    // They steer avanza and, at the end, tell "no valid entry" from "not enough steel".
    bool sin_V = true, sin_H = true, solo_espesor = false;
    while (iv < d.tV->numEntradas && ih < d.tH->numEntradas) {
        // Cleared on each turn, so after the loop it speaks of the last candidate alone.
        solo_espesor = false;
        if (d.progreso != NULL)
            prg_mensaje_temporal(d.progreso, "%s %lu. %s %lu. %s %lu %s.", texto(122), (unsigned long)d.nMuro + 1,
                                 texto(117), (unsigned long)d.nPlanta + 1, texto(110), prueba,
                                 texto(simetrico ? 120 : 119));
        prueba++;
        // An entry that does not suit the thickness is passed over before a reinforcement is built
        // from it.
        if (!tpantstr_entrada_vale_canto(d.tV, iv, d.espesor)) {
            avanza(d.tV, &iv, &invV, simetrico, sin_V);
            continue;
        }
        if (!tpantstr_entrada_vale_canto(d.tH, ih, d.espesor)) {
            avanza(d.tH, &ih, &invH, simetrico, sin_H);
            continue;
        }
        armado2d_DeTablas(iv, invV ? CIERTO : FALSO, ih, invH ? CIERTO : FALSO, d.tV, d.tH, a);
        // Both checks append to the same list, the vertical one first, so its codes come ahead of
        // the horizontal ones when the main error is picked.
        array_t *e = arr_Crear(0, elem_U_SHORT, 0);
        compcrit_comprueba_vertical(d.espesor, d.ancho, d.altura, d.recub, d.indAceroV, d.indHorm, d.serie_V,
                                    d.serie_T, a, e);
        compcrit_comprueba_horizontal(d.espesor, d.ancho, d.recub, d.serie_V, d.serie_T, d.indAceroV, d.indAceroEstr,
                                      d.indHorm, d.hayEmpujes, a, e);
        if (compcrit_hay_errores_en_criterios(e)) {
            const uint16_t c = compcrit_error_principal(e);
            arr_Destruir(e);
            ASERTO(c < COMPCRIT_NUM_CODIGOS);
            // Codes 4, 28 and 29 end the search at once with their own error; the others move one
            // table on.
            const int32_t error = c == 4 ? PANT_ARMADO_NO_CABE
                                  : c == 28 ? PANT_CUANTIA_MAXIMA_VERTICAL
                                  : c == 29 ? PANT_CUANTIA_MAXIMA_HORIZONTAL
                                            : PANT_NO_ERROR;
            if (error != PANT_NO_ERROR) return error;
            if (compcrit_es_error_vertical(c)) {
                avanza(d.tV, &iv, &invV, simetrico, sin_V);
            } else {
                avanza(d.tH, &ih, &invH, simetrico, sin_H);
                // With the vertical codes ahead in the list, a main error that is not vertical
                // means the vertical entry raised none before it. From here the vertical table is
                // walked with inversions too, and running out of it no longer reports a lack of
                // valid entries.
                sin_V = false;
            }
            continue;
        }
        arr_Destruir(e);
        BOOL f[5];
        comprueba_longitudinal(d, a, f, NULL);
        sin_V = sin_H = false;
        if (f[0] && f[1] && f[2] && f[3] && f[4]) {
            // An asymmetric entry 0 is not accepted even when it passes: the walk moves to the
            // next symmetric entry and checks again. The same follows for the horizontal table,
            // and a table whose index has left 0 is not held back by this test.
            if (!simetrico && iv == 0 && !tpantstr_entrada_simetrica(&d.tV->lista.losas[0])) {
                tpantstr_siguiente_simetrica(d.tV, &iv);
                invV = 0;
                continue;
            }
            if (!simetrico && ih == 0 && !tpantstr_entrada_simetrica(&d.tH->lista.losas[0])) {
                tpantstr_siguiente_simetrica(d.tH, &ih);
                invH = 0;
                continue;
            }
            return PANT_NO_ERROR;
        }
        // When the concrete fails, all four steel flags are cleared so that both tables move on.
        // solo_espesor first notes whether the steel alone was enough, so that running out of
        // entries is then reported as a lack of thickness.
        if (!f[4]) {
            solo_espesor = f[0] && f[1] && f[2] && f[3];
            f[0] = f[1] = f[2] = f[3] = FALSO;
        }
        if (!simetrico) {
            // A failing flag asks for the factor 1.05 and a passing one for 0.9: with only the
            // right vertical steel short, the call gets 1.05, 0.9, 0.9, 0.9. After a concrete
            // failure all four are 1.05.
            tpantstr_aumenta_armado(d.tV, d.tH, d.serie_V, d.serie_T, &iv, &invV, &ih, &invH, f[0] ? 0.9 : 1.05,
                                    f[1] ? 0.9 : 1.05, f[2] ? 0.9 : 1.05, f[3] ? 0.9 : 1.05);
        } else {
            // One symmetric entry serves both faces, so a failure on either side moves the table.
            // At least one of the four flags is false by now, so some table is stepped on each
            // such turn.
            if (!f[0] || !f[2]) avanza(d.tV, &iv, &invV, true, false);
            if (!f[1] || !f[3]) avanza(d.tH, &ih, &invH, true, false);
        }
    }
    // The vertical table is looked at first, so its error wins when both have run out.
    if (iv >= d.tV->numEntradas)
        return sin_V ? PANT_SIN_ARMADO_VERTICAL_VALIDO
                     : (solo_espesor ? PANT_ESPESOR_INSUFICIENTE : PANT_ARMADO_VERTICAL_INSUFICIENTE);
    return sin_H ? PANT_SIN_ARMADO_HORIZONTAL_VALIDO
                 : (solo_espesor ? PANT_ESPESOR_INSUFICIENTE : PANT_ARMADO_HORIZONTAL_INSUFICIENTE);
}

// Runs a free search and, if it succeeds with unequal faces and a percentage above 0.0001 is
// given, a symmetric one. The symmetric result stays if its steel exceeds the free one by no more
// than that percentage: areas of 20 and 22 differ by 10 %, kept with a limit of 10 and dropped
// with 8.
void diseno_longitudinal(const diseno_t &d, armado2d_t *a, double porcentaje_simetrico)
{
    a->error = busca_en_tablas(d, a, false);
    if (a->error != PANT_NO_ERROR || porcentaje_simetrico <= 0.0001 || armado2d_LadosIguales(&a->caraIzq, &a->caraDer))
        return;
    // Copies, because the second search overwrites the faces of a even when it fails. Its error is
    // not stored, so the success of the first search stands.
    const cara2d_t izq = a->caraIzq, der = a->caraDer;
    const double A1 = armado2d_AreaTotal(d.serie_V, d.serie_T, &izq, &der);
    if (busca_en_tablas(d, a, true) != PANT_NO_ERROR) {
        a->caraIzq = izq, a->caraDer = der;
        return;
    }
    const double A2 = armado2d_AreaTotal(d.serie_V, d.serie_T, &a->caraIzq, &a->caraDer);
    if (A2 > A1 && (A2 - A1) * 100.0 / A1 > porcentaje_simetrico) a->caraIzq = izq, a->caraDer = der;
}

// Raises the tie ratio q until the transverse check passes, laying out the ties again for each
// value. An error already in the record is kept; a new one is written only over PANT_NO_ERROR.
void diseno_transversal(const diseno_t &d, armado2d_t *a)
{
    if (d.progreso != NULL)
        prg_mensaje_temporal(d.progreso, "%s %lu. %s %lu. %s.", texto(122), (unsigned long)d.nMuro + 1, texto(117),
                             (unsigned long)d.nPlanta + 1, texto(121));
    // Cleared before the early return, so a record without designed ties does not carry old
    // values.
    a->numRamas = 0;
    a->indDiamTrans = 0;
    a->sepHTrans = a->sepVTrans = 0.0;
    if (a->error == PANT_SIN_ARMADO_VERTICAL_VALIDO || a->error == PANT_SIN_ARMADO_HORIZONTAL_VALIDO ||
        a->error == PANT_ARMADO_NO_CABE)
        return;
    const BOOL obligatorio = critarm_Obligatorio_Armado_Transversal(a->caraDer.indDiamV, a->caraIzq.indDiamV,
                                                                    a->caraDer.separacionV, a->caraIzq.separacionV,
                                                                    d.espesor, d.ancho, d.serie_V);
    const double minima = critarm_Cuantia_Minima_Transversal(d.indAceroEstr, d.indHorm);
    // Ties that are not mandatory start at 0, so the first round checks the piece without any.
    double q = obligatorio ? minima : 0.0;
    BOOL f[5];
    array_t *cf_long = NULL;
    // Done once, before the rounds: they change the ties and leave the faces alone, so the same
    // list serves each transverse check.
    comprueba_longitudinal(d, a, f, &cf_long);
    for (int ronda = 0;; ronda++) {
        if (ronda >= DIMARM2D_MAX_RONDAS) {
            if (a->error == PANT_NO_ERROR) a->error = PANT_IMPOSIBLE_ARMADO_TRANSVERSAL;
            break;
        }
        if (q < 0.00000001) {
            a->numRamas = 0;
            a->indDiamTrans = 0;
            a->sepHTrans = a->sepVTrans = 0.0;
        } else if (!dimarm2d_ArmaduraTransversal(d.usables, d.numUsables, d.serie_V, d.serie_T, d.indAceroV,
                                                 d.indAceroEstr, &a->caraIzq, &a->caraDer, q, d.espesor, d.ancho,
                                                 &a->indDiamTrans, &a->numRamas, &a->sepHTrans, &a->sepVTrans)) {
            if (a->error == PANT_NO_ERROR) a->error = PANT_IMPOSIBLE_ARMADO_TRANSVERSAL;
            break;
        }
        array_t *co, *tr;
        compar2d_comprueba_transversal(a, d.nudos, d.espesor, d.indHorm, d.datosCalc, d.recub, d.serie_V, d.serie_T,
                                       d.indAceroEstr, d.coefs, &co, &tr);
        BOOL cumple_tr = FALSO, cumple_co = FALSO;
        compar2d_cumplimiento_transversal(d.nudos, cf_long, tr, co, d.fraccion, &cumple_tr, &cumple_co);
        arr_Destruir(co);
        arr_Destruir(tr);
        // Ends the rounds, since a concrete failure is treated as a lack of thickness and not as a
        // lack of ties.
        if (!cumple_co) {
            if (a->error == PANT_NO_ERROR) a->error = PANT_ESPESOR_INSUFICIENTE;
            break;
        }
        if (cumple_tr) break;
        // The first step goes from nothing to the least ratio and the later ones add 5 %: with a
        // minimum of 0.001 the values are 0, 0.001, 0.00105, 0.0011025.
        q = q < 0.00000000001 ? minima : q * 1.05;
        if (!(q > 0.0)) {   // no least ratio to start from: nothing can raise it
            if (a->error == PANT_NO_ERROR) a->error = PANT_IMPOSIBLE_ARMADO_TRANSVERSAL;
            break;
        }
    }
    // The ways out of the loop are breaks, so the list is released here whatever the outcome.
    if (cf_long != NULL) arr_Destruir(cf_long);
}

}   // namespace

armado2d_t *dimarm2d_Dimensiona(progreso_t *progreso, uint16_t nMuro, uint16_t nPlanta, const array_t *nudos,
                                double fraccion, double espesor_m, double ancho_m, double altura_m, BOOL hayEmpujes,
                                uint16_t indHorm, const datosCalc_t *datosCalc, double recub,
                                const serie_diametros_t *serie_V, const serie_diametros_t *serie_T, uint16_t indAceroV,
                                uint16_t indAceroEstr, const CoefsComb *coefs, const tabla_armado_t *tablaPantV,
                                const tabla_armado_t *tablaPantH, double porcentaje_simetrico,
                                const uint16_t *diamUtilizables, uint16_t numDiamsEstr)
{
    ASERTO(numDiamsEstr > 0);
    // The order must be that of the fields of diseno_t.
    const diseno_t d{progreso, nMuro,   nPlanta, nudos,     fraccion,  espesor_m, ancho_m,    altura_m,
                     hayEmpujes, indHorm, datosCalc, recub,   serie_V,   serie_T,   indAceroV,  indAceroEstr,
                     coefs,    tablaPantV, tablaPantH, diamUtilizables, numDiamsEstr};
    armado2d_t *a = armado2d_Crea();
    diseno_longitudinal(d, a, porcentaje_simetrico);
    if (numDiamsEstr > 0) diseno_transversal(d, a);
    else if (a->error == PANT_NO_ERROR) a->error = PANT_IMPOSIBLE_ARMADO_TRANSVERSAL;
    // A face left without bars (no table entry for the thickness) has
    // nothing to check: the record keeps no criterion list and a factor of 0.
    if (a->caraIzq.indDiamV == USHRT_MAX || a->caraIzq.indDiamH == USHRT_MAX || a->caraDer.indDiamV == USHRT_MAX ||
        a->caraDer.indDiamH == USHRT_MAX)
        return a;
    // The six flags are required by the call and dropped; the criterion list and the factor are
    // what the record keeps.
    BOOL f[6];
    if (a->errores_criterios != NULL) arr_Destruir(a->errores_criterios);
    a->errores_criterios = compar2d_comprueba_armado(a, nudos, espesor_m, ancho_m, altura_m, hayEmpujes, indHorm,
                                                     datosCalc, recub, serie_V, serie_T, indAceroV, indAceroEstr, coefs,
                                                     fraccion, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], NULL,
                                                     &a->factor_cumplimiento);
    return a;
}

// Looks for a diameter, legs and spacings that reach the ratio q. The outputs are written only
// when the search loop has run, and then also on failure, where they hold the last layout tried;
// the earlier FALSO returns leave them untouched.
BOOL dimarm2d_ArmaduraTransversal(const uint16_t *u, uint16_t n, const serie_diametros_t *serie_V,
                                  const serie_diametros_t *serie_T, uint16_t indAceroV, uint16_t indAceroEstr,
                                  const cara2d_t *izq, const cara2d_t *der, double q, double espesor_m, double ancho_m,
                                  uint16_t *indDiam, uint16_t *ramas, double *sepHor, double *sepVer)
{
    ASERTO(n > 0 && u != NULL);
    if (n == 0 || u == NULL) return FALSO;
    uint16_t indDiamMax = u[0];
    for (uint16_t i = 1; i < n; i++)
        if (diam_mm(serie_T, u[i]) > diam_mm(serie_T, indDiamMax)) indDiamMax = u[i];
    const double dmin = critarm_Diametro_Minimo_Transversal(serie_V, serie_T, indAceroV, indAceroEstr, der->indDiamV,
                                                            izq->indDiamV, der->indDiamH, izq->indDiamH, espesor_m,
                                                            ancho_m);
    if (diam_mm(serie_T, indDiamMax) < dmin) return FALSO;
    // primero_mayor compares strictly, so 0.1 mm is taken off to let a diameter equal to the
    // minimum in: dmin = 6 accepts the 6 mm bar.
    const uint16_t inicial = primero_mayor(u, n, serie_T, dmin - 0.1);
    // Size up to which a thicker tie is preferred to a closer one: the first above 7.9 mm, or the
    // largest when none exceeds 8.
    const uint16_t indDiamPrueba =
        diam_mm(serie_T, indDiamMax) > 8.0 ? primero_mayor(u, n, serie_T, 7.9) : indDiamMax;
    // Ties sit on bar crossings, so their vertical step is the spacing of the horizontal bars and
    // their horizontal step that of the vertical bars; the crossed names are intended. The wider
    // face sets the step.
    const double incV = fmax(izq->separacionH, der->separacionH), incH = fmax(izq->separacionV, der->separacionV);
    ASERTO(incV >= 0.01 && incV <= 1.0);
    ASERTO(incH >= 0.01 && incH <= 1.0);
    if (!(incV >= 0.01 && incV <= 1.0 && incH >= 0.01 && incH <= 1.0)) return FALSO;
    const BOOL obligatorio = critarm_Obligatorio_Armado_Transversal(der->indDiamV, izq->indDiamV, der->separacionV,
                                                                    izq->separacionV, espesor_m, ancho_m, serie_V);
    const BOOL todas = compcrit_separacion_vertical_excesiva(serie_V, izq, der, espesor_m, ancho_m);
    // Ties join both faces, so their vertical bars must share one spacing.
    if (fabs(izq->separacionV - der->separacionV) > 0.00001) return FALSO;

    uint16_t d = inicial, r = 1;
    // Starts by tying every second bar, or each vertical bar when todas asks for it. With
    // mandatory ties and horizontal bars every 0.15 m, 0.30 exceeds 0.25 and sv starts at 0.15.
    double sh = todas ? incH : 2 * incH, sv = 2 * incV;
    if (obligatorio && sv > 0.25) sv = incV;
    // each step either narrows a spacing, adds a leg (at most two) or moves
    // to a larger diameter of a finite list, so the loop ends
    for (;;) {
        if (armado2d_CuantiaTransversal(serie_T, sv, sh, d, r) >= q) break;
        // The thickness grows first, then the spacings shrink, then a leg is added. With sizes 6,
        // 8 and 10, steps of 0.20 and no obligation: 6 at 0.40 x 0.40, 8 at the same, then sv
        // 0.20, then sh 0.20, then two legs from 6 at 0.40 x 0.40. The branch is empty because
        // siguiente_mayor has already moved d. Comparing indices relies on a series that ascends.
        if (d < indDiamPrueba && d < indDiamMax && siguiente_mayor(u, n, serie_T, &d)) {
        } else if (sh > sv && sh >= 2 * incH - 1e-9) {
            // Narrowed only from two steps or more, so a spacing never drops below one step; the
            // 1e-9 absorbs rounding.
            sh -= incH;
        } else if (sv >= 2 * incV - 1e-9) {
            sv -= incV;
        } else if (sh >= 2 * incH - 1e-9) {
            sh -= incH;
        } else if (r < DIMARM2D_MAX_RAMAS) {
            // A new leg starts again from the thinnest tie and the wide spacings, since the added
            // leg may make those enough.
            r++;
            sh = todas ? incH : 2 * incH;
            sv = 2 * incV;
            d = inicial;
        } else if (!(d < indDiamMax && siguiente_mayor(u, n, serie_T, &d))) {
            break;
        }
    }
    *indDiam = d;
    *ramas = r;
    *sepHor = sh;
    *sepVer = sv;
    return armado2d_CuantiaTransversal(serie_T, sv, sh, d, r) >= q ? CIERTO : FALSO;
}

BOOL dimarm2d_RefuerzoLongitudinal(double factor_tension, const serie_diametros_t *barras,
                                   const tabla_armado_t *tablaPant, uint16_t indDiam, double separacion_actual,
                                   uint16_t *ind, double *sep, double *inc)
{
    ASERTO(separacion_actual >= 0.001 && separacion_actual <= 2.0);
    *ind = DIMARM2D_SIN_REFUERZO;
    *sep = -100.0;
    *inc = 0.0;
    if (!(separacion_actual >= 0.001 && separacion_actual <= 2.0)) return CIERTO;
    *inc = (factor_tension - 1.0) * area(barras, indDiam) / separacion_actual;
    ASERTO(*inc > 0.0);
    const tab_diametros_t *l = tablaPant != NULL ? &tablaPant->diametros : NULL;
    // Takes the first fit, trying three spacings of a diameter before the next diameter, so a thin
    // bar set closer wins over a later one.
    for (uint16_t i = 0; l != NULL && i < l->numDiams; i++)
        for (int k = 1; k <= 3; k++) {
            // Whole fractions of the present spacing keep the added bars in step with the existing
            // ones: 0.20 gives 0.20, 0.10 and 0.067 m.
            const double s = separacion_actual / k;
            if (area(barras, l->indDiam[i]) / s > *inc - 0.00000000001) {
                *ind = l->indDiam[i];
                *sep = s;
                return FALSO;
            }
        }
    return CIERTO;
}

// Same sense of the answer: FALSO means found. ramas_refuerzo and ind are written only then, while
// inc is written whenever the arguments are in range.
BOOL dimarm2d_RefuerzoTransversal(double factor_tension, const serie_diametros_t *barras, const uint16_t *u,
                                  uint16_t n, uint16_t num_ramas, uint16_t indDiam, double sh, double sv,
                                  uint16_t *ramas_refuerzo, uint16_t *ind, double *inc)
{
    ASERTO(num_ramas > 0 && num_ramas < 4);
    ASERTO(sh > 0.0001 && sv > 0.0001);
    ASERTO(factor_tension > 0.99999);
    if (!(num_ramas > 0 && num_ramas < 4 && sh > 0.0001 && sv > 0.0001)) return CIERTO;
    *inc = (factor_tension - 1.0) * num_ramas * area(barras, indDiam) / (sh * sv);
    // Present and added legs together may not exceed three, so nothing can be added here.
    if (num_ramas == 3) return CIERTO;
    // Legs form the outer loop, so one leg of a thicker bar is preferred to two thinner ones. One
    // 8 mm leg with factor 1.5 lacks 0.25 cm2 per tie, and a single 6 mm leg covers it with 0.28.
    for (uint16_t k = 1; k <= 3 - num_ramas; k++)
        for (uint16_t i = 0; i < n; i++)
            if (k * area(barras, u[i]) / (sh * sv) >= *inc) {
                *ramas_refuerzo = k;
                *ind = u[i];
                return FALSO;
            }
    return CIERTO;
}
