// armpilar.cpp - the bars of a column span in its section and their
// continuity (see armpilar.h).
//
// Fault mended: the section equilibrium warns when it finds no equilibrium
// within its step cap, which the check of forces takes as "does not
// resist"; the check runs over every worst-case set of every span of the
// design, so it asks for the answer without the warning (one box a section
// before, hundreds in one design under code 3).
#define MODULO_FUENTE "armpilar (PILARES)"

#include "armpilar.h"

#include <atomic>
#include <cstring>

#include <cmath>

#include "obrapil.h"
#include "piezas.h"
#include "veassert.h"
#include "velkspy.h"

// Bars of one diameter: n is how many in the whole section, and indDiam indexes the bar diameter
// series. A group with n 0 is unused and its diameter is not looked at.
typedef struct {
    int n;
    BYTE indDiam;
} grupo_pos_t;

// ---------------------------------------------------------------- layout

static BOOL diametro_valido(const serie_diametros_t *s, BYTE ind) { return s != NULL && ind < s->numDiams; }

// The three bar groups of a record in a section of kind tipo; FALSO when
// the record does not fit its checks.
static BOOL grupos(int tipo, double bx, double by, const tramo_result_t *r, BOOL usar_transicion, grupo_pos_t g[3])
{
    // In a rectangular section g[0] holds the corner bars, g[1] the bars of the two faces parallel
    // to X and g[2] those of the two faces parallel to Y. In a circular one the groups only
    // separate diameters.
    g[0] = g[1] = g[2] = grupo_pos_t{0, 0};
    if (tipo == DESCPIEZ_HORMIGON_RECTANGULAR && r->tipoPil == DESCPIEZ_HORMIGON_RECTANGULAR) {
        g[0] = {r->rr.esq.numBarras, r->rr.esq.indDiam};
        g[1] = {r->rr.caraX.numBarras, r->rr.caraX.indDiam};
        g[2] = {r->rr.caraY.numBarras, r->rr.caraY.indDiam};
        // A transition span replaces the face counts by the bars that pass plus those added, taken
        // face by face. The corner group and the face diameters stay as they were.
        if (usar_transicion && r->rr.armadura_transicion) {
            const int numBarrasCaraXInf = r->rr.transCaraXInf.numBarrasPasan + r->rr.transCaraXInf.numBarrasAdic;
            const int numBarrasCaraXSup = r->rr.transCaraXSup.numBarrasPasan + r->rr.transCaraXSup.numBarrasAdic;
            const int numBarrasCaraYIzq = r->rr.transCaraYIzq.numBarrasPasan + r->rr.transCaraYIzq.numBarrasAdic;
            const int numBarrasCaraYDer = r->rr.transCaraYDer.numBarrasPasan + r->rr.transCaraYDer.numBarrasAdic;
            ASERTO(numBarrasCaraXInf == numBarrasCaraXSup);
            ASERTO(numBarrasCaraYIzq == numBarrasCaraYDer);
            // Opposite faces must carry the same number, because the layout places face bars in
            // facing pairs. With 3 passing and 1 added on each X face, g[1].n becomes 4 + 4 = 8.
            if (numBarrasCaraXInf != numBarrasCaraXSup || numBarrasCaraYIzq != numBarrasCaraYDer) return FALSO;
            g[1].n = numBarrasCaraXInf + numBarrasCaraXSup;
            g[2].n = numBarrasCaraYIzq + numBarrasCaraYDer;
        }
    } else if (tipo == DESCPIEZ_HORMIGON_RECTANGULAR) {
        ASERTO_TEXTO(r->tipoPil == DESCPIEZ_HORMIGON_CIRCULAR, "piRes->tipoPil == DESCPIEZ_HORMIGON_CIRCULAR");
        if (r->tipoPil != DESCPIEZ_HORMIGON_CIRCULAR) return FALSO;
        // A round record laid out in a rectangular section: four bars go to the corners and the
        // rest is dealt to the faces, all with the one diameter of the record.
        const BYTE d = r->rc.barras.indDiam;
        g[0] = {4, d};
        g[1] = {0, d};
        g[2] = {0, d};
        const int barras_restantes = r->rc.barras.numBarras - 4;
        ASERTO(barras_restantes >= 2);
        ASERTO(barras_restantes % 2 == 0);
        if (barras_restantes < 2 || barras_restantes % 2 != 0) return FALSO;
        // Pairs go to the group that has fewer, and a tie goes to the longer faces. Ten bars in
        // 0.30 x 0.50 leave six to deal: Y gets 2, X gets 2, then Y gets 2 more, so the groups end
        // as 4, 2 and 4.
        for (int i = 0; i < barras_restantes; i += 2) {
            if (g[1].n < g[2].n) g[1].n += 2;
            else if (g[2].n < g[1].n) g[2].n += 2;
            else if (bx < by) g[2].n += 2;
            else g[1].n += 2;
        }
    } else {
        if (r->tipoPil == DESCPIEZ_HORMIGON_CIRCULAR) {
            g[0] = {r->rc.barras.numBarras, r->rc.barras.indDiam};
        } else {
            ASERTO_TEXTO(r->tipoPil == DESCPIEZ_HORMIGON_RECTANGULAR, "piRes->tipoPil == DESCPIEZ_HORMIGON_RECTANGULAR");
            ASERTO_TEXTO(r->rr.armadura_transicion == FALSO, "piRes->rr.armadura_transicion == FALSO");
            if (r->tipoPil != DESCPIEZ_HORMIGON_RECTANGULAR || r->rr.armadura_transicion) return FALSO;
            // A rectangular record laid out in a round section: corners and faces lose their
            // meaning, and the bars are regrouped by diameter.
            g[0] = {r->rr.esq.numBarras, r->rr.esq.indDiam};
            const grupo_barras_t *caras[2] = {&r->rr.caraX, &r->rr.caraY};
            for (const grupo_barras_t *c : caras) {
                if (c->numBarras == 0) continue;
                // Face bars of the corner diameter join g[0]. With 4 corner bars and 2 X bars of
                // one diameter and 4 Y bars of another, the groups become 6, 4 and 0.
                if (c->indDiam == g[0].indDiam) g[0].n += c->numBarras;
                else if (g[1].n == 0) g[1] = {c->numBarras, c->indDiam};
                else g[2] = {c->numBarras, c->indDiam};
            }
        }
    }
    return CIERTO;
}

static void pon(pos_barras_t *p, int i, double x, double y, const serie_diametros_t *s, BYTE ind)
{
    // A bar outside the array is dropped, so a count that disagrees with numero cannot write past
    // the end.
    if (i < 0 || i >= p->numero) return;
    // Coordinates are in metres from the centre of the section. The diameter goes from millimetres
    // to metres, and the area is already in square metres.
    p->barra[i] = {x, y, s->diam[ind].diametro_mm / 1000.0, s->diam[ind].area_m2};
}

static void coloca_rectangular(double bx, double by, const grupo_pos_t g[3], double recub, double dt,
                               const serie_diametros_t *s, pos_barras_t *p)
{
    // Distance from the concrete face to the centre of a corner bar, in metres: the radius from
    // millimetres, the cover from centimetres, and the tie. A 20 mm bar with 3 cm of cover and an
    // 8 mm tie gives 0.010 + 0.030 + 0.008 = 0.048.
    const double a1 = s->diam[g[0].indDiam].diametro_mm / 2000.0 + recub / 100.0 + dt;
    int barra = 0;
    // The corners run from (-x, -y) through (+x, -y) and (+x, +y) to (-x, +y), the same numbering
    // armpilar_esquina_continua uses for esquina. Changing one means changing the other.
    pon(p, barra++, -bx / 2 + a1, -by / 2 + a1, s, g[0].indDiam);
    pon(p, barra++, bx / 2 - a1, -by / 2 + a1, s, g[0].indDiam);
    pon(p, barra++, bx / 2 - a1, by / 2 - a1, s, g[0].indDiam);
    pon(p, barra++, -bx / 2 + a1, by / 2 - a1, s, g[0].indDiam);
    if (g[1].n > 0) {
        // Face bars may be thinner or thicker than the corner ones, so their depth from the face
        // uses their own diameter, while their spacing below still runs between corner bar
        // centres.
        const double a2 = s->diam[g[1].indDiam].diametro_mm / 2000.0 + recub / 100.0 + dt;
        for (int k = 0; k < g[1].n / 2; k++) {
            // Half of the group stands on each face, splitting the stretch between corner bars
            // into equal gaps. With bx 0.40, a1 0.05 and 4 bars, each face has 2, at x = -0.15 +
            // 0.30 / 3 = -0.05 and at 0.05.
            const double x = -bx / 2 + a1 + (bx - 2 * a1) * (k + 1) / (g[1].n / 2 + 1);
            pon(p, barra++, x, -by / 2 + a2, s, g[1].indDiam);
            pon(p, barra++, x, by / 2 - a2, s, g[1].indDiam);
        }
    }
    if (g[2].n > 0) {
        const double a3 = s->diam[g[2].indDiam].diametro_mm / 2000.0 + recub / 100.0 + dt;
        for (int k = 0; k < g[2].n / 2; k++) {
            // Same spacing as on the X faces, now along y. armpilar_barra_cara_continua repeats
            // these formulas for a single bar, so both must change together.
            const double y = -by / 2 + a1 + (by - 2 * a1) * (k + 1) / (g[2].n / 2 + 1);
            pon(p, barra++, -bx / 2 + a3, y, s, g[2].indDiam);
            pon(p, barra++, bx / 2 - a3, y, s, g[2].indDiam);
        }
    }
    ASERTO(barra == p->numero);
}

// Spreads the bars at equal angles round the circle, placing four mirror images at a time while a
// group has four left and opposite pairs after that, so that mixed diameters stay balanced about
// the centre. The counts in g are used up on the way.
static void coloca_circular(double D, grupo_pos_t g[3], double recub, double dt, const serie_diametros_t *s,
                            pos_barras_t *p)
{
    const int n = p->numero;
    ASERTO(n % 2 == 0);
    if (n % 2 != 0) return;
    // j counts pairs of bars placed and k counts angular steps. A turn that places four bars
    // advances j twice but k once.
    for (int j = 0, k = 0; j < n / 2; j++, k++) {
        grupo_pos_t *gr = NULL;
        int porcion = 4;
        // The last groups are served first and foursomes before pairs, so the g[2] bars take the
        // steps nearest the Y axis, and leftover twos come after the foursomes.
        if (g[2].n >= 4) gr = &g[2];
        else if (g[1].n >= 4) gr = &g[1];
        else if (g[0].n >= 4) gr = &g[0];
        else {
            porcion = 2;
            if (g[2].n == 2) gr = &g[2];
            else if (g[1].n == 2) gr = &g[1];
            else {
                ASERTO_TEXTO(g[0].n == 2, "rr.esq.numBarras == 2");
                if (g[0].n != 2) return;
                gr = &g[0];
            }
        }
        gr->n -= porcion;
        const double d = s->diam[gr->indDiam].diametro_mm / 1000.0;
        // The radius depends on the bar's diameter, which keeps the cover equal for thick and thin
        // bars.
        const double r = D / 2 - (d / 2 + recub / 100.0 + dt);
        // The half step keeps the first bar off the Y axis and makes the slots symmetric about
        // both axes. With six bars the first step is at 30 degrees and fills slots 0, 3, 2 and 5;
        // the remaining pair falls at 90 degrees, on the X axis, in slots 1 and 4.
        const double theta = (k + 0.5) * 6.283185307179586 / n;
        const double sn = r * std::sin(theta), cs = r * std::cos(theta);
        pon(p, k, sn, -cs, s, gr->indDiam);
        pon(p, n / 2 + k, -sn, cs, s, gr->indDiam);
        // The two extra bars are the reflections of the first pair. For n = 8 and k = 0 the four
        // slots are 0, 4, 3 and 7.
        if (porcion == 4) {
            pon(p, n / 2 - 1 - k, sn, cs, s, gr->indDiam);
            pon(p, n - 1 - k, -sn, -cs, s, gr->indDiam);
            j++;
        }
    }
    ASERTO_TEXTO(g[0].n == 0 && g[1].n == 0 && g[2].n == 0,
                 "rr.esq.numBarras == 0 && rr.caraX.numBarras == 0 && rr.caraY.numBarras == 0");
}

// The layout of both forms: into lugar (capacidad bars) when it is given,
// else into an array of its own.
static void posicion_barras(const planta_pilar_t *planta, const tramo_result_t *piRes,
                            const serie_diametros_t *diamsBarras, const serie_diametros_t *diamsEstribos, double recub,
                            BOOL usar_transicion, barra_sec_t *lugar, uint16_t capacidad, pos_barras_t *posBarras)
{
    ASERTO_PUNTERO(posBarras);
    if (posBarras == NULL) return;
    ASERTO(posBarras->numero == 0);
    ASERTO(posBarras->barra == NULL);
    // The result must come in empty. A filled one is refused and left untouched, so an array it
    // already holds is not overwritten and lost.
    if (posBarras->numero != 0 || posBarras->barra != NULL) return;
    ASERTO(recub > 0.5 && recub < 10.);
    // A span marked insuficiente has no bars to place, so the result stays empty without any
    // assertion. Callers see numero 0.
    if (planta == NULL || planta->pieza == NULL || piRes == NULL || piRes->insuficiente) return;
    const int tipo = descpiez_tipo(planta->pieza);
    if (tipo != DESCPIEZ_HORMIGON_RECTANGULAR && tipo != DESCPIEZ_HORMIGON_CIRCULAR) {
        ERROR_INTERNO();
        return;
    }
    const double bx = tipo == DESCPIEZ_HORMIGON_RECTANGULAR ? descpiez_hdim_x(planta->pieza) : 0.0;
    const double by = tipo == DESCPIEZ_HORMIGON_RECTANGULAR ? descpiez_hdim_y(planta->pieza) : 0.0;
    grupo_pos_t g[3];
    if (!grupos(tipo, bx, by, piRes, usar_transicion, g)) return;

    // the ties
    const grupo_estribos_t *e = piRes->tipoPil == DESCPIEZ_HORMIGON_RECTANGULAR ? &piRes->rr.estrR : &piRes->rc.estrC;
    // The ties are read from the form of the record, not of the section, since a round record can
    // be laid out in a rectangular section and the reverse.
    if (piRes->tipoPil == DESCPIEZ_HORMIGON_RECTANGULAR) ASERTO_TEXTO(e->numEstribos > 0, "piRes->rr.estrR.numEstribos > 0");
    else ASERTO_TEXTO(e->numEstribos > 0, "piRes->rc.estrC.numEstribos > 0");
    ASERTO(diametro_valido(diamsEstribos, e->indDiam));
    // The tie diameter enters the depth of every bar, so without a valid tie there is no layout.
    if (e->numEstribos == 0 || !diametro_valido(diamsEstribos, e->indDiam)) return;
    const double dt = diamsEstribos->diam[e->indDiam].diametro_mm / 1000.0;
    for (int i = 0; i < 3; i++) {
        ASERTO_TEXTO(g[i].n == 0 || diametro_valido(diamsBarras, g[i].indDiam), "indDiam < diamsBarras->numDiams");
        // The corner group is exempt from the even count here. The total is checked below for a
        // round section, and exactly four corners are demanded for a rectangular one.
        ASERTO(g[i].n % 2 == 0 || i == 0);
        if (g[i].n < 0 || (g[i].n > 0 && !diametro_valido(diamsBarras, g[i].indDiam))) return;
    }

    const int numero = g[0].n + g[1].n + g[2].n;
    ASERTO(numero > 0 && numero <= UINT16_MAX);
    if (numero <= 0 || numero > UINT16_MAX) return;
    if (tipo == DESCPIEZ_HORMIGON_RECTANGULAR) {
        ASERTO_TEXTO(g[0].n == 4, "rr.esq.numBarras == 4");
        // coloca_rectangular places four corner bars without looking at g[0].n and halves the face
        // groups, so other counts would leave numero and the bars written in disagreement.
        if (g[0].n != 4 || g[1].n % 2 != 0 || g[2].n % 2 != 0) return;
    } else if (numero % 2 != 0) {
        ASERTO_TEXTO(numero % 2 == 0, "posBarras->numero % 2 == 0");
        return;
    }
    posBarras->numero = (uint16_t)numero;
    if (lugar == NULL) {
        // Without a place from the caller the array is allocated here and is left to the holder of
        // posBarras to release.
        posBarras->barra = (barra_sec_t *)mem_calloc((size_t)numero, sizeof(barra_sec_t));
    } else if (numero <= capacidad) {
        // Only the bars in use are cleared. The array stays the caller's own, so this form must
        // not be released like the allocated one.
        memset(lugar, 0, (size_t)numero * sizeof(barra_sec_t));
        posBarras->barra = lugar;
    } else {
        // In this case numero is set while barra stays NULL, so a caller must look at barra before
        // reading bars.
        return;   // the count tells the caller the room it needs
    }
    if (tipo == DESCPIEZ_HORMIGON_RECTANGULAR) coloca_rectangular(bx, by, g, recub, dt, diamsBarras, posBarras);
    else coloca_circular(descpiez_hdiam(planta->pieza), g, recub, dt, diamsBarras, posBarras);
}

void armpilar_posicion_barras(const planta_pilar_t *planta, const tramo_result_t *piRes,
                              const serie_diametros_t *diamsBarras, const serie_diametros_t *diamsEstribos,
                              const void *no_usado, double recub, BOOL usar_transicion, pos_barras_t *posBarras)
{
    (void)no_usado;
    posicion_barras(planta, piRes, diamsBarras, diamsEstribos, recub, usar_transicion, NULL, 0, posBarras);
}

void armpilar_posicion_barras_en(const planta_pilar_t *planta, const tramo_result_t *piRes,
                                 const serie_diametros_t *diamsBarras, const serie_diametros_t *diamsEstribos,
                                 double recub, BOOL usar_transicion, barra_sec_t *lugar, uint16_t capacidad,
                                 pos_barras_t *posBarras)
{
    // A NULL place would make the shared routine allocate, which callers of this form do not
    // expect, so it is refused first.
    ASERTO_PUNTERO(lugar);
    if (lugar == NULL) return;
    posicion_barras(planta, piRes, diamsBarras, diamsEstribos, recub, usar_transicion, lugar, capacidad, posBarras);
}

// ---------------------------------------------------------------- continuity

static BOOL rectangulares(const planta_pilar_t *pl, const planta_pilar_t *pl_sup)
{
    ASERTO(pl != NULL);
    ASERTO(pl_sup != NULL);
    if (pl == NULL || pl_sup == NULL) return FALSO;
    ASERTO((pl->pieza) != NULL);
    ASERTO((pl_sup->pieza) != NULL);
    if (pl->pieza == NULL || pl_sup->pieza == NULL) return FALSO;
    ASERTO_TEXTO(descpiez_tipo(pl->pieza) == DESCPIEZ_HORMIGON_RECTANGULAR, "pl->pieza->tipo == DESCPIEZ_HORMIGON_RECTANGULAR");
    ASERTO_TEXTO(descpiez_tipo(pl_sup->pieza) == DESCPIEZ_HORMIGON_RECTANGULAR,
                 "pl_sup->pieza->tipo == DESCPIEZ_HORMIGON_RECTANGULAR");
    // Continuity is only worked out between two rectangular sections. For other shapes both public
    // checks answer 0, not continuous.
    return descpiez_tipo(pl->pieza) == DESCPIEZ_HORMIGON_RECTANGULAR && descpiez_tipo(pl_sup->pieza) == DESCPIEZ_HORMIGON_RECTANGULAR;
}

static void desplazamiento(int32_t punto_fijo, double hx, double hy, double *ox, double *oy)
{
    // Each half dimension is passed twice because the section reaches equally far on both sides of
    // its centre. The result is the offset of the centre from the fixed point.
    obra_desplazamiento_fijacion(punto_fijo, hx, hx, hy, hy, ox, oy);
}

// Tells whether a corner bar can run on into the upper span, by how far that corner of the section
// moves between the two spans.
int armpilar_esquina_continua(const planta_pilar_t *planta, const planta_pilar_t *planta_sup, int32_t punto_fijo,
                              int esquina, double a, double b)
{
    if (!rectangulares(planta, planta_sup)) return 0;
    ASERTO(esquina >= 0 && esquina <= 3);
    if (esquina < 0 || esquina > 3) return 0;
    const double Dx = descpiez_hdim_x(planta_sup->pieza) - descpiez_hdim_x(planta->pieza);
    const double Dy = descpiez_hdim_y(planta_sup->pieza) - descpiez_hdim_y(planta->pieza);
    double ox, oy;
    // One call with half the difference of the sizes gives the shift between the two centres.
    // Where that shift is 0 and the width goes from 0.40 to 0.30, Dx is -0.10 and corner 1 moves
    // by -0.05.
    desplazamiento(punto_fijo, Dx / 2, Dy / 2, &ox, &oy);
    const double sx = esquina == 0 || esquina == 3 ? -1.0 : 1.0;
    const double sy = esquina == 0 || esquina == 1 ? -1.0 : 1.0;
    // the upper corner less the lower one (centres at the fixed point plus their offsets)
    const double dx = ox + sx * Dx / 2, dy = oy + sy * Dy / 2;
    // The product a * b is the movement allowed, in metres, and each axis is held to it
    // separately. A movement exactly equal to it still counts as continuous.
    return std::fabs(dx) <= a * b && std::fabs(dy) <= a * b ? 1 : 0;
}

// Finds where the layout puts one face bar of the lower span and asks whether that point lies
// within the area the upper section leaves for bars, widened by a tolerance.
int armpilar_barra_cara_continua(const planta_pilar_t *planta, const planta_pilar_t *planta_sup, int32_t punto_fijo,
                                 int cara, int indBarra, int numBarras, double a, double b,
                                 const tramo_result_t *piRes, const serie_diametros_t *diamsBarras,
                                 const serie_diametros_t *diamsEstribos, double recub)
{
    if (!rectangulares(planta, planta_sup)) return 0;
    ASERTO(cara >= 0 && cara <= 3);
    ASERTO(indBarra < numBarras);
    ASERTO_PUNTERO(piRes);
    // indBarra counts from 0 among the numBarras of a single face, not of the pair of faces that
    // the record's group holds.
    if (cara < 0 || cara > 3 || indBarra < 0 || indBarra >= numBarras || piRes == NULL) return 0;
    ASERTO_TEXTO(piRes->tipoPil == DESCPIEZ_HORMIGON_RECTANGULAR, "piRes->tipoPil == DESCPIEZ_HORMIGON_RECTANGULAR");
    // Faces 0 and 1 are the lower and upper ones in y and use the X group; faces 2 and 3 are the
    // left and right ones in x and use the Y group.
    const grupo_barras_t *g = cara <= 1 ? &piRes->rr.caraX : &piRes->rr.caraY;
    ASERTO(diametro_valido(diamsBarras, piRes->rr.esq.indDiam) && diametro_valido(diamsBarras, g->indDiam));
    ASERTO(diametro_valido(diamsEstribos, piRes->rr.estrR.indDiam));
    if (piRes->tipoPil != DESCPIEZ_HORMIGON_RECTANGULAR || !diametro_valido(diamsBarras, piRes->rr.esq.indDiam) ||
        !diametro_valido(diamsBarras, g->indDiam) || !diametro_valido(diamsEstribos, piRes->rr.estrR.indDiam))
        return 0;
    const double dt = diamsEstribos->diam[piRes->rr.estrR.indDiam].diametro_mm / 1000.0;
    // a1 is the depth of the corner bars, which bounds the spacing, and af is that of the face bar
    // itself, as in coloca_rectangular.
    const double a1 = diamsBarras->diam[piRes->rr.esq.indDiam].diametro_mm / 2000.0 + recub / 100.0 + dt;
    const double af = diamsBarras->diam[g->indDiam].diametro_mm / 2000.0 + recub / 100.0 + dt;

    // the bar where the layout puts it, from the fixed point
    const double bx = descpiez_hdim_x(planta->pieza), by = descpiez_hdim_y(planta->pieza);
    double ox, oy;
    desplazamiento(punto_fijo, bx / 2, by / 2, &ox, &oy);
    double x, y;
    if (cara <= 1) {
        x = -bx / 2 + a1 + (bx - 2 * a1) * (indBarra + 1) / (numBarras + 1);
        y = cara == 0 ? -by / 2 + af : by / 2 - af;
    } else {
        y = -by / 2 + a1 + (by - 2 * a1) * (indBarra + 1) / (numBarras + 1);
        x = cara == 2 ? -bx / 2 + af : bx / 2 - af;
    }
    // Both sections are brought to the fixed point as common origin, since their centres need not
    // coincide.
    x += ox;
    y += oy;

    // where a bar of that diameter can stand in the upper section
    const double bxs = descpiez_hdim_x(planta_sup->pieza), bys = descpiez_hdim_y(planta_sup->pieza);
    double oxs, oys;
    desplazamiento(punto_fijo, bxs / 2, bys / 2, &oxs, &oys);
    const double t = a * b;
    // The upper section is shrunk by the bar depth and widened by the tolerance. With bxs 0.30, af
    // 0.05, t 0.02 and no offset, x may run from -0.12 to 0.12.
    const BOOL dentro = x >= oxs - bxs / 2 + af - t && x <= oxs + bxs / 2 - af + t && y >= oys - bys / 2 + af - t &&
                        y <= oys + bys / 2 - af + t;
    return dentro ? 1 : 0;
}

// ---------------------------------------------------------------- section checks: geometry

static const double PI = 3.141592653589793;

static int tipo_pieza(const planta_pilar_t *planta)
{
    ASERTO((planta) != NULL);
    if (planta == NULL) return -1;
    ASERTO((planta->pieza) != NULL);
    // The -1 for a missing plan or piece matches no shape, so the switches that use it end in
    // their default branch.
    return planta->pieza != NULL ? descpiez_tipo(planta->pieza) : -1;
}

double armpilar_area_seccion(const planta_pilar_t *planta)
{
    switch (tipo_pieza(planta)) {
    case DESCPIEZ_HORMIGON_RECTANGULAR: return descpiez_hdim_x(planta->pieza) * descpiez_hdim_y(planta->pieza);
    case DESCPIEZ_HORMIGON_CIRCULAR: {
        const double D = descpiez_hdiam(planta->pieza);
        return PI * D * D / 4;
    }
    default: ERROR_INTERNO(); return 0.0;
    }
}

// Gives the depths used by the formulas written for rectangles. A circle is replaced by the square
// of equal area: a diameter of 0.40 gives a side of about 0.354.
void armpilar_cantos_equivalentes(const planta_pilar_t *planta, double *cx, double *cy)
{
    *cx = *cy = 0.0;
    switch (tipo_pieza(planta)) {
    case DESCPIEZ_HORMIGON_RECTANGULAR:
        *cx = descpiez_hdim_x(planta->pieza);
        *cy = descpiez_hdim_y(planta->pieza);
        break;
    case DESCPIEZ_HORMIGON_CIRCULAR: *cx = *cy = std::sqrt(armpilar_area_seccion(planta)); break;
    default: ERROR_INTERNO();
    }
}

void armpilar_esbelteces(const planta_pilar_t *planta, double lx, double ly, double *lambda_x, double *lambda_y,
                         double *i_y, double *i_x)
{
    // The radii start at 0, so an unsupported shape yields slenderness 0 and not a division by
    // zero.
    double ix = 0.0, iy = 0.0;
    switch (tipo_pieza(planta)) {
    case DESCPIEZ_HORMIGON_RECTANGULAR: {
        const double bx = descpiez_hdim_x(planta->pieza), by = descpiez_hdim_y(planta->pieza);
        // This reduces to bx divided by the square root of 12: a 0.30 width gives 0.0866, and a
        // buckling length of 3 m then has slenderness 34.6. For a circle it reduces to D / 4.
        ix = std::sqrt((bx * bx * bx * by / 12) / (bx * by));
        iy = std::sqrt((by * by * by * bx / 12) / (bx * by));
        break;
    }
    case DESCPIEZ_HORMIGON_CIRCULAR: {
        const double D = descpiez_hdiam(planta->pieza);
        ix = iy = std::sqrt((PI * D * D * D * D / 64) / (PI * D * D / 4));
        break;
    }
    default: ERROR_INTERNO();
    }
    *lambda_x = ix > 0 ? lx / ix : 0.0;
    *lambda_y = iy > 0 ? ly / iy : 0.0;
    // Either radius may be left out with NULL. In the parameter list i_y comes before i_x, the
    // reverse of the slendernesses, so take care with the order in calls.
    if (i_x != NULL) *i_x = ix;
    if (i_y != NULL) *i_y = iy;
}

// Highest slenderness each code accepts. armpilar_efectos_segundo_orden caps at this value and
// reports the excess.
double armpilar_esbeltez_maxima(int32_t norma)
{
    switch (norma) {
    case 1: case 4: case 6: case 7: return 100.0;
    case 2: case 5: return 140.0;
    case 3: return 70.0;
    default: ERROR_INTERNO(); return 100.0;
    }
}

double armpilar_esbeltez_limite_fluencia(int32_t norma)
{
    // Only code 5 has a creep limit below its maximum slenderness; the others return the same
    // figure for both.
    return norma == 5 ? 80.0 : armpilar_esbeltez_maxima(norma);
}

// ---------------------------------------------------------------- section checks: force steps

void armpilar_mayoracion_seccion_pequena(const planta_pilar_t *planta, double *N, double *Mx, double *My)
{
    if (DatMater.normaHorm != 5) return;
    BOOL pequena = FALSO;
    switch (tipo_pieza(planta)) {
    case DESCPIEZ_HORMIGON_RECTANGULAR:
        // The threshold sits just under 0.20 so that a nominal 20 cm side is not taken as small
        // through rounding.
        pequena = descpiez_hdim_x(planta->pieza) < 0.1999 || descpiez_hdim_y(planta->pieza) < 0.1999;
        break;
    case DESCPIEZ_HORMIGON_CIRCULAR: pequena = descpiez_hdiam(planta->pieza) < 0.1999; break;
    case DESCPIEZ_METALICA: return;
    default: ERROR_INTERNO(); return;
    }
    if (!pequena) return;
    // The factor is 9 / 7, equal to 1.8 / 1.4. The axial force and both moments grow together, so
    // the eccentricities do not change.
    const double f = 1.2857142857142858;
    *N *= f;
    *Mx *= f;
    *My *= f;
}

// The code's minimum eccentricity for a section dimension h (m); FALSO
// for the codes that have none.  *suma: the mode that adds it.
static BOOL excentricidad(double h, double *e, BOOL *suma)
{
    *suma = FALSO;
    // The fixed 0.02 m governs small sections: up to 0.40 m under codes 1 and 4, and up to 0.60 m
    // under code 5. A side of 0.50 under code 1 gives 0.025. With FALSO, *e is not set.
    switch (DatMater.normaHorm) {
    case 1: case 4: *e = h / 20 > 0.02 ? h / 20 : 0.02; return CIERTO;
    case 5: *e = h / 30 > 0.02 ? h / 30 : 0.02; *suma = CIERTO; return CIERTO;
    case 6: case 7: *e = 0.0152 + 0.03 * h; return CIERTO;   // 15.2 mm + 0.03 h
    default: return FALSO;
    }
}

void armpilar_excentricidad_minima(double N, double *Mx, double *My, const planta_pilar_t *planta)
{
    const double n = std::fabs(N);
    BOOL suma;
    double ex, ey;
    switch (tipo_pieza(planta)) {
    case DESCPIEZ_HORMIGON_RECTANGULAR: {
        const double bx = descpiez_hdim_x(planta->pieza), by = descpiez_hdim_y(planta->pieza);
        // A code without a minimum eccentricity leaves both moments as they came.
        if (!excentricidad(bx, &ex, &suma) || !excentricidad(by, &ey, &suma)) return;
        // Mx goes with the dimension bx, so the minimum acts across the thinner side. In a square
        // section it goes to the larger moment, and to My when they are equal.
        const BOOL en_x = by > bx || (by == bx && *Mx > *My);   // which moment is raised
        if (suma) {
            // In this mode the eccentricity is added whatever the moments are, but only about the
            // chosen axis.
            if (en_x) *Mx += n * ex;
            else *My += n * ey;
        } else if (*Mx < n * ex && *My < n * ey) {
            if (en_x) *Mx = n * ex;
            else *My = n * ey;
        }
        break;
    }
    case DESCPIEZ_HORMIGON_CIRCULAR: {
        double e;
        if (!excentricidad(descpiez_hdiam(planta->pieza), &e, &suma)) return;
        // A circle has no preferred axis, so the minimum acts on the resultant and keeps its
        // direction. Moments 3 and 4 give 5; a minimum of 10 turns them into 6 and 8, while adding
        // 10 turns them into 9 and 12.
        const double M = std::sqrt(*Mx * *Mx + *My * *My);
        if (M == 0.0) {
            *Mx = n * e;
            *My = 0.0;
        } else if (suma) {
            *Mx += n * e * *Mx / M;
            *My += n * e * *My / M;
        } else if (M < n * e) {
            *Mx *= n * e / M;
            *My *= n * e / M;
        }
        break;
    }
    default: ERROR_INTERNO();
    }
}

void armpilar_suma_momentos_adicionales(double dMx, double dMy, int tipo, double *Mx, double *My)
{
    ASERTO_TEXTO(dMx >= 0., "mx_adic >= 0.");
    ASERTO_TEXTO(dMy >= 0., "my_adic >= 0.");
    // Returning early avoids the shape check below when there is nothing to add.
    if (dMx == 0.0 && dMy == 0.0) return;
    if (tipo == DESCPIEZ_HORMIGON_RECTANGULAR) {
        *Mx += dMx;
        *My += dMy;
    } else if (tipo == DESCPIEZ_HORMIGON_CIRCULAR) {
        // In a circle the additions are combined into one and laid along the existing moment.
        // Additions of 3 and 4 to moments 0 and 10 give 0 and 15, not 3 and 14.
        const double M = std::sqrt(*Mx * *Mx + *My * *My);
        if (M == 0.0) {
            *Mx = dMx;
            *My = dMy;
        } else {
            const double dM = std::sqrt(dMx * dMx + dMy * dMy);
            *Mx += dM * *Mx / M;
            *My += dM * *My / M;
        }
    } else {
        ERROR_INTERNO();
    }
}

// Creep coefficient that grows as the load nears the critical one. *fallo is reset at each call,
// so a caller that shares the variable between axes must read it after each one.
double armpilar_coef_fluencia(double lambda, double limite, double Nk, uint16_t indHorm, double A, BOOL *fallo)
{
    *fallo = FALSO;
    if (lambda <= limite) return 0.0;
    ASERTO(indHorm < DatMater.numHorms);
    if (indHorm >= DatMater.numHorms) return 0.0;
    // The constant is 9 times pi squared, so this is Euler's load written with the slenderness,
    // with a modulus of 9 Ec.
    const double Ncr = 88.82643960980423 * DatMater.hormigon[indHorm].Ec * A / (lambda * lambda);
    // At or past the critical load the exponential below has no meaning, so the failure goes out
    // through *fallo with coefficient 0.
    if (Ncr <= Nk) {
        *fallo = CIERTO;
        return 0.0;
    }
    // With Ncr five times Nk the exponent is 2 / 4 and the coefficient about 0.65.
    return std::exp(2 * Nk / (Ncr - Nk)) - 1;
}

BOOL armpilar_pandeo_norma_italiana(double cx, double cy, double h, double Ec, BOOL l0_doble, double *omega,
                                    double *Ncr_x, double *Ncr_y)
{
    // The section is worked in centimetres from here on.
    const double bx = 100 * cx, by = 100 * cy;
    // The floor on the height keeps l0 above zero, which divides the critical loads.
    if (h < 0.1) h = 0.1;
    // The effective length is 0.7 of the height, or 1.4 with l0_doble: 3 m gives 210 or 420 cm. On
    // a 30 cm side, 210 cm means slenderness 24.2.
    const double l0 = 100 * h * (l0_doble ? 1.4 : 0.7);
    const double lambda = std::sqrt(12.0) * l0 / (bx < by ? bx : by);
    *Ncr_x = 0.9869604401089358 * Ec * bx * bx * bx * by / (l0 * l0) / 3 / 1000;
    *Ncr_y = 0.9869604401089358 * Ec * by * by * by * bx / (l0 * l0) / 3 / 1000;
    // Straight stretches that meet at their ends: 1 up to 50, 1.08 at 70, 1.32 at 85 and 1.62 at
    // 100. A slenderness of 60 gives 1.04.
    if (lambda <= 50) *omega = 1.0;
    else if (lambda <= 70) *omega = 1 + 0.08 * (lambda - 50) / 20;
    else if (lambda <= 85) *omega = 1.08 + 0.24 * (lambda - 70) / 15;
    else *omega = 1.32 + 0.3 * (lambda - 85) / 15;
    // Past 100 the outputs are still filled, by extending the last stretch, but the answer is
    // FALSO.
    return lambda <= 100 ? CIERTO : FALSO;
}

// ---------------------------------------------------------------- second order

// The Italian computation of the last height, depths, concrete modulus and
// length rule: run again only when one of them changes; a slenderness
// failure forgets it.  Each thread keeps its own (the column design's
// workers); the count of computations is the process's.
static thread_local struct {
    // No real height equals -1, since the caller brings negatives up to 0, so the first use in
    // each thread computes.
    double h = -1.0, cx = 0.0, cy = 0.0, Ec = 0.0;
    BOOL l0_doble = FALSO;
    double omega = 1.0, Ncr_x = 0.0, Ncr_y = 0.0;
} s_italia;

// Atomic because every thread that computes adds to it.
static std::atomic<int> s_calculos_italia{0};

int armpilar_calculos_norma_italiana(void) { return s_calculos_italia; }

// Caps a slenderness at the code's maximum; FALSO when it had to.
static BOOL limita(double *lambda, double maxima)
{
    // The cap lets the calculation go on with usable numbers after a failure, for callers that
    // want the section checked anyway.
    if (*lambda <= maxima) return CIERTO;
    *lambda = maxima;
    return FALSO;
}

BOOL armpilar_magnifica_momento_aci(double N, double canto, double l, double Ig, double Ec, double *M)
{
    ASERTO_TEXTO(DatMater.normaHorm == NORMA_ACI || DatMater.normaHorm == NORMA_ACI_CHILE,
                 "DatMater.normaHorm == NORMA_ACI || DatMater.normaHorm == NORMA_ACI_CHILE");
    // A member in tension or without length has no buckling, so its moment is left unchanged and
    // the minimum moment is not applied either.
    if (N <= 0.0 || l <= 0.0) return CIERTO;
    // Ec arrives divided by ten from armpilar_comprueba_esfuerzos, and the factor here restores
    // it.
    const double EI = 0.4 * (Ec * 10.0) * Ig / (1.0 + ARMPILAR_BETA_D_ACI);
    const double Pc = PI * PI * EI / (l * l);
    const double M2min = N * (0.0152 + 0.03 * canto);
    // The larger of the acting and the minimum moment is the one magnified, so a purely axial load
    // still ends up with a moment.
    const double M2 = *M > M2min ? *M : M2min;
    if (N >= 0.75 * Pc) {   // at or past the buckling load: no finite magnifier
        *M = 1000.0 * M2;
        // The moment left behind is finite but a thousand times larger, so a caller that goes on
        // still has a number to work with.
        return FALSO;
    }
    // The magnifier rises as N nears 0.75 Pc: at N = 0.3 Pc the divisor is 0.6. It is held at 1 or
    // more, so it cannot reduce the moment.
    double delta = ARMPILAR_CM_ACI / (1.0 - N / (0.75 * Pc));
    if (delta < 1.0) delta = 1.0;
    *M = delta * M2;
    return CIERTO;
}

double armpilar_axil_maximo_aci(const planta_pilar_t *planta, const pos_barras_t *posBarras, uint16_t indHorm,
                                uint16_t indAcero)
{
    double Ast = 0.0;
    // With posBarras NULL the steel area stays 0 and the section counts as plain concrete.
    for (uint16_t i = 0; posBarras != NULL && i < posBarras->numero; i++) Ast += posBarras->barra[i].area;
    const double Ag = armpilar_area_seccion(planta);
    const double P0 = 0.85 * dmater_fck(indHorm) * (Ag - Ast) + dmater_fyk(indAcero) * Ast;
    // The two factors leave 56 percent of the pure compression strength as the largest axial force
    // allowed.
    return 0.80 * 0.70 * P0;
}

// Adds the second order effects of the design code to moments that already carry the minimum
// eccentricity. It answers 1 when within the code's limits and 0 when a slenderness or critical
// load is passed, having still filled the outputs. Only code 4 can make *N2 differ from N.
int armpilar_efectos_segundo_orden(double N, double *N2, double *Mx, double *My, const planta_pilar_t *planta,
                                   double lx, double ly, double h, double Ec, uint16_t indHorm, uint16_t indAcero,
                                   BOOL l0_doble)
{
    ASERTO_TEXTO(lx >= 0., "altura_pandeo_x >= 0.");
    ASERTO_TEXTO(ly >= 0., "altura_pandeo_y >= 0.");
    ASERTO_TEXTO(h >= 0., "altura >= 0.");
    // Written with a negation so that a NaN is replaced by 0 as well as a negative value.
    if (!(lx >= 0.)) lx = 0.0;
    if (!(ly >= 0.)) ly = 0.0;
    if (!(h >= 0.)) h = 0.0;
    *N2 = N;
    int resultado = 1;
    // Compression is positive. Everything below divides by N or compares it with critical loads,
    // so tension and zero leave here with the moments unchanged.
    if (N <= 0) return resultado;
    const int tipo = tipo_pieza(planta);
    if (tipo != DESCPIEZ_HORMIGON_RECTANGULAR && tipo != DESCPIEZ_HORMIGON_CIRCULAR) {
        ASERTO_TEXTO(FALSO, "pil_pl->pieza->tipo == DESCPIEZ_HORMIGON_RECTANGULAR || pil_pl->pieza->tipo == "
                            "DESCPIEZ_HORMIGON_CIRCULAR");
        return resultado;
    }
    const int32_t norma = DatMater.normaHorm;
    // An unknown code gets 100 here without calling armpilar_esbeltez_maxima, which would raise an
    // internal error.
    const double maxima = norma >= 1 && norma <= 7 ? armpilar_esbeltez_maxima(norma) : 100.0;
    double lambda_x, lambda_y, i_y, i_x;
    switch (norma) {
    case 6: case 7: {
        armpilar_esbelteces(planta, lx, ly, &lambda_x, &lambda_y, &i_y, &i_x);
        // Short in both directions: no magnification. If only one direction passes 22, only that
        // moment is magnified below.
        if (lambda_x <= 22 && lambda_y <= 22) break;
        if (!limita(&lambda_x, maxima)) resultado = 0;
        if (!limita(&lambda_y, maxima)) resultado = 0;
        // the minimum moment takes the member's own dimension: the widths,
        // or a circle's diameter (not the side of the square of its area)
        double hx, hy;
        if (tipo == DESCPIEZ_HORMIGON_CIRCULAR) hx = hy = descpiez_hdiam(planta->pieza);
        else hx = descpiez_hdim_x(planta->pieza), hy = descpiez_hdim_y(planta->pieza);
        const double A = armpilar_area_seccion(planta);
        // Area times the squared radius of gyration gives back the inertia.
        if (lambda_x > 22 && !armpilar_magnifica_momento_aci(N, hx, lx, A * i_x * i_x, Ec, Mx)) resultado = 0;
        if (lambda_y > 22 && !armpilar_magnifica_momento_aci(N, hy, ly, A * i_y * i_y, Ec, My)) resultado = 0;
        break;
    }
    case 1: {
        const double L = 35.0;
        armpilar_esbelteces(planta, lx, ly, &lambda_x, &lambda_y, &i_y, &i_x);
        if (lambda_x <= L && lambda_y <= L) break;
        if (!limita(&lambda_x, maxima)) resultado = 0;
        if (!limita(&lambda_y, maxima)) resultado = 0;
        double cx, cy;
        armpilar_cantos_equivalentes(planta, &cx, &cy);
        const double fyd = dmater_fyd(indAcero);
        // Fictitious eccentricity of one direction. Its middle quotient goes from 1 with no moment
        // towards 2 with a large one: an e0 of a tenth of the depth gives 3 / 2 = 1.5.
        auto ea = [&](double cd, double Md, double ld, double id) {
            const double e0 = Md / N;
            return (0.85 + (fyd / 10) / 12000) * (cd + 20 * e0) / (cd + 10 * e0) * ld * ld / id * 0.0001;
        };
        const double dMx = lambda_x > L ? ea(cx, *Mx, lx, i_x) * N : 0.0;
        const double dMy = lambda_y > L ? ea(cy, *My, ly, i_y) * N : 0.0;
        // The additions are joined by the shared routine so that a circular section keeps the
        // direction of its moment.
        armpilar_suma_momentos_adicionales(dMx, dMy, tipo, Mx, My);
        break;
    }
    case 2: {
        armpilar_esbelteces(planta, lx, ly, &lambda_x, &lambda_y, NULL, NULL);
        double e2x = 0.0, e2y = 0.0;
        if (lambda_x > 35 || lambda_y > 35) {
            if (!limita(&lambda_x, maxima)) resultado = 0;
            if (!limita(&lambda_y, maxima)) resultado = 0;
            double cx, cy;
            armpilar_cantos_equivalentes(planta, &cx, &cy);
            const double A = armpilar_area_seccion(planta);
            // Reduces the curvature under heavy load: a relative axial force of 0.8 gives 0.5, and
            // anything up to 0.4 gives 1.
            double eta = 0.4 / (N / (A * dmater_fcd_pilares(indHorm)));
            if (eta > 1) eta = 1;
            auto e2 = [&](double lambda, double cd, double Md, double ld) {
                if (lambda <= 35) return 0.0;
                const double e0 = Md / N;
                // The eccentricity counts only while the first order one is moderate. The bound is
                // 3.5 depths up to slenderness 70 and then grows in proportion, to 5.25 depths at
                // 105.
                if ((lambda <= 70 && e0 < 3.5 * cd) || (lambda > 70 && e0 < 3.5 * cd * lambda / 70))
                    return (ld * ld / 10) * (5 / cd) * eta * 0.001;
                return 0.0;
            };
            e2x = e2(lambda_x, cx, *Mx, lx);
            e2y = e2(lambda_y, cy, *My, ly);
        }
        // The accidental eccentricity applies at every slenderness, including below 35. The 0.02 m
        // floor governs up to a length of 6 m.
        const double eax = lx / 300 > 0.02 ? lx / 300 : 0.02, eay = ly / 300 > 0.02 ? ly / 300 : 0.02;
        armpilar_suma_momentos_adicionales((eax + e2x) * N, (eay + e2y) * N, tipo, Mx, My);
        break;
    }
    case 3: {
        armpilar_esbelteces(planta, lx, ly, &lambda_x, &lambda_y, NULL, NULL);
        const double eax = lx / 300, eay = ly / 300;
        double e2x = 0.0, e2y = 0.0;
        if (lambda_x >= 20 || lambda_y >= 20) {
            if (!limita(&lambda_x, maxima)) resultado = 0;
            if (!limita(&lambda_y, maxima)) resultado = 0;
            double cx, cy;
            armpilar_cantos_equivalentes(planta, &cx, &cy);
            // Depends on the relative eccentricity r: a root for small values, a constant from 0.3
            // to 2.5, then a straight fall to zero at 3.5. With slenderness 60, depth 0.30 and r =
            // 1 it gives 40 x 0.30 / 160 = 0.075.
            auto e2 = [&](double lambda, double cd, double Md) {
                if (lambda < 20) return 0.0;
                const double r = Md / N / cd;
                if (r < 0.3) return std::sqrt(r + 0.1) * (lambda - 20) * cd / 100;
                if (r < 2.5) return (lambda - 20) * cd / 160;
                if (r <= 3.5) return (3.5 - r) * (lambda - 20) * cd / 160;
                return 0.0;
            };
            // Taken from the moments before creep enlarges them below. At the end the larger of
            // this and the accidental eccentricity is added, not their sum.
            e2x = e2(lambda_x, cx, *Mx);
            e2y = e2(lambda_y, cy, *My);
        }
        ASERTO_TEXTO(e2x >= 0., "e2_x >= 0.");
        ASERTO_TEXTO(e2y >= 0., "e2_y >= 0.");
        const double A = armpilar_area_seccion(planta);
        BOOL fallo = FALSO;
        // Creep acts on the first order eccentricity plus the accidental one, in each direction
        // whose slenderness passes 45.
        if (lambda_x > 45) {
            const double phi = armpilar_coef_fluencia(lambda_x, 45, N, indHorm, A, &fallo);
            if (fallo) resultado = 0;
            *Mx += phi * N * (*Mx / N + eax);
        }
        if (lambda_y > 45) {
            const double phi = armpilar_coef_fluencia(lambda_y, 45, N, indHorm, A, &fallo);
            if (fallo) resultado = 0;
            *My += phi * N * (*My / N + eay);
        }
        *Mx += (eax > e2x ? eax : e2x) * N;
        *My += (eay > e2y ? eay : e2y) * N;
        break;
    }
    case 4: {
        double cx, cy;
        armpilar_cantos_equivalentes(planta, &cx, &cy);
        // The cached result is valid only while all five inputs are identical, so a new input to
        // the formula must join this comparison and the stored key.
        if (h != s_italia.h || cx != s_italia.cx || cy != s_italia.cy || Ec != s_italia.Ec ||
            (l0_doble ? CIERTO : FALSO) != s_italia.l0_doble) {
            s_calculos_italia++;
            double omega, ncx, ncy;
            const BOOL ok = armpilar_pandeo_norma_italiana(cx, cy, h, Ec, l0_doble, &omega, &ncx, &ncy);
            s_italia.omega = omega;
            s_italia.Ncr_x = ncx;
            s_italia.Ncr_y = ncy;
            // The results are stored even on failure because the lines below use them. The key is
            // not kept then: otherwise the next equal call would skip the calculation and miss the
            // failure.
            if (ok) {
                s_italia.h = h;
                s_italia.cx = cx;
                s_italia.cy = cy;
                s_italia.Ec = Ec;
                s_italia.l0_doble = l0_doble ? CIERTO : FALSO;
            } else {
                resultado = 0;
                s_italia.h = -1.0;
            }
        }
        // Stand-by magnifiers for a load at or past the critical one, where the formula would
        // divide by zero or turn negative. Below it, a load of a fifth of the critical one gives
        // 1.25.
        double fx = 1000.0, fy = 1000.0;
        if (N >= s_italia.Ncr_x) resultado = 0;
        else fx = 1 / (1 - N / s_italia.Ncr_x);
        if (N >= s_italia.Ncr_y) resultado = 0;
        else fy = 1 / (1 - N / s_italia.Ncr_y);
        *Mx *= fx;
        *My *= fy;
        // Omega enlarges the axial force and not the moments, so armpilar_comprueba_esfuerzos
        // checks the section a second time with *N2.
        if (s_italia.omega > 1) *N2 = N * s_italia.omega;
        break;
    }
    case 5: {
        armpilar_esbelteces(planta, lx, ly, &lambda_x, &lambda_y, NULL, NULL);
        if (lambda_x <= 40 && lambda_y <= 40) break;
        if (!limita(&lambda_x, maxima)) resultado = 0;
        if (!limita(&lambda_y, maxima)) resultado = 0;
        double cx, cy;
        armpilar_cantos_equivalentes(planta, &cx, &cy);
        const double A = armpilar_area_seccion(planta);
        double nu = N / (A * dmater_fcd_pilares(indHorm));
        // The floor makes nu + 0.5 at least 1, which limits the curvature of lightly loaded
        // members.
        if (nu < 0.5) nu = 0.5;
        const double fyd = dmater_fyd(indAcero), Es = dmater_Es(indAcero);
        // Works on one direction and does nothing up to slenderness 40. The second order moment is
        // added first, so the creep factor that follows enlarges the sum.
        auto paso = [&](double lambda, double cd, double ld, double *Md) {
            if (lambda <= 40) return;
            const double e2 = (fyd / Es + 0.0035) * (ld * ld / 10) / ((nu + 0.5) * cd);
            *Md += e2 * N;
            BOOL fallo = FALSO;
            // Creep uses the axial force divided by 1.4, while the added moment uses all of N.
            const double phi = armpilar_coef_fluencia(lambda, 80, N / 1.4, indHorm, A, &fallo);
            if (fallo) resultado = 0;
            *Md *= 1 + phi;   // the factor of creep, 1 up to its limit
        };
        paso(lambda_x, cx, lx, Mx);
        paso(lambda_y, cy, ly, My);
        break;
    }
    default:
        // A code of 0 or below passes without second order effects; only one above 7 is an
        // internal error.
        if (norma > 7) ERROR_INTERNO();
        break;
    }
    ASERTO_TEXTO(*Mx >= 0., "*mx >= 0.");
    ASERTO_TEXTO(*My >= 0., "*my >= 0.");
    return resultado;
}

// ---------------------------------------------------------------- the section and the whole check

int armpilar_seccion_resiste(double N, double Mx, double My, uint16_t indHorm, uint16_t indAcero,
                             const planta_pilar_t *planta, const pos_barras_t *posBarras, double *r, double *s,
                             double *t, double *u, double *rel_alarg_max_barra, double *rel_acort_max_barra,
                             double *cociente)
{
    int resiste = 0;
    switch (tipo_pieza(planta)) {
    case DESCPIEZ_HORMIGON_RECTANGULAR:
        // The solver takes the shortening before the elongation, the reverse of this function's
        // own parameters.
        resiste = sechorm_equilibrio_rectangular(N, Mx, My, indHorm, 1, 1.0, 1, indAcero, DatMater.tipo_norma,
                                                 descpiez_hdim_x(planta->pieza), descpiez_hdim_y(planta->pieza),
                                                 posBarras, r, s, t, u, rel_acort_max_barra, rel_alarg_max_barra,
                                                 cociente);
        break;
    case DESCPIEZ_HORMIGON_CIRCULAR:
        // The circular solver takes neither r nor s, so they get fixed values here. The two must
        // be given together or both be NULL.
        if (r != NULL) {
            ASERTO_TEXTO(s != NULL, "s");
            *r = 0.0;
            if (s != NULL) *s = 1.0;
        } else {
            ASERTO_TEXTO(s == NULL, "s == NULL");
        }
        resiste = sechorm_equilibrio_circular(N, Mx, My, indHorm, 1, 1.0, 1, indAcero, DatMater.tipo_norma,
                                              descpiez_hdiam(planta->pieza), posBarras, t, u, rel_acort_max_barra,
                                              rel_alarg_max_barra, cociente);
        break;
    default: ERROR_INTERNO(); return 0;
    }
    // These codes cap the axial force apart from the equilibrium, so a section that balances can
    // still be refused.
    if (DatMater.normaHorm == NORMA_ACI || DatMater.normaHorm == NORMA_ACI_CHILE) {
        const double maximo = armpilar_axil_maximo_aci(planta, posBarras, indHorm, indAcero);
        if (N > maximo) {
            // The quotient is raised to the axial one when that governs: N of 120 against a
            // maximum of 100 gives at least 1.2.
            if (cociente != NULL && maximo > 0.0 && N / maximo > *cociente) *cociente = N / maximo;
            resiste = 0;
        }
    }
    return resiste;
}

// Runs the whole check of a set of forces: enlargement for small sections, minimum eccentricity,
// second order, then the section itself. It returns 0 when the section resists, 1 when it does not
// or the data are unusable, and 2 when the member is too slender. *N1, *N2, *Mxd and *Myd receive
// the forces used.
int armpilar_comprueba_esfuerzos(double N, double Mx, double My, double *N1, double *N2, double *Mxd, double *Myd,
                                 const planta_pilar_t *planta, double lx, double ly, double h, uint16_t indHorm,
                                 uint16_t indAcero, int16_t l0_doble, int16_t seguir, const pos_barras_t *posBarras,
                                 double *rel_alarg_max_barra, double *rel_acort_max_barra, double *cociente1,
                                 double *cociente2)
{
    ASERTO_TEXTO(Mx >= 0., "momx >= 0.");
    ASERTO_TEXTO(My >= 0., "momy >= 0.");
    ASERTO_TEXTO(indHorm < DatMater.numHorms, "indHorm < DatMater.numHorms");
    ASERTO_TEXTO(indAcero < DatMater.numAceros, "indAcero < DatMater.numAceros");
    ASERTO_TEXTO(rel_alarg_max_barra != NULL, "rel_alarg_max_barra != NULL");
    ASERTO_TEXTO(rel_acort_max_barra != NULL, "rel_acort_max_barra != NULL");
    // Unusable data leave before any output is written, so the caller must not read the forces
    // then.
    if (indHorm >= DatMater.numHorms || indAcero >= DatMater.numAceros || rel_alarg_max_barra == NULL ||
        rel_acort_max_barra == NULL)
        return 1;
    *Mxd = Mx;
    *Myd = My;
    *N1 = N;
    // Goes first, so that the minimum eccentricity and the second order work with the enlarged
    // axial force.
    armpilar_mayoracion_seccion_pequena(planta, N1, Mxd, Myd);
    *N2 = *N1;
    // Stays 0 when the second section check is not needed.
    if (cociente2 != NULL) *cociente2 = 0.0;
    armpilar_excentricidad_minima(*N1, Mxd, Myd, planta);
    const int so = armpilar_efectos_segundo_orden(*N1, N2, Mxd, Myd, planta, lx, ly, h, dmater_Ec(indHorm) / 10.0,
                                                  indHorm, indAcero, l0_doble ? CIERTO : FALSO);
    ASERTO_TEXTO(*N2 >= *N1, "*axil2 >= *axil1");
    const BOOL esbelto = so == 0;
    // Without seguir a slender member ends here, before the section is checked, and the strains
    // and *cociente1 are not set.
    if (esbelto && !seguir) return 2;
    // The earlier setting is kept and put back after the two section checks, so nothing may return
    // between those two points.
    const BOOL avisar = sechorm_avisa_sin_equilibrio(FALSO);
    const int resiste1 = armpilar_seccion_resiste(*N1, *Mxd, *Myd, indHorm, indAcero, planta, posBarras, NULL, NULL,
                                                  NULL, NULL, rel_alarg_max_barra, rel_acort_max_barra, cociente1);
    // The second check writes its strains here, so that it does not overwrite those of the first.
    double alarg = 0.0, acort = 0.0;
    // The second check is run only if the first one resisted, the member is not slender and *N2
    // differs; in the other cases its result is not needed.
    const int resiste2 = !resiste1 || esbelto || *N2 == *N1
                             ? 1
                             : armpilar_seccion_resiste(*N2, *Mxd, *Myd, indHorm, indAcero, planta, posBarras, NULL,
                                                        NULL, NULL, NULL, &alarg, &acort, cociente2);
    (void)sechorm_avisa_sin_equilibrio(avisar);
    if (!resiste1) return esbelto ? 2 : 1;
    if (esbelto) return 2;
    if (*N2 == *N1) return 0;
    if (!resiste2) return 1;
    // The caller gets the worst strain of the two checks.
    if (alarg > *rel_alarg_max_barra) *rel_alarg_max_barra = alarg;
    if (acort > *rel_acort_max_barra) *rel_acort_max_barra = acort;
    return 0;
}
