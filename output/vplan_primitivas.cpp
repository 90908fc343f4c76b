// vplan_primitivas.cpp - drawing primitives of the output channels.
#define MODULO_FUENTE "vplan_primitivas (SALIDAS)"

#include "vplan_primitivas.h"

#include <cmath>
#include <cstring>

#include "veassert.h"
#include "vfont.h"
#include "vpldxf_entidades.h"

// The channel's kind, or SALIDA_ERR when it cannot be drawn on.
static int32_t tipo(const vplan_salida_t *salida)
{
    ASERTO_TEXTO(salida != NULL, "salida");
    if (salida == NULL) return SALIDA_ERR;
    switch (salida->m_salida) {
    case SALIDA_FILE:
        ASERTO(salida->vplan_file);
        if (salida->vplan_file == NULL) return SALIDA_ERR;
        ASERTO_TEXTO(salida->vplan_file->m_file != NULL, "file");
        return salida->vplan_file->m_file != NULL ? SALIDA_FILE : SALIDA_ERR;
    case SALIDA_PANTALLA:
    case SALIDA_LIMITES:
    case SALIDA_HDC:
    case SALIDA_PANEL:
        return salida->generico != NULL ? salida->m_salida : SALIDA_ERR;
    case SALIDA_DXF_2D:
    case SALIDA_DXF_3D:
        return salida->dxf != NULL ? salida->m_salida : SALIDA_ERR;
    default:
        ERROR_INTERNO();
        return SALIDA_ERR;
    }
}

static BOOL generica(int32_t t) { return t == SALIDA_PANTALLA || t == SALIDA_LIMITES || t == SALIDA_HDC || t == SALIDA_PANEL; }

static BOOL es_dxf(int32_t t) { return t == SALIDA_DXF_2D || t == SALIDA_DXF_3D; }

static FILE *fichero(const vplan_salida_t *salida) { return salida->vplan_file->m_file; }

/* ---------------------------------------------------------------- lines and outlines */

void vplan_linea(vplan_salida_t *salida, double x1, double y1, double x2, double y2)
{
    int32_t t = tipo(salida);
    if (t == SALIDA_ERR) return;
    x1 += salida->dx; y1 += salida->dy; x2 += salida->dx; y2 += salida->dy;
    if (t == SALIDA_FILE) vplf_graba_linea(x1, y1, x2, y2, fichero(salida));
    else if (es_dxf(t)) vpldxf_linea(salida->dxf, x1, y1, x2, y2);
    else vplgen_linea(salida->generico, x1, y1, x2, y2);
}

void vplan_linea_horizontal(vplan_salida_t *salida, double x1, double y, double x2) { vplan_linea(salida, x1, y, x2, y); }
void vplan_linea_vertical(vplan_salida_t *salida, double x, double y1, double y2) { vplan_linea(salida, x, y1, x, y2); }

void vplan_rectangulo(vplan_salida_t *salida, double x1, double y1, double x2, double y2)
{
    vplan_linea(salida, x1, y1, x2, y1);
    vplan_linea(salida, x2, y1, x2, y2);
    vplan_linea(salida, x2, y2, x1, y2);
    vplan_linea(salida, x1, y2, x1, y1);
}

void vplan_triangulo(vplan_salida_t *salida, double x1, double y1, double x2, double y2, double x3, double y3)
{
    vplan_linea(salida, x1, y1, x2, y2);
    vplan_linea(salida, x2, y2, x3, y3);
    vplan_linea(salida, x3, y3, x1, y1);
}

// The 3D primitives are drawn by DXF 3D channels only, without the origin offset.
static BOOL solo_3D(const vplan_salida_t *salida)
{
    ASERTO_TEXTO(salida != NULL, "salida");
    if (salida == NULL) return FALSO;
    ASERTO(salida->m_salida == SALIDA_DXF_3D);
    return salida->m_salida == SALIDA_DXF_3D && salida->dxf != NULL ? CIERTO : FALSO;
}

void vplan_linea_3D(vplan_salida_t *salida, double x1, double y1, double z1, double x2, double y2, double z2)
{
    if (solo_3D(salida)) vpldxf_linea_3D(salida->dxf, x1, y1, z1, x2, y2, z2);
}
void vplan_comienza_cara_3D(vplan_salida_t *salida)
{
    if (solo_3D(salida)) vpldxf_comienza_cara_3D(salida->dxf);
}
void vplan_vertice_3D(vplan_salida_t *salida, double x, double y, double z)
{
    if (solo_3D(salida)) vpldxf_vertice_3D(salida->dxf, x, y, z);
}
void vplan_termina_cara_3D(vplan_salida_t *salida)
{
    if (solo_3D(salida)) vpldxf_termina_cara_3D(salida->dxf);
}

/* ---------------------------------------------------------------- circles, arcs, ellipses */

static void circulo(vplan_salida_t *salida, double x, double y, double radio, BOOL relleno)
{
    int32_t t = tipo(salida);
    if (t == SALIDA_ERR) return;
    x += salida->dx; y += salida->dy;
    if (t == SALIDA_FILE) vplf_graba_circulo(x, y, radio, relleno, fichero(salida));
    else if (es_dxf(t) && relleno) vpldxf_circulo_relleno(salida->dxf, x, y, radio);
    else if (es_dxf(t)) vpldxf_circulo(salida->dxf, x, y, radio);
    else vplgen_circulo(salida->generico, x, y, radio, relleno);
}

void vplan_circulo(vplan_salida_t *salida, double x, double y, double radio) { circulo(salida, x, y, radio, FALSO); }
void vplan_circulo_relleno(vplan_salida_t *salida, double x, double y, double radio) { circulo(salida, x, y, radio, CIERTO); }

void vplan_arco(vplan_salida_t *salida, double xc, double yc, double x1, double y1, double x2, double y2)
{
    int32_t t = tipo(salida);
    if (t == SALIDA_ERR) return;
    xc += salida->dx; yc += salida->dy;
    x1 += salida->dx; y1 += salida->dy; x2 += salida->dx; y2 += salida->dy;
    if (t == SALIDA_FILE) vplf_graba_arco(xc, yc, x1, y1, x2, y2, fichero(salida));
    else if (es_dxf(t)) vpldxf_arco(salida->dxf, xc, yc, x1, y1, x2, y2);
    else vplgen_arco(salida->generico, xc, yc, x1, y1, x2, y2);
}

void vplan_arco_orientado(vplan_salida_t *salida, double xc, double yc, double x1, double y1,
                          double x2, double y2, BOOL invertir)
{
    if (invertir) vplan_arco(salida, xc, yc, x2, y2, x1, y1);
    else vplan_arco(salida, xc, yc, x1, y1, x2, y2);
}

void vplan_elipse(vplan_salida_t *salida, double x, double y, double a, double b, double q1, double q2,
                  double q3, int entero)
{
    int32_t t = tipo(salida);
    if (t == SALIDA_ERR) return;
    if (!generica(t)) {
        ERROR_INTERNO();
        return;
    }
    vplgen_elipse(salida->generico, x + salida->dx, y + salida->dy, a, b, q1, q2, q3, entero);
}

/* ---------------------------------------------------------------- solids, polylines, polygons */

void vplan_solido(vplan_salida_t *salida, double x1, double y1, double x2, double y2, double x3,
                  double y3, double x4, double y4, BOOL relleno)
{
    int32_t t = tipo(salida);
    if (t == SALIDA_ERR) return;
    const double dx = salida->dx, dy = salida->dy;
    x1 += dx; x2 += dx; x3 += dx; x4 += dx;
    y1 += dy; y2 += dy; y3 += dy; y4 += dy;
    if (t == SALIDA_FILE) vplf_graba_solido(x1, y1, x2, y2, x3, y3, x4, y4, relleno, fichero(salida));
    else if (es_dxf(t)) vpldxf_solido(salida->dxf, x1, y1, x2, y2, x3, y3, x4, y4);
    else vplgen_solido(salida->generico, x1, y1, x2, y2, x3, y3, x4, y4, relleno);
}

void vplan_triangulo_solido(vplan_salida_t *salida, double x1, double y1, double x2, double y2, double x3, double y3)
{
    vplan_solido(salida, x1, y1, x2, y2, x3, y3, x3, y3, CIERTO);
}

void vplan_comienza_polilinea(vplan_salida_t *salida)
{
    int32_t t = tipo(salida);
    if (t == SALIDA_FILE) vplf_comienza_polilinea(fichero(salida));
    else if (es_dxf(t)) vpldxf_comienza_polilinea(salida->dxf);
    else if (t != SALIDA_ERR) vplgen_comienza_polilinea(salida->generico);
}

void vplan_vertice(vplan_salida_t *salida, double x, double y)
{
    int32_t t = tipo(salida);
    if (t == SALIDA_ERR) return;
    x += salida->dx; y += salida->dy;
    if (t == SALIDA_FILE) vplf_graba_vertice(x, y, fichero(salida));
    else if (es_dxf(t)) vpldxf_vertice(salida->dxf, x, y);
    else vplgen_vertice(salida->generico, x, y);
}

void vplan_termina_polilinea(vplan_salida_t *salida)
{
    int32_t t = tipo(salida);
    if (t == SALIDA_FILE) vplf_termina_polilinea(fichero(salida));
    else if (es_dxf(t)) vpldxf_termina_polilinea(salida->dxf);
    else if (t != SALIDA_ERR) vplgen_termina_polilinea(salida->generico);
}

void vplan_polilinea(vplan_salida_t *salida, const array_t *puntos)
{
    ASERTO_PUNTERO(puntos);
    if (puntos == NULL) return;
    uint32_t n = arr_GetNumElementos(puntos);
    if (n == 0) return;
    double x0, y0, x, y;
    vplan_comienza_polilinea(salida);
    for (uint32_t i = 0; i < n; i++) {
        arr_GetPunto2D(puntos, i, &x, &y);
        vplan_vertice(salida, x, y);
    }
    arr_GetPunto2D(puntos, 0, &x0, &y0);
    vplan_vertice(salida, x0, y0);
    vplan_termina_polilinea(salida);
}

void vplan_poligono_relleno(vplan_salida_t *salida, const array_t *puntos, BYTE color)
{
    int32_t t = tipo(salida);
    if (t == SALIDA_ERR) return;
    if (!generica(t)) {
        ERROR_INTERNO();
        return;
    }
    vplgen_poligono_relleno(salida->generico, puntos, color);
}

/* ---------------------------------------------------------------- texts */

void vplan_texto_con_longitud(vplan_salida_t *salida, const char *texto, double x, double y,
                              BYTE justificacion, double alto, double ancho, double coseno,
                              double seno, double longitud)
{
    int32_t t = tipo(salida);
    if (t == SALIDA_ERR) return;
    ASERTO_PUNTERO(texto);
    if (texto == NULL) return;
    x += salida->dx; y += salida->dy;
    if (t == SALIDA_FILE)
        vplf_graba_texto(salida->vplan_file, texto, x, y, justificacion, alto, ancho, coseno, seno, longitud);
    else if (t == SALIDA_DXF_2D)
        vpldxf_texto(salida->dxf, texto, x, y, justificacion, alto, ancho, coseno, seno, longitud);
    else if (t == SALIDA_DXF_3D)
        ERROR_INTERNO();   // texts have no place in a 3D drawing
    else
        vplgen_texto(salida->generico, texto, x, y, justificacion, alto, ancho, coseno, seno, longitud);
}

void vplan_texto(vplan_salida_t *salida, const char *texto, double x, double y, BYTE justificacion,
                 double alto, double ancho, double coseno, double seno, int16_t estilo)
{
    ASERTO_PUNTERO(texto);
    if (texto == NULL || tipo(salida) == SALIDA_ERR) return;
    double l = 0.;
    vfont_longitud_texto(texto, alto, ancho, estilo, &l);
    vplan_texto_con_longitud(salida, texto, x, y, justificacion, alto, ancho, coseno, seno, l);
}

void vplan_texto_con_clave(vplan_salida_t *salida, const char *texto, double x, double y,
                           BYTE justificacion, double alto, double ancho, double coseno, double seno,
                           int16_t estilo, const char *clave, double ox, double oy)
{
    int32_t t = tipo(salida);
    if (t == SALIDA_ERR) return;
    ASERTO_PUNTERO(texto);
    if (texto == NULL) return;
    double l = 0.;
    vfont_longitud_texto(texto, alto, ancho, estilo, &l);
    if (t == SALIDA_FILE)
        vplf_graba_texto_con_clave(salida->vplan_file, texto, x + salida->dx, y + salida->dy, justificacion,
                                   alto, ancho, coseno, seno, l, clave, ox, oy);
    else if (t == SALIDA_DXF_2D)
        vpldxf_texto(salida->dxf, texto, x + salida->dx + ox, y + salida->dy + oy, justificacion, alto, ancho,
                     coseno, seno, l);
    else if (t == SALIDA_DXF_3D)
        ERROR_INTERNO();
    else
        vplgen_texto(salida->generico, texto, x + salida->dx, y + salida->dy, justificacion, alto, ancho,
                     coseno, seno, l);
}

void vplan_texto_con_campo(vplan_salida_t *salida, const char *texto, double x, double y,
                           BYTE justificacion, double alto, double ancho, double coseno, double seno,
                           int16_t estilo)
{
    ASERTO_PUNTERO(texto);
    if (texto == NULL) return;
    if (estilo == -1) {
        vplan_texto_con_longitud(salida, texto, x, y, justificacion, alto, ancho, coseno, seno, -1.);
        return;
    }
    int32_t numCars = static_cast<int32_t>(strlen(texto));
    ASERTO(numCars > 0);
    int32_t primero = -1, ultimo = -1;
    for (int32_t i = 0; i < numCars; i++) {
        if (texto[i] == '[') {
            ASERTO_TEXTO((primero == -1 && ultimo == -1) || (primero != -1 && ultimo > primero),
                         "primero == -1 && ultimo == -1 || primero != -1 && ultimo > primero");
            primero = i;
        } else if (texto[i] == ']') {
            ASERTO(primero != -1);
            ASERTO(ultimo == -1 || ultimo < primero);
            ultimo = i;
        }
    }
    if (primero == -1) {
        ASERTO(ultimo == -1);
        vplan_texto(salida, texto, x, y, justificacion, alto, ancho, coseno, seno, estilo);
    } else {
        ASERTO(ultimo > primero);
        vplan_texto_con_longitud(salida, texto, x, y, justificacion, alto, ancho, coseno, seno, -1.);
    }
}

void vplan_texto_enmarcado(vplan_salida_t *salida, const char *texto, double x, double y,
                           BYTE justificacion, double alto, double ancho, double coseno, double seno,
                           int16_t estilo)
{
    ASERTO_PUNTERO(texto);
    if (texto == NULL) return;
    double l = 0., xc, yc, px, py, rx, ry;
    vfont_longitud_texto(texto, alto, ancho, estilo, &l);
    if (1.5 * alto > l) {
        double r = 1.2 * std::sqrt((alto / 2.) * (alto / 2.) + (l / 2.) * (l / 2.));
        vplan_caja_texto(x, y, justificacion, 2. * r, coseno, seno, 2. * r, &xc, &yc, &px, &py, &rx, &ry);
        vplan_circulo(salida, xc, yc, r);
    } else {
        double lt = l + 1.2 * alto;
        vplan_caja_texto(x, y, justificacion, 1.2 * alto, coseno, seno, lt, &xc, &yc, &px, &py, &rx, &ry);
        double f = l / lt;
        double c1x = xc + px * f, c1y = yc + py * f, c2x = xc - px * f, c2y = yc - py * f;
        vplan_arco_orientado(salida, c1x, c1y, c1x - rx, c1y - ry, c1x + rx, c1y + ry, CIERTO);
        vplan_linea(salida, c1x + rx, c1y + ry, c2x + rx, c2y + ry);
        vplan_arco_orientado(salida, c2x, c2y, c2x + rx, c2y + ry, c2x - rx, c2y - ry, CIERTO);
        vplan_linea(salida, c2x - rx, c2y - ry, c1x - rx, c1y - ry);
    }
    vplan_texto(salida, texto, xc, yc, 5, alto, ancho, coseno, seno, estilo);
}

/* ---------------------------------------------------------------- records kept by plot files */

void vplan_graba_cadena(vplan_salida_t *salida, const char *texto)
{
    ASERTO_TEXTO(salida != NULL, "salida");
    if (salida == NULL || salida->m_salida != SALIDA_FILE) return;
    if (tipo(salida) == SALIDA_FILE) vplf_graba_cadena(texto, fichero(salida));
}

void vplan_graba_total(vplan_salida_t *salida, BYTE indice, double valor)
{
    ASERTO_TEXTO(salida != NULL, "salida");
    if (salida == NULL) return;
    if (salida->m_salida == SALIDA_FILE) {
        if (tipo(salida) == SALIDA_FILE) vplf_graba_total(indice, valor, fichero(salida));
        return;
    }
    ASERTO((salida->m_salida == SALIDA_PANTALLA) || (salida->m_salida == SALIDA_DXF_2D) ||
           (salida->m_salida == SALIDA_DXF_3D) || (salida->m_salida == SALIDA_HDC) ||
           (salida->m_salida == SALIDA_PANEL));
}

uint16_t vplan_comienza_bloque(vplan_salida_t *salida)
{
    ASERTO_TEXTO(salida != NULL, "salida");
    if (salida == NULL) return 0;
    if (salida->m_salida == SALIDA_FILE) return tipo(salida) == SALIDA_FILE ? vplf_comienza_bloque(salida->vplan_file) : 0;
    ASERTO(salida->m_salida == SALIDA_PANTALLA || salida->m_salida == SALIDA_PANEL);
    return 0;
}

void vplan_termina_bloque(vplan_salida_t *salida)
{
    ASERTO_TEXTO(salida != NULL, "salida");
    if (salida == NULL) return;
    if (salida->m_salida == SALIDA_FILE) {
        if (tipo(salida) == SALIDA_FILE) vplf_termina_bloque(salida->vplan_file);
        return;
    }
    ASERTO(salida->m_salida == SALIDA_PANTALLA || salida->m_salida == SALIDA_PANEL);
}

void vplan_borra(vplan_salida_t *salida)
{
    ASERTO_TEXTO(salida != NULL, "salida");
    if (salida == NULL) return;
    if (salida->m_salida == SALIDA_PANTALLA || salida->m_salida == SALIDA_PANEL) vplgen_borra(salida->generico);
}

/* ---------------------------------------------------------------- text boxes */

void vplan_caja_texto(double x, double y, BYTE justificacion, double alto, double coseno, double seno,
                      double longitud, double *xc, double *yc, double *px, double *py, double *rx, double *ry)
{
    double ppx = longitud * coseno / 2., ppy = longitud * seno / 2.;
    double rrx = -alto * seno / 2., rry = alto * coseno / 2.;
    double cx = x, cy = y;
    int j = justificacion;
    int col = (j - 1) % 3;
    if (j >= 1 && j <= 15) {
        if (col == 0) { cx += ppx; cy += ppy; }
        else if (col == 2) { cx -= ppx; cy -= ppy; }
        if (j <= 3) { cx += rrx; cy += rry; }
        else if (j >= 7 && j <= 9) { cx -= rrx; cy -= rry; }
        else if (j >= 10 && j <= 12) { cx += 0.6 * rrx; cy += 0.6 * rry; }
        else if (j >= 13) { cx -= 0.2 * rrx; cy -= 0.2 * rry; }
    } else {
        ERROR_INTERNO();
    }
    if (xc) *xc = cx;
    if (yc) *yc = cy;
    if (px) *px = ppx;
    if (py) *py = ppy;
    if (rx) *rx = rrx;
    if (ry) *ry = rry;
}

void vplan_esquinas_texto(double longitud, double x, double y, double alto, BYTE justificacion,
                          double coseno, double seno, double *xs, double *ys)
{
    ASERTO_PUNTERO(xs);
    ASERTO_PUNTERO(ys);
    if (xs == NULL || ys == NULL) return;
    int j = justificacion;
    for (int i = 0; i < 4; i++) { xs[i] = x; ys[i] = y; }
    if (j < 1 || j > 15) {
        ERROR_INTERNO();
        return;
    }
    int col = (j - 1) % 3, fila = (j - 1) / 3;
    double a = col == 1 ? longitud / 2. : longitud;
    static const double arriba[5] = {1., 0.5, 0., 8. / 9., 4. / 9.};
    static const double abajo[5] = {0., 0.5, 1., 1. / 9., 5. / 9.};
    // 0 lower left, 1 lower right, 2 upper right, 3 upper left
    ys[2] += arriba[fila] * alto; ys[3] += arriba[fila] * alto;
    ys[0] -= abajo[fila] * alto; ys[1] -= abajo[fila] * alto;
    if (col != 2) { xs[1] += a; xs[2] += a; }
    if (col != 0) { xs[0] -= a; xs[3] -= a; }
    for (int i = 0; i < 4; i++) vplan_gira_punto(&xs[i], &ys[i], x, y, coseno, seno);
}

void vplan_gira_punto(double *x, double *y, double xc, double yc, double coseno, double seno)
{
    ASERTO((x != NULL) && (y != NULL));
    if (x == NULL || y == NULL) return;
    if ((*x == xc && *y == yc) || (coseno == 1. && seno == 0.)) return;
    double dx = *x - xc, dy = *y - yc;
    *x = xc + coseno * dx - seno * dy;
    *y = yc + seno * dx + coseno * dy;
}
