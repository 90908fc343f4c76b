// armpilar.cpp - the bars of a column span in its section and their
// continuity (see armpilar.h).
#define MODULO_FUENTE "armpilar (PILARES)"

#include "armpilar.h"

#include <cmath>

#include "obrapil.h"
#include "piezas.h"
#include "veassert.h"
#include "velkspy.h"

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
    g[0] = g[1] = g[2] = grupo_pos_t{0, 0};
    if (tipo == DESCPIEZ_RECTANGULO && r->tipoPil == DESCPIEZ_RECTANGULO) {
        g[0] = {r->rr.esq.numBarras, r->rr.esq.indDiam};
        g[1] = {r->rr.caraX.numBarras, r->rr.caraX.indDiam};
        g[2] = {r->rr.caraY.numBarras, r->rr.caraY.indDiam};
        if (usar_transicion && r->rr.armadura_transicion) {
            const int numBarrasCaraXInf = r->rr.transCaraXInf.numBarrasPasan + r->rr.transCaraXInf.numBarrasAdic;
            const int numBarrasCaraXSup = r->rr.transCaraXSup.numBarrasPasan + r->rr.transCaraXSup.numBarrasAdic;
            const int numBarrasCaraYIzq = r->rr.transCaraYIzq.numBarrasPasan + r->rr.transCaraYIzq.numBarrasAdic;
            const int numBarrasCaraYDer = r->rr.transCaraYDer.numBarrasPasan + r->rr.transCaraYDer.numBarrasAdic;
            ASERTO(numBarrasCaraXInf == numBarrasCaraXSup);
            ASERTO(numBarrasCaraYIzq == numBarrasCaraYDer);
            if (numBarrasCaraXInf != numBarrasCaraXSup || numBarrasCaraYIzq != numBarrasCaraYDer) return FALSO;
            g[1].n = numBarrasCaraXInf + numBarrasCaraXSup;
            g[2].n = numBarrasCaraYIzq + numBarrasCaraYDer;
        }
    } else if (tipo == DESCPIEZ_RECTANGULO) {
        ASERTO_TEXTO(r->tipoPil == DESCPIEZ_CIRCULO, "piRes->tipoPil == DESCPIEZ_HORMIGON_CIRCULAR");
        if (r->tipoPil != DESCPIEZ_CIRCULO) return FALSO;
        const BYTE d = r->rc.barras.indDiam;
        g[0] = {4, d};
        g[1] = {0, d};
        g[2] = {0, d};
        const int barras_restantes = r->rc.barras.numBarras - 4;
        ASERTO(barras_restantes >= 2);
        ASERTO(barras_restantes % 2 == 0);
        if (barras_restantes < 2 || barras_restantes % 2 != 0) return FALSO;
        for (int i = 0; i < barras_restantes; i += 2) {
            if (g[1].n < g[2].n) g[1].n += 2;
            else if (g[2].n < g[1].n) g[2].n += 2;
            else if (bx < by) g[2].n += 2;
            else g[1].n += 2;
        }
    } else {
        if (r->tipoPil == DESCPIEZ_CIRCULO) {
            g[0] = {r->rc.barras.numBarras, r->rc.barras.indDiam};
        } else {
            ASERTO_TEXTO(r->tipoPil == DESCPIEZ_RECTANGULO, "piRes->tipoPil == DESCPIEZ_HORMIGON_RECTANGULAR");
            ASERTO_TEXTO(r->rr.armadura_transicion == FALSO, "piRes->rr.armadura_transicion == FALSO");
            if (r->tipoPil != DESCPIEZ_RECTANGULO || r->rr.armadura_transicion) return FALSO;
            g[0] = {r->rr.esq.numBarras, r->rr.esq.indDiam};
            const grupo_barras_t *caras[2] = {&r->rr.caraX, &r->rr.caraY};
            for (const grupo_barras_t *c : caras) {
                if (c->numBarras == 0) continue;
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
    if (i < 0 || i >= p->numero) return;
    p->barra[i] = {x, y, s->diam[ind].diametro_mm / 1000.0, s->diam[ind].area_m2};
}

static void coloca_rectangular(double bx, double by, const grupo_pos_t g[3], double recub, double dt,
                               const serie_diametros_t *s, pos_barras_t *p)
{
    const double a1 = s->diam[g[0].indDiam].diametro_mm / 2000.0 + recub / 100.0 + dt;
    int barra = 0;
    pon(p, barra++, -bx / 2 + a1, -by / 2 + a1, s, g[0].indDiam);
    pon(p, barra++, bx / 2 - a1, -by / 2 + a1, s, g[0].indDiam);
    pon(p, barra++, bx / 2 - a1, by / 2 - a1, s, g[0].indDiam);
    pon(p, barra++, -bx / 2 + a1, by / 2 - a1, s, g[0].indDiam);
    if (g[1].n > 0) {
        const double a2 = s->diam[g[1].indDiam].diametro_mm / 2000.0 + recub / 100.0 + dt;
        for (int k = 0; k < g[1].n / 2; k++) {
            const double x = -bx / 2 + a1 + (bx - 2 * a1) * (k + 1) / (g[1].n / 2 + 1);
            pon(p, barra++, x, -by / 2 + a2, s, g[1].indDiam);
            pon(p, barra++, x, by / 2 - a2, s, g[1].indDiam);
        }
    }
    if (g[2].n > 0) {
        const double a3 = s->diam[g[2].indDiam].diametro_mm / 2000.0 + recub / 100.0 + dt;
        for (int k = 0; k < g[2].n / 2; k++) {
            const double y = -by / 2 + a1 + (by - 2 * a1) * (k + 1) / (g[2].n / 2 + 1);
            pon(p, barra++, -bx / 2 + a3, y, s, g[2].indDiam);
            pon(p, barra++, bx / 2 - a3, y, s, g[2].indDiam);
        }
    }
    ASERTO(barra == p->numero);
}

static void coloca_circular(double D, grupo_pos_t g[3], double recub, double dt, const serie_diametros_t *s,
                            pos_barras_t *p)
{
    const int n = p->numero;
    ASERTO(n % 2 == 0);
    if (n % 2 != 0) return;
    for (int j = 0, k = 0; j < n / 2; j++, k++) {
        grupo_pos_t *gr = NULL;
        int porcion = 4;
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
        const double r = D / 2 - (d / 2 + recub / 100.0 + dt);
        const double theta = (k + 0.5) * 6.283185307179586 / n;
        const double sn = r * std::sin(theta), cs = r * std::cos(theta);
        pon(p, k, sn, -cs, s, gr->indDiam);
        pon(p, n / 2 + k, -sn, cs, s, gr->indDiam);
        if (porcion == 4) {
            pon(p, n / 2 - 1 - k, sn, cs, s, gr->indDiam);
            pon(p, n - 1 - k, -sn, -cs, s, gr->indDiam);
            j++;
        }
    }
    ASERTO_TEXTO(g[0].n == 0 && g[1].n == 0 && g[2].n == 0,
                 "rr.esq.numBarras == 0 && rr.caraX.numBarras == 0 && rr.caraY.numBarras == 0");
}

void armpilar_posicion_barras(const planta_pilar_t *planta, const tramo_result_t *piRes,
                              const serie_diametros_t *diamsBarras, const serie_diametros_t *diamsEstribos,
                              const void *no_usado, double recub, BOOL usar_transicion, pos_barras_t *posBarras)
{
    (void)no_usado;
    ASERTO_PUNTERO(posBarras);
    if (posBarras == NULL) return;
    ASERTO(posBarras->numero == 0);
    ASERTO(posBarras->barra == NULL);
    if (posBarras->numero != 0 || posBarras->barra != NULL) return;
    ASERTO(recub > 0.5 && recub < 10.);
    if (planta == NULL || planta->pieza == NULL || piRes == NULL || piRes->insuficiente) return;
    const int tipo = descpiez_tipo(planta->pieza);
    if (tipo != DESCPIEZ_RECTANGULO && tipo != DESCPIEZ_CIRCULO) {
        ERROR_INTERNO();
        return;
    }
    const double bx = tipo == DESCPIEZ_RECTANGULO ? descpiez_hdim_x(planta->pieza) : 0.0;
    const double by = tipo == DESCPIEZ_RECTANGULO ? descpiez_hdim_y(planta->pieza) : 0.0;
    grupo_pos_t g[3];
    if (!grupos(tipo, bx, by, piRes, usar_transicion, g)) return;

    // the ties
    const grupo_estribos_t *e = piRes->tipoPil == DESCPIEZ_RECTANGULO ? &piRes->rr.estrR : &piRes->rc.estrC;
    if (piRes->tipoPil == DESCPIEZ_RECTANGULO) ASERTO_TEXTO(e->numEstribos > 0, "piRes->rr.estrR.numEstribos > 0");
    else ASERTO_TEXTO(e->numEstribos > 0, "piRes->rc.estrC.numEstribos > 0");
    ASERTO(diametro_valido(diamsEstribos, e->indDiam));
    if (e->numEstribos == 0 || !diametro_valido(diamsEstribos, e->indDiam)) return;
    const double dt = diamsEstribos->diam[e->indDiam].diametro_mm / 1000.0;
    for (int i = 0; i < 3; i++) {
        ASERTO_TEXTO(g[i].n == 0 || diametro_valido(diamsBarras, g[i].indDiam), "indDiam < diamsBarras->numDiams");
        ASERTO(g[i].n % 2 == 0 || i == 0);
        if (g[i].n < 0 || (g[i].n > 0 && !diametro_valido(diamsBarras, g[i].indDiam))) return;
    }

    const int numero = g[0].n + g[1].n + g[2].n;
    ASERTO(numero > 0 && numero <= UINT16_MAX);
    if (numero <= 0 || numero > UINT16_MAX) return;
    if (tipo == DESCPIEZ_RECTANGULO) {
        ASERTO_TEXTO(g[0].n == 4, "rr.esq.numBarras == 4");
        if (g[0].n != 4 || g[1].n % 2 != 0 || g[2].n % 2 != 0) return;
    } else if (numero % 2 != 0) {
        ASERTO_TEXTO(numero % 2 == 0, "posBarras->numero % 2 == 0");
        return;
    }
    posBarras->numero = (uint16_t)numero;
    posBarras->barra = (barra_pilar_t *)mem_calloc((size_t)numero, sizeof(barra_pilar_t));
    if (tipo == DESCPIEZ_RECTANGULO) coloca_rectangular(bx, by, g, recub, dt, diamsBarras, posBarras);
    else coloca_circular(descpiez_hdiam(planta->pieza), g, recub, dt, diamsBarras, posBarras);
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
    ASERTO_TEXTO(descpiez_tipo(pl->pieza) == DESCPIEZ_RECTANGULO, "pl->pieza->tipo == DESCPIEZ_HORMIGON_RECTANGULAR");
    ASERTO_TEXTO(descpiez_tipo(pl_sup->pieza) == DESCPIEZ_RECTANGULO,
                 "pl_sup->pieza->tipo == DESCPIEZ_HORMIGON_RECTANGULAR");
    return descpiez_tipo(pl->pieza) == DESCPIEZ_RECTANGULO && descpiez_tipo(pl_sup->pieza) == DESCPIEZ_RECTANGULO;
}

static void desplazamiento(int32_t punto_fijo, double hx, double hy, double *ox, double *oy)
{
    obra_desplazamiento_fijacion(punto_fijo, hx, hx, hy, hy, ox, oy);
}

int armpilar_esquina_continua(const planta_pilar_t *planta, const planta_pilar_t *planta_sup, int32_t punto_fijo,
                              int esquina, double a, double b)
{
    if (!rectangulares(planta, planta_sup)) return 0;
    ASERTO(esquina >= 0 && esquina <= 3);
    if (esquina < 0 || esquina > 3) return 0;
    const double Dx = descpiez_hdim_x(planta_sup->pieza) - descpiez_hdim_x(planta->pieza);
    const double Dy = descpiez_hdim_y(planta_sup->pieza) - descpiez_hdim_y(planta->pieza);
    double ox, oy;
    desplazamiento(punto_fijo, Dx / 2, Dy / 2, &ox, &oy);
    const double sx = esquina == 0 || esquina == 3 ? -1.0 : 1.0;
    const double sy = esquina == 0 || esquina == 1 ? -1.0 : 1.0;
    // the upper corner less the lower one (centres at the fixed point plus their offsets)
    const double dx = ox + sx * Dx / 2, dy = oy + sy * Dy / 2;
    return std::fabs(dx) <= a * b && std::fabs(dy) <= a * b ? 1 : 0;
}

int armpilar_barra_cara_continua(const planta_pilar_t *planta, const planta_pilar_t *planta_sup, int32_t punto_fijo,
                                 int cara, int indBarra, int numBarras, double a, double b,
                                 const tramo_result_t *piRes, const serie_diametros_t *diamsBarras,
                                 const serie_diametros_t *diamsEstribos, double recub)
{
    if (!rectangulares(planta, planta_sup)) return 0;
    ASERTO(cara >= 0 && cara <= 3);
    ASERTO(indBarra < numBarras);
    ASERTO_PUNTERO(piRes);
    if (cara < 0 || cara > 3 || indBarra < 0 || indBarra >= numBarras || piRes == NULL) return 0;
    ASERTO_TEXTO(piRes->tipoPil == DESCPIEZ_RECTANGULO, "piRes->tipoPil == DESCPIEZ_HORMIGON_RECTANGULAR");
    const grupo_barras_t *g = cara <= 1 ? &piRes->rr.caraX : &piRes->rr.caraY;
    ASERTO(diametro_valido(diamsBarras, piRes->rr.esq.indDiam) && diametro_valido(diamsBarras, g->indDiam));
    ASERTO(diametro_valido(diamsEstribos, piRes->rr.estrR.indDiam));
    if (piRes->tipoPil != DESCPIEZ_RECTANGULO || !diametro_valido(diamsBarras, piRes->rr.esq.indDiam) ||
        !diametro_valido(diamsBarras, g->indDiam) || !diametro_valido(diamsEstribos, piRes->rr.estrR.indDiam))
        return 0;
    const double dt = diamsEstribos->diam[piRes->rr.estrR.indDiam].diametro_mm / 1000.0;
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
    x += ox;
    y += oy;

    // where a bar of that diameter can stand in the upper section
    const double bxs = descpiez_hdim_x(planta_sup->pieza), bys = descpiez_hdim_y(planta_sup->pieza);
    double oxs, oys;
    desplazamiento(punto_fijo, bxs / 2, bys / 2, &oxs, &oys);
    const double t = a * b;
    const BOOL dentro = x >= oxs - bxs / 2 + af - t && x <= oxs + bxs / 2 - af + t && y >= oys - bys / 2 + af - t &&
                        y <= oys + bys / 2 - af + t;
    return dentro ? 1 : 0;
}
