// opchorz.cpp - the horizontal-duct command (opchorz.h).
#include "opchorz.h"

#include <climits>
#include <cmath>

#include "atrib.h"
#include "cotacond.h"
#include "ctrlmenu.h"
#include "cotas.h"
#include "dgconhor.h"
#include "dlginfo.h"
#include "entestad.h"
#include "ep2menu.h"
#include "obra.h"
#include "obracond.h"
#include "obrapunt.h"
#include "odib.h"
#include "opcvert.h"
#include "primitiv.h"
#include "sonido.h"
#include "veassert.h"
#include "velkspy.h"
#include "vikpixel.h"

// Lays, edits and deletes the horizontal ducts of the group in view, one event at a time.
// opchorz_opcion opens the option box while no sub-operation is active and then hands events to
// the chosen one, whose answer keeps it running, brings the box back or ends the command. The
// statics carry the section template, the held first point and the rubber line from one event to
// the next. Laying a duct clears the elements at its ends and splits crossing ducts before the
// zone is redrawn.
#define MODULO_FUENTE "opchorz.cpp (ENTPIL2)"

static int s_activa = -1;
static cond_seccion_horz_t s_condHorz;
static BOOL s_pedirPlantilla = CIERTO;
static cota_ref_t s_primer;
// s_primerCreado marks a point that exists only because of this command, so giving it up must
// delete it; a point that was found stays.
static BOOL s_hayPrimer = FALSO, s_primerCreado = FALSO;
static punto_t s_pPrimer = {0, 0};       // the first point's position
// While this is set, s_pPrimer and s_gomaFin must keep the values the line was drawn with, or
// drawing it again would not erase it.
static BOOL s_goma = FALSO;              // the rubber line is on screen
static punto_t s_gomaFin = {0, 0};       // its pointer end

// The rubber line from the first point to p, in exclusive-or with the
// marker at the first point: drawn twice it goes.
static void dibuja_goma(const punto_t *p)
{
    punto_t a = s_pPrimer, b = *p;
    int16_t cmd, x1, y1, x2, y2;
    d_GetClip(&cmd, &x1, &y1, &x2, &y2);
    gguardar();
    ginicializa();
    gcolor(7);
    d_DibujaEnPantalla(vikp_linea_marca_xor, &a, &b);
    greponer();
    d_Clip(cmd, x1, y1, x2, y2);
}

static void borra_goma(void)
{
    if (s_goma) dibuja_goma(&s_gomaFin);
    s_goma = FALSO;
    opm_borrado();
}

static uint16_t grupo_actual(void) { return odib_grupo_vista(); }

static cota_segs_t *segmentos(obra_t *obra) { return &obra->puntos->SegAsoc[grupo_actual()]; }

static BOOL hay_punto(char tecla) { return tecla == '1' && ente_zona_pulsacion() == ENTE_ZONA_DIBUJO; }

static void olvida_primer(obra_t *obra)
{
    borra_goma();
    if (s_hayPrimer && s_primerCreado) {
        cota_borra_punto(s_primer, grupo_actual(), obra->puntos);
        ente_dibuja_zona();
    }
    s_hayPrimer = s_primerCreado = FALSO;
}

// The point of the group's set under the click, or a new one there.
static cota_ref_t punto_en_conjunto(obra_t *obra, BOOL *creado)
{
    const punto_t p = ente_punto_pulsacion();
    const uint16_t g = grupo_actual();
    cota_puntos_t *pts = &obra->puntos->PunAsoc[g];
    cota_ref_t r;
    *creado = FALSO;
    // A click near the held first point finds that point again, which is how the caller detects a
    // duct of no length.
    if (cota_punto_cercano(p.x, p.y, ente_radio_captura(), ' ', g, pts, &r)) return r;
    *creado = CIERTO;
    return cota_crea_punto_xy(&p.x, &p.y, 0.0, NULL, obra->puntos->numAsoc, g, NULL, pts);
}

static int opchorz_nuevo(char tecla, obra_t *obra)
{
    if (s_pedirPlantilla) {
        if (tecla == (char)255) return -1;
        s_hayPrimer = s_primerCreado = FALSO;
        obra_seccion_horz_defecto(&s_condHorz);
        if (!dgconhor_dialogo(obra, -1, &s_condHorz)) return 1;
        s_pedirPlantilla = FALSO;
        return 0;
    }
    punto_t *actual = NULL;
    opm_evento(tecla == (char)255 ? -1 : tecla, &actual, NULL, NULL, NULL);
    // A '0' event with the pointer unmoved leaves the line up; any other event erases it before
    // points or dialogs can change what is on screen.
    if (s_goma && (opm_punto_cambiado() || tecla != '0')) borra_goma();
    if (tecla == (char)255) {
        olvida_primer(obra);
        s_pedirPlantilla = CIERTO;
        return -1;
    }
    if (tecla == '2') {
        if (s_hayPrimer) {
            olvida_primer(obra);
            return 0;
        }
        if (dgconhor_dialogo(obra, -1, &s_condHorz)) return 0;
        s_pedirPlantilla = CIERTO;
        return 1;
    }
    if (!hay_punto(tecla)) {
        // the pointer moved: the rubber line follows it from the first point
        if (s_hayPrimer && !s_goma && actual != NULL && ente_zona_pulsacion() == ENTE_ZONA_DIBUJO) {
            // The line is drawn only when none is up, since a second exclusive-or at another place
            // would leave the first on screen. The captured point is released once its coordinates
            // are copied.
            punto_t *c = opm_punto_capturado(tecla, actual);
            if (c != NULL) {
                s_gomaFin = *c;
                p_libera(c);
                dibuja_goma(&s_gomaFin);
                s_goma = CIERTO;
                opm_dibujado();
            }
        }
        return 0;
    }
    BOOL creado;
    const cota_ref_t p = punto_en_conjunto(obra, &creado);
    if (!s_hayPrimer) {
        s_primer = p;
        s_hayPrimer = CIERTO;
        s_primerCreado = creado;
        cota_xy_ref(p, &obra->puntos->PunAsoc[grupo_actual()], &s_pPrimer.x, &s_pPrimer.y);
        return 0;
    }
    if (cota_mismo_punto(p, s_primer)) {
        sonido_pitido(SONIDO_AVISO);
        return 0;
    }
    cota_segs_t *s = segmentos(obra);
    const uint16_t antes = s->numero;
    // Each duct gets its own copy of the template, so editing one leaves the others alone. The
    // segment keeps the copy when it is added; otherwise it is freed below.
    cond_seccion_horz_t *copia = cotacond_copia(&s_condHorz);
    const uint16_t k = cota_anyade_seg(s_primer, p, copia, FALSO, NULL, s);
    if (k == USHRT_MAX || s->numero == antes) cotacond_libera(copia);   // full, or the duct was there
    const uint16_t g = grupo_actual();
    for (cota_ref_t q : {s_primer, p}) {
        // Bit 16 marks a base point: base point 3 travels as 65539, point 3 of the group's own set
        // as 3.
        if (q.base) opcvert_quita_elementos_en_punto((1u << 16) | q.ind, g, obra);
        else opcvert_quita_elementos_en_punto(q.ind, g, obra);
    }
    // A duct that crosses others, or passes over their ends, meets them
    // there: each is split into pieces that keep a copy of its section.
    cota_quita_segs_repetidos(FALSO, obra->puntos->numAsoc, s);
    // The split can lay pieces over existing ducts, so repeats are removed again, but only when
    // something was cut.
    if (cota_corta_segs(FALSO, g, obra->puntos)) cota_quita_segs_repetidos(FALSO, obra->puntos->numAsoc, s);
    // Cleared by hand: olvida_primer would delete a first point created here, and the new duct now
    // rests on it.
    s_hayPrimer = s_primerCreado = FALSO;
    ente_dibuja_zona();
    return 2;
}

// The segment of the group nearest the click: -1 cancel, 0 nothing, 1 end,
// 2 picked.
static int elige_segmento(char tecla, obra_t *obra, uint16_t *seg)
{
    if (tecla == (char)255) return -1;
    if (tecla == '2') return 1;
    if (!hay_punto(tecla)) return 0;
    const punto_t p = ente_punto_pulsacion();
    const cota_segs_t *s = segmentos(obra);
    const cota_puntos_t *pts = &obra->puntos->PunAsoc[grupo_actual()];
    int mejor = -1;
    double dmin = 0.0;
    for (uint16_t k = 0; k < s->numero; k++) {
        double ax, ay, bx, by;
        cota_xy_ref(s->lista[k].origen, pts, &ax, &ay);
        cota_xy_ref(s->lista[k].extremo, pts, &bx, &by);
        const double lx = bx - ax, ly = by - ay, l2 = lx * lx + ly * ly;
        // t is the foot of the click along the segment, held to 0..1 so the distance is to the
        // segment and not to its infinite line; a segment of no length uses its origin. For
        // (0,0)-(4,0) and a click at (5,1), t = 20/16 becomes 1 and the distance is about 1.41.
        double t = l2 > 0.0 ? ((p.x - ax) * lx + (p.y - ay) * ly) / l2 : 0.0;
        t = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
        const double d = hypot(ax + t * lx - p.x, ay + t * ly - p.y);
        // No distance limit applies, so a far click still picks a duct; on a tie the lower index
        // stays.
        if (mejor < 0 || d < dmin) mejor = k, dmin = d;
    }
    if (mejor < 0) {
        sonido_pitido(SONIDO_AVISO);
        return 0;
    }
    sonido_pitido(SONIDO_DEFECTO);
    *seg = (uint16_t)mejor;
    return 2;
}

static int opchorz_edita(char tecla, obra_t *obra)
{
    uint16_t k;
    const int r = elige_segmento(tecla, obra, &k);
    if (r == 2) {
        cond_seccion_horz_t *c = (cond_seccion_horz_t *)segmentos(obra)->lista[k].datos;
        if (c != NULL && dgconhor_dialogo(obra, k, c)) ente_dibuja_zona();
    }
    return r;
}

static int opchorz_borra(char tecla, obra_t *obra)
{
    uint16_t k;
    const int r = elige_segmento(tecla, obra, &k);
    if (r != 2) return r;
    obra_borra_conducto_horz(obra, k, grupo_actual());
    ente_dibuja_zona();
    return segmentos(obra)->numero == 0 ? 1 : 2;
}

int opchorz_opcion(char tecla, obra_t *obra)
{
    if (s_activa < 0) {
        if (tecla == (char)255) return -1;
        if (odib_vista() != ODIB_VISTA_GRUPO && !odib_elige_vista(obra, CIERTO)) return -1;
        const uint16_t g = grupo_actual();
        ASERTO(obra->puntos != NULL && g <= obra->numGrupos && obra->puntos->numAsoc == obra->numGrupos + 1);
        if (obra->puntos == NULL || g >= obra->puntos->numAsoc) return -1;
        const char *textos[4] = {"#398#", "#399#", "#400#", "#401#"};
        const int16_t hay = segmentos(obra)->numero > 0 ? 1 : 0;
        const int16_t visibles[4] = {1, hay, hay, hay};
        s_activa = di_DlogOpcionesVisibles("#402#", 4, textos, visibles);
        if (s_activa <= 0) {
            s_activa = -1;
            return -1;
        }
        tecla = 0;   // the event that opened the box is spent
    }
    int r = 0;
    switch (s_activa) {
    case 1: r = opchorz_nuevo(tecla, obra); break;
    case 2: r = opchorz_edita(tecla, obra); break;
    case 3: r = opchorz_borra(tecla, obra); break;
    default:   // the fixing: no work of its own, the end button leaves it
        r = tecla == (char)255 ? -1 : (tecla == '2' ? 1 : 0);
        break;
    }
    // Both answers drop the sub-operation, but 1 still returns 0, so the box opens at the next
    // event.
    if (r == -1 || r == 1) s_activa = -1;
    return r == -1 ? -1 : 0;
}
