// dibcpualz.cpp - lap dimensions and stirrup zones of the bar elevation.
#include "dibcpualz.h"

#include <cfloat>
#include <cstdio>

#include "dcpcapa.h"
#include "opcdib.h"
#include "vfont.h"
#include "vplan_primitivas.h"

static void activa(vplan_salida_t *s, const opcDib_t *opc, int slot)
{
    dcpcapa_activa_capa(s, const_cast<opcCapa_t *>(&opc->capa[slot]));
}

static std::string texto_separacion(double separacion)
{
    char t[64];
    opcdib_rotulo_separacion(t, sizeof t, separacion, 1, 0);
    return t;
}

BOOL dibcpu_max_texto_separacion(const ind_diam_sep_t *zona, const opcDib_t *opc, double *len_min,
                                 double *len_sep_max)
{
    *len_min = 0.0;
    *len_sep_max = 0.0;
    if (zona == NULL || opc == NULL) return FALSO;
    const double l[3] = {zona->l1, zona->l2, zona->l3};
    const double sep[3] = {zona->s1, zona->s2, zona->sepEstribo};
    double minimo = DBL_MAX;
    for (int i = 0; i < 3; i++) {
        if (!(l[i] > 0.0)) continue;
        if (l[i] < minimo) minimo = l[i];
        double largo = 0.0;
        vfont_longitud_texto(texto_separacion(sep[i]).c_str(), opc->alto_estribos, opc->ancho_estribos, opc->letra,
                             &largo);
        if (largo > *len_sep_max) *len_sep_max = largo;
    }
    if (minimo == DBL_MAX) return FALSO;
    *len_min = minimo;
    return CIERTO;
}

void dibcpu_cota_solape(vplan_salida_t *s, const opcDib_t *opc, double escala_vertical, double x, double y,
                        double solape)
{
    if (s == NULL || opc == NULL || !(solape > 0.0)) return;
    const double y2 = y + solape * escala_vertical;
    activa(s, opc, DIBCPU_CAPA_ROTULOS);
    vplan_linea(s, x, y, x, y2);
    vplan_linea(s, x - DIBCPU_TICK_ANCHO, y, x + DIBCPU_TICK_ANCHO, y);
    vplan_linea(s, x - DIBCPU_TICK_ANCHO, y2, x + DIBCPU_TICK_ANCHO, y2);
    char t[24];
    snprintf(t, sizeof t, "%d", (int)(solape * 100.0 + 0.5));
    vplan_texto(s, t, x - DIBCPU_DESPLAZ_TEXTO, (y + y2) / 2.0, 2, opc->alto_rotulo, opc->ancho_rotulo, 0.0, 1.0,
                opc->letra);
}

void dibcpu_cota_estribos(vplan_salida_t *s, const opcDib_t *opc, double x, double y0, double longitud,
                          double oculto, double separacion, uint32_t cantidad, const dibcpu_lineas_estribos_t &lineas,
                          const char *diametro)
{
    if (s == NULL || opc == NULL || !(longitud > 0.0)) return;
    const double y1 = y0 + longitud;
    activa(s, opc, DIBCPU_CAPA_ZONAS);
    vplan_linea(s, x, y0, x, y1);
    for (const double y : {y0, y1}) {
        const double punta = y == y0 ? y0 + DIBCPU_TICK_ALTO : y1 - DIBCPU_TICK_ALTO;
        vplan_linea(s, x, y, x - DIBCPU_TICK_ANCHO, punta);
        vplan_linea(s, x, y, x + DIBCPU_TICK_ANCHO, punta);
    }
    if (oculto < 0.0 || oculto > longitud) oculto = 0.0;
    const double ym = y0 + (longitud - oculto) / 2.0;
    const double h = opc->alto_estribos;
    activa(s, opc, DIBCPU_CAPA_ROTULOS);
    const size_t n = lineas.empty() ? 1 : lineas.size();
    for (size_t i = 0; i < n; i++) {
        std::string t = lineas.empty() ? std::string() : lineas[i];
        if (i + 1 == n) t += texto_separacion(separacion);
        const double xi = x - DIBCPU_DESPLAZ_TEXTO - (double)(n - i - 1) * 1.2 * h;
        vplan_texto(s, t.c_str(), xi, ym, 2, h, opc->ancho_estribos, 0.0, 1.0, opc->letra);
    }
    char t[96];
    snprintf(t, sizeof t, "%u %s", (unsigned)cantidad, diametro != NULL ? diametro : "");
    vplan_texto(s, t, x + DIBCPU_DESPLAZ_TEXTO, ym, 8, h, opc->ancho_estribos, 0.0, 1.0, opc->letra);
}

double dibcpu_cota_nivel(vplan_salida_t *s, const opcDib_t *opc, double nivel, double x, double y)
{
    if (s == NULL || opc == NULL) return x;
    char t[32];
    snprintf(t, sizeof t, "%+.2lf", nivel);
    double largo = 0.0;
    vfont_longitud_texto(t, opc->alto_cota, opc->ancho_cota, opc->letra, &largo);
    activa(s, opc, 3);
    vplan_triangulo(s, x, y, x - 0.0015, y + 0.003, x + 0.0015, y + 0.003);
    vplan_linea(s, x, y, x, y + 0.005);
    vplan_linea(s, x, y + 0.005, x - largo, y + 0.005);
    activa(s, opc, 4);
    vplan_texto(s, t, x - largo / 2.0, y + 0.005 + DIBCPU_DESPLAZ_TEXTO, 2, opc->alto_cota, opc->ancho_cota, 1.0, 0.0,
                opc->letra);
    return x - largo;
}
