// ser.cpp - the beam series row of the floor mode (ser.h).
#include "ser.h"

#include <cstdio>
#include <cstring>

#include "bucledlg.h"
#include "calc2.h"
#include "dialogos.h"
#include "dibujo.h"
#include "dlginfo.h"
#include "listaitm.h"
#include "listas.h"
#include "mensajes.h"
#include "menutext.h"
#include "obra.h"
#include "opcentor.h"
#include "planta.h"
#include "rcpopc.h"
#include "recurgen.h"
#include "sonido.h"
#include "textuni.h"
#include "vdefobra.h"
#include "veassert.h"
#include "velkdgen.h"
#include "velkstr.h"
#include "viga.h"
#include "vigageo.h"
#include "vplan.h"

// Runs the beam series row as a small state machine that keeps its place between events in three
// module variables: the state, the chosen series and the first-event flag of the picking.
// ser_opcion_series receives each event; with no action under way it opens the dialog, whose
// button handler stores the chosen row and the new state, and then it dispatches on that state.
// Assigning to all beams ends within the same call, while picking and the three displays last over
// several events. Highlights are exclusive-or drawings, so the beams drawn and the beams erased
// must be the same set; the order of drawing, assigning and changing state follows from that.
#define MODULO_FUENTE "ser"
#define SER_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"
#define TIPO_PLANTA "struct planta_uni_t *"
#define PLUMA_VIGA_DEFECTO 9
// Value of numop that tells the handlers the row is being left.
#define FINOP_ (-1)

namespace {

// Besides the action states 1 to 8: 0 after a cancelled dialog, -1 after a finished action or a
// dialog that could not be opened. Values up to 1 make the next event open the dialog.
int16_t s_estado = 0;
uint8_t s_serie_elegida = 0;
int16_t s_primer_evento = 1;

const lista_series_vigas_t &normales() { return vdefObra.datosRes.VigasNormales; }
const lista_series_vigas_t &cimentacion() { return vdefObra.datosRes.VigasCimentacion; }

// The series of a list within it: the last one for an index beyond.
const serie_vigas_t *de_lista(const lista_series_vigas_t &l, unsigned i)
{
    if (l.numSeries == 0 || l.serie == NULL) return NULL;
    return &l.serie[i < l.numSeries ? i : l.numSeries - 1u];
}

uint16_t acero_sup(const serie_vigas_t *s) { return s != NULL ? s->acero_neg_vigas.indice : 0; }

planta_uni_t *planta_de(void *p) { return static_cast<planta_uni_t *>(p); }

// Every beam that takes a series and passes f, highlighted in pen 12 (a
// second call removes it).
template <class F> void resalta(planta_uni_t *pl, F f)
{
    lista_t *l = pl != NULL ? pl_vigas(pl) : NULL;
    for (nodo_lista_t *n = l != NULL ? l_primero(l) : NULL; n != NULL; n = l_siguiente(n, l)) {
        viga_t *vi = static_cast<viga_t *>(l_dato(n));
        if (ser_viga_con_serie(vi) && f(vi)) dv_dibuja_viga(vi, 12, 0, pl);
    }
}

void resalta_elegida(planta_uni_t *pl)
{
    // Reads the chosen series at the moment of drawing, so s_serie_elegida must not change between
    // the call that draws and the one that erases.
    resalta(pl, [](viga_t *vi) { return vi_serie_armado(vi) == s_serie_elegida; });
}

void plumas(planta_uni_t *pl)
{
    lista_t *l = pl != NULL ? pl_vigas(pl) : NULL;
    for (nodo_lista_t *n = l != NULL ? l_primero(l) : NULL; n != NULL; n = l_siguiente(n, l)) {
        viga_t *vi = static_cast<viga_t *>(l_dato(n));
        if (!ser_viga_con_serie(vi)) continue;
        const serie_vigas_t *s = ser_serie_de_viga(vi);
        // Index 0 takes the default pen 9 whatever its record holds; other indices take the pen of
        // the record found, so index 7 in a list of 3 is drawn with the pen of series 2.
        const int16_t pluma = vi_serie_armado(vi) != 0 && s != NULL ? (int16_t)s->valor : PLUMA_VIGA_DEFECTO;
        dv_dibuja_viga(vi, pluma, 0, pl);
    }
}

void otro_acero(planta_uni_t *pl)
{
    // The reference is series 0 of the normal list for foundation beams too, though their own
    // steel comes from the foundation list.
    const uint16_t a0 = acero_sup(de_lista(normales(), 0));
    resalta(pl, [a0](viga_t *vi) { return acero_sup(ser_serie_de_viga(vi)) != a0; });
}

// A display (states 3..8): drawn on the odd state, removed by the end event
// or by leaving the row.  A display wiped by a full redraw of the floor (back
// at its odd state) is not on the screen: leaving or ending draws nothing.
int muestra(char tecla, int numop, planta_uni_t *pl, void (*dibuja)(planta_uni_t *))
{
    // The odd state of the pair identifies the display and the even one means it is drawn: states
    // 5 and 6 both give base 5, and only 6 counts as on the screen.
    const int16_t base = (int16_t)(s_estado % 2 == 1 ? s_estado : s_estado - 1);
    const BOOL en_pantalla = s_estado != base;
    const BOOL saliendo = numop == FINOP_;
    const BOOL fin = !saliendo && tecla == '2' && menu_zona_pulsacion() == 1;
    const BOOL informa = base == 5;
    if (saliendo || fin) {
        if (en_pantalla) {
            if (informa) mens_pon_textos("", NULL, 7, 0);
            dibuja(pl);
        }
        // Back to the odd state. On leaving, -1 is returned and the state stays, for example, 3,
        // so the next use skips the dialog and draws again; on ending, 1 makes ser_opcion_series
        // replace it with -1.
        s_estado = base;
        return saliendo ? -1 : 1;
    }
    if (!en_pantalla) {
        if (informa) {
            char *t = cad_formato(tu_texto(91), (int)s_serie_elegida);
            mens_pon_textos(t != NULL ? t : "", NULL, 7, 0);
            cad_libera(t);
        }
        dibuja(pl);
        s_estado = (int16_t)(base + 1);
    }
    return 2;
}

/* ---------------------------------------------------------------- picking */

void inicio_pick(rcpOpc *, vplan_salida_t *, void *datos, void *)
{
    planta_uni_t *pl = datos != NULL ? planta_de(dgen_datos(static_cast<dgen_t *>(datos), TIPO_PLANTA)) : NULL;
    // Acts once per picking session: a second pass would draw the highlights again and so erase
    // them. fin_pick sets the flag again.
    if (!s_primer_evento || pl == NULL) return;
    pl_asigna_hayCambios(pl, 1);
    resalta_elegida(pl);
    char *t = cad_formato(tu_texto(92), (int)s_serie_elegida);
    const BOOL igual = acero_sup(de_lista(normales(), s_serie_elegida)) == acero_sup(de_lista(normales(), 0));
    mens_pon_textos(t != NULL ? t : "", NULL, igual ? 7 : 15, igual ? 0 : 12);
    cad_libera(t);
    c2_punto_tecleado(NULL);
    s_primer_evento = 0;
}

void da_serie(viga_t *vi, planta_uni_t *pl)
{
    if (vi == NULL) return;
    // A beam already in the chosen series is highlighted, so drawing it again would take its
    // highlight off; it gets a beep instead.
    if (!ser_viga_con_serie(vi) || vi_serie_armado(vi) == s_serie_elegida) {
        sonido_pitido(2);
        return;
    }
    sonido_pitido(0);
    // The newly assigned beam joins the highlighted set, which keeps the highlights equal to the
    // beams of the chosen series. fin_pick relies on this to erase them all with one
    // resalta_elegida.
    dv_dibuja_viga(vi, 12, 0, pl);
    vi_asigna_serie_armado(s_serie_elegida, vi);
}

void pick(rcpOpc *, vplan_salida_t *, void *datos, void *, const punto_t *p)
{
    planta_uni_t *pl = datos != NULL ? planta_de(dgen_datos(static_cast<dgen_t *>(datos), TIPO_PLANTA)) : NULL;
    if (pl == NULL || p == NULL) return;
    da_serie(vi_viga_mas_cercana(p, pl_vigas(pl), 0), pl);
}

void magnitud(rcpOpc *, void *datos, void *, double m)
{
    planta_uni_t *pl = datos != NULL ? planta_de(dgen_datos(static_cast<dgen_t *>(datos), TIPO_PLANTA)) : NULL;
    if (pl == NULL) return;
    lista_t *l = pl_vigas(pl);
    // The number is the 1-based position in the floor's beam list, counting beams that take no
    // series as well; decimals are cut, so 2.9 means beam 2 and 0.5 is refused.
    const long n = (long)m;
    if (n < 1 || n > (long)l_longitud(l)) {
        sonido_pitido(2);
        return;
    }
    long k = 1;
    for (nodo_lista_t *x = l_primero(l); x != NULL; x = l_siguiente(x, l), k++)
        if (k == n) da_serie(static_cast<viga_t *>(l_dato(x)), pl);
}

int16_t fin_pick(rcpOpc *, vplan_salida_t *, void *datos, void *)
{
    planta_uni_t *pl = datos != NULL ? planta_de(dgen_datos(static_cast<dgen_t *>(datos), TIPO_PLANTA)) : NULL;
    resalta_elegida(pl);
    mens_pon_textos("", NULL, 7, 0);
    s_primer_evento = 1;
    return 1;
}

int por_seleccion(char tecla, int numop, planta_uni_t *pl)
{
    // The wrapper lives for one event only, so nothing may be kept in it; the callbacks unwrap the
    // floor with the same type text.
    dgen_t *d = dgen_crea(pl, TIPO_PLANTA);
    const int r = opcsel_opcion_seleccion(vplan_salida_actual(), tecla, numop, d, inicio_pick, fin_pick, pick, NULL,
                                          NULL, magnitud, NULL, NULL);
    dgen_libera(&d);
    if (numop == FINOP_) return -1;
    // The selection's -1 becomes 1 so that the dialog comes back, since -1 from this row means
    // leaving it. When the row is left, state 2 remains and the next use goes on picking without
    // the dialog.
    return r == -1 ? 1 : r;
}

/* ---------------------------------------------------------------- the dialog */

void *dato_celda(int16_t, int16_t lin, int16_t col)
{
    // One buffer shared by all cells: a returned text holds until the next call.
    static char b[64];
    return (void *)ser_celda(lin, col, b, sizeof b);
}

// Shared by buttons 2 to 6, told apart by their item; item 5, for instance, takes estados[3],
// state 5. Without a current row the choice falls to series 0. Ending with 1 is what makes
// ser_dialogo_series keep the state.
int16_t boton(qdlog d, qitem it, qevt)
{
    qitem lista = dlg_GetItem(d, 1);
    const qlista l = lista != NULL ? li_Lista(lista) : NULL;
    s_serie_elegida = (uint8_t)(l != NULL && l->edlin >= 0 ? l->edlin : 0);
    static const int16_t estados[] = {1, 2, 3, 5, 7};
    for (int16_t i = 2; i <= 6; i++)
        if (dlg_GetItem(d, i) == it) s_estado = estados[i - 2];
    dlg_TerminaDlog(1);
    return 0;
}

}  // namespace

int16_t ser_estado(void) { return s_estado; }
uint8_t ser_serie_elegida(void) { return s_serie_elegida; }
void ser_pon_serie_elegida(uint8_t serie) { s_serie_elegida = serie; }
void ser_reinicia(void)
{
    s_estado = 0;
    s_serie_elegida = 0;
    s_primer_evento = 1;
}

void ser_da_serie_a_todas(planta_uni_t *pl)
{
    if (pl == NULL) return;
    pl_asigna_hayCambios(pl, 1);
    lista_t *l = pl_vigas(pl);
    for (nodo_lista_t *n = l != NULL ? l_primero(l) : NULL; n != NULL; n = l_siguiente(n, l)) {
        viga_t *vi = static_cast<viga_t *>(l_dato(n));
        if (ser_viga_con_serie(vi)) vi_asigna_serie_armado(s_serie_elegida, vi);
    }
}

void ser_redibujado(void)
{
    // Parity alone would not do as the test: state 2 is even but is the picking, not a drawn
    // display.
    if (s_estado == 4 || s_estado == 6 || s_estado == 8) s_estado--;   // whatever was shown is gone
}

// The filter shared by drawing, picking and assigning, so a beam refused here is neither
// highlighted nor changed by this row.
BOOL ser_viga_con_serie(const viga_t *vi)
{
    if (vi == NULL) return FALSO;
    const int t = vi_tipo(vi);
    return t != 6 && t != 7 && t != 26 && t != 27 && t != 28;
}

const serie_vigas_t *ser_serie_de_viga(const viga_t *vi)
{
    if (vi == NULL) return NULL;
    return de_lista(vi_tipo(vi) == VCIMENTACION ? cimentacion() : normales(), vi_serie_armado(vi));
}

const char *ser_celda(int fila, int col, char *b, size_t tam)
{
    if (b == NULL || tam == 0) return "";
    b[0] = '\0';
    const lista_series_vigas_t &l = normales();
    if (fila < 0 || fila >= l.numSeries || l.serie == NULL) return b;
    const serie_vigas_t &s = l.serie[fila];
    auto nombre = [&](const material_t &m) { snprintf(b, tam, "%s", m.nombre != NULL ? m.nombre : ""); };
    switch (col) {
    case 0: snprintf(b, tam, "%d", fila); break;
    case 1: nombre(s.acero_pos_vigas); break;
    case 2: nombre(s.acero_neg_vigas); break;
    case 3: nombre(s.acero_estr_vigas); break;
    case 4: snprintf(b, tam, "%d", (int)s.valor); break;
    case 5:
        if (s.descripcion != NULL) snprintf(b, tam, "%s", s.descripcion);
        else if (fila == 0) {
            const char *t = tu_texto(181);
            ASERTO_TEXTO(strlen(t) < 40, "strlen(ret) < 40");
            // At most 39 characters and the terminator, or fewer in a smaller buffer. This
            // standard text stands in only for series 0 without a description; other rows stay
            // blank.
            snprintf(b, tam < 40 ? tam : 40, "%s", t);
        }
        break;
    case 6: break;
    default: snprintf(b, tam, "ERROR");
    }
    return b;
}

int16_t ser_dialogo_series(void)
{
    ASERTO_TEXTO(cimentacion().numSeries == 1, "vdefObra.datosRes.VigasCimentacion.numSeries == 1");
    qdlog d = res_LeeDialogo(SER_RECURSOS, SER_DIALOGO, -2);
    if (d == NULL) return -1;
    qitem lista = dlg_GetItem(d, 1);
    if (lista == NULL || dlg_GetItem(d, 11) == NULL) {
        ERROR_INTERNO();   // a resource of another layout
        dlg_LiberaDlog(d);
        return -1;
    }
    const int16_t n = (int16_t)(normales().numSeries < SER_MAX_SERIES ? normales().numSeries : SER_MAX_SERIES);
    li_DefineLineas(lista, n, dato_celda, NULL);
    // The previous choice is offered again, or row 0 when it lies beyond the rows listed.
    if (n > 0) li_SetCeldaActual(lista, (int16_t)(s_serie_elegida < n ? s_serie_elegida : 0), 0);
    for (int16_t i = 2; i <= 6; i++) dlg_SetFuncItem(dlg_GetItem(d, i), boton);
    for (int16_t i = 7; i <= 11; i++)
        if (dlg_GetItem(d, i) != NULL) dlg_OcultaItem(d, dlg_GetItem(d, i));
    s_estado = 0;
    // A button has already written s_estado by now; any other way out of the dialog clears it, and
    // the caller then gets 0 and leaves the row.
    if (dlg_EjecutaDlog(d) != 1) s_estado = 0;
    dlg_LiberaDlog(d);
    return s_estado;
}

int ser_opcion_series(char tecla, int numop, void *p)
{
    planta_uni_t *pl = planta_de(p);
    // States from 2 up have an action under way and must not reopen the dialog. Leaving never
    // opens it.
    if (numop != FINOP_ && s_estado <= 1) {
        s_estado = -1;
        s_estado = ser_dialogo_series();
    }
    int r;
    switch (s_estado) {
    case 1:
        ser_da_serie_a_todas(pl);
        r = 1;
        break;
    case 2: r = por_seleccion(tecla, numop, pl); break;
    case 3: case 4: r = muestra(tecla, numop, pl, plumas); break;
    case 5: case 6: r = muestra(tecla, numop, pl, resalta_elegida); break;
    case 7: case 8: r = muestra(tecla, numop, pl, otro_acero); break;
    default: r = -1;
    }
    // The action is finished, so the next event opens the dialog. A result of 2 or -1 keeps the
    // state for the next call.
    if (r == 1) s_estado = -1;
    return r;
}

void ser_crea_abreviaturas(char **txtAbrev)
{
    if (txtAbrev == NULL) return;
    uint16_t n = normales().numSeries;
    ASERTO_TEXTO(n <= SER_MAX_SERIES, "vdefObra.datosRes.VigasNormales.numSeries <= 51");
    if (n > SER_MAX_SERIES) n = SER_MAX_SERIES;
    // Written even with no series, so the table needs at least one entry.
    txtAbrev[0] = NULL;
    for (uint16_t i = 1; i < n; i++) txtAbrev[i] = cad_duplica("");
}

void ser_libera_abreviaturas(char **txtAbrev)
{
    if (txtAbrev == NULL) return;
    // The count is read from the job again, so the series must not change in number between
    // creating and freeing: with 5 at creation and 3 now, entries 3 and 4 would not be freed.
    uint16_t n = normales().numSeries;
    if (n > SER_MAX_SERIES) n = SER_MAX_SERIES;
    ASERTO_TEXTO(txtAbrev[0] == NULL, "txtAbrev[0] == NULL");
    for (uint16_t i = 1; i < n; i++) {
        ASERTO_TEXTO(txtAbrev[i] != NULL, "txtAbrev[i] != NULL");
        if (txtAbrev[i] != NULL) cad_libera(txtAbrev[i]);
        txtAbrev[i] = NULL;
    }
}
