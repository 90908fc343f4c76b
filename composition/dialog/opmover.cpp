// opmover.cpp - moving drawings within and between sheets (opmover.h).
#include "opmover.h"

#include <cfloat>
#include <string>

#include "atrib.h"
#include "cplano.h"
#include "cursores.h"
#include "dibujos.h"
#include "dlgcomp.h"
#include "dlginfo.h"
#include "opcomp.h"
#include "planarray.h"
#include "polidibu.h"
#include "polig_c.h"
#include "rcpmueve.h"
#include "sonido.h"
#include "superpla.h"
#include "velkdgen.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

// Moves a picked piece within its sheet, or its whole drawing to another sheet. A pick fills the
// record and keeps a copy of the origin sheet; from then on an origin index other than
// OPMOVER_NINGUNO means that something is held, and drops, dragging and cancelling do nothing
// without it. A drop on the origin sheet may displace other pieces, which are queued and held in
// turn; a drop elsewhere places a duplicate first and takes the original away afterwards. A
// finished move resets the record, and a cancelled one first puts the copy back. The receiver
// callbacks at the end only pass events to these functions.
#define TIPO_MOVER "struct OpMover_t *"

OpMover_t *opmover_nuevo(void)
{
    OpMover_t *m = new OpMover_t();
    // Set before the reset, which destroys whatever copy this pointer names.
    m->copia_origen = NULL;
    opmover_reinicia(m);
    return m;
}

// Back to holding nothing. The copy of the origin sheet is destroyed here, so a caller that has
// given the copy away must clear the pointer first.
void opmover_reinicia(OpMover_t *m)
{
    if (m == NULL) return;
    m->indice_plano_origen = m->indice_plano_destino = OPMOVER_NINGUNO;
    m->indice_dibujo = m->indice_poligono = OPMOVER_NINGUNO;
    m->desfase_x = m->desfase_y = m->x_raton = m->y_raton = 0.0;
    m->solo_poligono = m->recolocando = FALSO;
    m->quedan_por_meter = -1;
    m->cola.clear();
    if (m->copia_origen != NULL) cplano_destruye(&m->copia_origen);
}

void opmover_libera_registro(OpMover_t **m)
{
    if (m == NULL || *m == NULL) return;
    opmover_reinicia(*m);
    delete *m;
    *m = NULL;
}

static BOOL tiene(const OpMover_t *m) { return m != NULL && m->indice_plano_origen != OPMOVER_NINGUNO; }

static void desmarca_todos(planarray_t *a)
{
    for (cplano_t *p : a->planos) cplano_marca(p, 0);
}

// The settings for filling sheets, taken afresh from the dialog at each use; fields not named here
// stay zero.
static planarray_llenado_t llenado(DlgLumbra_t *d)
{
    planarray_llenado_t c = {};
    c.contornos = d->c->contornos;
    c.tablas = d->c->entorno->tablas;
    c.formatos = d->array_de_formatos;
    c.falsos = const_cast<formarray_t *>(d->array_de_formatos_falsos);   // the group's own: false sizes grow
    c.contador = &d->c->composicion->cont_de_planos;
    c.directorio = d->c->entorno->directorio;
    c.aviso = d->c->aviso;
    return c;
}

// The vertex mean of piece k of drawing j of sheet p (sheet coordinates).
static BOOL media(const DlgLumbra_t *d, const cplano_t *p, uint32_t j, uint32_t k, double *x, double *y)
{
    array_t *poli = NULL;
    if (!polidibu_obtener_poligono(dibujos_poligono(cplano_dibujo(p, j), k), 1, d->c->contornos, &poli, NULL))
        return FALSO;
    const uint32_t n = arr_GetNumElementos(poli);
    double sx = 0, sy = 0;
    for (uint32_t v = 0; v < n; v++) {
        double a, b;
        arr_GetPunto2D(poli, v, &a, &b);
        sx += a;
        sy += b;
    }
    arr_Destruir(poli);
    // Tested after the outline is freed, so an empty outline neither leaks nor divides by zero.
    // For the corners (0,0), (10,0), (10,4) and (0,4) the sums 20 and 8 over 4 give the mean
    // (5,2).
    if (n == 0) return FALSO;
    *x = sx / n;
    *y = sy / n;
    return CIERTO;
}

// The piece (j, k) of the origin sheet is the one held from now on.
static BOOL sujeta(DlgLumbra_t *d, OpMover_t *m, uint32_t j, uint32_t k)
{
    // The origin index must be set already: the piece is looked up on that sheet.
    const cplano_t *p = d->array_de_planos->planos[m->indice_plano_origen];
    double mx = 0, my = 0;
    // Without an outline the record keeps its previous piece and offset.
    if (!media(d, p, j, k, &mx, &my)) return FALSO;
    const polidibu_t *q = dibujos_poligono(cplano_dibujo(p, j), k);
    m->indice_dibujo = j;
    m->indice_poligono = k;
    // The offset leads from the piece's position to its vertex mean, so that a drop can put the
    // mean under the pointer. With the mean at x 30 and the piece at 25 it is 5; a drop at view x
    // 100 on a sheet whose origin is 40 sets the piece at 100 - 40 - 5 = 55, and its mean shows at
    // 100.
    m->desfase_x = mx - q->x;
    m->desfase_y = my - q->y;
    return CIERTO;
}

BOOL opmover_elige(DlgLumbra_t *d, OpMover_t *m, double x, double y)
{
    // A second pick is refused while a piece is held, since it would overwrite the copy that
    // cancelling needs.
    if (d == NULL || m == NULL || d->array_de_planos == NULL || tiene(m)) return FALSO;
    uint32_t i = 0, j = 0, k = 0;
    if (opcomp_elige(d, x, y, &i, &j, &k) != OPCOMP_PIEZA) return FALSO;
    planarray_t *a = d->array_de_planos;
    cplano_t *p = a->planos[i];
    // Set before the piece is taken, because sujeta reads it; the reset below undoes it on
    // failure, or the record would seem to hold something.
    m->indice_plano_origen = i;
    if (!sujeta(d, m, j, k)) {
        opmover_reinicia(m);
        return FALSO;
    }
    // Taken before anything moves: this is the state that a cancel restores, however many drops
    // have been made on the sheet since.
    m->copia_origen = cplano_crea_vacio();
    cplano_copia(m->copia_origen, p);
    m->copia_origen->marcado = 0;
    uint32_t gj = 0, gk = 0;
    // A piece with a twin on its sheet moves alone and cannot leave that sheet; without one the
    // whole drawing may go to another.
    m->solo_poligono = cplano_busca_gemelo(p, 0, &gj, &gk, j, k);
    // From here until the move ends, a mark means that the sheet accepts the drop without asking.
    desmarca_todos(a);
    cplano_marca(p, 1);
    const dibujos_t *dib = cplano_dibujo(p, j);
    if (!m->solo_poligono)   // the sheets the drawing may go to
        for (uint32_t h = 0; h < planarray_num_planos(a); h++)
            if (h != i && planarray_plano_tiene_familia(a, h, dib->familia)) cplano_marca(a->planos[h], 1);
    m->quedan_por_meter = 1;
    m->x_raton = x;
    m->y_raton = y;
    d->opcion_actual = OPC_MOVER_ARRASTRANDO;
    d->plano_senalado = DLGCOMP_REESCRIBE;
    return CIERTO;
}

// ---------------------------------------------------------------- a drop on the piece's own sheet

static int suelta_en_su_plano(DlgLumbra_t *d, OpMover_t *m, double x, double y)
{
    // Returns 0 when the piece went back and is still held, 1 when the move is over, and 2 when a
    // displaced piece is now held.
    planarray_t *a = d->array_de_planos;
    cplano_t *p = a->planos[m->indice_plano_origen];
    const uint32_t j = m->indice_dibujo, k = m->indice_poligono;
    dibujos_t *dib = cplano_dibujo(p, j);
    polidibu_t *q = dibujos_poligono(dib, k);
    const double vx = q->x, vy = q->y;
    // Displaced pieces are hidden while they wait, so a piece from the queue arrives here hidden
    // and has to be shown once placed.
    const BOOL estaba_oculto = q->oculto ? CIERTO : FALSO;
    cplano_mueve_poligono(p, j, k, x - p->origen_x - m->desfase_x, y - p->origen_y - m->desfase_y);
    if (estaba_oculto) dibujos_muestra(dib, k);
    if (!cplano_poligono_en_borde(p, j, k, d->c->contornos, d->array_de_formatos, d->array_de_formatos_falsos)) {
        cplano_mueve_poligono(p, j, k, vx, vy);   // outside the drawing zone: back, still held
        if (estaba_oculto) dibujos_oculta(dib, k);
        return 0;
    }
    // the pieces it lands on are the user's to place next, the last found first
    for (const auto &o : cplano_piezas_solapadas(p, j, k, d->c->contornos)) {
        // Hidden until its turn comes. The queue outlives this call, so pieces from earlier drops
        // wait beneath the ones added now.
        dibujos_oculta(cplano_dibujo(p, o.first), o.second);
        m->cola.push_back(o);
        m->recolocando = CIERTO;
    }
    d->cambiada = CIERTO;
    // Counted before the next piece is taken out, so it includes the one about to be held: with
    // two pieces displaced it is 2 while one remains in the queue.
    m->quedan_por_meter = (int32_t)m->cola.size();
    while (!m->cola.empty()) {
        const auto siguiente = m->cola.back();
        m->cola.pop_back();
        if (sujeta(d, m, siguiente.first, siguiente.second)) {
            d->opcion_actual = OPC_MOVER;
            return 2;
        }
        dibujos_muestra(cplano_dibujo(p, siguiente.first), siguiente.second);   // an outline missing: left as it was
    }
    // over: the free zones follow the new places
    cplano_rehace_historico(p, d->c->contornos, d->array_de_formatos, d->array_de_formatos_falsos,
                            &d->c->composicion->cont_de_planos, d->c->entorno->directorio);
    desmarca_todos(a);
    // This destroys the copy of the origin sheet, so the move can no longer be cancelled.
    opmover_reinicia(m);
    d->opcion_actual = OPC_MOVER;
    return 1;
}

// ---------------------------------------------------------------- a drop on another sheet

// The drawing at the point on sheet s, as it is: a drawing of one visible
// piece that brings no table rows and lands within the zone on nothing.
static BOOL a_mano(DlgLumbra_t *d, OpMover_t *m, uint32_t s, double x, double y)
{
    planarray_t *a = d->array_de_planos;
    const cplano_t *o = a->planos[m->indice_plano_origen];
    cplano_t *p = a->planos[s];
    const dibujos_t *dib = cplano_dibujo(o, m->indice_dibujo);
    // Hidden pieces are left out of the count: a drawing of three pieces with two hidden
    // qualifies.
    if (dibujos_devuelve_num_poligs(dib) - dib->ocultados != 1 || dibujos_aporta_filas_a_la_tabla(dib)) return FALSO;
    // The work is done on a duplicate, so the origin sheet is untouched if the place turns out not
    // to fit.
    dibujos_t *copia = dibujos_duplica(dib);
    const uint32_t n = cplano_anyade_dibujo(p, copia);
    copia->plano = s;
    cplano_mueve_poligono(p, n, m->indice_poligono, x - p->origen_x - m->desfase_x, y - p->origen_y - m->desfase_y);
    // The tests run in order and stop at the first failure, so the history is rebuilt only for a
    // piece inside the zone that overlaps nothing.
    const BOOL cabe =
        cplano_poligono_en_borde(p, n, m->indice_poligono, d->c->contornos, d->array_de_formatos,
                                 d->array_de_formatos_falsos) &&
        cplano_piezas_solapadas(p, n, m->indice_poligono, d->c->contornos).empty() &&
        cplano_rehace_historico(p, d->c->contornos, d->array_de_formatos, d->array_de_formatos_falsos,
                                &d->c->composicion->cont_de_planos, d->c->entorno->directorio);
    // The trial drawing is taken off again, which leaves the sheet with the drawings it had.
    if (!cabe) cplano_quita_dibujo(p, n, CIERTO, d->c->entorno->tablas);
    return cabe;
}

// Sheet s composed again with its drawings and then the moved one: at its
// size, then (a real size) each larger one.  *rejilla when the size changed.
static BOOL recompone(DlgLumbra_t *d, OpMover_t *m, uint32_t s, BOOL *rejilla)
{
    planarray_t *a = d->array_de_planos;
    const cplano_t *o = a->planos[m->indice_plano_origen];
    const cplano_t *p = a->planos[s];
    const planarray_llenado_t c = llenado(d);
    const int32_t f = p->formato_de_plano;
    // Larger sizes have lower numbers: from size 3 the tries are 3, 2, 1 and 0. A negative size is
    // tried only as itself.
    for (int32_t n = f; n >= (f >= 0 ? 0 : f); n--) {
        cplano_t *nuevo = cplano_crea(n, p->num_plano, p->cajetin, c.formatos, c.falsos, c.contador, c.directorio);
        if (nuevo == NULL) continue;
        BOOL bien = CIERTO;
        // The bound is inclusive on purpose: with four drawings on the sheet, 0 to 3 are its own
        // and 4 is the moved one, which comes last and takes the room that is left.
        for (uint32_t j = 0; bien && j <= cplano_num_dibujos(p); j++) {
            dibujos_t *copia = dibujos_duplica(j < cplano_num_dibujos(p) ? cplano_dibujo(p, j)
                                                                         : cplano_dibujo(o, m->indice_dibujo));
            if (cplano_mete_dibujo(nuevo, copia, c.contornos, c.tablas, c.formatos, c.falsos, c.contador,
                                   c.directorio)) {
                copia->plano = s;
            } else {
                // A duplicate that was not placed does not belong to the new sheet and is freed
                // here.
                dibujos_destruye(&copia);
                bien = FALSO;
            }
        }
        if (!bien) {
            // The history of the failed attempt is removed while the sheet it belongs to still
            // exists.
            cplano_borra_historico(nuevo);
            cplano_destruye(&nuevo);
            continue;
        }
        // The new sheet takes over the old one's place in the view, where it stays unless the grid
        // is laid out again. These values are read before the replacement below, after which p
        // must not be used.
        nuevo->origen_x = p->origen_x;
        nuevo->origen_y = p->origen_y;
        nuevo->caj_simplificado = p->caj_simplificado;
        planarray_pon_plano(a, s, nuevo, CIERTO);
        *rejilla = n != f ? CIERTO : FALSO;
        return CIERTO;
    }
    return FALSO;
}

static int suelta_en_otro_plano(DlgLumbra_t *d, OpMover_t *m, uint32_t s, double x, double y)
{
    planarray_t *a = d->array_de_planos;
    BOOL rejilla = FALSO;
    // The exact spot is tried first, and the sheet is composed again only when that fails. If both
    // fail, neither sheet has changed.
    if (!a_mano(d, m, s, x, y) && !recompone(d, m, s, &rejilla)) return 0;   // held still
    const uint32_t i = m->indice_plano_origen;
    // The original is taken away only now that the destination holds its duplicate.
    cplano_quita_dibujo(a->planos[i], m->indice_dibujo, CIERTO, d->c->entorno->tablas);
    const planarray_llenado_t c = llenado(d);
    const int32_t antes = a->planos[i]->formato_de_plano;
    BOOL rehecha = FALSO;
    const int32_t despues = planarray_reduce_formato(a, i, FALSO, c, &rehecha);
    // Only a sheet that kept its size and still has drawings gets its history rebuilt here, so
    // that the room left by the drawing becomes free.
    if (despues == antes && !cplano_esta_vacio(a->planos[i]))
        cplano_rehace_historico(a->planos[i], c.contornos, c.formatos, c.falsos, c.contador, c.directorio);
    // Done once, after both sheets have their final size; either of them can upset the grid.
    if (rejilla || rehecha || despues != antes) planarray_rehace_rejilla(a, c.formatos, c.falsos);
    desmarca_todos(a);
    d->cambiada = CIERTO;
    opmover_reinicia(m);
    d->opcion_actual = OPC_MOVER;
    return 1;
}

int opmover_suelta(DlgLumbra_t *d, OpMover_t *m, double x, double y)
{
    if (d == NULL || !tiene(m)) return 0;
    planarray_t *a = d->array_de_planos;
    uint32_t s = PLANARRAY_NINGUNO;
    // A drop outside the sheets changes nothing and the piece stays held.
    if (!planarray_plano_en_punto(a, x, y, &s, CIERTO, d->array_de_formatos, d->array_de_formatos_falsos)) return 0;
    if (s == m->indice_plano_origen) return suelta_en_su_plano(d, m, x, y);
    // Displaced pieces are bound to the origin sheet too, because the rest of their drawing stays
    // there.
    if (m->solo_poligono || m->recolocando) return 0;   // a piece alone stays on its sheet
    if (!a->planos[s]->marcado) {
        // One unmarked sheet at most can be accepted during a move.
        if (m->indice_plano_destino != OPMOVER_NINGUNO) return 0;   // a destination was chosen already
        if (di_DlogSiNoEntorno("#682#") == 0) return 0;
        // The mark and the index stay even if the drawing then fails to fit, so another drop on
        // this sheet does not ask again.
        cplano_marca(a->planos[s], 1);
        m->indice_plano_destino = s;
    }
    return suelta_en_otro_plano(d, m, s, x, y);
}

void opmover_cancela(DlgLumbra_t *d, OpMover_t *m)
{
    if (d == NULL || !tiene(m)) return;
    planarray_t *a = d->array_de_planos;
    if (m->copia_origen != NULL && m->indice_plano_origen < planarray_num_planos(a)) {
        // the sheet at the pick, its history file the same one
        planarray_pon_plano(a, m->indice_plano_origen, m->copia_origen, FALSO);
        // The sheet array has the copy now; without this the reset below would destroy a sheet in
        // use.
        m->copia_origen = NULL;
    }
    sonido_pitido(1);
    desmarca_todos(a);
    opmover_reinicia(m);
    d->opcion_actual = OPC_MOVER;
    dlgcomp_redibuja(d);
}

// Appends the outline to the caller's array without emptying it. On FALSO nothing has been added.
BOOL opmover_silueta(const DlgLumbra_t *d, const OpMover_t *m, double x, double y, array_t *poli)
{
    if (d == NULL || !tiene(m) || poli == NULL) return FALSO;
    const cplano_t *p = d->array_de_planos->planos[m->indice_plano_origen];
    array_t *o = NULL;
    const polidibu_t *q = dibujos_poligono(cplano_dibujo(p, m->indice_dibujo), m->indice_poligono);
    if (!polidibu_obtener_poligono(q, 1, d->c->contornos, &o, NULL)) return FALSO;
    // in the composition view, its vertex mean moved onto the point
    const double dx = x - (p->origen_x + q->x + m->desfase_x), dy = y - (p->origen_y + q->y + m->desfase_y);
    // With the sheet's origin at 100, the piece at 20 and an offset of 5, the mean shows at 125; a
    // pointer at 140 gives dx 15, and a vertex at 18 on the sheet goes to 100 + 18 + 15 = 133.
    for (uint32_t v = 0; v < arr_GetNumElementos(o); v++) {
        double a, b;
        arr_GetPunto2D(o, v, &a, &b);
        arr_AnyadirPunto2D(poli, a + p->origen_x + dx, b + p->origen_y + dy);
    }
    arr_Destruir(o);
    return CIERTO;
}

// ---------------------------------------------------------------- the receiver

static OpMover_t *de(void *datosK) { return (OpMover_t *)dgen_datos((const dgen_t *)datosK, TIPO_MOVER); }

static void mover_comienza(rcpOpc *rcp, vplan_salida_t *salida, void *datos, void *datosK)
{
    DlgLumbra_t *d = opcomp_dlg(datos);
    if (d != NULL && d->array_de_planos != NULL) desmarca_todos(d->array_de_planos);
    opcomp_comienzo(rcp, salida, datos, datosK);
}

static int16_t mover_termina(rcpOpc *rcp, vplan_salida_t *salida, void *datos, void *datosK)
{
    DlgLumbra_t *d = opcomp_dlg(datos);
    OpMover_t *m = de(datosK);
    // An unfinished move is undone before the operation ends. The cancel sets opcion_actual to
    // OPC_MOVER, so it has to come before opcomp_fin, which sets it to -1.
    if (tiene(m)) opmover_cancela(d, m);
    opmover_reinicia(m);
    return opcomp_fin(rcp, salida, datos, datosK);
}

static int16_t mover_elige(rcpOpc *, vplan_salida_t *, void *datos, void *datosK, const punto_t *punto)
{
    if (punto == NULL) return 0;
    // Sounds at each press with a point, before it is known whether a piece was taken.
    sonido_pitido(0);
    return opmover_elige(opcomp_dlg(datos), de(datosK), punto->x, punto->y) ? 1 : 0;
}

static int16_t mover_suelta(rcpOpc *, vplan_salida_t *, void *datos, void *datosK, const punto_t *punto)
{
    if (punto == NULL) return 0;
    DlgLumbra_t *d = opcomp_dlg(datos);
    const int r = opmover_suelta(d, de(datosK), punto->x, punto->y);
    // Redrawn also for 2, where one piece has settled and others have just been hidden.
    if (r != 0) dlgcomp_redibuja(d);
    return r == 1 ? 1 : 0;   // with pieces left the next one stays held
}

void opmover_dibuja_arrastre(const DlgLumbra_t *d, OpMover_t *m, vplan_salida_t *salida, double x, double y)
{
    if (d == NULL || m == NULL || salida == NULL || !tiene(m)) return;
    array_t *poli = arr_Crear(0, elem_PUNTO2D, 0);
    if (opmover_silueta(d, m, x, y, poli)) {
        // The drawing state is saved around the exclusive-or mode and colour, so later drawing is
        // not affected.
        gguardar();
        gmodo_xor();
        gcolor(3);
        const uint32_t n = arr_GetNumElementos(poli);
        for (uint32_t v = 0; v < n; v++) {
            double x0, y0, x1, y1;
            arr_GetPunto2D(poli, v, &x0, &y0);
            // The remainder closes the outline: with four vertices the last line runs from 3 to 0.
            // An empty outline never enters the loop, so there is no division by zero.
            arr_GetPunto2D(poli, (v + 1) % n, &x1, &y1);
            vplan_linea(salida, x0, y0, x1, y1);
        }
        greponer();
    }
    arr_Destruir(poli);
    // The pointer is remembered even when no outline could be drawn.
    m->x_raton = x;
    m->y_raton = y;
}

// The held outline in exclusive-or at the pointer (drawn twice: erased).
static void mover_arrastra(void *datos, void *datosK, vplan_salida_t *salida, const punto_t *punto, int16_t)
{
    if (punto == NULL) return;
    opmover_dibuja_arrastre(opcomp_dlg(datos), de(datosK), salida, punto->x, punto->y);
}

static int16_t mover_cancela(rcpOpc *, vplan_salida_t *, void *datos, void *datosK)
{
    opmover_cancela(opcomp_dlg(datos), de(datosK));
    return 1;
}

static void mover_libera(void **datosK)
{
    if (datosK == NULL || *datosK == NULL) return;
    dgen_t *g = (dgen_t *)*datosK;
    // The record is fetched and freed first, since only the wrapper leads to it; freeing it also
    // destroys a sheet copy still kept.
    OpMover_t *m = de(g);
    opmover_libera_registro(&m);
    dgen_libera(&g);
    *datosK = NULL;
}

// Each receiver gets a record of its own, holding nothing, and mover_libera is the callback that
// frees it.
rcpOpc *opmover_crea(void)
{
    return rcpmueve_Crear(OPC_MOVER, dgen_crea(opmover_nuevo(), TIPO_MOVER), mover_comienza, mover_termina, NULL,
                          mover_elige, mover_suelta, NULL, mover_arrastra, NULL, NULL, mover_cancela, NULL,
                          mover_libera);
}
