// csmdib.cpp - the drawing of the annotations on an output channel and the
// derived geometry of dimensions and texts (rules in csmdib.h).
#define MODULO_FUENTE "csmdib (COSMETIC)"

#include "csmdib.h"

#include <cmath>

#include "atrib.h"
#include "csmdet.h"
#include "herrplan.h"
#include "plumytam.h"
#include "veassert.h"
#include "vcota.h"
#include "velkdir.h"
#include "velkmath.h"
#include "vfont.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_plano.h"
#include "vplan_primitivas.h"
#include "vplpanta.h"

// Draws annotations on the screen or into a plot file and derives the segments that dimensions and
// texts are made of. csm_dibuja filters the record and sends each entity to csm_dibuja_entidad,
// which sets layer, pen and colour and then calls the routine for its kind. On the screen the
// drawing relies on exclusive-or, so repeating a call with the same state, size and part erases
// it. Layer numbers are cached in statics tied to one channel and must be forgotten when a plot
// file begins and ends. The segment functions are shared with the extents and the picking, which
// keeps what is seen and what is picked in agreement.
#define SIN_CAPA 255
// Applied to each axis separately and in the units of the points passed, which may already be
// divided by the scale.
#define TOL_COINCIDEN 0.0001

// This table, the colours and the cached numbers are indexed by an entity's tipo, so their order
// must follow the CSM_ kinds.
static const char *const s_nombreCapa[CSM_NUM_TIPOS] = {"CSM_COTA", "CSM_LINEA", "CSM_TEXTO_PUNTO", "CSM_DETALLE",
                                                         "CSM_ARCO"};
static const BYTE s_colorCapa[CSM_NUM_TIPOS] = {5, 1, 6, 2, 1};
// The layer numbers of the channel in use, SIN_CAPA until defined there.
static BYTE s_capas[CSM_NUM_TIPOS] = {SIN_CAPA, SIN_CAPA, SIN_CAPA, SIN_CAPA, SIN_CAPA};
// The channel they were defined on.
static const vplan_salida_t *s_canalCapas = NULL;

static void olvida_capas(void)
{
    for (BYTE &c : s_capas) c = SIN_CAPA;
    s_canalCapas = NULL;
}

// The kind's layer on this channel, defined there when it is not yet: the
// numbers of another channel, or beyond the highest layer this one has,
// belong to no layer of it.
static BYTE capa(vplan_salida_t *salida, int t)
{
    if (salida != s_canalCapas) olvida_capas(), s_canalCapas = salida;
    // The check against m_CapaMasAlta catches a channel whose address matches the cached one but
    // whose layers were reset: a cached 7 on a channel that reaches 3 is defined again.
    if (s_capas[t] == SIN_CAPA || s_capas[t] > salida->m_CapaMasAlta)
        s_capas[t] = vplan_define_capa(salida, 255, s_nombreCapa[t], 1, s_colorCapa[t], 0, 0);
    return s_capas[t];
}

static bool coinciden(csm_punto_t a, csm_punto_t b)
{
    return std::fabs(a.x - b.x) < TOL_COINCIDEN && std::fabs(a.y - b.y) < TOL_COINCIDEN;
}

static bool es_pantalla(const vplan_salida_t *salida) { return vplan_salida(salida) == SALIDA_PANTALLA; }

// While csm_dibuja draws a record its details' files were just found.
static bool s_filtrados = false;

// Exclusive-or drawing between a save and a restore of the screen's
// attributes; other channels keep their own.
struct Xor {
    // Kept so that the destructor restores exactly when the constructor saved. These pairs nest
    // inside the ones of csm_dibuja_xor and csm_dibuja_pantalla, so saves and restores must stay
    // balanced.
    bool activo;
    explicit Xor(const vplan_salida_t *salida) : activo(es_pantalla(salida))
    {
        if (activo) gguardar(), gmodo_xor();
    }
    ~Xor()
    {
        if (activo) greponer();
    }
};

int csm_color_estado(int estado)
{
    switch (estado) {
    // State 0 gets the same 254 that every entity gets in a plot file; an unknown state is
    // reported and falls back to it.
    case 0: return 254;
    case 1: return 12;
    case 2: return 11;
    case 3: return 7;
    case 4: return 14;
    default: ERROR_INTERNO(); return 254;
    }
}

/* ---------------------------------------------------------------- derived geometry */

static void direccion(csm_punto_t p1, csm_punto_t p2, double *c, double *s)
{
    double l = 0;
    *c = 1.0, *s = 0.0;
    // Points that coincide keep the direction (1, 0), as there is no length to divide by.
    if (!coinciden(p1, p2)) mt_parametros_segmento(p1.x, p1.y, p2.x, p2.y, &l, c, s, MODULO_FUENTE, __LINE__);
}

// Parts 1 and 2 are the lines that rise from p1 and p2, and part 3 is the dimension line joining
// their far ends. Each result is already divided by divEscala, where 0 or less counts as 1.
void csm_segmento_cota(int16_t parte, int32_t divEscala, double desplazamiento, csm_punto_t p1, csm_punto_t p2,
                       csm_punto_t *a, csm_punto_t *b)
{
    ASERTO_PUNTERO(a);
    ASERTO_PUNTERO(b);
    if (a == NULL || b == NULL) return;
    double c, s;
    direccion(p1, p2, &c, &s);
    const double nx = -s, ny = c;
    // g leaves a gap of 0.1 at the measured point on the side of desplazamiento. For p1 (0, 0), p2
    // (10, 0) and a displacement of 2, part 1 runs from (0, 0.1) to (0, 2.1); with -2 it runs from
    // (0, -0.1) to (0, -2.1).
    const double d = desplazamiento, g = d < 0 ? -0.1 : 0.1;
    const double k = divEscala > 0 ? (double)divEscala : 1.0;
    // The offset is added before dividing, so desplazamiento and the gap are in model units.
    auto en = [&](csm_punto_t p, double t) { return csm_punto_t{(p.x + t * nx) / k, (p.y + t * ny) / k}; };
    switch (parte) {
    case 1: *a = en(p1, g), *b = en(p1, d + g); break;
    case 2: *a = en(p2, g), *b = en(p2, d + g); break;
    case 3: *a = en(p1, d + g), *b = en(p2, d + g); break;
    default: ERROR_INTERNO(); *a = *b = en(p1, 0); break;
    }
}

BOOL csm_segmento_texto(int16_t parte, int32_t divEscala, const char *texto, int tamanyo, csm_punto_t p1,
                        csm_punto_t p2, csm_punto_t *a, csm_punto_t *b)
{
    ASERTO_PUNTERO(a);
    ASERTO_PUNTERO(b);
    const double k = divEscala > 0 ? (double)divEscala : 1.0;
    const double X1 = p1.x / k, Y1 = p1.y / k, X2 = p2.x / k, Y2 = p2.y / k;
    const double g = 0.05 / k;
    double h = 0.0, L = 0.0;
    // The height depends on divEscala already, so h and L are used without a further division by
    // k.
    plumytam_altura_texto(divEscala, (int16_t)tamanyo, &h);
    vfont_longitud_texto(texto != NULL ? texto : "", h, 0.8 * h, 0, &L);
    double ax;
    bool elevado;
    // The leader ends at the near end of the underline when the pointed point is to its left or
    // less than half a text length to its right, otherwise at the far end. With L at 4 and X2 at
    // 0, X1 at 1 takes the near end and X1 at 6 the far end at 4.1.
    if (std::fabs(X2 - X1) < L / 2 || X1 < X2) {
        ax = X2;
        // A leader coming from above and over the text would cross the letters, so it is raised to
        // the top of the text, and part 3 joins that point to the underline.
        elevado = X1 > X2 && Y1 > Y2;
    } else {
        ax = X2 + L + 2 * g;
        elevado = X1 < ax && Y1 > Y2;
    }
    const double ay = elevado ? Y2 + h : Y2;
    csm_punto_t ra{X1, Y1}, rb{ax, ay};
    switch (parte) {
    case 1: break;
    case 2: ra = {X2, Y2}, rb = {X2 + L + 2 * g, Y2}; break;
    case 3: ra = {ax, Y2}, rb = {ax, ay}; break;
    default: ERROR_INTERNO(); break;
    }
    if (a != NULL) *a = ra;
    if (b != NULL) *b = rb;
    // The answer does not depend on parte, so callers can ask for part 1 and learn whether part 3
    // is to be drawn.
    return elevado ? CIERTO : FALSO;
}

/* ---------------------------------------------------------------- the kinds */

static void punto(vplan_salida_t *salida, csm_punto_t p, double k, double tam)
{
    vplan_circulo_relleno(salida, p.x / k, p.y / k, tam / 3.0);
}

static void linea(vplan_salida_t *salida, csm_punto_t a, csm_punto_t b)
{
    vplan_linea(salida, a.x, a.y, b.x, b.y);
}

void csm_marca_detalle(vplan_salida_t *salida, csm_punto_t p1, csm_punto_t p2, double tam, int32_t divEscala)
{
    // The screen works in model units, so divEscala is ignored there.
    const double k = es_pantalla(salida) || divEscala <= 0 ? 1.0 : (double)divEscala;
    const csm_punto_t P1{p1.x / k, p1.y / k}, P2{p2.x / k, p2.y / k};
    // The factor is the cosine of 45 degrees, which makes the diagonal strokes of the star at p1
    // as long as the level and upright ones.
    const double r = tam / 3.0 / k, s = 0.70710678 * r;
    Xor x(salida);
    vplan_linea(salida, P1.x - r, P1.y, P1.x + r, P1.y);
    vplan_linea(salida, P1.x, P1.y - r, P1.x, P1.y + r);
    vplan_linea(salida, P1.x - s, P1.y - s, P1.x + s, P1.y + s);
    vplan_linea(salida, P1.x - s, P1.y + s, P1.x + s, P1.y - s);
    double c, sn;
    direccion(P1, P2, &c, &sn);
    const double nx = -sn, ny = c;
    // The arrowhead has two strokes that start tam behind the tip and tam/2 to each side: for tam
    // 1 and a tip at (10, 0) pointing right, they start at (9, 0.5) and (9, -0.5).
    vplan_linea(salida, P2.x - tam * c + tam / 2 * nx, P2.y - tam * sn + tam / 2 * ny, P2.x, P2.y);
    vplan_linea(salida, P2.x - tam * c - tam / 2 * nx, P2.y - tam * sn - tam / 2 * ny, P2.x, P2.y);
    linea(salida, P1, P2);
}

static void dibuja_cota(vplan_salida_t *salida, int32_t div, const csm_acotacion_t *a, int16_t parte)
{
    // Without two distinct points a dimension has no direction, so nothing is drawn.
    if (coinciden(a->p1, a->p2)) return;
    if (parte != 0 && parte != 1 && parte != 2 && parte != 6) return;
    Xor x(salida);
    csm_punto_t p, q;
    if (parte == 0 || parte == 1) csm_segmento_cota(1, div, a->desplazamiento, a->p1, a->p2, &p, &q), linea(salida, p, q);
    if (parte == 0 || parte == 2) csm_segmento_cota(2, div, a->desplazamiento, a->p1, a->p2, &p, &q), linea(salida, p, q);
    if (parte == 0 || parte == 6) {
        const double k = div > 0 ? (double)div : 1.0;
        // The sign of the displacement travels as the side flag and its size separately, divided
        // by the scale: -2 at 1:50 gives flag 0 and 0.04. The points go undivided, together with
        // div.
        vplan_acota_segmento_grado(salida, a->p1.x, a->p1.y, a->p2.x, a->p2.y, a->desplazamiento >= 0 ? 1 : 0,
                                   std::fabs(a->desplazamiento) / k, (int16_t)a->tamanyo, (int16_t)a->unidad,
                                   (int16_t)a->decimales, div, 0, a->valor, 0, (int16_t)a->terminacion);
    }
}

// Unlike the other kinds, a line does not switch to exclusive-or itself; it is drawn in whatever
// mode the caller has set.
static void dibuja_linea(vplan_salida_t *salida, int32_t div, const csm_linea_t *l, double tam, int16_t parte)
{
    const double k = div > 0 ? (double)div : 1.0;
    if (parte != 0 && parte != 1 && parte != 2 && parte != 4) ERROR_INTERNO();
    vplan_linea(salida, l->p1.x / k, l->p1.y / k, l->p2.x / k, l->p2.y / k);
    if (parte == 1 || parte == 4) punto(salida, l->p1, k, tam);
    if (parte == 2 || parte == 4) punto(salida, l->p2, k, tam);
}

static void dibuja_texto(vplan_salida_t *salida, int32_t div, const csm_texto_punto_t *t, int16_t parte)
{
    if (parte != 0 && parte != 1 && parte != 5) return;
    Xor x(salida);
    csm_punto_t a, b;
    if (parte == 0 || parte == 1) {
        const BOOL tic = csm_segmento_texto(1, div, t->texto, t->tamanyo, t->p1, t->p2, &a, &b);
        linea(salida, a, b);
        // The comma keeps both the computation and the drawing of the stroke under the condition.
        if (tic) csm_segmento_texto(3, div, t->texto, t->tamanyo, t->p1, t->p2, &a, &b), linea(salida, a, b);
    }
    if (parte == 0 || parte == 5) {
        csm_segmento_texto(2, div, t->texto, t->tamanyo, t->p1, t->p2, &a, &b);
        linea(salida, a, b);
        const double k = div > 0 ? (double)div : 1.0;
        double h = 0.0;
        plumytam_altura_texto(div, (int16_t)t->tamanyo, &h);
        // The shift of 0.05 and the width of 0.8 times the height match the values
        // csm_segmento_texto uses for the underline; change them in both places or the text will
        // not fit its line.
        vplan_texto(salida, t->texto, (t->p2.x + 0.05) / k, t->p2.y / k, 1, h, 0.8 * h, 1.0, 0.0, 0);
    }
}

static void dibuja_arco(vplan_salida_t *salida, int32_t div, const csm_arco_t *a, double tam, int16_t parte)
{
    if (parte > 5) ERROR_INTERNO();
    // Two equal points do not define a circle, so the arc is skipped before the centre is asked
    // for.
    if (coinciden(a->p1, a->p2) || coinciden(a->p1, a->p3) || coinciden(a->p2, a->p3)) return;
    double xc, yc;
    int16_t antihorario = 0;
    const int r = mt_centro_arco_3ptos(a->p1.x, a->p1.y, a->p2.x, a->p2.y, a->p3.x, a->p3.y, &xc, &yc, &antihorario);
    if (r == PARALELOS) return;
    if (r != 1 && r != 2) {
        ERROR_INTERNO();
        return;
    }
    const double k = div > 0 ? (double)div : 1.0;
    {
        // The block ends the exclusive-or before the dots are drawn, so these use the caller's
        // mode.
        Xor x(salida);
        // vplan_arco receives the ends in anticlockwise order, so those of a clockwise arc are
        // swapped.
        if (antihorario) vplan_arco(salida, xc / k, yc / k, a->p1.x / k, a->p1.y / k, a->p2.x / k, a->p2.y / k);
        else vplan_arco(salida, xc / k, yc / k, a->p2.x / k, a->p2.y / k, a->p1.x / k, a->p1.y / k);
    }
    if (parte == 1 || parte == 4 || parte == 5) punto(salida, a->p1, k, tam);
    if (parte == 2 || parte == 4 || parte == 5) punto(salida, a->p2, k, tam);
    if (parte == 3 || parte == 4 || parte == 5) punto(salida, a->p3, k, tam);
}

// The detail's own plot file placed at p1 in the direction p1->p2 at
// 1:escala: on the screen by the plot-file viewer in exclusive-or (only
// once its extents were computed: one whose file could not be read shows
// its marker alone), into a plot file by the insertion of its records at
// the plan's divisor k as well.  A name that is not a plain detail name,
// or a file gone, draws nothing.
static void dibuja_fichero_detalle(vplan_salida_t *salida, double k, const csm_detalle_t *d)
{
    const bool pantalla = es_pantalla(salida);
    if (!pantalla && vplan_salida(salida) != SALIDA_FILE) return;
    if (pantalla && (d->limites == NULL || !d->limites->calculados)) return;
    if (d->nombre == NULL || !csm_nombre_detalle_valido(d->nombre)) return;
    char ruta[VELK_MAX_PATH];
    csm_ruta_detalle(d->nombre, ruta);
    // During csm_dibuja the filter has just looked for every file, so the disk is not asked again;
    // a single entity drawn by another route is checked here.
    if (!s_filtrados && !vdir_existe_fichero(ruta)) return;
    double c = 1.0, s = 0.0;
    mt_parametros_segmento(d->p1.x, d->p1.y, d->p2.x, d->p2.y, NULL, &c, &s, MODULO_FUENTE, __LINE__);
    const double escala = d->escala > 0 ? (double)d->escala : 1.0;
    // The screen takes model coordinates and the detail's own scale. A plot file takes p1 divided
    // by k and both scales multiplied: 1:20 in a plan at 1:50 is inserted at 1000.
    if (pantalla) herr_DibujaPlano(NULL, salida, ruta, 0, d->p1.x, d->p1.y, c, s, escala, 3, NULL);
    else vplan_copia_plano(salida, ruta, d->p1.x / k, d->p1.y / k, c, s, escala * k);
}

static void dibuja_detalle(vplan_salida_t *salida, int32_t div, const csm_detalle_t *d, double tam, int16_t parte)
{
    if (parte == 3 || parte > 5) {
        ERROR_INTERNO();
        return;
    }
    if (coinciden(d->p1, d->p2)) return;
    const double k = div > 0 ? (double)div : 1.0;
    if (parte == 0) {
        // The marker helps on the screen but does not belong in a plot file, which gets the
        // detail's contents alone.
        if (es_pantalla(salida)) csm_marca_detalle(salida, d->p1, d->p2, tam, div);
        dibuja_fichero_detalle(salida, k, d);
        return;
    }
    // Highlighting a part draws the marker without the contents of the file.
    csm_marca_detalle(salida, d->p1, d->p2, tam, div);
    if (parte == 1 || parte == 4) {
        Xor x(salida);
        punto(salida, d->p1, k, tam);
        punto(salida, d->p2, k, tam);
    }
}

/* ---------------------------------------------------------------- entities and records */

void csm_dibuja_entidad(vplan_salida_t *salida, int32_t divEscala, csm_entidad_t *entidad, double tam, int16_t parte)
{
    ASERTO_PUNTERO(salida);
    ASERTO_PUNTERO(entidad);
    if (salida == NULL || entidad == NULL || entidad->datos == NULL) return;
    // tipo indexes the layer tables further down, so a value outside the kinds must stop here.
    if (entidad->tipo < CSM_ACOTACION || entidad->tipo > CSM_ARCO) {
        ERROR_INTERNO();
        return;
    }
    const int t = entidad->tipo;
    // Details carry no grosor; they keep this value and take pen 254 instead of one chosen by
    // thickness.
    int grosor = 2;
    switch (t) {
    case CSM_ACOTACION: grosor = ((const csm_acotacion_t *)entidad->datos)->grosor; break;
    case CSM_LINEA: grosor = ((const csm_linea_t *)entidad->datos)->grosor; break;
    case CSM_TEXTO_PUNTO: grosor = ((const csm_texto_punto_t *)entidad->datos)->grosor; break;
    case CSM_ARCO: grosor = ((const csm_arco_t *)entidad->datos)->grosor; break;
    default: break;
    }
    const BYTE pluma = t == CSM_DETALLE ? 254 : plumytam_pluma_grosor(divEscala, (int16_t)grosor);
    int color = 254;
    if (vplan_salida(salida) != SALIDA_FILE) {
        ASERTO_TEXTO(es_pantalla(salida), "vplan_salida(salida) == SALIDA_PANTALLA");
        color = csm_color_estado(entidad->estado);
    }
    // The attributes must be set before the kind's routine runs, since those routines set none of
    // their own.
    vplan_atributos(salida, 0, capa(salida, t), pluma, (BYTE)color, 254, 254);
    switch (t) {
    case CSM_ACOTACION: dibuja_cota(salida, divEscala, (const csm_acotacion_t *)entidad->datos, parte); break;
    case CSM_LINEA: dibuja_linea(salida, divEscala, (const csm_linea_t *)entidad->datos, tam, parte); break;
    case CSM_TEXTO_PUNTO: dibuja_texto(salida, divEscala, (const csm_texto_punto_t *)entidad->datos, parte); break;
    case CSM_DETALLE: dibuja_detalle(salida, divEscala, (const csm_detalle_t *)entidad->datos, tam, parte); break;
    case CSM_ARCO: dibuja_arco(salida, divEscala, (const csm_arco_t *)entidad->datos, tam, parte); break;
    }
}

void csm_dibuja_xor(vplan_salida_t *salida, csm_entidad_t *entidad, double tam, int16_t parte)
{
    ASERTO_TEXTO(vplan_salida(salida) == SALIDA_PANTALLA, "vplan_salida(salida) == SALIDA_PANTALLA");
    // The mode is set here as well because lines and the dots of arcs do not set it themselves.
    gguardar();
    gmodo_xor();
    csm_dibuja_entidad(salida, 1, entidad, tam, parte);
    greponer();
}

void csm_deselecciona(vplan_salida_t *salida, cosmetica_t *cosmetica, double tam)
{
    ASERTO_PUNTERO(cosmetica);
    const uint32_t n = csm_num_entidades(cosmetica);
    for (uint32_t i = 0; i < n; i++) {
        csm_entidad_t *e = csm_entidad(cosmetica, i);
        if (e->estado == 0) continue;
        // The first drawing erases the entity in its old colour and the second shows it in the
        // colour of state 0. The state must change between the two, or the erasing would use the
        // wrong colour.
        csm_dibuja_xor(salida, e, tam, 0);
        e->estado = 0;
        csm_dibuja_xor(salida, e, tam, 0);
    }
}

void csm_dibuja(vplan_salida_t *salida, int32_t divEscala, cosmetica_t *cosmetica, double tam, int16_t *cambiosAlFiltrar)
{
    ASERTO_TEXTO(cosmetica != NULL, "(csm) != NULL");
    ASERTO_TEXTO(cambiosAlFiltrar != NULL, "cambiosAlFiltrar");
    if (cosmetica == NULL || salida == NULL) return;
    const bool fichero = vplan_salida(salida) == SALIDA_FILE;
    // Layer numbers from an earlier channel mean nothing in a new plot file, and those defined
    // during this drawing are forgotten at the end for the same reason.
    if (fichero) olvida_capas();
    // Drawing can alter the record: unusable details are released here, before the entities are
    // counted.
    const int16_t cambios = csm_filtra_detalles(cosmetica);
    if (cambiosAlFiltrar != NULL) *cambiosAlFiltrar = cambios;
    const uint32_t n = csm_num_entidades(cosmetica);
    // The flag holds just for this loop. If it stayed set, later drawings of single entities would
    // skip the check that the file exists.
    s_filtrados = true;
    for (uint32_t i = 0; i < n; i++) csm_dibuja_entidad(salida, divEscala, csm_entidad(cosmetica, i), tam, 0);
    s_filtrados = false;
    if (fichero) olvida_capas();
}

void csm_dibuja_pantalla(vplan_salida_t *salida, cosmetica_t *cosmetica, double apertura, int16_t *cambiada,
                         int16_t modo)
{
    // With another modo or channel nothing is drawn and cambiada is not written, so the caller
    // should give it a value beforehand.
    if (modo != 1 || salida == NULL || !es_pantalla(salida)) return;
    vplpanta_activa_zona(salida, 1);
    // The whole drawing runs in exclusive-or, so a second identical call removes it from the
    // screen.
    gguardar();
    gmodo_xor();
    csm_dibuja(salida, 1, cosmetica, apertura, cambiada);
    greponer();
}
