// seccdere.cpp - the cross-sections at the right of a frame elevation (see
// seccdere.h).
#include "seccdere.h"

#include "portico.h"
#include "rectng.h"
#include "tramo.h"
#include "veassert.h"
#include "vigtramo.h"
#include "vplan_primitivas.h"

#define MODULO_FUENTE "seccdere (PORTICO)"

#define SECD_CAPA_MARCAS 18   // names and marks

// Limits with nothing in them yet are passed over, so a part that is empty or not built leaves lim
// as it was.
static void amplia(struct limites_t *lim, const struct limites_t *otro)
{
    if (otro != NULL && rec_Inicializado(otro)) rec_AmpliaConRectangulo(lim, otro);
}

// With no elevation or no frame record the answer is 0, so the building loops do nothing and need
// no check of their own.
static uint16_t num_secciones(const seccion_der_t *s)
{
    return s->portico != NULL && s->portico->port != NULL ? s->portico->port->numSeccionesDerecha : 0;
}

// Abscissa of a cut at distance dl along span `viga`; FALSO without the span.
static BOOL abscisa(const seccion_der_t *s, uint16_t viga, double dl, double *x)
{
    const dib_bandas_t *b = s->portico;
    const struct tramo *t = vig_tramo_portico(b->port, viga);
    // The index is also tested against the node points, because the abscissa starts from point
    // number viga.
    if (t == NULL || viga >= arr_GetNumElementos(b->vertices)) return FALSO;
    double xv, yv;
    // The point is already in drawing units, while the span's origin offset and dl are in metres
    // and are scaled together. With a node at 0.10, an offset of 0.15, dl 0.35 and a scale of 50,
    // the cut falls at 0.10 + 0.50 / 50 = 0.11.
    arr_GetPunto2D(b->vertices, viga, &xv, &yv);
    *x = xv + com_DivEscala(t->despOrigen.dl + dl, b->opc->div_escala);
    return CIERTO;
}

// The total is rebuilt from empty because a part placed again may leave room it used to take, and
// growing the old box would keep that room. Whatever changes one of the three partial limits must
// call this afterwards.
static void calcula_total(seccion_der_t *s)
{
    rec_Vacia(s->lim_total);
    amplia(s->lim_total, s->lim_marcas_inf);
    amplia(s->lim_total, s->lim_marcas_sup);
    amplia(s->lim_total, s->lim_cortes);
}

/* ---------------------------------------------------------------- life cycle */

seccion_der_t *secd_Crear(const dib_bandas_t *portico)
{
    ASERTO_PUNTERO(portico);
    // The braces set the three inic_ flags to 0, which the building functions read as not built
    // yet.
    seccion_der_t *s = new seccion_der_t{};
    s->portico = portico;
    s->zona_cortes = Zona2D_Crea(0);
    s->zona_marcas = Zona2D_Crea(0);
    s->cortes = arr_Crear(0, elem_PUNTERO, 0);
    s->marcas_sup = arr_Crear(0, elem_PUNTERO, 0);
    s->marcas_inf = arr_Crear(0, elem_PUNTERO, 0);
    s->lim_cortes = lim_crea();
    s->lim_marcas_sup = lim_crea();
    s->lim_marcas_inf = lim_crea();
    s->lim_total = lim_crea();
    return s;
}

// The mark's boxes are erased from its owner's zone, so the owner and zona_marcas must still
// exist. The pointer kept in marcas_sup or marcas_inf is not removed here; that is left to the
// caller.
void secd_DestruyeMarca(secd_marca_t *m)
{
    ASERTO_PUNTERO(m);
    if (m == NULL) return;
    Zona2D *zona = m->dueno->zona_marcas;
    for (uint32_t p : m->poligonos) Zona2D_BorraPoligono(zona, p);
    if (m->nombre != NULL) pal_Destruir(m->nombre, zona);
    arr_Destruir(m->polilinea);
    lim_libera(m->limites);
    delete m;
}

// The order matters: marks go first because they erase their boxes from zona_marcas, cuts go
// before the zone they were made in, and the record itself goes last.
void secd_Destruir(seccion_der_t *s)
{
    ASERTO_PUNTERO(s);
    if (s == NULL) return;
    const uint32_t n = arr_GetNumElementos(s->cortes);
    // The counts are compared only once all three parts are built, so a set abandoned halfway can
    // be destroyed too.
    if (s->inic_cortes && s->inic_marcas_inf && s->inic_marcas_sup) {
        ASERTO(arr_GetNumElementos(s->marcas_inf) == n);
        ASERTO(arr_GetNumElementos(s->marcas_sup) == n);
    }
    for (array_t *a : {s->marcas_inf, s->marcas_sup}) {
        for (uint32_t i = 0; i < arr_GetNumElementos(a); i++)
            secd_DestruyeMarca(static_cast<secd_marca_t *>(arr_GetPuntero(a, i)));
        // The marks were released one by one above, hence no element destructor is passed.
        arr_DestruirPunteros(a, NULL);
    }
    for (uint32_t i = 0; i < n; i++) corte_Libera(static_cast<corte_t *>(arr_GetPuntero(s->cortes, i)));
    arr_DestruirPunteros(s->cortes, NULL);
    for (struct limites_t *l : {s->lim_cortes, s->lim_marcas_sup, s->lim_marcas_inf, s->lim_total}) lim_libera(l);
    Zona2D_Libera(s->zona_cortes);
    Zona2D_Libera(s->zona_marcas);
    delete s;
}

/* ---------------------------------------------------------------- marks */

secd_marca_t *secd_CreaMarca(seccion_der_t *s, double x, double y, const char *nombre, BOOL arriba)
{
    ASERTO_PUNTERO(s);
    if (s == NULL || s->portico == NULL || s->portico->opc == NULL) return NULL;
    const opc_portico_t *opc = s->portico->opc;
    // The sign mirrors the mark about y, and g is the height of its arm. With y = 10 and
    // marca_alto = 2 the arm is at 12 above and at 8 below.
    const double sg = arriba ? 1.0 : -1.0, g = y + sg * opc->marca_alto;
    const double L = opc->marca_largo, a = opc->marca_ala, p = opc->marca_punta, h = opc->marca_hueco;
    secd_marca_t *m = new secd_marca_t{};
    m->dueno = s;
    m->limites = lim_crea();
    m->polilinea = arr_Crear(0, elem_PUNTO2D, 0);
    // One stroke draws the tick, the arm and the closed arrowhead, ending where the head began.
    // With x = 20, y = 10, g = 12, L = 5, a = 1 and p = 0.5 it runs (20,10), (20,12), (16,12),
    // (16,12.5), (15,12), (16,11.5), (16,12).
    const double pts[7][2] = {{x, y},         {x, g},     {x - L + a, g}, {x - L + a, g + p},
                              {x - L, g},     {x - L + a, g - p}, {x - L + a, g}};
    for (const auto &q : pts) {
        arr_AnyadirPunto2D(m->polilinea, q[0], q[1]);
        rec_AmpliaConPunto(m->limites, q[0], q[1]);
    }
    // The tick and the arm are lines without area, so their boxes are widened by h on both sides.
    // The order is that of poligonos: tick, arm, arrowhead.
    Plg2D *cajas[3] = {com_PoligonoLimites(x - h, y, x + h, g), com_PoligonoLimites(x - L + a, g - h, x, g + h),
                       com_PoligonoLimites(x - L, g - p, x - L + a, g + p)};
    for (int k = 0; k < 3; k++) {
        // The limits are read before the box goes into the zone; from then on the mark keeps only
        // its index.
        amplia(m->limites, Plg2D_GetLimites(cajas[k]));
        m->poligonos[k] = Zona2D_AnyadePoligono(s->zona_marcas, cajas[k]);
    }
    // Without a name m->nombre stays NULL, which moving, drawing and destroying a mark all test
    // for.
    if (nombre != NULL && *nombre != '\0') {
        // The name is set p beyond the arm, on the side away from y: with p = 0.5 at 12.5 for an
        // arm at 12, and at 7.5 for an arm at 8.
        m->nombre = pal_Crear(nombre, x, g + sg * p, arriba ? 2 : 8, opc->texto_s10.alto, opc->texto_s10.alto_08,
                              FALSO, s->zona_marcas);
        amplia(m->limites, Plg2D_GetLimites(Zona2D_GetPoligono(s->zona_marcas, m->nombre->indice)));
    }
    return m;
}

// A section keeps a separate span and distance for its upper and its lower cut, so its two marks
// may stand at different abscissas.
static void crea_marcas(seccion_der_t *s, double y, BOOL arriba)
{
    array_t *marcas = arriba ? s->marcas_sup : s->marcas_inf;
    struct limites_t *lim = arriba ? s->lim_marcas_sup : s->lim_marcas_inf;
    for (uint16_t i = 0; i < num_secciones(s); i++) {
        const struct seccion_portico *sec = vig_seccion(s->portico->port, FALSO, i);
        double x = 0.0;
        if (sec == NULL || !abscisa(s, arriba ? sec->viga_sup : sec->viga_inf, arriba ? sec->dl_sup : sec->dl_inf, &x))
            continue;
        secd_marca_t *m = secd_CreaMarca(s, x, y, sec->texto, arriba);
        if (m == NULL) continue;
        arr_AnyadirPuntero(marcas, m);
        amplia(lim, m->limites);
    }
    calcula_total(s);
}

void secd_CreaMarcasInf(seccion_der_t *s, double y)
{
    ASERTO_PUNTERO(s);
    if (s == NULL) return;
    ASERTO(s->inic_marcas_inf == FALSO);
    if (s->inic_marcas_inf) return;
    // The flag is raised before building, so a second call adds no duplicates, even when the frame
    // had no sections.
    s->inic_marcas_inf = CIERTO;
    crea_marcas(s, y, FALSO);
}

void secd_CreaMarcasSup(seccion_der_t *s, double y)
{
    ASERTO_PUNTERO(s);
    if (s == NULL) return;
    ASERTO(s->inic_marcas_sup == FALSO);
    if (s->inic_marcas_sup) return;
    s->inic_marcas_sup = CIERTO;
    crea_marcas(s, y, CIERTO);
}

// The name, the polyline, the three boxes and the limits all hold absolute coordinates. They must
// move by the same dy, or the mark would be drawn away from the room it reserves.
static void desplaza_marca(secd_marca_t *m, double dy)
{
    Zona2D *zona = m->dueno->zona_marcas;
    if (m->nombre != NULL) pal_Desplaza(m->nombre, zona, 0.0, dy);
    for (uint32_t i = 0; i < arr_GetNumElementos(m->polilinea); i++) {
        double x, y;
        arr_GetPunto2D(m->polilinea, i, &x, &y);
        arr_SetPunto2D(m->polilinea, i, x, y + dy);
    }
    for (uint32_t p : m->poligonos) {
        Plg2D *plg = Zona2D_ModificaPoligono(zona, p);
        if (plg != NULL) Plg2D_Traslada(plg, 0.0, dy);
    }
    rec_Desplaza(m->limites, 0.0, dy);
}

static void coloca_marcas(seccion_der_t *s, double y, BOOL arriba)
{
    array_t *marcas = arriba ? s->marcas_sup : s->marcas_inf;
    struct limites_t *lim = arriba ? s->lim_marcas_sup : s->lim_marcas_inf;
    if (arr_GetNumElementos(marcas) == 0 || !rec_Inicializado(lim)) return;
    // The edge that is placed is the one facing the elevation: the bottom of the upper marks, the
    // top of the lower ones. Upper marks with ymin 12 sent to y = 15 rise by 3; lower ones with
    // ymax -4 sent to -6 drop by 2.
    const double dy = y - (arriba ? lim->ymin : lim->ymax);
    if (dy == 0.0) return;
    for (uint32_t i = 0; i < arr_GetNumElementos(marcas); i++)
        desplaza_marca(static_cast<secd_marca_t *>(arr_GetPuntero(marcas, i)), dy);
    // The marks move as one block, so their common limits are shifted instead of being gathered
    // again.
    rec_Desplaza(lim, 0.0, dy);
    calcula_total(s);
}

void secd_ColocaMarcasInf(seccion_der_t *s, double y)
{
    ASERTO_PUNTERO(s);
    if (s == NULL) return;
    ASERTO(s->inic_marcas_inf);
    coloca_marcas(s, y, FALSO);
}

void secd_ColocaMarcasSup(seccion_der_t *s, double y)
{
    ASERTO_PUNTERO(s);
    if (s == NULL) return;
    ASERTO(s->inic_marcas_sup);
    coloca_marcas(s, y, CIERTO);
}

/* ---------------------------------------------------------------- cuts */

void secd_CreaCortes(seccion_der_t *s, double x, double ymin, double ymax)
{
    ASERTO_PUNTERO(s);
    if (s == NULL) return;
    ASERTO(s->inic_cortes == FALSO);
    if (s->inic_cortes) return;
    s->inic_cortes = CIERTO;
    const dib_bandas_t *b = s->portico;
    for (uint16_t i = 0; i < num_secciones(s); i++) {
        const struct seccion_portico *sec = vig_seccion(b->port, FALSO, i);
        if (sec == NULL) continue;
        corte_t *c = corte_Crea(sec, s->zona_cortes, x, ymin, ymax, b->port, b->obra, b->opc, 1,
                                b->opc->opcion_secciones);
        if (c != NULL) arr_AnyadirPuntero(s->cortes, c);
    }
    // The cuts are all created at the same x; only now, with their limits known, can they be
    // spread into a row.
    secd_ColocaCortes(s, x, ymax);
}

void secd_ColocaCortes(seccion_der_t *s, double x, double ymax)
{
    ASERTO_PUNTERO(s);
    if (s == NULL) return;
    ASERTO(s->inic_cortes);
    rec_Vacia(s->lim_cortes);
    for (uint32_t i = 0; i < arr_GetNumElementos(s->cortes); i++) {
        corte_t *c = static_cast<corte_t *>(arr_GetPuntero(s->cortes, i));
        const struct limites_t *l = corte_GetLimites(c);
        // A cut without limits takes no place in the row and adds no gap.
        if (l == NULL || !rec_Inicializado(l)) continue;
        // The cut's top left corner is brought to (x, ymax). Limits with xmin 3 and ymax 8, sent
        // to x = 10 and ymax = 20, move by 7 and 12.
        corte_Desplaza(c, x - l->xmin, ymax - l->ymax);
        amplia(s->lim_cortes, l);
        // l is read again after the move, and both the row's limits and the next x rely on it
        // giving the new position. A cut 4 wide placed at 10, with a gap of 2, puts the next one
        // at 16.
        x = l->xmax + s->portico->opc->sep_entre_cortes;
    }
    calcula_total(s);
}

/* ---------------------------------------------------------------- access and drawing */

uint32_t secd_NumSecciones(const seccion_der_t *s)
{
    ASERTO_PUNTERO(s);
    // This counts the cuts made, not the frame's sections or the marks, so it is 0 until
    // secd_CreaCortes has run.
    return s != NULL ? arr_GetNumElementos(s->cortes) : 0;
}

const struct limites_t *secd_GetLimites(const seccion_der_t *s, int16_t tipo)
{
    ASERTO_PUNTERO(s);
    if (s == NULL) return NULL;
    switch (tipo) {
    case SECD_LIM_MARCAS_INF: ASERTO(s->inic_marcas_inf); return s->lim_marcas_inf;
    case SECD_LIM_MARCAS_SUP: ASERTO(s->inic_marcas_sup); return s->lim_marcas_sup;
    case SECD_LIM_CORTES: ASERTO(s->inic_cortes); return s->lim_cortes;
    case SECD_LIM_TOTAL:
        ASERTO(s->inic_marcas_inf && s->inic_marcas_sup && s->inic_cortes);
        return s->lim_total;
    default: ERROR_INTERNO(); return NULL;
    }
}

Zona2D *secd_GetZonaMarcas(const seccion_der_t *s)
{
    ASERTO_PUNTERO(s);
    return s != NULL ? s->zona_marcas : NULL;
}

static void dibuja_marca(const secd_marca_t *m, const struct limites_t *clip, vplan_salida_t *salida)
{
    // A NULL clip draws the mark whatever its position.
    if (m == NULL || (clip != NULL && !rec_SeSolapan(clip, m->limites))) return;
    opc_portico_t *opc = m->dueno->portico->opc;
    dcpcapa_activa_capa(salida, &opc->capas[SECD_CAPA_MARCAS]);
    if (m->nombre != NULL)
        vplan_texto(salida, m->nombre->texto, m->nombre->x, m->nombre->y, m->nombre->justi, opc->texto_s10.alto,
                    opc->texto_s10.alto_08, 1.0, 0.0, 0);
    vplan_polilinea(salida, m->polilinea);
}

void secd_Dibuja(seccion_der_t *s, const struct limites_t *clip, vplan_salida_t *salida)
{
    ASERTO_PUNTERO(s);
    if (s == NULL) return;
    ASERTO(s->inic_marcas_inf && s->inic_marcas_sup && s->inic_cortes);
    const uint32_t n = arr_GetNumElementos(s->cortes);
    ASERTO(arr_GetNumElementos(s->marcas_inf) == n);
    ASERTO(arr_GetNumElementos(s->marcas_sup) == n);
    // One test against the total spares the loop when the whole set is out of view; marks are then
    // tested one by one.
    if (n == 0 || !rec_Inicializado(s->lim_total) || (clip != NULL && !rec_SeSolapan(clip, s->lim_total))) return;
    for (uint32_t i = 0; i < n; i++) {
        // The marks are kept in arrays apart from the cuts, so the index is checked against each
        // array's own length.
        if (i < arr_GetNumElementos(s->marcas_inf))
            dibuja_marca(static_cast<secd_marca_t *>(arr_GetPuntero(s->marcas_inf, i)), clip, salida);
        if (i < arr_GetNumElementos(s->marcas_sup))
            dibuja_marca(static_cast<secd_marca_t *>(arr_GetPuntero(s->marcas_sup, i)), clip, salida);
        corte_Dibuja(static_cast<corte_t *>(arr_GetPuntero(s->cortes, i)), clip, salida);
    }
}
