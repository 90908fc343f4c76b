// csmdet.cpp - detail files, extents and picking of the annotations
// (rules and mended faults in csmdet.h).
#define MODULO_FUENTE "csmdet (COSMETIC)"

#include "csmdet.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <map>
#include <string>

#include "csmdib.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkmath.h"
#include "velkstr.h"
#include "velkmath_envolvente.h"
#include "velkspy.h"
#include "vplan.h"
#include "vplan_plano.h"

// Decides which detail files the annotations may use, works out how much room the annotations take
// and finds the one nearest to a point. Here a detail name is checked before a path is built from
// it and looked up on disk. csm_prepara_edicion drops the unusable details first and then computes
// the extents of those left, which csm_limites later reads without touching the files. Picking
// walks the entities in order and keeps the best distance that mide reports. No state is held
// between calls except in the cosmetica record itself, mainly the limites of its details.
BOOL csm_fuera_de_rango(double x, double y)
{
    // The comparisons are strict, so a coordinate of exactly 300 or -300 is still inside and
    // 300.01 is out.
    return x > CSM_RANGO || x < -CSM_RANGO || y > CSM_RANGO || y < -CSM_RANGO ? CIERTO : FALSO;
}

/* ---------------------------------------------------------------- detail files */

BOOL csm_nombre_detalle_valido(const char *nombre)
{
    // The leading separator is required because the name is appended directly to a folder path;
    // "VIGA.FPL" is refused and "/VIGA.FPL" goes on to the check of its parts.
    if (nombre == NULL || (nombre[0] != '/' && nombre[0] != '\\')) return FALSO;
    // Every part between separators is a plain name: none empty, none "."
    // or "..", no drive.
    std::string parte;
    // The terminator is handled like a separator, so the last part gets the same check as the
    // others. "/" alone, "/LIB/" and "/LIB//VIGA.FPL" all fail on an empty part.
    for (const char *p = nombre + 1;; p++) {
        if (*p == '/' || *p == '\\' || *p == '\0') {
            if (parte.empty() || parte == "." || parte == "..") return FALSO;
            if (*p == '\0') return CIERTO;
            parte.clear();
        } else if (*p == ':' || (unsigned char)*p < ' ') {
            // The cast keeps bytes above 127 from turning negative where char is signed, so
            // accented letters pass and control characters are still refused.
            return FALSO;
        } else {
            parte += *p;
        }
    }
}

void csm_ruta_detalle(const char *nombre, char *ruta) { vplan_nombre_detalle(nombre, ruta); }

// Whether a detail's file can be used, asked once per distinct name.
static bool detalle_existe(const char *nombre, std::map<std::string, bool> &vistos)
{
    auto it = vistos.find(nombre);
    if (it != vistos.end()) return it->second;
    bool existe = false;
    // A malformed name is stored as missing without asking the disk, so the path is built from
    // checked names alone.
    if (csm_nombre_detalle_valido(nombre)) {
        char ruta[VELK_MAX_PATH];
        csm_ruta_detalle(nombre, ruta);
        existe = vdir_existe_fichero(ruta) != FALSO;
    }
    vistos[nombre] = existe;
    return existe;
}

// Returns 1 when an entity was dropped or the default name was cleared, otherwise 0. Entities
// change position and some are released, so indexes and csm_entidad_t pointers taken before the
// call must be looked up again.
int16_t csm_filtra_detalles(cosmetica_t *cosmetica)
{
    ASERTO_PUNTERO(cosmetica);
    if (cosmetica == NULL) return 0;
    ASERTO_TEXTO(cosmetica->entidades != NULL, "cosmetica->entidades");
    int16_t cambiada = 0;
    std::map<std::string, bool> vistos;
    const uint32_t n = csm_num_entidades(cosmetica);
    uint32_t quedan = 0;
    // quedan is the next slot to fill and never passes i, so no entity is overwritten before it
    // has been visited. With four entities and the second dropped, 2 moves to slot 1 and 3 to slot
    // 2, and quedan ends at 3.
    for (uint32_t i = 0; i < n; i++) {
        csm_entidad_t *e = csm_entidad(cosmetica, i);
        if (e->tipo == CSM_DETALLE) {
            const csm_detalle_t *d = (const csm_detalle_t *)e->datos;
            if (!detalle_existe(d->nombre, vistos)) {
                // The warning goes before the release because d->nombre belongs to the entity
                // about to be released.
                aviso_interno("#1730#", CIERTO, d->nombre);
                csm_libera_entidad(e);
                cambiada = 1;
                continue;
            }
        }
        if (quedan != i) arr_SetPuntero(cosmetica->entidades, quedan, e);
        quedan++;
    }
    if (quedan != n) {
        // Past quedan the slots still hold pointers that were moved down or released; they are
        // cleared before the array shrinks so that no entity is reachable from two places.
        for (uint32_t i = quedan; i < n; i++) arr_SetPuntero(cosmetica->entidades, i, NULL);
        arr_ReducirPunteros(cosmetica->entidades, quedan, NULL);
    }
    csm_defecto_t *d = &cosmetica->defecto;
    // An empty default name means no default detail and is left alone. An unusable one becomes an
    // empty string of its own and not NULL, and it counts as a change even if no entity was
    // dropped.
    if (d->detalle_nombre != NULL && d->detalle_nombre[0] != '\0' && !detalle_existe(d->detalle_nombre, vistos)) {
        cad_libera(d->detalle_nombre);
        d->detalle_nombre = cad_duplica("");
        cambiada = 1;
    }
    return cambiada;
}

/* ---------------------------------------------------------------- placed extents */

// The extents of a detail's plot file placed at (x, y) in direction
// (coseno, seno) at 1:escala; FALSO when the file cannot be read or holds
// nothing.
static BOOL limites_colocado(const char *nombre, uint16_t escala, double coseno, double seno, double x, double y,
                             csm_limites_t *l)
{
    if (nombre == NULL || !csm_nombre_detalle_valido(nombre)) return FALSO;
    char ruta[VELK_MAX_PATH];
    csm_ruta_detalle(nombre, ruta);
    if (!vdir_existe_fichero(ruta)) return FALSO;
    envolvente_t pol;
    mt_envolvente_inicializa(&pol);
    const uint16_t leido = vplan_limites_plano_transformado(ruta, -1, 0, NULL, NULL, &pol, 1, 0, NULL, x, y, coseno,
                                                            seno, escala > 0 ? (double)escala : 1.0);
    // A file without drawable contents leaves the envelope inverted, with its minimum above its
    // maximum, and that is how emptiness is recognised.
    const bool vacio = pol.xmin > pol.xmax || pol.ymin > pol.ymax;
    // The envelope counts in 1/10000 of a unit, so 25000 becomes 2.5. These values are written
    // even when the result is FALSO, so callers must test the result before using them.
    l->xmin = pol.xmin / 10000.0;
    l->ymin = pol.ymin / 10000.0;
    l->xmax = pol.xmax / 10000.0;
    l->ymax = pol.ymax / 10000.0;
    mt_envolvente_libera(&pol);
    return leido && !vacio ? CIERTO : FALSO;
}

int16_t csm_detalle_fuera_de_rango(const char *nombre, uint16_t escala, double coseno, double seno, double x,
                                   double y)
{
    csm_limites_t l{};
    if (!limites_colocado(nombre, escala, coseno, seno, x, y, &l)) return 0;   // nothing placed: nothing out
    // Two opposite corners are enough because the box is parallel to the axes: a box from (-10, 0)
    // to (301, 5) fails through its second corner.
    return csm_fuera_de_rango(l.xmin, l.ymin) || csm_fuera_de_rango(l.xmax, l.ymax) ? 1 : 0;
}

void csm_direccion_detalle(const csm_detalle_t *d, double *coseno, double *seno)
{
    // With p1 at (0, 0) and p2 at (3, 4) the length is 5 and the direction (0.6, 0.8). The length
    // is tested for exact zero, so even a tiny segment gets a real direction.
    const double dx = d->p2.x - d->p1.x, dy = d->p2.y - d->p1.y, l = std::sqrt(dx * dx + dy * dy);
    *coseno = l > 0 ? dx / l : 1.0;
    *seno = l > 0 ? dy / l : 0.0;
}

void csm_calcula_limites_detalle(csm_detalle_t *detalle)
{
    ASERTO_PUNTERO(detalle);
    // Any existing limites ends the work, even one with calculados unset. A file that failed once
    // is therefore not read again until the detail's limites is released.
    if (detalle == NULL || detalle->limites != NULL) return;
    // The zeroed record is attached before the file is read, so a failure leaves a detail with
    // extents marked as not computed.
    detalle->limites = (csm_limites_t *)mem_calloc(1, sizeof(csm_limites_t));
    double c = 1, s = 0;
    csm_direccion_detalle(detalle, &c, &s);
    csm_limites_t l{};
    if (!limites_colocado(detalle->nombre, detalle->escala, c, s, detalle->p1.x, detalle->p1.y, &l)) return;
    *detalle->limites = l;
    detalle->limites->calculados = CIERTO;
}

void csm_prepara_edicion(cosmetica_t *cosmetica, int16_t *cambiosAlFiltrar)
{
    ASERTO_TEXTO(cosmetica != NULL, "(cosmetica) != NULL");
    if (cosmetica == NULL) return;
    // Filtering comes first so that no extents are computed for details about to be dropped, and
    // the count below is read afterwards because the array may have shrunk.
    const int16_t cambios = csm_filtra_detalles(cosmetica);
    if (cambiosAlFiltrar != NULL) *cambiosAlFiltrar = cambios;
    const uint32_t n = csm_num_entidades(cosmetica);
    for (uint32_t i = 0; i < n; i++) {
        csm_entidad_t *e = csm_entidad(cosmetica, i);
        if (e->tipo == CSM_DETALLE) csm_calcula_limites_detalle((csm_detalle_t *)e->datos);
    }
}

int16_t csm_usa_detalle(const cosmetica_t *cosmetica, const char *nombre)
{
    ASERTO_PUNTERO(cosmetica);
    if (cosmetica == NULL || nombre == NULL) return 0;
    // nombre comes without the leading separator or the extension: "VIGA" is searched as
    // "/VIGA.fpl", and a detail in a subfolder matches only if nombre includes that folder.
    const std::string buscado = std::string("/") + nombre + ".fpl";
    const uint32_t n = csm_num_entidades(cosmetica);
    for (uint32_t i = 0; i < n; i++) {
        const csm_entidad_t *e = csm_entidad(cosmetica, i);
        if (e->tipo == CSM_DETALLE &&
            cad_cadenas_iguales_may_o_min(((const csm_detalle_t *)e->datos)->nombre, buscado.c_str()))
            return 1;
    }
    return 0;
}

/* ---------------------------------------------------------------- extents */

namespace {
// Box that grows to hold each point given. hay tells an empty box from one at the origin, and the
// first point sets both corners so that the zeros never count as a point.
struct Caja {
    bool hay = false;
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    void anyade(double x, double y)
    {
        if (!hay) xmin = xmax = x, ymin = ymax = y, hay = true;
        else xmin = std::fmin(xmin, x), xmax = std::fmax(xmax, x), ymin = std::fmin(ymin, y), ymax = std::fmax(ymax, y);
    }
    void anyade(csm_punto_t p) { anyade(p.x, p.y); }
};
}   // namespace

static void anyade_arco(const csm_arco_t *a, Caja &caja)
{
    caja.anyade(a->p1), caja.anyade(a->p2), caja.anyade(a->p3);
    double xc, yc;
    int16_t antihorario = 0;
    // Three points in line have no centre; the box then holds just the points themselves.
    if (mt_centro_arco_3ptos(a->p1.x, a->p1.y, a->p2.x, a->p2.y, a->p3.x, a->p3.y, &xc, &yc, &antihorario) == PARALELOS)
        return;
    double r = 0;
    mt_longitud_segmento(xc, yc, a->p1.x, a->p1.y, &r);
    // The sweep from p1 to p2 in the arc's sense of turn.
    double ang1 = mt_angulo(xc, yc, a->p1.x, a->p1.y), ang2 = mt_angulo(xc, yc, a->p2.x, a->p2.y);
    // A clockwise arc from p1 to p2 covers the same curve as an anticlockwise one from p2 to p1,
    // so after the swap the sweep can always be walked with growing angles.
    if (!antihorario) std::swap(ang1, ang2);
    // A sweep through the zero angle needs a full turn added: 350 to 10 degrees becomes 350 to
    // 370.
    if (ang2 <= ang1) ang2 += 2 * M_PI;
    ASERTO(ang2 > ang1);
    // Ten evenly spaced points, both ends included, stand for the curve, so the box follows the
    // arc closely but not exactly.
    for (int i = 0; i <= 9; i++) {
        const double t = ang1 + (ang2 - ang1) * i / 9.0;
        caja.anyade(xc + r * std::cos(t), yc + r * std::sin(t));
    }
}

// Returns 0 and leaves the outputs untouched when no entity gave a point. Any output pointer may
// be NULL.
int16_t csm_limites(vplan_salida_t *salida, const cosmetica_t *cosmetica, double *xmin, double *ymin, double *xmax,
                    double *ymax, int16_t margen)
{
    ASERTO_PUNTERO(cosmetica);
    ASERTO_TEXTO(vplan_salida(salida) == SALIDA_PANTALLA, "vplan_salida(salida) == SALIDA_PANTALLA");
    if (cosmetica == NULL) return 0;
    Caja caja;
    const uint32_t n = csm_num_entidades(cosmetica);
    for (uint32_t i = 0; i < n; i++) {
        const csm_entidad_t *e = csm_entidad(cosmetica, i);
        switch (e->tipo) {
        case CSM_ACOTACION: {
            const csm_acotacion_t *a = (const csm_acotacion_t *)e->datos;
            caja.anyade(a->p1), caja.anyade(a->p2);
            break;
        }
        case CSM_LINEA: {
            const csm_linea_t *l = (const csm_linea_t *)e->datos;
            caja.anyade(l->p1), caja.anyade(l->p2);
            break;
        }
        case CSM_TEXTO_PUNTO: {
            const csm_texto_punto_t *t = (const csm_texto_punto_t *)e->datos;
            csm_punto_t a, b;
            // The text is measured at scale 1 to stay in model units. The answer of this first
            // call tells whether the short vertical stroke, part 3, exists.
            const BOOL tic = csm_segmento_texto(1, 1, t->texto, t->tamanyo, t->p1, t->p2, &a, &b);
            caja.anyade(a), caja.anyade(b);
            csm_segmento_texto(2, 1, t->texto, t->tamanyo, t->p1, t->p2, &a, &b);
            caja.anyade(a), caja.anyade(b);
            if (tic) {
                csm_segmento_texto(3, 1, t->texto, t->tamanyo, t->p1, t->p2, &a, &b);
                caja.anyade(a), caja.anyade(b);
            }
            break;
        }
        case CSM_DETALLE: {
            const csm_detalle_t *d = (const csm_detalle_t *)e->datos;
            // A detail without computed extents adds nothing, not even its p1, so a record holding
            // only such details has no limits.
            if (d->limites != NULL && d->limites->calculados) {
                caja.anyade(d->limites->xmin, d->limites->ymin);
                caja.anyade(d->limites->xmax, d->limites->ymax);
                caja.anyade(d->p1);
            }
            break;
        }
        case CSM_ARCO: anyade_arco((const csm_arco_t *)e->datos, caja); break;
        default: ERROR_INTERNO(); break;
        }
    }
    if (!caja.hay) return 0;
    if (margen) {
        // Each side grows by a tenth of the size but by at least 1: a width of 50 becomes 60, and
        // a width of 4 becomes 6. A single point or a level line thus still gets a box with area.
        const double dx = std::fmax(0.1 * (caja.xmax - caja.xmin), 1.0), dy = std::fmax(0.1 * (caja.ymax - caja.ymin), 1.0);
        caja.xmin -= dx, caja.xmax += dx, caja.ymin -= dy, caja.ymax += dy;
    }
    if (xmin != NULL) *xmin = caja.xmin;
    if (ymin != NULL) *ymin = caja.ymin;
    if (xmax != NULL) *xmax = caja.xmax;
    if (ymax != NULL) *ymax = caja.ymax;
    return 1;
}

/* ---------------------------------------------------------------- picking */

static double dist(csm_punto_t a, csm_punto_t b) { return mt_distancia(a.x, a.y, b.x, b.y); }
static double dist_segmento(csm_punto_t p, csm_punto_t a, csm_punto_t b)
{
    double x3, y3;
    return mt_distancia_punto_segmento(p.x, p.y, a.x, a.y, b.x, b.y, &x3, &y3);
}

// Distance and zone of one annotation; FALSO when it cannot be measured.
static bool mide(const csm_entidad_t *e, csm_punto_t P, double tol, double *mejor, int16_t *zona)
{
    switch (e->tipo) {
    case CSM_ACOTACION: {
        const csm_acotacion_t *a = (const csm_acotacion_t *)e->datos;
        double b = dist(P, a->p1), d2 = dist(P, a->p2);
        int16_t z = 1;
        // Within the tolerance p2 wins even over a closer p1: with distances 0.1 and 0.3 and a
        // tolerance of 0.5 the result is zone 2 at 0.3.
        if (d2 < b || d2 < tol) b = d2, z = 2;
        csm_punto_t s1, s2;
        csm_segmento_cota(3, 1, a->desplazamiento, a->p1, a->p2, &s1, &s2);
        const double d3 = dist_segmento(P, s1, s2);
        // The stretch between the ends competes only when the best end lies beyond the tolerance,
        // and the distance reported is that of the part chosen, not the smallest one.
        if (d3 < b && b > tol) b = d3, z = 6;
        *mejor = b, *zona = z;
        return true;
    }
    case CSM_LINEA: {
        const csm_linea_t *l = (const csm_linea_t *)e->datos;
        double b = dist(P, l->p1), d2 = dist(P, l->p2);
        if (d2 < b || d2 < tol) b = d2;
        const double d3 = dist_segmento(P, l->p1, l->p2);
        if (d3 < b && b > tol) b = d3;
        int16_t z = 1;
        double t = 0, x3 = 0, y3 = 0;
        // The zone of a line comes from where the point projects on it, separately from the
        // distance: t below 0 or above 1 means beyond p1 or p2.
        mt_posicion_punto_recta(P.x, P.y, l->p1.x, l->p1.y, l->p2.x, l->p2.y, &t, NULL, &x3, &y3);
        if (t < 0) z = 1;
        else if (t > 1) z = 2;
        else {
            const double f = mt_distancia(l->p1.x, l->p1.y, x3, y3), L = dist(l->p1, l->p2);
            // On a line of length 9 the limits fall at 2.97 and 5.94, so a foot 4 from p1 gives
            // zone 4.
            z = f < 0.33 * L ? 1 : f < 0.66 * L ? 4 : 2;
        }
        *mejor = b, *zona = z;
        return true;
    }
    case CSM_TEXTO_PUNTO: {
        const csm_texto_punto_t *t = (const csm_texto_punto_t *)e->datos;
        double b = dist(P, t->p1);
        int16_t z = 1;
        csm_punto_t s1, s2;
        csm_segmento_texto(2, 1, t->texto, t->tamanyo, t->p1, t->p2, &s1, &s2);
        const double d3 = dist_segmento(P, s1, s2);
        if (d3 < b && b > tol) b = d3, z = 5;
        *mejor = b, *zona = z;
        return true;
    }
    case CSM_DETALLE: {
        const csm_detalle_t *d = (const csm_detalle_t *)e->datos;
        const double d1 = dist(P, d->p1), d2 = dist(P, d->p2);
        double b = d1;
        int16_t z = 1;
        if (d2 < b || d2 < tol) b = d2, z = 2;
        const double d3 = dist_segmento(P, d->p1, d->p2);
        if (d3 < b && b > tol) b = d3, z = d1 < d2 ? 4 : 5;
        *mejor = b, *zona = z;
        return true;
    }
    case CSM_ARCO: {
        const csm_arco_t *a = (const csm_arco_t *)e->datos;
        double xc, yc;
        int16_t antihorario = 0;
        const int r = mt_centro_arco_3ptos(a->p1.x, a->p1.y, a->p2.x, a->p2.y, a->p3.x, a->p3.y, &xc, &yc, &antihorario);
        ASERTO_TEXTO(r != PARALELOS, "mt_centro_arco_3ptos(arco->p1.x, arco->p1.y, arco->p2.x, arco->p2.y, "
                                     "arco->p3.x, arco->p3.y, &xc, &yc, &sentido_antihorario) != PARALELOS");
        if (r == PARALELOS) return false;
        // s is the position of p3 along the arc from p1 to p2, and t below is that of the picked
        // point. With s at 0.5 the zones change at 0.165, 0.33, 0.665 and 0.83, so t at 0.4 gives
        // zone 3.
        const double s = mt_distancia_punto_arco(a->p3.x, a->p3.y, a->p1.x, a->p1.y, a->p2.x, a->p2.y, xc, yc,
                                                 antihorario, NULL, NULL, NULL);
        double d = DBL_MAX;
        const double t = mt_distancia_punto_arco(P.x, P.y, a->p1.x, a->p1.y, a->p2.x, a->p2.y, xc, yc, antihorario, &d,
                                                 NULL, NULL);
        int16_t z;
        if (t < 0.33 * s) z = 1;
        else if (t < 0.66 * s) z = 4;
        else if (t < s + 0.33 * (1 - s)) z = 3;
        else if (t < s + 0.66 * (1 - s)) z = 5;
        else z = 2;
        *mejor = d, *zona = z;
        return true;
    }
    default: ERROR_INTERNO(); return false;
    }
}

// A line or a detail is measured only against its two points and the
// stretch between them, all inside their box: one whose box lies farther
// than the best so far (beyond the rounding) cannot be nearer.
static bool lejos_de_su_caja(const csm_entidad_t *e, csm_punto_t P, double mejor)
{
    csm_punto_t a, b;
    if (e->tipo == CSM_LINEA) {
        const csm_linea_t *l = (const csm_linea_t *)e->datos;
        a = l->p1, b = l->p2;
    } else if (e->tipo == CSM_DETALLE) {
        const csm_detalle_t *d = (const csm_detalle_t *)e->datos;
        a = d->p1, b = d->p2;
    } else {
        // Dimensions, texts and arcs can reach outside the box of their points, so they get the
        // full measure.
        return false;
    }
    // The gap is 0 while the point lies within the box's span: for a span from 2 to 5 and a point
    // at 9 it is 4.
    const double dx = std::max({std::min(a.x, b.x) - P.x, 0.0, P.x - std::max(a.x, b.x)});
    const double dy = std::max({std::min(a.y, b.y) - P.y, 0.0, P.y - std::max(a.y, b.y)});
    const double margen = 1e-9 * (1.0 + mejor);
    return dx > mejor + margen || dy > mejor + margen || dx * dx + dy * dy > (mejor + margen) * (mejor + margen);
}

csm_entidad_t *csm_mas_cercana(csm_punto_t punto, const cosmetica_t *cosmetica, const int *tipo,
                               int16_t *zonaMasCercana, double tolerancia)
{
    ASERTO_PUNTERO(cosmetica);
    if (cosmetica == NULL) return NULL;
    csm_entidad_t *elegida = NULL;
    double mejor = DBL_MAX;
    int16_t zonaElegida = 0;
    const uint32_t n = csm_num_entidades(cosmetica);
    for (uint32_t i = 0; i < n; i++) {
        csm_entidad_t *e = csm_entidad(cosmetica, i);
        // The tolerance does not limit the reach: the nearest entity is returned however far it
        // lies, so the caller must judge whether it is close enough.
        if ((tipo != NULL && e->tipo != *tipo) || e->estado == 3) continue;
        if (elegida != NULL && lejos_de_su_caja(e, punto, mejor)) continue;
        double d;
        int16_t z;
        if (!mide(e, punto, tolerancia, &d, &z)) continue;
        // The strict comparison gives a tie to the earlier entity.
        if (elegida == NULL || d < mejor) elegida = e, mejor = d, zonaElegida = z;
    }
    // The zone is 0 when nothing qualified; with a NULL cosmetica it is not written.
    if (zonaMasCercana != NULL) *zonaMasCercana = zonaElegida;
    return elegida;
}
