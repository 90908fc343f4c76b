// ovi.cpp - inclined beams: current data, dialog and menu option (ovi.h).
#define MODULO_FUENTE "ovi (UNIDIR)"

#include "ovi.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "acciones.h"
#include "apoyo.h"
#include "atrib.h"
#include "bucledlg.h"
#include "calc2.h"
#include "datmater.h"
#include "dbvi.h"
#include "dibplant.h"
#include "dlginfo.h"
#include "entestad.h"
#include "entrprol.h"
#include "escalas.h"
#include "herram.h"
#include "linestat.h"
#include "mc.h"
#include "mensajes.h"
#include "obra.h"
#include "obragrup.h"
#include "obramat.h"
#include "ope.h"
#include "planta.h"
#include "primitiv.h"
#include "recurgen.h"
#include "rotulos.h"
#include "sonido.h"
#include "textuni.h"
#include "trozovig.h"
#include "undoredo.h"
#include "utildlg.h"
#include "vdefobra.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "plantesp.h"
#include "viga.h"
#include "vplan.h"

// Data taken by new beams and by operation 2: groups 1 to 2, and 25 x 25 cm until something else
// is accepted or copied from a beam.
static ovi_datos_t s_actual = {1, 2, 25, 25, {}};
// Tells an untouched load table from one the user has emptied: once set, tabla_inicial does not
// bring the default load back.
static BOOL s_tabla_creada = FALSO;
// The dialog edits this copy; s_actual changes in dvi_acepta, so leaving without accepting loses
// nothing there.
static ovi_datos_t s_trabajo;
static int16_t s_eleccion = 0;          // operation chosen in the dialog

// 0 means none, and the next call of the handler opens the dialog. 1 enters a beam, 2 to 4 work on
// a selection (change, delete, copy its data), 5 shows information and 6 moves one end.
static int16_t s_operacion = 0;
static ovi_dialogo_t s_dialogo = NULL;
// Owned copies: the fixed end of the beam being entered or moved, and the free end of the band on
// screen. s_ultimo is NULL exactly when no band is drawn, which tells the code whether there is
// one to erase.
static punto_t *s_primero = NULL, *s_ultimo = NULL;
static uint16_t s_apoyo_primero = 0;
// Borrowed from the beam list, not owned; NULL outside a move.
static viga_incl_t *s_viiMoviendoExtremo = NULL;
static BOOL s_banda_primera = FALSO;    // the band has replaced the moving beam's image
// Borrowed pointers. A beam freed while it is in here must be taken out before anything draws the
// selection again.
static std::vector<viga_incl_t *> s_seleccion;
static BOOL s_hay_seleccion = FALSO;    // a selection list exists
// FALSO makes the next ovi_opera_seleccion start with an empty list.
static BOOL s_seleccionando = FALSO;
static BOOL s_pedir_mensaje = CIERTO;
static std::string s_rotulo;            // the data label on screen
// In pixels. The label is erased by drawing it again, so the place has to be kept along with the
// text.
static punto_t s_rotulo_en = {0, 0};

static void tabla_inicial(void)
{
    if (s_tabla_creada) return;
    s_tabla_creada = CIERTO;
    s_actual.cargas.clear();
    s_actual.cargas.push_back(carga_incl_t{2, 1, 1000, 50, 125, 90});
}

ovi_datos_t *ovi_datos_actuales(void) { return &s_actual; }

void ovi_reinicia(void)
{
    // Back to the starting data without touching the screen: a band, highlight or label still
    // drawn is forgotten, not erased. The replacement dialog set by ovi_pon_dialogo stays.
    s_actual.grIni = 1;
    s_actual.grFin = 2;
    s_actual.ancho = s_actual.canto = 25;
    s_actual.cargas.clear();
    s_tabla_creada = FALSO;
    s_trabajo = ovi_datos_t{};
    s_eleccion = s_operacion = 0;
    if (s_primero != NULL) p_libera(s_primero);
    if (s_ultimo != NULL) p_libera(s_ultimo);
    s_primero = s_ultimo = NULL;
    s_apoyo_primero = 0;
    s_viiMoviendoExtremo = NULL;
    s_banda_primera = FALSO;
    s_seleccion.clear();
    s_hay_seleccion = s_seleccionando = FALSO;
    s_pedir_mensaje = CIERTO;
    s_rotulo.clear();
}

array_t *ovi_copia_cargas(const ovi_datos_t *d)
{
    // A new array with its own block for each load; the caller releases both with
    // ovi_libera_cargas. NULL data gives an empty array, not NULL.
    array_t *a = arr_Crear(0, elem_PUNTERO, 0);
    if (d == NULL) return a;
    for (const carga_incl_t &c : d->cargas) {
        carga_incl_t *n = (carga_incl_t *)malloc(sizeof *n);
        if (n == NULL) continue;
        *n = c;
        arr_AnyadirPuntero(a, n);
    }
    return a;
}

void ovi_libera_cargas(array_t *cargas)
{
    if (cargas == NULL) return;
    // The blocks go before the array that holds them, and the slots are cleared so that
    // arr_Destruir meets no freed pointer.
    for (uint32_t i = 0; i < arr_GetNumElementos(cargas); i++) {
        free(arr_GetPuntero(cargas, i));
        arr_SetPuntero(cargas, i, NULL);
    }
    arr_Destruir(cargas);
}

// ---------------------------------------------------------------- the dialog's rules

ovi_datos_t *dvi_trabajo(void) { return &s_trabajo; }
int16_t dvi_eleccion(void) { return s_eleccion; }
void dvi_pon_eleccion(int16_t operacion) { s_eleccion = operacion; }

void dvi_prepara(void)
{
    // The default load has to be in s_actual before the copy below, or the first dialog would open
    // with an empty table.
    tabla_inicial();
    s_eleccion = 0;
    s_trabajo = s_actual;
}

void dvi_acepta(void)
{
    // The data are taken over here, while the chosen operation stays in s_eleccion for the caller
    // to read with dvi_eleccion.
    s_actual.grIni = s_trabajo.grIni;
    s_actual.grFin = s_trabajo.grFin;
    s_actual.ancho = s_trabajo.ancho;
    s_actual.canto = s_trabajo.canto;
    s_actual.cargas = s_trabajo.cargas;
}

static BOOL grupo_valido(int n)
{
    // A group qualifies when it holds exactly one floor. The range is tested first, so a negative
    // number never reaches the unsigned cast.
    return n >= 0 && n <= vdefObra.numGrupos && obra_numplantas_grupo(&vdefObra, (uint16_t)n) == 1;
}

int16_t dvi_item_dato(int16_t item, int n)
{
    // Items 1 and 2 are width and depth, 3 and 4 the start and end group. The answer is the value
    // the field must show: the number typed, the limit it was brought to, or the old group after a
    // beep when the new one is refused.
    double cantoMin = 0, anchoMin = 0, losa = 0;
    switch (item) {
    case 1:
    case 2: {
        vdef_dimensiones_minimas(FALSO, &cantoMin, &anchoMin, &losa);
        // The small subtraction absorbs rounding noise: a minimum of 25.00003 gives 25, while 25.4
        // still goes up to 26.
        const int minimo = (int)ceil((item == 1 ? anchoMin : cantoMin) - 0.00005);   // already cm
        if (n < minimo) n = minimo;
        if (n > 500) n = 500;
        (item == 1 ? s_trabajo.ancho : s_trabajo.canto) = (int16_t)n;
        return (int16_t)n;
    }
    case 3:
        if (!grupo_valido(n)) {
            sonido_pitido(SONIDO_INFORMACION);
            return s_trabajo.grIni;
        }
        s_trabajo.grIni = (int16_t)n;
        // The start group may not pass the end group, so the other one is dragged along: groups 1
        // and 3 with 5 typed here become 5 and 5. Item 4 does the same downwards.
        if (s_trabajo.grFin < s_trabajo.grIni) s_trabajo.grFin = s_trabajo.grIni;
        return s_trabajo.grIni;
    case 4:
        if (!grupo_valido(n)) {
            sonido_pitido(SONIDO_INFORMACION);
            return s_trabajo.grFin;
        }
        s_trabajo.grFin = (int16_t)n;
        if (s_trabajo.grIni > s_trabajo.grFin) s_trabajo.grIni = s_trabajo.grFin;
        return s_trabajo.grFin;
    default: return 0;
    }
}

void dvi_celda(int16_t lin, int16_t col, char *buffer, size_t tam)
{
    // A row out of range, a row of type 0 or an unknown column leaves an empty string, so the
    // caller can print the buffer without a test.
    if (buffer == NULL || tam == 0) return;
    buffer[0] = '\0';
    if (lin < 0 || (size_t)lin >= s_trabajo.cargas.size()) return;
    const carga_incl_t &c = s_trabajo.cargas[(size_t)lin];
    if (c.tipo == 0) return;
    switch (col) {
    case 0: snprintf(buffer, tam, "%4d", c.tipo); break;
    case 1: snprintf(buffer, tam, "%3d", c.hipotesis); break;
    case 2:
        // Values are stored in hundredths. In unit system 2 they are multiplied by 9.81 and
        // rounded to one decimal: 1000 shows as 98.1, and as 10.00 otherwise. dvi_cambia_celda
        // does the inverse.
        if (Internacional.sistema_unidades == 2)
            snprintf(buffer, tam, "%5.1f", floor(c.valor / 100. * 9.81 * 10. + 0.5) / 10.);
        else
            snprintf(buffer, tam, "%5.2f", c.valor / 100.);
        break;
    case 3:
        // Type 1 uses no distance, type 2 the first one and types from 3 both, so unused cells
        // show blanks. The editing code refuses the same cells.
        if (c.tipo == 1) snprintf(buffer, tam, "     ");
        else snprintf(buffer, tam, "%5.2f", c.distancia1 / 100.);
        break;
    case 4:
        if (c.tipo <= 2) snprintf(buffer, tam, "     ");
        else snprintf(buffer, tam, "%5.2f", c.distancia2 / 100.);
        break;
    case 5: snprintf(buffer, tam, "%3d", c.angulo); break;
    default: break;
    }
}

static BOOL lee_numero(const char *texto, double *v)
{
    // The whole text must be the number, trailing spaces aside: "12 " is read, "12a" and an empty
    // text are refused, and *v is then left untouched.
    if (texto == NULL) return FALSO;
    char *fin = NULL;
    const double x = strtod(texto, &fin);
    if (fin == texto) return FALSO;
    while (*fin == ' ') fin++;
    if (*fin != '\0') return FALSO;
    *v = x;
    return CIERTO;
}

static BOOL lee_entero(const char *texto, int *n)
{
    double v;
    // "2.0" passes as 2 and "2.5" is refused, rather than cut to 2.
    if (!lee_numero(texto, &v) || v != floor(v)) return FALSO;
    *n = (int)v;
    return CIERTO;
}

// To the nearest hundredth; 0.29 gives 29 although 0.29 * 100 falls just short of it. Callers
// limit v to 99.99, so the result is at most 9999 and fits the type.
static int16_t centesimas(double v) { return (int16_t)floor(v * 100. + 0.5); }

BOOL dvi_cambia_celda(int16_t lin, int16_t col, const char *texto)
{
    // Every test comes before the assignment it guards, so FALSO means that the row is unchanged.
    if (lin < 0 || (size_t)lin >= s_trabajo.cargas.size()) return FALSO;
    carga_incl_t &c = s_trabajo.cargas[(size_t)lin];
    int n = 0;
    double v = 0;
    // Without a list of load cases the count is 0 and any typed case number is refused.
    const int numCCE = vdefObra.asigCCE != NULL ? vdefObra.asigCCE->numCCE : 0;
    switch (col) {
    case 0:
        if (!lee_entero(texto, &n) || n < 1 || n > 5 || n == c.tipo) return FALSO;
        // From type 3 the second distance must lie beyond the first, but lower types do not keep
        // that order. It is restored when the change starts from or ends in a type under 3:
        // distances 50 and 0 become 50 and 51.
        if ((c.tipo < 3 || n < 3) && c.distancia2 <= c.distancia1) c.distancia2 = (int16_t)(c.distancia1 + 1);
        c.tipo = (BYTE)n;
        return CIERTO;
    case 1:
        if (!lee_entero(texto, &n) || n < 1 || n > numCCE) return FALSO;
        c.hipotesis = (BYTE)n;
        return CIERTO;
    case 2:
        if (!lee_numero(texto, &v)) return FALSO;
        if (Internacional.sistema_unidades == 2) v /= 9.81;
        // The limit applies to the stored unit, after the division, so in system 2 the user can
        // type up to about 980.9.
        if (v < 0 || v > 99.99) return FALSO;
        c.valor = centesimas(v);
        return CIERTO;
    case 3:
        if (c.tipo < 2 || !lee_numero(texto, &v) || v < 0 || v > 99.99) return FALSO;
        c.distancia1 = centesimas(v);
        // The second distance is pushed ahead of the first: with 1.25 stored there, typing 2.00
        // here makes it 2.01.
        if (c.tipo >= 3 && v >= c.distancia2 / 100.) c.distancia2 = (int16_t)(c.distancia1 + 1);
        return CIERTO;
    case 4:
        if (c.tipo < 3 || !lee_numero(texto, &v) || v < 0 || v > 99.99) return FALSO;
        // A second distance not beyond the first is corrected, not refused: 0.30 typed against a
        // first distance of 0.50 is stored as 51.
        c.distancia2 = v > c.distancia1 / 100. ? centesimas(v) : (int16_t)(c.distancia1 + 1);
        return CIERTO;
    case 5:
        if (!lee_entero(texto, &n) || n < 0 || n > 360) return FALSO;
        c.angulo = (int16_t)n;
        return CIERTO;
    default: return FALSO;
    }
}

void dvi_anyade_fila(void) { s_trabajo.cargas.push_back(carga_incl_t{1, 1, 0, 0, 0, 0}); }

void dvi_borra_fila(int16_t lin)
{
    if (lin < 0 || (size_t)lin >= s_trabajo.cargas.size()) return;
    s_trabajo.cargas.erase(s_trabajo.cargas.begin() + lin);
}

// ---------------------------------------------------------------- helpers of the option

static uint16_t grupo_de(const planta_uni_t *pl) { return pl != NULL ? (uint16_t)pl_nGrupo_planta(pl) : 0; }

static BOOL toca(const viga_incl_t *vii, const planta_uni_t *pl)
{
    // A beam belongs to the floors of its two end groups and to no floor between them.
    const uint16_t g = grupo_de(pl);
    return vii != NULL && (vii->grIni == g || vii->grFin == g);
}

// The image of a beam on this floor (normal or highlighted).
static void imagen(viga_incl_t *vii, BOOL resaltada, planta_uni_t *pl)
{
    double ancho = 0;
    punto_t p = {0, 0}, q = {0, 0};
    uint16_t grupo = 0;
    // Code 0 means that the beam has no image on this floor. For the others, adding 3 selects the
    // highlighted form of the same image.
    const int codigo = vinc_datos_dibujo(&ancho, &p, &q, &grupo, vii, pl);
    if (codigo == 0) return;
    dbvi_dibuja_viga_inclinada(&p, &q, ancho, (int16_t)(codigo + (resaltada ? 3 : 0)), grupo, NULL, NULL);
}

static void conmuta(viga_incl_t *vii, planta_uni_t *pl)
{
    // Drawing an image a second time removes it, so one call turns a normal beam into a
    // highlighted one and the next call turns it back. The calls must therefore stay paired, or
    // the screen and s_seleccion disagree.
    imagen(vii, FALSO, pl);
    imagen(vii, CIERTO, pl);
}

static void banda(const punto_t *p, const punto_t *q)
{
    if (p == NULL || q == NULL) return;
    gguardar();
    // Exclusive-or drawing: the same two points drawn again erase the line, which is how callers
    // remove the band. They must pass exactly the points it was drawn with.
    gmodo_xor();
    gcolor(7);
    d_ClipPantalla();
    double x1 = p->x, y1 = p->y, x2 = q->x, y2 = q->y;
    esc_PuntoAPixelsReal(&x1, &y1);
    esc_PuntoAPixelsReal(&x2, &y2);
    // The vertical is counted here from the other edge of the screen: with 480 rows, y = 0 becomes
    // row 479.
    d_linea_clip(x1, d_YSIZE() - 1 - y1, x2, d_YSIZE() - 1 - y2);
    greponer();
}

static double d2_segmento(const punto_t *p, const punto_t *a, const punto_t *b)
{
    const double dx = b->x - a->x, dy = b->y - a->y, l2 = dx * dx + dy * dy;
    // t is where p projects onto the line, held to 0..1 so that the distance is to the segment and
    // not to its extension. For p (3,4) and the segment (0,0)-(2,0), t is 1.5, held to 1, and the
    // result is 1 + 16 = 17. A segment of no length counts as its first point.
    double t = l2 > 0 ? ((p->x - a->x) * dx + (p->y - a->y) * dy) / l2 : 0.;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    const double x = a->x + t * dx - p->x, y = a->y + t * dy - p->y;
    return x * x + y * y;
}

viga_incl_t *ovi_viga_mas_proxima(const punto_t *p, planta_uni_t *pl)
{
    // There is no distance limit: a press anywhere in the drawing finds a beam as long as one has
    // an image on this floor. Equal distances keep the earlier one in the list.
    array_t *l = vinc_lista();
    if (p == NULL || l == NULL) return NULL;
    viga_incl_t *mejor = NULL;
    double dmin = 1e300;
    for (uint32_t i = 0; i < arr_GetNumElementos(l); i++) {
        viga_incl_t *vii = (viga_incl_t *)arr_GetPuntero(l, i);
        double ancho;
        punto_t a, b;
        uint16_t g;
        if (!toca(vii, pl) || vinc_datos_dibujo(&ancho, &a, &b, &g, vii, pl) == 0) continue;
        const double d = d2_segmento(p, &a, &b);
        if (d < dmin) {
            dmin = d;
            mejor = vii;
        }
    }
    return mejor;
}

const std::vector<viga_incl_t *> &ovi_seleccion(void) { return s_seleccion; }

BOOL ovi_confirma(const char *texto, const char *etiqueta)
{
    const char *botones[2] = {etiqueta != NULL ? etiqueta : "#100#", "#101#"};
    // the box answers the index of the button pressed: 0 is the first, "yes"
    return di_DlogBotones(NULL, 1, texto, 2, botones, FALSO) == 0 ? CIERTO : FALSO;
}

int16_t ovi_operacion(void) { return s_operacion; }
void ovi_pon_operacion(int16_t operacion) { s_operacion = operacion; }
void ovi_pon_dialogo(ovi_dialogo_t dialogo) { s_dialogo = dialogo; }

// ---------------------------------------------------------------- entry and move

static void suelta_entrada(void)
{
    // Nothing is erased from the screen here. A caller with a band still drawn must erase it
    // first, since its end points are lost with this call.
    if (s_primero != NULL) p_libera(s_primero);
    if (s_ultimo != NULL) p_libera(s_ultimo);
    s_primero = s_ultimo = NULL;
    s_apoyo_primero = 0;
    ls_suspende_ortogonal();
}

int ovi_entra_viga(char tecla, int opcion, planta_uni_t *pl, BOOL nueva)
{
    // Entered once per event, with its state kept in the statics. For a new beam the first point
    // makes a support and changes to the end floor, and the second makes the other support and the
    // beam. For a move the first press picks the beam and the second places its end. Answers: -1
    // cancelled, 0 carry on, 2 operation finished.
    if (opcion == -1) {
        if (s_primero != NULL && s_ultimo != NULL) banda(s_primero, s_ultimo);
        // The band had taken the place of the moved beam's image, so the image is drawn again. If
        // no band was drawn yet, the image is still there and drawing it would erase it.
        if (s_viiMoviendoExtremo != NULL && s_banda_primera) imagen(s_viiMoviendoExtremo, FALSO, pl);
        suelta_entrada();
        met_fin_mensaje();
        s_viiMoviendoExtremo = NULL;
        s_banda_primera = FALSO;
        return -1;
    }
    punto_t p = {0, 0};
    BOOL hay = FALSO, tecleado = FALSO;
    punto_t *t = NULL;
    // A typed point comes before the pointer, and has to be released here once copied.
    if (c2_punto_tecleado(&t) && t != NULL) {
        p = *t;
        p_libera(t);
        hay = tecleado = CIERTO;
    } else if (ente_zona_pulsacion() == ENTE_ZONA_DIBUJO) {
        p = ente_punto_pulsacion();
        hay = CIERTO;
    }
    if (!hay) {
        // With the pointer outside the drawing the band goes and s_ultimo becomes NULL, so that on
        // return a new band starts without first "erasing" one that is no longer there.
        if (s_primero != NULL && s_ultimo != NULL) banda(s_primero, s_ultimo);
        if (s_ultimo != NULL) p_libera(s_ultimo);
        s_ultimo = NULL;
        return 0;
    }
    // Runs for an unchanged position only when no band is drawn, because redrawing the same band
    // would make it vanish.
    if (s_primero != NULL && (s_ultimo == NULL || !p_igual(s_ultimo, &p))) {
        if (s_ultimo != NULL) banda(s_primero, s_ultimo);
        else if (s_viiMoviendoExtremo != NULL && !s_banda_primera) {
            // The first band of a move replaces the beam's image; the flag keeps this from
            // happening twice, which would bring the image back.
            imagen(s_viiMoviendoExtremo, FALSO, pl);
            s_banda_primera = CIERTO;
        }
        banda(s_primero, &p);
        if (s_ultimo == NULL) s_ultimo = p_copia(&p);
        else *s_ultimo = p;
    }
    // A typed point counts as a press of button 1, whatever key came with it.
    const BOOL boton1 = tecleado || tecla == '1';
    int r = 0;
    if (boton1 && s_primero == NULL) {
        if (!nueva) {
            ASERTO_TEXTO(s_viiMoviendoExtremo == NULL, "s_viiMoviendoExtremo == NULL");
            s_viiMoviendoExtremo = ovi_viga_mas_proxima(&p, pl);
            s_banda_primera = FALSO;
            if (s_viiMoviendoExtremo != NULL) {
                // The end on this floor is the one that will move; the one on the other group's
                // floor gives the fixed point from which the band is drawn.
                const BOOL origen_aqui = s_viiMoviendoExtremo->grIni == grupo_de(pl);
                const uint16_t otroGrupo = origen_aqui ? s_viiMoviendoExtremo->grFin : s_viiMoviendoExtremo->grIni;
                const uint16_t otroApoyo = origen_aqui ? s_viiMoviendoExtremo->apoyoFin : s_viiMoviendoExtremo->apoyoIni;
                planta_uni_t *otra = ple_grupo_numero_bas(otroGrupo);
                punto_t *q = otra != NULL ? api_punto(otroApoyo, otra) : NULL;
                // When the other floor or its support point is not found, the beam is dropped and
                // the next press picks again.
                if (q != NULL) s_primero = p_copia(q);
                else s_viiMoviendoExtremo = NULL;
            }
            return 0;
        }
        s_primero = p_copia(&p);
        int8_t tipo = 0;
        // Half the width in metres, used as the search margin around the point: 25 cm gives 0.125.
        const double semi = s_actual.ancho / 200.;
        void *el = ep_busca_elemento(s_primero, NULL, &tipo, pl, CIERTO, semi, semi, NULL, NULL, 3,
                                     (int16_t)grupo_de(pl), (int16_t)grupo_de(pl));
        // A beam cannot start in the air: without an element the point is released and s_primero
        // goes back to NULL, so the next press counts as the first again.
        if (el == NULL) {
            sonido_pitido(SONIDO_INFORMACION);
            p_libera(s_primero);
            s_primero = NULL;
            return 0;
        }
        unre_vacia_pila();
        sonido_pitido(SONIDO_DEFECTO);
        if (tipo == APO_VIGA) {
            const punto_t *e = api_extremo_cercano(s_primero, (const viga_t *)el);
            if (e != NULL) *s_primero = *e;
        }
        // The support is recorded under the id its beam is going to have. The second end asks
        // vinc_id_siguiente again, so no other beam may be created between the two points.
        s_apoyo_primero = api_anyade(vinc_id_siguiente(), (BYTE)(tipo == APO_VIGA ? API_VIGA : API_PILAR), s_primero, el, pl);
        pl_asigna_hayCambios(pl, CIERTO);
        ls_pon_punto_origen(s_primero);
        ls_reanuda_ortogonal();
        // Marks the id as being entered during the change of floor, when its first support exists
        // but its beam does not yet.
        vinc_asigna_entrando((uint16_t)vinc_id_siguiente());
        // The second point belongs on the floor of the end group. From here on the pl received is
        // no longer the floor to work with; on the next call the handler passes the one given by
        // ope_grupo_actual.
        planta_uni_t *nueva_pl = ope_cambia_grupo((uint16_t)s_actual.grFin, pl, FALSO, 0);
        (void)nueva_pl;
        vinc_quita_entrando();
        return 0;
    }
    if (boton1 && s_primero != NULL) {
        int8_t tipo = 0;
        // A copy, because the point may be moved to an end of the supporting beam.
        punto_t q = p;
        const double semi = s_actual.ancho / 200.;
        void *el = ep_busca_elemento(&q, NULL, &tipo, pl, CIERTO, semi, semi, NULL, NULL, 3, (int16_t)grupo_de(pl),
                                     (int16_t)grupo_de(pl));
        if (el != NULL && tipo == APO_VIGA) {
            const punto_t *e = api_extremo_cercano(&q, (const viga_t *)el);
            if (e != NULL) q = *e;
        }
        const double dx = q.x - s_primero->x, dy = q.y - s_primero->y;
        // A second point without an element, or less than 0.1 from the first in plan (0.06 and
        // 0.06 make about 0.085), is refused with the entry left open, so the user can just press
        // again.
        if (el == NULL || sqrt(dx * dx + dy * dy) < 0.1) {
            sonido_pitido(SONIDO_INFORMACION);
            return 0;
        }
        // The middle of the beam in plan, kept in the beam as its drawing point on both floors.
        const punto_t medio = {(q.x + s_primero->x) / 2., (q.y + s_primero->y) / 2.};
        // A beam already at this position: same drawing point, same end here.
        viga_incl_t *igual = NULL;
        // Middle and one end are enough to recognise a duplicate, since together they fix the
        // other end.
        array_t *l = vinc_lista();
        for (uint32_t i = 0; l != NULL && i < arr_GetNumElementos(l); i++) {
            viga_incl_t *v = (viga_incl_t *)arr_GetPuntero(l, i);
            if (!toca(v, pl) || !p_igual(&v->puntoPlano1, &medio)) continue;
            const punto_t *a = api_punto(v->grFin == grupo_de(pl) ? v->apoyoFin : v->apoyoIni, pl);
            if (a != NULL && p_igual(a, &q)) igual = v;
        }
        // The beam being moved may match itself: putting its end back where it was is accepted.
        if (igual != NULL && igual != s_viiMoviendoExtremo) {
            sonido_pitido(SONIDO_INFORMACION);
            return 0;
        }
        if (s_ultimo != NULL) banda(s_primero, s_ultimo);
        // A moved beam keeps its id, and its new support is recorded under it.
        const int16_t id = nueva ? vinc_id_siguiente() : s_viiMoviendoExtremo->id;
        const uint16_t apoyo = api_anyade(id, (BYTE)(tipo == APO_VIGA ? API_VIGA : API_PILAR), &q, el, pl);
        pl_asigna_hayCambios(pl, CIERTO);
        viga_incl_t *vii = NULL;
        if (!nueva) {
            vii = s_viiMoviendoExtremo;
            if (vii->grFin == grupo_de(pl)) vii->apoyoFin = apoyo;
            else vii->apoyoIni = apoyo;
            vii->puntoPlano1 = vii->puntoPlano2 = medio;
            s_viiMoviendoExtremo = NULL;
            s_banda_primera = FALSO;
        } else {
            // The array serves just for the call and is freed after it.
            array_t *cargas = ovi_copia_cargas(&s_actual);
            vii = vinc_crea((uint16_t)s_actual.grIni, (uint16_t)s_actual.grFin, s_apoyo_primero, apoyo, s_actual.ancho,
                            s_actual.canto, cargas, &medio);
            ovi_libera_cargas(cargas);
        }
        // No image of the beam is on screen at this point: a new one was never drawn, and that of
        // a moved one was removed when the band first replaced it. One call therefore shows it.
        if (vii != NULL) imagen(vii, FALSO, pl);
        vinc_actualiza_coordenadas(&vdefObra);   // the end just placed, in space
        suelta_entrada();
        // After a new beam the operation ends and the dialog comes back; after a move it goes on,
        // ready to pick another beam.
        return nueva ? 2 : 0;
    }
    if (tecla == '2' && !tecleado) {
        sonido_pitido(SONIDO_EXCLAMACION);
        c2_punto_tecleado(NULL);
        if (s_primero != NULL && s_ultimo != NULL) banda(s_primero, s_ultimo);
        // Button 2 during a move gives up that move alone and stays in the operation. With no beam
        // picked it ends the operation.
        if (s_viiMoviendoExtremo != NULL) {
            if (s_banda_primera) imagen(s_viiMoviendoExtremo, FALSO, pl);
            s_viiMoviendoExtremo = NULL;
            s_banda_primera = FALSO;
            suelta_entrada();
            return 0;
        }
        suelta_entrada();
        return 2;
    }
    return r;
}

// ---------------------------------------------------------------- selection

static void apaga_seleccion(planta_uni_t *pl)
{
    // The highlight is swapped off while the list still names the beams; clearing first would
    // leave them highlighted.
    for (viga_incl_t *v : s_seleccion) conmuta(v, pl);
    s_seleccion.clear();
}

static void quita_rotulo(void)
{
    if (s_rotulo.empty()) return;
    vplan_salida_t *s = vplan_salida_pantalla_actual();
    // Same text at the same place as when it was shown, which takes it off the screen.
    if (s != NULL) ro_dibuja_rotulo(s, &s_rotulo_en, s_rotulo.c_str());
    s_rotulo.clear();
}

int ovi_selecciona(char tecla, planta_uni_t *pl, int modo)
{
    // Shown once per selection and not at every event; finishing with button 2 asks for it again.
    if (s_pedir_mensaje) {
        met_fin_mensaje();
        const char *t = tu_num_textos() > 77 ? tu_texto(77) : NULL;
        met_info2(t != NULL ? t : "", NULL);
        s_pedir_mensaje = FALSO;
    }
    viga_incl_t *vii = NULL;
    BOOL tomada = FALSO;
    double n = 0;
    if (c2_valor_tecleado(&n)) {
        array_t *l = vinc_lista();
        const uint32_t total = l != NULL ? arr_GetNumElementos(l) : 0;
        const long k = lround(n);
        // The number typed is the beam's position in the whole list, counted from 1, and is
        // accepted only if the beam has an end on this floor. The range is tested before the list
        // is read.
        if (k >= 1 && (uint32_t)k <= total && toca((viga_incl_t *)arr_GetPuntero(l, (uint32_t)k - 1), pl)) {
            vii = (viga_incl_t *)arr_GetPuntero(l, (uint32_t)k - 1);
            tomada = CIERTO;
        } else {
            sonido_pitido(SONIDO_INFORMACION);
        }
    }
    const BOOL en_zona = ente_zona_pulsacion() == ENTE_ZONA_DIBUJO;
    if (tomada || (tecla == '1' && en_zona)) {
        sonido_pitido(SONIDO_DEFECTO);
        if (!tomada) {
            const punto_t p = ente_punto_pulsacion();
            vii = ovi_viga_mas_proxima(&p, pl);
        }
        if (vii != NULL) {
            conmuta(vii, pl);
            // Information shows one beam at a time. The new beam is swapped on first and then the
            // old selection off. If both are the same beam, the two swaps cancel out and it stays
            // highlighted, in line with the push_back below.
            if (modo == 4) {
                apaga_seleccion(pl);
                array_t *l = vinc_lista();
                int numero = 0;
                for (uint32_t i = 0; l != NULL && i < arr_GetNumElementos(l); i++)
                    if (arr_GetPuntero(l, i) == vii) numero = (int)i + 1;
                ovi_muestra_informacion(vii, numero, pl);
            }
            // A second press on a selected beam takes it out again, matching the highlight already
            // swapped off above.
            auto it = std::find(s_seleccion.begin(), s_seleccion.end(), vii);
            if (it != s_seleccion.end()) s_seleccion.erase(it);
            else s_seleccion.push_back(vii);
        }
        return 0;
    }
    if (tecla == '2' && en_zona) {
        met_fin_mensaje();
        s_pedir_mensaje = CIERTO;
        // In the other modes the list and its highlights must survive, because ovi_opera_seleccion
        // works on them after this answer of 1.
        if (modo == 4) {
            apaga_seleccion(pl);
            s_hay_seleccion = FALSO;
            quita_rotulo();
        }
        return 1;
    }
    return 0;
}

int ovi_opera_seleccion(char tecla, int opcion, planta_uni_t *pl, int modo)
{
    if (opcion == -1) {
        apaga_seleccion(pl);
        s_hay_seleccion = s_seleccionando = FALSO;
        met_fin_mensaje();
        return -1;
    }
    if (!s_seleccionando) {
        s_seleccion.clear();
        s_hay_seleccion = s_seleccionando = CIERTO;
    }
    int r = ovi_selecciona(tecla, pl, modo);
    // Modes 1 and 2 gather beams until button 2 is pressed; mode 3 needs one beam and goes on as
    // soon as it is picked.
    if (r != 1 && !(modo == 3 && !s_seleccion.empty())) return r;
    // Button 2 with nothing chosen: the handler does not clear its operation on an answer of 1, so
    // the same operation goes on with a new selection.
    if (s_seleccion.empty()) {
        s_seleccionando = FALSO;
        return 1;
    }
    char texto[160];
    char *f = msg_expande("#917#");
    // The message comes from a text resource, so it serves as a format only when its conversions
    // match the one integer passed; otherwise it is copied as plain text.
    if (f != NULL && mc_formato_valido(f, "d"))
        snprintf(texto, sizeof texto, f, (int)s_seleccion.size());
    else
        snprintf(texto, sizeof texto, "%s", f != NULL ? f : "");
    if (f != NULL) msg_libera(f);
    BOOL si = CIERTO;
    if (modo == 1 || modo == 2) {
        std::string pregunta = std::string(texto) + " " + (modo == 1 ? "#918#" : "#130#");
        si = ovi_confirma(pregunta.c_str(), NULL);
    }
    // Done whatever the answer was, since the selection ends here in either case.
    for (viga_incl_t *v : s_seleccion) conmuta(v, pl);   // highlighted off
    if (modo == 1) {
        for (viga_incl_t *v : s_seleccion) {
            imagen(v, FALSO, pl);   // the normal image goes, drawn again after the change
            if (si) {
                // Section and loads are replaced; the end groups and supports of the beam stay.
                v->ancho = s_actual.ancho;
                v->canto = s_actual.canto;
                array_t *c = ovi_copia_cargas(&s_actual);
                vinc_asigna_cargas(v, c);
                ovi_libera_cargas(c);
            }
            imagen(v, FALSO, pl);
        }
        if (si) pl_asigna_hayCambios(pl, CIERTO);
    } else if (modo == 2 && si) {
        unre_vacia_pila();
        for (viga_incl_t *v : s_seleccion) {
            // The image has to go before the beam, whose data are needed to draw it. The freed
            // beams stay named in s_seleccion until it is cleared below, so nothing in between may
            // redraw the selection.
            imagen(v, FALSO, pl);
            vinc_libera(v);
        }
        pl_asigna_hayCambios(pl, CIERTO);
    } else if (modo == 3) {
        viga_incl_t *v = s_seleccion.front();
        s_actual.ancho = v->ancho;
        s_actual.canto = v->canto;
        s_actual.grIni = (int16_t)v->grIni;
        s_actual.grFin = (int16_t)v->grFin;
        if (v->numCargas == 0) ASERTO_TEXTO(v->cargas == NULL, "vii->cargas == NULL");
        else ASERTO_TEXTO(v->cargas != NULL, "(vii->cargas) != NULL");
        s_actual.cargas.clear();
        for (int16_t i = 0; v->cargas != NULL && i < v->numCargas; i++) s_actual.cargas.push_back(v->cargas[i]);
        // The copied table counts as created even when it is empty, or the next dialog would add
        // the default load to it.
        s_tabla_creada = CIERTO;
        r = 1;
    }
    s_seleccion.clear();
    s_seleccionando = FALSO;
    s_hay_seleccion = FALSO;
    // Also the answer after a "no": the operation is over and the next call opens the dialog.
    return 2;
}

// ---------------------------------------------------------------- the handler

int ovi_opcion_vigas_inclinadas(char tecla, int opcion, planta_uni_t *pl)
{
    if (pl == NULL) return -1;
    // The call that opens the dialog does no more than choose; the points and presses of the
    // operation come with later calls.
    if (s_operacion == 0) {
        if (opcion == -1) return -1;
        s_operacion = s_dialogo != NULL ? s_dialogo() : ovi_dialogo();
        if (s_operacion == 0) return -1;
        // A new beam starts on the floor of its start group, so that floor is brought up before
        // the first point is asked for.
        if (s_operacion == 1 && grupo_de(pl) != (uint16_t)s_actual.grIni) {
            unre_vacia_pila();
            ope_cambia_grupo((uint16_t)s_actual.grIni, pl, FALSO, 0);
        }
        return 0;
    }
    int r = 0;
    switch (s_operacion) {
    // Entering a beam changes floor between its two points, so the current floor is asked for at
    // each call and the caller's pointer is used just when there is none.
    case 1: r = ovi_entra_viga(tecla, opcion, ope_grupo_actual(NULL) != NULL ? ope_grupo_actual(NULL) : pl, CIERTO); break;
    case 6: r = ovi_entra_viga(tecla, opcion, pl, FALSO); break;
    case 2: case 3: case 4: r = ovi_opera_seleccion(tecla, opcion, pl, s_operacion - 1); break;
    case 5:
        // Cancelling is handled here because ovi_selecciona takes no opcion.
        if (opcion == -1) {
            apaga_seleccion(pl);
            s_hay_seleccion = FALSO;
            met_fin_mensaje();
            quita_rotulo();
            s_pedir_mensaje = CIERTO;
            r = -1;
        } else {
            s_hay_seleccion = CIERTO;
            // Ended by hand, as the common test below reacts to -1 and 2 and not to 1.
            if (ovi_selecciona(tecla, pl, 4) == 1) s_operacion = 0;
        }
        break;
    default: ERROR_INTERNO(); r = -1; break;
    }
    if (r == -1 || r == 2) s_operacion = 0;
    return r;
}

int ovi_op_vigas_inclinadas(char tecla, int opcion, void *planta)
{
    return ovi_opcion_vigas_inclinadas(tecla, opcion, (planta_uni_t *)planta);
}

// ---------------------------------------------------------------- the data label

static std::string corta(const char *t)
{
    std::string s = t != NULL ? t : "";
    if (s.size() > OVI_CARACTERES) s.resize(OVI_CARACTERES);
    return s;
}

static const char *nombre_diametro(const serie_diametros_t *serie, BYTE indice)
{
    // A missing series, an index out of range or a missing name gives "?", so callers can always
    // print the result.
    if (serie == NULL || indice >= serie->numDiams) return "?";
    const char *n = dmater_nombre_diametro(serie, indice);
    return n != NULL ? n : "?";
}

// Text n of the one-way text file used as a format when its conversions
// are those given; the plain conversions when the file lacks it.
static std::string formatea(int n, const char *clases, const char *defecto, ...)
{
    const char *f = tu_num_textos() > n ? tu_texto(n) : NULL;
    if (f == NULL) f = defecto;
    char b[128];
    va_list ap;
    va_start(ap, defecto);
    // The arguments are read by the types in clases. A text asking for others would misread them,
    // so it is copied as it stands, without the values.
    if (mc_formato_valido(f, clases))
        vsnprintf(b, sizeof b, f, ap);
    else
        snprintf(b, sizeof b, "%s", f);
    va_end(ap);
    return b;
}

std::vector<std::string> ovi_lineas_informacion(const viga_incl_t *vii, int numero, planta_uni_t *pl)
{
    std::vector<std::string> l;
    if (vii == NULL) return l;
    char b[64];
    const std::string grupos = formatea(78, "dd", "%d-%d", (int)vii->grIni, (int)vii->grFin);
    // One blank, three places for the number and 19 for the groups make 23 characters for numbers
    // up to 999.
    snprintf(b, sizeof b, " %-3d%19.19s", numero, grupos.c_str());
    l.push_back(corta(b));
    double d = dbvi_desnivel(vii);
    // The difference in level is seen from the floor on screen: what reads 3.00 on the start floor
    // reads -3.00 on the end floor.
    if (vii->grFin == grupo_de(pl) && vii->grIni != grupo_de(pl)) d = -d;
    snprintf(b, sizeof b, "%23.02f", d);
    l.push_back(corta(b));
    l.push_back(corta(formatea(79, "dd", "%dx%d", (int)vii->ancho, (int)vii->canto).c_str()));
    const serie_diametros_t *primera = obra_diametros_barras_forjados(&vdefObra);
    const serie_diametros_t *segunda = obra_diametros_estr_vigas(&vdefObra, 0, FALSO);
    struct {
        BYTE n, d;
        int texto;
        const serie_diametros_t *serie;
    } filas[2] = {{vii->numBarras1, vii->diamBarras1, 80, primera}, {vii->numBarras2, vii->diamBarras2, 81, primera}};
    for (const auto &f : filas) {
        // A group without bars gives no line, so the number of lines varies from beam to beam.
        if (f.n == 0) continue;
        snprintf(b, sizeof b, "%d %s", (int)f.n, nombre_diametro(f.serie, f.d));
        // b is both source and target, which works because formatea has already copied it into its
        // own string when the outer call writes.
        snprintf(b, sizeof b, "%23.23s", formatea(f.texto, "s", "%s", b).c_str());
        l.push_back(corta(b));
    }
    if (vii->numEstribo != 0) {
        char e[48];
        snprintf(e, sizeof e, "%d %s", (int)vii->numEstribo, nombre_diametro(segunda, vii->diamEstribo));
        snprintf(b, sizeof b, "%23.23s", formatea(82, "sd", "%s %d", e, (int)vii->valorEstribo).c_str());
        l.push_back(corta(b));
    }
    return l;
}

void ovi_muestra_informacion(viga_incl_t *vii, int numero, planta_uni_t *pl)
{
    // The old label goes first, so that none is left when the beam has no image on this floor and
    // the function returns early.
    quita_rotulo();
    double ancho = 0;
    punto_t p, q;
    uint16_t g;
    if (vinc_datos_dibujo(&ancho, &p, &q, &g, vii, pl) == 0) return;
    std::string texto;
    for (const std::string &s : ovi_lineas_informacion(vii, numero, pl)) texto += (texto.empty() ? "" : "\n") + s;
    double x = (p.x + q.x) / 2., y = (p.y + q.y) / 2.;
    // From plan coordinates to pixels, in place; the result is stored because quita_rotulo needs
    // the same position.
    esc_PuntoAPixels(&x, &y);
    s_rotulo_en = punto_t{x, y};
    s_rotulo = texto;
    vplan_salida_t *s = vplan_salida_pantalla_actual();
    if (s != NULL) ro_dibuja_rotulo(s, &s_rotulo_en, s_rotulo.c_str());
}

// ---------------------------------------------------------------- on the floor plan

void ovi_dibuja_en_planta(struct vplan_salida_t *salida, planta_uni_t *pl)
{
    (void)salida;
    array_t *l = vinc_lista();
    for (uint32_t i = 0; l != NULL && i < arr_GetNumElementos(l); i++)
        dp_dibuja_viga_inclinada((viga_incl_t *)arr_GetPuntero(l, i), 0, pl);
    // The loop above has drawn the beams in their normal form, so the selected ones are swapped to
    // the highlighted one again. Without that drawing first, the swap would work the wrong way
    // round.
    for (viga_incl_t *v : s_seleccion) conmuta(v, pl);
}

// ---------------------------------------------------------------- supports under a deleted beam

void ovi_suelta_apoyos(viga_t *vi, trozo_viga_t *trv, int pieza, planta_uni_t *pl)
{
    if (pieza)
        ASERTO_TEXTO(vi == NULL && trv != NULL, "vi == NULL && trv != NULL");
    else
        ASERTO_TEXTO(vi != NULL && trv == NULL, "vi != NULL && trv == NULL");
    if (pl == NULL || pl->apoyosInc == NULL || arr_GetNumElementos(pl->apoyosInc) == 0) return;
    // Supports refer to the whole beam even when one piece of it is deleted, so both cases search
    // by the beam.
    viga_t *base = pieza ? (trv != NULL ? trv->viga : NULL) : vi;
    if (base == NULL) return;
    BOOL alguno = FALSO;
    for (uint32_t i = 0; i < arr_GetNumElementos(pl->apoyosInc); i++) {
        apoyo_incl_t *api = (apoyo_incl_t *)arr_GetPuntero(pl->apoyosInc, i);
        if (api == NULL || api->tipo != API_VIGA || api->elemento != base) continue;
        if (pieza) {
            const punto_t *a = ap_punto(trv->apOrg), *b = ap_punto(trv->apExt);
            // For a piece, supports elsewhere on the same beam are left alone. The distance is
            // squared, and so is the tolerance of 0.00005.
            if (a == NULL || b == NULL || d2_segmento(&api->punto, a, b) > 0.00005 * 0.00005) continue;
        }
        for (uint16_t k = 0; k < api->numVigas; k++) {
            // The images of the beams resting on this support are taken off while it is still tied
            // to its element, before the check below deals with it.
            viga_incl_t *vii = vinc_busca(api->vigas[k]);
            if (vii != NULL) imagen(vii, FALSO, pl);
        }
        api->elemento = NULL;
        alguno = CIERTO;
    }
    // Run once, after the loop, so that the array is not handed over while it is being walked;
    // skipped when no support was released.
    if (alguno) vinc_comprueba_apoyos(pl->apoyosInc, pl);
}
