// vplhdc.cpp - the printer channel (vplhdc.h).
#include "vplhdc.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "array.h"
#include "genusfon.h"
#include "perifimp.h"
#include "plat_dibujo.h"
#include "plat_impresora.h"
#include "veassert.h"
#include "velkdgen.h"
#include "velkdir.h"
#include "velkmath.h"
#include "velkperi.h"
#include "vplan.h"
#include "vplgen.h"

#define MODULO_FUENTE "vplhdc.cpp"

const char *const VPLHDC_TIPO_DATOS = "struct datosVplHdc_t *";

namespace {

constexpr double DOS_PI = 6.283185307179586;
const plat_color_t NEGRO = PLAT_RGB(0, 0, 0);

datosVplHdc_t *datos_de(void *dg)
{
    if (dg == NULL) return NULL;
    return static_cast<datosVplHdc_t *>(dgen_datos(static_cast<dgen_t *>(dg), VPLHDC_TIPO_DATOS));
}

// --- coordinates ---

// Offset-free cm to page cm.
void a_pagina(const datosVplHdc_t *d, double *x, double *y)
{
    *x -= d->num_hojax * d->ancho_hoja;
    *y -= d->num_hojay * d->alto_hoja;
}

// Page cm to the job's logical units (tenths of a millimetre, truncated
// toward zero), 32-bit: a far point of a long sheet never wraps.
int32_t a_logico(double v)
{
    const double t = std::trunc(v * 100.0);
    return (int32_t)std::clamp(t, -2.0e9, 2.0e9);
}

// Logical units to page pixels, as the print job maps them.
void a_pixeles(const datosVplHdc_t *d, int32_t lx, int32_t ly, int32_t *px, int32_t *py)
{
    const int dx = std::max(1, plat_imp_capacidad(d->m_hdc, PLAT_CAP_LOGPIXELSX));
    const int dy = std::max(1, plat_imp_capacidad(d->m_hdc, PLAT_CAP_LOGPIXELSY));
    const int alto = plat_imp_capacidad(d->m_hdc, PLAT_CAP_VERTRES);
    *px = (int32_t)((int64_t)lx * dx / 254);
    *py = (alto - 1) - (int32_t)((int64_t)ly * dy / 254);
}

// Offset-free cm straight to page pixels.
void libre_a_pixeles(const datosVplHdc_t *d, double x, double y, int32_t *px, int32_t *py)
{
    a_pagina(d, &x, &y);
    a_pixeles(d, a_logico(x), a_logico(y), px, py);
}

BOOL caja_visible(const datosVplHdc_t *d, double xmin, double ymin, double xmax, double ymax)
{
    return d->ventana_xmin <= xmax && d->ventana_xmax >= xmin && d->ventana_ymin <= ymax && d->ventana_ymax >= ymin
               ? CIERTO
               : FALSO;
}

BOOL pagina_abierta(const datosVplHdc_t *d) { return d->m_hdc != NULL && perif_estado_listado() == 2; }

// A line in offset-free coordinates.
void linea_libre(datosVplHdc_t *d, double x1, double y1, double x2, double y2)
{
    if (!pagina_abierta(d)) return;
    if (!caja_visible(d, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2))) return;
    a_pagina(d, &x1, &y1);
    a_pagina(d, &x2, &y2);
    perif_linea(d->m_hdc, a_logico(x1), a_logico(y1), a_logico(x2), a_logico(y2));
}

// Ends the open page and checks that its image was written.
void termina_pagina(datosVplHdc_t *d)
{
    if (!pagina_abierta(d)) return;
    perif_fin_pagina(d->m_hdc);
    char n[16];
    snprintf(n, sizeof n, "-%03d.png", plat_imp_num_paginas(d->m_hdc));
    const std::string imagen = std::string(plat_imp_documento(d->m_hdc)) + n;
    if (!vdir_existe_fichero(imagen.c_str())) d->fallo = CIERTO;
}

void comienza_pagina(datosVplHdc_t *d)
{
    if (perif_inicia_pagina(d->m_hdc) != 1) d->fallo = CIERTO;
}

// A shape filled in black without outline, or outlined with the job's pen.
template <typename F> void con_relleno(datosVplHdc_t *d, BOOL relleno, F dibuja)
{
    plat_dc_t *dc = plat_imp_dc(d->m_hdc);
    const plat_brocha_t brocha = relleno ? plat_brocha_solida(NEGRO) : plat_brocha_hueca();
    const plat_brocha_t brocha_antes = plat_dc_pon_brocha(dc, &brocha);
    plat_pluma_t pluma_antes = {};
    if (relleno) {
        const plat_pluma_t nula = plat_pluma(PLAT_PS_NULL, 1, NEGRO);
        pluma_antes = plat_dc_pon_pluma(dc, &nula);
    }
    dibuja(dc);
    if (relleno) plat_dc_pon_pluma(dc, &pluma_antes);
    plat_dc_pon_brocha(dc, &brocha_antes);
}

// --- the device's operations ---

void op_pluma(void *dg, BYTE pluma)
{
    datosVplHdc_t *d = datos_de(dg);
    if (d == NULL) return;
    d->pluma = (uint8_t)std::clamp<int>(pluma, 1, 4);
    perif_pluma(d->m_hdc, d->pluma, d->tipo_linea);
}

void op_tipo_linea(void *dg, BYTE tipo)
{
    datosVplHdc_t *d = datos_de(dg);
    if (d == NULL) return;
    // the job's pens have styles 0 to 4: the others print solid
    d->tipo_linea = tipo <= 4 ? tipo : 0;
    perif_pluma(d->m_hdc, d->pluma, d->tipo_linea);
}

void op_linea(void *dg, double x1, double y1, double x2, double y2)
{
    datosVplHdc_t *d = datos_de(dg);
    if (d == NULL) return;
    linea_libre(d, x1 - d->desplazamiento_x, y1 - d->desplazamiento_y, x2 - d->desplazamiento_x,
                y2 - d->desplazamiento_y);
}

void op_punto(void *dg, double x, double y) { op_linea(dg, x, y, x, y); }

void elipse_gdi(datosVplHdc_t *d, double xc, double yc, double rx, double ry, BOOL relleno)
{
    int32_t x1, y1, x2, y2;
    libre_a_pixeles(d, xc - rx, yc + ry, &x1, &y1);
    libre_a_pixeles(d, xc + rx, yc - ry, &x2, &y2);
    con_relleno(d, relleno, [&](plat_dc_t *dc) { plat_dc_elipse(dc, x1, y1, x2, y2); });
}

void op_circulo(void *dg, double xc, double yc, double r, BOOL relleno)
{
    datosVplHdc_t *d = datos_de(dg);
    if (d == NULL || !pagina_abierta(d)) return;
    xc -= d->desplazamiento_x;
    yc -= d->desplazamiento_y;
    if (!caja_visible(d, xc - r, yc - r, xc + r, yc + r)) return;
    elipse_gdi(d, xc, yc, r, r, relleno);
}

void op_arco(void *dg, double xc, double yc, double x1, double y1, double x2, double y2)
{
    datosVplHdc_t *d = datos_de(dg);
    if (d == NULL || !pagina_abierta(d)) return;
    xc -= d->desplazamiento_x;
    yc -= d->desplazamiento_y;
    x1 -= d->desplazamiento_x;
    y1 -= d->desplazamiento_y;
    x2 -= d->desplazamiento_x;
    y2 -= d->desplazamiento_y;
    const double r = std::hypot(x1 - xc, y1 - yc);
    if (!caja_visible(d, xc - r, yc - r, xc + r, yc + r)) return;
    // counter-clockwise from the start to the end, 50 points a whole circle
    const double a1 = std::atan2(y1 - yc, x1 - xc);
    double barrido = std::atan2(y2 - yc, x2 - xc) - a1;
    while (barrido <= 1e-12) barrido += DOS_PI;
    const int n = std::max(1, (int)std::ceil(barrido / DOS_PI * 50.0));
    double px = x1, py = y1;
    for (int i = 1; i <= n; i++) {
        const double a = a1 + barrido * i / n;
        const double qx = i == n ? x2 : xc + r * std::cos(a), qy = i == n ? y2 : yc + r * std::sin(a);
        linea_libre(d, px, py, qx, qy);
        px = qx;
        py = qy;
    }
}

void op_poligono(void *dg, array_t *puntos, BOOL relleno)
{
    datosVplHdc_t *d = datos_de(dg);
    if (d == NULL || puntos == NULL || !pagina_abierta(d) || puntos->num_elems == 0) return;
    std::vector<plat_punto_t> p(puntos->num_elems);
    double xmin = HUGE_VAL, ymin = HUGE_VAL, xmax = -HUGE_VAL, ymax = -HUGE_VAL;
    std::vector<double> xs(p.size()), ys(p.size());
    for (uint32_t i = 0; i < puntos->num_elems; i++) {
        arr_GetPunto2D(puntos, i, &xs[i], &ys[i]);
        xs[i] -= d->desplazamiento_x;
        ys[i] -= d->desplazamiento_y;
        xmin = std::min(xmin, xs[i]);
        ymin = std::min(ymin, ys[i]);
        xmax = std::max(xmax, xs[i]);
        ymax = std::max(ymax, ys[i]);
    }
    if (!caja_visible(d, xmin, ymin, xmax, ymax)) return;
    for (size_t i = 0; i < p.size(); i++) {
        int32_t x, y;
        libre_a_pixeles(d, xs[i], ys[i], &x, &y);
        p[i].x = x;
        p[i].y = y;
    }
    con_relleno(d, relleno, [&](plat_dc_t *dc) { plat_dc_poligono(dc, p.data(), (int)p.size()); });
}

void op_elipse(void *dg, double xc, double yc, double rx, double ry, double giro, double fx, double fy, int relleno)
{
    datosVplHdc_t *d = datos_de(dg);
    if (d == NULL || !pagina_abierta(d)) return;
    xc -= d->desplazamiento_x;
    yc -= d->desplazamiento_y;
    const double ex = std::fabs(rx * fx), ey = std::fabs(ry * fy), e = std::max(ex, ey);
    if (!caja_visible(d, xc - e, yc - e, xc + e, yc + e)) return;
    if (std::fabs(giro) <= 0.0001) {
        elipse_gdi(d, xc, yc, ex, ey, relleno != 0 ? CIERTO : FALSO);
        return;
    }
    double px = 0, py = 0;
    for (int i = 0; i <= 72; i++) {
        double qx, qy;
        mt_punto_elipse(i * DOS_PI / 72.0, xc, yc, rx, ry, fx, fy, giro, &qx, &qy);
        if (i > 0) linea_libre(d, px, py, qx, qy);
        px = qx;
        py = qy;
    }
}

void op_arco_elipse(void *dg, double xc, double yc, double rx, double ry, double t1, double t2, double kx, double ky,
                    double giro)
{
    datosVplHdc_t *d = datos_de(dg);
    if (d == NULL || !pagina_abierta(d)) return;
    const double barrido = t2 > t1 ? t2 - t1 : t2 + DOS_PI - t1;
    double px = 0, py = 0, a = t1;
    for (int i = 0; i <= 72; i++) {
        double qx, qy;
        mt_punto_elipse(a, xc, yc, rx, ry, kx, ky, giro, &qx, &qy);
        if (i > 0) op_linea(dg, px, py, qx, qy);
        px = qx;
        py = qy;
        a += barrido / 72.0;
        if (a >= DOS_PI) a -= DOS_PI;
    }
}

// --- texts through the plot-font renderer (offset-free coordinates) ---

void gen_a_pixels(void *p, double x, double y, int16_t *px, int16_t *py)
{
    int32_t a, b;
    libre_a_pixeles(static_cast<datosVplHdc_t *>(p), x, y, &a, &b);
    *px = (int16_t)std::clamp<int32_t>(a, -32768, 32767);
    *py = (int16_t)std::clamp<int32_t>(b, -32768, 32767);
}
double gen_long_a_pixels(void *p, double l)
{
    return std::floor(std::fabs(l) * static_cast<datosVplHdc_t *>(p)->pixels_cm + 0.5);
}
double gen_pixels_a_long(void *p, int16_t n)
{
    const double k = static_cast<datosVplHdc_t *>(p)->pixels_cm;
    return k > 0 ? n / k : 0;
}
void gen_pixel(void *p, int16_t x, int16_t y)
{
    plat_dc_pon_pixel(plat_imp_dc(static_cast<datosVplHdc_t *>(p)->m_hdc), x, y, NEGRO);
}
BOOL gen_visible(void *p, const double e[8], const int32_t *)
{
    const double xmin = std::min({e[0], e[2], e[4], e[6]}), xmax = std::max({e[0], e[2], e[4], e[6]});
    const double ymin = std::min({e[1], e[3], e[5], e[7]}), ymax = std::max({e[1], e[3], e[5], e[7]});
    return caja_visible(static_cast<datosVplHdc_t *>(p), xmin, ymin, xmax, ymax);
}
void gen_linea(void *p, double x1, double y1, double x2, double y2)
{
    linea_libre(static_cast<datosVplHdc_t *>(p), x1, y1, x2, y2);
}
void gen_recorte(void *p, int *x0, int *y0, int *x1, int *y1)
{
    const plat_imp_t *dc = static_cast<datosVplHdc_t *>(p)->m_hdc;
    *x0 = 0;
    *y0 = 0;
    *x1 = plat_imp_capacidad(dc, PLAT_CAP_HORZRES) - 1;
    *y1 = plat_imp_capacidad(dc, PLAT_CAP_VERTRES) - 1;
}
void gen_pixeles(void *p, int x0, int y0, int ancho, int alto, const uint8_t *mascara, int paso)
{
    plat_dc_pon_pixeles(plat_imp_dc(static_cast<datosVplHdc_t *>(p)->m_hdc), x0, y0, ancho, alto, mascara, paso,
                        NEGRO);
}

void op_texto(void *dg, const char *texto, double x, double y, BYTE justificacion, double alto, double,
              double coseno, double seno, double longitud, BYTE)
{
    datosVplHdc_t *d = datos_de(dg);
    if (d == NULL || texto == NULL || !pagina_abierta(d)) return;
    static const gen_funciones_t f = {gen_a_pixels, gen_long_a_pixels, gen_pixels_a_long, gen_pixel, gen_visible,
                                      NULL,         gen_linea,         NULL,              gen_recorte, gen_pixeles};
    // the renderer draws style 0's letters stretched to the length the
    // channel measured in the text's own style
    gen_DibujaTexto(0, texto, x - d->desplazamiento_x, y - d->desplazamiento_y, alto, seno, coseno, seno, coseno,
                    justificacion, longitud, 1, 1.0, 1.0, NULL, 1, &f, d);
}

void libera(datosVplHdc_t *d)
{
    if (d == NULL) return;
    if (d->m_hdc != NULL) {
        termina_pagina(d);
        perif_fin_listado(d->m_hdc);
        d->m_hdc = NULL;
    }
    free(d);
}

void op_destruye(void **datos)
{
    if (datos == NULL || *datos == NULL) return;
    dgen_t *dg = static_cast<dgen_t *>(*datos);
    libera(datos_de(dg));
    dgen_libera(&dg);
    *datos = NULL;
}

}   // namespace

BOOL vplhdc_prepara_hojas(datosVplHdc_t *d, BOOL raster, double a, double b, double c, double dd, double e, double f,
                          int32_t *hojasx, int32_t *hojasy)
{
    ASERTO_PUNTERO(d);
    if (d == NULL || hojasx == NULL || hojasy == NULL) return FALSO;
    double dx = 0, dy = 0, W = a, H = b, ancho = a, alto = b;
    int32_t nx = 1, ny = 1;
    if (raster) {
        if (!(d->zona_imprimible_x > 0) || !(d->zona_imprimible_y > 0)) return FALSO;
        if (!d->con_limites) {
            dx = std::min(d->margen_izq, c);
            dy = std::min(d->margen_inf, e);
            W = a - dd - dx;
            H = b - f - dy;
        }
        if (!(W > 0) || !(H > 0)) return FALSO;
        ancho = std::min(d->zona_imprimible_x, W);
        alto = std::min(d->zona_imprimible_y, H);
        const double cx = std::ceil(W / ancho - 1e-9), cy = std::ceil(H / alto - 1e-9);
        if (cx > 1e6 || cy > 1e6) return FALSO;
        nx = (int32_t)cx;
        ny = (int32_t)cy;
    } else if (!(a > 0) || !(b > 0)) {
        return FALSO;
    }
    d->desplazamiento_x = dx;
    d->desplazamiento_y = dy;
    d->ancho_hoja = ancho;
    d->alto_hoja = alto;
    d->num_total_hojas = nx * ny;
    *hojasx = nx;
    *hojasy = ny;
    return CIERTO;
}

datosVplHdc_t *vplhdc_datos(const vplan_salida_t *salida)
{
    if (salida == NULL || salida->m_salida != SALIDA_HDC) return NULL;
    return datos_de(vplan_datos_genericos(salida));
}

void vplhdc_pon_hoja(vplan_salida_t *salida, int32_t hoja_x, int32_t hoja_y)
{
    datosVplHdc_t *d = vplhdc_datos(salida);
    if (d == NULL) return;
    d->num_hojax = hoja_x;
    d->num_hojay = hoja_y;
    d->ventana_xmin = hoja_x * d->ancho_hoja - 0.1;
    d->ventana_xmax = (hoja_x + 1) * d->ancho_hoja + 0.1;
    d->ventana_ymin = hoja_y * d->alto_hoja - 0.1;
    d->ventana_ymax = (hoja_y + 1) * d->alto_hoja + 0.1;
}

void vplhdc_fin_hoja(vplan_salida_t *salida)
{
    datosVplHdc_t *d = vplhdc_datos(salida);
    if (d == NULL) return;
    if (d->num_hojax < 0 || d->num_hojay < 0 ||
        (int64_t)(d->num_hojax + 1) * (d->num_hojay + 1) > d->num_total_hojas) {
        ERROR_INTERNO();
        return;
    }
    if ((int64_t)(d->num_hojax + 1) * (d->num_hojay + 1) < d->num_total_hojas) {
        termina_pagina(d);
        comienza_pagina(d);
    }
}

void vplhdc_ventana_actual(const vplan_salida_t *salida, double *xmin, double *ymin, double *xmax, double *ymax)
{
    const datosVplHdc_t *d = vplhdc_datos(salida);
    if (d == NULL) return;
    if (xmin != NULL) *xmin = d->ventana_xmin;
    if (ymin != NULL) *ymin = d->ventana_ymin;
    if (xmax != NULL) *xmax = d->ventana_xmax;
    if (ymax != NULL) *ymax = d->ventana_ymax;
}

BOOL vplhdc_fallo(const vplan_salida_t *salida)
{
    const datosVplHdc_t *d = vplhdc_datos(salida);
    return d == NULL || d->fallo ? CIERTO : FALSO;
}

BOOL vplhdc_cierra(vplan_salida_t *salida)
{
    datosVplHdc_t *d = vplhdc_datos(salida);
    if (d == NULL) return FALSO;
    termina_pagina(d);
    const BOOL bien = d->fallo ? FALSO : CIERTO;
    vplan_cierra_salida(salida);
    return bien;
}

vplan_salida_t *vplhdc_crea_salida(lista_perifericos_t *lista, uint16_t indice_perif, const char *nombre_listado,
                                   double ancho, double alto, double margen_izq, double margen_der,
                                   double margen_inf, double margen_sup, int32_t *hojasx, int32_t *hojasy)
{
    ASERTO_PUNTERO(lista);
    ASERTO_PUNTERO(nombre_listado);
    if (lista == NULL || nombre_listado == NULL || hojasx == NULL || hojasy == NULL) return NULL;
    *hojasx = *hojasy = 0;
    if (indice_perif >= lista->numero || lista->lista[indice_perif].tipo != PT_IMPR_WIN) return NULL;
    datosVplHdc_t *d = static_cast<datosVplHdc_t *>(calloc(1, sizeof(datosVplHdc_t)));
    if (d == NULL) return NULL;
    d->pluma = 1;
    d->m_hdc = perif_inicia_listado(lista, indice_perif, nombre_listado);
    if (d->m_hdc == NULL) {   // said by the job
        free(d);
        return NULL;
    }
    d->con_limites = lista->lista[indice_perif].limites;
    int16_t w, h, izq, der, arr, abj;
    perif_medidas_dc(d->m_hdc, &w, &h, &izq, &der, &arr, &abj);
    d->margen_izq = izq / 100.0;
    d->margen_der = der / 100.0;
    d->margen_sup = arr / 100.0;
    d->margen_inf = abj / 100.0;
    d->zona_imprimible_x = w / 100.0 - d->margen_izq - d->margen_der;
    d->zona_imprimible_y = h / 100.0 - d->margen_sup - d->margen_inf;
    // a plotter takes the whole sheet on one page; a raster printer in tiles
    const BOOL raster = plat_imp_capacidad(d->m_hdc, PLAT_CAP_TECHNOLOGY) != PLAT_TEC_TRAZADOR ? CIERTO : FALSO;
    if (!vplhdc_prepara_hojas(d, raster, ancho, alto, margen_izq, margen_der, margen_inf, margen_sup, hojasx,
                              hojasy)) {
        aviso_interno("La impresora %s no puede imprimir una hoja de %.1f x %.1f cm", FALSO,
                      lista->lista[indice_perif].impwin.nombre, ancho, alto);
        libera(d);
        *hojasx = *hojasy = 0;
        return NULL;
    }
    if (perif_inicia_pagina(d->m_hdc) != 1) {
        libera(d);
        *hojasx = *hojasy = 0;
        return NULL;
    }
    const int ppx = std::max(1, plat_imp_capacidad(d->m_hdc, PLAT_CAP_LOGPIXELSX));
    const int ppy = std::max(1, plat_imp_capacidad(d->m_hdc, PLAT_CAP_LOGPIXELSY));
    d->pixels_cm_x = ppx / 2.54;
    d->pixels_cm_y = ppy / 2.54;
    d->pixels_cm = std::max(d->pixels_cm_x, d->pixels_cm_y);
    static const vplgen_funciones_t f = {op_pluma,   NULL,        op_tipo_linea, op_linea, op_circulo,
                                         op_arco,    op_poligono, op_texto,      NULL,     NULL,
                                         NULL,       NULL,        op_elipse,     op_punto, op_arco_elipse};
    dgen_t *dg = dgen_crea(d, VPLHDC_TIPO_DATOS);
    vplan_salida_t *s = dg != NULL ? vplan_crea_salida_generica(SALIDA_HDC, dg, NULL, &f, op_destruye) : NULL;
    if (s == NULL) {
        if (dg != NULL) dgen_libera(&dg);
        libera(d);
        *hojasx = *hojasy = 0;
        return NULL;
    }
    vplhdc_pon_hoja(s, 0, 0);
    return s;
}
