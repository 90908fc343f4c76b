// dlgigual.cpp - equalization lines through columns and their dialog (see
// dlgigual.h).
#define MODULO_FUENTE "dlgigual (UNIDIR)"

#include "dlgigual.h"

#include <cmath>

#include "array.h"
#include "bigpilar.h"
#include "bucledlg.h"
#include "calc2.h"
#include "defmath.h"
#include "dialogos.h"
#include "dibplant.h"
#include "dlginfo.h"
#include "entestad.h"
#include "entraba.h"
#include "herram.h"
#include "ligu.h"
#include "liglodlg.h"
#include "ligulos.h"
#include "mensajes.h"
#include "panyo.h"
#include "planta.h"
#include "plat_pantalla.h"
#include "recurgen.h"
#include "reticula.h"
#include "sonido.h"
#include "undoredo.h"
#include "unrece.h"
#include "utilbmp.h"
#include "veassert.h"

#define TEXTO_UNDO "#23#"
#define TEXTO_SOLAPE "#195#"

// Both lines on with half-lengths of 1.0 and no bands, which is the last of the six schemes.
static const dlgigual_datos_t DATOS_INICIALES = {1, 1, 0, 0, 1.0, 1.0, 0.0, 0.0};
// Written back by the dialog only on acceptance, so a cancelled dialog leaves the settings of the
// run as they were.
static dlgigual_datos_t s_datos = DATOS_INICIALES;   // the run's settings
static dlgigual_datos_t s_edicion = DATOS_INICIALES; // the dialog's copy

// The flags of each scheme: along, across, band along, band across.
static const int16_t ESQUEMAS[6][4] = {{0, 1, 0, 1}, {0, 1, 0, 0}, {1, 0, 1, 0}, {1, 0, 0, 0}, {1, 1, 1, 1}, {1, 1, 0, 0}};

dlgigual_datos_t *dlgigual_datos(void) { return &s_datos; }
void dlgigual_reinicia(void) { s_datos = s_edicion = DATOS_INICIALES; }
const dlgigual_datos_t *dlgigual_edicion(void) { return &s_edicion; }

/* ---------------------------------------------------------------- schemes */

int16_t dlgigual_esquema(int16_t clh, int16_t clv, int16_t cgh, int16_t cgv)
{
    // Flags are compared as zero or not zero, so any non-zero value counts as on: 1, 1, 0, 0 gives
    // scheme 5. A mixture such as a line along with a band across matches no row and ends in the
    // internal error and -1.
    for (int16_t e = 0; e < 6; e++)
        if ((ESQUEMAS[e][0] != 0) == (clh != 0) && (ESQUEMAS[e][1] != 0) == (clv != 0) &&
            (ESQUEMAS[e][2] != 0) == (cgh != 0) && (ESQUEMAS[e][3] != 0) == (cgv != 0))
            return e;
    ERROR_INTERNO();
    return -1;
}

void dlgigual_flags_esquema(int16_t esq, dlgigual_datos_t *d)
{
    // The inverse of dlgigual_esquema. Only the four flags change, lengths and widths are kept,
    // and a scheme outside 0 to 5 leaves the record untouched.
    ASERTO(esq >= 0 && esq < 6);
    if (esq < 0 || esq >= 6 || d == NULL) return;
    d->con_linea_hor = ESQUEMAS[esq][0];
    d->con_linea_ver = ESQUEMAS[esq][1];
    d->con_long_hor = ESQUEMAS[esq][2];
    d->con_long_ver = ESQUEMAS[esq][3];
}

/* ---------------------------------------------------------------- the dialog */

static qitem item(qdlog dlg, int16_t id) { return dlg_GetItem(dlg, id); }

// Ties each value item to its field in the dialog's copy; usado pairs the same ids with their
// flags and must stay in step. Callers dereference the result unchecked, so they may pass only 8
// to 11.
static double *valor_item(int16_t id)
{
    switch (id) {
    case 8: return &s_edicion.long_ver;
    case 9: return &s_edicion.long_hor;
    case 10: return &s_edicion.distancia_ver;
    case 11: return &s_edicion.distancia_hor;
    default: return NULL;
    }
}

static BOOL usado(int16_t id)
{
    switch (id) {
    case 8: return s_edicion.con_long_ver != 0;
    case 9: return s_edicion.con_long_hor != 0;
    case 10: return s_edicion.con_linea_ver != 0;
    case 11: return s_edicion.con_linea_hor != 0;
    default: return FALSO;
    }
}

// Items 8 to 11 shown with their values, or hidden, by the scheme.
static void muestra_valores(qdlog dlg)
{
    for (int16_t id = 8; id <= 11; id++) {
        qitem it = item(dlg, id);
        if (it == NULL) continue;
        // Hidden items get their value as well, so an entry that a new scheme brings into view
        // shows what is held.
        h_SetValorItem(dlg, it, *valor_item(id), 2);
        if (usado(id)) dlg_MuestraItem(dlg, it);
        else dlg_OcultaItem(dlg, it);
    }
}

static int16_t esquema_actual(void)
{
    return dlgigual_esquema(s_edicion.con_linea_hor, s_edicion.con_linea_ver, s_edicion.con_long_hor,
                            s_edicion.con_long_ver);
}

qdlog dlgigual_crea_dialogo(const dlgigual_datos_t *datos)
{
    ASERTO_PUNTERO(datos);
    if (datos == NULL) return NULL;
    // Has to come first: the scheme lookup, the entries and the callbacks all work on s_edicion
    // and not on the record passed in.
    s_edicion = *datos;
    int16_t esq = esquema_actual();
    // Only the flags are replaced; the distances and widths received stay as they are.
    if (esq < 0) {   // an impossible set of flags: the first scheme
        esq = 0;
        dlgigual_flags_esquema(0, &s_edicion);
    }
    // Either dimension falling short is enough: a screen of 1280 x 720 gets the small dialog.
    const BOOL pequenya = plat_pantalla_ancho() < 1024 || plat_pantalla_alto() < 768;
    qdlog dlg = res_LeeDialogo(DLGIGUAL_RECURSOS, pequenya ? DLGIGUAL_DIALOGO_PEQUENYO : DLGIGUAL_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) return NULL;
    // Every item gets the callback first; the picture set up below as item 7 is then given none,
    // as it only displays.
    for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, dlgigual_item);
    for (int16_t id = 1; id <= 6; id++) {
        qitem it = item(dlg, id);
        if (it == NULL) continue;
        h_BotonImagen(dlg, it, DLGIGUAL_IMAGENES, dlgigual_item, 0);
        // Button ids run from 1 and schemes from 0, so button 3 has image 2 and stands for scheme
        // 2. The image order must follow the rows of ESQUEMAS.
        bmc_ImagenItem(dlg, it, (int16_t)(id - 1));
        dlg_MarcaItem(it, id - 1 == esq);
    }
    if (qitem g = item(dlg, 7); g != NULL) {
        h_BotonImagen(dlg, g, DLGIGUAL_IMAGEN_GRANDE, NULL, 0);
        bmc_ImagenItem(dlg, g, esq);
        dlg_HabilitaItem(g, FALSO);
    }
    if (qitem n = item(dlg, 13); n != NULL) dlg_HabilitaItem(n, FALSO);   // the note, "#823#"

    muestra_valores(dlg);
    return dlg;
}

// A scheme chosen: its button marked, its picture shown, its flags taken.
static void elige_esquema(qdlog dlg, int16_t id)
{
    // Marks are set on all six buttons so that exactly the chosen one remains marked.
    for (int16_t b = 1; b <= 6; b++)
        if (qitem it = item(dlg, b); it != NULL) dlg_MarcaItem(it, b == id);
    if (qitem g = item(dlg, 7); g != NULL) bmc_ImagenItem(dlg, g, (int16_t)(id - 1));
    dlgigual_flags_esquema((int16_t)(id - 1), &s_edicion);
    // Comes after the flags are taken, since they decide which entries are visible.
    muestra_valores(dlg);
}

// A typed half-length or width: kept, rounded to hundredths, when it lies
// in 0..9.99; the item shows the value held.
static void lee_valor(qdlog dlg, qitem it, int16_t id)
{
    double v = 0;
    double *destino = valor_item(id);
    // Rounds to the nearest hundredth: 1.256 gives 125.6, plus 0.5 is 126.1, cut to 126, so 1.26
    // is kept. An entry that is not accepted leaves the held value, which the next statement
    // writes back over the typed text.
    if (h_LeeValorItem(it, 0.0, DLGIGUAL_MAXIMO, &v)) *destino = std::floor(100 * v + 0.5) / 100;
    h_SetValorItem(dlg, it, *destino, 2);
}

int16_t dlgigual_item(qdlog dlg, qitem it, qevt evt)
{
    const int16_t id = dlg_GetIdItem(it);
    if (id >= 1 && id <= 6) {
        // Only a mouse press with button '1' chooses a scheme; other events on these buttons are
        // consumed without effect.
        if (evt != NULL && evt->tipo == _EVT_MOUSE && evt->boton == '1') elige_esquema(dlg, id);
        return 1;
    }
    if (id >= 8 && id <= 11) {
        lee_valor(dlg, it, id);
        return 1;
    }
    if (id == 0) {
        // With a used value at zero the dialog simply stays open and nothing is changed.
        if (dlgigual_acepta()) dlg_TerminaDlog(1);
        return 1;
    }
    if (id == 12) dlg_TerminaDlog(0);
    return 1;
}

BOOL dlgigual_acepta(void)
{
    // All used values are tested before any unused one is cleared, so a refusal leaves the copy
    // intact. For the scheme with only the line along, item 11 must be positive and the other
    // three become 0. Those zeros are handed back, so choosing a fuller scheme in a later run
    // requires typing them again.
    for (int16_t id = 8; id <= 11; id++)
        if (usado(id) && *valor_item(id) <= 0) return FALSO;
    for (int16_t id = 8; id <= 11; id++)
        if (!usado(id)) *valor_item(id) = 0;
    return CIERTO;
}

// Accepting by a route other than item 0 meets the same test here. Running it twice is harmless,
// as the second pass finds the same used values and clears what is already 0. Any result other
// than 1 is let through.
static int16_t fin_dialogo(qdlog, int16_t resultado) { return resultado != 1 || dlgigual_acepta() ? 1 : 0; }

int16_t dlgigual_dialogo(int16_t *clh, int16_t *clv, int16_t *cgh, int16_t *cgv, double *dh, double *dv, double *lh,
                         double *lv)
{
    // Nothing is read or written unless all eight pointers are given.
    if (clh == NULL || clv == NULL || cgh == NULL || cgv == NULL || dh == NULL || dv == NULL || lh == NULL || lv == NULL)
        return 0;
    const dlgigual_datos_t d = {*clh, *clv, *cgh, *cgv, *dh, *dv, *lh, *lv};
    qdlog dlg = dlgigual_crea_dialogo(&d);
    if (dlg == NULL) return 0;
    const int16_t r = dlg_EjecutaDlogFunc(dlg, fin_dialogo);
    // The results are read from s_edicion, which is module state and outlives the dialog freed
    // here.
    libera_dialogo_si_hay(dlg);
    // On cancel the caller's variables keep their values, whatever was edited in the copy.
    if (r != 1) return 0;
    *clh = s_edicion.con_linea_hor;
    *clv = s_edicion.con_linea_ver;
    *cgh = s_edicion.con_long_hor;
    *cgv = s_edicion.con_long_ver;
    *dh = s_edicion.distancia_hor;
    *dv = s_edicion.distancia_ver;
    *lh = s_edicion.long_hor;
    *lv = s_edicion.long_ver;
    return 1;
}

BOOL dlgigual_pide_datos(void)
{
    // The dialog receives pointers into the run's own settings, so acceptance updates them in
    // place.
    dlgigual_datos_t &d = s_datos;
    return dlgigual_dialogo(&d.con_linea_hor, &d.con_linea_ver, &d.con_long_hor, &d.con_long_ver, &d.distancia_hor,
                            &d.distancia_ver, &d.long_hor, &d.long_ver) != 0;
}

/* ---------------------------------------------------------------- lines through columns */

linea_igualacion_t *ligulos_crea_linea_pilar(bigpilar_t *pilar, double dx, double dy, double distancia, double longitud,
                                             BOOL segunda, uint16_t nGrupo)
{
    ASERTO_PUNTERO(pilar);
    if (pilar == NULL) return NULL;
    (void)nGrupo;
    const punto_t c = pilar->centro;
    // The line is centred on the column and reaches distancia to each side, so dx, dy must be a
    // unit vector. With centre (5, 3), direction (1, 0) and distance 1 it runs from (4, 3) to (6,
    // 3).
    const punto_t o = {c.x - distancia * dx, c.y - distancia * dy}, e = {c.x + distancia * dx, c.y + distancia * dy};
    const BOOL nace = bp_dib(pilar) == NACE;
    // A column with state NACE gets a lower position and the others an upper one; segunda chooses
    // longitudinal over transversal. solapa compares this position, so the two lines of one click
    // never count as the same kind.
    int32_t pos = 0;
    if (nace) pos = segunda ? PAB_INFERIOR_LONGITUDINAL : PAB_INFERIOR_TRANSVERSAL;
    else pos = segunda ? PAB_SUPERIOR_LONGITUDINAL : PAB_SUPERIOR_TRANSVERSAL;
    linea_igualacion_t *l = ligu_crea(pos, &o, &e);
    // The same band width at both ends; 0 is what the caller passes when the scheme has no band.
    // The new line belongs to the caller.
    ligu_asigna_long_org_m(longitud, l);
    ligu_asigna_long_ext_m(longitud, l);
    return l;
}

static BOOL en_recta(const punto_t &p, const punto_t &a, const punto_t &b)
{
    // The cross product over the length is the distance from p to the infinite line: for a (0, 0),
    // b (2, 0) and p (1, 0.5) it is 1 / 2 = 0.5. Coincident a and b define no line, hence FALSO
    // without dividing.
    const double l = std::hypot(b.x - a.x, b.y - a.y);
    if (l <= 0) return FALSO;
    return std::fabs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / l <= DEFMATH_TOLERANCIA;
}

static BOOL en_segmento(const punto_t &p, const punto_t &a, const punto_t &b)
{
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    if (l2 <= 0) return FALSO;
    // t is the position of the projection of p, 0 at a and 1 at b: for a (0, 0), b (4, 0) and p
    // (5, 0) it is 20 / 16 = 1.25, outside. The tolerance is a length, so it is divided by that of
    // the segment. The distance to the line is not looked at, so en_recta must have passed first.
    const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, tol = DEFMATH_TOLERANCIA / std::sqrt(l2);
    return t >= -tol && t <= 1 + tol;
}

// A line of the same position on the same supporting line sharing a point.
static BOOL solapa(const linea_igualacion_t *nueva, planta_uni_t *planta)
{
    array_t *a = pl_lineas_igualacion(planta);
    for (uint32_t i = 0; a != NULL && i < arr_GetNumElementos(a); i++) {
        const linea_igualacion_t *l = (const linea_igualacion_t *)arr_GetPuntero(a, i);
        if (l == NULL || l->posicion != nueva->posicion) continue;
        // Both ends must lie on the line of the new one; a line that merely crosses it is no
        // overlap.
        if (!en_recta(l->origen, nueva->origen, nueva->extremo) || !en_recta(l->extremo, nueva->origen, nueva->extremo))
            continue;
        // Both directions are needed. With an existing line from 0 to 10 and a new one from 4 to
        // 6, neither old end is inside the new line, but the new ends are inside the old. Lines
        // that only touch at an end also count.
        if (en_segmento(l->origen, nueva->origen, nueva->extremo) || en_segmento(l->extremo, nueva->origen, nueva->extremo) ||
            en_segmento(nueva->origen, l->origen, l->extremo) || en_segmento(nueva->extremo, l->origen, l->extremo))
            return CIERTO;
    }
    return FALSO;
}

static bigpilar_t *pilar_en_punto(const punto_t &p, planta_uni_t *planta)
{
    lista_t *pilares = pl_pilares(planta);
    for (nodo_lista_t *n = l_primero(pilares); n != NULL; n = l_siguiente(n, pilares)) {
        bigpilar_t *bp = (bigpilar_t *)l_dato(n);
        // The first column in list order that contains the point wins.
        if (bp_contiene_punto(&p, bp)) return bp;
    }
    return NULL;
}

// The lines of a clicked column; 2 when the column lies inside one slab.
static int clic_pilar(const punto_t &p, opc_lineas_igualacion_t *o, planta_uni_t *planta)
{
    bigpilar_t *bp = pilar_en_punto(p, planta);
    if (bp == NULL) {
        sonido_pitido(2);
        return 0;
    }
    // The list is built for this call and destroyed below; primero points to a panel and not to a
    // node, so the angle is read before that without copying anything.
    lista_t *panyos = eab_panyos_alrededor_pilar(bp, pl_vigas(planta), pl_panyos(planta), NULL, 1, 0);
    const panyo_t *primero = (const panyo_t *)l_cabeza(panyos);
    // A column with no panel around it fails here at once. Otherwise every panel must be the first
    // one or share its grid, because one angle has to serve both lines.
    BOOL una = primero != NULL;
    for (nodo_lista_t *n = l_primero(panyos); n != NULL && una; n = l_siguiente(n, panyos))
        una = (const panyo_t *)l_dato(n) == primero || pa_misma_reticula(primero, (const panyo_t *)l_dato(n));
    const double th = una ? pa_angulo(primero) : 0.0;
    l_destruir(panyos);
    if (!una) {
        sonido_pitido(2);
        return 0;
    }
    const dlgigual_datos_t &d = s_datos;
    linea_igualacion_t *nuevas[2] = {NULL, NULL};
    // The first line follows the angle of the slab and the second is perpendicular to it: an angle
    // of 0 gives (1, 0) and (0, 1). A line switched on with distance 0 is not created, as it would
    // have no length.
    if (d.con_linea_hor && d.distancia_hor > 0)
        nuevas[0] = ligulos_crea_linea_pilar(bp, std::cos(th), std::sin(th), d.distancia_hor,
                                             d.con_long_hor ? d.long_hor : 0.0, FALSO, 0);
    if (d.con_linea_ver && d.distancia_ver > 0)
        nuevas[1] = ligulos_crea_linea_pilar(bp, -std::sin(th), std::cos(th), d.distancia_ver,
                                             d.con_long_ver ? d.long_ver : 0.0, CIERTO, 0);
    BOOL solape = FALSO;
    // Both lines are tested before either is added, and one overlap discards the pair, so a click
    // never leaves half of its scheme on the floor.
    for (linea_igualacion_t *l : nuevas)
        if (l != NULL && solapa(l, planta)) solape = CIERTO;
    if (solape) {
        for (linea_igualacion_t *l : nuevas) ligu_libera(l);
        di_DlogInfo(TEXTO_SOLAPE);
        return 2;
    }
    // Nothing to add: it returns before the change flag and the undo step, so no empty step is
    // recorded.
    if (nuevas[0] == NULL && nuevas[1] == NULL) return 2;
    sonido_pitido(0);
    pl_asigna_hayCambios(planta, 1);
    // Must precede the first change to the floor's array, and the closing call after the loop uses
    // the same kind and text, so that both lines are undone as one step.
    unre_antes_de_accion(planta, UNRECE_PLANTA, TEXTO_UNDO);
    for (linea_igualacion_t *l : nuevas) {
        if (l == NULL) continue;
        dp_dibuja_linea_igualacion(o, l, planta);
        // From here on the line belongs to the floor's array, which is why it is not freed in this
        // function.
        arr_AnyadirPuntero(pl_lineas_igualacion(planta), l);
        ligu_marca_panyos(l, planta);
    }
    unre_despues_de_accion(planta, UNRECE_PLANTA, TEXTO_UNDO);
    return 2;
}

int ligulos_lineas_en_pilares(char tecla, int fila, opc_lineas_igualacion_t *o, planta_uni_t *planta)
{
    ASERTO_PUNTERO(o);
    if (o == NULL || planta == NULL) return -1;
    // A row of -1 ends the operation, and is dealt with before any point is looked for.
    if (fila == -1) {
        ligulos_fin_operacion(NULL, o, planta);
        return -1;
    }
    if (ligulos_toma_indicacion()) mens_pon_textos("#1351#", NULL, 7, 11);
    punto_t *t = NULL;
    punto_t p = {0, 0};
    // A typed point takes precedence over the pointer and acts as key '1' whatever key came in.
    // The coordinates are copied out before the point is freed.
    if (c2_punto_tecleado(&t) && t != NULL) {
        p = *t;
        p_libera(t);
        // Without a typed point, a press outside the drawing zone is ignored, for key '2' as well
        // as for key '1'.
        tecla = '1';
    } else if (ente_zona_pulsacion() == ENTE_ZONA_DIBUJO) {
        p = ente_punto_pulsacion();
    } else {
        return 0;
    }
    if (tecla == '1') return clic_pilar(p, o, planta);
    // Key '2' asks for the settings again. Accepting them stays in this operation with the new
    // values; only a cancel leaves it for state 12.
    if (tecla == '2' && !dlgigual_pide_datos()) {
        ligulos_muestra_lineas_estado(o, planta);   // off: the lines of state 8
        o->estado = 12;
    }
    return 0;
}
