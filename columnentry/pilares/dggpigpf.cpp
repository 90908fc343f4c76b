// dggpigpf.cpp - the first/last group dialog (dggpigpf.h).
#define MODULO_FUENTE "dggpigpf (ENTPIL2)"
#include "dggpigpf.h"

#include "bucledlg.h"

#include <cstdlib>
#include "comundlg.h"
#include "dgedpil.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "dobr.h"
#include "atrib.h"
#include "herram.h"
#include "herrplan.h"
#include "obra.h"
#include "obragrup.h"
#include "popupitm.h"
#include "recurgen.h"
#include "sonido.h"
#include "veassert.h"

namespace {

// The numbers run on from 2 without a gap, and dggpigpf_dialogo walks them from IT_CONSULTAR to
// IT_GPF to install the handlers, so a new item has to keep that range whole.
enum { IT_CONSULTAR = 2, IT_ALZADO, IT_CON_GPI, IT_CON_GPF, IT_GPI, IT_GPF, IT_TEXTO_GPI, IT_TEXTO_GPF };

// gpi and gpf are the committed range; agpi and agpf are a working copy that the marks and popups
// follow during a drag, and they reach the committed pair only through termina_arrastre with toma
// true.
struct Estado {
    obra_t *obra = NULL;
    uint16_t gpi = 0, gpf = 0;
    BOOL bgpi = CIERTO, bgpf = CIERTO;
    double ancho = 0.0;           // the elevation's world width
    bool dibujado = false;        // the elevation drawn once (its scale known)
    int arrastre = 0;             // 0 none, 1 dragging
    uint16_t agpi = 0, agpf = 0;  // the dragged ends
    bool arrastra_gpf = false;    // which end is dragged
    bool dentro = true;           // the pointer over the elevation
};
// The callbacks get no context of their own and share this single instance, so only one run of the
// dialog can be active at a time.
Estado s_e;
dlg_func_t s_observador = NULL;

const int16_t COLOR_MARCAS = 7;

// The level of the top floor of a group (the foundation for 0).
double cota_grupo(const obra_t *obra, uint16_t g)
{
    // With groups of 1, 3 and 1 floors, g = 2 adds up to 4 floors; g = 0 skips the loop and leaves
    // 0.
    uint16_t plantas = 0;
    for (uint16_t k = 1; k <= g && k <= obra->numGrupos; k++) plantas = (uint16_t)(plantas + obra_numplantas_grupo(obra, k));
    return dobr_cota_acumulada(obra, plantas);
}

// Gives the same sum as cota_grupo, but as a floor number, which is what dobr_marca_planta takes.
uint16_t planta_superior(const obra_t *obra, uint16_t g)
{
    uint16_t plantas = 0;
    for (uint16_t k = 1; k <= g && k <= obra->numGrupos; k++) plantas = (uint16_t)(plantas + obra_numplantas_grupo(obra, k));
    return plantas;
}

// The marks of a range on the elevation: with both ends the top line of
// the first group and the column bar; with one end its arrow.
void dibuja_marcas(uint16_t gpi, uint16_t gpf)
{
    const obra_t *obra = s_e.obra;
    // Saved here and restored at the end, so that the exclusive-or mode and the colour do not leak
    // into later drawing.
    gguardar();
    gmodo_xor();
    gcolor(COLOR_MARCAS);
    const double x = s_e.ancho / 2.0 + 0.75;
    if (s_e.bgpi && s_e.bgpf) {
        // Group 0 is the foundation and has no top floor line, so only the column bar marks it.
        if (gpi != 0) dobr_marca_planta(obra, s_e.ancho, planta_superior(obra, gpi), COLOR_MARCAS);
        dobr_dibuja_pilar(obra, gpi, gpf, gpi == 0 ? 'C' : 'A', s_e.ancho, COLOR_MARCAS, CIERTO, CIERTO);
    } else if (s_e.bgpi) {
        // Pixel rows grow downwards: the start's arrow rises 25 pixels from its level, and its
        // head runs back 8 rows and 3 columns to each side. The last group's arrow is the same
        // figure pointing down.
        int16_t px, py;
        dobr_punto_a_pixel(x, cota_grupo(obra, gpi), &px, &py);
        dobr_linea_pixels(px, py, px, (int16_t)(py - 25), FALSO);
        dobr_linea_pixels(px, (int16_t)(py - 25), (int16_t)(px - 3), (int16_t)(py - 17), FALSO);
        dobr_linea_pixels(px, (int16_t)(py - 25), (int16_t)(px + 3), (int16_t)(py - 17), FALSO);
    } else if (s_e.bgpf) {
        int16_t px, py;
        dobr_punto_a_pixel(x, cota_grupo(obra, gpf), &px, &py);
        dobr_linea_pixels(px, py, px, (int16_t)(py + 25), FALSO);
        dobr_linea_pixels(px, (int16_t)(py + 25), (int16_t)(px - 3), (int16_t)(py + 17), FALSO);
        dobr_linea_pixels(px, (int16_t)(py + 25), (int16_t)(px + 3), (int16_t)(py + 17), FALSO);
    }
    greponer();
}

// The elevation with the marks shown: the dragged ones while a drag is in
// progress with the pointer over it, else the committed ones.
void dibuja_alzado(qdlog dlg, qitem it)
{
    h_DibujaMarcoUserItem(dlg, it);
    dobr_dibuja_alzado(NULL, dlg, s_e.obra, s_e.ancho, IT_ALZADO, CIERTO, obra_es_de_estructura(s_e.obra));
    s_e.dibujado = true;
    if (s_e.arrastre == 1 && s_e.dentro) dibuja_marcas(s_e.agpi, s_e.agpf);
    else dibuja_marcas(s_e.gpi, s_e.gpf);
}

void redibuja(qdlog dlg) { dlg_RedibujaItem(dlg, dlg_GetItem(dlg, IT_ALZADO)); }

// Brings the range, both lists and both texts back in step, so it follows every change of a
// committed end or of a check box. An end without its check box is forced to its extreme, 0 or the
// last group, and the value it had is lost.
void llena_popups(qdlog dlg)
{
    obra_t *obra = s_e.obra;
    if (!s_e.bgpi) s_e.gpi = 0;
    if (!s_e.bgpf) s_e.gpf = obra->numGrupos;
    // Each list stops short of the other end, which keeps gpi below gpf. With 5 groups and gpf = 4
    // the first list goes up to 3; with gpi = 2 the second starts at 3.
    const uint16_t tope = s_e.bgpf ? (uint16_t)(s_e.gpf - 1) : (uint16_t)(obra->numGrupos - 1);
    comundlg_llena_popup_grupos(dlg, IT_GPI, obra, 1, tope, FALSO, CIERTO);
    comundlg_selecciona_grupo(dlg, IT_TEXTO_GPI, IT_GPI, obra, 1, s_e.gpi, FALSO, CIERTO);
    const uint16_t desde = s_e.bgpi ? s_e.gpi : 0;
    comundlg_llena_popup_grupos(dlg, IT_GPF, obra, (uint16_t)(desde + 1), obra->numGrupos, FALSO, FALSO);
    comundlg_selecciona_grupo(dlg, IT_TEXTO_GPF, IT_GPF, obra, (uint16_t)(desde + 1), s_e.gpf, FALSO, FALSO);
    if (!s_e.bgpi) {
        dlg_OcultaItem(dlg, dlg_GetItem(dlg, IT_GPI));
        dlg_OcultaItem(dlg, dlg_GetItem(dlg, IT_TEXTO_GPI));
    }
    if (!s_e.bgpf) {
        dlg_OcultaItem(dlg, dlg_GetItem(dlg, IT_GPF));
        dlg_OcultaItem(dlg, dlg_GetItem(dlg, IT_TEXTO_GPF));
    }
}

// The popups show the dragged ends while they move.
void popups_arrastre(qdlog dlg)
{
    obra_t *obra = s_e.obra;
    if (s_e.bgpi) comundlg_selecciona_grupo(dlg, IT_TEXTO_GPI, IT_GPI, obra, 1, s_e.agpi, FALSO, CIERTO);
    // Uses the committed gpi, not agpi, because the list was last filled from that base and is not
    // refilled during a drag.
    const uint16_t desde = s_e.bgpi ? s_e.gpi : 0;
    if (s_e.bgpf) comundlg_selecciona_grupo(dlg, IT_TEXTO_GPF, IT_GPF, obra, (uint16_t)(desde + 1), s_e.agpf, FALSO, FALSO);
}

// Whether the dragged end may stand on group g.
bool arrastre_valido(uint16_t g)
{
    // The end not being dragged is held fixed and the range is tested against it. With agpi = 2,
    // dragging the last group accepts 3 upwards, provided both ends are valid groups.
    const obra_t *obra = s_e.obra;
    if (!dggpigpf_grupo_valido(obra, g)) return false;
    if (s_e.arrastra_gpf) return g > 0 && dggpigpf_rango_valido(obra, s_e.agpi, g);
    return g < obra->numGrupos && dggpigpf_rango_valido(obra, g, s_e.agpf);
}

void termina_arrastre(qdlog dlg, bool toma)
{
    if (s_e.arrastre == 0) return;
    // Cleared before the redraw, since dibuja_alzado chooses between dragged and committed marks
    // by it. The popups are refilled even when the drag is dropped, because they were showing the
    // dragged ends.
    s_e.arrastre = 0;
    if (toma) {
        s_e.gpi = s_e.agpi;
        s_e.gpf = s_e.agpf;
    }
    llena_popups(dlg);
    redibuja(dlg);
}

// The group whose floor is nearest to the height at pixel row y.
uint16_t grupo_en_fila(int16_t y)
{
    const uint16_t planta = dobr_planta_mas_proxima(s_e.obra, dobr_altura_de_fila(y));
    return obra_grupo_de_planta(s_e.obra, planta);
}

bool en_alzado(qdlog dlg, int16_t x, int16_t y)
{
    qitem it = dlg_GetItem(dlg, IT_ALZADO);
    return it != NULL && x >= it->ritem.left + 3 && x <= it->ritem.right - 3 && y >= it->ritem.top + 3 &&
           y <= it->ritem.bottom - 3;
}

void clic_sin_arrastre(qdlog dlg, int16_t y)
{
    if (!s_e.bgpi && !s_e.bgpf) return;
    const obra_t *obra = s_e.obra;
    const uint16_t g = grupo_en_fila(y);
    if (!dggpigpf_grupo_valido(obra, g)) {
        sonido_pitido(2);
        return;
    }
    s_e.agpi = s_e.bgpi ? s_e.gpi : 0;
    s_e.agpf = s_e.bgpf ? s_e.gpf : obra->numGrupos;
    if (s_e.bgpi && s_e.bgpf) {
        // With gpi = 2 and gpf = 6, a click on group 3 gives a = 1 and b = 3 and takes the first
        // group; a click on 4 gives 2 and 2 and takes the last.
        const int a = std::abs((int)g - (int)s_e.gpi), b = std::abs((int)g - (int)s_e.gpf);
        s_e.arrastra_gpf = b <= a;   // the last group on a tie
    } else if (s_e.bgpi) {
        // The range needs gpi below gpf, so the start can never stand on the last group; likewise
        // the end cannot stand on 0 below.
        if (g == obra->numGrupos) {
            sonido_pitido(2);
            return;
        }
        s_e.arrastra_gpf = false;
    } else {
        if (g == 0) {
            sonido_pitido(2);
            return;
        }
        s_e.arrastra_gpf = true;
    }
    // If g does not pass, the drag still begins, with the mark where it was.
    if (arrastre_valido(g)) (s_e.arrastra_gpf ? s_e.agpf : s_e.agpi) = g;
    s_e.arrastre = 1;
    s_e.dentro = true;
    popups_arrastre(dlg);
    redibuja(dlg);
}

// Pointer events over the dialog: the drag of a mark on the elevation.
void puntero(qdlog dlg, qevt evt)
{
    // Rows are turned into floors through the elevation's scale, which exists only after the first
    // drawing.
    if (!s_e.dibujado) return;
    // The position packs x in the low 16 bits and y in the high 16: 0x00C80064 is x = 100, y =
    // 200.
    const int16_t x = (int16_t)(evt->posicion & 0xFFFF), y = (int16_t)(evt->posicion >> 16);
    const bool dentro = en_alzado(dlg, x, y);
    if (s_e.arrastre == 0) {
        // A drag goes from click to click: this press only starts it, and a later press of the
        // same button over the elevation commits it.
        if (dentro && evt->boton == '1') clic_sin_arrastre(dlg, y);
        return;
    }
    // Tested before the position, so the drag can be given up with the pointer anywhere.
    if (evt->boton == '2') {   // the end button gives the drag up
        termina_arrastre(dlg, false);
        return;
    }
    if (dentro != s_e.dentro) {   // leaving shows the committed marks, entering the dragged ones
        s_e.dentro = dentro;
        redibuja(dlg);
    }
    if (!dentro) return;
    const uint16_t g = grupo_en_fila(y);
    if (evt->boton == '1') {
        if (arrastre_valido(g)) {
            (s_e.arrastra_gpf ? s_e.agpf : s_e.agpi) = g;
            termina_arrastre(dlg, true);
        } else {
            sonido_pitido(2);
        }
        return;
    }
    const uint16_t actual = s_e.arrastra_gpf ? s_e.agpf : s_e.agpi;
    // Redraws only when the mark moves to another group, not on every pointer event.
    if (g != actual && arrastre_valido(g)) {
        (s_e.arrastra_gpf ? s_e.agpf : s_e.agpi) = g;
        popups_arrastre(dlg);
        redibuja(dlg);
    }
}

int16_t evento(qdlog dlg, qevt evt)
{
    if (s_observador != NULL && s_observador(dlg, evt) == 0) return 0;
    if (evt != NULL && evt->tipo == _EVT_MOUSE) puntero(dlg, evt);
    return 1;
}

int16_t item(qdlog dlg, qitem it, qevt)
{
    termina_arrastre(dlg, false);   // an event on another item drops a drag
    switch (dlg_GetIdItem(it)) {
    case IT_CONSULTAR: dlg_TerminaDlog(2); break;
    case IT_CON_GPI:
        s_e.bgpi = dlg_ItemMarcado(it);
        llena_popups(dlg);
        redibuja(dlg);
        break;
    case IT_CON_GPF:
        s_e.bgpf = dlg_ItemMarcado(it);
        llena_popups(dlg);
        redibuja(dlg);
        break;
    case IT_GPI: {
        const uint16_t g = comundlg_grupo_de_opcion(s_e.obra, 0, pop_GetSeleccion(dlg, IT_GPI), FALSO, CIERTO);
        // A choice that is refused changes nothing, and the refill below puts the popup back on
        // the committed group.
        if (g != USHRT_MAX && g < s_e.gpf && g != s_e.gpi) s_e.gpi = g;
        llena_popups(dlg);
        redibuja(dlg);
        break;
    }
    case IT_GPF: {
        const uint16_t g = comundlg_grupo_de_opcion(s_e.obra, s_e.bgpi ? s_e.gpi : 0, pop_GetSeleccion(dlg, IT_GPF),
                                                    FALSO, FALSO);
        if (g != USHRT_MAX && g > s_e.gpi && g != s_e.gpf) s_e.gpf = g;
        llena_popups(dlg);
        redibuja(dlg);
        break;
    }
    default: break;
    }
    return 1;
}

// Assign and query need an end to work on; cancelling always closes.
int16_t fin(qdlog, int16_t resultado)
{
    // Returning 0 keeps the dialog open.
    if (resultado == 0 || s_e.bgpi || s_e.bgpf) return 1;
    di_DlogInfo("#934#.");
    return 0;
}

}  // namespace

// Group 0 or a group of exactly one floor. With groups of 1, 3 and 1 floors, 0, 1 and 3 pass and 2
// does not. The bound is tested before the floors are asked for.
BOOL dggpigpf_grupo_valido(const obra_t *obra, uint16_t grupo)
{
    return grupo == 0 || (grupo <= obra->numGrupos && obra_numplantas_grupo(obra, grupo) == 1) ? CIERTO : FALSO;
}

BOOL dggpigpf_rango_valido(const obra_t *obra, uint16_t gpi, uint16_t gpf)
{
    return gpi < gpf && dggpigpf_grupo_valido(obra, gpi) && dggpigpf_grupo_valido(obra, gpf) ? CIERTO : FALSO;
}

// Returns 0 for assign, 1 for query and 2 for cancel or a dialog that could not be read. The
// caller's four values are both the starting state and the result.
int dggpigpf_dialogo(obra_t *obra, uint16_t *gpi, uint16_t *gpf, BOOL *m_bgpi, BOOL *m_bgpf)
{
    ASERTO_PUNTERO(obra);
    ASERTO(*gpi + 1u <= obra->numGrupos && *gpf >= 1 && *gpf <= obra->numGrupos);
    qdlog dlg = res_LeeDialogo(DGEDPIL_RECURSOS, DGGPIGPF_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) return 2;
    s_e.obra = obra;
    s_e.gpi = *gpi;
    s_e.gpf = *gpf;
    s_e.bgpi = *m_bgpi;
    s_e.bgpf = *m_bgpf;
    for (int16_t k = IT_CONSULTAR; k <= IT_GPF; k++) dlg_SetFuncItem(dlg_GetItem(dlg, k), item);
    // Undoes the loop's handler for the elevation: item drops any drag in progress, so a click on
    // the drawing must not reach it.
    dlg_SetFuncItem(dlg_GetItem(dlg, IT_ALZADO), NULL);
    dlg_MarcaItem(dlg_GetItem(dlg, IT_CON_GPI), s_e.bgpi);
    dlg_MarcaItem(dlg_GetItem(dlg, IT_CON_GPF), s_e.bgpf);
    h_MarcoUserItem(dlg_GetItem(dlg, IT_ALZADO), H_MARCO_HUNDIDO, 2);
    s_e.ancho = dobr_ancho_vista(obra);
    s_e.dibujado = false;
    s_e.arrastre = 0;
    dlg_SetDibujoUserItem(dlg_GetItem(dlg, IT_ALZADO), dibuja_alzado, FALSO);
    dlg_SetFuncDlog(dlg, evento);
    llena_popups(dlg);
    const int16_t r = dlg_EjecutaDlogFunc(dlg, fin);
    dlg_LiberaDlog(dlg);
    const int respuesta = r == 1 ? 0 : r == 2 ? 1 : 2;
    // On cancel the caller's values stay untouched.
    if (respuesta != 2) {
        *gpi = s_e.gpi;
        *gpf = s_e.gpf;
        *m_bgpi = s_e.bgpi;
        *m_bgpf = s_e.bgpf;
    }
    // Drops the pointer to the job; the observer is kept apart and survives into the next run.
    s_e = Estado{};
    return respuesta;
}

void dggpigpf_pon_observador(dlg_func_t func) { s_observador = func; }
