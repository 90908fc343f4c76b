// oplinrep.cpp - the setting-out lines option (see oplinrep.h).
#define MODULO_FUENTE "oplinrep (ENTPIL2)"
#include "oplinrep.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <vector>

#include "bucledlg.h"
#include "cotas.h"
#include "dgvisgr.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "entestad.h"
#include "ep2menu.h"
#include "escalas.h"
#include "lsdibujo.h"
#include "obra.h"
#include "obrapunt.h"
#include "odib.h"
#include "recurgen.h"
#include "sdpilar.h"
#include "sonido.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkref.h"
#include "velkstr.h"

#define PIXELS_PUNTO 5.0
#define ANCHO_NOMBRE 25
// Counts characters without the terminator, so every buffer for a name has MAX_NOMBRE + 1 bytes.
#define MAX_NOMBRE 79
#define IT_NOMBRE 2
#define IT_TEXTO_GRUPOS 3
#define IT_GRUPOS 4
#define ANCHO_GRUPOS 8

namespace {

// The values are the answers of the option box, which oplinrep_opcion stores as they come. They
// must keep the order of its list of texts, with the two new-line entries first, because a job
// without lines is offered just those.
enum { NUEVA_H = 1, NUEVA_V = 2, EDITA = 3, MUEVE = 4, BORRA = 5 };
// The cast makes the comparison with a char key hold whether char is signed or not; against a
// plain 255 a signed char would never match.
const char CANCELA = (char)255;

int s_opcion = -1;                 // -1: the box at the next event
// Keeps the pick between the two clicks of a move; USHRT_MAX means that the next click picks a
// line.
uint16_t s_elegida = USHRT_MAX;    // the line picked for a move
char s_nombreDefecto[MAX_NOMBRE + 1] = "";
dlg_func_t s_observador = NULL;
// While dialog 807 is open.
obra_t *s_obra = NULL;
// One flag per group, with the foundation at index 0, hence numGrupos + 1 entries. The dialog
// works on this copy, so cancelling leaves the line's own flags as they were.
std::vector<int16_t> m_vis_en_gr;

// The end button counts only over the drawing too; pressed elsewhere it is ignored like any other
// event.
bool es_evento_de_punto(char tecla)
{
    return (tecla == '1' || tecla == '2' || tecla == '4') && ente_zona_pulsacion() == ENTE_ZONA_DIBUJO;
}

// A move asks for the new point in this direction, so a horizontal line stays horizontal. An index
// outside the point set gives 'H'.
char direccion(const obra_t *obra, uint16_t linea)
{
    const cota_puntos_t *pb = &obra->puntos->PunBase;
    const uint16_t p = obra->lineaRepl[linea].punto;
    ASERTO_TEXTO(p < pb->numero, "punto < obra->puntos->PunBase.numero");
    return p < pb->numero ? pb->lista[p].horver.HoV : 'H';
}

// A line point of direction dir for the click: an existing one within 5
// pixels (*existia), else a new one.
uint16_t punto_de_linea(obra_t *obra, char dir, punto_t p, bool *existia)
{
    ASERTO_TEXTO(dir == 'H' || dir == 'V', "dir == 'H' || dir == 'V'");
    cota_ref_t r = cota_punto_nulo();
    *existia = cota_punto_cercano(p.x, p.y, esc_PixelsAMetros(PIXELS_PUNTO), dir, USHRT_MAX, &obra->puntos->PunBase,
                                  &r) &&
               r.base;
    if (*existia) return r.ind;
    // Just one coordinate of the click matters: y for a horizontal line, x for a vertical one.
    return dir == 'H' ? sdpilar_punto_h(obra, p.y) : sdpilar_punto_v(obra, p.x);
}

// Picking: -1 cancel, 0 nothing, 1 end, 2 a line picked.
int oplinrep_elige_linea(char tecla, obra_t *obra, uint16_t *linea)
{
    ASERTO_TEXTO(obra->numLineasRepl > 0, "obra->numLineasRepl > 0");
    // Cancel is tested before the place of the pointer, so it works wherever the pointer is.
    if (tecla == CANCELA) return -1;
    if (!es_evento_de_punto(tecla) || tecla == '4') return 0;
    if (tecla == '2') return 1;
    const punto_t p = ente_punto_pulsacion();
    sonido_pitido(SONIDO_DEFECTO);
    // The 0.0 sets no distance limit, so this fails only when the current view shows no line to
    // pick; the event is then ignored.
    if (!oplinrep_linea_mas_proxima(obra, p.x, p.y, 0.0, NULL, linea)) return 0;
    return 2;
}

// The point is made before the name is asked, so each way out after that must either give it to a
// line or release it.
int oplinrep_nueva(char tecla, obra_t *obra, char dir)
{
    if (tecla == CANCELA) return -1;
    if (!es_evento_de_punto(tecla) || tecla == '4') return 0;
    if (tecla == '2') return 1;
    bool existia = false;
    const uint16_t p = punto_de_linea(obra, dir, ente_punto_pulsacion(), &existia);
    // Nothing is released here: a point that already existed belongs to something else, and
    // USHRT_MAX means there is none.
    if (existia || p == USHRT_MAX) {
        sonido_pitido(SONIDO_AVISO);
        return 0;
    }
    char buffer[MAX_NOMBRE + 1];
    // The width pads but does not cut: a default name of 30 characters goes in whole, and only the
    // buffer size limits it.
    snprintf(buffer, sizeof buffer, "%-*s", ANCHO_NOMBRE, s_nombreDefecto);
    char *titulo = msg_expande("#430#"), *texto = msg_expande("#431#");
    const int16_t r = di_DlogEditTexto(titulo, texto, buffer, NULL);
    cad_libera(titulo);
    cad_libera(texto);
    if (r != 1) {
        obra_libera_punto(obra, p, OBRA_NINGUNO);
        ls_ventana_total();
        return 0;
    }
    char *nombre = cad_duplica_sin_blancos_finales(buffer);
    // The default is built from a second copy, so the increment does not touch the name given to
    // the line: accepting P7 creates P7 and proposes P8.
    snprintf(s_nombreDefecto, sizeof s_nombreDefecto, "%s", nombre);
    ref_siguiente(s_nombreDefecto, MAX_NOMBRE);
    obra_inserta_linea_replanteo(obra, nombre, p);
    cad_libera(nombre);
    ls_dibuja_zona();
    return 2;
}

int oplinrep_edita(char tecla, obra_t *obra)
{
    uint16_t l = USHRT_MAX;
    const int r = oplinrep_elige_linea(tecla, obra, &l);
    if (r != 2) return r;
    return oplinrep_dialogo(obra, l) == 1 ? 2 : 0;
}

// Takes two clicks over separate events: the first stores the line in s_elegida and the second
// gives its new position.
int oplinrep_mueve(char tecla, obra_t *obra)
{
    if (s_elegida == USHRT_MAX) {
        uint16_t l = USHRT_MAX;
        const int r = oplinrep_elige_linea(tecla, obra, &l);
        if (r != 2) return r;
        s_elegida = l;
        return 0;
    }
    ASERTO_TEXTO(s_elegida < obra->numLineasRepl, "*linrepl < obra->numLineasRepl");
    // The end button here only drops the pick and stays in the move; pressed again with nothing
    // picked, it goes back to the box.
    if (tecla == CANCELA || tecla == '2' || s_elegida >= obra->numLineasRepl) {
        s_elegida = USHRT_MAX;
        return tecla == CANCELA ? -1 : 0;
    }
    if (!es_evento_de_punto(tecla) || tecla == '4') return 0;
    bool existia = false;
    const uint16_t p = punto_de_linea(obra, direccion(obra, s_elegida), ente_punto_pulsacion(), &existia);
    // The pick is kept after a refused position, so the next click tries again with the same line.
    if (existia || p == USHRT_MAX) {
        sonido_pitido(SONIDO_AVISO);
        return 0;
    }
    obra_cambia_punto_linea_replanteo(obra, s_elegida, p);
    s_elegida = USHRT_MAX;
    ls_dibuja_zona();
    return 2;
}

int oplinrep_borra(char tecla, obra_t *obra)
{
    uint16_t l = USHRT_MAX;
    const int r = oplinrep_elige_linea(tecla, obra, &l);
    if (r != 2) return r;
    ASERTO_TEXTO(l <= obra->numLineasRepl, "linrepl <= obra->numLineasRepl");
    obra_borra_linea_replanteo(obra, l);
    ls_dibuja_zona();
    // Without lines there is nothing left to pick, so the box has to come back, now with the two
    // new-line entries alone.
    return obra->numLineasRepl == 0 ? 1 : 2;
}

// Item 4: the groups of the working copy, the foundation too.
int16_t grupos(qdlog d, qitem, qevt)
{
    // The size must match before the raw array is handed over, since the groups dialog gets no
    // length for it.
    if (s_obra == NULL || m_vis_en_gr.size() != (size_t)s_obra->numGrupos + 1) return 1;
    if (!dgvisgr_grupos_visibles(s_obra, m_vis_en_gr.data(), CIERTO)) return 1;
    char texto[ANCHO_GRUPOS + 1];
    dgvisgr_texto_grupos(0, s_obra->numGrupos, m_vis_en_gr.data(), ANCHO_GRUPOS, texto);
    dlg_SetTextoItem(d, dlg_GetItem(d, IT_GRUPOS), texto);
    return 1;
}

}  // namespace

int oplinrep_opcion(char tecla, obra_t *obra)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL) return -1;
    // The event that opens the box is used up by it; the chosen operation starts with the next
    // one.
    if (s_opcion == -1) {
        if (tecla == CANCELA) return -1;
        const char *claves[5] = {"#424#", "#425#", "#426#", "#427#", "#428#"};
        char *textos[5];
        for (int i = 0; i < 5; i++) textos[i] = msg_expande(claves[i]);
        char *titulo = msg_expande("#429#");
        const int op = di_DlogOpciones(titulo, obra->numLineasRepl > 0 ? 5 : 2, const_cast<const char **>(textos));
        cad_libera(titulo);
        for (char *t : textos) cad_libera(t);
        if (op <= 0) return -1;
        s_opcion = op;
        s_elegida = USHRT_MAX;
        return 0;
    }
    int r = 0;
    switch (s_opcion) {
    case NUEVA_H: r = oplinrep_nueva(tecla, obra, 'H'); break;
    case NUEVA_V: r = oplinrep_nueva(tecla, obra, 'V'); break;
    case EDITA: r = oplinrep_edita(tecla, obra); break;
    case MUEVE: r = oplinrep_mueve(tecla, obra); break;
    case BORRA: r = oplinrep_borra(tecla, obra); break;
    default: r = -1; break;
    }
    if (r == -1) {
        s_opcion = -1;
        s_elegida = USHRT_MAX;
        return -1;
    }
    // The box opens at the next event, not now. Answers 0 and 2 both leave the operation active,
    // so several lines can be handled in a row.
    if (r == 1) s_opcion = -1;
    return 0;
}

int oplinrep_dialogo(obra_t *obra, uint16_t linea)
{
    ASERTO_TEXTO(linea < obra->numLineasRepl, "*linrepl < obra->numLineasRepl");
    if (linea >= obra->numLineasRepl) return 0;
    qdlog d = res_LeeDialogo(EP_RECURSOS, OPLINREP_DIALOGO, RES_IDIOMA_DEFECTO);
    ASERTO_TEXTO(d != NULL, "dialogo 807");
    if (d == NULL) return 0;
    lineaRepl_t *l = &obra->lineaRepl[linea];
    // The item callback receives only the dialog, so it reaches the job through this pointer,
    // which is cleared at the end.
    s_obra = obra;
    dlg_SetTextoItem(d, dlg_GetItem(d, IT_NOMBRE), l->nombre != NULL ? l->nombre : "");
    const bool con_grupos = obra->numGrupos > 0;
    m_vis_en_gr.clear();
    if (con_grupos) {
        for (uint16_t g = 0; g <= obra->numGrupos; g++)
            m_vis_en_gr.push_back(l->visible_en_grupos != NULL && l->visible_en_grupos[g] ? 1 : 0);
        char texto[ANCHO_GRUPOS + 1];
        dgvisgr_texto_grupos(0, obra->numGrupos, m_vis_en_gr.data(), ANCHO_GRUPOS, texto);
        dlg_SetTextoItem(d, dlg_GetItem(d, IT_GRUPOS), texto);
        dlg_SetFuncItem(dlg_GetItem(d, IT_GRUPOS), grupos);
    } else {
        dlg_MuestraItems(d, IT_TEXTO_GRUPOS, IT_GRUPOS, FALSO);
    }
    if (s_observador != NULL) dlg_SetFuncDlog(d, s_observador);
    const int16_t r = dlg_EjecutaDlog(d);
    if (r == 1) {
        // The line is looked up again because the dialog has run its own events since the first
        // pointer was taken.
        l = &obra->lineaRepl[linea];
        const char *t = dlg_GetTextoItem(dlg_GetItem(d, IT_NOMBRE));
        if (l->nombre != NULL) cad_libera(l->nombre);
        l->nombre = cad_duplica(t != NULL ? t : "");
        if (con_grupos && l->visible_en_grupos != NULL)
            for (uint16_t g = 0; g <= obra->numGrupos; g++) l->visible_en_grupos[g] = m_vis_en_gr[g] ? CIERTO : FALSO;
        ls_dibuja_zona();
    }
    m_vis_en_gr.clear();
    ASERTO_TEXTO(con_grupos || m_vis_en_gr.empty(), "m_vis_en_gr == NULL");
    // The name was duplicated above, before the dialog that holds its text is released.
    dlg_LiberaDlog(d);
    s_obra = NULL;
    return r == 1 ? 1 : 0;
}

BOOL oplinrep_linea_mas_proxima(const obra_t *obra, double x, double y, double distancia_max, double *distancia,
                                uint16_t *linea)
{
    const cota_puntos_t *pb = &obra->puntos->PunBase;
    // Outside a group view g is USHRT_MAX, which fails the g <= numGrupos test below and so turns
    // the group filter off.
    const uint16_t g = odib_vista() != 0 ? odib_grupo_vista() : USHRT_MAX;
    *linea = USHRT_MAX;
    double mejor = 0.0;
    for (uint16_t i = 0; i < obra->numLineasRepl; i++) {
        const lineaRepl_t *l = &obra->lineaRepl[i];
        if (g <= obra->numGrupos && l->visible_en_grupos != NULL && !l->visible_en_grupos[g]) continue;
        ASERTO_TEXTO(l->punto < pb->numero, "punto < obra->puntos->PunBase.numero");
        ASERTO_TEXTO(l->punto < pb->numero && pb->lista[l->punto].tipo == COTA_HORVER,
                     "obra->puntos->PunBase.lista[punto].tipo == COTA_HORVER");
        // Repeats the asserted conditions so that a line without a valid point is skipped instead
        // of being read.
        if (l->punto >= pb->numero || pb->lista[l->punto].tipo != COTA_HORVER) continue;
        double px = 0.0, py = 0.0, d;
        if (pb->lista[l->punto].horver.HoV == 'H') {
            cota_xy_punto(l->punto, pb, NULL, &py);
            d = fabs(y - py);
        } else {
            cota_xy_punto(l->punto, pb, &px, NULL);
            d = fabs(x - px);
        }
        if (distancia_max != 0.0 && d > distancia_max) continue;
        // With horizontal lines at y 0 and y 4 and a click at y 2, both distances are 2 and the
        // line with the lower index stays.
        if (*linea != USHRT_MAX && !(d < mejor)) continue;
        *linea = i;
        mejor = d;
    }
    if (*linea == USHRT_MAX) return FALSO;
    if (distancia != NULL) *distancia = mejor;
    return CIERTO;
}

// Points to the static buffer, whose text changes when the next new line is accepted.
const char *oplinrep_nombre_defecto(void) { return s_nombreDefecto; }

void oplinrep_pon_observador(dlg_func_t func) { s_observador = func; }

// The observer is left in place; it goes only when oplinrep_pon_observador is called with NULL.
void oplinrep_reinicia(void)
{
    s_opcion = -1;
    s_elegida = USHRT_MAX;
    s_nombreDefecto[0] = '\0';
    s_obra = NULL;
    m_vis_en_gr.clear();
}
