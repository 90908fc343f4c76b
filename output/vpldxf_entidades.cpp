// vpldxf_entidades.cpp - the entities of the DXF writer.
#define MODULO_FUENTE "vpldxf_entidades (SALIDAS)"

#include "vpldxf_entidades.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "defmath.h"
#include "veassert.h"
#include "velkcont.h"
#include "velkmath.h"
#include "velkstr.h"
#include "vfont.h"
#include "vplan_primitivas.h"

// Turns drawing primitives into DXF entities, appended as group lines to salida->entidades on the
// current layer. Simple entities are written at once: coordinates are divided by the scale, the
// common header goes out, then the groups, and the scaled points widen the drawing's limits.
// Polylines and 3D faces instead collect unscaled vertices in puntos_polilinea between a begin and
// an end call, and the end call writes them. While one is open, modo_polilinea keeps other
// entities out. A 3D face is also cut into triangles and goes out as a polyface mesh with the cuts
// hidden.
#define PI_DXF 3.141592653589793

static BOOL sin_polilinea(const vpldxf_t *s)
{
    ASERTO_TEXTO(s != NULL, "salida");
    if (s == NULL) return FALSO;
    // An entity asked for while a polyline is open is dropped. The same test guards
    // vpldxf_comienza_polilinea, so polylines cannot nest. A channel that is not open has no
    // entidades and is refused too.
    ASERTO_TEXTO(!s->modo_polilinea, "!salida->modo_polilinea");
    return s->entidades != NULL ? CIERTO : FALSO;
}

static double esc(const vpldxf_t *s, double v) { return vpldxf_escala(s, v); }

/* ---------------------------------------------------------------- entity header */

void vpldxf_cabecera_entidad(vpldxf_t *salida, const char *nombre)
{
    ASERTO(nombre != NULL);
    array_t *e = salida->entidades;
    vpldxf_grupo_cadena(e, 0, nombre != NULL ? nombre : "");
    const capadxf_t *act = salida->AtributosActuales;
    // Without group 62 a reader uses the layer's colour, so it is written just when the two
    // differ.
    if (salida->colorDistintoAColorCapa && act != NULL) vpldxf_grupo_entero(e, 62, act->color);
    // Remembered so that completa adds NO_NAME to the layer table when an entity was drawn with no
    // layer chosen.
    if (act == NULL || act->nombre == NULL) salida->sin_nombre_usada = CIERTO;
    vpldxf_grupo_cadena(e, 8, salida->nombre_capa_dxf != NULL ? salida->nombre_capa_dxf->c_str() : "NO_NAME");
}

// The layer line that closes a sequence of vertices.
static void fin_secuencia(vpldxf_t *s)
{
    // Written directly and not through vpldxf_cabecera_entidad, so no colour group goes with it.
    vpldxf_grupo_cadena(s->entidades, 0, "SEQEND");
    vpldxf_grupo_cadena(s->entidades, 8, s->nombre_capa_dxf != NULL ? s->nombre_capa_dxf->c_str() : "NO_NAME");
}

/* ---------------------------------------------------------------- simple entities */

void vpldxf_linea(vpldxf_t *salida, double x1, double y1, double x2, double y2)
{
    if (!sin_polilinea(salida)) return;
    // Scaled first, because both the groups and the limits below need file units.
    x1 = esc(salida, x1); y1 = esc(salida, y1); x2 = esc(salida, x2); y2 = esc(salida, y2);
    vpldxf_cabecera_entidad(salida, "LINE");
    array_t *e = salida->entidades;
    vpldxf_grupo_real(e, 10, x1);
    vpldxf_grupo_real(e, 20, y1);
    vpldxf_grupo_real(e, 11, x2);
    vpldxf_grupo_real(e, 21, y2);
    // 2D entities count as lying at z = 0, so they bring the z limits to 0 as well.
    vpldxf_amplia_limites(salida, x1, y1, 0.);
    vpldxf_amplia_limites(salida, x2, y2, 0.);
}

void vpldxf_linea_3D(vpldxf_t *salida, double x1, double y1, double z1, double x2, double y2, double z2)
{
    if (!sin_polilinea(salida)) return;
    ASERTO_TEXTO(salida->es_dxf_3D, "salida->es_dxf_3D");
    x1 = esc(salida, x1); y1 = esc(salida, y1); z1 = esc(salida, z1);
    x2 = esc(salida, x2); y2 = esc(salida, y2); z2 = esc(salida, z2);
    vpldxf_cabecera_entidad(salida, "LINE");
    array_t *e = salida->entidades;
    vpldxf_grupo_real(e, 10, x1);
    vpldxf_grupo_real(e, 20, y1);
    vpldxf_grupo_real(e, 30, z1);
    vpldxf_grupo_real(e, 11, x2);
    vpldxf_grupo_real(e, 21, y2);
    vpldxf_grupo_real(e, 31, z2);
    vpldxf_amplia_limites(salida, x1, y1, z1);
    vpldxf_amplia_limites(salida, x2, y2, z2);
}

static void limites_circulo(vpldxf_t *s, double xc, double yc, double r)
{
    // The corners of the square round the circle: centre (5, 5) and radius 2 widen the limits to
    // 3..7 on both axes.
    vpldxf_amplia_limites(s, xc - r, yc - r, 0.);
    vpldxf_amplia_limites(s, xc + r, yc - r, 0.);
    vpldxf_amplia_limites(s, xc + r, yc + r, 0.);
    vpldxf_amplia_limites(s, xc - r, yc + r, 0.);
}

void vpldxf_circulo(vpldxf_t *salida, double xc, double yc, double r)
{
    if (!sin_polilinea(salida)) return;
    xc = esc(salida, xc); yc = esc(salida, yc); r = esc(salida, r);
    vpldxf_cabecera_entidad(salida, "CIRCLE");
    array_t *e = salida->entidades;
    vpldxf_grupo_real(e, 10, xc);
    vpldxf_grupo_real(e, 20, yc);
    vpldxf_grupo_real(e, 40, r);
    limites_circulo(salida, xc, yc, r);
}

void vpldxf_circulo_relleno(vpldxf_t *salida, double xc, double yc, double r)
{
    if (!sin_polilinea(salida)) return;
    xc = esc(salida, xc); yc = esc(salida, yc); r = esc(salida, r);
    array_t *e = salida->entidades;
    vpldxf_cabecera_entidad(salida, "POLYLINE");
    vpldxf_grupo_entero(e, 66, 1);
    vpldxf_grupo_real(e, 10, 0.0);
    vpldxf_grupo_real(e, 20, 0.0);
    vpldxf_grupo_real(e, 30, 0.0);
    // Flag 1 closes the polyline, so the bulge of the second vertex leads back to the first and
    // completes the circle.
    vpldxf_grupo_entero(e, 70, 1);
    // Start and end width are r while the path runs at radius r / 2, so the stroke reaches from
    // the centre to the rim. With r = 2, the path has radius 1 and width 2 and covers 0 to 2.
    vpldxf_grupo_real(e, 40, r);
    vpldxf_grupo_real(e, 41, r);
    for (int lado = -1; lado <= 1; lado += 2) {   // two half circles of bulge 1
        vpldxf_cabecera_entidad(salida, "VERTEX");
        vpldxf_grupo_real(e, 10, xc + lado * r / 2.);
        vpldxf_grupo_real(e, 20, yc);
        vpldxf_grupo_real(e, 30, 0.0);
        // A bulge is the tangent of a quarter of the arc's angle: for 180 degrees, tan 45 = 1.
        vpldxf_grupo_real(e, 42, 1.0);
    }
    fin_secuencia(salida);
    limites_circulo(salida, xc, yc, r);
}

static double angulo_grados(double dx, double dy)
{
    double a = std::atan2(dy, dx);
    // atan2 gives -180 to 180 degrees; negative angles are moved up a turn, so a point straight
    // below the centre gives 270 and not -90.
    if (a < 0.) a += 2. * PI_DXF;
    return a * 180. / PI_DXF;
}

void vpldxf_arco(vpldxf_t *salida, double xc, double yc, double x1, double y1, double x2, double y2)
{
    if (!sin_polilinea(salida)) return;
    xc = esc(salida, xc); yc = esc(salida, yc);
    x1 = esc(salida, x1); y1 = esc(salida, y1); x2 = esc(salida, x2); y2 = esc(salida, y2);
    // The two ends may lie at slightly different distances from the centre, so the mean is taken:
    // 1.99 and 2.01 give 2.
    double r = (std::hypot(x1 - xc, y1 - yc) + std::hypot(x2 - xc, y2 - yc)) / 2.;
    vpldxf_cabecera_entidad(salida, "ARC");
    array_t *e = salida->entidades;
    vpldxf_grupo_real(e, 10, xc);
    vpldxf_grupo_real(e, 20, yc);
    vpldxf_grupo_real(e, 40, r);
    // DXF arcs run counterclockwise from group 50 to group 51, so swapping the two points would
    // draw the other part of the circle.
    vpldxf_grupo_real(e, 50, angulo_grados(x1 - xc, y1 - yc));
    vpldxf_grupo_real(e, 51, angulo_grados(x2 - xc, y2 - yc));
    // The limits take the whole circle, not just the arc, so a quarter arc widens them as much as
    // a full circle.
    limites_circulo(salida, xc, yc, r);
}

void vpldxf_solido(vpldxf_t *salida, double x1, double y1, double x2, double y2, double x3, double y3,
                   double x4, double y4)
{
    if (!sin_polilinea(salida)) return;
    double p[8] = {x1, y1, x2, y2, x3, y3, x4, y4};
    for (double &v : p) v = esc(salida, v);
    vpldxf_cabecera_entidad(salida, "SOLID");
    array_t *e = salida->entidades;
    for (int i = 0; i < 4; i++) {
        // i selects both groups: corner 0 uses 10 and 20, corner 3 uses 13 and 23. Readers join
        // the corners of a SOLID as 1-2-4-3, so the caller must pass them in that crossed order.
        vpldxf_grupo_real(e, 10 + i, p[2 * i]);
        vpldxf_grupo_real(e, 20 + i, p[2 * i + 1]);
        vpldxf_amplia_limites(salida, p[2 * i], p[2 * i + 1], 0.);
    }
}

/* ---------------------------------------------------------------- texts */

// The text as the file carries it: the diameter sign spelled with phi, the
// code page converted, control characters (which would end the value line)
// as blanks.
static std::string convierte_texto(const vpldxf_t *s, const char *texto)
{
    std::string r;
    size_t nfis = strlen(s->phi);
    ASERTO(nfis <= 3);
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(texto); *p; p++) {
        unsigned char c = *p;
        // Tested on the original byte, before the conversion could change it.
        if (c == 237) {
            ASERTO(r.size() + nfis < VPLDXF_MAX_LONGITUD_TEXTO);
            // phi goes in whole or not at all: after 1020 bytes a phi of 3 still fits, after 1021
            // the text ends here. The result stays below 1024 bytes.
            if (r.size() + nfis >= VPLDXF_MAX_LONGITUD_TEXTO) break;
            r += s->phi;
            continue;
        }
        ASERTO_TEXTO(r.size() < VPLDXF_MAX_LONGITUD_TEXTO - 1, "nuevo < MAX_LONGITUD_TEXTO");
        if (r.size() >= VPLDXF_MAX_LONGITUD_TEXTO - 1) break;
        if (s->paraWindows && c >= 0x80) c = cad_convierte_caracter(c, 1);
        // Checked after the conversion, so a control character that came out of it is replaced
        // too.
        if (c < 0x20 || c == 0x7F) c = ' ';
        r += static_cast<char>(c);
    }
    return r;
}

void vpldxf_texto(vpldxf_t *salida, const char *texto, double x, double y, BYTE justificacion,
                  double alto, double ancho, double coseno, double seno, double longitud)
{
    if (!sin_polilinea(salida)) return;
    ASERTO(texto != NULL);
    if (texto == NULL) return;
    size_t longi_texto = strlen(texto);
    ASERTO(longi_texto < VPLDXF_MAX_LONGITUD_TEXTO);
    // A text whose length was never computed (fields filled at replay) is
    // measured with the plot fonts, as every other text is.
    if (longitud < 0.) vfont_longitud_texto(texto, alto, ancho, 0, &longitud);
    // The length was measured in drawing units, so it is scaled here with the rest and not before.
    double xp = esc(salida, x), yp = esc(salida, y), h = esc(salida, alto), L = esc(salida, longitud);
    double w = esc(salida, ancho);
    // The text height in the file is two thirds of alto: 3 gives 2. The remaining third lies below
    // the baseline, and the offsets further down allow for it.
    double H = 2. * h / 3.;
    ASERTO_TEXTO(H > 0., "alt > 0.");
    // Written as a negation so that a NaN height is refused too.
    if (!(H > 0.)) return;   // a text of no height is not drawn by any reader

    int j = justificacion;
    double xl = xp, yl = yp;
    // The values come in threes: left, centre, right. With a length of 6 the start moves back 0, 3
    // or 6; a value outside 1 to 15 stays at the left.
    if (j == 2 || j == 5 || j == 8 || j == 11 || j == 14) xl = xp - L / 2.;
    else if (j == 3 || j == 6 || j == 9 || j == 12 || j == 15) xl = xp - L;
    // The baseline moves so that the chosen part of the text meets the given point. With h = 3 the
    // shift is +1 for 1-3 (bottom of the full height), -0.5 for 4-6 (its middle), -2 for 7-9
    // (top), 0 for 10-12 (baseline) and -1 for 13-15 (middle of the part above the baseline).
    if (j >= 1 && j <= 3) yl = yp + h / 3.;
    else if (j >= 4 && j <= 6) yl = yp - h / 6.;
    else if (j >= 7 && j <= 9) yl = yp - 2. * h / 3.;
    else if (j >= 13 && j <= 15) yl = yp - h / 3.;
    double xr = xl + L, yr = yl;
    // Both ends are turned about the given point after the shifts, because justification works
    // along the text's own direction.
    vplan_gira_punto(&xl, &yl, xp, yp, coseno, seno);
    vplan_gira_punto(&xr, &yr, xp, yp, coseno, seno);

    std::string convertido = convierte_texto(salida, texto);
    double angulo = std::atan2(seno, coseno);
    if (angulo < 0.) angulo += 2. * PI_DXF;

    vpldxf_cabecera_entidad(salida, "TEXT");
    array_t *e = salida->entidades;
    vpldxf_grupo_real(e, 10, xl);
    vpldxf_grupo_real(e, 20, yl);
    vpldxf_grupo_real(e, 40, H);
    // The width factor is relative to the written height H and not to alto, so ancho equal to H
    // gives 1.
    if (salida->paraAutocad) vpldxf_grupo_real(e, 41, w / H);
    vpldxf_grupo_cadena(e, 1, convertido.c_str());
    vpldxf_grupo_real(e, 50, angulo * 180. / PI_DXF);
    // Value 5 asks the reader to fit the text between the points of groups 10/20 and 11/21, so it
    // keeps the computed length whatever font the reader has.
    vpldxf_grupo_entero(e, 72, 5);
    vpldxf_grupo_real(e, 11, xr);
    vpldxf_grupo_real(e, 21, yr);
    vpldxf_amplia_limites(salida, xl, yl, 0.);
    vpldxf_amplia_limites(salida, xl, yl + H, 0.);
    vpldxf_amplia_limites(salida, xr, yr, 0.);
    vpldxf_amplia_limites(salida, xr, yr + H, 0.);
}

/* ---------------------------------------------------------------- 2D polylines */

void vpldxf_comienza_polilinea(vpldxf_t *salida)
{
    if (!sin_polilinea(salida)) return;
    ASERTO_PUNTERO(salida->puntos_polilinea);
    // Drops vertices that an unfinished polyline may have left behind.
    arr_Reducir(salida->puntos_polilinea, 0);
    salida->modo_polilinea = CIERTO;
}

void vpldxf_vertice(vpldxf_t *salida, double x, double y)
{
    ASERTO_TEXTO(salida != NULL, "salida");
    if (salida == NULL) return;
    ASERTO_TEXTO(salida->modo_polilinea, "salida->modo_polilinea");
    if (!salida->modo_polilinea) return;
    // Kept unscaled; the division takes place once, when the end call writes the vertex.
    arr_AnyadirPunto3D(salida->puntos_polilinea, x, y, 0.);
}

void vpldxf_termina_polilinea(vpldxf_t *salida)
{
    ASERTO_TEXTO(salida != NULL, "salida");
    if (salida == NULL) return;
    ASERTO_TEXTO(salida->modo_polilinea, "salida->modo_polilinea");
    if (!salida->modo_polilinea) return;
    // Cleared before the empty case returns, since otherwise later entities would go on being
    // refused.
    salida->modo_polilinea = FALSO;
    uint32_t n = arr_GetNumElementos(salida->puntos_polilinea);
    if (n == 0) return;
    ASERTO_TEXTO(!salida->es_dxf_3D, "!salida->es_dxf_3D");
    array_t *e = salida->entidades;
    vpldxf_cabecera_entidad(salida, "POLYLINE");
    // No group 70 follows, so the polyline is open: a closed outline has to repeat its first
    // vertex at the end.
    vpldxf_grupo_entero(e, 66, 1);
    vpldxf_grupo_real(e, 10, 0.0);
    vpldxf_grupo_real(e, 20, 0.0);
    vpldxf_grupo_real(e, 30, 0.0);
    for (uint32_t i = 0; i < n; i++) {
        double x, y, z;
        arr_GetPunto3D(salida->puntos_polilinea, i, &x, &y, &z);
        x = esc(salida, x);
        y = esc(salida, y);
        vpldxf_cabecera_entidad(salida, "VERTEX");
        vpldxf_grupo_real(e, 10, x);
        vpldxf_grupo_real(e, 20, y);
        vpldxf_amplia_limites(salida, x, y, 0.);
    }
    fin_secuencia(salida);
    arr_Reducir(salida->puntos_polilinea, 0);
}

/* ---------------------------------------------------------------- 3D faces */

void vpldxf_comienza_cara_3D(vpldxf_t *salida)
{
    ASERTO_TEXTO(salida != NULL, "salida");
    if (salida == NULL) return;
    ASERTO_TEXTO(salida->es_dxf_3D, "salida->es_dxf_3D");
    // Faces share the flag and the vertex array with 2D polylines; the end call decides how the
    // points are written.
    vpldxf_comienza_polilinea(salida);
}

void vpldxf_vertice_3D(vpldxf_t *salida, double x, double y, double z)
{
    ASERTO_TEXTO(salida != NULL, "salida");
    if (salida == NULL) return;
    ASERTO_TEXTO(salida->modo_polilinea, "salida->modo_polilinea");
    ASERTO_TEXTO(salida->es_dxf_3D, "salida->es_dxf_3D");
    if (!salida->modo_polilinea) return;
    arr_AnyadirPunto3D(salida->puntos_polilinea, x, y, z);
}

// Hands the two coordinate vectors to lc_posicion_punto through punto_plano. It borrows them, so
// they must outlive the call.
typedef struct poligono_plano_t {
    const std::vector<double> *u, *v;
} poligono_plano_t;

static void punto_plano(const void *poligono, uint32_t i, double *x, double *y)
{
    const poligono_plano_t *p = static_cast<const poligono_plano_t *>(poligono);
    *x = (*p->u)[i];
    *y = (*p->v)[i];
}

// The diagonal a-c of the polygon (u, v) lies inside it and cuts no edge.
static BOOL diagonal_valida(const std::vector<double> &u, const std::vector<double> &v, int32_t a, int32_t c)
{
    int32_t n = static_cast<int32_t>(u.size());
    // Two points at the same place would give a diagonal without length and a triangle without
    // area.
    if (SON_IGUALES(u[a], u[c]) && SON_IGUALES(v[a], v[c])) return FALSO;
    poligono_plano_t pol = {&u, &v};
    double mx = (u[a] + u[c]) / 2., my = (v[a] + v[c]) / 2.;
    // The midpoint decides the side: at a corner that points inwards the diagonal runs outside the
    // polygon, and so does its midpoint. A midpoint on the border is accepted.
    if (lc_posicion_punto(mx, my, &pol, n, CIERTO, punto_plano) == PUNTO_EXTERIOR) return FALSO;
    for (int32_t i = 0; i < n; i++) {
        int32_t k = (i + 1) % n;
        if (SON_IGUALES(u[i], u[k]) && SON_IGUALES(v[i], v[k])) continue;   // a repeated point: no edge
        segmento_t s1 = {}, s2 = {};
        s1.x1 = u[a]; s1.y1 = v[a]; s1.x2 = u[c]; s1.y2 = v[c];
        s2.x1 = u[i]; s2.y1 = v[i]; s2.x2 = u[k]; s2.y2 = v[k];
        // Ends are left out because the edges that meet at a or c touch the diagonal there without
        // crossing it.
        mt_corta_segmentos_sin_extremos(&s1, &s2);
        if (s1.numcortes > 0 && s2.numcortes > 0) return FALSO;
    }
    return CIERTO;
}

static void abanico(int32_t n, int32_t *tri)
{
    // Triangles fan out from point 0: for n = 5 they are (0,1,2), (0,2,3) and (0,3,4). That is n -
    // 2 of them, the same number as the regular cut gives, so the caller can write either.
    for (int32_t i = 1; i + 1 < n; i++) {
        tri[3 * (i - 1)] = 0;
        tri[3 * (i - 1) + 1] = i;
        tri[3 * (i - 1) + 2] = i + 1;
    }
}

BOOL vpldxf_triangula_cara(const array_t *puntos, int32_t *tri)
{
    int32_t n = static_cast<int32_t>(arr_GetNumElementos(puntos));
    // tri is left untouched in this case; the other FALSO results fill it with the fan. The caller
    // provides room for 3 * (n - 2) indices.
    if (n < 3) return FALSO;
    std::vector<double> x(n), y(n), z(n);
    for (int32_t i = 0; i < n; i++) arr_GetPunto3D(puntos, static_cast<uint32_t>(i), &x[i], &y[i], &z[i]);
    // Newell's normal: the plane of the points, whatever their order.
    double nx = 0., ny = 0., nz = 0.;
    for (int32_t i = 0; i < n; i++) {
        int32_t k = (i + 1) % n;
        nx += (y[i] - y[k]) * (z[i] + z[k]);
        ny += (z[i] - z[k]) * (x[i] + x[k]);
        // The length of the sum is twice the area: the unit square in the xy plane gives (0, 0,
        // 2).
        nz += (x[i] - x[k]) * (y[i] + y[k]);
    }
    double m = std::sqrt(nx * nx + ny * ny + nz * nz);
    // Points on one line, or loops that cancel out, have no usable normal; the negated test
    // catches NaN as well.
    if (!(m > 1e-12)) {
        abanico(n, tri);
        return FALSO;
    }
    nx /= m; ny /= m; nz /= m;
    // First axis: the coordinate axis least along the normal, made
    // perpendicular to it; the second completes the pair in the plane.
    double ax = 0., ay = 0., az = 0.;
    // Taking the axis furthest from the normal keeps the cross product below well away from zero,
    // so dividing by mu is sound.
    if (std::fabs(nx) <= std::fabs(ny) && std::fabs(nx) <= std::fabs(nz)) ax = 1.;
    else if (std::fabs(ny) <= std::fabs(nz)) ay = 1.;
    else az = 1.;
    // For the normal (0, 0, 1) the x axis is chosen, and the pair becomes u = (0, -1, 0) and v =
    // (1, 0, 0).
    double ux = ay * nz - az * ny, uy = az * nx - ax * nz, uz = ax * ny - ay * nx;
    double mu = std::sqrt(ux * ux + uy * uy + uz * uz);
    ux /= mu; uy /= mu; uz /= mu;
    double vx = ny * uz - nz * uy, vy = nz * ux - nx * uz, vz = nx * uy - ny * ux;
    std::vector<double> u(n), v(n);
    for (int32_t i = 0; i < n; i++) {
        // The distance along the normal is dropped, so points slightly off the plane are flattened
        // for the tests; the file still gets their real coordinates.
        u[i] = x[i] * ux + y[i] * uy + z[i] * uz;
        v[i] = x[i] * vx + y[i] * vy + z[i] * vz;
    }

    std::vector<char> libre(n, 1);
    auto siguiente = [&](int32_t p) {
        // Ends because at least three points stay free while it is in use.
        do p = (p + 1) % n; while (!libre[p]);
        return p;
    };
    int32_t p1 = 0, p2 = 1, p3 = 2, quedan = n, num = 0;
    // Every cut needs at most one turn round what is left: n * n steps
    // always suffice for a simple polygon.
    int64_t limite = 500 + static_cast<int64_t>(n) * n, cont_seguridad = 0;
    int32_t rechazos = 0;
    while (quedan > 3) {
        // More refusals in a row than points left means a full turn without a valid cut, so going
        // on would not help. The fan overwrites the triangles found so far.
        if (cont_seguridad++ >= limite || rechazos > quedan) {
            abanico(n, tri);
            return FALSO;
        }
        // A valid diagonal p1-p3 cuts off the corner p2. For a square, (0,1,2) is cut, the window
        // moves to 2, 3, 0, and those three form the last triangle.
        if (diagonal_valida(u, v, p1, p3)) {
            tri[3 * num] = p1;
            tri[3 * num + 1] = p2;
            tri[3 * num + 2] = p3;
            num++;
            libre[p2] = 0;
            quedan--;
            rechazos = 0;
            p1 = p3;
            p2 = siguiente(p1);
            p3 = siguiente(p2);
        } else {
            // Refused: the window moves on by one point and the polygon stays as it was.
            rechazos++;
            p1 = p2;
            p2 = p3;
            p3 = siguiente(p3);
        }
    }
    // Three points are left and need no test. A face of three points skips the loop and gives
    // (0,1,2).
    tri[3 * num] = p1;
    tri[3 * num + 1] = p2;
    tri[3 * num + 2] = p3;
    return CIERTO;
}

void vpldxf_termina_cara_3D(vpldxf_t *salida)
{
    ASERTO_TEXTO(salida != NULL, "salida");
    if (salida == NULL) return;
    ASERTO_TEXTO(salida->es_dxf_3D, "salida->es_dxf_3D");
    ASERTO_TEXTO(salida->modo_polilinea, "salida->modo_polilinea");
    if (!salida->modo_polilinea) return;
    salida->modo_polilinea = FALSO;
    array_t *pts = salida->puntos_polilinea;
    int32_t n = static_cast<int32_t>(arr_GetNumElementos(pts));
    if (n == 0) return;
    ASERTO_TEXTO(n >= 3, "num_de_puntos >= 3");
    // One or two points make no face; they are discarded so that they do not reach the next one.
    if (n < 3) {
        arr_Reducir(pts, 0);
        return;
    }
    std::vector<int32_t> tri(3 * static_cast<size_t>(n - 2));
    // On FALSO the fan is already in tri, so the face is still written after the report.
    if (!vpldxf_triangula_cara(pts, tri.data()))
        ASERTO_TEXTO(FALSO, "cara 3D cortada en abanico: poligono que se cruza o degenerado");

    array_t *e = salida->entidades;
    vpldxf_cabecera_entidad(salida, "POLYLINE");
    vpldxf_grupo_entero(e, 66, 1);
    // Flag 64 marks a polyface mesh; 71 and 72 give its vertex and face counts, so 5 points
    // announce 5 and 3.
    vpldxf_grupo_entero(e, 70, 64);
    vpldxf_grupo_entero(e, 71, n);
    vpldxf_grupo_entero(e, 72, n - 2);
    // The points go out in their stored order, because the face records refer to them by position,
    // counted from 1.
    for (int32_t i = 0; i < n; i++) {
        double x, y, z;
        arr_GetPunto3D(pts, static_cast<uint32_t>(i), &x, &y, &z);
        x = esc(salida, x); y = esc(salida, y); z = esc(salida, z);
        vpldxf_cabecera_entidad(salida, "VERTEX");
        vpldxf_grupo_real(e, 10, x);
        vpldxf_grupo_real(e, 20, y);
        vpldxf_grupo_real(e, 30, z);
        // 192 is 128 + 64, a vertex that gives a position; 128 alone, further down, marks a face
        // record.
        vpldxf_grupo_entero(e, 70, 192);
        vpldxf_amplia_limites(salida, x, y, z);
    }
    for (int32_t t = 0; t < n - 2; t++) {
        // In a square cut into (0,1,2) and (2,3,0), the first gives 1, 2, -3 and the second 3, 4,
        // -1: the shared cut is hidden from both sides and the four real edges are drawn.
        int32_t a = tri[3 * t], b = tri[3 * t + 1], c = tri[3 * t + 2];
        // A negative index hides the edge that starts at its vertex: only
        // the cuts between points that are not neighbours.
        int i1 = (a + 1) % n == b ? a + 1 : -(a + 1);
        int i2 = (b + 1) % n == c ? b + 1 : -(b + 1);
        int i3 = (c + 1) % n == a ? c + 1 : -(c + 1);
        vpldxf_cabecera_entidad(salida, "VERTEX");
        // A face record has no position of its own, so these zeros are not passed to
        // vpldxf_amplia_limites, where they would pull the limits towards the origin.
        vpldxf_grupo_real(e, 10, 0.0);
        vpldxf_grupo_real(e, 20, 0.0);
        vpldxf_grupo_real(e, 30, 0.0);
        vpldxf_grupo_entero(e, 70, 128);
        vpldxf_grupo_entero(e, 71, i1);
        vpldxf_grupo_entero(e, 72, i2);
        vpldxf_grupo_entero(e, 73, i3);
    }
    fin_secuencia(salida);
    arr_Reducir(pts, 0);
}
