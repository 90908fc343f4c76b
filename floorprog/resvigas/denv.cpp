// denv.cpp - the envelope view of beam, joist and hollow-core alignments (denv.h).
#include "denv.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#include <algorithm>

#include "aliforj.h"
#include "alialvpl.h"
#include "aliviga.h"
#include "array.h"
#include "atrib.h"
#include "avi.h"
#include "bucledlg.h"
#include "convers.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "denvest.h"
#include "escalas.h"
#include "fila.h"
#include "fpe.h"
#include "lectarm.h"
#include "menutext.h"
#include "obramsg.h"
#include "opcentor.h"
#include "planta.h"
#include "plantarm.h"
#include "primitiv.h"
#include "rcpopc.h"
#include "recurgen.h"
#include "utildlg.h"
#include "refmens.h"
#include "sonido.h"
#include "vdefobra.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkdgen.h"
#include "velkmsg.h"
#include "viga.h"
#include "vigageo.h"
#include "vikpixel.h"
#include "vplan.h"
#include "vplan_primitivas.h"
#include "vplmetr.h"
#include "zonas.h"

// Runs the envelope view as a selection option. denv_opcion_envolventes wraps the floor, group and
// kind, and hands the on_* callbacks to the option environment. A pick first clears the old view
// through denv_termina. It then finds the nearest alignment, has denv_calcula_estaciones fill the
// shared station set read through E(), and draws with denv_dibuja. Pointer movement looks up the
// nearest station and moves the values box. What goes down in exclusive-or comes off by drawing it
// again, so the stations, selection and settings must stay unchanged until denv_termina has run.
#define MODULO_FUENTE "denv"
#define TIPO_DATOS "struct denv_datos_opcion_t *"
// Tolerance for lengths and abscissas, also used on the difference of squared distances in
// denv_estacion_mas_cercana.
#define EPS 0.00005
#define MSG_NO_COINCIDE "#2960#"
#define DENV_UNIDAD_FUERZA 6    // forces of the results, in the unit system's unit
#define DENV_UNIDAD_MOMENTO 7   // and their moments

namespace {

const int16_t COLORES[DENV_FAMILIAS] = {12, 13, 9, 3, 15, 14};

// Scale 0.5, moments and shears on, torsions off, box and labels on. denv_reinicia repeats these
// values, so the two must be changed together.
denv_opciones_t s_opc = {0.5, {1, 1, 1, 1, 0, 0}, 1, 1};
int16_t s_opciones_aceptadas = 0;

// At most one of aliSel and s_alineacion_forjado_sel may be set: denv_distancia_apoyo asserts it,
// and both are cleared by denv_termina before each pick.
aliviga_t *aliSel = NULL;
static planta_uni_t *s_planta_sel = NULL;   // the floor aliSel was picked on
const ali_forj_t *s_alineacion_forjado_sel = NULL;
array_t *s_alineaciones_forjado = NULL;   // alivta_t *, kinds 0 and 2
int32_t s_tipo_alineaciones = -1;         // the kind that took them
int16_t s_envolventes_activas = 0;
BOOL s_hay_punto_cursor = FALSO;
punto_t s_punto_cursor = {0, 0};
int32_t s_estacion_cursor = 0;

// The values box on screen, to be erased exactly as drawn.
struct caja_t {
    // Tells borra_caja whether there is a marker line to take off; drawing the line again without
    // one on screen would leave a stray line.
    BOOL mostrada;
    int n;
    char lineas[4][96];
    const char *punteros[5];   // the lines as the reference texts hold them
    punto_t ancla, p1, p2, puntero;
} s_caja = {};

const denv_estaciones_t &E() { return *denv_estaciones(); }
// Both counts are needed: stations are grouped in pieces of DENV_ESTACIONES_TRAMO, and the
// direction and support flag are held per piece.
BOOL hay_estaciones(void) { return E().num_estaciones > 0 && E().numInt > 0; }
BOOL hay_pantalla(void) { return d_XSIZE() > 0; }

/* ---------------------------------------------------------------- drawing primitives */

punto_t a_pixels(const punto_t &p)
{
    double x = p.x, y = p.y;
    esc_PuntoAPixelsReal(&x, &y);
    return punto_t{x, y};
}

void linea(const punto_t &a, const punto_t &b)
{
    const punto_t p = a_pixels(a), q = a_pixels(b);
    // The pixel row is turned over, since the plan's y grows upwards and the device's rows grow
    // downwards: y 0 lands on row d_YSIZE() - 1.
    d_linea_clip(p.x, d_YSIZE() - 1 - p.y, q.x, d_YSIZE() - 1 - q.y);
}

// Saves the graphic state, so each call needs one greponer after the drawing. With fewer than 3
// colours the family colours cannot be told apart, and everything is drawn with colour 7 in
// exclusive-or.
void atributos(int16_t color)
{
    gguardar();
    ggrosor(0);
    if (d_NCOLORES() < 3) {
        gcolor(7);
        gmodo_xor();
    } else {
        gcolor(color);
        gmodo_normal();
    }
    d_ClipPantalla();
}

void atributos_xor(int16_t color)
{
    atributos(color);
    // Set after atributos, which would otherwise leave normal mode on a colour screen and make the
    // second drawing unable to erase the first.
    gmodo_xor();
}

/* ---------------------------------------------------------------- the curves and labels */

void dibuja_curva(int f)
{
    atributos(COLORES[f]);
    const denv_estaciones_t &e = E();
    if (!e.ejes.empty()) {
        punto_t c = a_pixels(e.ejes[0]);
        vikp_circulo(&c, 3);
    }
    for (int32_t k = 0; k < e.numInt; k++) {
        // Over a support piece only the two moment curves are drawn. The test relies on the shear
        // and torsion families being numbered after the moments.
        if (e.apoyo[(size_t)k] == 1 && f >= DENV_Q_MENOS) continue;
        punto_t a;
        // Stations count from 1: piece k holds k * DENV_ESTACIONES_TRAMO + 1 up to (k + 1) *
        // DENV_ESTACIONES_TRAMO. Each piece starts afresh from its own first point, so no line
        // joins the values on the two sides of a boundary.
        denv_punto_curva(k * DENV_ESTACIONES_TRAMO + 1, e.xs[(size_t)k], e.ys[(size_t)k], f, &a);
        for (int i = 1; i < DENV_ESTACIONES_TRAMO; i++) {
            punto_t b;
            denv_punto_curva(k * DENV_ESTACIONES_TRAMO + i + 1, e.xs[(size_t)k], e.ys[(size_t)k], f, &b);
            linea(a, b);
            a = b;
        }
    }
    greponer();
}

// The unit system's name of a kind of value ("" while the names are not loaded).
std::string texto_unidad(unsigned short tipo)
{
    // A NULL name becomes an empty string, because std::string cannot be built from NULL.
    const char *u = conv_texto_unidad(tipo);
    return u != NULL ? u : "";
}

// A value of family f as the unit system shows it (shears forces, the rest moments).
double en_unidades(int f, double v)
{
    const BOOL fuerza = f == DENV_Q_MENOS || f == DENV_Q_MAS;
    return conv_convierte(1, fuerza ? DENV_UNIDAD_FUERZA : DENV_UNIDAD_MOMENTO, v);
}

// Piece (0-based) of station s.
int32_t pieza(int32_t s) { return (s - 1) / DENV_ESTACIONES_TRAMO; }

// Draws one zone's extreme as a cross on the curve and its value beside it. Everything is worked
// out again from the station and the settings, which is what lets a second call with the same
// settings fall on the same pixels.
void dibuja_maximo(vplan_salida_t *salida, int f, const denv_zona_t *z)
{
    const int32_t s = z->estacion_extremo;
    if (s < 1 || s > E().num_estaciones) return;
    atributos_xor(COLORES[f]);
    double v = denv_valor(s, f);
    // Moments are stored with the sign opposite to the one shown; denv_lineas_cursor turns them in
    // the same way, so label and box agree.
    if (f == DENV_M_MENOS || f == DENV_M_MAS) v = -v;
    char t[32];
    snprintf(t, sizeof t, "%.2f", en_unidades(f, v));
    const int32_t k = pieza(s);
    const punto_t A = E().ejes[(size_t)s - 1];
    punto_t C;
    denv_punto_curva(s, E().xs[(size_t)k], E().ys[(size_t)k], f, &C);
    // Unit direction from the axis to the curve. Where the two points coincide it stays
    // horizontal, which avoids dividing by a zero length.
    double dx = 1.0, dy = 0.0;
    if (!(std::fabs(C.x - A.x) <= EPS && std::fabs(C.y - A.y) <= EPS)) {
        const double l = std::hypot(C.x - A.x, C.y - A.y);
        dx = (C.x - A.x) / l, dy = (C.y - A.y) / l;
    }
    // Two arms of 0.2 plan units to each side, one along the offset direction and one across it.
    linea(punto_t{C.x - 0.2 * dx, C.y - 0.2 * dy}, punto_t{C.x + 0.2 * dx, C.y + 0.2 * dy});
    linea(punto_t{C.x - 0.2 * dy, C.y + 0.2 * dx}, punto_t{C.x + 0.2 * dy, C.y - 0.2 * dx});
    // The text starts 0.1 further out and 0.1 to the left of that direction. For a curve straight
    // above its axis, dx = 0 and dy = 1, it starts at (C.x - 0.1, C.y + 0.1).
    const punto_t m{C.x + 0.1 * dx - 0.1 * dy, C.y + 0.1 * dy + 0.1 * dx};
    const BOOL positivo = f == DENV_M_MENOS || f == DENV_Q_MAS || f == DENV_T_MAS;
    if (salida == NULL) salida = vplan_salida_actual();
    // on the screen never below its standard text, which the bitmap fonts
    // can draw (lower, a text goes down as a filled box)
    double alto = 0.2, ancho = 0.16, h = 0, w = 0;
    if (salida != NULL && vplan_salida(salida) == SALIDA_PANTALLA && vplan_metricas_texto(salida, &h, &w) && h > alto)
        alto = h, ancho = w;
    if (salida != NULL) vplan_texto(salida, t, m.x, m.y, (BYTE)(positivo ? 15 : 13), alto, ancho, 1.0, 0.0, 0);
    greponer();
}

void dibuja_maximos(vplan_salida_t *salida)
{
    // Draws the labels on one call and removes them on the next, so valores_maximos, the family
    // flags and the scale must not change in between. Extremes under 0.005, measured before the
    // unit conversion, are left out on both calls.
    if (!s_opc.valores_maximos) return;
    for (int f = 0; f < DENV_FAMILIAS; f++) {
        if (!s_opc.familias[f]) continue;
        for (const denv_zona_t *z : E().zonas[f])
            if (std::fabs(z->extremo) >= 0.005) dibuja_maximo(salida, f, z);
    }
}

void resalta_igualaciones(planta_uni_t *planta)
{
    // Called from denv_dibuja when the view goes up and again from denv_termina when it goes down.
    // Alignments with id 0 are skipped.
    if (aliSel != NULL && planta != NULL && alvi_id(aliSel) != 0 && pl_alivigas(planta) != NULL)
        avi_dibuja_igualaciones(1, alvi_id(aliSel), planta, 1);
}

/* ---------------------------------------------------------------- the values box */

// The marker line of the box, drawn or erased (the same exclusive-or line).
void pinta_marca(const caja_t &c)
{
    atributos_xor(12);
    linea(c.p2, c.p1);
    greponer();
}

// The box's lines at its anchor, as the environment's reference texts (which
// keep the address of the lines until they are removed).
void muestra_textos(caja_t &c)
{
    // The addresses are taken here from the box being shown, which must therefore be the lasting
    // s_caja and not a local copy. The list ends with NULL, hence five pointers for four lines.
    for (int i = 0; i < c.n; i++) c.punteros[i] = c.lineas[i];
    c.punteros[c.n] = NULL;
    rf_muestra_mensaje(c.punteros, &c.ancla, &c.puntero);
}

void borra_caja(void)
{
    // The flag makes a repeated call harmless; a second pass would draw the exclusive-or marker
    // again instead of removing it.
    if (!s_caja.mostrada) return;
    rf_borra_todos();
    if (hay_pantalla()) pinta_marca(s_caja);
    s_caja.mostrada = FALSO;
}

// Squared distance, enough for comparing which point is nearer and without a square root.
double d2(const punto_t &a, const punto_t &b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }

}  // namespace

void denv_rotulo_cursor(const punto_t *pp, int32_t s, BOOL borrar)
{
    if (pp == NULL) return;
    const punto_t &p = *pp;
    if (!s_opc.valores_cursor) return;
    if (borrar) {
        borra_caja();
        return;
    }
    // The old box goes first, while s_caja still holds the ends of the marker line that is on
    // screen.
    borra_caja();
    caja_t c = {};
    c.n = denv_lineas_cursor(s, c.lineas, &c.p2, &c.p1);
    if (c.n == 0) return;
    const punto_t A = E().ejes[(size_t)s - 1];
    // The anchor is the nearest to the pointer of the negative end, the axis point and the
    // positive end. If the pointer has a perpendicular foot on the marker line, that foot replaces
    // it.
    const punto_t *cand[3] = {&c.p2, &A, &c.p1};
    c.ancla = *cand[0];
    for (int i = 1; i < 3; i++)
        if (d2(p, *cand[i]) < d2(p, c.ancla)) c.ancla = *cand[i];
    // With both ends at one point there is no segment to project on, and the choice among the
    // three points stands.
    if (!p_igual(&c.p2, &c.p1)) {
        punto_t *pie = p_pie_normal_segmento(&p, &c.p2, &c.p1);
        if (pie != NULL) {
            c.ancla = *pie;
            // The foot comes back as an allocated point that has to be released here once copied.
            p_libera(pie);
        }
    }
    c.mostrada = CIERTO;
    c.puntero = p;
    // Stored before anything is drawn: the reference texts keep pointers into s_caja, and c
    // disappears on return.
    s_caja = c;
    if (hay_pantalla()) {
        pinta_marca(s_caja);
        muestra_textos(s_caja);
    }
}

namespace {

void libera_alineaciones_forjado(void)
{
    // Only the row read from the group's file (kind 0) belongs to the view and is freed. The row
    // of kind 2 comes from the reinforcement mode's floor record and is merely let go.
    if (s_alineaciones_forjado != NULL && s_tipo_alineaciones == DIBENVVI_ENVOLVENTES_VIGUETAS_DESDE_ENTR_VIGAS)
        pla_libera_alivtas(s_alineaciones_forjado);
    s_alineaciones_forjado = NULL;
    s_tipo_alineaciones = -1;
}

/* ---------------------------------------------------------------- picking */

double distancia_segmento(const punto_t &p, const punto_t &a, const punto_t &b)
{
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    // Position of the foot along the segment, 0 at a and 1 at b, then held within those limits.
    // From (0,0) to (4,0) with p at (6,0), t is 1.5, becomes 1, and the distance is 2. A segment
    // of no length is measured as the point a.
    double t = l2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2 : 0.0;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
}

// The alignment of a row (alivta_t or alineacion_alveoplaca_t) nearest p.
const ali_forj_t *mas_cercana(array_t *fila, BOOL viguetas, const punto_t &p)
{
    const ali_forj_t *mejor = NULL;
    double dmin = 0;
    // joist alignments: a 1-based row; hollow-core ones: a pointer array
    const uint32_t n = fila == NULL ? 0 : viguetas ? (uint32_t)fil_componentes(fila) : arr_GetNumElementos(fila);
    for (uint32_t i = 0; i < n; i++) {
        void *e = viguetas ? fil_componente(fila, (int)i + 1) : arr_GetPuntero(fila, i);
        if (e == NULL) continue;
        const ali_forj_t *a =
            viguetas ? static_cast<alivta_t *>(e)->ali_forjado : &static_cast<alineacion_alveoplaca_t *>(e)->ali_forjado;
        if (a == NULL) continue;
        const double d = distancia_segmento(p, a->origen, a->extremo);
        // The strict comparison keeps the earlier alignment when two are equally near.
        if (mejor == NULL || d < dmin) mejor = a, dmin = d;
    }
    return mejor;
}

denv_datos_opcion_t *datos_de(void *datos)
{
    // The type tag must be the one given to dgen_crea in denv_opcion_envolventes.
    return datos != NULL ? static_cast<denv_datos_opcion_t *>(dgen_datos(static_cast<dgen_t *>(datos), TIPO_DATOS))
                         : NULL;
}

// A floor record of the joist-floor reinforcement mode, for kind 2.
plantarm_t *plantarm_de(const denv_datos_opcion_t *d) { return reinterpret_cast<plantarm_t *>(d->planta); }

// The force files are opened before the settings dialog and closed in on_fin. Refusing the dialog
// ends the option before the view is marked active.
void on_inicio(rcpOpc *rcp, vplan_salida_t *, void *datos, void *)
{
    denv_datos_opcion_t *d = datos_de(datos);
    if (d == NULL) return;
    fpe_abre(&vdefObra, "rb", FALSO, FALSO);
    if (!denv_dialogo_opciones(d->tipo_envolventes)) {
        rcpopc_Finalizar(rcp);
        return;
    }
    s_envolventes_activas = 1;
    if (d->tipo_envolventes == DIBENVVI_ENVOLVENTES_VIGAS && d->planta != NULL && pl_rehacer_alivigas(d->planta) &&
        pl_alivigas(d->planta) != NULL && arr_GetNumElementos(pl_alivigas(d->planta)) > 0)
        avi_rehacer_alineaciones(d->planta, 0);
}

int16_t on_fin(rcpOpc *, vplan_salida_t *salida, void *datos, void *)
{
    denv_datos_opcion_t *d = datos_de(datos);
    s_envolventes_activas = 0;
    // For kind 2 the planta field really holds a plantarm_t, so NULL is passed and it is not used
    // as a floor. No floor is needed then, because no beam alignment can be shown.
    denv_termina(salida, d != NULL && d->tipo_envolventes != DIBENVVI_ENVOLVENTES_VIGUETAS_DESDE_ARM_FORJ ? d->planta
                                                                                                       : NULL);
    libera_alineaciones_forjado();
    fpe_cierra(FALSO);
    return 1;
}

void muestra_forjado(vplan_salida_t *salida, const ali_forj_t *a)
{
    // A pick that finds no alignment only beeps; the previous view has already been removed by
    // on_seleccionar.
    if (a == NULL) {
        sonido_pitido(2);
        return;
    }
    denv_selecciona_ali_forj(salida, a);
}

void on_seleccionar(rcpOpc *, vplan_salida_t *salida, void *datos, void *, const punto_t *punto)
{
    denv_datos_opcion_t *d = datos_de(datos);
    if (d == NULL || punto == NULL) return;
    const BOOL de_forjado = d->tipo_envolventes == DIBENVVI_ENVOLVENTES_VIGUETAS_DESDE_ARM_FORJ;
    // The old view comes off before the new stations replace those its labels were drawn from.
    denv_termina(salida, de_forjado ? NULL : d->planta);
    switch (d->tipo_envolventes) {
    case DIBENVVI_ENVOLVENTES_VIGAS: {
        viga_t *vi = d->planta != NULL ? vi_viga_mas_cercana(punto, pl_vigas(d->planta), 0) : NULL;
        // A beam of type VMURO_OBRA is refused unless ep2_hay_enprueba answers yes. A beam that
        // has no alignment is passed over without a beep.
        if (vi == NULL || (vi_tipo(vi) == VMURO_OBRA && !ep2_hay_enprueba())) sonido_pitido(2);
        else if (vi_aliviga(vi) != NULL) denv_selecciona_aliviga(salida, (aliviga_t *)vi_aliviga(vi), d->planta);
        break;
    }
    case DIBENVVI_ENVOLVENTES_ALVEOPLACAS:
        muestra_forjado(salida, d->planta != NULL ? mas_cercana(pl_alineaciones_alveoplacas(d->planta), FALSO, *punto)
                                                  : NULL);
        break;
    case DIBENVVI_ENVOLVENTES_VIGUETAS_DESDE_ENTR_VIGAS:
    case DIBENVVI_ENVOLVENTES_VIGUETAS_DESDE_ARM_FORJ:
        // The row is fetched on the first pick and kept for the following ones, until on_fin or a
        // refused dialog in on_boton2 lets it go. If nothing was obtained it stays NULL and the
        // next pick tries again.
        if (s_alineaciones_forjado == NULL) {
            if (d->tipo_envolventes == DIBENVVI_ENVOLVENTES_VIGUETAS_DESDE_ENTR_VIGAS) {
                if (lectarm_existe_fichero(d->nGrupo)) s_alineaciones_forjado = lectarm_lee_alineaciones(d->nGrupo);
            } else {
                s_alineaciones_forjado = pla_alivtas(plantarm_de(d));
            }
            s_tipo_alineaciones = d->tipo_envolventes;
        }
        muestra_forjado(salida, mas_cercana(s_alineaciones_forjado, CIERTO, *punto));
        break;
    default:
        ERROR_INTERNO();
    }
    // Forgets the last pointer position, so that the next movement callback builds a box even if
    // the pointer has not moved.
    s_hay_punto_cursor = FALSO;
}

int16_t on_boton2(rcpOpc *, vplan_salida_t *salida, void *datos, void *)
{
    denv_datos_opcion_t *d = datos_de(datos);
    if (d == NULL) return 1;
    // The view is taken down before the dialog can alter the scale or the flags; afterwards the
    // labels would be redrawn elsewhere and the old ones left behind. Accepting returns 0 and the
    // option goes on ready for another pick; refusing returns 1.
    denv_termina(salida, d->tipo_envolventes == DIBENVVI_ENVOLVENTES_VIGUETAS_DESDE_ARM_FORJ ? NULL : d->planta);
    if (denv_dialogo_opciones(d->tipo_envolventes)) return 0;
    libera_alineaciones_forjado();
    return 1;
}

// The pointer's image callback: the values box follows the pointer.
void on_movimiento(void *, void *, vplan_salida_t *, const punto_t *p, int16_t borrar)
{
    if (borrar || p == NULL) return;
    // Once the pointer leaves zone 1 the box is removed and the station forgotten, so coming back
    // shows it anew.
    if (menu_zona_pulsacion() != 1) {
        if (s_caja.mostrada) denv_rotulo_cursor(p, s_estacion_cursor, CIERTO);
        s_estacion_cursor = 0;
        s_hay_punto_cursor = FALSO;
        return;
    }
    if (hay_estaciones() && (!s_hay_punto_cursor || !p_igual(p, &s_punto_cursor))) {
        const int32_t s = denv_estacion_mas_cercana(p);
        // The box changes only when the nearest station does. Moving from station 7 to 8 erases
        // the box of 7 and draws that of 8; moving about nearest to 7 leaves it alone, without
        // flicker.
        if (s_caja.mostrada && s != s_estacion_cursor) denv_rotulo_cursor(p, s_estacion_cursor, CIERTO);
        if (!s_caja.mostrada || s != s_estacion_cursor) denv_rotulo_cursor(p, s, FALSO);
        s_estacion_cursor = s;
    }
    s_hay_punto_cursor = hay_estaciones();
    if (s_hay_punto_cursor) s_punto_cursor = *p;
}

/* ---------------------------------------------------------------- dialog 212 */

int16_t func_item_escala(qdlog d, qitem it, qevt)
{
    // Puts the typed scale back in its five-character form. Text that atof cannot read becomes 0.
    const char *t = dlg_GetTextoItem(it);
    char b[16];
    denv_formato_escala(t != NULL ? atof(t) : 0.0, b, sizeof b);
    dlg_SetTextoItem(d, it, b);
    return 0;
}

}  // namespace

/* ---------------------------------------------------------------- settings */

denv_opciones_t *denv_opciones(void) { return &s_opc; }
int16_t denv_opciones_aceptadas(void) { return s_opciones_aceptadas; }
const aliviga_t *denv_aliviga_mostrada(void) { return aliSel; }
const ali_forj_t *denv_ali_forj_mostrada(void) { return s_alineacion_forjado_sel; }
int32_t denv_estacion_cursor(void) { return s_estacion_cursor; }
BOOL denv_activas(void) { return s_envolventes_activas != 0; }

// Clears the state without drawing, so a view still on screen is not erased. Any owned row of
// alignments is freed through libera_alineaciones_forjado, which needs the kind still recorded.
void denv_reinicia(void)
{
    s_opc = denv_opciones_t{0.5, {1, 1, 1, 1, 0, 0}, 1, 1};
    s_opciones_aceptadas = 0;
    aliSel = NULL;
    s_planta_sel = NULL;
    s_alineacion_forjado_sel = NULL;
    libera_alineaciones_forjado();
    s_envolventes_activas = 0;
    s_hay_punto_cursor = FALSO;
    s_estacion_cursor = 0;
    s_caja = caja_t{};
    denv_libera_estaciones();
}

void denv_formato_escala(double v, char *t, size_t tam)
{
    if (t == NULL || tam == 0) return;
    if (v >= 1000) v = 999.999;
    if (v <= -100) v = -99.999;
    char b[32];
    // Decimals shrink as the whole part grows, to keep to five characters: 0.5 gives 0.500, 12.5
    // gives 12.50, -5 gives -5.00 and -25 gives -25.0.
    if (v >= 10 || (v > -10 && v < 0)) snprintf(b, sizeof b, "%5.2f", v);
    else if (v >= 0) snprintf(b, sizeof b, "%5.3f", v);
    else snprintf(b, sizeof b, "%5.1f", v);
    // Cuts what does not fit, without rounding again: 123.456 prints as 123.46 and is shown as
    // 123.4.
    b[5] = '\0';
    snprintf(t, tam, "%s", b);
}

BOOL denv_dialogo_opciones(int32_t tipo)
{
    qdlog d = res_LeeDialogo(DENV_RECURSOS, DENV_DIALOGO_OPCIONES, -2);
    if (d == NULL) return FALSO;
    // Item 16 is the highest number used below, so finding it serves as the check that the
    // resource has the expected layout.
    if (dlg_GetItem(d, 16) == NULL) {
        ERROR_INTERNO();   // a resource of another layout
        dlg_LiberaDlog(d);
        return FALSO;
    }
    // Position in this table equals the check box's item number. It serves both to fill the dialog
    // and to read it back, so its order must follow the dialog's.
    uint8_t *marcas[8] = {&s_opc.familias[0], &s_opc.familias[1], &s_opc.familias[2], &s_opc.familias[3],
                          &s_opc.familias[4], &s_opc.familias[5], &s_opc.valores_cursor, &s_opc.valores_maximos};
    for (int16_t i = 0; i < 8; i++) dlg_MarcaItem(dlg_GetItem(d, i), *marcas[i] != 0);
    char b[16];
    denv_formato_escala(s_opc.escala, b, sizeof b);
    qitem escala = dlg_GetItem(d, 8);
    dlg_SetTextoItem(d, escala, b);
    dlg_SetFuncItem(escala, func_item_escala);
    dlg_SetTextoItem(d, dlg_GetItem(d, 11), (texto_unidad(DENV_UNIDAD_FUERZA) + " x m").c_str());
    qitem nota = dlg_GetItem(d, 16);
    if (tipo == DIBENVVI_ENVOLVENTES_VIGAS) dlg_OcultaItem(d, nota);
    else {
        // the note on joists or hollow-core slabs takes the buttons' row: the
        // buttons go one row below it, the dialog grows to hold them
        char *t = msg_expande(tipo == DIBENVVI_ENVOLVENTES_ALVEOPLACAS ? "#1784#" : "#1783#");
        dlg_SetTextoItem(d, nota, t);
        msg_libera(t);
        dlg_ColocaItemDebajo(d, dlg_GetItem(d, 9), nota, 1);
        dlg_ColocaItemDebajo(d, dlg_GetItem(d, 10), nota, 1);
        int16_t w = 0, h = 0, at = 0;
        dlg_TamanyoDlog(d, &w, &h, &at, FALSO);
        dlg_DimensionaDlog(d, NULL, w, h, at);
    }
    // The settings are written only on acceptance; refusing leaves the earlier ones in force. The
    // items must be read before the dialog is released.
    const BOOL aceptado = dlg_EjecutaDlog(d) == 1;
    if (aceptado) {
        for (int16_t i = 0; i < 8; i++) *marcas[i] = dlg_ItemMarcado(dlg_GetItem(d, i)) ? 1 : 0;
        const char *t = dlg_GetTextoItem(escala);
        s_opc.escala = t != NULL ? atof(t) : s_opc.escala;
        s_opciones_aceptadas = 1;
    }
    dlg_LiberaDlog(d);
    return aceptado;
}

/* ---------------------------------------------------------------- geometry */

void denv_punto_curva(int32_t s, double coseno, double seno, int f, punto_t *punto)
{
    if (punto == NULL) return;
    // A station out of range gives the origin and not an error, so callers check the station where
    // that matters.
    if (s < 1 || s > (int32_t)E().ejes.size()) {
        *punto = punto_t{0, 0};
        return;
    }
    const punto_t &a = E().ejes[(size_t)s - 1];
    const double v = denv_valor(s, f) * s_opc.escala;
    // The offset runs along (-seno, coseno), the left normal of the piece. On a horizontal piece
    // (coseno 1, seno 0) a value of 2 at scale 0.5 puts the point 1 unit above the axis; a
    // negative value falls below it.
    punto->x = a.x - seno * v;
    punto->y = a.y + coseno * v;
}

// Distance along the alignment from the support before the station, or -1 when there is none;
// denv_lineas_cursor then leaves out the X line.
double denv_distancia_apoyo(int32_t s)
{
    if (s < 1 || s > E().num_estaciones) return -1;
    const double a = E().abscisa[(size_t)s - 1];
    if (s_alineacion_forjado_sel != NULL) {
        ASERTO_TEXTO(!aliSel, "!aliSel");
        const ali_forj_t *ali = s_alineacion_forjado_sel;
        // One piece per element plus a support piece before, between and after them: 2 elements
        // make 5 pieces.
        ASERTO_TEXTO(E().numInt == ali->num_elementos * 2 + 1, "numInt == num_elementos * 2 + 1");
        // There is one more axis than elements, hence the <=. The first axis beyond the station
        // closes its span: with axes at 0, 4 and 9, abscissa 6 stops at 9 and gives 6 - 4 = 2.
        // Before the first axis, or from the last one on, the answer is -1.
        for (uint16_t k = 0; ali->eje_entrebarras_m != NULL && k <= ali->num_elementos; k++)
            if (a < ali->eje_entrebarras_m[k]) return k > 0 ? a - ali->eje_entrebarras_m[k - 1] : -1;
        return -1;
    }
    if (aliSel == NULL) return -1;
    // The beam alignment's supports: the middle of each support piece and
    // the alignment's ends where no support piece lies.
    std::vector<double> b;
    // Pieces 0 to 5, a support from 5 to 5.4, and 5.4 to 10 give the points 0, 5.2 and 10.
    // Abscissa 7 then lies 1.8 from its support.
    const denv_estaciones_t &e = E();
    for (int32_t k = 0; k < e.numInt; k++) {
        const double x0 = e.abscisa[(size_t)k * DENV_ESTACIONES_TRAMO],
                     x1 = e.abscisa[(size_t)k * DENV_ESTACIONES_TRAMO + DENV_ESTACIONES_TRAMO - 1];
        if (e.apoyo[(size_t)k] == 1) b.push_back((x0 + x1) / 2);
        else if (k == 0) b.push_back(x0);
        if (k == e.numInt - 1 && e.apoyo[(size_t)k] != 1) b.push_back(x1);
    }
    // Two points are needed to make a span. Stations in the outer half of an end support fall
    // outside the first or last point and get -1 too.
    if (b.size() < 2) return -1;
    const size_t n = b.size() - 1;
    if (a + EPS < b[0] || b[n] < a - EPS) return -1;
    // A station within EPS of an inner support counts as being on it and belongs to the following
    // span, so the result can be 0 or a hair below. That is why the X line is tested against -EPS.
    for (size_t k = 1; k < n; k++)
        if (a + EPS < b[k]) return a - b[k - 1];
    // No inner support lies beyond the station, so it is in the last span.
    return a - b[n - 1];
}

int32_t denv_estacion_mas_cercana(const punto_t *p)
{
    const denv_estaciones_t &e = E();
    // Guards against an axis list shorter than the station count; 0 means no station, as stations
    // count from 1.
    const int32_t n = std::min<int32_t>(e.num_estaciones, (int32_t)e.ejes.size());
    if (p == NULL || n <= 0) return 0;
    auto dist = [&](int32_t s) {
        const float dx = (float)(e.ejes[(size_t)s - 1].x - p->x), dy = (float)(e.ejes[(size_t)s - 1].y - p->y);
        return dx * dx + dy * dy;
    };
    int32_t mejor = 1;
    float dmin = dist(1);
    // Equal distances keep the lower station, which at a piece boundary is the last one of the
    // earlier piece. The step after the loop may move on to its twin, and requires a further
    // station so that the segment it projects on exists.
    for (int32_t s = 2; s <= n; s++) {
        const float d = dist(s);
        if (d < dmin) mejor = s, dmin = d;
    }
    // At a piece boundary two stations share the point: the next one wins
    // when the pointer projects onto its following segment.
    if (mejor + 1 < n && std::fabs(dist(mejor + 1) - dmin) <= EPS &&
        p_normal_corta(p, &e.ejes[(size_t)mejor], &e.ejes[(size_t)mejor + 1]))
        mejor++;
    return mejor;
}

int denv_lineas_cursor(int32_t s, char lineas[4][96], punto_t *P2, punto_t *P1)
{
    // Returns 0 lines, leaving the marker ends untouched, for a station out of range;
    // denv_rotulo_cursor then shows no box.
    if (s < 1 || s > E().num_estaciones || s > (int32_t)E().ejes.size()) return 0;
    const int32_t k = pieza(s);
    const double c = E().xs[(size_t)k], sn = E().ys[(size_t)k];
    const BOOL apoyo = E().apoyo[(size_t)k] == 1;
    const punto_t A = E().ejes[(size_t)s - 1];
    *P1 = *P2 = A;
    // Largest non-negative and most negative values so far among the families switched on; P1 and
    // P2 follow them, so the marker spans the outermost curves. With M- stored as 3 and Q+ as 5,
    // P1 goes first to the M- curve and then to the Q+ one. Stored values are compared, since one
    // scale draws them all.
    double pos = 0, neg = 0;
    const std::string fuerza = texto_unidad(DENV_UNIDAD_FUERZA), momento = texto_unidad(DENV_UNIDAD_MOMENTO);
    int n = 0;
    auto v = [&](int f) { return (double)denv_valor(s, f); };
    auto curva = [&](int f) {
        punto_t q;
        denv_punto_curva(s, c, sn, f, &q);
        return q;
    };
    char b[48];
    const uint8_t *F = s_opc.familias;
    if (F[DENV_M_MENOS] || F[DENV_M_MAS]) {
        std::string l;
        if (F[DENV_M_MENOS]) {
            snprintf(b, sizeof b, "M-=%.2f ", -en_unidades(DENV_M_MENOS, v(DENV_M_MENOS)));
            l += b;
            if (v(DENV_M_MENOS) >= 0) *P1 = curva(DENV_M_MENOS), pos = v(DENV_M_MENOS);
        }
        if (F[DENV_M_MAS]) {
            snprintf(b, sizeof b, "M+=%.2f ", -en_unidades(DENV_M_MAS, v(DENV_M_MAS)));
            l += b;
            if (v(DENV_M_MAS) < 0) *P2 = curva(DENV_M_MAS), neg = v(DENV_M_MAS);
        }
        snprintf(lineas[n++], 96, "%s%s", l.c_str(), momento.c_str());
    }
    // First the shears, then the torsions, both left out over a support as in dibuja_curva. Each
    // positive family must be numbered right after its negative one.
    for (int par = 0; par < 2 && !apoyo; par++) {
        const int fm = par == 0 ? DENV_Q_MENOS : DENV_T_MENOS, fp = fm + 1;
        if (!F[fm] && !F[fp]) continue;
        std::string l;
        if (F[fm]) {
            snprintf(b, sizeof b, "%s=%.2f ", par == 0 ? "Q-" : "T-", en_unidades(fm, v(fm)));
            l += b;
            if (v(fm) < 0 && v(fm) < neg) *P2 = curva(fm), neg = v(fm);
        }
        if (F[fp]) {
            snprintf(b, sizeof b, "%s=%.2f ", par == 0 ? "Q+" : "T+", en_unidades(fp, v(fp)));
            l += b;
            if (v(fp) >= 0 && v(fp) > pos) *P1 = curva(fp), pos = v(fp);
        }
        snprintf(lineas[n++], 96, "%s%s", l.c_str(), (par == 0 ? fuerza : momento).c_str());
    }
    const double X = denv_distancia_apoyo(s);
    if (X > -EPS) snprintf(lineas[n++], 96, "X = %.3f m", X);
    // Moments, shears, torsions and distance make at most 4 lines, the size of the caller's array.
    ASERTO_TEXTO(n < 5, "linea < 5");
    return n;
}

/* ---------------------------------------------------------------- the view */

void denv_dibuja(vplan_salida_t *salida, planta_uni_t *planta)
{
    // Nothing is drawn without a selection, stations or a screen. The labels go last; calling this
    // again without repainting the floor would take them off instead of renewing them.
    if ((aliSel == NULL && s_alineacion_forjado_sel == NULL) || !hay_estaciones() || !hay_pantalla()) return;
    if (aliSel != NULL) {
        if (planta == NULL) planta = s_planta_sel;   // a redraw hook that has no floor to give
        ASERTO_TEXTO(planta != NULL, "!s_alineacion_forjado_sel && pl");
        resalta_igualaciones(planta);
    }
    for (int f = 0; f < DENV_FAMILIAS; f++)
        if (s_opc.familias[f]) dibuja_curva(f);
    // For alignments of element type 1 the axis itself is also drawn, from origin to end.
    if (s_alineacion_forjado_sel != NULL && s_alineacion_forjado_sel->tipo_elementos == 1) {
        atributos(15);
        linea(s_alineacion_forjado_sel->origen, s_alineacion_forjado_sel->extremo);
        greponer();
    }
    dibuja_maximos(salida);
}

void denv_redibuja(void) { denv_dibuja(vplan_salida_actual(), s_planta_sel); }

void denv_termina(vplan_salida_t *salida, planta_uni_t *planta)
{
    // Without stations nothing was drawn, and only the selection is cleared. Otherwise the box,
    // the highlight and the labels are taken off while the stations and aliSel they depend on
    // still exist, and only then are the stations released.
    if (E().num_estaciones > 0) {
        borra_caja();
        s_hay_punto_cursor = FALSO;
        if (aliSel != NULL) {
            ASERTO_TEXTO(planta != NULL, "pl");
            if (hay_pantalla()) resalta_igualaciones(planta);
        }
        s_estacion_cursor = 0;
        if (hay_pantalla()) dibuja_maximos(salida);
        denv_libera_estaciones();
    }
    aliSel = NULL;
    s_planta_sel = NULL;
    s_alineacion_forjado_sel = NULL;
}

static void avisa_no_coincide(void)
{
    if (denv_no_coincide()) di_DlogInfo(MSG_NO_COINCIDE);
}

void denv_selecciona_aliviga(vplan_salida_t *salida, aliviga_t *alvi, planta_uni_t *planta)
{
    sonido_pitido(0);
    // The selection is recorded even when no stations result, and the warning of results that do
    // not match is given before any drawing. The caller must already have ended the previous view.
    const BOOL hay = denv_calcula_estaciones(alvi, NULL);
    aliSel = alvi;
    s_planta_sel = planta;
    avisa_no_coincide();
    if (hay) denv_dibuja(salida, planta);
}

void denv_selecciona_ali_forj(vplan_salida_t *salida, const ali_forj_t *ali)
{
    sonido_pitido(0);
    const BOOL hay = denv_calcula_estaciones(NULL, ali);
    // Counterpart of denv_selecciona_aliviga, with the same need for the earlier view to be ended
    // first; aliSel must be NULL by now.
    s_alineacion_forjado_sel = ali;
    avisa_no_coincide();
    if (hay) denv_dibuja(salida, NULL);
}

int denv_opcion_envolventes(vplan_salida_t *salida, char tecla, int numop, planta_uni_t *planta, uint16_t nGrupo,
                            int32_t tipo)
{
    ASERTO_TEXTO(tipo == DIBENVVI_ENVOLVENTES_VIGUETAS_DESDE_ENTR_VIGAS || tipo == DIBENVVI_ENVOLVENTES_VIGAS ||
                     tipo == DIBENVVI_ENVOLVENTES_VIGUETAS_DESDE_ARM_FORJ || tipo == DIBENVVI_ENVOLVENTES_ALVEOPLACAS,
                 "tipo_envolventes == DIBENVVI_ENVOLVENTES_VIGUETAS_DESDE_ENTR_VIGAS || tipo_envolventes == "
                 "DIBENVVI_ENVOLVENTES_VIGAS || tipo_envolventes == DIBENVVI_ENVOLVENTES_VIGUETAS_DESDE_ARM_FORJ || "
                 "tipo_envolventes == DIBENVVI_ENVOLVENTES_ALVEOPLACAS");
    // Built afresh for each event and released before returning. What has to last between events
    // lives in the file's static variables.
    denv_datos_opcion_t datos = {planta, nGrupo, tipo};
    dgen_t *d = dgen_crea(&datos, TIPO_DATOS);
    const int r = opcsel_opcion_seleccion(salida, tecla, numop, d, on_inicio, on_fin, on_seleccionar, on_boton2,
                                          on_movimiento, NULL, NULL, NULL);
    dgen_libera(&d);
    return r;
}

int denv_opc_envolventes_forjado(char tecla, int numop, void *plantarm)
{
    plantarm_t *pla = static_cast<plantarm_t *>(plantarm);
    // The floor record travels in the planta field under another type; plantarm_de turns it back
    // for kind 2. Code handling this kind must not use that field as a planta_uni_t.
    return denv_opcion_envolventes(vplan_salida_actual(), tecla, numop, reinterpret_cast<planta_uni_t *>(pla),
                                   pla != NULL ? pla_nGrupo(pla) : 0, DIBENVVI_ENVOLVENTES_VIGUETAS_DESDE_ARM_FORJ);
}
