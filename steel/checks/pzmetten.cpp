// pzmetten.cpp - the member check of a steel member (pzmetten.h).
#define MODULO_FUENTE "pzmetten (PIEZAMET)"

#include "pzmetten.h"

#include <atomic>
#include <cmath>

#include "acerolam.h"
#include "cantovar.h"
#include "cartela.h"
#include "compconf.h"
#include "compmet.h"
#include "compmet2.h"
#include "compmet3.h"
#include "datmater.h"
#include "defperf.h"
#include "dlginfo.h"
#include "modmetal.h"
#include "plataban.h"
#include "presilla.h"
#include "pzmetopr.h"
#include "rigalma.h"
#include "separvar.h"
#include "serperf.h"
#include "soldlong.h"
#include "uniongen.h"
#include "veassert.h"

namespace {

// A value of DatMater.normaAceroLam. It selects the slenderness limit in pzmetten_material and
// counts among the rolled codes in con_comprobacion.
const int NORMA_REAE = 5;
// profile data kinds
const int D_H = 0, D_B = 1, D_E = 2, D_E1 = 3, D_CY = 20, D_A = 13, D_IY = 14, D_IZ = 15, D_IT = 16, D_IA = 17;
// These numbers are the keys given to pzmetopr_dato_real, so they must match its numbering. The
// data come in metres, and callers scale by power: lengths by 100, areas by 1e4, inertias by 1e8
// and D_IA by 1e12. An area of 0.01 m2 becomes 100 cm2.
const int D_ESP = 6, D_BH = 7, D_BV = 8, D_LADO = 26, D_DT = 27, D_EV = 28, D_EH = 29, D_D = 30;
const int D_B1 = 4, D_B2 = 5, D_CZ = 21, D_ALA = 23, D_IMIN = 25, D_ES = 37, D_EI = 38;
const int D_AI = 32, D_BI = 33, D_HP = 34, D_ANG = 31, D_R = 9, D_RIG = 10, D_RIG1 = 11, D_RIG2 = 12, D_RH = 35, D_RV = 36;

// Shared by the whole program and not reset here, so the notice appears once per run however many
// members lack a check.
std::atomic<bool> s_avisado{false};

void no_disponible(void) { pzmetten_aviso_no_disponible(); }

// The simple rolled I under MV-103 or REAE: its catalogue values to the
// I check by its plates.
int16_t doble_te_laminada(const miembro_metalico_t *pieza, const array_t *series, const compmet_contexto_t &c,
                          double *razon, int *error, int *pesima)
{
    const double h = pzmetopr_dato_real(pieza, series, D_H) * 100.0, b = pzmetopr_dato_real(pieza, series, D_B) * 100.0;
    const double tw = pzmetopr_dato_real(pieza, series, D_E) * 100.0;
    const double tf = pzmetopr_dato_real(pieza, series, D_E1) * 100.0;
    const double A = pzmetopr_dato_real(pieza, series, D_A) * 1e4;
    const double Iy = pzmetopr_dato_real(pieza, series, D_IY) * 1e8, Iz = pzmetopr_dato_real(pieza, series, D_IZ) * 1e8;
    const double It = pzmetopr_dato_real(pieza, series, D_IT) * 1e8, Iw = pzmetopr_dato_real(pieza, series, D_IA) * 1e12;
    // The shape must leave a web between the flanges and every property must be positive. The
    // negated form also rejects NaN. On failure razon and error keep the values the caller set.
    if (!(h > 2.0 * tf && tf > 0.0 && tw > 0.0 && b > tw && A > 0.0 && Iy > 0.0 && Iz > 0.0 && It > 0.0 && Iw > 0.0)) {
        ERROR_INTERNO();   // a profile without its section values
        return 0;
    }
    return compmet_comprueba_doble_te_laminada(h, b, tw, tf, A, Iy, Iz, It, Iw, &c, razon, error, pesima);
}

// Two rolled channels welded into one section along their length.
bool canales_soldados(const miembro_metalico_t *pieza)
{
    // An intermittent weld does not count: such a pair is sent to the checks by chords, or has
    // none, because its two halves do not act as one section between welds.
    return pieza->sold_longit != NULL && pieza->sold_longit->continua;
}

// The shapes and members whose check is built: the simple rolled and
// welded I, the variable-depth I, the box, the tube and the solids, two
// rolled channels welded toe to toe or back to back or closed by flange
// plates, the simple rolled channel, the single rolled angles, the rolled
// and welded T, half a rolled I and the welded I with unequal flanges.
bool separados(const miembro_metalico_t *pieza)
{
    const uint16_t tipo = pieza->perfil->tipo_perfil, p = pieza->tipo_pieza;
    if (tipo == DEFPERF_DOBLETE_LAMINADA)
        return p == PIEZAMET_DOBLE_EN_CAJON_CON_PRESILLAS || p == PIEZAMET_DOBLE_EN_CAJON_CON_UNION_GENERICA;
    if (tipo == DEFPERF_CANAL_LAMINADA)
        return p == PIEZAMET_DOBLE_EN_CAJON_CON_PRESILLAS || p == PIEZAMET_DOBLE_EN_CAJON_CON_UNION_GENERICA ||
               p == PIEZAMET_DOBLE_EN_I_CON_PRESILLAS || p == PIEZAMET_DOBLE_EN_I_CON_UNION_GENERICA;
    return false;
}

// Under LRFD 86 and NBR 8800: the simple I (rolled, welded, variable
// depth), box, tube and solid bars, the channel, two channels welded back to
// back (an I) or toe to toe or closed by plates (boxes) and the pairs apart.
bool con_comprobacion_lrfd(const miembro_metalico_t *pieza)
{
    // Called from con_comprobacion for the shapes it does not treat separately under these codes.
    // Adding a shape here also requires a branch in por_forma, whose default raises an internal
    // error.
    const uint16_t tipo = pieza->perfil->tipo_perfil, p = pieza->tipo_pieza;
    if (separados(pieza)) return true;
    // Plates close the box by themselves, so they need no weld test, while the two welded
    // arrangements need a continuous weld.
    if (tipo == DEFPERF_CANAL_LAMINADA)
        return p == PIEZAMET_SIMPLE || p == PIEZAMET_DOBLE_EN_CAJON_CON_PLATABANDA ||
               ((p == PIEZAMET_DOBLE_EN_I_SOLDADO || p == PIEZAMET_DOBLE_EN_CAJON_SOLDADO) && canales_soldados(pieza));
    return p == PIEZAMET_SIMPLE && (tipo == DEFPERF_DOBLETE_LAMINADA || tipo == DEFPERF_DOBLETE_ARMADA ||
                                    tipo == DEFPERF_DOBLETE_CANTO_INTERIOR_VARIABLE ||
                                    tipo == DEFPERF_CAJON_ARMADO ||
                                    tipo == DEFPERF_TUBO_CIRCULAR_ARMADO || tipo == DEFPERF_PLETINA_LAMINADA ||
                                    tipo == DEFPERF_CUADRADO_MACIZO_LAMINADO || tipo == DEFPERF_REDONDO_MACIZO_LAMINADO);
}

// Two cold-formed channels toe to toe or two angles at opposite corners,
// welded along the member: a box.
bool caja_conformada(const miembro_metalico_t *pieza)
{
    // Complement of pareja_conformada for the same arrangement: with a continuous weld the two
    // profiles are one box, and without it they are two chords. The two predicates must keep
    // opposite weld tests, or a member would match both or neither.
    const uint16_t t = pieza->perfil->tipo_perfil;
    return pieza->tipo_pieza == PIEZAMET_DOBLE_EN_CAJON_SOLDADO && canales_soldados(pieza) &&
           (t == DEFPERF_CANAL_SIMPLE_CONFORMADO || t == DEFPERF_CANAL_RIGIDIZADO_CONFORMADO ||
            t == DEFPERF_ANGULAR_SIMETRICO_CONFORMADO || t == DEFPERF_ANGULAR_CONFORMADO);
}

// Two cold-formed profiles checked as a pair, chord by chord: channels
// toe to toe or back to back, the channels with a web stiffener toe to toe
// (or closed into a box by plates), angles in a T or a U.
bool pareja_conformada(const miembro_metalico_t *pieza)
{
    // A true result sends the member to conformados_por_cordones, so each arrangement accepted
    // here needs its case there.
    const uint16_t p = pieza->tipo_pieza;
    switch (pieza->perfil->tipo_perfil) {
    case DEFPERF_CANAL_SIMPLE_CONFORMADO:
    case DEFPERF_CANAL_RIGIDIZADO_CONFORMADO:
        return (p == PIEZAMET_DOBLE_EN_CAJON_SOLDADO && !canales_soldados(pieza)) ||
               p == PIEZAMET_DOBLE_EN_CAJON_CON_PRESILLAS || p == PIEZAMET_DOBLE_EN_CAJON_CON_UNION_GENERICA ||
               p == PIEZAMET_DOBLE_EN_I_SOLDADO || p == PIEZAMET_DOBLE_EN_I_CON_PRESILLAS ||
               p == PIEZAMET_DOBLE_EN_I_CON_UNION_GENERICA;
    case DEFPERF_CANAL_TECNOSTEEL_CONFORMADO:
        // The welded box is accepted with any weld, since caja_conformada does not include this
        // profile. The weld is looked at later, when choosing between the closed box and the two
        // chords.
        return p == PIEZAMET_DOBLE_EN_CAJON_SOLDADO || p == PIEZAMET_DOBLE_EN_CAJON_CON_PLATABANDA ||
               p == PIEZAMET_DOBLE_EN_CAJON_CON_PRESILLAS || p == PIEZAMET_DOBLE_EN_CAJON_CON_UNION_GENERICA;
    case DEFPERF_ANGULAR_SIMETRICO_CONFORMADO:
    case DEFPERF_ANGULAR_CONFORMADO:
        if ((p == PIEZAMET_DOBLE_EN_CAJON_SOLDADO && !canales_soldados(pieza)) ||
            p == PIEZAMET_DOBLE_EN_CAJON_CON_UNION_GENERICA)
            return true;
        // Plain angles not accepted as a box can still form a T, a U or a cross, the same
        // arrangements as the stiffened angles below.
        [[fallthrough]];
    case DEFPERF_ANGULAR_SIMETRICO_RIGIDIZADO_CONFORMADO:
    case DEFPERF_ANGULAR_RIGIDIZADO_CONFORMADO:
        // Stiffened angles have no welded box here: for them such a member ends in a false result.
        return p == PIEZAMET_DOBLE_EN_T_SOLDADO || p == PIEZAMET_DOBLE_EN_T_CON_UNION_GENERICA ||
               p == PIEZAMET_DOBLE_EN_U_CON_UNION_GENERICA || p == PIEZAMET_DOBLE_EN_CRUZ_CON_UNION_GENERICA;
    default: return false;
    }
}

// The single cold-formed profiles whose sections are discretised for the
// AISI and MV-110 checks.
bool conformado_con_comprobacion(const miembro_metalico_t *pieza)
{
    // Pairs go first because the switch below accepts nothing but simple members; after it, a pair
    // would be refused by its tipo_pieza.
    if (caja_conformada(pieza) || pareja_conformada(pieza)) return true;
    switch (pieza->perfil->tipo_perfil) {
    case DEFPERF_CANAL_SIMPLE_CONFORMADO:
    case DEFPERF_CANAL_RIGIDIZADO_CONFORMADO:
    case DEFPERF_ZETA_SIMPLE_CONFORMADO:
    case DEFPERF_ZETA_RIGIDIZADA_CONFORMADO:
    case DEFPERF_ANGULAR_SIMETRICO_CONFORMADO:
    case DEFPERF_ANGULAR_CONFORMADO:
    case DEFPERF_ANGULAR_SIMETRICO_RIGIDIZADO_CONFORMADO:
    case DEFPERF_ANGULAR_RIGIDIZADO_CONFORMADO:
    case DEFPERF_OMEGA_SIMPLE_CONFORMADO:
    case DEFPERF_OMEGA_INCLINADA_SIMPLE_CONFORMADO:
    case DEFPERF_OMEGA_INCLINADA_RIGIDIZADA_CONFORMADO:
    case DEFPERF_CANAL_TECNOSTEEL_CONFORMADO:
    case DEFPERF_TUBO_RECTANGULAR_CONFORMADO:
    case DEFPERF_TUBO_CUADRADO_CONFORMADO:
    case DEFPERF_TUBO_CIRCULAR_CONFORMADO:
    case DEFPERF_OMEGA_ANCHO_TOTAL_CONFORMADO: return pieza->tipo_pieza == PIEZAMET_SIMPLE;
    default: return false;
    }
}

// Tells whether por_forma has a branch for the member under the code in force. The order matters:
// cold-formed first, then the general list of the two LRFD codes, then the shapes common to the
// rolled codes.
bool con_comprobacion(const miembro_metalico_t *pieza)
{
    const uint16_t tipo = pieza->perfil->tipo_perfil;
    if (defperf_familia_tipo_perfil(tipo) == DATMATER_CONFORMADO) return conformado_con_comprobacion(pieza);
    // Four of the code numbers form two groups by method, 2 and 4, and 3 and 6. Numbers 1 and 5
    // are tested one by one below.
    const bool lrfd = DatMater.normaAceroLam == 2 || DatMater.normaAceroLam == 4;
    const bool asd = DatMater.normaAceroLam == 3 || DatMater.normaAceroLam == 6;
    // the angle, the T and the unequal I have their check under every rolled code
    const bool espanyola = DatMater.normaAceroLam == 1 || DatMater.normaAceroLam == NORMA_REAE || lrfd || asd;
    if (lrfd && tipo != DEFPERF_ANGULAR_SIMETRICO_LAMINADO && tipo != DEFPERF_ANGULAR_LAMINADO &&
        tipo != DEFPERF_TE_LAMINADA && tipo != DEFPERF_TE_ARMADA && tipo != DEFPERF_DOBLETE_ASIMETRICA_ARMADA &&
        !(tipo == DEFPERF_DOBLETE_LAMINADA && (pieza->tipo_pieza == PIEZAMET_MEDIO_PERFIL_EN_T ||
                                               pieza->tipo_pieza == PIEZAMET_SIMPLE_CON_CARTELAS)))
        return con_comprobacion_lrfd(pieza);
    if (separados(pieza)) return true;
    if (tipo == DEFPERF_DOBLETE_LAMINADA &&
        (pieza->tipo_pieza == PIEZAMET_MEDIO_PERFIL_EN_T || pieza->tipo_pieza == PIEZAMET_SIMPLE_CON_CARTELAS))
        return espanyola;
    // The welded T is accepted with either kind of weld; por_forma then treats a continuous one as
    // a single T and the other as two angles.
    if (tipo == DEFPERF_ANGULAR_SIMETRICO_LAMINADO || tipo == DEFPERF_ANGULAR_LAMINADO)
        return espanyola && (pieza->tipo_pieza == PIEZAMET_SIMPLE || pieza->tipo_pieza == PIEZAMET_DOBLE_EN_T_SOLDADO ||
                             pieza->tipo_pieza == PIEZAMET_DOBLE_EN_T_CON_UNION_GENERICA);
    if (tipo == DEFPERF_TE_LAMINADA || tipo == DEFPERF_TE_ARMADA || tipo == DEFPERF_DOBLETE_ASIMETRICA_ARMADA)
        return espanyola && pieza->tipo_pieza == PIEZAMET_SIMPLE;
    // From here on the code number is not tested. pzmetten_comprobacion_construida asks separately
    // whether the rolled code in force is built.
    if (tipo == DEFPERF_CANAL_LAMINADA)
        return pieza->tipo_pieza == PIEZAMET_SIMPLE ||
               pieza->tipo_pieza == PIEZAMET_DOBLE_EN_CAJON_CON_PLATABANDA ||
               ((pieza->tipo_pieza == PIEZAMET_DOBLE_EN_CAJON_SOLDADO ||
                 pieza->tipo_pieza == PIEZAMET_DOBLE_EN_I_SOLDADO) &&
                canales_soldados(pieza));
    return pieza->tipo_pieza == PIEZAMET_SIMPLE &&
           (tipo == DEFPERF_DOBLETE_LAMINADA || tipo == DEFPERF_DOBLETE_ARMADA ||
            tipo == DEFPERF_DOBLETE_CANTO_INTERIOR_VARIABLE || tipo == DEFPERF_CAJON_ARMADO ||
            tipo == DEFPERF_TUBO_CIRCULAR_ARMADO || tipo == DEFPERF_PLETINA_LAMINADA ||
            tipo == DEFPERF_CUADRADO_MACIZO_LAMINADO || tipo == DEFPERF_REDONDO_MACIZO_LAMINADO);
}

// The battens' plate: a series of flat plates gives its strongest plate
// (the largest t c^2; c the plate's width along the member), generic
// battens none (canto 0).
compmet2_presillas_t chapa_presillas(const miembro_metalico_t *pieza, const array_t *series)
{
    // All zeros is the answer for no plate, and the callers pass it on as it is. It is returned
    // for missing or generic battens, a series index out of range and a series that is not of flat
    // plates.
    compmet2_presillas_t r{0.0, 0.0, 0.0};
    const presilla_t *p = pieza->presillas;
    if (p == NULL || p->tipo_presilla != PRESILLA_DE_SERIE_PLATABANDAS || series == NULL ||
        p->indice_serie >= arr_GetNumElementos(series))
        return r;
    const serie_t *serie = (const serie_t *)arr_GetPuntero(series, p->indice_serie);
    if (serie == NULL || serie->tipo_perfil != DEFPERF_PLETINA_LAMINADA) return r;
    // a flat plate's width and thickness (m)
    const uint16_t ic = (uint16_t)defperf_indice_tipo_dato_real(DEFPERF_PLETINA_LAMINADA, D_LADO);
    const uint16_t it = (uint16_t)defperf_indice_tipo_dato_real(DEFPERF_PLETINA_LAMINADA, D_ESP);
    for (uint16_t i = 0; i < serperf_num_perfiles(serie); i++) {
        const double c = serperf_dato_real(serie, i, ic) * 100.0, t = serperf_dato_real(serie, i, it) * 100.0;
        // Compares t c^2: a plate of 10 x 1 cm gives 100 and beats one of 8 x 1.5 cm with 96.
        // Starting from zero, the first valid plate is always taken, and on a tie the earlier one
        // stays.
        if (c > 0.0 && t > 0.0 && t * c * c > r.espesor * r.canto * r.canto) {
            r.canto = c;
            r.espesor = t;
        }
    }
    // The plate's own steel, which may differ from the member's. It is set even when the series
    // held no valid plate, so canto, not fy, tells whether there is one.
    r.fy = acerolam_limite_elastico_kp_cm2(p->indice_acero);
    return r;
}

// Two rolled I or channels apart at the member's separation, with battens
// or a generic link: checked chord by chord.
int16_t separados_por_cordones(const miembro_metalico_t *pieza, const array_t *series, double L, double x,
                               const compmet_contexto_t &c, double *razon, int *error, int *pesima)
{
    // Reads a length datum and turns it from metres to centimetres, the unit of the wrappers.
    auto cm = [&](int k) { return pzmetopr_dato_real(pieza, series, k) * 100.0; };
    const uint16_t p = pieza->tipo_pieza;
    const double h = cm(D_H), b = cm(D_B), tw = cm(D_E), tf = cm(D_E1);
    const double A = pzmetopr_dato_real(pieza, series, D_A) * 1e4;
    const double Iy = pzmetopr_dato_real(pieza, series, D_IY) * 1e8, Iz = pzmetopr_dato_real(pieza, series, D_IZ) * 1e8;
    const double It = pzmetopr_dato_real(pieza, series, D_IT) * 1e8, Iw = pzmetopr_dato_real(pieza, series, D_IA) * 1e12;
    // Taken at the position x because the separation may vary along the member; the check
    // therefore holds for that section.
    const double s = separvar_separacion_en_posicion(pieza, L, x) * 100.0;
    double espaciado = 0.0;
    compmet2_presillas_t chapa{0.0, 0.0, 0.0};
    if (p == PIEZAMET_DOBLE_EN_CAJON_CON_PRESILLAS || p == PIEZAMET_DOBLE_EN_I_CON_PRESILLAS) {
        // A return of 0 here leaves ratio and error at the values of the caller, so the member
        // gets neither a pass nor an error code.
        if (!presilla_separacion(pieza, series, &espaciado)) return 0;   // warned: no spacing to check with
        espaciado *= 100.0;
        chapa = chapa_presillas(pieza, series);
    } else {
        espaciado = uniongen_distancia_enlaces(pieza, series, L) * 100.0;
    }
    // Chords can only be checked between ties at a known distance. The negated test stops zero,
    // negative and NaN spacings before they reach the wrappers.
    if (!(espaciado > 0.0)) {
        ASERTO_TEXTO(FALSO, "espaciado > 0");   // ties declared without a spacing
        return 0;
    }
    if (pieza->perfil->tipo_perfil == DEFPERF_DOBLETE_LAMINADA)
        return compmet2_comprueba_doble_te(s, espaciado, h, b, tw, tf, A, Iy, Iz, It, Iw, &c, razon, error, pesima,
                                           &chapa);
    const int16_t enfrentadas =
        p == PIEZAMET_DOBLE_EN_CAJON_CON_PRESILLAS || p == PIEZAMET_DOBLE_EN_CAJON_CON_UNION_GENERICA ? 1 : 0;
    return compmet2_comprueba_doble_canal(enfrentadas, s, espaciado, h, b, tw, tf, A, Iy, Iz, It, Iw, cm(D_CY), &c,
                                          razon, error, pesima, &chapa);
}

// Two cold-formed profiles as a pair (pareja_conformada): the separation
// at the position checked and the ties' spacing, in cm.
int16_t conformados_por_cordones(const miembro_metalico_t *pieza, const array_t *series, double L, double x,
                                 const compmet_contexto_t &c, double *razon, int *error, int *pesima)
{
    auto cm = [&](int k) { return pzmetopr_dato_real(pieza, series, k) * 100.0; };
    const uint16_t p = pieza->tipo_pieza, t = pieza->perfil->tipo_perfil;
    const double e = cm(D_ESP), r = cm(D_R);
    double s = 0.0, espaciado = 0.0;
    compmet2_presillas_t chapa{0.0, 0.0, 0.0};
    // Without a separation record the profiles touch, so s stays 0.
    if (pieza->separacion != NULL) s = separvar_separacion_en_posicion(pieza, L, x) * 100.0;
    if (p == PIEZAMET_DOBLE_EN_CAJON_CON_PRESILLAS || p == PIEZAMET_DOBLE_EN_I_CON_PRESILLAS) {
        if (!presilla_separacion(pieza, series, &espaciado)) return 0;   // warned: no spacing to check with
        espaciado *= 100.0;
        chapa = chapa_presillas(pieza, series);
    } else if (pieza->union_generica != NULL) {
        // A welded pair without ties skips both branches and keeps a spacing of 0.
        espaciado = uniongen_distancia_enlaces(pieza, series, L) * 100.0;
    }
    // A spacing of zero is an error just when battens or a link are declared. For a pair joined by
    // welds alone it is a legitimate value and goes on to the wrapper.
    if ((pieza->presillas != NULL || pieza->union_generica != NULL) && !(espaciado > 0.0)) {
        ASERTO_TEXTO(FALSO, "espaciado > 0");   // ties declared without a spacing
        return 0;
    }
    // ties at the program's own spacing (compconf.h: AISI brings it within its limit)
    const BOOL automatica = (pieza->presillas != NULL && pieza->presillas->separacion_automatica) ||
                                    (pieza->union_generica != NULL && pieza->union_generica->tipo == UNIONGEN_AUTOMATICA)
                                ? CIERTO
                                : FALSO;
    // toe to toe (flag 1) or back to back (0)
    const int16_t enfrentadas = p == PIEZAMET_DOBLE_EN_CAJON_SOLDADO || p == PIEZAMET_DOBLE_EN_CAJON_CON_PRESILLAS ||
                                        p == PIEZAMET_DOBLE_EN_CAJON_CON_UNION_GENERICA ||
                                        p == PIEZAMET_DOBLE_EN_U_CON_UNION_GENERICA
                                    ? 1
                                    : 0;
    // Each case passes the dimensions its section needs. The cases must cover the profile types
    // accepted by pareja_conformada, because the default is an internal error.
    switch (t) {
    case DEFPERF_CANAL_SIMPLE_CONFORMADO:
        return compmet2_comprueba_doble_canal_conformada(enfrentadas, s, espaciado, cm(D_H), cm(D_B), e, r, &c, razon,
                                                         error, pesima, &chapa, automatica);
    case DEFPERF_CANAL_RIGIDIZADO_CONFORMADO:
        return compmet2_comprueba_doble_canal_rigidizada(enfrentadas, s, espaciado, cm(D_H), cm(D_B), cm(D_RIG), e, r,
                                                         &c, razon, error, pesima, &chapa, automatica);
    case DEFPERF_CANAL_TECNOSTEEL_CONFORMADO:
        // Plates or a continuous weld close the section, which is then checked as one box with its
        // plates' thickness, 0 when there are none. The remaining arrangements go on as two
        // chords.
        if (p == PIEZAMET_DOBLE_EN_CAJON_CON_PLATABANDA ||
            (p == PIEZAMET_DOBLE_EN_CAJON_SOLDADO && canales_soldados(pieza)))
            return compmet3_comprueba_cajon_platabandas(
                pieza->sold_longit != NULL && pieza->sold_longit->continua ? 1 : 0, s,
                p == PIEZAMET_DOBLE_EN_CAJON_CON_PLATABANDA ? plataban_espesor(pieza) * 100.0 : 0.0, cm(D_H), cm(D_HP),
                cm(D_BI), cm(D_AI), cm(D_B), cm(D_RIG), e, r, &c, razon, error, pesima);
        return compmet2_comprueba_doble_canal_rigidizadores_intermedios(enfrentadas, s, espaciado, cm(D_H), cm(D_HP),
                                                                        cm(D_BI), cm(D_AI), cm(D_B), cm(D_RIG), e, r,
                                                                        &c, razon, error, pesima, &chapa, automatica);
    case DEFPERF_ANGULAR_SIMETRICO_CONFORMADO:
    case DEFPERF_ANGULAR_CONFORMADO: {
        // An equal angle stores a single leg, D_ALA, and an unequal one two, D_BV and D_BH.
        // Reading the wrong pair would ask for data that the profile type does not carry.
        const bool igual = t == DEFPERF_ANGULAR_SIMETRICO_CONFORMADO;
        const double a = igual ? cm(D_ALA) : cm(D_BV), b = igual ? cm(D_ALA) : cm(D_BH);
        // at opposite corners of a box (a closed box when the legs face
        // each other) or heel to heel in a cross
        if (p == PIEZAMET_DOBLE_EN_CAJON_SOLDADO || p == PIEZAMET_DOBLE_EN_CAJON_CON_UNION_GENERICA ||
            p == PIEZAMET_DOBLE_EN_CRUZ_CON_UNION_GENERICA)
            return compmet2_comprueba_angulares_en_cajon(p == PIEZAMET_DOBLE_EN_CRUZ_CON_UNION_GENERICA ? 0 : 1, s,
                                                         espaciado, a, b, e, r, &c, razon, error, pesima);
        // With the box and the cross already returned, enfrentadas is 1 for the U and 0 for the T.
        return compmet2_comprueba_doble_angular_conformado(enfrentadas, s, espaciado, a, b, e, r, &c, razon, error,
                                                           pesima);
    }
    case DEFPERF_ANGULAR_SIMETRICO_RIGIDIZADO_CONFORMADO:
    case DEFPERF_ANGULAR_RIGIDIZADO_CONFORMADO: {
        const bool igual = t == DEFPERF_ANGULAR_SIMETRICO_RIGIDIZADO_CONFORMADO;
        const double a = igual ? cm(D_ALA) : cm(D_BV), b = igual ? cm(D_ALA) : cm(D_BH);
        // The lips follow the legs: one value serves both in the equal angle, while la belongs to
        // the vertical leg and lb to the horizontal one in the unequal angle.
        const double la = igual ? cm(D_RIG) : cm(D_RV), lb = igual ? cm(D_RIG) : cm(D_RH);
        if (p == PIEZAMET_DOBLE_EN_CRUZ_CON_UNION_GENERICA)
            return compmet2_comprueba_angulares_rigidizados_en_cajon(s, espaciado, a, b, la, lb, e, r, &c, razon,
                                                                     error, pesima);
        // No batten plate is passed for angles, since their arrangements are welded or joined by a
        // generic link.
        return compmet2_comprueba_doble_angular_rigidizado(enfrentadas, s, espaciado, a, b, la, lb, e, r, &c, razon,
                                                           error, pesima);
    }
    default: ERROR_INTERNO(); return 0;
    }
}

// The member's shape to its wrapper, the profile's data and the values of
// its attributes in cm (L and x, the member's length and the position
// checked, in m).
int16_t por_forma(const miembro_metalico_t *pieza, const array_t *series, double L, double x,
                  const compmet_contexto_t &c, double *razon, int *error, int *pesima)
{
    auto cm = [&](int k) { return pzmetopr_dato_real(pieza, series, k) * 100.0; };
    const double *rig = pieza->rigid_alma != NULL ? rigalma_separacion(pieza->rigid_alma) : NULL;
    // The paired members must leave before the switches, which look at the profile type and would
    // otherwise check some pairs as a single profile.
    if (separados(pieza)) return separados_por_cordones(pieza, series, L, x, c, razon, error, pesima);
    if (pareja_conformada(pieza)) return conformados_por_cordones(pieza, series, L, x, c, razon, error, pesima);
    if (caja_conformada(pieza)) {
        const uint16_t t = pieza->perfil->tipo_perfil;
        const double e = cm(D_ESP), r = cm(D_R);
        // Two channels toe to toe make a tube as deep as one of them and twice its flange in
        // width. Lips are not passed on, as the box is described by its outer walls alone.
        if (t == DEFPERF_CANAL_SIMPLE_CONFORMADO || t == DEFPERF_CANAL_RIGIDIZADO_CONFORMADO)
            return compmet_comprueba_cajon_conformado(cm(D_H), 2.0 * cm(D_B), e, r, &c, razon, error, pesima);
        const bool igual = t == DEFPERF_ANGULAR_SIMETRICO_CONFORMADO;
        const double a = igual ? cm(D_ALA) : cm(D_BV), b = igual ? cm(D_ALA) : cm(D_BH);
        // Each angle's leg ends against the other angle, so the side is a leg plus one thickness.
        // Legs of 10 and e = 0.3 make a box of 10.3 by 10.3.
        return compmet_comprueba_cajon_conformado(a + e, b + e, e, r / 2.0, &c, razon, error, pesima);
    }
    // First the cold-formed single profiles, each of which returns. Any other type falls out
    // through the default to the second switch, for rolled, built-up and solid shapes.
    switch (pieza->perfil->tipo_perfil) {
    case DEFPERF_CANAL_SIMPLE_CONFORMADO:
        return compmet_comprueba_canal_conformada(cm(D_H), cm(D_B), cm(D_ESP), cm(D_R), &c, razon, error, pesima);
    case DEFPERF_CANAL_RIGIDIZADO_CONFORMADO:
        return compmet_comprueba_canal_rigidizada_conformada(cm(D_H), cm(D_B), cm(D_RIG), cm(D_ESP), cm(D_R), &c,
                                                             razon, error, pesima);
    case DEFPERF_ZETA_SIMPLE_CONFORMADO:
        return compmet_comprueba_zeta_conformada(cm(D_H), cm(D_B1), cm(D_B2), cm(D_ESP), cm(D_R), &c, razon, error,
                                                 pesima);
    case DEFPERF_ZETA_RIGIDIZADA_CONFORMADO:
        return compmet_comprueba_zeta_rigidizada_conformada(cm(D_H), cm(D_B1), cm(D_B2), cm(D_RIG1), cm(D_RIG2),
                                                            cm(D_ESP), cm(D_R), &c, razon, error, pesima);
    case DEFPERF_ANGULAR_SIMETRICO_CONFORMADO:
        // The equal angle uses the wrapper of the unequal one with the same leg twice.
        return compmet_comprueba_angular_conformado(cm(D_ALA), cm(D_ALA), cm(D_ESP), cm(D_R), &c, razon, error, pesima);
    case DEFPERF_ANGULAR_CONFORMADO:
        return compmet_comprueba_angular_conformado(cm(D_BV), cm(D_BH), cm(D_ESP), cm(D_R), &c, razon, error, pesima);
    case DEFPERF_ANGULAR_SIMETRICO_RIGIDIZADO_CONFORMADO:
        return compmet_comprueba_angular_rigidizado_conformado(cm(D_ALA), cm(D_ALA), cm(D_RIG), cm(D_RIG), cm(D_ESP),
                                                               cm(D_R), &c, razon, error, pesima);
    case DEFPERF_TUBO_RECTANGULAR_CONFORMADO:
        return compmet_comprueba_cajon_conformado(cm(D_BV), cm(D_BH), cm(D_ESP), cm(D_R), &c, razon, error, pesima);
    case DEFPERF_TUBO_CUADRADO_CONFORMADO:
        return compmet_comprueba_cajon_conformado(cm(D_ALA), cm(D_ALA), cm(D_ESP), cm(D_R), &c, razon, error, pesima);
    case DEFPERF_TUBO_CIRCULAR_CONFORMADO:
        return compmet_comprueba_tubo_conformado(cm(D_DT), cm(D_ESP), &c, razon, error, pesima);
    case DEFPERF_CANAL_TECNOSTEEL_CONFORMADO:
        return compmet_comprueba_canal_rigidizadores_intermedios(cm(D_H), cm(D_HP), cm(D_BI), cm(D_AI), cm(D_B),
                                                                 cm(D_RIG), cm(D_ESP), cm(D_R), &c, razon, error,
                                                                 pesima);
    case DEFPERF_OMEGA_SIMPLE_CONFORMADO:
        return compmet_comprueba_omega_conformada(cm(D_H), cm(D_B), cm(D_RIG), cm(D_ESP), cm(D_R), &c, razon, error,
                                                  pesima);
    case DEFPERF_OMEGA_INCLINADA_SIMPLE_CONFORMADO:
        // D_ANG is an angle, not a length, so it is read directly and must not go through cm.
        return compmet_comprueba_omega_inclinada_conformada(cm(D_H), cm(D_B), cm(D_RIG),
                                                            pzmetopr_dato_real(pieza, series, D_ANG), cm(D_ESP),
                                                            cm(D_R), &c, razon, error, pesima);
    case DEFPERF_OMEGA_INCLINADA_RIGIDIZADA_CONFORMADO:
        return compmet_comprueba_omega_rigidizada_conformada(cm(D_H), cm(D_B1), cm(D_B2), cm(D_RIG),
                                                             pzmetopr_dato_real(pieza, series, D_ANG), cm(D_ESP),
                                                             cm(D_R), &c, razon, error, pesima);
    case DEFPERF_OMEGA_ANCHO_TOTAL_CONFORMADO:
        return compmet_comprueba_omega_curvada_conformada(cm(D_H), cm(D_B), cm(D_RIG), cm(D_BH), cm(D_ESP), cm(D_R), &c,
                                                          razon, error, pesima);
    case DEFPERF_ANGULAR_RIGIDIZADO_CONFORMADO:
        return compmet_comprueba_angular_rigidizado_conformado(cm(D_BV), cm(D_BH), cm(D_RV), cm(D_RH), cm(D_ESP),
                                                               cm(D_R), &c, razon, error, pesima);
    default: break;
    }
    // Reads a datum with the factor of its power: 1e4 for an area, 1e8 for an inertia, 1e12 for
    // D_IA.
    auto real = [&](int k, double f) { return pzmetopr_dato_real(pieza, series, k) * f; };
    switch (pieza->perfil->tipo_perfil) {
    case DEFPERF_DOBLETE_LAMINADA:
        if (pieza->tipo_pieza == PIEZAMET_MEDIO_PERFIL_EN_T)   // half the I: a T of depth h / 2
            return compmet_comprueba_te_armada(cm(D_H) / 2.0, cm(D_B), cm(D_E), cm(D_E1), &c, razon, error, pesima);
        if (pieza->tipo_pieza == PIEZAMET_SIMPLE_CON_CARTELAS) {
            // the haunches' depths at the position checked
            double cs = 0.0, ci = 0.0;
            // Depths at x in metres, scaled in the call. They are added to the I's data rather
            // than merged into its height, because the wrapper receives the profile and the
            // haunches separately.
            cartela_cantos_en_punto(pieza, series, L, x, &cs, &ci, NULL);
            return compmet3_comprueba_doble_te_cartelas(cm(D_H), cm(D_B), cm(D_E), cm(D_E1), cs * 100.0, ci * 100.0,
                                                        real(D_A, 1e4), real(D_IY, 1e8), real(D_IZ, 1e8),
                                                        real(D_IT, 1e8), real(D_IA, 1e12), &c, razon, error, pesima);
        }
        return doble_te_laminada(pieza, series, c, razon, error, pesima);
    case DEFPERF_ANGULAR_SIMETRICO_LAMINADO:
    case DEFPERF_ANGULAR_LAMINADO: {
        const bool igual = pieza->perfil->tipo_perfil == DEFPERF_ANGULAR_SIMETRICO_LAMINADO;
        // An equal angle repeats its leg, its centroid distance and its inertia for the second
        // axis, so one set of calls serves both types.
        const double bv = igual ? cm(D_ALA) : cm(D_BV), bh = igual ? cm(D_ALA) : cm(D_BH), e = cm(D_ESP);
        const double cy = cm(D_CY), cz = igual ? cy : cm(D_CZ), Iy = real(D_IY, 1e8);
        const double Iz = igual ? Iy : real(D_IZ, 1e8), A = real(D_A, 1e4), Imin = real(D_IMIN, 1e8);
        const double It = real(D_IT, 1e8);
        switch (pieza->tipo_pieza) {
        case PIEZAMET_DOBLE_EN_T_SOLDADO:
            // welded along their length: a T of flange 2 bh by e and web 2 e
            if (pieza->sold_longit != NULL && pieza->sold_longit->continua)
                return compmet_comprueba_te_armada(bv, 2.0 * bh, 2.0 * e, e, &c, razon, error, pesima);
            // With an intermittent weld the angles touch and have no tie distance, so separation
            // and spacing are both 0.
            return compmet2_comprueba_doble_angular(0.0, 0.0, bv, bh, e, cy, cz, A, Iy, Iz, Imin, It, &c, razon,
                                                    error, pesima);
        case PIEZAMET_DOBLE_EN_T_CON_UNION_GENERICA:
            // Both distances are converted to centimetres; the separation is the one at x and the
            // spacing comes from the link over the length L.
            return compmet2_comprueba_doble_angular(separvar_separacion_en_posicion(pieza, L, x) * 100.0,
                                                    uniongen_distancia_enlaces(pieza, series, L) * 100.0, bv, bh, e,
                                                    cy, cz, A, Iy, Iz, Imin, It, &c, razon, error, pesima);
        default:
            return compmet_comprueba_angular_laminado(bv, bh, e, cy, cz, A, Iy, Iz, Imin, It, &c, razon, error,
                                                      pesima);
        }
    }
    case DEFPERF_TE_LAMINADA:
        return compmet_comprueba_te_laminada(cm(D_H), cm(D_B), cm(D_E), cm(D_E1), real(D_A, 1e4), real(D_IY, 1e8),
                                             real(D_IZ, 1e8), real(D_IT, 1e8), cm(D_CZ), &c, razon, error, pesima);
    case DEFPERF_TE_ARMADA:
        return compmet_comprueba_te_armada(cm(D_H), cm(D_B), cm(D_E), cm(D_E1), &c, razon, error, pesima);
    case DEFPERF_DOBLETE_ASIMETRICA_ARMADA:
        // Each flange has its own width and thickness, D_B1 with D_ES and D_B2 with D_EI; crossing
        // the pairs would change the section without any error.
        return compmet_comprueba_doble_te_asimetrica(cm(D_H), cm(D_E), cm(D_B1), cm(D_ES), cm(D_B2), cm(D_EI), rig,
                                                     &c, razon, error, pesima);
    case DEFPERF_DOBLETE_ARMADA:
        return compmet_comprueba_doble_te_armada(cm(D_H), cm(D_B), cm(D_E), cm(D_E1), rig, &c, razon, error, pesima);
    case DEFPERF_DOBLETE_CANTO_INTERIOR_VARIABLE: {
        // the depth at the position checked: both flanges and the inner web
        const double h = 2.0 * cm(D_E1) + cantovar_canto_en_posicion(pieza, L, x) * 100.0;
        return compmet_comprueba_doble_te_armada(h, cm(D_B), cm(D_E), cm(D_E1), rig, &c, razon, error, pesima);
    }
    case DEFPERF_CANAL_LAMINADA: {
        const double h = cm(D_H), e = cm(D_E), b = cm(D_B), e1 = cm(D_E1);
        switch (pieza->tipo_pieza) {
        case PIEZAMET_SIMPLE: {
            const double A = pzmetopr_dato_real(pieza, series, D_A) * 1e4;
            const double Iy = pzmetopr_dato_real(pieza, series, D_IY) * 1e8;
            const double Iz = pzmetopr_dato_real(pieza, series, D_IZ) * 1e8;
            const double It = pzmetopr_dato_real(pieza, series, D_IT) * 1e8, cy = cm(D_CY);
            const double Iw = pzmetopr_dato_real(pieza, series, D_IA) * 1e12;
            // Besides positive values, the centroid must lie inside the flange width. A negated
            // test, so that NaN data fail as well.
            if (!(h > 2.0 * e1 && e1 > 0.0 && e > 0.0 && b > e1 && A > 0.0 && Iy > 0.0 && Iz > 0.0 && It > 0.0 &&
                  cy > 0.0 && cy < b)) {
                ERROR_INTERNO();   // a profile without its section values
                return 0;
            }
            return compmet_comprueba_canal_laminada(h, b, e, e1, A, Iy, Iz, It, Iw, cy, &c, razon, error, pesima);
        }
        case PIEZAMET_DOBLE_EN_CAJON_SOLDADO:   // toe to toe: a box 2 b wide
            // The webs of the two channels are the box's vertical walls, each e thick, and the two
            // flanges in line form each horizontal wall.
            return compmet_comprueba_cajon(h, e, 2.0 * b, e1, NULL, &c, razon, error, pesima);
        case PIEZAMET_DOBLE_EN_I_SOLDADO:   // back to back: an I of flanges 2 b and web 2 e
            // The two webs in contact work as one of double thickness, and each flange pair as one
            // 2 b wide. No stiffeners are passed.
            return compmet_comprueba_doble_te_armada(h, 2.0 * b, 2.0 * e, e1, NULL, &c, razon, error, pesima);
        case PIEZAMET_DOBLE_EN_CAJON_CON_PLATABANDA: {
            // toe to toe at a separation s closed by plates tp: a box 2 b + s
            // wide whose horizontal plates weigh plates and flanges by area
            const double s = separvar_separacion_en_posicion(pieza, L, x) * 100.0;
            // The thickness spreads the area of the two flanges and of the plate over the gap
            // across the width B. With b = 8, s = 4, e1 = 1.2 and tp = 0.5, B = 20 and the wall is
            // (2 + 19.2) / 20 = 1.06 cm. With s = 0 it is e1.
            const double tp = plataban_espesor(pieza) * 100.0, B = 2.0 * b + s;
            return compmet_comprueba_cajon(h, e, B, (tp * s + 2.0 * e1 * b) / B, NULL, &c, razon, error, pesima);
        }
        default: ERROR_INTERNO(); return 0;
        }
    }
    case DEFPERF_CAJON_ARMADO:
        return compmet_comprueba_cajon(cm(D_BV), cm(D_EV), cm(D_BH), cm(D_EH), rig, &c, razon, error, pesima);
    case DEFPERF_TUBO_CIRCULAR_ARMADO: return compmet_comprueba_tubo(cm(D_DT), cm(D_ESP), &c, razon, error, pesima);
    case DEFPERF_PLETINA_LAMINADA: return compmet_comprueba_rectangulo(cm(D_LADO), cm(D_ESP), &c, razon, error, pesima);
    case DEFPERF_CUADRADO_MACIZO_LAMINADO:
        // A solid square is a rectangle with equal sides.
        return compmet_comprueba_rectangulo(cm(D_LADO), cm(D_LADO), &c, razon, error, pesima);
    case DEFPERF_REDONDO_MACIZO_LAMINADO: return compmet_comprueba_redondo(cm(D_D), &c, razon, error, pesima);
    // Reached when con_comprobacion accepts a type that has no case here, so the two must be
    // extended together.
    default: ERROR_INTERNO(); return 0;
    }
}

}  // namespace

// Also called from the MV-110 check when a section's layout is not available, so both paths share
// one notice.
void pzmetten_aviso_no_disponible(void)
{
    // exchange sets the flag and returns its former value in one step, so when several threads
    // arrive together just one of them shows the notice.
    if (!s_avisado.exchange(true))
        error_muestra_o_retiene([](const char *t) { di_DlogInfo("%s", t); }, "Opci\xA2n no disponible en esta versi\xA2n");
}

// Callback that stands in front of the caller's one for a member turned by 90 degrees. It expects
// valid output pointers, as it reads back what the inner callback wrote. Axial force, torsion and
// the increment flag pass unchanged.
void pzmetten_esfuerzos_traspuestos(const void *datos, int i, double *axil, double *cortante_y, double *cortante_z,
                                    double *torsor, double *flector_y, double *flector_z, int16_t *incremento)
{
    ASERTO_PUNTERO(datos);
    if (datos == NULL) return;
    const pzmetten_traspuesta_t *t = (const pzmetten_traspuesta_t *)datos;
    t->fuerzas(t->datos, i, axil, cortante_y, cortante_z, torsor, flector_y, flector_z, incremento);
    // The y values are saved before being overwritten. Shears (3, 5) become (5, -3), and the
    // moments turn the same way; without the copies both components would end up from the z value.
    const double vy = *cortante_y, my = *flector_y;
    *cortante_y = *cortante_z;
    *cortante_z = -vy;
    *flector_y = *flector_z;
    *flector_z = -my;
}

// Answers without running any check, so it can be asked beforehand. pzmetten_comprueba_pieza uses
// the same answer to choose between por_forma and the notice.
BOOL pzmetten_comprobacion_construida(const miembro_metalico_t *pieza)
{
    if (pieza == NULL || pieza->perfil == NULL) return FALSO;
    const bool norma = defperf_familia_tipo_perfil(pieza->perfil->tipo_perfil) == DATMATER_CONFORMADO
                           ? modmetal_norma_conformada_construida()
                           : modmetal_norma_laminada_construida();
    // The arrangement's range is tested before con_comprobacion looks at it, and a code that is
    // not built settles the answer at once.
    return norma && pieza->tipo_pieza < PIEZAMET_NUM_TIPOS && con_comprobacion(pieza) ? CIERTO : FALSO;
}

// Expects a member with a profile, as neither is tested for null. For rolled steel the yield
// stress comes from the steel index, the other values are fixed, and the slenderness limit is 180
// under REAE and 200 otherwise.
BOOL pzmetten_material(const miembro_metalico_t *pieza, uint16_t indice_acero, double *fy, double *E, double *G,
                       double *esbeltez_limite)
{
    const int familia = defperf_familia_tipo_perfil(pieza->perfil->tipo_perfil);
    if (familia == DATMATER_CONFORMADO) {
        ASERTO(indice_acero < DatMater.numAcerosPerfilConf);
        // The assert reports and this line protects the table access. On FALSO the outputs are
        // left untouched, and pzmetten_comprueba_pieza then skips the check.
        if (indice_acero >= DatMater.numAcerosPerfilConf || DatMater.aceroPerfilConf == NULL) return FALSO;
        // Cold-formed steels carry their own E and Poisson ratio, from which G = E / (2 (1 + nu)):
        // 2100000 and 0.3 give about 807692. valor_norma serves here as the slenderness limit.
        const acero_perfil_conf_t &a = DatMater.aceroPerfilConf[indice_acero];
        *fy = a.fy;
        *E = a.E;
        *G = a.E / ((a.nu + 1.0) * 2.0);
        *esbeltez_limite = a.valor_norma;
        return CIERTO;
    }
    *fy = acerolam_limite_elastico_kp_cm2(indice_acero);
    *E = 2100000.0;
    *G = 2100000.0 / (2.0 * (1.0 + 0.3));
    *esbeltez_limite = DatMater.normaAceroLam == NORMA_REAE ? 180.0 : 200.0;
    return CIERTO;
}

// Validates the member, finds its material, prepares the context in centimetres and leaves the
// check to por_forma. The result is 1 for a member that complies; 0 covers both a failed check and
// one not made, so the error code and the ratio must be read with it.
int16_t pzmetten_comprueba_pieza(const miembro_metalico_t *pieza, const array_t *series, double longitud_pieza,
                                 double punto_barra, int16_t traspuesta, uint16_t indice_acero, double Lxy, double Lxz,
                                 double cmy, double cmz, double lsup, double linf, double cbsup, double cbinf,
                                 uint16_t n, const void *datos, pzmetten_fuerzas_t fuerzas, int16_t *resultado,
                                 double *razon_maxima, int *codigo_error, int *combinacion_pesima)
{
    // These values reach the outputs whenever a test below stops the check: result 0, ratio 0, no
    // error code and combination 0.
    double razon = 0.0;
    int error = 0, pesima = 0;
    int16_t r = 0;
    ASERTO_PUNTERO(pieza);
    ASERTO_PUNTERO(fuerzas);
    if (pieza != NULL && pieza->perfil != NULL && fuerzas != NULL) {
        const uint16_t tipo = pieza->perfil->tipo_perfil;
        double fy = 0, E = 0, G = 0, lim = 0;
        // The types are checked against their ranges first, since the later functions choose their
        // branch by them.
        if (tipo >= DEFPERF_NUM_TIPOS_PERFIL || pieza->tipo_pieza >= PIEZAMET_NUM_TIPOS) {
            ERROR_INTERNO();
        } else if (!pzmetstr_verifica_pieza(pieza) || !pzmetstr_verifica_pieza_con_series(pieza, series)) {
            ASERTO_TEXTO(FALSO, "pzmetstr_verifica_pieza_con_series(pieza, series_perfiles)");
        } else if (tipo == DEFPERF_PERFIL_GENERICO || tipo == DEFPERF_REDONDO_MACIZO_GENERICO ||
                   tipo == DEFPERF_RECTANGULO_MACIZO_GENERICO) {
            ERROR_INTERNO();   // a generic profile has no check
        } else if (pzmetten_material(pieza, indice_acero, &fy, &E, &G, &lim)) {
            // Lives on this function's stack and the context keeps a pointer to it, which is valid
            // because por_forma is called in the same block. It must not be stored for later use.
            pzmetten_traspuesta_t par{datos, fuerzas};
            const void *d = datos;
            pzmetten_fuerzas_t f = fuerzas;
            // Only the value 1 turns the forces. Lengths, moment coefficients and lateral data go
            // into the context as received, so the caller must give them for the turned axes.
            if (traspuesta == 1) {
                d = &par;
                f = pzmetten_esfuerzos_traspuestos;
            }
            if (pzmetten_comprobacion_construida(pieza)) {
                // Filled by position, so the order must follow the fields of compmet_contexto_t.
                // The two buckling lengths and the two lateral lengths are converted to
                // centimetres, while the coefficients have no unit and pass as they are.
                const compmet_contexto_t c{fy,    E,     G,     lim,   Lxy * 100.0,  Lxz * 100.0,  cmy, cmz,
                                           lsup * 100.0, linf * 100.0, cbsup, cbinf, n, d, f};
                r = por_forma(pieza, series, longitud_pieza, punto_barra, c, &razon, &error, &pesima);
            }
            else
                no_disponible();
        }
    }
    // Written on every path, whichever test stopped the check, and each pointer may be null.
    // resultado repeats the returned value.
    if (resultado != NULL) *resultado = r;
    if (razon_maxima != NULL) *razon_maxima = razon;
    if (codigo_error != NULL) *codigo_error = error;
    if (combinacion_pesima != NULL) *combinacion_pesima = pesima;
    return r;
}
