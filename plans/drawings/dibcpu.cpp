// dibcpu.cpp - the bar list of a column detail (see dibcpu.h).
#include "dibcpu.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "opccalc.h"
#include "sismodis.h"
#include "veassert.h"
#include "velkspy.h"

// The limit is strict and is applied in two ways: a longitudinal bar's lengths are each tested
// alone, while a tie's two side differences are added before the test, so sides off by 1 cm each
// (sum 0.02) make a new entry.
#define TOL_BARRA 0.015          // equal lengths within 1.5 cm
#define PATA_FIJA 0.30           // starter foot when the job gives none (m)
#define RECUB_FIJO 0.025         // starter cover when the job gives none (m)
#define PATA_MINIMA 0.075        // shortest bend of a bar stopping at a section change

// Zero, negative, infinite and NaN lengths all give 0, so a bad length never reaches the cast to
// unsigned. 3.154 m gives 315.
static uint32_t en_cm(double l) { return l > 0.0 && std::isfinite(l) ? (uint32_t)(l * 100.0 + 0.5) : 0u; }

/* ---------------------------------------------------------------- the list */

uint32_t dibcpu_num_piezas_barra(const barra_lista_t *b)
{
    // Summed in 64 bits because the product of two ints can pass 32 bits; the result is capped at
    // UINT32_MAX rather than wrapped. A pair with a zero or negative factor adds nothing.
    uint64_t n = 0;
    for (uint16_t i = 0; i < b->numVecesDif; i++)
        if (b->vecesDif[i].veces > 0 && b->vecesDif[i].cantidad > 0)
            n += (uint64_t)b->vecesDif[i].veces * (uint64_t)b->vecesDif[i].cantidad;
    return n > UINT32_MAX ? UINT32_MAX : (uint32_t)n;
}

// Longitudinal bars call this with v = number of bars and k = 1, ties with v = 1 and k = number of
// positions. Two ties at 12 positions and one at 8 are held as {2, 12} and {1, 8}, which
// dibcpu_num_piezas_barra counts as 32 pieces.
void dibcpu_anyade_veces(barra_lista_t *b, int v, int k)
{
    for (uint16_t i = 0; i < b->numVecesDif; i++)
        if (b->vecesDif[i].cantidad == k) {
            b->vecesDif[i].veces += v;
            return;
        }
    b->vecesDif = (veces_dif_t *)mem_realloc(b->vecesDif, (b->numVecesDif + 1u) * sizeof(veces_dif_t));
    b->vecesDif[b->numVecesDif++] = veces_dif_t{v, k};
}

// Growing the array can move it, so a barra_lista_t pointer taken before this call must not be
// used after it; the index stays good. The zero fill matters: the entry's arrays start as NULL
// with count 0, which the later mem_realloc and mem_free calls rely on.
static barra_lista_t *nueva(lista_barras_t *l)
{
    l->barra = (barra_lista_t *)mem_realloc(l->barra, (size_t)(l->numbarras + 1) * sizeof(barra_lista_t));
    barra_lista_t *b = &l->barra[l->numbarras++];
    memset(b, 0, sizeof *b);
    return b;
}

// BARRA_GENERICA falls inside the DIBCPU_ES_ESTRIBO range, so it takes the tie steel, not the bar
// steel. Without a job the index is 0.
static int acero_de(const obra_t *obra, int tipo)
{
    if (obra == NULL) return 0;
    return DIBCPU_ES_ESTRIBO(tipo) ? obra->acero_estr_pilares.indice : obra->acero_barras_pilares.indice;
}

void dibcpu_libera_lista_barras(lista_barras_t *lista, dibcpu_metros_t *metros, const obra_t *)
{
    // The metres have to be added before the arrays are freed, since the piece count is read from
    // vecesDif.
    for (int i = 0; i < lista->numbarras; i++) {
        barra_lista_t *b = &lista->barra[i];
        if (metros != NULL && b->indDiam < DIBCPU_MAX_DIAMS) {
            const int f = DIBCPU_ES_ESTRIBO(b->tipo) ? 1 : 0;
            // The length is rounded to whole centimetres before multiplying, so the metres agree
            // with the schedule: 24 pieces of 3.45 m in 2 equal columns give 24 * 345 * 2 / 100 =
            // 165.6 m. A veces3 of 0 or less counts as one column.
            const double m = (double)dibcpu_num_piezas_barra(b) * en_cm(b->longitud) * (b->veces3 > 0 ? b->veces3 : 1) /
                             100.0;
            metros->usado[f][b->indDiam] = CIERTO;   // marked when it was not: no steel is lost
            metros->metros[f][b->indDiam] += m;
        }
        mem_free(b->separacion);
        mem_free(b->vecesDif);
        mem_free(b->codo);
    }
    mem_free(lista->barra);
    lista->barra = NULL;
    lista->numbarras = 0;
}

/* ---------------------------------------------------------------- schedule entries */

static void anyade_entradas(uint32_t *num, entrada_barra_t **e, uint32_t piezas, entrada_barra_t base)
{
    // More pieces than an entry's 16 bits hold: split, none lost.
    const uint32_t partes = piezas == 0 ? 1u : (piezas + DIBCPU_PIEZAS_ENTRADA - 1u) / DIBCPU_PIEZAS_ENTRADA;
    *e = (entrada_barra_t *)mem_realloc(*e, (size_t)(*num + partes) * sizeof(entrada_barra_t));
    // 150,000 pieces become three entries of 65,535, 65,535 and 18,930, alike in all but
    // numBarras. A bar with no pieces still gets one entry, with count 0.
    for (uint32_t p = 0; p < partes; p++) {
        const uint32_t n = piezas > DIBCPU_PIEZAS_ENTRADA ? DIBCPU_PIEZAS_ENTRADA : piezas;
        piezas -= n;
        base.numBarras = (uint16_t)n;
        (*e)[(*num)++] = base;
    }
}

// Capped at 65534, not 65535, because dibcpu_entradas_lista_barras uses 65535 in p1 as a marker
// and a real length must not be taken for it.
static uint16_t u16(uint32_t v) { return v > 65534u ? (uint16_t)65534u : (uint16_t)v; }

void dibcpu_entradas_lista_barras(const lista_barras_t *lista, const obra_t *obra, uint32_t *num,
                                  entrada_barra_t **entrada)
{
    *num = 0;
    *entrada = NULL;
    for (int i = 0; i < lista->numbarras; i++) {
        const barra_lista_t *b = &lista->barra[i];
        entrada_barra_t e{};
        e.indDiam = b->indDiam;
        e.indAcero = (uint16_t)acero_de(obra, b->tipo);
        uint32_t recta = en_cm(b->longitud), p1 = 0, p2 = 0;
        if (b->tipo == BARRA_GENERICA) {
            if (b->numCodos > 2) {
                // More than two bends cannot be told with two legs: the marker goes into p1 and
                // the whole length stays in lrecta.
                p1 = 65535u;
            } else if (b->numCodos >= 1) {
                uint32_t a = b->numCodos == 1 ? en_cm(std::fmin(b->long1, b->codo[0][0])) : en_cm(b->long1);
                uint32_t c = b->numCodos == 2 ? en_cm(b->codo[1][0]) : 0u;
                // The legs come off the straight part just when something is left of it; the test
                // also keeps the unsigned subtraction from wrapping. A 2.00 m bar with legs of
                // 0.30 and 0.40 gives 130, 30 and 40; otherwise the whole length is listed with no
                // legs.
                if (a + c < recta) {
                    recta -= a + c;
                    p1 = a;
                    p2 = c;
                }
            }
        } else if ((b->tipo == BARRA_RECTA || b->tipo == BARRA_PATA || b->tipo == BARRA_ANCLAJE) && b->long2 != 0.0) {
            // long2 is the bent part that dibcpu_anyade_barra stored. Both values are rounded
            // before subtracting, so straight part and hook add up to the rounded total: 315 with
            // a hook of 17 gives 298.
            const uint32_t pata = en_cm(b->long2);
            // A hook not shorter than the bar: a bar of two legs, the hook
            // and the vertical part.
            recta = pata < recta ? recta - pata : en_cm(b->long1);
            p1 = pata;
        }
        e.lrecta = u16(recta);
        e.p1 = p1 == 65535u ? (uint16_t)65535u : u16(p1);
        e.p2 = u16(p2);
        e.longitudVariable = 0;
        // Here the count of one column becomes that of all the equal columns; the product needs 64
        // bits before it is capped.
        const uint64_t piezas = (uint64_t)dibcpu_num_piezas_barra(b) * (uint64_t)(b->veces3 > 0 ? b->veces3 : 1);
        anyade_entradas(num, entrada, piezas > UINT32_MAX ? UINT32_MAX : (uint32_t)piezas, e);
    }
}

/* ---------------------------------------------------------------- longitudinal bars */

dibcpu_anclaje_t dibcpu_anclaje_arranque(const obra_t *obra, uint16_t)
{
    dibcpu_anclaje_t a{PATA_FIJA, RECUB_FIJO, FALSO};
    if (obra == NULL || obra->datosRes.opcVigas == NULL) return a;
    // The option is in centimetres, the result in metres: 5 becomes 0.05. A missing, zero,
    // negative or non-finite cover leaves RECUB_FIJO and de_la_obra FALSO.
    const double r = obra->datosRes.opcVigas->recubrimiento_cimentacion[1];   // bottom, cm
    if (std::isfinite(r) && r > 0.0) {
        a.recubrimiento = r / 100.0;
        a.de_la_obra = CIERTO;
    }
    return a;
}

// Rounds up, so a bar is not shortened: 3.12 at a step of 0.05 gives 3.15. The 1e-9 keeps a length
// that is already a multiple from gaining a whole step through floating-point error. With no
// usable step the length comes back unchanged.
static double paso(const obra_t *obra, double x)   // up(x): the job's bar-length step
{
    const double r = obra != NULL && obra->datosRes.opcPil != NULL ? obra->datosRes.opcPil->redondeo_longitud_barras : 0;
    if (!(r > 0.0) || !std::isfinite(r)) return x;
    return std::ceil(x / r - 1e-9) * r;
}

// With the fixed foot and cover, a support 0.60 deep and a lap of 0.50 give 0.60 - 0.025 + 0.30 +
// 0.50 = 1.375, or 1.40 at a step of 0.05.
double dibcpu_longitud_arranque(const obra_t *obra, uint16_t indDiam, double solape, double fondo)
{
    const dibcpu_anclaje_t a = dibcpu_anclaje_arranque(obra, indDiam);
    return paso(obra, fondo - a.recubrimiento + a.pata + solape);
}

int dibcpu_anyade_barra(int n_eq, int tipo, int k, uint16_t indDiam, double s, double C, double h, BOOL ultimo,
                        const obra_t *obra, lista_barras_t *lista)
{
    if (!std::isfinite(h) || !(h > 0.0) || !std::isfinite(s) || !std::isfinite(C) || k <= 0) return -1;
    // At the column's top just BARRA_RECTA is accepted; below it, each kind but BARRA_PATA needs a
    // positive lap. These tests come before the list is touched, so a refused bar leaves it
    // unchanged.
    if (ultimo && tipo != BARRA_RECTA) return -1;
    if (!ultimo && tipo != BARRA_PATA && !(s > 0.0)) return -1;
    // L is the whole length, D1 the straight part, D2 the bent part (0 for a straight bar) and c
    // the start. For BARRA_RECTA and BARRA_PATA c stays 0 whatever C holds.
    double L, D1, D2 = 0.0, c = 0.0;
    switch (tipo) {
    case BARRA_RECTA:
        if (!ultimo) {
            L = D1 = paso(obra, h + s);
        } else if (s == -0.025) {
            // A lap of exactly -0.025 is the caller's way to ask for a bar that stops 2.5 cm below
            // the top with no bend. It is compared exactly, so it must be passed as that same
            // constant, and no length step is applied.
            L = D1 = h - 0.025;
        } else {
            if (s < -0.025) return -1;
            L = paso(obra, h + s);
            // The bar rises to 2.5 cm below the top and what remains is bent over: h = 3.00 and s
            // = 0.15 give L = 3.15, D1 = 2.975 and D2 = 0.175. Any rounding of L goes into the
            // bend.
            D1 = h - 0.025;
            D2 = L - D1;
        }
        break;
    case BARRA_PATA:
        if (s >= -0.025) {
            // A short lap is raised to PATA_MINIMA: h = 3.00 and s = 0 give L = 3.075 and a bent
            // part of 0.10, as the bend starts 2.5 cm below the top. A lap under -0.025 takes the
            // other branch and has no bend.
            L = paso(obra, h + std::fmax(s, PATA_MINIMA));
            D1 = h - 0.025;
            D2 = L - D1;
        } else {
            L = D1 = h - 0.025;
        }
        break;
    case BARRA_TRANSICION:   // h the upper length h', C the start C'
        L = D1 = paso(obra, h + s);
        // The length added by rounding is shared between both ends: if h + s = 1.12 is rounded to
        // 1.15, the bar starts 0.015 below C.
        c = C - (L - (h + s)) / 2.0;
        break;
    case BARRA_ANCLAJE: {    // h the support depth
        const dibcpu_anclaje_t a = dibcpu_anclaje_arranque(obra, indDiam);
        // Cp is the bar's lowest point, negative because it lies below the support's top. For h =
        // 0.60, s = 0.50 and the fixed values with a 0.05 step: Cp = -0.575, D1 = 1.075, L = 1.40
        // and D2 = 0.325, so the foot takes the rounding.
        const double Cp = a.recubrimiento - h;
        L = dibcpu_longitud_arranque(obra, indDiam, s, h);
        D1 = s - Cp;
        D2 = L - D1;
        c = Cp;
        break;
    }
    default:
        return -1;
    }
    // The start is compared too, so bars of the same shape at different heights stay apart. The
    // first match wins and keeps its own lengths; the new bar adds just its count.
    for (int i = 0; i < lista->numbarras; i++) {
        barra_lista_t *b = &lista->barra[i];
        if (b->tipo == tipo && b->indDiam == indDiam && std::fabs(L - b->longitud) < TOL_BARRA &&
            std::fabs(D1 - b->long1) < TOL_BARRA && std::fabs(D2 - b->long2) < TOL_BARRA &&
            std::fabs(c - b->comienzo) < TOL_BARRA && b->veces3 == n_eq) {
            dibcpu_anyade_veces(b, k, 1);
            return i;
        }
    }
    barra_lista_t *b = nueva(lista);
    b->tipo = tipo;
    b->indAcero = acero_de(obra, tipo);
    b->indDiam = indDiam;
    b->longitud = L;
    b->long1 = D1;
    b->long2 = D2;
    b->comienzo = c;
    b->veces3 = n_eq;
    dibcpu_anyade_veces(b, k, 1);
    return lista->numbarras - 1;
}

/* ---------------------------------------------------------------- ties */

double dibcpu_lado_estribo(double x1, double y1, double d1, double x2, double y2, double d2, double diamEstr)
{
    // Diameters are in mm, centres in m. Two 16 mm bars 0.30 apart with an 8 mm tie give 0.30 +
    // 0.024 = 0.324, rounded to the nearest centimetre: 0.32.
    const double l = std::hypot(x2 - x1, y2 - y1) + ((d1 + d2) / 2.0 + diamEstr) / 1000.0;
    return std::floor(l * 100.0 + 0.5) / 100.0;
}

int dibcpu_lista_cerco(int n_eq, int k, int n, const double x[], const double y[], const double diam[],
                       uint16_t indDiam, double diamEstr, double h_t, const obra_t *obra, lista_barras_t *lista)
{
    // The last point repeats the first, so a tie round four bars comes with n = 5 and has four
    // sides.
    if (n < 3 || k <= 0) return -1;
    double suma = 0.0, L[4] = {0, 0, 0, 0};
    for (int i = 0; i + 1 < n; i++) {
        const double l = dibcpu_lado_estribo(x[i], y[i], diam[i], x[i + 1], y[i + 1], diam[i + 1], diamEstr);
        if (i < 4) L[i] = l;
        suma += l;
    }
    // L holds just the first four sides, enough for this test. A tie that fails it is not searched
    // for and gets an entry of its own each time.
    const BOOL rectangulo = n == 5 && std::fabs(L[0] - L[2]) + std::fabs(L[1] - L[3]) < TOL_BARRA;
    if (rectangulo)
        for (int i = 0; i < lista->numbarras; i++) {
            barra_lista_t *b = &lista->barra[i];
            if (b->tipo != CERCO || b->indDiam != indDiam || b->veces3 != n_eq) continue;
            // Both orders of the sides are tried, so a 0.30 x 0.50 tie and a 0.50 x 0.30 one share
            // an entry.
            if (std::fabs(b->long1 - L[0]) + std::fabs(b->long2 - L[1]) < TOL_BARRA ||
                std::fabs(b->long1 - L[1]) + std::fabs(b->long2 - L[0]) < TOL_BARRA) {
                dibcpu_anyade_veces(b, 1, k);
                return i;
            }
        }
    barra_lista_t *b = nueva(lista);
    b->tipo = CERCO;
    b->indAcero = acero_de(obra, CERCO);
    b->indDiam = indDiam;
    // Sides of 0.30 and 0.50 with a 16 mm first bar and hooks of 0.10 give 1.60 + 0.032 + 0.20 =
    // 1.832 m. Just the first bar's diameter counts, since the hooks close there.
    b->longitud = suma + 2.0 * diam[0] / 1000.0 + 2.0 * h_t;
    b->long1 = L[0];
    b->long2 = L[1];
    b->veces3 = n_eq;
    dibcpu_anyade_veces(b, 1, k);
    return lista->numbarras - 1;
}

int dibcpu_lista_rama(int n_eq, int k, const double x[2], const double y[2], const double diam[2], uint16_t indDiam,
                      double diamEstr, double h_l, const obra_t *obra, lista_barras_t *lista)
{
    if (k <= 0) return -1;
    const double l = dibcpu_lado_estribo(x[0], y[0], diam[0], x[1], y[1], diam[1], diamEstr);
    for (int i = 0; i < lista->numbarras; i++) {
        barra_lista_t *b = &lista->barra[i];
        if (b->tipo == RAMA && b->indDiam == indDiam && b->veces3 == n_eq && std::fabs(b->long1 - l) < TOL_BARRA) {
            dibcpu_anyade_veces(b, 1, k);
            return i;
        }
    }
    barra_lista_t *b = nueva(lista);
    b->tipo = RAMA;
    b->indAcero = acero_de(obra, RAMA);
    b->indDiam = indDiam;
    // Unlike the closed tie, a leg has a hook at each of two bars, so both diameters count: a 0.32
    // side, two 16 mm bars and hooks of 0.10 give 0.32 + 0.064 + 0.20 = 0.584 m.
    b->longitud = l + 2.0 * (diam[0] + diam[1]) / 1000.0 + 2.0 * h_l;
    b->long1 = l;
    b->veces3 = n_eq;
    dibcpu_anyade_veces(b, 1, k);
    return lista->numbarras - 1;
}

/* ---------------------------------------------------------------- tie zones */

void dibcpu_inserta_ind_diam_sep(uint16_t *num, ind_diam_sep_t **tabla, uint16_t indDiam, double separacion)
{
    // The scan stops at the first record that sorts after the new one, which is the insertion
    // point. Spacings are compared exactly, so a tiny difference makes a separate record.
    uint16_t i = 0;
    for (; i < *num; i++) {
        const ind_diam_sep_t &e = (*tabla)[i];
        if (e.indDiam == indDiam && e.sepEstribo == separacion) return;
        if (e.indDiam > indDiam || (e.indDiam == indDiam && e.sepEstribo > separacion)) break;
    }
    // A full table is left as it is, because one more record would wrap the 16-bit count to 0.
    if (*num == UINT16_MAX) return;
    *tabla = (ind_diam_sep_t *)mem_realloc(*tabla, (*num + 1u) * sizeof(ind_diam_sep_t));
    // The tail moves up one place before the new record is written. That record holds the spacing
    // in all three zones with lengths and counts 0; the zones themselves come from
    // dibcpu_zonas_estribos_altura.
    memmove(&(*tabla)[i + 1], &(*tabla)[i], (size_t)(*num - i) * sizeof(ind_diam_sep_t));
    (*tabla)[i] = ind_diam_sep_t{indDiam, 0, separacion, 0, 0, separacion, 0, 0, separacion, 0};
    (*num)++;
}

// Stretches a zone to a whole number of spacings: 0.50 at 0.15 becomes 0.60. The caller must have
// ruled out a spacing of 0.
static double a_separaciones(double l, double s) { return l > 0.0 ? std::ceil(l / s - 1e-9) * s : 0.0; }
static uint32_t cuenta(double l, double s) { return l > 1e-9 ? (uint32_t)std::ceil(l / s - 1e-9) : 0u; }

BOOL dibcpu_zonas_estribos_altura(double H, double canto, uint16_t indDiam, double s, const opcPil_t *opc,
                                  ind_diam_sep_t *z)
{
    *z = ind_diam_sep_t{};
    z->indDiam = indDiam;
    if (!std::isfinite(H) || !std::isfinite(s) || !std::isfinite(canto) || !(s > 0.0) || canto < 0.0) return FALSO;
    const BOOL en_forjado = opc != NULL && opc->estribos_en_forjado;
    // The slab depth is added at the top of the piece, so the head zone below grows by the same
    // canto; otherwise the dense ties would end short of the clear height's head.
    if (en_forjado) H += canto;
    if (!(H > 0.0)) return FALSO;
    double l1 = 0.0, s1 = s, l2 = 0.0, s2 = s;
    if (opc != NULL && opc->refuerzo_estribos_cabeza && opc->separacion_refuerzo_cabeza > 0.0) {
        l2 = opc->longitud_refuerzo_cabeza + (en_forjado ? canto : 0.0);
        s2 = opc->separacion_refuerzo_cabeza;
    }
    if (opc != NULL && opc->refuerzo_estribos_pie && opc->separacion_refuerzo_pie > 0.0) {
        l1 = opc->longitud_refuerzo_pie;
        s1 = opc->separacion_refuerzo_pie;
    }
    // A foot zone at the rest's spacing is the rest; one wider than the rest
    // (a user's options can hold it) is kept and drawn as it stands.
    if (std::fabs(s1 - s) < 1e-9) l1 = 0.0, s1 = s;
    if (s2 >= s) l2 = 0.0, s2 = s;   // a head zone no denser than the rest is the rest
    double l3 = H - (l1 + l2);
    if (l3 < 0.0) {   // the zones overlap: the whole height at the denser spacing
        l3 = H;
        l1 = l2 = 0.0;
        s = s1 = s2 = std::fmin(s, std::fmin(s1, s2));
    }
    const double L1 = a_separaciones(l1, s1), L2 = a_separaciones(l2, s2);
    // g1 and g2 are what rounding to whole spacings adds to each zone; that length has to come out
    // of the rest, so that l1 + l2 + l3 stays equal to H.
    const double g1 = L1 - l1, g2 = L2 - l2;
    if (g1 + g2 >= l3 && (l1 > 0.0 || l2 > 0.0)) {   // no room for the rest: shared out, the denser zone first
        if (s1 >= s2) {
            if (g2 < l3) {
                // Example with H = 1.02, l1 = 0.40 at 0.15 and l2 = 0.54 at 0.10: the rest is
                // 0.08, less than g1 + g2 = 0.05 + 0.06. The head is completed to 0.60 and the
                // foot gets the remaining 0.02, ending at 0.42.
                l1 += l3 - g2;
                l2 = L2;
            } else {
                l1 += l3;
            }
        } else {
            if (g1 < l3) {
                l2 += l3 - g1;
                l1 = L1;
            } else {
                l2 += l3;
            }
        }
        l3 = 0.0;
    } else {
        l3 -= g1 + g2;
        l1 = L1;
        l2 = L2;
    }
    if (l3 <= 1e-9 && s1 == s2) {   // both zones alike: all of it the rest
        // With no rest between them, two zones of one spacing are a single run; holding it as the
        // rest gives one count and one spacing for the whole height.
        l3 = l1 + l2;
        s = s1;
        l1 = l2 = 0.0;
    }
    z->l1 = l1, z->s1 = s1, z->c1 = cuenta(l1, s1);
    z->l2 = l2, z->s2 = s2, z->c2 = cuenta(l2, s2);
    z->l3 = l3, z->sepEstribo = s;
    uint32_t c3 = cuenta(l3, s);
    // n intervals have n - 1 ties strictly inside them. A side with no zone adds its own end tie:
    // 3.00 at 0.20 with no zones is 15 intervals, so 14 + 2 = 16 ties.
    c3 = c3 > 0 ? c3 - 1u : 0u;
    if (z->c1 == 0) c3++;
    if (z->c2 == 0) c3++;
    z->c3 = c3;
    return CIERTO;
}

uint32_t dibcpu_num_estribos(const ind_diam_sep_t *z) { return z->c1 + z->c2 + z->c3; }

BOOL dibcpu_pie_mas_separado(const ind_diam_sep_t *z)
{
    return z != NULL && z->c1 > 0 && z->s1 > z->sepEstribo + 1e-9 ? CIERTO : FALSO;
}

/* ---------------------------------------------------------------- real bar positions */

BOOL dibcpu_posicion_barra_rect(double bx, double by, const armado_rect_t *rr, unsigned n, double cover,
                                double diamEstr, const double diamBarra[3], double *x, double *y, double *d)
{
    // Corners run counter-clockwise from the lower left, and side q goes from corner q to the
    // next, so even sides lie along x and odd ones along y.
    const double esq[4][2] = {{-bx / 2, -by / 2}, {bx / 2, -by / 2}, {bx / 2, by / 2}, {-bx / 2, by / 2}};
    const unsigned total = 4u + rr->caraX.numBarras + rr->caraY.numBarras;
    if (n < 1 || n > total) return FALSO;
    unsigned q = 0, r = n;
    BOOL es_esquina = FALSO;
    double ratio = 0.0;
    for (; q < 4; q++) {
        if (r == 1) {
            es_esquina = CIERTO;
            break;
        }
        r--;
        // numBarras covers both opposite faces, hence the half. With 4 bars in caraX and 2 in
        // caraY the order is corner 1, bars 2 and 3, corner 4, bar 5, corner 6, bars 7 and 8,
        // corner 9, bar 10; bar 3 has ratio 2/3 along side 0.
        const unsigned h = (q % 2 == 0 ? rr->caraX.numBarras : rr->caraY.numBarras) / 2u;
        if (h >= r) {
            ratio = (double)r / (h + 1);
            break;
        }
        r -= h;
    }
    // Reached when a face count is odd: the halves round down, so the walk runs out of sides
    // before it reaches the highest numbers.
    if (q >= 4) return FALSO;
    *d = es_esquina ? diamBarra[0] : diamBarra[q % 2 == 0 ? 1 : 2];
    const double len = q % 2 == 0 ? bx : by;
    // Cover is in cm and diameters in mm: 3 cm, an 8 mm tie and a 16 mm bar put the centre m =
    // 0.046 m from the face. w is the run left between the two margins.
    const double m = cover / 100.0 + diamEstr / 1000.0 + *d / 2000.0, w = len - 2.0 * m;
    const double tx = (esq[(q + 1) % 4][0] - esq[q][0]) / len, ty = (esq[(q + 1) % 4][1] - esq[q][1]) / len;
    // The side's direction turned a quarter left, which points inwards because the corners run
    // counter-clockwise. A corner bar is moved by m along both directions.
    const double nx = -ty, ny = tx;   // into the section
    const double a = es_esquina ? m : m + w * ratio;
    *x = esq[q][0] + a * tx + m * nx;
    *y = esq[q][1] + a * ty + m * ny;
    return CIERTO;
}

/* ---------------------------------------------------------------- circular ties */

int dibcpu_lista_cerco_circular(int n_eq, int k, double Rb, double db, uint16_t indDiam, double de, double h_t,
                                const obra_t *obra, lista_barras_t *l)
{
    if (l == NULL || obra == NULL || k <= 0 || !std::isfinite(Rb) || !(Rb > 0.0) || !(db > 0.0) || !(de > 0.0))
        return -1;
    // tt reaches from the bar's centre to the tie's own centre line. Rb = 0.20, a 16 mm bar, an 8
    // mm tie and hooks of 0.10 give tt = 0.012 and L = 1.332 + 0.224 = 1.556, rounded to 1.56.
    const double tt = (db + de) / 2000.0;
    const double L = std::floor((2.0 * 3.14159265358979323846 * (Rb + tt) + 2.0 * (tt + h_t)) * 100.0 + 0.5) / 100.0;
    for (int i = 0; i < l->numbarras; i++) {
        barra_lista_t &b = l->barra[i];
        if (b.tipo == CERCO_CIRCULAR && b.indDiam == indDiam && b.veces3 == n_eq && std::fabs(b.longitud - L) < TOL_BARRA) {
            dibcpu_anyade_veces(&b, 1, k);
            return i;
        }
    }
    l->barra = (barra_lista_t *)mem_realloc(l->barra, (size_t)(l->numbarras + 1) * sizeof(barra_lista_t));
    barra_lista_t *b = &l->barra[l->numbarras++];
    *b = barra_lista_t{};
    b->tipo = CERCO_CIRCULAR;
    b->indAcero = obra->acero_estr_pilares.indice;
    b->indDiam = indDiam;
    b->longitud = b->long1 = L;
    b->veces3 = n_eq;
    dibcpu_anyade_veces(b, 1, k);
    return l->numbarras - 1;
}

/* ---------------------------------------------------------------- seismic confinement */

BOOL dibcpu_zonas_sismicas(opcPil_t *opc, const obra_t *obra, double altura, double a, double b)
{
    if (opc == NULL || obra == NULL || obra->sismo == NULL) return FALSO;
    if (!std::isfinite(altura) || !(altura > 0.0) || !std::isfinite(a) || !(a > 0.0) || !std::isfinite(b) ||
        !(b > 0.0))
        return FALSO;
    double l = 0.0, s = 0.0;
    // opc is written to just after this answer, so on FALSO the caller's options are unchanged.
    // Call this before dibcpu_zonas_estribos_altura, which reads the fields set here.
    if (sismodis_zona_confinada(obra->sismo, altura, a, b, &l, &s) != 1) return FALSO;
    opc->estribos_en_forjado = CIERTO;
    if (!opc->refuerzo_estribos_cabeza) {
        opc->refuerzo_estribos_cabeza = CIERTO;
        opc->longitud_refuerzo_cabeza = l;
        opc->separacion_refuerzo_cabeza = s;
    } else {
        // The stricter of each pair is kept on its own: options of 0.60 at 0.15 against a confined
        // 0.50 at 0.10 become 0.60 at 0.10. When the reinforcement was off, its stored values are
        // replaced, not compared.
        opc->longitud_refuerzo_cabeza = std::max(opc->longitud_refuerzo_cabeza, l);
        opc->separacion_refuerzo_cabeza = std::min(opc->separacion_refuerzo_cabeza, s);
    }
    if (!opc->refuerzo_estribos_pie) {
        opc->refuerzo_estribos_pie = CIERTO;
        opc->longitud_refuerzo_pie = l;
        opc->separacion_refuerzo_pie = s;
    } else {
        opc->longitud_refuerzo_pie = std::max(opc->longitud_refuerzo_pie, l);
        opc->separacion_refuerzo_pie = std::min(opc->separacion_refuerzo_pie, s);
    }
    return CIERTO;
}
