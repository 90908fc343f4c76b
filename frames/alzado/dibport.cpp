// dibport.cpp - the elevation of one frame (see dibport.h).
#include "dibport.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <vector>

#include "defmath.h"
#include "p_despba.h"
#include "p_viga.h"
#include "portico.h"
#include "rectng.h"
#include "tramo.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "vigdib.h"
#include "vigtramo.h"
#include "vplan_primitivas.h"

#define MODULO_FUENTE "dibport (PORTICO)"

#define DIBP_CATALOGO_UNIDIR "/USR/VELK/BRALDEN/UNIDIR"
#define DIBP_CATALOGO_ENTORNO "/USR/VELK/BRALDEN/ENTORNO"
#define DIBP_TEXTO_ARMADO_SUPERIOR 548
#define DIBP_TEXTO_ARMADO_INFERIOR 549
#define DIBP_TEXTO_ESCALA 79
#define DIBP_TEXTO_ROTULO_ESTRIBOS 1660
#define DIBP_TEXTO_APEOS 1951
#define DIBP_TEXTO_APEOS_2 1952

// Layer choices of the options.
#define CAPA_EJES 0
#define CAPA_LINEAS_REF 1
#define CAPA_NOMBRES 18
#define CAPA_NOTAS 19

// Used both to measure and to draw the names, the scale and the notes, so that their boxes match
// the drawn texts.
#define JUSTI_NOMBRES 7

/* ---------------------------------------------------------------- helpers */

static void amplia(struct limites_t *lim, const struct limites_t *otro)
{
    // A missing or empty box is ignored. This lets the callers join the limits of any band without
    // asking first whether it has contents.
    if (otro != NULL && rec_Inicializado(otro)) rec_AmpliaConRectangulo(lim, otro);
}

static BOOL lleno(const struct limites_t *lim) { return lim != NULL && rec_Inicializado(lim) ? CIERTO : FALSO; }

static const char *texto_catalogo(const char *catalogo, int numero, const char *defecto)
{
    const char *t = msg_texto(catalogo, numero);
    // An entry that is missing or empty gives way to the default, so a label does not come out
    // blank because of the catalogue.
    return t != NULL && *t != '\0' ? t : defecto;
}

// The box of a text at (x, y) with justification justi, height alto and
// length largo, joined to lim.
static void amplia_texto(struct limites_t *lim, double x, double y, BYTE justi, double alto, double largo)
{
    // A length of zero is replaced by the text height, so the box keeps some width.
    Plg2D *plg = com_PoligonoTexto(x, y, justi, alto, largo > 0.0 ? largo : alto, 1.0, 0.0);
    amplia(lim, Plg2D_GetLimites(plg));
    Plg2D_Libera(plg);
}

static void amplia_palabra(struct limites_t *lim, const palabra_t *p)
{
    if (p != NULL) amplia_texto(lim, p->x, p->y, p->justi, p->alto, p->longitud);
}

static double longitud_texto(const char *texto, const port_texto_t &t)
{
    // A temporary word, made outside any zone and destroyed here, is the way to get a text's
    // length with the same measure that the drawn words use.
    palabra_t *p = pal_Crear(texto, 0.0, 0.0, 1, t.alto, t.alto_08, FALSO, NULL);
    const double l = p->longitud;
    pal_Destruir(p, NULL);
    return l;
}

// These read the elevation box as it stands at the moment of the call. apila enlarges that box
// band by band, so the same call gives a new height after each step. An empty box counts as height
// 0.
static double arriba(const dib_portico_t *d) { return lleno(d->lim_alzado) ? d->lim_alzado->ymax : 0.0; }
static double abajo(const dib_portico_t *d) { return lleno(d->lim_alzado) ? d->lim_alzado->ymin : 0.0; }

static BOOL hay_estribos(const dib_portico_t *d)
{
    return d->estribos != NULL && est_GetNumEstribos(d->estribos) > 0 ? CIERTO : FALSO;
}

static BOOL zona_con_algo(Zona2D *z) { return z != NULL && Zona2D_GetNumPoligonos(z) > 0 ? CIERTO : FALSO; }

/* ---------------------------------------------------------------- label requests */

static void libera_peticiones(array_t *peticiones)
{
    for (uint32_t i = 0; i < arr_GetNumElementos(peticiones); i++)
        ref_DestruirPeticion(static_cast<conjunto_referencias *>(arr_GetPuntero(peticiones, i)));
    arr_DestruirPunteros(peticiones, NULL);
}

// One request a span, centred on its beam object, with the span's names.
static referencias_t *crea_nombres_tramos(dib_portico_t *d, double y)
{
    array_t *peticiones = arr_Crear(0, elem_PUNTERO, 0);
    for (uint32_t i = 0; i < obj_GetNumVigas(d->objetos); i++) {
        struct tramo *t = vig_tramo_portico(d->bandas.port, (uint16_t)i);
        tramo_dib_t *td = obj_GetTramo(d->objetos, i);
        const struct limites_t *l = td != NULL ? trn_GetLimites(td) : NULL;
        // A span with no record or with an empty box gets no request, so the number of labels can
        // be lower than the number of spans.
        if (t == NULL || !lleno(l)) continue;
        arr_AnyadirPuntero(peticiones, ref_CreaPeticion((l->xmin + l->xmax) / 2.0, t, t->numNombres,
                                                        t->nombre, 0, 0));
    }
    referencias_t *r = ref_Crear(&d->bandas, peticiones, y);
    // The requests serve to build the labels and are destroyed as soon as ref_Crear has returned.
    libera_peticiones(peticiones);
    return r;
}

// One request a node, at its abscissa, with its references.
static referencias_t *crea_nombres_nudos(dib_portico_t *d, double y)
{
    array_t *peticiones = arr_Crear(0, elem_PUNTERO, 0);
    const struct portico *p = d->bandas.port;
    for (uint16_t k = 0; k < p->numNudos; k++) {
        double x, yr;
        if (!obj_ReferenciaNudo(d->objetos, k, &x, &yr, NULL)) continue;
        struct nudo *n = &p->nudo[k];
        // The node's own shift dl is brought to the drawing scale and added, so a label may stand
        // off the node's axis. For such labels dibp_dibuja_lineas_referencia draws a lower line,
        // as no axis passes there.
        x += com_DivEscala(n->dl, d->bandas.opc->div_escala);
        arr_AnyadirPuntero(peticiones, ref_CreaPeticion(x, n, n->numRefs, n->ref, 0, 0));
    }
    referencias_t *r = ref_Crear(&d->bandas, peticiones, y);
    libera_peticiones(peticiones);
    return r;
}

/* ---------------------------------------------------------------- reinforcement-kind labels */

static void libera_textos_tipo(dib_portico_t *d)
{
    // Taken by reference, so each slot is really set to NULL after its word is destroyed. The
    // drawing skips null slots, and the labels can be rebuilt as often as dibp_recoloca asks.
    for (palabra_t *&p : d->texto_tipo) {
        if (p != NULL) pal_Destruir(p, NULL);
        p = NULL;
    }
    rec_Vacia(d->lim_textos_tipo);
}

static void crea_texto_tipo(dib_portico_t *d, int k, const char *texto, double x, double y, BYTE justi)
{
    const opc_portico_t *opc = d->bandas.opc;
    d->texto_tipo[k] = pal_Crear(texto, x, y, justi, opc->texto_s11.alto, opc->texto_s11.alto_08, FALSO, NULL);
    amplia_palabra(d->lim_textos_tipo, d->texto_tipo[k]);
}

static void dibp_crea_textos_tipo(dib_portico_t *d, double x)
{
    // Old labels go before any test, so when the option is off or there is no reinforcement none
    // remain from an earlier call.
    libera_textos_tipo(d);
    const opc_portico_t *opc = d->bandas.opc;
    if (!opc->rotular_SUPERIOR_INFERIOR_ESTRIBOS || d->armado == NULL) return;
    // In mode 2 a label stands at mid-height of its layer; in modes 0 and 1 it stands at one edge,
    // the bottom of the upper layer and the top of the lower one. For an upper layer from 1.0 to
    // 1.4 that gives 1.2 in mode 2 and 1.0 in the others. A mode outside 0 to 2 is an internal
    // error and leaves no labels.
    const int16_t m = arm_GetModo(d->armado);
    if (m < 0 || m > 2) {
        ERROR_INTERNO();
        return;
    }
    despiece_t *sup = arm_GetDespiece(d->armado, ARM_POS_SUPERIOR);
    if (sup != NULL && desp_GetNumBarras(sup) > 0) {
        const struct limites_t *l = desp_GetLimites(sup, 1);
        if (lleno(l))
            crea_texto_tipo(d, DIBP_TEXTO_SUPERIOR, texto_catalogo(DIBP_CATALOGO_UNIDIR, DIBP_TEXTO_ARMADO_SUPERIOR, "SUP."),
                            x, m == 2 ? (l->ymin + l->ymax) / 2.0 : l->ymin, m == 2 ? 3 : 6);
    }
    despiece_t *inf = arm_GetDespiece(d->armado, ARM_POS_INFERIOR);
    const struct limites_t *l = NULL;
    if (inf != NULL && desp_GetNumBarras(inf) > 0) {
        // With typified reinforcement the lower layer may have no bars of its own but references
        // instead; the label then takes its height from them.
        l = desp_GetLimites(inf, 1);
    } else if (opc->armadura_tipificada_en_positivos && arm_GetReferencias(d->armado) != NULL) {
        l = ref_GetLimites(arm_GetReferencias(d->armado));
    }
    if (lleno(l))
        crea_texto_tipo(d, DIBP_TEXTO_INFERIOR, texto_catalogo(DIBP_CATALOGO_UNIDIR, DIBP_TEXTO_ARMADO_INFERIOR, "INF."),
                        x, m == 2 ? (l->ymin + l->ymax) / 2.0 : l->ymax, m == 2 ? 3 : 9);
    if (hay_estribos(d))
        crea_texto_tipo(d, DIBP_TEXTO_ESTRIBOS, texto_catalogo(DIBP_CATALOGO_ENTORNO, DIBP_TEXTO_ROTULO_ESTRIBOS, "ESTR."),
                        x, est_GetY(d->estribos), 9);
}

/* ---------------------------------------------------------------- frame names and scale */

static void dibp_crea_nombres(dib_portico_t *d, double x, double y)
{
    const opc_portico_t *opc = d->bandas.opc;
    const struct portico *p = d->bandas.port;
    rec_Vacia(d->lim_nombres);
    d->x_nombres = x;
    // While editing there are no names and no scale, and lim_nombres stays empty, which is what
    // dibuja_nombres tests.
    if (opc->editando) return;
    // The lines go down from y by this step. With a text height of 0.3 and a spacing of 0.1, two
    // names from y = 10 stand at 10 and 9.6, and the scale at 9.2. The heights are appended to
    // y_nombres, which must be empty on entry; later moves go through desplaza_nombres.
    const double paso = opc->texto_s10.alto + opc->interlinea_nombres;
    double largo = 0.0, yl = y;
    for (uint16_t i = 0; i < p->numNombres; i++) {
        const char *n = p->nombre[i] != NULL ? p->nombre[i] : "";
        largo = std::max(largo, longitud_texto(n, opc->texto_s10));
        arr_AnyadirDouble(d->y_nombres, yl);
        yl -= paso;
    }
    if (opc->rotular_escala_en_portico_y_secciones) {
        char texto[CORTE_MAX_TITULO];
        std::snprintf(texto, sizeof texto, "%s 1:%d", texto_catalogo(DIBP_CATALOGO_ENTORNO, DIBP_TEXTO_ESCALA, "ESCALA"),
                      (int)opc->div_escala);
        // The x given here is provisional: the common left edge is not known until the longest of
        // all the lines, this one included, has been measured.
        d->texto_escala = pal_Crear(texto, x, yl, JUSTI_NOMBRES, opc->texto_s10.alto, opc->texto_s10.alto_08, FALSO, NULL);
        largo = std::max(largo, d->texto_escala->longitud);
        yl -= paso;
    }
    if (arr_GetNumElementos(d->y_nombres) == 0 && d->texto_escala == NULL) return;
    // The block is left-aligned and its longest line ends at x, beside the elevation. With x = -1
    // and a longest line of 2.5, all lines start at -3.5.
    d->x_nombres = x - largo;
    if (d->texto_escala != NULL) d->texto_escala->x = d->x_nombres;
    // yl has already gone one step past the last line, so adding the step back gives that line's
    // height. In the example with steps of 0.4, yl ends at 8.8 and the corner is at 9.2.
    rec_AmpliaConPunto(d->lim_nombres, d->x_nombres, yl + paso);
    rec_AmpliaConPunto(d->lim_nombres, x, y);
    for (uint32_t i = 0; i < arr_GetNumElementos(d->y_nombres); i++)
        amplia_texto(d->lim_nombres, d->x_nombres, arr_GetDouble(d->y_nombres, i), JUSTI_NOMBRES, opc->texto_s10.alto,
                     longitud_texto(p->nombre[i] != NULL ? p->nombre[i] : "", opc->texto_s10));
    amplia_palabra(d->lim_nombres, d->texto_escala);
}

static void desplaza_nombres(dib_portico_t *d, double dx, double dy)
{
    if (dx == 0.0 && dy == 0.0) return;
    d->x_nombres += dx;
    // Only the heights are kept per line; the x is common to all names. The scale is a word with
    // its own position and has to be moved apart.
    for (uint32_t i = 0; i < arr_GetNumElementos(d->y_nombres); i++)
        arr_SetDouble(d->y_nombres, i, arr_GetDouble(d->y_nombres, i) + dy);
    if (d->texto_escala != NULL) pal_Desplaza(d->texto_escala, NULL, dx, dy);
    if (lleno(d->lim_nombres)) rec_Desplaza(d->lim_nombres, dx, dy);
}

/* ---------------------------------------------------------------- notes on supported columns */

static BOOL en_blanco(const char *t)
{
    // A missing text, an empty one and one made of spaces and tabs all count as blank.
    if (t == NULL) return CIERTO;
    while (*t == ' ' || *t == '\t') t++;
    return *t == '\0' ? CIERTO : FALSO;
}

static void dibp_crea_notas_apeos(dib_portico_t *d, double x, double y)
{
    const opc_portico_t *opc = d->bandas.opc;
    const struct portico *p = d->bandas.port;
    rec_Vacia(d->lim_notas);
    // Foundation frames carry no such notes, and none are made while editing.
    if (p->esCimentacion || opc->editando) return;
    array_t *nudos = arr_Crear(0, elem_U_SHORT, 0);
    obj_PilaresApeados(d->objetos, nudos);
    // Holds pointers to the nodes' own texts, not copies, so it serves only inside this call while
    // the frame is unchanged.
    std::vector<const char *> refs;
    for (uint32_t i = 0; i < arr_GetNumElementos(nudos); i++) {
        const struct nudo *n = vig_nudo(p, arr_GetUShort(nudos, i));
        if (n == NULL) continue;
        ASERTO(vig_es_pilar_apeado_nudo(n));
        for (uint16_t j = 0; j < n->numRefs; j++) {
            const BOOL blanco = en_blanco(n->ref[j]);
            ASERTO(!blanco);
            if (!blanco) refs.push_back(n->ref[j]);
        }
    }
    arr_Destruir(nudos);
    // With no usable reference neither line is written, not even the heading.
    if (refs.empty()) return;
    char *cabecera = cad_formato("%s ", texto_catalogo(DIBP_CATALOGO_ENTORNO, DIBP_TEXTO_APEOS, "Pilares apeados:"));
    // The count parameter is an unsigned short, so the number is capped at 65535; without the cap
    // 65536 references would turn into 0.
    char *linea1 = cad_lista_textos(cabecera, refs.data(), (unsigned short)std::min<size_t>(refs.size(), 65535));
    cad_libera(cabecera);
    const char *lineas[2] = {linea1, texto_catalogo(DIBP_CATALOGO_ENTORNO, DIBP_TEXTO_APEOS_2, "")};
    // Texts and points are appended together, so index i means the same line in both arrays;
    // dibuja_notas relies on it. The second line is added even when its text is empty.
    for (const char *l : lineas) {
        arr_AnyadirCADENA(d->textos_notas, l);
        arr_AnyadirPunto2D(d->puntos_notas, x, y);
        amplia_texto(d->lim_notas, x, y, JUSTI_NOMBRES, opc->texto_s11.alto, longitud_texto(l, opc->texto_s11));
        y -= opc->texto_s11.alto + opc->interlinea_notas;
    }
    cad_libera(linea1);
}

static void desplaza_notas(dib_portico_t *d, double dx, double dy)
{
    if (dx == 0.0 && dy == 0.0) return;
    for (uint32_t i = 0; i < arr_GetNumElementos(d->puntos_notas); i++) {
        double x, y;
        arr_GetPunto2D(d->puntos_notas, i, &x, &y);
        arr_SetPunto2D(d->puntos_notas, i, x + dx, y + dy);
    }
    if (lleno(d->lim_notas)) rec_Desplaza(d->lim_notas, dx, dy);
}

/* ---------------------------------------------------------------- extents */

static void amplia_secciones(const dib_portico_t *d, struct limites_t *lim)
{
    if (d->secciones_viga != NULL) amplia(lim, secv_GetLimites(d->secciones_viga));
    if (d->secciones_derecha != NULL) amplia(lim, d->secciones_derecha->lim_total);
}

void dibp_recalcula_limites(dib_portico_t *d)
{
    // Rebuilds both boxes from the parts as they stand, without moving any. Names, notes and kind
    // labels enter lim_total but not lim_alzado: they are placed from the edges of lim_alzado, and
    // if they counted there each new placing would push them further out.
    ASERTO_PUNTERO(d);
    if (d == NULL) return;
    rec_Vacia(d->lim_alzado);
    amplia(d->lim_alzado, obj_GetLimites(d->objetos));
    amplia(d->lim_alzado, pret_GetLimites(d->pretensado));
    amplia(d->lim_alzado, ref_GetLimites(d->nombres_tramos));
    amplia(d->lim_alzado, cts_GetLimites(d->cotas));
    amplia(d->lim_alzado, ref_GetLimites(d->nombres_nudos));
    amplia(d->lim_alzado, arm_GetLimites(d->armado));
    amplia(d->lim_alzado, est_GetLimites(d->estribos, EST_LIMITES_TODO));
    amplia(d->lim_alzado, cel_GetLimites(d->celosias));
    amplia_secciones(d, d->lim_alzado);
    rec_Vacia(d->lim_total);
    amplia(d->lim_total, d->lim_alzado);
    amplia(d->lim_total, d->lim_nombres);
    amplia(d->lim_total, d->lim_notas);
    amplia(d->lim_total, d->lim_textos_tipo);
}

/* ---------------------------------------------------------------- building */

// The bands below and above the beams, in the building order; `crear`
// builds them, otherwise they are moved to the heights the same rules give.
static void apila(dib_portico_t *d, BOOL crear, array_t *mensajes)
{
    // Every height comes from lim_alzado, which starts with the beams alone and is enlarged after
    // each band. The order of the steps is therefore the layout: a band moved to another place in
    // the sequence, or left out of the box, would make later bands overlap it or change place.
    // Building and moving share the sequence so that both give the same heights.
    opc_portico_t *opc = d->bandas.opc;
    const dib_bandas_t *b = &d->bandas;
    rec_Vacia(d->lim_alzado);
    amplia(d->lim_alzado, obj_GetLimites(d->objetos));

    // Lattice labels hanging below the beams.
    double h = abajo(d) - opc->sep_celosias;
    if (crear) d->celosias = cel_Crear(b, h);
    if (lleno(cel_GetLimites(d->celosias))) {
        // The labels hang from h by their top: with h = -1.0 and a top at -0.8 they move by -0.2.
        cel_Desplaza(d->celosias, h - cel_GetLimites(d->celosias)->ymax);
        amplia(d->lim_alzado, cel_GetLimites(d->celosias));
    }

    // Lower section marks.
    if (d->secciones_derecha != NULL) {
        h = abajo(d) - opc->sep_marcas;
        if (crear) secd_CreaMarcasInf(d->secciones_derecha, h);
        else secd_ColocaMarcasInf(d->secciones_derecha, h);
        amplia(d->lim_alzado, secd_GetLimites(d->secciones_derecha, SECD_LIM_MARCAS_INF));
    }

    // Prestressed labels, then the span names on them.
    h = arriba(d) + opc->sep_bandas;
    if (crear) d->pretensado = pret_Crear(b, h);
    else pret_Desplaza(d->pretensado, h - pret_GetY(d->pretensado));
    if (lleno(pret_GetLimites(d->pretensado))) {
        amplia(d->lim_alzado, pret_GetLimites(d->pretensado));
        h = arriba(d);
    }
    if (crear) d->nombres_tramos = crea_nombres_tramos(d, h);
    else ref_PonY(d->nombres_tramos, h);
    amplia(d->lim_alzado, ref_GetLimites(d->nombres_tramos));

    // The reinforcement around everything so far, with the whole margin.
    const double yabajo = abajo(d) - opc->sep_armado, yarriba = arriba(d) + opc->sep_armado;
    if (crear) {
        d->armado = arm_Crear(b->port, d->vertices, opc, b->obra, yabajo, yarriba);
    } else {
        // The existing bars get their new vertical limits first and are then placed within them;
        // arm_Coloca has no heights of its own to receive.
        arm_PonLimitesVerticales(d->armado, yabajo, yarriba);
        arm_Coloca(d->armado);
    }
    amplia(d->lim_alzado, arm_GetLimites(d->armado));

    // Node dimension line and the node references over it.
    h = arriba(d) + opc->sep_cotas;
    if (crear) d->cotas = cts_Crear(d->vertices, opc, h);
    else cts_PonY(d->cotas, h);
    amplia(d->lim_alzado, cts_GetLimites(d->cotas));
    h = arriba(d) + opc->sep_bandas;
    if (crear) d->nombres_nudos = crea_nombres_nudos(d, h);
    else ref_PonY(d->nombres_nudos, h);
    amplia(d->lim_alzado, ref_GetLimites(d->nombres_nudos));

    // Stirrup band under everything.
    h = abajo(d) - opc->sep_estribos;
    if (crear) d->estribos = est_Crear(b, h, d->grupo, d->num_portico, mensajes);
    else est_Desplaza(d->estribos, h - d->estribos->y_base);
    amplia(d->lim_alzado, est_GetLimites(d->estribos, EST_LIMITES_TODO));

    // Sections: marks above and the row of cuts at the right, or the cuts over the elevation.
    h = arriba(d) + opc->sep_marcas;
    // The choice follows the object made in dibp_crea, not the option, so an elevation keeps its
    // kind of sections for as long as it lives.
    if (d->secciones_derecha != NULL) {
        if (crear) secd_CreaMarcasSup(d->secciones_derecha, h);
        else secd_ColocaMarcasSup(d->secciones_derecha, h);
        amplia(d->lim_alzado, secd_GetLimites(d->secciones_derecha, SECD_LIM_MARCAS_SUP));
        // Read after the upper marks have been joined, so that the row of cuts starts to the right
        // of them too.
        const double x = d->lim_alzado->xmax + opc->sep_cortes;
        if (crear) secd_CreaCortes(d->secciones_derecha, x, abajo(d), arriba(d));
        else secd_ColocaCortes(d->secciones_derecha, x, arriba(d));
        amplia(d->lim_alzado, secd_GetLimites(d->secciones_derecha, SECD_LIM_CORTES));
    } else {
        if (crear) d->secciones_viga = secv_Crear(b, h);
        else secv_ColocaEnY(d->secciones_viga, h);
        amplia(d->lim_alzado, secv_GetLimites(d->secciones_viga));
    }
}

// The labels, names and notes around the bands, from lim_alzado.
static void crea_rotulos(dib_portico_t *d)
{
    const opc_portico_t *opc = d->bandas.opc;
    rec_Vacia(d->lim_total);
    amplia(d->lim_total, d->lim_alzado);
    // Without an elevation box there are no edges to place anything from, so no label, name or
    // note is made.
    if (!lleno(d->lim_alzado)) return;
    // The kind labels and the frame names share this abscissa at the left. Names start at the top
    // of the elevation, notes under its bottom left corner. lim_alzado is not enlarged here, so
    // the three placings do not affect one another.
    const double x = d->lim_alzado->xmin - opc->sep_textos_izq;
    dibp_crea_textos_tipo(d, x);
    amplia(d->lim_total, d->lim_textos_tipo);
    dibp_crea_nombres(d, x, d->lim_alzado->ymax);
    amplia(d->lim_total, d->lim_nombres);
    dibp_crea_notas_apeos(d, d->lim_alzado->xmin, d->lim_alzado->ymin - opc->sep_notas);
    amplia(d->lim_total, d->lim_notas);
}

dib_portico_t *dibp_crea(const struct obra_t *obra, struct portico *portico, opc_portico_t *opc, uint16_t grupo,
                         uint16_t num_portico, array_t *mensajes)
{
    ASERTO_PUNTERO(portico);
    ASERTO_PUNTERO(opc);
    if (portico == NULL || opc == NULL) return NULL;
    // The braces set every pointer to null. dibp_libera counts on that for the parts that are not
    // built, such as one of the two kinds of sections.
    dib_portico_t *d = new dib_portico_t{};
    // Frame, works record and options are borrowed: dibp_libera does not free them, so they must
    // outlive the elevation.
    d->bandas.port = portico;
    d->bandas.obra = obra;
    d->bandas.opc = opc;
    d->grupo = grupo;
    d->num_portico = num_portico;
    d->lim_alzado = lim_crea();
    d->lim_total = lim_crea();
    d->lim_nombres = lim_crea();
    d->lim_textos_tipo = lim_crea();
    d->lim_notas = lim_crea();
    d->y_nombres = arr_Crear(0, elem_DOUBLE, 0);
    d->puntos_notas = arr_Crear(0, elem_PUNTO2D, 0);
    d->textos_notas = arr_Crear(0, elem_CADENA, 0);
    // The frame's warnings: a heading, a line a marked bar or stirrup set, an
    // empty line.  The heading names the frame, then its group, and takes
    // them the other way round: group first, frame second.
    if (!opc->editando && mensajes != NULL) vig_errores_portico(portico, grupo, num_portico, mensajes);

    // Node axes in drawing units.
    ASERTO(opc->div_escala > 0);
    // Turns real lengths into drawing ones: an axis at 5.0 m goes to 0.1 at 1:50. A scale of zero
    // or less is reported and replaced by 1, which avoids a division by zero.
    const double div = opc->div_escala > 0 ? opc->div_escala : 1.0;
    array_t *eje = arr_Crear(0, elem_PUNTO2D, 0);
    vig_eje_desarrollado(portico, eje);
    d->vertices = arr_Crear(0, elem_PUNTO2D, 0);
    for (uint32_t i = 0; i < arr_GetNumElementos(eje); i++) {
        double x, y;
        arr_GetPunto2D(eje, i, &x, &y);
        arr_AnyadirPunto2D(d->vertices, x / div, y / div);
    }
    arr_Destruir(eje);
    // The parts are handed the address of bandas and read the axes through it, so this pointer
    // must be set before any of them is created.
    d->bandas.vertices = d->vertices;

    // Created before the beams are, because apila looks at this pointer to decide between cuts at
    // the right and cuts over the elevation.
    if (opc->dibujar_secciones_derecha) d->secciones_derecha = secd_Crear(&d->bandas);
    d->objetos = obj_Crear(portico, d->vertices, opc->div_escala, opc);
    // The caller still receives a record, to be freed with dibp_libera. dibp_dibuja and
    // dibp_recoloca return at once when objetos is null, and the total box stays empty.
    if (d->objetos == NULL) return d;   // refused: an empty elevation
    obj_CreaTramos(d->objetos, &d->bandas);
    apila(d, CIERTO, mensajes);
    crea_rotulos(d);
    return d;
}

void dibp_libera(dib_portico_t *d)
{
    ASERTO_PUNTERO(d);
    if (d == NULL) return;
    // A refused elevation has no bands and a complete one has a single kind of sections, so each
    // part is tested. The axes are freed after the parts, which were given them when they were
    // built.
    if (d->armado != NULL) arm_Destruir(d->armado);
    if (d->estribos != NULL) est_Destruir(d->estribos);
    if (d->celosias != NULL) cel_Destruir(d->celosias);
    if (d->pretensado != NULL) pret_Destruir(d->pretensado);
    if (d->cotas != NULL) cts_Destruir(d->cotas);
    if (d->nombres_tramos != NULL) ref_Destruir(d->nombres_tramos);
    if (d->nombres_nudos != NULL) ref_Destruir(d->nombres_nudos);
    if (d->secciones_viga != NULL) secv_Destruir(d->secciones_viga);
    if (d->secciones_derecha != NULL) secd_Destruir(d->secciones_derecha);
    if (d->objetos != NULL) obj_Destruir(d->objetos);
    libera_textos_tipo(d);
    if (d->texto_escala != NULL) pal_Destruir(d->texto_escala, NULL);
    arr_Destruir(d->vertices);
    arr_Destruir(d->y_nombres);
    arr_Destruir(d->puntos_notas);
    arr_Destruir(d->textos_notas);
    for (struct limites_t *l : {d->lim_alzado, d->lim_total, d->lim_nombres, d->lim_textos_tipo, d->lim_notas})
        lim_libera(l);
    delete d;
}

/* ---------------------------------------------------------------- after edits */

void dibp_recoloca(dib_portico_t *d)
{
    ASERTO_PUNTERO(d);
    if (d == NULL || d->objetos == NULL) return;
    const BOOL habia = lleno(d->lim_alzado);
    // The old edges must be read now, because apila empties lim_alzado and fills it again.
    const double izq = habia ? d->lim_alzado->xmin : 0.0, bajo = abajo(d), alto = arriba(d);
    apila(d, FALSO, NULL);
    const opc_portico_t *opc = d->bandas.opc;
    if (lleno(d->lim_alzado)) {
        // The kind labels are made anew instead of moved, since each follows the height of its own
        // layer and not an edge of the elevation.
        dibp_crea_textos_tipo(d, d->lim_alzado->xmin - opc->sep_textos_izq);
        if (habia) {
            // Names follow the top left corner and notes the bottom left one. If the left edge
            // goes from 0 to -0.5 and the top from 3.0 to 3.2, the names move by (-0.5, 0.2).
            desplaza_nombres(d, d->lim_alzado->xmin - izq, d->lim_alzado->ymax - alto);
            desplaza_notas(d, d->lim_alzado->xmin - izq, d->lim_alzado->ymin - bajo);
        }
    }
    // Needed at the end because lim_total also holds the labels, names and notes that have just
    // moved.
    dibp_recalcula_limites(d);
}

void dibp_rehace_preten(dib_portico_t *d)
{
    ASERTO_PUNTERO(d);
    if (d == NULL || d->pretensado == NULL) return;
    // The height is read before the band is destroyed, so the new one takes the same place.
    // Neither box is updated here: lim_alzado and lim_total show the change after dibp_recoloca or
    // dibp_recalcula_limites.
    const double y = pret_GetY(d->pretensado);
    pret_Destruir(d->pretensado);
    d->pretensado = pret_Crear(&d->bandas, y);
}

/* ---------------------------------------------------------------- drawing */

static void linea_salida(void *s, double x1, double y1, double x2, double y2)
{
    // Gives the line primitive the form of callback that Zona2D_DibujaSegmento takes, with the
    // output channel travelling as the untyped pointer.
    vplan_linea(static_cast<vplan_salida_t *>(s), x1, y1, x2, y2);
}

// A vertical line from y1 up to y2 that leaves out what lies inside the
// zones' polygons, the zones taken from bottom to top.
static void dibp_dibuja_linea_vertical(const std::vector<Zona2D *> &zonas, double x, double y1, double y2,
                                       vplan_salida_t *salida)
{
    ASERTO(y1 <= y2);
    for (Zona2D *z : zonas) {
        if (!(y1 < y2)) break;
        const struct limites_t *l = Zona2D_GetLimites(z);
        if (!lleno(l) || !(l->ymax > y1)) continue;
        const double hasta = std::min(y2, l->ymax);
        Zona2D_DibujaSegmento(z, x, y1, x, hasta, CIERTO, salida, linea_salida);
        y1 = hasta;
    }
    if (y1 < y2) vplan_linea_vertical(salida, x, y1, y2);
}

static void anyade(std::vector<Zona2D *> &zonas, Zona2D *z)
{
    // Null and empty zones are left out here, so the callers can list every band without testing
    // it.
    if (zona_con_algo(z)) zonas.push_back(z);
}

static void anyade_despiece(std::vector<Zona2D *> &zonas, const dib_portico_t *d, int32_t pos)
{
    despiece_t *dp = arm_GetDespiece(d->armado, pos);
    if (dp != NULL && desp_GetNumBarras(dp) > 0) anyade(zonas, desp_GetZona(dp));
}

// The lattice labels, the solid-end dimensions, the prestressed labels and
// the span names: the bands next to the beams.
static void anyade_otras(std::vector<Zona2D *> &zonas, const dib_portico_t *d)
{
    anyade(zonas, cel_GetZona(d->celosias));
    anyade(zonas, obj_GetZonaCotas(d->objetos));
    anyade(zonas, pret_GetZona(d->pretensado));
    anyade(zonas, ref_GetZona(d->nombres_tramos));
}

static void dibp_dibuja_ejes(dib_portico_t *d, const struct limites_t *clip, vplan_salida_t *salida)
{
    opc_portico_t *opc = d->bandas.opc;
    dcpcapa_activa_capa(salida, &opc->capas[CAPA_EJES]);
    // The axes run from the stirrup band, or from the bottom of the elevation if there are no
    // stirrups, up to the node dimension line.
    const double y1 = hay_estribos(d) ? est_GetY(d->estribos) : abajo(d), y2 = cts_GetY(d->cotas);
    if (!(y1 < y2)) return;
    std::vector<Zona2D *> zonas;
    if (!opc->editando) {
        if (hay_estribos(d)) anyade(zonas, est_GetZona(d->estribos));
        // The mode tells where the reinforcement stands relative to the bands next to the beams:
        // in mode 0 it is listed below them, in mode 1 above, and in mode 2 the lower and web
        // layers go below and the upper one above. The lists must follow the heights, since
        // dibp_dibuja_linea_vertical takes the zones from bottom to top.
        const int16_t m = arm_GetModo(d->armado);
        if (m == 0) {
            for (int32_t p = 0; p < 3; p++) anyade_despiece(zonas, d, p);
            anyade_otras(zonas, d);
        } else if (m == 1) {
            anyade_otras(zonas, d);
            for (int32_t p = 0; p < 3; p++) anyade_despiece(zonas, d, p);
        } else {
            anyade_despiece(zonas, d, ARM_POS_INFERIOR);
            anyade_despiece(zonas, d, ARM_POS_ALMA);
            anyade_otras(zonas, d);
            anyade_despiece(zonas, d, ARM_POS_SUPERIOR);
        }
        anyade(zonas, cts_GetZona(d->cotas));
    }
    for (uint32_t i = 0; i < arr_GetNumElementos(d->vertices); i++) {
        double x, y;
        arr_GetPunto2D(d->vertices, i, &x, &y);
        if (clip != NULL && !rec_ClipX(clip, x)) continue;
        // While editing, the line is drawn in one piece across the texts and no zone is consulted.
        if (opc->editando) vplan_linea_vertical(salida, x, y1, y2);
        else dibp_dibuja_linea_vertical(zonas, x, y1, y2, salida);
    }
}

static void dibp_dibuja_lineas_referencia(dib_portico_t *d, const struct limites_t *clip, vplan_salida_t *salida)
{
    opc_portico_t *opc = d->bandas.opc;
    referencias_t *r = d->nombres_nudos;
    if (r == NULL || ref_GetNumItems(r) == 0) return;
    dcpcapa_activa_capa(salida, &opc->capas[CAPA_LINEAS_REF]);
    // Two stretches with their own zones: bajas from under the beams to the dimension line, altas
    // from there up to the node's text. The dimension zone is in both.
    std::vector<Zona2D *> bajas, altas;
    if (!opc->editando) {
        anyade(bajas, cel_GetZona(d->celosias));
        anyade(bajas, obj_GetZonaCotas(d->objetos));
        anyade(bajas, pret_GetZona(d->pretensado));
        anyade(bajas, ref_GetZona(d->nombres_tramos));
        // Only reinforcement listed above the beams can be crossed by these lines: all of it in
        // mode 1, the upper layer in mode 2, none in mode 0.
        const int16_t m = arm_GetModo(d->armado);
        if (m == 1)
            for (int32_t p = 0; p < 3; p++) anyade_despiece(bajas, d, p);
        else if (m == 2)
            anyade_despiece(bajas, d, ARM_POS_SUPERIOR);
        anyade(bajas, cts_GetZona(d->cotas));
        anyade(altas, cts_GetZona(d->cotas));
        anyade(altas, ref_GetZona(r));
    }
    // The gap s is left at both sides of the dimension line. With beams from 1.0, the dimension at
    // 3.0 and s = 0.1, the lower stretch goes from 0.9 to 2.9 and the upper one starts at 3.1.
    const double s = opc->sep_lineas_ref, yc = cts_GetY(d->cotas);
    const struct limites_t *lo = obj_GetLimites(d->objetos);
    auto traza = [&](const std::vector<Zona2D *> &zonas, double x, double a, double b) {
        if (!(a < b) || (clip != NULL && !rec_ClipX(clip, x))) return;
        if (opc->editando) vplan_linea_vertical(salida, x, a, b);
        else dibp_dibuja_linea_vertical(zonas, x, a, b, salida);
    };
    for (uint32_t i = 0; i < ref_GetNumItems(r); i++) {
        const double x = ref_GetX(r, i);
        // Where a node axis already passes at this x the lower stretch is left out, as
        // dibp_dibuja_ejes has drawn a line there.
        if (lleno(lo) && !com_EjeEnX(d->vertices, x, NULL)) traza(bajas, x, lo->ymin - s, yc - s);
        const uint16_t n = ref_GetNumHermanas(r, i);
        // The upper stretch ends at the bottom of the item's last word. An item without words has
        // no such box and gets no upper stretch.
        const struct limites_t *lp = n > 0 ? ref_GetLimitesPalabra(r, i, (uint16_t)(n - 1)) : NULL;
        if (lleno(lp)) traza(altas, x, yc + s, lp->ymin);
    }
}

static void dibuja_palabra(vplan_salida_t *salida, const palabra_t *p, const port_texto_t &t)
{
    if (p != NULL) vplan_texto(salida, p->texto, p->x, p->y, p->justi, t.alto, t.alto_08, 1.0, 0.0, 0);
}

static void dibuja_nombres(dib_portico_t *d, const struct limites_t *clip, vplan_salida_t *salida)
{
    opc_portico_t *opc = d->bandas.opc;
    if (opc->editando || !lleno(d->lim_nombres) || (clip != NULL && !rec_SeSolapan(clip, d->lim_nombres))) return;
    dcpcapa_activa_capa(salida, &opc->capas[CAPA_NOMBRES]);
    const struct portico *p = d->bandas.port;
    // The texts are read from the frame at each drawing, while the heights date from when the
    // block was laid out. Both bounds are needed so that the index stays inside the two lists if
    // their counts differ.
    for (uint32_t i = 0; i < arr_GetNumElementos(d->y_nombres) && i < p->numNombres; i++)
        vplan_texto(salida, p->nombre[i] != NULL ? p->nombre[i] : "", d->x_nombres, arr_GetDouble(d->y_nombres, i),
                    JUSTI_NOMBRES, opc->texto_s10.alto, opc->texto_s10.alto_08, 1.0, 0.0, 0);
    ASERTO(!opc->rotular_escala_en_portico_y_secciones || d->texto_escala != NULL);
    dibuja_palabra(salida, d->texto_escala, opc->texto_s10);
}

static void dibuja_notas(dib_portico_t *d, const struct limites_t *clip, vplan_salida_t *salida)
{
    opc_portico_t *opc = d->bandas.opc;
    if (!lleno(d->lim_notas) || (clip != NULL && !rec_SeSolapan(clip, d->lim_notas))) return;
    dcpcapa_activa_capa(salida, &opc->capas[CAPA_NOTAS]);
    for (uint32_t i = 0; i < arr_GetNumElementos(d->textos_notas); i++) {
        double x, y;
        arr_GetPunto2D(d->puntos_notas, i, &x, &y);
        vplan_texto(salida, arr_GetCADENA(d->textos_notas, i), x, y, JUSTI_NOMBRES, opc->texto_s11.alto,
                    opc->texto_s11.alto_08, 1.0, 0.0, 0);
    }
}

static void dibuja_textos_tipo(dib_portico_t *d, const struct limites_t *clip, vplan_salida_t *salida)
{
    opc_portico_t *opc = d->bandas.opc;
    if (!lleno(d->lim_textos_tipo) || (clip != NULL && !rec_SeSolapan(clip, d->lim_textos_tipo))) return;
    dcpcapa_activa_capa(salida, &opc->capas[CAPA_NOTAS]);
    for (const palabra_t *p : d->texto_tipo) dibuja_palabra(salida, p, opc->texto_s11);
}

void dibp_dibuja(dib_portico_t *d, const struct limites_t *clip, vplan_salida_t *salida)
{
    ASERTO_PUNTERO(d);
    // A refused elevation and one with an empty box draw nothing. The test against the clip then
    // avoids going through the bands when the whole frame is out of view.
    if (d == NULL || salida == NULL || d->objetos == NULL || !lleno(d->lim_total)) return;
    if (clip != NULL && !rec_SeSolapan(clip, d->lim_total)) return;
    // Axes and reference lines go first, so that the beams, bars and texts are drawn over them.
    // Each part then receives the clip and the channel.
    dibp_dibuja_ejes(d, clip, salida);
    dibp_dibuja_lineas_referencia(d, clip, salida);
    obj_Dibuja(d->objetos, clip, salida);
    cts_Dibujar(d->cotas, clip, salida);
    pret_Dibujar(d->pretensado, clip, salida);
    ref_Dibujar(d->nombres_tramos, clip, salida);
    ref_Dibujar(d->nombres_nudos, clip, salida);
    arm_Dibujar(d->armado, clip, salida);
    est_Dibujar(d->estribos, clip, salida);
    cel_Dibujar(d->celosias, clip, salida);
    if (d->secciones_derecha != NULL) secd_Dibuja(d->secciones_derecha, clip, salida);
    if (d->secciones_viga != NULL) secv_Dibuja(d->secciones_viga, clip, salida);
    dibuja_nombres(d, clip, salida);
    dibuja_notas(d, clip, salida);
    dibuja_textos_tipo(d, clip, salida);
}

/* ---------------------------------------------------------------- access */

struct portico *dibp_vig_port(const dib_portico_t *d)
{
    // This query and the ones below hand out the elevation's own pointers and not copies: the
    // caller must not free them, and those to parts end with dibp_libera. A null elevation is
    // reported and gives NULL.
    ASERTO_PUNTERO(d);
    return d != NULL ? d->bandas.port : NULL;
}

const struct obra_t *dibp_obra(const dib_portico_t *d)
{
    ASERTO_PUNTERO(d);
    return d != NULL ? d->bandas.obra : NULL;
}

opc_portico_t *dibp_opciones(const dib_portico_t *d)
{
    ASERTO_PUNTERO(d);
    return d != NULL ? d->bandas.opc : NULL;
}

const array_t *dibp_vertices(const dib_portico_t *d)
{
    ASERTO_PUNTERO(d);
    return d != NULL ? d->vertices : NULL;
}

objetos_portico_t *dibp_objetos(const dib_portico_t *d)
{
    ASERTO_PUNTERO(d);
    return d != NULL ? d->objetos : NULL;
}

armado_portico_t *dibp_armado(const dib_portico_t *d)
{
    ASERTO_PUNTERO(d);
    return d != NULL ? d->armado : NULL;
}

estribos_t *dibp_estribos(const dib_portico_t *d)
{
    ASERTO_PUNTERO(d);
    return d != NULL ? d->estribos : NULL;
}

celosias_t *dibp_celosias(const dib_portico_t *d)
{
    ASERTO_PUNTERO(d);
    return d != NULL ? d->celosias : NULL;
}

secciones_viga_t *dibp_secciones_viga(const dib_portico_t *d)
{
    ASERTO_PUNTERO(d);
    if (d == NULL) return NULL;
    // An elevation built with its cuts at the right has no sections over the beams, so the query
    // is reported and the field is NULL.
    ASERTO(!d->bandas.opc->dibujar_secciones_derecha);
    return d->secciones_viga;
}

const struct limites_t *dibp_limites(const dib_portico_t *d)
{
    ASERTO_PUNTERO(d);
    return d != NULL ? d->lim_total : NULL;
}

void dibp_limites_tramo(const dib_portico_t *d, uint16_t tramo, struct limites_t *lim)
{
    ASERTO_PUNTERO(d);
    ASERTO_PUNTERO(lim);
    if (d == NULL || lim == NULL) return;
    rec_Vacia(lim);
    if (!lleno(d->lim_total)) return;
    // With one span the whole drawing belongs to it, names and notes included.
    if (d->bandas.port->numVigas <= 1) {
        amplia(lim, d->lim_total);
        return;
    }
    tramo_dib_t *t = obj_GetTramo(d->objetos, tramo);
    const struct limites_t *lt = t != NULL ? trn_GetLimites(t) : NULL;
    if (!lleno(lt)) return;
    // The width is the span's and the height the whole drawing's, so all bands over and under the
    // span fall inside. A span from x 2 to 5 in a drawing from y -1 to 4 gives the box (2, -1)-(5,
    // 4). A span that is not found leaves lim empty.
    rec_Asigna(lim, lt->xmin, d->lim_total->ymin, lt->xmax, d->lim_total->ymax);
}

double dibp_relacion_escala(const struct portico *p, uint16_t tramo, const array_t *vertices)
{
    ASERTO_PUNTERO(p);
    ASERTO_PUNTERO(vertices);
    // A span needs both its end points, tramo and tramo + 1. The sum is made in 32 bits so that it
    // cannot wrap.
    if (p == NULL || vertices == NULL || tramo >= p->numVigas || (uint32_t)tramo + 1 >= arr_GetNumElementos(vertices))
        return 0.0;
    const struct punto3d_t &a = p->vertices[tramo], &b = p->vertices[tramo + 1];
    double xa, ya, xb, yb;
    arr_GetPunto2D(vertices, tramo, &xa, &ya);
    arr_GetPunto2D(vertices, tramo + 1u, &xb, &yb);
    if (xb == xa) return 0.0;
    // The span's length in plan over its length along the developed axis. A span from (0, 0) to
    // (3, 4) measures 5; if the axis goes from 0 to 5 the ratio is 1, which is what the check
    // expects. Axes divided by a scale of 50 would give 50 and be reported, though the value is
    // still returned.
    const double relacion = std::hypot(b.x - a.x, b.y - a.y) / (xb - xa);
    ASERTO(SON_IGUALES(relacion, 1.0));
    return relacion;
}
