// iljr.cpp - the beam reinforcement listing, reduced form (iljr.h).
#define MODULO_FUENTE "iljr (UNIDIR)"

#include "iljr.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "defectos.h"
#include "etv.h"
#include "fdl.h"
#include "ilja.h"
#include "iljanot.h"
#include "impresio.h"
#include "laj.h"
#include "vdefobra.h"
#include "veassert.h"

// Entries of the reduced definition.
enum {
    // These numbers index the entries of the definition and are repeated as the cases of
    // iljr_tipos_seccion. Some entries are whole lines, others only formats for one field, which a
    // line function fills first and then passes as a string. A new entry needs its kinds there too
    // and must stay below ILJR_SECCIONES.
    R_PORTICO = 2, R_TRAMO = 3, R_TRAMO_ALAS = 4, R_ARMADO_1 = 6, R_ARMADO_2 = 7, R_ARMADO_TRES_1 = 8,
    R_ARMADO_TRES_2 = 9, R_MOMENTOS = 10, R_CORTANTES = 11, R_MOMENTOS_MAX = 12, R_CORTANTES_MAX = 13,
    R_MOMENTOS_APOYO = 14, R_FORMATO_CORTANTE = 22, R_FORMATO_CORTANTE_MAX = 23, R_CORTANTE_NULO = 24,
    R_SIGNO = 25, R_SUPERIOR = 26, R_MONTAJE = 27, R_INFERIOR = 28, R_BARRA_INFERIOR = 29, R_IZQUIERDA = 30,
    R_BARRA_IZQUIERDA = 31, R_DERECHA = 32, R_BARRA_DERECHA = 33, R_ESTRIBOS = 34, R_ZONA_ESTRIBOS = 35,
    R_PREFIJO = 37, R_MACIZADOS = 38, R_MACIZADO = 40, R_CELOSIAS = 41, R_CELOSIA = 43, R_FORMATO_SIETE = 46,
    R_FORMATO_TRES = 47, R_SIN_ARMADO = 48, R_PRETENSADO = 53, R_LINEA_PRET = 54, R_BARRA_PRET = 55,
    R_FAMILIA_PRET = 56, R_LETRA_CERCOS = 57, R_LETRA_RAMAS = 58, R_PIEL = 59, R_TORSORES = 60,
    R_FORMATO_TORSOR = 61, R_TORSOR_NEGATIVO = 62, R_INFERIOR_CIM = 63, R_IZQUIERDA_CIM = 64,
    R_DERECHA_CIM = 65, R_COMPLEJA = 66
};

// Widths in characters. Buffers are declared one larger for the terminator, and formatea fills the
// field with asterisks when a text does not fit.
#define CAMPO_PUNTO 14   // a point text
#define CAMPO_PARTE 59   // a left or right part, a zone
#define PREFIJO 10

// One letter an argument, in the order of the call: s a string, i an int, d a double. R_TRAMO is
// "issdsiidd" because its call passes span number, two support names, length, section text, two
// dimensions, deflection and ratio. Changing the arguments of a print call means changing its
// string here as well, since the variadic calls are not checked by the compiler.
const char *iljr_tipos_seccion(int16_t n)
{
    switch (n) {
    case 0: return "s";
    case 1: return "is";
    case 21: return "i";
    case R_PORTICO: return "ii";
    case R_TRAMO: return "issdsiidd";
    case R_TRAMO_ALAS: return "issdsiiiidd";
    case R_ARMADO_1: case R_ARMADO_2: case R_ARMADO_TRES_1: case R_ARMADO_TRES_2: return "ssssssssssss";
    // Fourteen doubles are seven pairs of value and position. The form with maxima below has
    // thirteen: seven values and three pairs.
    case R_MOMENTOS: return "dddddddddddddd";
    case R_MOMENTOS_MAX: return "ddddddddddddd";
    case R_MOMENTOS_APOYO: return "dddddddsssss";
    case R_CORTANTES: case R_CORTANTES_MAX: return "sssssssdddd";
    case R_FORMATO_CORTANTE: case R_FORMATO_SIETE: return "dd";
    case R_FORMATO_CORTANTE_MAX: case R_FORMATO_TRES: case R_FORMATO_TORSOR: case R_MACIZADO: return "d";
    // The foundation entries share the kinds of the ordinary ones, so the printing code can choose
    // between them by number and pass the same arguments.
    case R_SUPERIOR: case R_INFERIOR: case R_INFERIOR_CIM: case R_IZQUIERDA: case R_IZQUIERDA_CIM:
    case R_DERECHA: case R_DERECHA_CIM: case R_ESTRIBOS: case R_MACIZADOS: case R_LINEA_PRET: return "sss";
    case R_MONTAJE: return "is";
    case R_BARRA_INFERIOR: case R_BARRA_IZQUIERDA: return "sisd";
    case R_BARRA_DERECHA: return "isds";
    case R_ZONA_ESTRIBOS: return "sid";
    case R_CELOSIAS: return "sis";
    case R_CELOSIA: return "id";
    case R_PRETENSADO: case R_FAMILIA_PRET: return "ss";
    case R_BARRA_PRET: return "isd";
    case R_PIEL: return "iisi";
    case R_TORSORES: return "sssssssddddd";
    default: return NULL;
    }
}

int ilja_abre_reducido(vimpr_salida_t *salida, BOOL sin_negrita)
{
    return ilja_abre_definicion(salida, sin_negrita, "LIR", ILJR_SECCIONES, iljr_tipos_seccion);
}

BOOL ilja_cabecera_grupo_reducido(int16_t nGrupo, const char *nombre_planta, int16_t num_plantas)
{
    return ilja_cabecera(nGrupo, nombre_planta, num_plantas, fdl_lineas_pagina() - 1);
}

/* ---------------------------------------------------------------- texts */

static char s_prefijo[PREFIJO + 1];

// Bounded copy that leaves destino terminated whenever it has room for at least one byte. A null
// src gives an empty text, and a longer one is cut: a buffer of 15 keeps 14 characters.
static void copia(char *destino, size_t tamanyo, const char *src)
{
    if (destino == NULL || tamanyo == 0) return;
    const size_t n = src != NULL ? strnlen(src, tamanyo - 1) : 0;
    if (n > 0) memcpy(destino, src, n);
    destino[n] = '\0';
}

// Entry n's first line formatted into a field of `ancho`: asterisks when
// the text is wider.
static void formatea(char *destino, size_t tamanyo, size_t ancho, int16_t n, ...)
{
    // Starts empty so that a missing entry yields an empty field instead of leftover bytes.
    char t[FDL_MAX_LINEA + 1] = "";
    const char *l = fdl_linea(n, 0);
    if (l != NULL) {
        va_list ap;
        va_start(ap, n);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
        vsnprintf(t, sizeof t, l, ap);   // checked against the entry's kinds on opening
#pragma GCC diagnostic pop
        va_end(ap);
    }
    // A cut number would still read as a plausible value, so the whole field becomes asterisks: 15
    // characters for a width of 14 print as 14 asterisks. The terminator lands inside t because
    // its text is longer than ancho.
    if (strlen(t) > ancho) {
        memset(t, '*', ancho);
        t[ancho] = '\0';
    }
    copia(destino, tamanyo, t);
}

static void texto_seccion(char *destino, size_t tamanyo, int16_t n) { copia(destino, tamanyo, fdl_linea(n, 0)); }

// The text goes through "%s", so a percent sign in a definition line is printed and not taken as a
// format.
static BOOL imprime(const char *texto) { return im_Imprime(NULL, fdl_salida(), "%s", texto); }

// The point nearest x of the seven at i L / 6 (the first of two as near).
static int mas_cercano(double x, double L)
{
    int k = 0;
    // With L = 6 the points lie at 0, 1, ... 6: x = 2.5 is as near to 2 as to 3 and gives 2, while
    // 2.6 gives 3. Positions outside the span give 0 or 6, and L = 0 gives 0, so the result can
    // index the seven-point arrays directly.
    for (int i = 1; i < 7; i++)
        if (std::fabs(x - i * L / 6) < std::fabs(x - k * L / 6)) k = i;
    return k;
}

// Compares magnitudes but returns the value with its sign: -5 and 3 give -5.
static double mayor(double a, double b) { return std::fabs(a) > std::fabs(b) ? a : b; }   // b on a tie

/* ---------------------------------------------------------------- the required reinforcement */

static BOOL linea_armado(int16_t seccion, BOOL tres, const tramo_laj_t *t, const float *R1, const float *R2,
                         const float *G1, const float *P1, const float *G2, const float *P2)
{
    // The reinforcement line is built in two ways. Without tres, the extremes in G1 and G2 are
    // folded into the seven points, each printed with its position. With tres, the points keep the
    // row values alone and five extremes follow as separate texts. Lengths are stored in cm and
    // positions are compared in metres.
    const double L = t->long_cm / 100.0;
    double v[7], pos[7];
    for (int i = 0; i < 7; i++) {
        // R1 and G1 go with fydA, R2 and G2 with fydB. Each value is converted with its own fyd
        // before the two are compared, and the same pairing must hold for the extremes below.
        v[i] = mayor(ilja_valor_armado(R1[i], t->fydA), ilja_valor_armado(R2[i], t->fydB));
        pos[i] = i * L / 6;
    }
    if (!tres)
        for (int k = 0; k < 3; k++) {
            const double g1 = ilja_valor_armado(G1[k], t->fydA), g2 = ilja_valor_armado(G2[k], t->fydB);
            const int a = mas_cercano(P1[k], L);
            // An extreme replaces the nearest point only when it is greater, and then brings its
            // true position. With L = 6 and 3.0 at point 2, an extreme of 3.4 at 2.30 leaves that
            // point as 3.4 at 2.30. G2 is compared after G1, so it has to beat G1 where both fall
            // on one point.
            if (v[a] < g1) v[a] = g1, pos[a] = P1[k];
            const int b = mas_cercano(P2[k], L);
            if (v[b] < g2) v[b] = g2, pos[b] = P2[k];
        }
    char x[7][CAMPO_PUNTO + 1];
    for (int i = 0; i < 7; i++) {
        // Points under 0.1 show the fixed text of R_SIN_ARMADO in place of a number.
        if (v[i] < 0.1)
            copia(x[i], sizeof x[i], fdl_linea(R_SIN_ARMADO, 0));
        else if (tres)
            formatea(x[i], sizeof x[i], CAMPO_PUNTO, R_FORMATO_TRES, v[i]);
        else
            formatea(x[i], sizeof x[i], CAMPO_PUNTO, R_FORMATO_SIETE, v[i], pos[i]);
    }
    // The four reinforcement entries take twelve strings, seven points and five extremes. Without
    // tres these five are still passed, empty, to keep the argument count right.
    char e[5][ILJA_MAX_VALOR] = {"", "", "", "", ""};
    if (tres) {
        // The three arrays run in parallel in printing order: G1[0], the three of G2, then G1[2].
        // G1[1] is not printed in this form. Reordering one array means reordering the other two.
        const float *g[5] = {&G1[0], &G2[0], &G2[1], &G2[2], &G1[2]};
        const float *p[5] = {&P1[0], &P2[0], &P2[1], &P2[2], &P1[2]};
        const double fyd[5] = {t->fydA, t->fydB, t->fydB, t->fydB, t->fydA};
        // The threshold is applied to the stored value, before conversion. A value below it leaves
        // its text empty, so its place in the line is blank.
        for (int i = 0; i < 5; i++)
            if (!(*g[i] < 0.1)) iljr_valor_y_posicion(ilja_valor_armado(*g[i], fyd[i]), *p[i], e[i]);
    }
    return fdl_imprime_entrada_prefijo(s_prefijo, seccion, x[0], x[1], x[2], x[3], x[4], x[5], x[6], e[0], e[1],
                                       e[2], e[3], e[4]);
}

/* ---------------------------------------------------------------- moments, shears, torsions */

void iljr_puntos_momento(const struct tramo_laj_t *t, BOOL coloca, double v[7], double pos[7])
{
    // A null argument leaves the output arrays untouched.
    if (t == NULL || v == NULL || pos == NULL) return;
    const double L = t->long_cm / 100.0;
    const double fm = 0.00001 * ilja_factor_fuerza();
    for (int i = 0; i < 7; i++) {
        // The envelope rows are multiplied by -fm, while the extremes further down take +fm. A
        // stored zero times a negative factor is -0.0, and adding 0.0 turns it into plain zero so
        // that no minus sign is printed before it.
        v[i] = mayor(t->momento1[i] * -fm, t->momento2[i] * -fm) + 0.0;   // no signed zero
        pos[i] = i * L / 6;
    }
    // Without placing, the caller gets the bare envelope at the seven points. linea_momentos asks
    // for this when it prints the extremes in fields of their own.
    if (!coloca) return;
    // The nearest points are found for all five extremes before any is placed, because the steps
    // below compare these indices to settle which extreme gives way.
    int cerNI = mas_cercano(t->m_neg_org.posicion, L), cerND = mas_cercano(t->m_neg_ext.posicion, L);
    const int cerP = mas_cercano(t->m_vano.posicion, L);
    int cerPI = mas_cercano(t->m_pos_org.posicion, L), cerPD = mas_cercano(t->m_pos_ext.posicion, L);
    const double ni = t->m_neg_org.valor * fm, nd = t->m_neg_ext.valor * fm, mv = t->m_vano.valor * fm;
    const double pi = t->m_pos_org.valor * fm, pd = t->m_pos_ext.valor * fm;
    // The span moment goes first, as the support moments may have to move off its point. With L =
    // 6, a span moment at 1.2 and a left negative one at 0.8 are both nearest to point 1: the span
    // moment takes it and the negative one is tried at point 0, still with position 0.8. Nothing
    // moves if the span moment was not placed.
    if (std::fabs(mv) > std::fabs(v[cerP])) {
        v[cerP] = mv, pos[cerP] = t->m_vano.posicion;
        if (cerNI == cerP && cerNI > 0) cerNI--;   // kept on the seven points
        if (cerND == cerP && cerND < 6) cerND++;
    }
    if (std::fabs(ni) > std::fabs(v[cerNI])) {
        // When the negative and positive extremes of the left end share a point and both exceed
        // it, one would hide the other. They are written to points 0 and 1 instead, and cerPI = -1
        // records that the positive one is already placed.
        if (cerNI == cerPI && std::fabs(pi) > std::fabs(v[cerPI])) {
            v[0] = ni, pos[0] = t->m_neg_org.posicion;
            v[1] = pi, pos[1] = t->m_pos_org.posicion;
            cerPI = -1;
        } else {
            v[cerNI] = ni, pos[cerNI] = t->m_neg_org.posicion;
        }
    }
    // mas_cercano gives at most 6, and cerND is raised only while below 6, so both can index v.
    ASERTO(cerND < 7 && cerPD < 7);
    if (std::fabs(nd) > std::fabs(v[cerND])) {
        // Mirror of the left end: the negative extreme takes point 6 and the positive one point 5.
        if (cerND == cerPD && std::fabs(pd) > std::fabs(v[cerPD])) {
            v[6] = nd, pos[6] = t->m_neg_ext.posicion;
            v[5] = pd, pos[5] = t->m_pos_ext.posicion;
            cerPD = -1;
        } else {
            v[cerND] = nd, pos[cerND] = t->m_neg_ext.posicion;
        }
    }
    // The index is tested first, so v is not read at -1. A positive extreme is compared with
    // whatever the point holds by now, which may be an extreme placed above; the larger magnitude
    // stays.
    if (cerPI >= 0 && std::fabs(pi) > std::fabs(v[cerPI])) v[cerPI] = pi, pos[cerPI] = t->m_pos_org.posicion;
    if (cerPD >= 0 && std::fabs(pd) > std::fabs(v[cerPD])) v[cerPD] = pd, pos[cerPD] = t->m_pos_ext.posicion;
}

// Chooses among three entries. Without maximos, seven pairs with the extremes merged in; with it,
// seven plain values followed by either three extremes or, when a support has a positive moment,
// five. s is -1 for foundation beams and 1 otherwise, so that "positive" follows the sense of the
// beam.
static BOOL linea_momentos(const tramo_laj_t *t, BOOL maximos, double s)
{
    double v[7], p[7];
    iljr_puntos_momento(t, !maximos, v, p);
    const double fm = 0.00001 * ilja_factor_fuerza();
    if (!maximos)
        return fdl_imprime_entrada_prefijo(s_prefijo, R_MOMENTOS, v[0], p[0], v[1], p[1], v[2], p[2], v[3], p[3], v[4],
                                           p[4], v[5], p[5], v[6], p[6]);
    if (s * t->m_pos_org.valor > 0 || s * t->m_pos_ext.valor > 0) {
        char x[5][ILJA_MAX_VALOR] = {"", "", "", "", ""};
        const laj_par_t *pares[5] = {&t->m_neg_org, &t->m_pos_org, &t->m_vano, &t->m_pos_ext, &t->m_neg_ext};
        for (int i = 0; i < 5; i++) {
            // One support may have a positive moment and the other none: the missing one keeps an
            // empty text and the remaining fields stay in their places.
            if ((i == 1 || i == 3) && !(s * pares[i]->valor > 0)) continue;
            iljr_valor_y_posicion(pares[i]->valor * fm, pares[i]->posicion, x[i]);
        }
        return fdl_imprime_entrada_prefijo(s_prefijo, R_MOMENTOS_APOYO, v[0], v[1], v[2], v[3], v[4], v[5], v[6], x[0],
                                           x[1], x[2], x[3], x[4]);
    }
    // The casts make each position a double in the argument list, as the d kinds of the entry
    // require.
    return fdl_imprime_entrada_prefijo(s_prefijo, R_MOMENTOS_MAX, v[0], v[1], v[2], v[3], v[4], v[5], v[6],
                                       t->m_neg_org.valor * fm, (double)t->m_neg_org.posicion, t->m_vano.valor * fm,
                                       (double)t->m_vano.posicion, t->m_neg_ext.valor * fm,
                                       (double)t->m_neg_ext.posicion);
}

static BOOL linea_cortantes(const tramo_laj_t *t, BOOL maximos)
{
    const double L = t->long_cm / 100.0, fv = 0.001 * ilja_factor_fuerza();
    double v[7], p[7];
    for (int i = 0; i < 7; i++) {
        v[i] = mayor(t->cortante1[i] * fv, t->cortante2[i] * fv);
        p[i] = i * L / 6;
    }
    if (!maximos) {
        // The two end points take the end shears outright, with their positions, even where the
        // envelope value is larger. The moment line differs: there an extreme has to exceed the
        // point.
        v[0] = t->v_org.valor * fv, p[0] = t->v_org.posicion;
        v[6] = t->v_ext.valor * fv, p[6] = t->v_ext.posicion;
    }
    char x[7][CAMPO_PUNTO + 1];
    for (int i = 0; i < 7; i++) {
        // Non-zero shears too small to show are replaced by the text of R_CORTANTE_NULO. An exact
        // zero does not enter here and is formatted as a number.
        if (v[i] != 0 && std::fabs(v[i]) < 0.00005)
            copia(x[i], sizeof x[i], fdl_linea(R_CORTANTE_NULO, 0));
        else if (!maximos)
            formatea(x[i], sizeof x[i], CAMPO_PUNTO, R_FORMATO_CORTANTE, v[i], p[i]);
        else
            formatea(x[i], sizeof x[i], CAMPO_PUNTO, R_FORMATO_CORTANTE_MAX, v[i]);
    }
    // Both entries have the same kinds, so a single call serves them and the end shears are passed
    // in either case.
    return fdl_imprime_entrada_prefijo(s_prefijo, maximos ? R_CORTANTES_MAX : R_CORTANTES, x[0], x[1], x[2], x[3],
                                       x[4], x[5], x[6], t->v_org.valor * fv, (double)t->v_org.posicion,
                                       t->v_ext.valor * fv, (double)t->v_ext.posicion);
}

static BOOL linea_torsores(const tramo_laj_t *t)
{
    const double fm = 0.00001 * ilja_factor_fuerza();
    char x[7][CAMPO_PUNTO + 1];
    for (int i = 0; i < 7; i++) {
        // A negative torsion prints the text of R_TORSOR_NEGATIVO in place of its value.
        if (t->torsion[i] < 0)
            copia(x[i], sizeof x[i], fdl_linea(R_TORSOR_NEGATIVO, 0));
        else
            formatea(x[i], sizeof x[i], CAMPO_PUNTO, R_FORMATO_TORSOR, t->torsion[i] * fm);
    }
    return fdl_imprime_entrada_prefijo(s_prefijo, R_TORSORES, x[0], x[1], x[2], x[3], x[4], x[5], x[6],
                                       t->t_max1.valor * fm, (double)t->t_max1.posicion, t->t_max2.valor * fm,
                                       (double)t->t_max2.posicion, t->t_3 * fm);
}

/* ---------------------------------------------------------------- bars */

// Index of the last used entry of the two top bar lists.
static int ultima_superior(const etv_tramo_t *etv, ilja_entrada_superior_t izq[6], ilja_entrada_superior_t der[6])
{
    // Each list has six slots: 0 to 2 print on the first top bar line and 3 to 5 on the second. A
    // result above 2 therefore means two lines, a test used both for reserving space and for
    // printing.
    const int q = ilja_lista_superior(etv->negPasaIzq, etv->negIzq, etv->negIzqFuera, izq);
    const int r = ilja_lista_superior(etv->negPasaDer, etv->negDer, etv->negDerFuera, der);
    return q > r ? q : r;
}

static BOOL con_barras(const ilja_entrada_superior_t &e)
{
    // A slot prints only with a group, a bar count from 1 to 127 and a total length other than
    // zero. The null test must come first.
    return e.grupo != NULL && e.grupo->numero >= 1 && e.grupo->numero < 128 && e.grupo->longitud + e.extra != 0;
}

static BOOL barras_superiores(const etv_tramo_t *etv, char signo)
{
    ilja_entrada_superior_t izq[6], der[6];
    const int ultima = ultima_superior(etv, izq, der);
    const BOOL cim = etv->esCimentacion != 0;
    BOOL bien = CIERTO;
    // One line is printed even when no slot is used, which agrees with the fixed lines reserved
    // for the bars in iljr_imprime_portico. With a last slot of 4 the loop runs twice and reads
    // slots 3 to 5 on the second pass.
    for (int p = 0; p < (ultima > 2 ? 2 : 1) && bien; p++) {
        char ti[3][CAMPO_PARTE + 1] = {"", "", ""}, td[3][CAMPO_PARTE + 1] = {"", "", ""}, nombre[32];
        BOOL hay_i = FALSO, hay_d = FALSO;
        for (int k = 0; k < 3; k++) {
            const ilja_entrada_superior_t &e = izq[3 * p + k];
            if (!con_barras(e)) continue;
            ilja_nombre_diametro(e.grupo->diam, signo, nombre, sizeof nombre);
            // The separator depends on the slot, not on what was printed before it: slot 0 gets a
            // blank, slots 1 and 2 a leading plus. Lengths in cm are printed in metres.
            formatea(ti[k], sizeof ti[k], CAMPO_PARTE, R_BARRA_IZQUIERDA, k == 0 ? " " : "+ ", (int)e.grupo->numero,
                     nombre, (e.grupo->longitud + e.extra) / 100.0);
            hay_i = CIERTO;
        }
        // The right side mirrors the left: td[2] is printed first and slot 0 last, so the plus
        // follows the bar here and is dropped for slot 0.
        for (int k = 2; k >= 0; k--) {
            const ilja_entrada_superior_t &e = der[3 * p + k];
            if (!con_barras(e)) continue;
            ilja_nombre_diametro(e.grupo->diam, signo, nombre, sizeof nombre);
            formatea(td[k], sizeof td[k], CAMPO_PARTE, R_BARRA_DERECHA, (int)e.grupo->numero, nombre,
                     (e.grupo->longitud + e.extra) / 100.0, k == 0 ? "" : " + ");
            hay_d = CIERTO;
        }
        char izquierda[CAMPO_PARTE + 1] = "", medio[CAMPO_PARTE + 1] = "", derecha[CAMPO_PARTE + 1] = "";
        if (hay_i) formatea(izquierda, sizeof izquierda, CAMPO_PARTE, cim ? R_IZQUIERDA_CIM : R_IZQUIERDA, ti[0], ti[1], ti[2]);
        if (hay_d) formatea(derecha, sizeof derecha, CAMPO_PARTE, cim ? R_DERECHA_CIM : R_DERECHA, td[2], td[1], td[0]);
        // The middle field belongs to the first line only; on the second it stays empty.
        if (p == 0 && etv->montajeNumero != 0) {
            ilja_nombre_diametro(etv->montajeDiam, signo, nombre, sizeof nombre);
            formatea(medio, sizeof medio, CAMPO_PARTE, R_MONTAJE, (int)etv->montajeNumero, nombre);
        }
        // Without the R_SUPERIOR entry there is nothing to format; the line is skipped and the
        // result stays good.
        if (fdl_linea(R_SUPERIOR, 0) == NULL) continue;
        char linea[FDL_MAX_LINEA + 1];
        fdl_formatea(linea, sizeof linea, R_SUPERIOR, 0, izquierda, medio, derecha);
        bien = im_Imprime(NULL, fdl_salida(), "%s%s\r\n", s_prefijo, linea);
    }
    return bien;
}

static BOOL hay_estribos(const etv_tramo_t *etv)
{
    return etv->estriboIzq.cant_cercos != 0 || etv->estriboCentro.cant_cercos != 0 ||
           etv->estriboDer.cant_cercos != 0;
}

// Prints one physical line in two parts. The bottom bars go out without a line end, and then
// either the stirrup text or a bare line end closes it. A return between the two parts would run
// the next line into this one.
static BOOL inferiores_y_estribos(const tramo_laj_t *t, const etv_tramo_t *etv, char signo)
{
    const BOOL cim = etv->esCimentacion != 0;
    char linea[FDL_MAX_LINEA + 1] = "";
    // Integer division: section types 40 to 49 take the prestressing line instead of the three
    // groups of bottom bars.
    if (t->tipo_seccion / 10 == 4) {
        ilja_linea_pretensado(etv, signo, R_LINEA_PRET, R_BARRA_PRET, R_FAMILIA_PRET, linea, sizeof linea);
    } else {
        char x[3][CAMPO_PARTE + 1] = {"", "", ""}, nombre[32];
        for (int i = 0; i < 3; i++) {
            if (etv->positivos[i].numero == 0) continue;
            ilja_nombre_diametro(etv->positivos[i].diam, signo, nombre, sizeof nombre);
            formatea(x[i], sizeof x[i], CAMPO_PARTE, R_BARRA_INFERIOR, i == 0 ? " " : " + ",
                     (int)etv->positivos[i].numero, nombre, ilja_longitud_inferior(etv, i));
        }
        fdl_formatea(linea, sizeof linea, cim ? R_INFERIOR_CIM : R_INFERIOR, 0, x[0], x[1], x[2]);
    }
    BOOL bien = im_Imprime(NULL, fdl_salida(), "%s%s", s_prefijo, linea);
    // Both stirrup entries must exist, since one formats each zone and the other joins the three.
    if (hay_estribos(etv) && fdl_linea(R_ZONA_ESTRIBOS, 0) != NULL && fdl_linea(R_ESTRIBOS, 0) != NULL) {
        const char cercos = ilja_letra(R_LETRA_CERCOS, 'E'), ramas = ilja_letra(R_LETRA_RAMAS, 'R');
        char z[3][CAMPO_PARTE + 1], e[FDL_MAX_LINEA + 1];
        ilja_texto_estribos(&etv->estriboIzq, signo, cercos, ramas, z[0], sizeof z[0]);
        ilja_texto_estribos(&etv->estriboCentro, signo, cercos, ramas, z[1], sizeof z[1]);
        ilja_texto_estribos(&etv->estriboDer, signo, cercos, ramas, z[2], sizeof z[2]);
        fdl_formatea(e, sizeof e, R_ESTRIBOS, 0, z[0], z[1], z[2]);
        bien = bien && im_Imprime(NULL, fdl_salida(), "%s\r\n", e);
    } else {
        bien = bien && imprime("\r\n");   // also without the stirrup entry
    }
    return bien;
}

/* ---------------------------------------------------------------- the frame */

static BOOL hay_piel(const etv_tramo_t *etv) { return (int8_t)etv->pielPorCara > 0 ? CIERTO : FALSO; }

// Goes through the spans of one frame. Each span is read, its lines are counted and reserved as a
// block, and then it is printed in the order of the count. Once a print fails, the "bien &&" chain
// skips the following prints and the loop ends with FALSO as the result.
BOOL iljr_imprime_portico(int16_t nPortico, int16_t nG, int32_t posicion_laj, BOOL opc_armado, BOOL opc_puntos,
                          BOOL opc_cuantias, BOOL opc_maximos, BOOL opc_tres_puntos, BOOL sin_negrita,
                          int16_t nPEnDisco)
{
    (void)sin_negrita;   // the title is always bold; it chose the definition's alternatives
    if (!ilja_resultados_abiertos() || !fdl_abierto()) return FALSO;
    // The two finer options imply their general ones: three points need the reinforcement lines,
    // and maxima need the lines by points.
    if (opc_tres_puntos) opc_cuantias = CIERTO;
    if (opc_maximos) opc_puntos = CIERTO;
    const BOOL momentos = lst_opc_momentos() != 0, cortantes = lst_opc_cortantes() != 0;
    const BOOL torsiones = lst_opc_torsiones() != 0;
    ilja_portico_t p;
    // From here on ilja_termina_portico must run, so failures inside the loop break out and do not
    // return.
    if (!ilja_empieza_portico(&p, nPortico, nG, posicion_laj, nPEnDisco)) return FALSO;
    // The prefix is shared by the line functions through s_prefijo, so it has to be set before the
    // first span.
    texto_seccion(s_prefijo, sizeof s_prefijo, R_PREFIJO);
    vimpr_salida_t *salida = fdl_salida();
    BOOL bien = CIERTO;
    for (int16_t j = 1; j <= p.numTramos && bien; j++) {
        tramo_laj_t t;
        etv_tramo_t etv;
        if (!ilja_lee_tramo(&p, j, &t, &etv)) {
            bien = FALSO;
            break;
        }
        const BOOL C = t.tipo_seccion / 10 == 4, cim = etv.esCimentacion != 0;
        const BOOL T = opc_puntos && torsiones && ilja_torsiones_validas(&t);
        // The longer header is used only when both further dimensions are present; one alone gives
        // the short header.
        const BOOL alas = t.dim_b != 0 && t.dim_d != 0;
        const BOOL macizados = etv.macizadoOrg != 0 || etv.macizadoExt != 0, celosias = etv.celosias[0].numero != 0;
        ilja_entrada_superior_t izq[6], der[6];
        // Must follow the printing below: an added line needs its own addition here. With a header
        // of one line, reinforcement and bars give 1 + 1 + 2 + 2 = 6 lines, the single 1 being the
        // blank line that closes the span.
        int32_t L = fdl_num_lineas(alas ? R_TRAMO_ALAS : R_TRAMO) + 1;
        if (opc_cuantias) L += 2;
        if (opc_puntos) L += (momentos ? 1 : 0) + (cortantes ? 1 : 0) + (T ? 1 : 0);
        if (opc_armado) {
            if (ultima_superior(&etv, izq, der) > 2) L += 1;
            L += 2;
            if (etv.noCabe) L += fdl_num_lineas(R_COMPLEJA);
            if (macizados || celosias) L += 1;
        }
        if (C) L += 1;
        if (j == 1) L += fdl_num_lineas(R_PORTICO);
        if (hay_piel(&etv)) L += 1;
        // Has to precede the first print of the span, including the frame title, which is counted
        // within the first span.
        if (!ilja_reserva_bloque(L, nPortico, nG, j)) {
            bien = FALSO;
            break;
        }
        // The bold is ended whether or not the title could be printed.
        if (j == 1) {
            im_Negrita(salida);
            bien = fdl_imprime_entrada(R_PORTICO, (int)nPortico, (int)nG);
            im_FinNegrita(salida);
        }
        double f, razon;
        ilja_flecha(etv.flecha, etv.luz, &f, &razon);
        char org[7], ext[7];
        ilja_nombres_apoyos(&etv, org, ext);
        const char *tipo = iljr_texto_tipo_seccion(t.tipo_seccion);
        if (alas)
            bien = bien && fdl_imprime_entrada_prefijo(s_prefijo, R_TRAMO_ALAS, (int)j, org, ext, t.long_cm / 100.0, tipo,
                                                       (int)t.dim_a, (int)t.dim_c, (int)t.dim_b, (int)t.dim_d, f, razon);
        else
            bien = bien && fdl_imprime_entrada_prefijo(s_prefijo, R_TRAMO, (int)j, org, ext, t.long_cm / 100.0, tipo,
                                                       (int)t.dim_a, (int)t.dim_c, f, razon);
        if (opc_cuantias) {
            const BOOL tres = opc_tres_puntos;
            // The first line pairs groups a and c with rows a1 and b1, the second groups b and d
            // with rows a2 and b2.
            bien = bien && linea_armado(tres ? R_ARMADO_TRES_1 : R_ARMADO_1, tres, &t, t.fila_a1, t.fila_b1, t.grupo_a,
                                        t.pos_a, t.grupo_c, t.pos_c);
            bien = bien && linea_armado(tres ? R_ARMADO_TRES_2 : R_ARMADO_2, tres, &t, t.fila_a2, t.fila_b2, t.grupo_b,
                                        t.pos_b, t.grupo_d, t.pos_d);
        }
        if (opc_puntos) {
            const double s = cim ? -1.0 : 1.0;
            if (momentos) bien = bien && linea_momentos(&t, opc_maximos, s);
            if (cortantes) bien = bien && linea_cortantes(&t, opc_maximos);
            if (T) bien = bien && linea_torsores(&t);
        }
        if (opc_armado) {
            const char signo = ilja_letra(R_SIGNO, 'R');
            // Foundation beams list their bottom bars before the top ones, other beams the
            // reverse. The line count is the same.
            if (cim) {
                bien = bien && inferiores_y_estribos(&t, &etv, signo);
                bien = bien && barras_superiores(&etv, signo);
            } else {
                bien = bien && barras_superiores(&etv, signo);
                bien = bien && inferiores_y_estribos(&t, &etv, signo);
            }
            for (int16_t i = 0; etv.noCabe && i < fdl_num_lineas(R_COMPLEJA) && bien; i++) {
                const char *l = fdl_linea(R_COMPLEJA, i);
                if (l != NULL) bien = im_Imprime(NULL, salida, "    %s\r\n", l);
            }
            if (hay_piel(&etv)) {
                char nombre[32], linea[FDL_MAX_LINEA + 1];
                ilja_nombre_diametro(etv.pielDiam, signo, nombre, sizeof nombre);
                const int sep = ilja_separacion_piel(&etv, vdef_recubrimiento_mecanico(2, cim),
                                                     vdef_recubrimiento_mecanico(1, cim));
                const int n = (int8_t)etv.pielPorCara;
                // The count goes twice because the entry has two i fields before the diameter. If
                // the entry cannot be formatted the line is left out without failing the listing.
                if (fdl_formatea(linea, sizeof linea, R_PIEL, 0, n, n, nombre, sep))
                    bien = bien && im_Imprime(NULL, salida, "%s%s\r\n", s_prefijo, linea);
            }
            // Solid ends and lattices share one line, counted once: prefix, solid ends if present,
            // then lattices. The lattice part carries the line end, so without it a bare one is
            // printed.
            if (macizados || celosias) {
                bien = bien && imprime(s_prefijo);
                if (macizados) {
                    char o[CAMPO_PARTE + 1], e[CAMPO_PARTE + 1], linea[FDL_MAX_LINEA + 1];
                    ilja_texto_longitud(R_MACIZADO, etv.macizadoOrg / 100.0, o, sizeof o);
                    ilja_texto_longitud(R_MACIZADO, etv.macizadoExt / 100.0, e, sizeof e);
                    if (fdl_formatea(linea, sizeof linea, R_MACIZADOS, 0, o, e, "")) bien = bien && imprime(linea);
                }
                // Only the first lattice group decides whether the part appears. Its count is
                // printed between the texts of groups 1 and 2.
                if (celosias) {
                    char a[CAMPO_PARTE + 1], b[CAMPO_PARTE + 1], linea[FDL_MAX_LINEA + 1];
                    ilja_texto_cantidad_longitud(R_CELOSIA, (int8_t)etv.celosias[1].numero,
                                                 etv.celosias[1].longitud / 100.0, a, sizeof a);
                    ilja_texto_cantidad_longitud(R_CELOSIA, (int8_t)etv.celosias[2].numero,
                                                 etv.celosias[2].longitud / 100.0, b, sizeof b);
                    fdl_formatea(linea, sizeof linea, R_CELOSIAS, 0, a, (int)(int8_t)etv.celosias[0].numero, b);
                    bien = bien && im_Imprime(NULL, salida, "%s\r\n", linea);
                } else {
                    bien = bien && imprime("\r\n");
                }
            }
        }
        if (C) {
            char a[16], b[16], linea[FDL_MAX_LINEA + 1];
            ilja_texto_pretensado(&t, a, b);
            if (fdl_formatea(linea, sizeof linea, R_PRETENSADO, 0, a, b)) bien = bien && fdl_imprime_texto(linea);
        }
        // Closing blank line, the extra 1 in the count of L.
        bien = bien && imprime("\r\n");
    }
    ilja_termina_portico(&p);
    return bien;
}
