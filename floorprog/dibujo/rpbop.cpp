// rpbop.cpp - the references operation of the floor mode: while it runs
// every reference and label of the floor is shown; the select button picks
// the nearest one and moves it (move mode) or gives it the next name of a
// sequence (rename mode); the second button opens the options dialog (see
// refpilbr.h).
//
// Departures:
//   - section marks are not candidates yet (the sections operation is not
//     part of the floor program); the rest of the order of picks stands;
//   - the next names are cut to their room (3 characters for trimmer
//     references, 32 for alignment names, 35 for beam label texts) when the
//     dialog is accepted.
#include "refpilbr.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "aliviga.h"
#include "apoyo.h"
#include "atrib.h"
#include "bigpilar.h"
#include "bucledlg.h"
#include "contviga.h"
#include "redibuja.h"
#include "calc2.h"
#include "cap.h"
#include "dialogos.h"
#include "dibplant.h"
#include "entestad.h"
#include "fila.h"
#include "mensajes.h"
#include "optramad.h"
#include "panyo.h"
#include "pantuni.h"
#include "planta.h"
#include "primitiv.h"
#include "recurgen.h"
#include "refbroch.h"
#include "sonido.h"
#include "textuni.h"
#include "trozovig.h"
#include "veassert.h"
#include "velkmsg.h"
#include "vfont.h"
#include "viga.h"
#include "vigageo.h"
#include "vigopc.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

#define MODULO_FUENTE "refpilbr"
#define RPB_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"
#define RPB_DIALOGO_OPCIONES 213

/* ---------------------------------------------------------------- module state */

static BOOL s_iniciadas = FALSO;            // automatic placements done
// CIERTO until the handler has drawn every reference once. Drawing is exclusive-or, so a second
// full drawing on a later event would wipe them all; the end of the operation sets it back.
static BOOL s_primerDibujo = CIERTO;
// Owned here: built by the handler on the first event of a run, shared by the drawing, the picking
// and the dialog, and destroyed when the run ends.
static array_t *s_apoyos = NULL;            // the floor's trimmer supports
// At most one of s_pilar and s_apoyo is set, because the search clears the column when a trimmer
// reference wins. Both NULL means that the next select click picks instead of placing.
static bigpilar_t *s_pilar = NULL;
static apoyo_t *s_apoyo = NULL;
static viga_t *s_viga = NULL;               // beam label under move
static aliviga_t *s_alineacion = NULL;      // alignment label under move
// Position of the alignment in the floor's row, counted from 1 as fil_componente counts; the
// label's placement asks for it together with the alignment.
static int s_indiceAlineacion = 0;
static BOOL s_panyo = FALSO;                // a panel label is under move
static BOOL s_seccion = FALSO;              // a section mark is under move
static rpb_secciones_t s_secciones = {};    // the sections operation's marks
// CIERTO while the rubber line and box are on screen at s_arrastrePunto. The two must change
// together, since erasing means drawing again at that same point.
static BOOL s_arrastre = FALSO;
static punto_t s_arrastrePunto = {0., 0.};
// The prompt is due. It is set again whenever a pick or a move ends, so the message is written
// once for each wait and not on every event.
static BOOL s_pideMensaje = CIERTO;
static BOOL s_modoMover = CIERTO;
// Three characters and the terminator, the room a trimmer reference has. It goes on to the next
// reference only after a support has taken this one.
static char s_sigBrochal[4] = "A1";
static char s_sigAlineacion[ALVI_MAX_NOMBRE] = "P1";
static char s_textoViga[36] = "";
// Created the first time the options are asked for and used again after that; the end of the main
// state or the reset frees it.
static qdlog s_dialogo = NULL;
static int s_botonDialogo = 0;
// Kept because rpb_asigna_posicion_alineacion needs the floor to go through the alignment's beams
// but gets no floor argument. The handler sets it before anything else.
static planta_uni_t *s_plantaOp = NULL;     // the floor of the running operation

// The label under move (beam and alignment labels).
static struct {
    char texto[40];
    // The original place must stay untouched during the move: it is what erases the text when the
    // outline first appears and what redraws it on a cancel.
    punto_t centro, direccion;   // before the move
    double largo, altura;
    punto_t dirActual;
    // It also tells where the text is: while NULL the text still stands at its old place,
    // otherwise it has been erased and the outline stands for it.
    viga_t *viga;                // the beam it follows now (NULL: none near)
    BOOL visible;                // the outline is shown
    punto_t en;                  // where
} s_rotulo;

BOOL rpb_referencias_iniciadas(void) { return s_iniciadas; }
BOOL rpb_modo_mover(void) { return s_modoMover; }

static vplan_salida_t *salida_de(vplan_salida_t *s) { return s != NULL ? s : vplan_salida_actual(); }
static BOOL hay_pantalla(void) { return vplan_salida_actual() != NULL && d_XSIZE() > 0; }

static BOOL lee_evento(char *tecla, punto_t *p) { return cap_punto_evento(tecla, p); }

/* ---------------------------------------------------------------- drawing all */

void rpb_dibuja_referencias(vplan_salida_t *salida, lista_t *pilares, array_t *apoyos, planta_uni_t *pl)
{
    // Everything below is exclusive-or, so a second call with unchanged data and settings erases
    // the first. Code that changes a text, a place or an option must call the drawing before and
    // after the change.
    if (pl == NULL || !hay_pantalla()) return;
    vplan_salida_t *s = salida_de(salida);
    rpb_dibuja_referencias_pilares(s, pilares != NULL ? pilares : pl_pilares(pl), pl);
    if (apoyos != NULL) rpb_dibuja_referencias_brochales(s, apoyos, pl_vigas(pl));
    optrm_dibuja_cotas(pl_panyos(pl), FALSO, 0, pl);
    rpb_dibuja_rotulos_alineaciones(s, pl, FALSO);
    rpb_dibuja_rotulos_vigas(s, pl, FALSO, alvi_hay_numeracion(pl));
    if (s_secciones.dibuja != NULL) s_secciones.dibuja(s, pl);
    optrm_dibuja_etiquetas(pl, FALSO);
}

void rpb_registra_secciones(const rpb_secciones_t *secciones)
{
    // The table is copied, so the caller's structure need not outlive the call. NULL leaves all
    // three pointers empty, which is why each use tests its pointer first.
    s_secciones = secciones != NULL ? *secciones : rpb_secciones_t{};
}

static void capa_referencias(vplan_salida_t *salida, planta_uni_t *pl)
{
    // Until the automatic placements are done the layer draws nothing. The end of the operation
    // relies on this too, as it clears s_iniciadas before asking for the redraw that must come out
    // without references.
    if (s_iniciadas) rpb_dibuja_referencias(salida, NULL, s_apoyos, pl);
}

void rpb_registra_capa(void)
{
    // The current table is copied and only one slot changed, so the layers registered by others
    // stay in place.
    dp_capas_t c = *dp_capas();
    c.referencias = capa_referencias;
    dp_registra_capas(&c);
}

void rpb_dibuja_referencia(vplan_salida_t *salida, bigpilar_t *bp, const char *texto, const punto_t *punto,
                           int16_t justificacion, BOOL conTexto, double altura, planta_uni_t *pl)
{
    if (punto == NULL || !hay_pantalla()) return;
    // The column routine does its own exclusive-or set-up, so this branch leaves before the set-up
    // below; doing both would nest them.
    if (bp != NULL) {
        rpb_dibuja_referencia_pilar(salida, bp, punto, justificacion, conTexto, altura, pl);
        return;
    }
    rpb_inicia_dibujo_xor(conTexto);
    vplan_salida_t *s = salida_de(salida);
    if (s != NULL) vplan_modo_xor(s, CIERTO);
    rpb_dibuja_texto_referencia(salida, texto, punto, conTexto, altura);
    if (s != NULL) vplan_modo_xor(s, FALSO);
    // treponer closes the text set-up that rpb_inicia_dibujo_xor makes only with conTexto, so it
    // is called under the same condition; greponer is needed in both cases.
    if (conTexto) treponer();
    greponer();
}

/* ---------------------------------------------------------------- picking */

static double largo_plot(const char *texto, double h)
{
    // Stays 0 for a NULL text. The characters are taken 0.8 times as wide as high, the proportion
    // of the trimmer references.
    double l = 0.;
    if (texto != NULL) vfont_longitud_texto(texto, h, 0.8 * h, 0, &l);
    return l;
}

// The second of a pair of supports sharing one reference (the same main
// beam and text, not meeting in line).
static BOOL pareja_con_anterior(apoyo_t *ap, apoyo_t *anterior, lista_t *vigas)
{
    if (anterior == NULL) return FALSO;
    const ref_brochal_t *a = ap_referencia(ap), *b = ap_referencia(anterior);
    if (a == NULL || b == NULL || strcmp(a->texto, b->texto) != 0 || ap_elemento(ap) != ap_elemento(anterior))
        return FALSO;
    // The test is made both ways round, each support's point against the other support, and one
    // positive answer is enough to make them a pair.
    return cv_encuentro_no_alineado(ap_punto(ap), anterior, FALSO, vigas) ||
                   cv_encuentro_no_alineado(ap_punto(anterior), ap, FALSO, vigas)
               ? CIERTO
               : FALSO;
}

// Works on squared distances and leaves DBL_MAX when nothing is found. With conPilares the caller
// must give pbp, which is written without a test; pap may be NULL. The comparison is strict, so at
// equal distance the first one found stays.
double rpb_referencia_mas_cercana(const punto_t *punto, lista_t *pilares, array_t *apoyos, bigpilar_t **pbp,
                                  apoyo_t **pap, BOOL conPilares, double *d2, planta_uni_t *pl)
{
    double dMin = DBL_MAX;
    if (pbp != NULL) *pbp = NULL;
    if (pap != NULL) *pap = NULL;
    if (punto == NULL) return dMin;
    if (conPilares) {
        const lista_t *l = pilares != NULL ? pilares : pl_pilares(pl);
        for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l)) {
            bigpilar_t *bp = (bigpilar_t *)l_dato(n);
            // Columns that are parts of a shear wall are passed over, so a click near one goes to
            // the nearest other candidate.
            if (bp->pilarOpantalla == 1 && paun_pantalla_de_pilar(bp, pl, NULL) != NULL) continue;   // shear-wall parts
            punto_t c;
            bp_punto_rotulo(bp, CIERTO, &c);
            const double d = p_dist2(&c, punto);
            if (d < dMin) dMin = d, *pbp = bp;
        }
    }
    const double h = bp_altura_rotulo();
    const int n = apoyos != NULL ? fil_componentes(apoyos) : 0;
    apoyo_t *anterior = NULL;
    for (int i = 1; i <= n; i++) {
        apoyo_t *ap = (apoyo_t *)fil_componente(apoyos, i);
        const ref_brochal_t *r = ap_referencia(ap);
        const BOOL lleva = r != NULL && r->texto[0] != '\0';
        // The second of a pair is no target of its own: a click near it must lead to the support
        // that carries the shared reference.
        if (lleva && !pareja_con_anterior(ap, anterior, pl != NULL ? pl_vigas(pl) : NULL)) {
            const punto_t c = {r->punto.x + largo_plot(r->texto, h) / 2., r->punto.y + h / 2.};
            const double d = p_dist2(&c, punto);
            if (d < dMin) {
                dMin = d;
                if (pap != NULL) *pap = ap;
                // A nearer trimmer reference drops the column found before, so the caller never
                // gets both.
                if (pbp != NULL) *pbp = NULL;
            }
        }
        // Advances for skipped supports too, so each one is compared with its direct neighbour in
        // the row and not with the last candidate.
        anterior = ap;
    }
    if (d2 != NULL) *d2 = dMin;
    return dMin;
}

viga_t *rpb_viga_mas_cercana(const punto_t *punto, planta_uni_t *pl, double *d2, BOOL siempre)
{
    viga_t *mejor = NULL;
    double dMin = DBL_MAX;
    const lista_t *vigas = pl != NULL ? pl_vigas(pl) : NULL;
    const BOOL tramos = alvi_hay_numeracion(pl);
    for (nodo_lista_t *n = l_primero(vigas); n != NULL && punto != NULL; n = l_siguiente(n, vigas)) {
        viga_t *vi = (viga_t *)l_dato(n);
        char texto[RPB_TAM_ROTULO];
        punto_t c;
        // Beams that get no label are left out. The section text depends on tramos, which has the
        // same value here as in the drawing, so the centre measured belongs to the label on
        // screen.
        if (!rpb_posicion_rotulo_viga(vi, rpb_altura_vigas(), &c, NULL, NULL, NULL, NULL, texto, tramos, NULL, siempre,
                                      pl))
            continue;
        const double d = p_dist2(&c, punto);
        if (d < dMin) dMin = d, mejor = vi;
    }
    if (d2 != NULL) *d2 = dMin;
    return mejor;
}

/* ---------------------------------------------------------------- storing user places */

// t of the foot of p on a-b, and the signed distance from the line
// (positive to the left of a-b).
static void pie_y_distancia(const punto_t &p, const punto_t &a, const punto_t &b, double *t, double *d)
{
    // For a = (0,0), b = (4,0) and p = (1,2), t is 4/16 = 0.25 and d is (4*2 - 0*1)/4 = 2, to the
    // left. t is not limited to 0..1, so a foot beyond an end is kept; a segment without length
    // gives 0 for both.
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy, l = std::sqrt(l2);
    *t = l2 > 0. ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2 : 0.;
    *d = l > 0. ? (dx * (p.y - a.y) - dy * (p.x - a.x)) / l : 0.;
}

// Works in two passes: the first measures against the axis only to find the side, the second
// against that side's face line, since the fraction and the clearance are kept relative to the
// face.
void rpb_asigna_posicion_viga(const punto_t *punto, viga_t *vi)
{
    if (punto == NULL || vi == NULL) return;
    const punto_t *o = vi_punto_origen(vi), *e = vi_punto_extremo(vi);
    double t0 = 0., d0 = 0.;
    pie_y_distancia(*punto, *o, *e, &t0, &d0);
    // A point exactly on the axis has d0 = 0 and counts as right.
    const int lado = d0 > 0. ? RPB_IZQ : RPB_DER;
    // Without two corner points at both ends the axis stands in for both faces, and the clearance
    // is then measured from the axis.
    punto_t org[2] = {*o, *o}, ext[2] = {*e, *e};
    if (vi->num_puntos_org >= 2 && vi->num_puntos_ext >= 2) {
        org[0] = vi->puntos_org[0], org[1] = vi->puntos_org[1];
        ext[0] = vi->puntos_ext[0], ext[1] = vi->puntos_ext[1];
    }
    const punto_t &a = lado == RPB_IZQ ? org[0] : org[1], &b = lado == RPB_IZQ ? ext[0] : ext[1];
    double t = 0., d = 0.;
    pie_y_distancia(*punto, a, b, &t, &d);
    const double lejos = lado == RPB_IZQ ? d : -d;   // positive away from the beam
    // What is stored is the gap from the face to the near edge of the text, not to its centre.
    // With a height of 0.15 and a centre 0.20 from the face it is 0.20 - 0.075 = 0.125; a centre
    // over the beam gives a negative gap.
    vi_asigna_posicion_rotulo(0, t, lejos - rpb_altura_vigas() / 2., (double)lado, vi);
}

void rpb_asigna_posicion_alineacion(const punto_t *punto, viga_t *vi, int lado, int sentido, aliviga_t *ali)
{
    if (punto == NULL || vi == NULL || ali == NULL) return;
    punto_t org[2], ext[2];
    const punto_t *o = vi_punto_origen(vi), *e = vi_punto_extremo(vi);
    if (vi->num_puntos_org >= 2 && vi->num_puntos_ext >= 2) {
        org[0] = vi->puntos_org[0], org[1] = vi->puntos_org[1];
        ext[0] = vi->puntos_ext[0], ext[1] = vi->puntos_ext[1];
    } else {
        org[0] = org[1] = *o;
        ext[0] = ext[1] = *e;
    }
    // side lines along the alignment: A the left one
    punto_t A0 = sentido ? org[0] : ext[1], A1 = sentido ? ext[0] : org[1];
    // With sentido 0 the beam runs against the alignment, so both its ends and its sides change
    // over: the alignment's right line B is then the beam's left face taken backwards, from ext[0]
    // to org[0].
    punto_t B0 = sentido ? org[1] : ext[0], B1 = sentido ? ext[1] : org[0];
    const punto_t &a = lado == RPB_IZQ ? A0 : B0, &b = lado == RPB_IZQ ? A1 : B1;
    double t = 0., d = 0.;
    pie_y_distancia(*punto, a, b, &t, &d);
    const double lejos = lado == RPB_IZQ ? d : -d;
    // Number of the beam within the alignment, counted from 1 and capped at 255 to fit the byte; 0
    // means that vi is not one of its beams.
    uint8_t nviga = 0;
    const uint16_t n = alvi_num_vigas(ali);
    for (uint16_t i = 0; i < n; i++)
        if (alvi_viga(i, ali, s_plantaOp) == vi) nviga = (uint8_t)(i + 1 <= UINT8_MAX ? i + 1 : UINT8_MAX);
    ASERTO_TEXTO(nviga > 0, "nviga <= UCHAR_MAX");
    // The side goes through int8_t into an unsigned byte, so RPB_DER (-1) is kept as 255 and
    // RPB_IZQ as 1. The clearance is the gap to the near edge of the text, as for beams.
    alvi_asigna_rotulo((float)t, (float)(lejos - rpb_altura_alineaciones() / 2.), 0, nviga, (uint8_t)(int8_t)lado,
                       ali);
}

/* ---------------------------------------------------------------- labels under move */

static void contorno_rotulo(vplan_salida_t *salida, const punto_t &c, const punto_t &dir)
{
    if (!hay_pantalla()) return;
    // No text is given, only the box of the stored length and height. Calling it again with the
    // same point and direction erases it, which is why s_rotulo keeps both.
    rpb_dibuja_rotulo(salida, &c, NULL, &dir, s_rotulo.largo, s_rotulo.altura, FALSO, CIERTO, 0.);
}

static void texto_rotulo(vplan_salida_t *salida, const punto_t &c, const punto_t &dir)
{
    if (!hay_pantalla()) return;
    double ang = std::atan2(dir.y, dir.x), cs = dir.x, sn = dir.y;
    // The beam's direction may point left or down, so it is turned for reading first. The outline
    // skips this step because a box turned by half a turn about its centre is the same box.
    rpb_orienta_texto(&ang, &cs, &sn);
    const punto_t d = {cs, sn};
    rpb_dibuja_rotulo(salida, &c, s_rotulo.texto, &d, s_rotulo.largo, s_rotulo.altura, CIERTO, CIERTO, ang);
}

static void olvida_rotulo(void)
{
    s_viga = NULL;
    s_alineacion = NULL;
    s_rotulo.visible = FALSO;
    s_rotulo.viga = NULL;
}

// The beam the label of an alignment follows at p and its direction.
static viga_t *viga_guia(const punto_t &p, punto_t *dir, int *lado, int *sentido, planta_uni_t *pl)
{
    // These values stand for a label that follows its beam's own direction; only an alignment can
    // change the sense, through alvi_viga_cercana.
    int l = 0, s = 1;
    viga_t *vi = NULL;
    if (s_alineacion != NULL) {
        // Called for its effect on the alignment ahead of the search below; the array it returns
        // is not used and is destroyed at once.
        arr_DestruirPunteros(alvi_resuelve_vigas(s_alineacion, pl_vigas(pl), CIERTO), NULL);
        vi = alvi_viga_cercana(&p, &l, &s, s_alineacion, pl);
    } else {
        vi = s_viga;
        const punto_t *o = vi_punto_origen(vi), *e = vi_punto_extremo(vi);
        // The sign of the cross product gives the side: for a beam from (0,0) to (5,0) and a
        // pointer at (2,1) it is 5*1 - 0*2 = 5, so left (1). Zero or less is right, written 255
        // like the side byte of an alignment.
        const double cruz = (e->x - o->x) * (p.y - o->y) - (e->y - o->y) * (p.x - o->x);
        l = cruz > 0. ? 1 : 255;
    }
    if (vi == NULL) return NULL;
    double a = vi_angulo(vi);
    // The beam runs against the alignment, so half a turn makes the direction follow the
    // alignment.
    if (!s) a += M_PI;
    *dir = punto_t{std::cos(a), std::sin(a)};
    if (lado != NULL) *lado = l == 1 ? RPB_IZQ : RPB_DER;
    if (sentido != NULL) *sentido = s;
    return vi;
}

static int mueve_rotulo(vplan_salida_t *salida, char tecla, int evento, planta_uni_t *pl)
{
    auto cancela = [&]() {
        if (s_rotulo.visible) contorno_rotulo(salida, s_rotulo.en, s_rotulo.dirActual);
        texto_rotulo(salida, s_rotulo.centro, s_rotulo.direccion);   // back at its place
        olvida_rotulo();
        s_pideMensaje = CIERTO;
    };
    // Handled before an event is read, since the end of the operation brings no pointer position
    // to wait for.
    if (evento == -1) {
        cancela();
        return -1;
    }
    punto_t p;
    if (!lee_evento(&tecla, &p)) return 0;
    punto_t dir = {1., 0.};
    int lado = RPB_DER, sentido = 1;
    // The guide beam is found before the key is looked at, because both the select button and a
    // plain pointer move need it.
    viga_t *vi = viga_guia(p, &dir, &lado, &sentido, pl);
    if (tecla == CAP_TECLA_ANULAR) {
        sonido_pitido(1);
        cancela();
        return 0;
    }
    if (tecla == CAP_TECLA_SELECCION) {
        // With no beam near there is nothing to store the place against: it beeps and the move
        // goes on with the same label.
        if (vi == NULL) {
            sonido_pitido(2);
            return 0;
        }
        if (s_rotulo.visible) contorno_rotulo(salida, s_rotulo.en, s_rotulo.dirActual);
        texto_rotulo(salida, p, dir);
        pl_asigna_hayCambios(pl, CIERTO);
        // The alignment needs the guide beam with its side and sense, as any of its beams may
        // carry the label. A beam label stays on its own beam, and the storing routine works out
        // the side itself.
        if (s_alineacion != NULL) rpb_asigna_posicion_alineacion(&p, vi, lado, sentido, s_alineacion);
        else rpb_asigna_posicion_viga(&p, s_viga);
        // Comes after the storing, which still reads s_alineacion and s_viga. Clearing them hands
        // the next event back to the main state.
        olvida_rotulo();
        s_pideMensaje = CIERTO;
        return 2;
    }
    // the pointer moved: the outline follows the beam near it
    if (s_rotulo.visible) contorno_rotulo(salida, s_rotulo.en, s_rotulo.dirActual);
    // The old outline has just been erased with the old point and direction; only from here on may
    // those two be overwritten.
    s_rotulo.visible = FALSO;
    if (vi != NULL) {
        // True only on the first move with a beam near, or on coming back after there was none.
        // Repeating it on every move would make the old text blink on and off.
        if (s_rotulo.viga == NULL) texto_rotulo(salida, s_rotulo.centro, s_rotulo.direccion);   // leaves its place
        s_rotulo.en = p;
        s_rotulo.dirActual = dir;
        contorno_rotulo(salida, p, dir);
        s_rotulo.visible = CIERTO;
    } else if (s_rotulo.viga != NULL) {
        texto_rotulo(salida, s_rotulo.centro, s_rotulo.direccion);   // back at its old place
    }
    // Set last, because the branches above compare the new guide beam with that of the previous
    // move.
    s_rotulo.viga = vi;
    return 0;
}

int rpb_mueve_rotulo_alineacion(vplan_salida_t *salida, char tecla, int evento, planta_uni_t *pl)
{
    // Both entry points share one handler; which label moves is decided by s_alineacion and
    // s_viga, set when it was picked, not by the function called.
    return mueve_rotulo(salida, tecla, evento, pl);
}
int rpb_mueve_rotulo_viga(vplan_salida_t *salida, char tecla, int evento, planta_uni_t *pl)
{
    return mueve_rotulo(salida, tecla, evento, pl);
}

/* ---------------------------------------------------------------- the main state */

// Text, label centre and anchor of the picked reference.
static BOOL datos_elegido(const char **texto, punto_t *centro, punto_t *ancla, double *altura)
{
    // The text is not copied: the pointer leads into the record of the column or support and must
    // not be kept once the reference changes. With nothing picked the outputs stay as they were
    // and the result is FALSO.
    if (s_pilar != NULL) {
        *texto = bp_nombre(s_pilar) != NULL ? bp_nombre(s_pilar) : "";
        bp_punto_rotulo(s_pilar, CIERTO, centro);
        *ancla = s_pilar->centro;
        *altura = bp_altura_rotulo();
        return CIERTO;
    }
    if (s_apoyo != NULL) {
        const ref_brochal_t *r = ap_referencia(s_apoyo);
        if (r == NULL) return FALSO;
        *texto = r->texto;
        *centro = r->punto;
        *ancla = *ap_punto(s_apoyo);
        *altura = rpb_altura_brochales();
        return CIERTO;
    }
    return FALSO;
}

static void dibuja_elegido(vplan_salida_t *salida, const punto_t &p, BOOL conTexto)
{
    const char *texto = NULL;
    punto_t c, ancla;
    double h = 0.2;
    if (!datos_elegido(&texto, &c, &ancla, &h)) return;
    // Justification 5 is the middle of the keypad, so p is taken as the centre of the label.
    rpb_dibuja_referencia(salida, s_pilar, texto, &p, 5, conTexto, h, NULL);
}

// Draws the line from the anchor to s_arrastrePunto and the label's box there. The same call draws
// and erases, so callers erase first, then change the point, then draw.
static void goma(vplan_salida_t *salida)
{
    if (!hay_pantalla()) return;
    const char *texto = NULL;
    punto_t c, ancla;
    double h = 0.2;
    if (!datos_elegido(&texto, &c, &ancla, &h)) return;
    rpb_inicia_dibujo_xor(FALSO);
    vplan_salida_t *s = salida_de(salida);
    if (s != NULL) {
        vplan_modo_xor(s, CIERTO);
        vplan_linea(s, ancla.x, ancla.y, s_arrastrePunto.x, s_arrastrePunto.y);
        vplan_modo_xor(s, FALSO);
    }
    greponer();
    // Comes after the line's exclusive-or mode has been closed, since drawing the box opens and
    // closes a mode of its own.
    dibuja_elegido(salida, s_arrastrePunto, FALSO);
}

static void fin_arrastre(vplan_salida_t *salida)
{
    if (!s_arrastre) return;
    // The pick must still be set at this point: both the erasing and the text put back take their
    // data from s_pilar or s_apoyo. Callers clear those afterwards.
    goma(salida);
    const char *texto = NULL;
    punto_t c, ancla;
    double h = 0.2;
    if (datos_elegido(&texto, &c, &ancla, &h)) dibuja_elegido(salida, c, CIERTO);   // back at its place
    s_arrastre = FALSO;
}

static void pide(void)
{
    // No prompt while a reference is picked; the flag stays set, so the prompt appears once the
    // pick has ended.
    if (!s_pideMensaje || s_pilar != NULL || s_apoyo != NULL) return;
    const char *t = tu_texto(s_modoMover ? 75 : 76);
    if (t != NULL) mens_pon_textos(t, NULL, 7, 11);
    s_pideMensaje = FALSO;
}

static void renombra_brochal(vplan_salida_t *salida, apoyo_t *ap)
{
    const ref_brochal_t *r = ap_referencia(ap);
    if (r == NULL) return;
    // Copied before the renaming so that the old text is erased and the new one drawn at the same
    // point, whatever the assignment does to the record.
    const punto_t p = r->punto;
    rpb_dibuja_referencia(salida, NULL, r->texto, &p, 5, CIERTO, rpb_altura_brochales(), NULL);
    // The sequence moves on only when the support accepted the name, so a refusal uses up no
    // reference.
    if (ap_lleva_referencia(ap) && ap_asigna_referencia(s_sigBrochal, ap)) rb_incrementa_referencia(s_sigBrochal, 3);
    else sonido_pitido(2);   // a support that cannot carry one: nothing changes
    const ref_brochal_t *n = ap_referencia(ap);
    if (n != NULL) rpb_dibuja_referencia(salida, NULL, n->texto, &p, 5, CIERTO, rpb_altura_brochales(), NULL);
}

// Finds the nearest item of each kind, keeps the nearest of those and then either renames it at
// once (2) or leaves it set as the item under move (0), so that the following events go to its
// handler.
static int elige(vplan_salida_t *salida, const punto_t &p, planta_uni_t *pl)
{
    bigpilar_t *bp = NULL;
    apoyo_t *ap = NULL;
    double d = DBL_MAX;
    // Columns are searched only in move mode: this operation renames trimmer references,
    // alignments and beam labels, not columns. Panel labels and section marks are left out of
    // renaming in the same way.
    rpb_referencia_mas_cercana(&p, pl_pilares(pl), s_apoyos, &bp, &ap, s_modoMover, &d, pl);
    double dv = DBL_MAX;
    viga_t *vi = rpb_viga_mas_cercana(&p, pl, &dv, !s_modoMover);
    double dp = DBL_MAX;
    panyo_t *pa = s_modoMover ? optrm_panyo_mas_cercano(&p, pl, &dp) : NULL;
    double dal = DBL_MAX;
    aliviga_t *ali = rpb_alineacion_mas_cercana(&p, pl, &dal);
    // a section mark gives its plain distance to its line: squared here
    const double ds = s_modoMover && s_secciones.distancia != NULL && s_secciones.mueve != NULL
                          ? s_secciones.distancia(&p, pl)
                          : -1.;
    enum { NADA, REFERENCIA, SECCION, VIGA, PANYO, ALINEACION } cual = (bp != NULL || ap != NULL) ? REFERENCIA : NADA;
    double mejor = d;
    // A mark 0.25 from the pointer gives 0.0625 and beats a reference whose squared distance is
    // 0.09. All these tests are strict, so at equal distance the earlier kind wins: reference,
    // section, beam, panel, alignment.
    if (ds >= 0. && (cual == NADA || ds * ds < mejor)) cual = SECCION, mejor = ds * ds;
    if (vi != NULL && (cual == NADA || dv < mejor)) cual = VIGA, mejor = dv;
    if (pa != NULL && (cual == NADA || dp < mejor)) cual = PANYO, mejor = dp;
    if (ali != NULL && (cual == NADA || dal < mejor)) cual = ALINEACION, mejor = dal;
    switch (cual) {
    case ALINEACION: {
        array_t *fila = pl_alivigas(pl);
        s_indiceAlineacion = fil_posicion(fila, ali);
        if (!s_modoMover) {
            // The labels have to be erased while the old name is still stored; after the change
            // the same call would draw another text and leave the old one on screen.
            rpb_dibuja_rotulos_alineaciones(salida, pl, FALSO);   // erased
            alvi_asigna_nombre(s_sigAlineacion, ali);
            alvi_incrementa_nombre(s_sigAlineacion, 32);
            rpb_dibuja_rotulos_alineaciones(salida, pl, FALSO);
            pl_asigna_hayCambios(pl, CIERTO);
            return 2;
        }
        s_alineacion = ali;
        double ang = 0., sn = 0., cs = 1.;
        // recolocar is FALSO so that a label already placed is read where it stands; that place
        // serves to erase it when the move starts and to restore it on a cancel.
        rpb_posicion_rotulo_alineacion(ali, s_indiceAlineacion, pl, rpb_altura_alineaciones(), &s_rotulo.centro,
                                       &ang, &s_rotulo.largo, &sn, &cs, s_rotulo.texto, FALSO, NULL);
        s_rotulo.direccion = punto_t{cs, sn};
        s_rotulo.altura = rpb_altura_alineaciones();
        s_rotulo.viga = NULL;
        s_rotulo.visible = FALSO;
        return 0;
    }
    case VIGA: {
        if (!s_modoMover) {
            rpb_dibuja_rotulos_vigas(salida, pl, FALSO, alvi_hay_numeracion(pl));   // erased
            // Every beam picked gets the same text: unlike the reference and alignment names, it
            // has no next value.
            vi_asigna_texto_rotulo(s_textoViga, vi);
            rpb_dibuja_rotulos_vigas(salida, pl, FALSO, alvi_hay_numeracion(pl));
            pl_asigna_hayCambios(pl, CIERTO);
            return 2;
        }
        s_viga = vi;
        double ang = 0., sn = 0., cs = 1.;
        rpb_posicion_rotulo_viga(vi, rpb_altura_vigas(), &s_rotulo.centro, &s_rotulo.largo, &ang, &sn, &cs,
                                 s_rotulo.texto, alvi_hay_numeracion(pl), NULL, CIERTO, pl);
        s_rotulo.direccion = punto_t{cs, sn};
        s_rotulo.altura = rpb_altura_vigas();
        s_rotulo.viga = NULL;
        s_rotulo.visible = FALSO;
        return 0;
    }
    // The select key is passed on so that the panel's own handler starts its move; s_panyo then
    // sends it the following events until it returns nonzero.
    case PANYO: s_panyo = CIERTO; return optrm_mueve_etiqueta(CAP_TECLA_SELECCION, 0, 1, pl);
    case SECCION: {
        s_seccion = CIERTO;
        const int r = s_secciones.mueve(CAP_TECLA_SELECCION, 0, pl);
        // A nonzero answer means that the mark was finished at once, so there is no move to
        // follow.
        if (r != 0) s_seccion = FALSO;
        return r;
    }
    case REFERENCIA:
        s_pilar = bp;
        s_apoyo = ap;
        s_pideMensaje = CIERTO;
        // A renaming needs no second click: it is done here and the pick dropped, so the next
        // select click picks again.
        if (!s_modoMover && ap != NULL) {
            renombra_brochal(salida, ap);
            s_apoyo = NULL;
            pl_asigna_hayCambios(pl, CIERTO);
            return 2;
        }
        return 0;
    default: return 0;
    }
}

int rpb_mueve_referencias(vplan_salida_t *salida, char tecla, int evento, planta_uni_t *pl, array_t *apoyos)
{
    (void)apoyos;
    if (evento == -1) {
        met_fin_mensaje();
        s_pideMensaje = CIERTO;
        // Before the picks are cleared, because putting the dragged text back needs them.
        fin_arrastre(salida);
        s_pilar = NULL;
        s_apoyo = NULL;
        if (s_dialogo != NULL) dlg_LiberaDlog(s_dialogo);
        s_dialogo = NULL;
        return -1;
    }
    pide();
    punto_t p;
    if (!lee_evento(&tecla, &p)) return 0;
    const BOOL elegido = s_pilar != NULL || s_apoyo != NULL;
    // Any key other than the two buttons counts as a pointer move, and it matters only while a
    // reference is picked.
    if (tecla != CAP_TECLA_SELECCION && tecla != CAP_TECLA_ANULAR) {   // the pointer moved
        if (!elegido) return 0;
        // The text stays at its place until the pointer first moves; there it is erased and the
        // rubber line takes over.
        if (!s_arrastre) {
            const char *texto = NULL;
            punto_t c, ancla;
            double h = 0.2;
            if (datos_elegido(&texto, &c, &ancla, &h)) dibuja_elegido(salida, c, CIERTO);   // erased at its place
            s_arrastre = CIERTO;
            s_arrastrePunto = p;
            goma(salida);
        } else if (!p_igual(&p, &s_arrastrePunto)) {
            goma(salida);
            s_arrastrePunto = p;
            goma(salida);
        }
        return 0;
    }
    if (tecla == CAP_TECLA_SELECCION) {
        pl_asigna_hayCambios(pl, CIERTO);
        sonido_pitido(0);
        if (!elegido) return elige(salida, p, pl);
        // Exactly one of two things is on screen now, the rubber line or, when the pointer never
        // moved, the text at its old place; that one is erased before the new place is stored.
        if (s_arrastre) goma(salida);
        else {
            const char *texto = NULL;
            punto_t c, ancla;
            double h = 0.2;
            if (datos_elegido(&texto, &c, &ancla, &h)) dibuja_elegido(salida, c, CIERTO);   // erased at its place
        }
        s_arrastre = FALSO;
        if (s_apoyo != NULL) {
            // The 0 marks the reference as placed by the user, so the automatic placement leaves
            // it alone unless all are placed again.
            ap_asigna_punto_referencia(&p, s_apoyo, 0);
        } else {
            float w = 0.f, h = 0.f;
            // The size comes from the last column label drawn, so it has to be read after the
            // drawing just above and before any other reference is drawn.
            rpb_ultimo_tamanyo(&w, &h);
            bp_coloca_rotulo(p_crea(p.x, p.y), s_pilar, FALSO, w, h);
        }
        const char *texto = NULL;
        punto_t c, ancla;
        double h = 0.2;
        // The data are read again so that the text appears where the record now puts it, which is
        // what a later call must erase.
        if (datos_elegido(&texto, &c, &ancla, &h)) dibuja_elegido(salida, c, CIERTO);
        s_pilar = NULL;
        s_apoyo = NULL;
        s_pideMensaje = CIERTO;
        return 2;
    }
    // the second button
    sonido_pitido(1);
    // During a drag the second button only cancels the move. The options open when nothing is
    // being dragged, and a reference picked but not yet moved is dropped as well.
    if (s_arrastre) {
        fin_arrastre(salida);
    } else {
        if (s_dialogo == NULL) s_dialogo = rpb_crea_dialogo_opciones();
        rpb_dialogo_opciones(salida, s_dialogo, pl);
    }
    s_pilar = NULL;
    s_apoyo = NULL;
    return 0;
}

/* ---------------------------------------------------------------- options dialog */

static int16_t item_recolocar(qdlog dlg, qitem, qevt)
{
    rpb_habilita_recolocar(dlg);
    return 1;
}
static int16_t item_boton(qdlog, qitem it, qevt)
{
    rpb_pulsa_boton_opciones(dlg_GetIdItem(it));
    // Both buttons end the dialog with 1, an accepted result, so the fields are read and applied
    // before the button's own action runs.
    dlg_TerminaDlog(1);
    return 1;
}

// Turns the item into the action: 13 gives 1, renumber the trimmer references; 12 gives 2, place
// the marked kinds again; anything else gives 0, no action.
void rpb_pulsa_boton_opciones(int item) { s_botonDialogo = item == 13 ? 1 : (item == 12 ? 2 : 0); }

void rpb_habilita_recolocar(qdlog dlg)
{
    BOOL alguno = FALSO;
    // Items 6 to 11 are the kinds that can be placed again; button 12 is enabled only while at
    // least one of them is marked.
    for (int16_t id = 6; id <= 11; id++) alguno = alguno || dlg_ItemMarcado(dlg_GetItem(dlg, id));
    dlg_HabilitaItem(dlg_GetItem(dlg, 12), alguno);
}

void rpb_nombre_base_por_defecto(char *texto, size_t tam)
{
    const char *m = msg_texto(TU_CATALOGO_UNIDIR, 190);
    // The base name is the catalogue's text followed by 1, cut to tam. When the catalogue has no
    // such message the name is just "1".
    snprintf(texto, tam, "%s1", m != NULL ? m : "");
}

struct dialogo_t *rpb_crea_dialogo_opciones(void)
{
    qdlog dlg = res_LeeDialogo(RPB_RECURSOS, RPB_DIALOGO_OPCIONES, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) return NULL;
    dlg_HabilitaItem(dlg_GetItem(dlg, 18), FALSO);
    for (int16_t id = 6; id <= 11; id++) dlg_SetFuncItem(dlg_GetItem(dlg, id), item_recolocar);
    for (int16_t id : {12, 13}) dlg_SetFuncItem(dlg_GetItem(dlg, id), item_boton);
    return dlg;
}

static void texto_item(qdlog dlg, int16_t id, const char *t) { dlg_SetTextoItem(dlg, dlg_GetItem(dlg, id), t); }
static const char *lee_item(qdlog dlg, int16_t id)
{
    const char *t = dlg_GetTextoItem(dlg_GetItem(dlg, id));
    return t != NULL ? t : "";
}

// Fills the dialog from the current state, runs it and, if accepted, applies the modes and names
// first, then the options that change what is drawn, and last the action of the button used.
int16_t rpb_dialogo_opciones(vplan_salida_t *salida, qdlog dlg, planta_uni_t *pl)
{
    if (dlg == NULL || pl == NULL) return 0;
    // Cleared on every run, or an acceptance without a button would repeat the action of the
    // previous run.
    s_botonDialogo = 0;
    dlg_MarcaRadioId(dlg, s_modoMover ? 0 : 1);
    texto_item(dlg, 2, s_sigBrochal);
    char base[ALVI_MAX_NOMBRE];
    const char *propia = pl_baseRotulosAlineaciones(pl);
    if (propia != NULL && propia[0] != '\0') snprintf(base, sizeof base, "%s", propia);
    else rpb_nombre_base_por_defecto(base, sizeof base);
    texto_item(dlg, 3, base);
    texto_item(dlg, 4, s_sigAlineacion);
    texto_item(dlg, 5, s_textoViga);
    dlg_MarcaItem(dlg_GetItem(dlg, 19), rpb_con_plantas());
    dlg_MarcaItem(dlg_GetItem(dlg, 20), optrm_simbolos_en_pantalla());
    rpb_habilita_recolocar(dlg);
    const int16_t r = dlg_EjecutaDlog(dlg);
    // Nothing has been changed up to here, so leaving the dialog unaccepted keeps the mode, the
    // names and the options.
    if (r <= 0) return r;
    pl_asigna_hayCambios(pl, CIERTO);
    s_modoMover = dlg_RadioMarcado(dlg, 1) == 0 ? CIERTO : FALSO;
    // Cut to the room of the destination: "A123" is kept as "A12".
    snprintf(s_sigBrochal, sizeof s_sigBrochal, "%.3s", lee_item(dlg, 2));
    snprintf(s_sigAlineacion, sizeof s_sigAlineacion, "%.31s", lee_item(dlg, 4));
    snprintf(s_textoViga, sizeof s_textoViga, "%.35s", lee_item(dlg, 5));
    char nueva[ALVI_MAX_NOMBRE], defecto[ALVI_MAX_NOMBRE];
    snprintf(nueva, sizeof nueva, "%.31s", lee_item(dlg, 3));
    rpb_nombre_base_por_defecto(defecto, sizeof defecto);
    // A base equal to the default is stored as none. The dialog shows the default for a floor
    // without one, so accepting it untouched must not turn it into the floor's own name.
    if (nueva[0] == '\0' || strcmp(nueva, defecto) == 0) nueva[0] = '\0';
    const char *antes = pl_baseRotulosAlineaciones(pl);
    if (strcmp(nueva, antes != NULL ? antes : "") != 0) {
        rpb_dibuja_rotulos_alineaciones(salida, pl, FALSO);   // erased
        pl_asigna_baseRotulosAlineaciones(nueva[0] != '\0' ? nueva : NULL, pl);
        array_t *fila = pl_alivigas(pl);
        for (int i = 1; fila != NULL && i <= fil_componentes(fila); i++)
            alvi_rotulo_automatico((aliviga_t *)fil_componente(fila, i));
        rpb_dibuja_rotulos_alineaciones(salida, pl, FALSO);
    }
    const BOOL conPlantas = dlg_ItemMarcado(dlg_GetItem(dlg, 19));
    // The column texts depend on this option, so they are erased with the old value and drawn with
    // the new one; changing it first would leave the old texts on screen.
    if (conPlantas != rpb_con_plantas()) {
        rpb_dibuja_referencias_pilares(salida, pl_pilares(pl), pl);
        rpb_pon_con_plantas(conPlantas);
        rpb_dibuja_referencias_pilares(salida, pl_pilares(pl), pl);
    }
    optrm_pon_simbolos_en_pantalla(dlg_ItemMarcado(dlg_GetItem(dlg, 20)));
    if (s_botonDialogo == 1 && s_apoyos != NULL) {   // renumber the trimmer references
        // All of them from the session's running reference (never behind
        // the floor's own next one), which goes on past them; supports of
        // one skew encounter keep sharing theirs.
        rpb_dibuja_referencias_brochales(salida, s_apoyos, pl_vigas(pl));
        rb_base_planta(pl, vdefRefBase);
        rb_numera_apoyos_fila(s_apoyos, CIERTO);
        rpb_dibuja_referencias_brochales(salida, s_apoyos, pl_vigas(pl));
    } else if (s_botonDialogo == 2) {   // re-place the kinds marked
        if (dlg_ItemMarcado(dlg_GetItem(dlg, 6))) {
            rpb_dibuja_referencias_pilares(salida, pl_pilares(pl), pl);
            // todas is CIERTO, so references placed by the user are placed again too. Drawing is
            // left to the erase and draw pair around the call.
            rpb_coloca_referencias_pilares(salida, pl, CIERTO, FALSO, rpb_nunca_centrar());
            rpb_dibuja_referencias_pilares(salida, pl_pilares(pl), pl);
        }
        if (dlg_ItemMarcado(dlg_GetItem(dlg, 7)) && s_apoyos != NULL) {
            rpb_dibuja_referencias_brochales(salida, s_apoyos, pl_vigas(pl));
            rpb_coloca_referencias_brochales(salida, s_apoyos, CIERTO);
            rpb_dibuja_referencias_brochales(salida, s_apoyos, pl_vigas(pl));
        }
        if (dlg_ItemMarcado(dlg_GetItem(dlg, 8))) {
            rpb_dibuja_rotulos_vigas(salida, pl, FALSO, alvi_hay_numeracion(pl));
            // Only the marks change here. The new places are worked out by the drawing that
            // follows, which places automatic labels as it goes.
            for (nodo_lista_t *n = l_primero(pl_vigas(pl)); n != NULL; n = l_siguiente(n, pl_vigas(pl)))
                vi_asigna_rotulo_automatico(1, (viga_t *)l_dato(n));
            rpb_dibuja_rotulos_vigas(salida, pl, FALSO, alvi_hay_numeracion(pl));
        }
        if (dlg_ItemMarcado(dlg_GetItem(dlg, 9))) {
            rpb_dibuja_rotulos_alineaciones(salida, pl, FALSO);
            array_t *fila = pl_alivigas(pl);
            for (int i = 1; fila != NULL && i <= fil_componentes(fila); i++)
                alvi_asigna_rotulo_automatico(1, (aliviga_t *)fil_componente(fila, i));
            rpb_dibuja_rotulos_alineaciones(salida, pl, FALSO);
        }
        const BOOL uni = dlg_ItemMarcado(dlg_GetItem(dlg, 10)), otros = dlg_ItemMarcado(dlg_GetItem(dlg, 11));
        if (uni || otros) {
            optrm_dibuja_etiquetas(pl, FALSO);
            for (nodo_lista_t *n = l_primero(pl_panyos(pl)); n != NULL; n = l_siguiente(n, pl_panyos(pl))) {
                panyo_t *pa = (panyo_t *)l_dato(n);
                // Item 10 covers the one-way panels and item 11 all the others. Both coordinates
                // go to 0 between the erasing and the drawing, so the old labels are removed from
                // where they stood.
                if ((pa_unidir(pa) && uni) || (!pa_unidir(pa) && otros)) pa->pos_texto[0] = pa->pos_texto[1] = 0;
            }
            optrm_dibuja_etiquetas(pl, FALSO);
        }
    }
    return r;
}

/* ---------------------------------------------------------------- the handler */

int rpb_operacion_referencias(char c, int evento, planta_uni_t *pl)
{
    if (pl == NULL) return 0;
    s_plantaOp = pl;
    vplan_salida_t *salida = vplan_salida_actual();
    // Built once for each run and kept, so that the supports drawn, picked and erased come from
    // the same row.
    if (s_apoyos == NULL) s_apoyos = rpb_apoyos_brochales(pl);
    if (evento == -1) {
        // Must come before ls_redibuja below: with it cleared the layer of references draws
        // nothing, and the floor is redrawn without them.
        s_iniciadas = FALSO;
        // Whatever move is under way gets the end event, so its own handler can drop its state;
        // with none, the main state ends and frees its dialog.
        if (s_alineacion != NULL) mueve_rotulo(salida, c, -1, pl);
        else if (s_viga != NULL) mueve_rotulo(salida, c, -1, pl);
        else if (s_seccion) s_secciones.mueve(c, -1, pl), s_seccion = FALSO;
        else if (s_panyo) optrm_mueve_etiqueta(c, -1, 1, pl), s_panyo = FALSO;
        else rpb_mueve_referencias(salida, c, -1, pl, s_apoyos);
        if (hay_pantalla()) ls_redibuja();
        arr_DestruirSiExiste(s_apoyos);
        s_apoyos = NULL;
        s_primerDibujo = CIERTO;
        return 0;
    }
    // Only automatic references are placed here, and only once for each run, before the first
    // drawing. Placing them again later would move texts already on screen and they could no
    // longer be erased.
    if (!s_iniciadas) {
        rpb_coloca_referencias_pilares(salida, pl, FALSO, FALSO, rpb_nunca_centrar());
        rpb_coloca_referencias_brochales(salida, s_apoyos, FALSO);
        s_iniciadas = CIERTO;
    }
    if (s_primerDibujo) {
        rpb_dibuja_referencias(salida, NULL, s_apoyos, pl);
        s_primerDibujo = FALSO;
    }
    // Each event goes to one handler: a move under way keeps receiving events until it clears its
    // own state or answers nonzero, and only then does the main state see them again.
    if (s_alineacion != NULL || s_viga != NULL) mueve_rotulo(salida, c, evento, pl);
    else if (s_seccion) {
        if (s_secciones.mueve(c, evento, pl) != 0) s_seccion = FALSO;
    } else if (s_panyo) {
        const int r = optrm_mueve_etiqueta(c, evento, 1, pl);
        if (r != 0) s_panyo = FALSO;
    } else
        rpb_mueve_referencias(salida, c, evento, pl, s_apoyos);
    // The results of the states are used only here to end a move; the menu gets 0 for every event.
    return 0;
}

void rpb_reinicia_operacion(void)
{
    // Puts back the run's state and the names to their first values. The section marks registered
    // in s_secciones stay, as they belong to another operation.
    s_iniciadas = FALSO;
    s_primerDibujo = CIERTO;
    arr_DestruirSiExiste(s_apoyos);
    s_apoyos = NULL;
    s_pilar = NULL;
    s_apoyo = NULL;
    olvida_rotulo();
    s_panyo = FALSO;
    s_seccion = FALSO;
    s_arrastre = FALSO;
    s_pideMensaje = CIERTO;
    s_modoMover = CIERTO;
    snprintf(s_sigBrochal, sizeof s_sigBrochal, "A1");
    snprintf(s_sigAlineacion, sizeof s_sigAlineacion, "P1");
    s_textoViga[0] = '\0';
    if (s_dialogo != NULL) dlg_LiberaDlog(s_dialogo);
    s_dialogo = NULL;
}

int dib_op_referencias_pilares(char tecla, int opcion, void *planta)
{
    // Adapts the operation to a caller that passes the floor as an untyped pointer, which must be
    // a planta_uni_t or NULL; with NULL the handler does nothing.
    return rpb_operacion_referencias(tecla, opcion, static_cast<planta_uni_t *>(planta));
}
