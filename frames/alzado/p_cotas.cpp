// p_cotas.cpp - the node dimension line (see p_cotas.h).
#include "p_cotas.h"

#include "rectng.h"
#include "veassert.h"

// Builds one horizontal dimension line from the x of the node points and keeps it movable and
// drawable. cts_Crear collects the abscissae and hands them, with a zone, to a group of dimension
// lines that supplies the extent and the drawing. Without a group the extent falls back to a flat
// box computed here and nothing is drawn. A move must reach height, abscissae, group and box
// together, so cts_PonY goes through cts_Desplaza.
#define MODULO_FUENTE "p_cotas (PORTICO)"

// The first and last abscissae are enough because the nodes come in increasing x; the box has no
// height, and stays empty when there are no abscissae.
static void limites_propios(cotas_t *c)
{
    rec_Vacia(c->limites);
    const uint32_t n = arr_GetNumElementos(c->abscisas);
    if (n == 0) return;
    rec_AmpliaConPunto(c->limites, arr_GetDouble(c->abscisas, 0), c->y);
    rec_AmpliaConPunto(c->limites, arr_GetDouble(c->abscisas, n - 1), c->y);
}

cotas_t *cts_Crear(const array_t *vertices, const opc_portico_t *opc, double y)
{
    ASERTO_PUNTERO(opc);
    cotas_t *c = new cotas_t{};
    c->opc = opc;
    c->y = y;
    c->abscisas = arr_Crear(0, elem_DOUBLE, 0);
    c->zona = Zona2D_Crea(0);
    c->limites = lim_crea();
    const uint32_t num_puntos = vertices != NULL ? arr_GetNumElementos(vertices) : 0;
    ASERTO(num_puntos > 1);
    // Fewer than two nodes give no line; the caller still gets an object, without a group, that it
    // must free.
    if (num_puntos < 2 || opc == NULL) return c;
    for (uint32_t i = 0; i < num_puntos; i++) {
        double x, yv;
        arr_GetPunto2D(vertices, i, &x, &yv);
        arr_AnyadirDouble(c->abscisas, x);
    }
    const int32_t d = opc->div_escala > 0 ? opc->div_escala : 1;
    const pcot_estilo_t e = pcot_estilo(&opc->formato1, opc);
    c->grupo = lcota_CreaGrupo(c->zona, e.alto / 2.0, e.alto / 4.0, e.unidad, e.decimales, e.alto, e.ancho, d,
                               pcot_capa_lineas(opc), pcot_capa_textos(opc));
    if (c->grupo != NULL) lcota_AnyadeLinea(c->grupo, CIERTO, LCOTA_HORIZONTAL, y, c->abscisas, 0.0);
    limites_propios(c);
    return c;
}

void cts_Destruir(cotas_t *cotas)
{
    ASERTO_PUNTERO(cotas);
    if (cotas == NULL) return;
    // The group was made on this zone, so it goes before the zone does.
    if (cotas->grupo != NULL) lcota_LiberaGrupo(cotas->grupo);
    arr_Destruir(cotas->abscisas);
    Zona2D_Libera(cotas->zona);
    lim_libera(cotas->limites);
    delete cotas;
}

const struct limites_t *cts_GetLimites(cotas_t *cotas)
{
    ASERTO_PUNTERO(cotas);
    if (cotas == NULL) return NULL;
    if (cotas->grupo != NULL) return lcota_GetLimitesGrupo(cotas->grupo);
    return cotas->limites;
}

double cts_GetY(const cotas_t *cotas)
{
    ASERTO_PUNTERO(cotas);
    return cotas != NULL ? cotas->y : 0.0;
}

Zona2D *cts_GetZona(const cotas_t *cotas)
{
    ASERTO_PUNTERO(cotas);
    return cotas != NULL ? cotas->zona : NULL;
}

void cts_Desplaza(cotas_t *cotas, double dx, double dy)
{
    ASERTO_PUNTERO(cotas);
    if (cotas == NULL) return;
    cotas->y += dy;
    for (uint32_t i = 0; i < arr_GetNumElementos(cotas->abscisas); i++)
        arr_SetDouble(cotas->abscisas, i, arr_GetDouble(cotas->abscisas, i) + dx);
    if (cotas->grupo != NULL) lcota_DesplazaGrupo(cotas->grupo, dx, dy);
    limites_propios(cotas);
}

void cts_PonY(cotas_t *cotas, double y)
{
    ASERTO_PUNTERO(cotas);
    // Moves by the difference: a line at y 4 sent to y 10 is shifted by 6.
    if (cotas != NULL) cts_Desplaza(cotas, 0.0, y - cotas->y);
}

void cts_Dibujar(cotas_t *cotas, const struct limites_t *clip, vplan_salida_t *salida)
{
    ASERTO_PUNTERO(cotas);
    if (cotas == NULL) return;
    if (cotas->grupo != NULL) lcota_DibujaGrupo(cotas->grupo, clip, salida);
}
