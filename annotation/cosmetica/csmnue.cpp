// csmnue.cpp - the checks of the creation of annotations (csmnue.h).
#define MODULO_FUENTE "csmnue (COSMETIC)"

#include "csmnue.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include <cstdio>
#include <cstring>

#include "csmdet.h"
#include "csmdib.h"
#include "dlginfo.h"
#include "editvent.h"
#include "linmens.h"
#include "plumytam.h"
#include "rcp3pto.h"
#include "rcplinea.h"
#include "veassert.h"
#include "velkdgen.h"
#include "velkmath.h"
#include "velkspy.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "vfont.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

// Checks typed dimension values and text placement, and supplies the callbacks behind five
// interactive options that create annotations. A callback that takes a point returns 0 to refuse
// it, leaving the current prompt in place, or 1 to accept it after writing the next prompt. Band
// callbacks draw temporary shapes in exclusive-or from the record's defaults, while the last point
// adds the real entity to the record and draws it. The options share one saved message line,
// filled at the start and given back by the common finish, so one option must finish before
// another starts. The dimension option also opens a value box, whose validator reads its unit and
// decimals from static variables.
int16_t csm_decimales_cadena(const char *texto)
{
    if (texto == NULL) return 0;
    const char *p = texto;
    while (isdigit((unsigned char)*p)) p++;
    if (*p != '.') return 0;
    int16_t n = 0;
    for (p++; isdigit((unsigned char)*p); p++) n++;
    return n;
}

// Returns 0 for a refused value, 1 for an accepted one and 2 for one accepted after the user
// agreed to the extra decimals. With unidad 0 and decimales 1, "2.5" gives 1, "2.345" asks
// "#1671#", and "2.3456" is refused with "#1670#" and the maximum 3.
int16_t csm_valida_valor_cota(const char *strValorCota, int16_t unidad, int16_t decimales)
{
    ASERTO_PUNTERO(strValorCota);
    if (strValorCota == NULL) return 0;
    char *fin = NULL;
    const double v = strtod(strValorCota, &fin);
    while (fin != NULL && *fin == ' ') fin++;
    // Refuses text where strtod consumed nothing or where something other than blanks follows the
    // number. Writing the test as !(v > 0.0) also refuses a NaN, which v <= 0.0 would let through.
    if (fin == strValorCota || fin == NULL || *fin != '\0' || !(v > 0.0)) return 0;
    const int16_t maximo = unidad == 0 ? 3 : unidad == 1 ? 1 : 0;
    const int16_t tiene = csm_decimales_cadena(strValorCota);
    // The unit's maximum comes before the dimension's own decimals because it cannot be
    // overridden: no question is asked when it is exceeded.
    if (tiene > maximo) {
        di_DlogInfoEntorno("#1670#", maximo);
        return 0;
    }
    if (tiene <= decimales) return 1;
    return di_DlogSiNoEntorno("#1671#", decimales) ? 2 : 0;
}

// Treats the text as a box that starts at p2, runs L to the right and h upwards, and tests whether
// p1 lies inside it. With p2 at (0,0), L = 2 and h = 0.2, the point (0.5,0.1) is covered and
// (-0.5,0.1) is not.
BOOL csm_texto_tapa_punto(const cosmetica_t *cosmetica, csm_punto_t p1, csm_punto_t p2, const char *texto)
{
    ASERTO_TEXTO(cosmetica != NULL, "cosmetica");
    if (cosmetica == NULL) return FALSO;
    double h = 0.0, L = 0.0;
    plumytam_altura_texto(1, (int16_t)cosmetica->defecto.texto_tamanyo, &h);
    vfont_longitud_texto(texto != NULL ? texto : "", h, 0.8 * h, 0, &L);
    // Strict on both sides, so a pointed point level with the base or the top of the text is not
    // covered.
    const bool altura = p2.y < p1.y && p1.y < p2.y + h;
    // Handles points left of the text or within half its length of p2; here being right of p2 is
    // enough, since the far end is at least L/2 away.
    if (std::fabs(p2.x - p1.x) < L / 2 || p1.x < p2.x) return p1.x > p2.x && altura ? CIERTO : FALSO;
    // The far end has a margin of 0.05: with p2.x = 0 and L = 2, a point at x = 2.03 still counts
    // as covered and one at 2.10 does not.
    return p1.x < p2.x + L + 0.05 && altura ? CIERTO : FALSO;
}

/* ---------------------------------------------------------------- shared by the options */

typedef struct {
    double tam;
} datos_opcion_t;

// Unwraps the typed pointer of an event. The result is the caller's live record, not a copy, and
// it can be NULL, so the callbacks test it before use.
cosmetica_t *csm_cosmetica_de(void *datos)
{
    ASERTO_TEXTO(datos != NULL, "(datoGen) != NULL");
    if (datos == NULL) return NULL;
    cosmetica_t *c = (cosmetica_t *)dgen_datos((const dgen_t *)datos, CSM_TIPO_COSMETICA);
    ASERTO_TEXTO(c != NULL, "cosmetica");
    return c;
}

// Two allocations are made, the record and the typed wrapper around it. The same tipo must be
// given to csm_tam_opcion to read tam back, and both are released by csm_libera_datos_opcion.
void *csm_crea_datos_opcion(const char *tipo, double tam)
{
    datos_opcion_t *d = (datos_opcion_t *)mem_calloc(1, sizeof(datos_opcion_t));
    d->tam = tam;
    return dgen_crea(d, tipo);
}

// Falls back to 0.0 when there is no option data or no record comes back for tipo.
double csm_tam_opcion(void *datosOpcion, const char *tipo)
{
    if (datosOpcion == NULL) return 0.0;
    const datos_opcion_t *d = (const datos_opcion_t *)dgen_datos((const dgen_t *)datosOpcion, tipo);
    return d != NULL ? d->tam : 0.0;
}

// Takes the address of the pointer so that it can be cleared; a second call then finds NULL and
// does nothing.
void csm_libera_datos_opcion(void **datosOpcion)
{
    if (datosOpcion == NULL || *datosOpcion == NULL) return;
    dgen_t *g = (dgen_t *)*datosOpcion;
    // The record has to go first, because its address is held in the wrapper that the next line
    // releases.
    mem_free(g->datos);
    dgen_libera(&g);
    *datosOpcion = NULL;
}

void csm_mensaje(int n)
{
    // Sixteen bytes hold the longest case: two '#', the 11 characters of the lowest 32-bit int and
    // the terminator make 14.
    char num[16];
    snprintf(num, sizeof num, "#%d#", n);
    char *t = msg_expande_entorno(num);
    // The catalog text goes through "%s", so a percent sign in it is not taken as a format. It is
    // released only after the message line has been written.
    lm_Mensaje("%s", t != NULL ? t : "");
    msg_libera(t);
}

// The message line found at an option's start, given back at its finish.
static char *s_msg = NULL;
static int16_t s_tinta = 0, s_fondo = 0;

// Must run before an option writes its first prompt; otherwise that prompt would be what
// repone_mensaje gives back. A message still held from an earlier start trips the assertion and is
// freed rather than leaked.
static void guarda_mensaje(void)
{
    ASERTO_TEXTO(s_msg == NULL, "msg == NULL");
    if (s_msg != NULL) cad_libera(s_msg);
    s_msg = NULL;
    lm_GetMensaje(&s_msg, &s_tinta, &s_fondo);
}

// Clearing s_msg makes a repeated finish harmless and lets the next guarda_mensaje start from an
// empty slot.
static void repone_mensaje(void)
{
    if (s_msg == NULL) return;
    lm_MensajeColor(s_msg, s_tinta, s_fondo);
    cad_libera(s_msg);
    s_msg = NULL;
}

static csm_punto_t cp(const punto_t *p) { return csm_punto_t{p->x, p->y}; }

// Compares each axis on its own, so the tolerance is a square and not a distance: with 0.0001,
// (0,0) and (0.00009,0.00009) coincide although they are about 0.00013 apart. A tolerance of 0
// matches nothing.
static bool coinciden(csm_punto_t a, csm_punto_t b, double tol)
{
    return std::fabs(a.x - b.x) < tol && std::fabs(a.y - b.y) < tol;
}

// A point the options take: inside the working range, else "#1678#".
static bool en_rango(const punto_t *p)
{
    if (!csm_fuera_de_rango(p->x, p->y)) return true;
    di_DlogInfoEntorno("#1678#");
    return false;
}

// The finish callback of all five creation options; it undoes guarda_mensaje, so every start
// callback has to call that one.
static int16_t termina(rcpOpc *, vplan_salida_t *, void *, void *)
{
    repone_mensaje();
    return 1;
}

// A temporary entity drawn once in exclusive-or and freed (its record is
// the caller's and is not freed).
static void dibuja_temporal(vplan_salida_t *salida, int tipo, void *datos, double tam)
{
    csm_entidad_t e{tipo, 0, datos};
    csm_dibuja_xor(salida, &e, tam, 0);
}

/* ---------------------------------------------------------------- new line */

#define TIPO_LINEA "struct DatosLinea_t *"

static void linea_comienza(rcpOpc *rcp, vplan_salida_t *, void *datos, void *)
{
    guarda_mensaje();
    csm_mensaje(1710);
    cosmetica_t *c = csm_cosmetica_de(datos);
    // The flag linea_continuar is read here, at the start of the option, so the default in force
    // at that moment decides for the whole run.
    if (c != NULL && c->defecto.linea_continuar) rcplinea_ContinuarLinea(rcp);
}

static int16_t linea_primero(rcpOpc *, vplan_salida_t *, void *, void *, const punto_t *p)
{
    if (!en_rango(p)) return 0;
    csm_mensaje(1711);
    return 1;
}

static int16_t linea_segundo(rcpOpc *rcp, vplan_salida_t *salida, void *datos, void *datosOpc, const punto_t *p)
{
    if (!en_rango(p)) return 0;
    const punto_t *q = rcplinea_PrimerPunto(rcp);
    // A line without length is refused silently; the prompt stays on the second point and the user
    // can click again.
    if (p_igual(q, p)) return 0;
    cosmetica_t *c = csm_cosmetica_de(datos);
    if (c == NULL) return 0;
    // The first point is kept by the receiver, which is why it is asked for here instead of being
    // stored by linea_primero.
    csm_entidad_t *e = csm_anyade_linea(cp(q), cp(p), c->defecto.linea_grosor, c);
    csm_dibuja_xor(salida, e, csm_tam_opcion(datosOpc, TIPO_LINEA), 0);
    csm_mensaje(1710);
    return 1;
}

// Drawn in exclusive-or so that drawing the same band again removes it without touching the plan
// beneath.
static void linea_banda(void *, void *, vplan_salida_t *salida, const punto_t *q, const punto_t *p, int16_t)
{
    vplan_modo_xor(salida, CIERTO);
    vplan_atributos(salida, 0, 0, 1, 7, 0, 254);
    vplan_linea(salida, q->x, q->y, p->x, p->y);
    vplan_pon_capa(salida, 0);
    // Exclusive-or has to be switched off again, or whatever is drawn next on this output would be
    // inverted too.
    vplan_modo_xor(salida, FALSO);
}

// Goes back to prompt 1710, the one shown while the first point is awaited.
static int16_t linea_anula(rcpOpc *, vplan_salida_t *, void *, void *)
{
    csm_mensaje(1710);
    return 1;
}

rcpOpc *csm_opcion_nueva_linea(int16_t id, double tam)
{
    return rcplinea_Crear(id, csm_crea_datos_opcion(TIPO_LINEA, tam), linea_comienza, termina, NULL, linea_primero,
                          linea_segundo, NULL, linea_banda, NULL, linea_anula, csm_libera_datos_opcion);
}

/* ---------------------------------------------------------------- new detail */

#define TIPO_DXF "struct DatosDxf_t *"

// Without a default detail name there is nothing to insert, so the user is told and the option
// finishes itself.
static void detalle_comienza(rcpOpc *rcp, vplan_salida_t *, void *datos, void *)
{
    guarda_mensaje();
    cosmetica_t *c = csm_cosmetica_de(datos);
    if (c == NULL || c->defecto.detalle_nombre == NULL || c->defecto.detalle_nombre[0] == '\0') {
        di_DlogInfoEntorno("#1696#");
        // The guard keeps an option that is already finished from being finished a second time.
        if (!rcpopc_Finalizado(rcp)) rcpopc_Finalizar(rcp);
    }
    csm_mensaje(1714);
}

static int16_t detalle_primero(rcpOpc *, vplan_salida_t *, void *, void *, const punto_t *p)
{
    if (!en_rango(p)) return 0;
    csm_mensaje(1715);
    return 1;
}

// The first point places the detail and the second gives only its direction; the size comes from
// detalle_escala. From (0,0) to (3,4) the direction is cs = 0.6, sn = 0.8, the same as for a click
// at (6,8).
static int16_t detalle_segundo(rcpOpc *rcp, vplan_salida_t *salida, void *datos, void *datosOpc, const punto_t *p)
{
    if (!en_rango(p)) return 0;
    const punto_t *q = rcplinea_PrimerPunto(rcp);
    // Two coinciding points define no direction, so this test must precede the call that derives
    // cs and sn.
    if (coinciden(cp(q), cp(p), 0.0001)) return 0;
    cosmetica_t *c = csm_cosmetica_de(datos);
    if (c == NULL) return 0;
    double cs = 1, sn = 0;
    mt_parametros_segmento(q->x, q->y, p->x, p->y, NULL, &cs, &sn, MODULO_FUENTE, __LINE__);
    // Checks the whole detail, since two points within range do not guarantee that its drawing is.
    // It runs before the entity is added, so a refusal leaves the record unchanged.
    if (csm_detalle_fuera_de_rango(c->defecto.detalle_nombre, c->defecto.detalle_escala, cs, sn, q->x, q->y)) {
        di_DlogInfoEntorno("#1895#");
        return 0;
    }
    csm_entidad_t *e = csm_anyade_detalle(cp(q), cp(p), c->defecto.detalle_nombre, c->defecto.detalle_escala, c);
    csm_calcula_limites_detalle((csm_detalle_t *)e->datos);
    csm_dibuja_xor(salida, e, csm_tam_opcion(datosOpc, TIPO_DXF), 0);
    csm_mensaje(1714);
    return 1;
}

static void detalle_banda(void *, void *datosOpc, vplan_salida_t *salida, const punto_t *q, const punto_t *p,
                          int16_t)
{
    // Uses the tolerance of detalle_segundo, so no marker appears where a click would be refused
    // for coinciding points.
    if (coinciden(cp(q), cp(p), 0.0001)) return;
    csm_marca_detalle(salida, cp(q), cp(p), csm_tam_opcion(datosOpc, TIPO_DXF), 1);
}

static int16_t detalle_anula(rcpOpc *, vplan_salida_t *, void *, void *)
{
    csm_mensaje(1714);
    return 1;
}

rcpOpc *csm_opcion_nuevo_detalle(int16_t id, double tam)
{
    return rcplinea_Crear(id, csm_crea_datos_opcion(TIPO_DXF, tam), detalle_comienza, termina, NULL,
                          detalle_primero, detalle_segundo, NULL, detalle_banda, NULL, detalle_anula,
                          csm_libera_datos_opcion);
}

/* ---------------------------------------------------------------- new text */

#define TIPO_TEXTO "struct DatosTexto_t *"
#define LONG_TEXTO 50

// Holds the text between the two clicks: texto_primero edits it, texto_banda draws from it and
// texto_segundo copies it. It is blanked only at the start of the option, so the next text in the
// same run is proposed with the previous wording.
static char s_texto[LONG_TEXTO + 1];

// The buffer padded with blanks to its 50 characters, left-aligned.
static void rellena_texto(void)
{
    char formato[16], copia[LONG_TEXTO + 1];
    snprintf(formato, sizeof formato, "%%-%ds", LONG_TEXTO);
    // A copy is needed because snprintf must not read from the buffer it is writing. The format
    // becomes "%-50s", which turns "AB" into AB followed by 48 blanks.
    snprintf(copia, sizeof copia, "%s", s_texto);
    snprintf(s_texto, sizeof s_texto, formato, copia);
}

// An empty string counts as blank as well.
static bool solo_blancos(const char *t)
{
    for (; *t != '\0'; t++)
        if (*t != ' ') return false;
    return true;
}

static void texto_comienza(rcpOpc *, vplan_salida_t *, void *, void *)
{
    memset(s_texto, ' ', LONG_TEXTO);
    s_texto[LONG_TEXTO] = '\0';
    guarda_mensaje();
    csm_mensaje(1712);
}

static int16_t texto_primero(rcpOpc *, vplan_salida_t *, void *, void *, const punto_t *p)
{
    if (!en_rango(p)) return 0;
    // Repeats the dialog until the text has something besides blanks. Cancelling it returns 0,
    // which refuses the point, so the option still waits for a first point.
    for (;;) {
        // The padding is renewed before every dialog, so the box opens on a full 50-character
        // field whatever the last edit left behind.
        rellena_texto();
        if (!di_DlogEditTextoEntorno(NULL, "#1673#", s_texto, NULL)) return 0;
        if (!solo_blancos(s_texto)) break;
        aviso_interno("#1672#", CIERTO);
    }
    csm_mensaje(1713);
    return 1;
}

static int16_t texto_segundo(rcpOpc *rcp, vplan_salida_t *salida, void *datos, void *datosOpc, const punto_t *p)
{
    if (!en_rango(p)) return 0;
    cosmetica_t *c = csm_cosmetica_de(datos);
    if (c == NULL) return 0;
    const punto_t *q = rcplinea_PrimerPunto(rcp);
    // The first click is the pointed point and the second the position of the text; swapping them
    // would reverse the test and the stored annotation.
    if (csm_texto_tapa_punto(c, cp(q), cp(p), s_texto)) {
        di_DlogInfoEntorno("#1674#");
        return 0;
    }
    // The entity gets its own duplicate because s_texto is edited again for the next text.
    csm_entidad_t *e = csm_anyade_texto_punto(cp(q), cp(p), c->defecto.texto_grosor, c->defecto.texto_tamanyo,
                                              cad_duplica(s_texto), c);
    csm_dibuja_xor(salida, e, csm_tam_opcion(datosOpc, TIPO_TEXTO), 0);
    csm_mensaje(1712);
    return 1;
}

static void texto_banda(void *datos, void *datosOpc, vplan_salida_t *salida, const punto_t *q, const punto_t *p,
                        int16_t)
{
    cosmetica_t *c = csm_cosmetica_de(datos);
    if (c == NULL) return;
    // The temporary record points straight at s_texto; this works because dibuja_temporal frees
    // nothing.
    csm_texto_punto_t t{cp(q), cp(p), c->defecto.texto_grosor, c->defecto.texto_tamanyo, s_texto};
    dibuja_temporal(salida, CSM_TEXTO_PUNTO, &t, csm_tam_opcion(datosOpc, TIPO_TEXTO));
}

// Only the prompt goes back; s_texto keeps its contents and is proposed again at the next first
// point.
static int16_t texto_anula(rcpOpc *, vplan_salida_t *, void *, void *)
{
    csm_mensaje(1712);
    return 1;
}

rcpOpc *csm_opcion_nuevo_texto(int16_t id, double tam)
{
    return rcplinea_Crear(id, csm_crea_datos_opcion(TIPO_TEXTO, tam), texto_comienza, termina, NULL, texto_primero,
                          texto_segundo, NULL, texto_banda, NULL, texto_anula, csm_libera_datos_opcion);
}

/* ---------------------------------------------------------------- new arc */

#define TIPO_ARCO "struct DatosArco_t *"

// Three points that make an arc: the ends apart and not all on one
// horizontal or one vertical (0.0001).
static bool arco_valido(csm_punto_t a, csm_punto_t b, csm_punto_t c)
{
    if (coinciden(a, b, 0.0001) || coinciden(a, c, 0.0001) || coinciden(b, c, 0.0001)) return false;
    // Both differences are taken from a. For (0,0), (2,0) and (1,0) the y test is true and the arc
    // is refused; moving the third point to (1,0.5) makes it valid.
    const bool x = std::fabs(a.x - b.x) < 0.0001 && std::fabs(a.x - c.x) < 0.0001;
    const bool y = std::fabs(a.y - b.y) < 0.0001 && std::fabs(a.y - c.y) < 0.0001;
    return !x && !y;
}

static void arco_comienza(rcpOpc *, vplan_salida_t *, void *, void *)
{
    guarda_mensaje();
    csm_mensaje(1716);
}

static int16_t arco_primero(rcpOpc *, vplan_salida_t *, void *, void *, const punto_t *p)
{
    if (!en_rango(p)) return 0;
    csm_mensaje(1717);
    return 1;
}

static int16_t arco_segundo(rcpOpc *rcp, vplan_salida_t *, void *, void *, const punto_t *p)
{
    if (!en_rango(p)) return 0;
    // Stops coinciding ends at once, so the user does not reach the third point with a pair that
    // arco_valido would refuse.
    if (coinciden(cp(rcp3pto_PrimerPunto(rcp)), cp(p), 0.0001)) return 0;
    csm_mensaje(1718);
    return 1;
}

// The stored order is first click, second click, third click, the same as in the band of
// arco_dos_puntos, so the arc added matches the one previewed.
static int16_t arco_tercero(rcpOpc *rcp, vplan_salida_t *salida, void *datos, void *datosOpc, const punto_t *p)
{
    if (!en_rango(p)) return 0;
    const csm_punto_t a = cp(rcp3pto_PrimerPunto(rcp)), b = cp(rcp3pto_SegundoPunto(rcp)), m = cp(p);
    if (!arco_valido(a, b, m)) return 0;
    cosmetica_t *c = csm_cosmetica_de(datos);
    if (c == NULL) return 0;
    csm_entidad_t *e = csm_anyade_arco(a, b, m, c->defecto.arco_grosor, c);
    csm_dibuja_xor(salida, e, csm_tam_opcion(datosOpc, TIPO_ARCO), 0);
    csm_mensaje(1716);
    return 1;
}

// One fixed point and the cursor do not define an arc yet, so the marker used for details stands
// in for it.
static void arco_un_punto(void *, void *datosOpc, vplan_salida_t *salida, const punto_t *q, const punto_t *p,
                          int16_t)
{
    if (coinciden(cp(q), cp(p), 0.0001)) return;
    csm_marca_detalle(salida, cp(q), cp(p), csm_tam_opcion(datosOpc, TIPO_ARCO), 1);
}

static void arco_dos_puntos(void *datos, void *datosOpc, vplan_salida_t *salida, const punto_t *q1,
                            const punto_t *q2, const punto_t *p, int16_t)
{
    // Skips the band while neighbouring points coincide, because no arc can be drawn through them.
    if (coinciden(cp(q1), cp(q2), 0.0001) || coinciden(cp(q2), cp(p), 0.0001)) return;
    cosmetica_t *c = csm_cosmetica_de(datos);
    if (c == NULL) return;
    csm_arco_t a{cp(q1), cp(q2), cp(p), c->defecto.arco_grosor};
    dibuja_temporal(salida, CSM_ARCO, &a, csm_tam_opcion(datosOpc, TIPO_ARCO));
}

static int16_t arco_anula_primero(rcpOpc *, vplan_salida_t *, void *, void *)
{
    csm_mensaje(1716);
    return 1;
}

// Goes back a single step, to the prompt for the second point, whereas arco_anula_primero goes
// back to the prompt for the first.
static int16_t arco_anula_segundo(rcpOpc *, vplan_salida_t *, void *, void *)
{
    csm_mensaje(1717);
    return 1;
}

rcpOpc *csm_opcion_nuevo_arco(int16_t id, double tam)
{
    return rcp3pto_Crear(id, csm_crea_datos_opcion(TIPO_ARCO, tam), arco_comienza, termina, NULL, arco_primero,
                         arco_segundo, arco_tercero, NULL, arco_un_punto, arco_dos_puntos, NULL,
                         arco_anula_primero, arco_anula_segundo, NULL, csm_libera_datos_opcion);
}

/* ---------------------------------------------------------------- new dimension */

#define TIPO_COTA "struct DatosAcotacion_t *"

// Returns the perpendicular offset of p from the line through p1 and p2, so moving p along that
// line changes nothing. For (0,0) and (4,0), the points (1,2) and (3,2) give the same offset.
static double desplazamiento_de(csm_punto_t p1, csm_punto_t p2, csm_punto_t p)
{
    double n = 0.0;
    mt_posicion_punto_recta(p.x, p.y, p1.x, p1.y, p2.x, p2.y, NULL, &n, NULL, NULL);
    return n;
}

// The fixed value is NULL, so the preview carries no value of its own, and nothing in it needs
// freeing.
static csm_acotacion_t cota_temporal(const cosmetica_t *c, csm_punto_t a, csm_punto_t b, double desplazamiento)
{
    const csm_defecto_t &d = c->defecto;
    return csm_acotacion_t{a, b, desplazamiento, d.cota_grosor, d.cota_tamanyo, NULL, d.cota_unidad,
                           d.cota_decimales, d.cota_terminacion};
}

static void cota_comienza(rcpOpc *, vplan_salida_t *, void *, void *)
{
    guarda_mensaje();
    csm_mensaje(1706);
}

static int16_t cota_primero(rcpOpc *, vplan_salida_t *, void *, void *, const punto_t *p)
{
    if (!en_rango(p)) return 0;
    csm_mensaje(1707);
    return 1;
}

static int16_t cota_segundo(rcpOpc *rcp, vplan_salida_t *, void *, void *, const punto_t *p)
{
    if (!en_rango(p)) return 0;
    // The tolerance is ten times tighter than for lines of details and arcs, so shorter lengths
    // can be dimensioned; coinciding ends must still go, since csm_edita_valor_cota needs a length
    // above 0.
    if (coinciden(cp(rcp3pto_PrimerPunto(rcp)), cp(p), 0.00001)) return 0;
    csm_mensaje(1708);
    return 1;
}

static int16_t cota_tercero(rcpOpc *rcp, vplan_salida_t *salida, void *datos, void *datosOpc, const punto_t *p)
{
    if (!en_rango(p)) return 0;
    cosmetica_t *c = csm_cosmetica_de(datos);
    if (c == NULL) return 0;
    const csm_punto_t a = cp(rcp3pto_PrimerPunto(rcp)), b = cp(rcp3pto_SegundoPunto(rcp));
    const double tam = csm_tam_opcion(datosOpc, TIPO_COTA);
    double desp = desplazamiento_de(a, b, cp(p));
    csm_punto_t e1, e2;
    // Works out the ends of the offset dimension line, because the three clicks can be in range
    // while an end moved by desp is not.
    csm_segmento_cota(3, 1, desp, a, b, &e1, &e2);
    if (csm_fuera_de_rango(e1.x, e1.y) || csm_fuera_de_rango(e2.x, e2.y)) {
        di_DlogInfoEntorno("#1678#");
        return 0;
    }
    csm_acotacion_t banda = cota_temporal(c, a, b, desp);
    // Keeps the dimension visible while the value box is open. The identical call after the box
    // removes it by exclusive-or, so banda must not change in between.
    dibuja_temporal(salida, CSM_ACOTACION, &banda, tam);
    csm_mensaje(1708);
    uint16_t decimales = c->defecto.cota_decimales;
    // Starts as NULL so that csm_edita_valor_cota allocates a value only when one is typed; NULL
    // on acceptance means that the measured length is kept.
    double *valor = NULL;
    const int16_t aceptado =
        csm_edita_valor_cota(a, b, cp(p), c->defecto.cota_unidad, c->defecto.cota_decimales, &desp, &decimales, &valor);
    dibuja_temporal(salida, CSM_ACOTACION, &banda, tam);
    if (!aceptado) {
        if (valor != NULL) mem_free(valor);
        csm_mensaje(1708);
        return 0;
    }
    const csm_defecto_t &d = c->defecto;
    // The typed value is handed over with the new entity and is not freed here afterwards; only
    // the refusal path above releases it.
    csm_entidad_t *e = csm_anyade_acotacion(a, b, desp, d.cota_grosor, d.cota_tamanyo, valor, d.cota_unidad,
                                            decimales, d.cota_terminacion, c);
    csm_dibuja_xor(salida, e, tam, 0);
    csm_mensaje(1706);
    return 1;
}

static void cota_un_punto(void *datos, void *datosOpc, vplan_salida_t *salida, const punto_t *q, const punto_t *p,
                          int16_t)
{
    cosmetica_t *c = csm_cosmetica_de(datos);
    if (c == NULL) return;
    // The offset is not known until the third point, so the preview uses a fixed 0.1.
    csm_acotacion_t a = cota_temporal(c, cp(q), cp(p), 0.1);
    dibuja_temporal(salida, CSM_ACOTACION, &a, csm_tam_opcion(datosOpc, TIPO_COTA));
}

static void cota_dos_puntos(void *datos, void *datosOpc, vplan_salida_t *salida, const punto_t *q1,
                            const punto_t *q2, const punto_t *p, int16_t)
{
    if (coinciden(cp(q1), cp(q2), 0.00001)) return;
    cosmetica_t *c = csm_cosmetica_de(datos);
    if (c == NULL) return;
    csm_acotacion_t a = cota_temporal(c, cp(q1), cp(q2), desplazamiento_de(cp(q1), cp(q2), cp(p)));
    dibuja_temporal(salida, CSM_ACOTACION, &a, csm_tam_opcion(datosOpc, TIPO_COTA));
}

static int16_t cota_anula_primero(rcpOpc *, vplan_salida_t *, void *, void *)
{
    csm_mensaje(1706);
    return 1;
}

static int16_t cota_anula_segundo(rcpOpc *, vplan_salida_t *, void *, void *)
{
    csm_mensaje(1707);
    return 1;
}

rcpOpc *csm_opcion_nueva_cota(int16_t id, double tam)
{
    return rcp3pto_Crear(id, csm_crea_datos_opcion(TIPO_COTA, tam), cota_comienza, termina, NULL, cota_primero,
                         cota_segundo, cota_tercero, NULL, cota_un_punto, cota_dos_puntos, NULL,
                         cota_anula_primero, cota_anula_segundo, NULL, csm_libera_datos_opcion);
}

/* ---------------------------------------------------------------- the value entry */

static int16_t maximo_decimales(int unidad) { return unidad == 0 ? 3 : unidad == 1 ? 1 : 0; }

// Converts metres to the dimension's unit: 2.5 becomes 250 with unidad 1 and 2500 with unidad 2.
// Dividing by the same factor turns a typed value back into metres.
static double factor_unidad(int unidad) { return unidad == 1 ? 100.0 : unidad == 2 ? 1000.0 : 1.0; }

void csm_propuesta_valor_cota(double longitud, int unidad, uint16_t decimales, char texto[8])
{
    const int16_t maximo = maximo_decimales(unidad);
    // For 2.3456 with unidad 1 and 3 decimals, d drops to 1, the format becomes "%.1lf" and the
    // proposal is "234.6".
    const int d = decimales > maximo ? maximo : decimales;
    char formato[16];
    snprintf(formato, sizeof formato, "%%.%dlf", d);
    char largo[64];
    const int n = snprintf(largo, sizeof largo, formato, longitud * factor_unidad(unidad));
    // snprintf returns the length it needed, so 12345.678 with three decimals gives 9 and the
    // proposal becomes seven '#'. A result of 7 still fits, as texto has room for the terminator.
    if (n < 0 || n > 7) snprintf(texto, 8, "#######");
    else memcpy(texto, largo, (size_t)n + 1);
}

// The validator's unit and decimals while the box is open.
static int s_unidad = 0;
static int16_t s_decimales = 0;

// The box passes nothing but the text, so unit and decimals come from the static variables.
// Results 1 and 2 both count as accepted.
static int16_t valida_valor(const char *texto)
{
    return csm_valida_valor_cota(texto, (int16_t)s_unidad, s_decimales) != 0 ? 1 : 0;
}

int16_t csm_edita_valor_cota(csm_punto_t p1, csm_punto_t p2, csm_punto_t punto, int unidad, uint16_t decimales,
                             double *desplazamiento, uint16_t *decimales_fijados, double **longCota)
{
    ASERTO_TEXTO(longCota != NULL, "longCota");
    if (longCota == NULL || desplazamiento == NULL || decimales_fijados == NULL) return 0;
    // Has to come first: the helpers treat an unknown unit as having factor 1 and no decimals,
    // which would give a wrong value instead of an error.
    if (unidad < 0 || unidad > CSM_MAX_UNIDAD) {
        ERROR_INTERNO();
        return 0;
    }
    *desplazamiento = desplazamiento_de(p1, p2, punto);
    const double longInic = mt_distancia(p1.x, p1.y, p2.x, p2.y);
    ASERTO_TEXTO(longInic > 0, "long_cota_inic > 0");
    if (!(longInic > 0)) return 0;
    const int16_t maximo = maximo_decimales(unidad);
    const uint16_t dec = decimales > (uint16_t)maximo ? (uint16_t)maximo : decimales;
    char propuesta[8];
    csm_propuesta_valor_cota(longInic, unidad, dec, propuesta);
    double propuesto = longInic * factor_unidad(unidad);
    // Rounds the reference the way the user sees it. A length of 2.3456 shown as "2.35" is
    // compared with 2.35, so accepting the box untouched does not create a fixed value. With '#'
    // in the box the exact length stays as reference.
    if (propuesta[0] != '#') sscanf(propuesta, "%lf", &propuesto);
    // The middle of the dimension line.
    double c = 0.0, s = 0.0;
    mt_parametros_segmento(p1.x, p1.y, p2.x, p2.y, NULL, &c, &s, MODULO_FUENTE, __LINE__);
    const double d = *desplazamiento;
    // Shifts the midpoint along the normal (-s, c). For (0,0), (4,0) and an offset of 0.5 the box
    // opens at (2,0.5).
    const double xm = (p1.x + p2.x) / 2 - s * d, ym = (p1.y + p2.y) / 2 + c * d;
    // Both must be set before the box opens, since valida_valor reads them while it is open.
    s_unidad = unidad;
    s_decimales = (int16_t)dec;
    char *resultado = NULL;
    const int16_t aceptado = edv_EditaTextoSinEstructura(xm, ym, propuesta, 7, valida_valor, &resultado);
    if (!aceptado || resultado == NULL) return 0;
    double tecleado = 0.0;
    const int numdatos = sscanf(resultado, "%lf", &tecleado);
    ASERTO_TEXTO(numdatos == 1, "numdatos == 1");
    if (numdatos != 1) return 0;
    // The comparison is made in the dimension's unit, not in metres, because both numbers come
    // from the text of the box.
    if (std::fabs(tecleado - propuesto) >= 0.00001) {
        int16_t n = csm_decimales_cadena(resultado);
        // In metres at least one decimal is kept, so a typed "3" is shown with one and "2.75" with
        // two; centimetres allow none or one and millimetres none.
        if (unidad == 0) n = n < 1 ? 1 : n > 3 ? 3 : n;
        else if (unidad == 1) n = n > 1 ? 1 : n;
        else n = 0;
        *decimales_fijados = (uint16_t)n;
        // An existing value record is reused, so the caller's pointer stays valid. With unidad 1 a
        // typed 250 is stored as 2.5.
        if (*longCota == NULL) *longCota = (double *)mem_calloc(1, sizeof(double));
        **longCota = tecleado / factor_unidad(unidad);
    } else {
        *decimales_fijados = decimales;
        // Keeping the length removes an earlier fixed value, so the dimension follows its measured
        // length again.
        if (*longCota != NULL) mem_free(*longCota);
        *longCota = NULL;
    }
    return 1;
}
