// prueper.cpp - the output-device test sheet.
#include "prueper.h"

#include <string>

#include "capadxf.h"
#include "lumbra.h"
#include "perifimp.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkmsg.h"
#include "velkperi.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"
#include "vplhdc.h"

// Text n of the environment catalog drawn at (x, y): justification 1, width
// 0.3 of a height, upright unless told.
static void texto(vplan_salida_t *s, uint16_t n, double x, double y, double alto = 0.4, double coseno = 0.0,
                  double seno = 1.0)
{
    const std::string t = lumbra_texto(n);
    vplan_texto(s, t.c_str(), x, y, 1, alto, 0.3, coseno, seno, 0);
}

void prueper_dibuja(vplan_salida_t *s, double x0, double y0, double g)
{
    vplan_define_capa(s, 1, "DXF_LAYER", 1, 7, 0, 0);
    prueper_dibuja_patron(s, x0, y0, g);
}

void prueper_dibuja_patron(vplan_salida_t *s, double x0, double y0, double g)
{
    vplan_pon_capa(s, 1);   // every attribute by the layer
    vplan_linea(s, x0, y0, x0 + g, y0);
    vplan_linea(s, x0, y0, x0, y0 + g);
    texto(s, 344, x0 + 0.5, y0 + 13);
    texto(s, 345, x0 + 13, y0 + 0.1, 0.4, 1.0, 0.0);
    // the maker's mark
    vplan_rectangulo(s, x0 + 1.0, y0 + 1.0, x0 + 1.6, y0 + 5.5);
    vplan_rectangulo(s, x0 + 1.8, y0 + 1.0, x0 + 2.4, y0 + 5.5);
    vplan_rectangulo(s, x0 + 2.6, y0 + 1.0, x0 + 3.2, y0 + 5.5);
    vplan_triangulo(s, x0 + 1.0, y0 + 5.7, x0 + 3.2, y0 + 5.7, x0 + 2.1, y0 + 6.5);
    vplan_texto_con_longitud(s, "VELK", x0 + 4.6, y0 + 1.0, 7, 1.8, 0.8, 0.0, 1.0, 4.5);
    vplan_texto_con_longitud(s, "INGENIERIA", x0 + 5.2, y0 + 1.0, 10, 0.6, 0.175, 0.0, 1.0, 4.5);
    texto(s, 335, x0 + 6, y0 + 3, 0.6);
    const double xs[] = {7, 8, 8.5, 9.5, 10, 11, 11.5, 12};
    const double ys[] = {1, 2, 2, 2, 2, 2, 2, 2};
    for (uint16_t k = 0; k < 8; k++) texto(s, (uint16_t)(336 + k), x0 + xs[k], y0 + ys[k]);
}

// A printer: one sheet the size of its page, margins 0, tile by tile (one
// tile unless the page has unprintable margins), axes as long as the
// page's longer side.
static int prueba_impresora(const lista_perifericos_t *lista, uint16_t indice)
{
    // the print job loads the device's settings block into the list's entry
    lista_perifericos_t *l = const_cast<lista_perifericos_t *>(lista);
    periferico_t *p = &l->lista[indice];
    int16_t ancho, alto, izq, der, arr, abj;
    if (!perif_area_imprimible(&p->impwin, &ancho, &alto, &izq, &der, &arr, &abj) || ancho <= 0 || alto <= 0) {
        aviso_interno("#2560#", CIERTO, (std::string("PRUEBA (") + p->impwin.nombre + ")").c_str());
        return 0;
    }
    const double W = ancho / 100.0, H = alto / 100.0;
    int32_t hx = 0, hy = 0;
    vplan_salida_t *s = vplhdc_crea_salida(l, indice, "PRUEBA", W, H, 0, 0, 0, 0, &hx, &hy);
    BOOL bien = s != NULL;
    if (bien) {
        vplan_define_capa(s, 1, "DXF_LAYER", 1, 7, 0, 0);   // once: the pattern is drawn a tile at a time
        for (int32_t j = 0; j < hy; j++) {
            for (int32_t i = 0; i < hx; i++) {
                vplhdc_pon_hoja(s, i, j);
                prueper_dibuja_patron(s, 0.0, 0.0, W > H ? W : H);
                vplhdc_fin_hoja(s);
            }
        }
        bien = vplhdc_cierra(s);
    }
    if (!bien) {
        aviso_interno("#2560#", CIERTO, (std::string("PRUEBA (") + p->impwin.nombre + ")").c_str());
        return 0;
    }
    aviso_interno("#97#", CIERTO, p->impwin.nombre);
    return 0;
}

extern "C" int lumbra_prueba_periferico(const lista_perifericos_t *lista, uint16_t indice, int sin_pregunta)
{
    if (lista == NULL || indice >= lista->numero || lista->lista == NULL) {
        aviso_interno("#2559#", CIERTO);
        return 0;
    }
    const periferico_t *p = &lista->lista[indice];
    if (p->tipo == PT_IMPR_WIN) return prueba_impresora(lista, indice);
    if (p->tipo != PT_DXF) {
        aviso_interno("#2557#", CIERTO);
        return 0;
    }
    std::string dir = p->dxf.directorio;
    while (!dir.empty() && (dir.back() == '/' || dir.back() == '\\')) dir.pop_back();
    vdir_crea_directorios(dir.empty() ? "/" : dir.c_str());
    const std::string ruta = dir + "/PRUEBA.DXF";   // the root's own: "/PRUEBA.DXF"
    if (vdir_existe_fichero(ruta.c_str()) && sin_pregunta != 2) {
        aviso_interno("#2558#", CIERTO, ruta.c_str());
        return 0;
    }
    vplan_salida_t *s = vplan_crea_salida_dxf(ruta.c_str(), 1, p->dxf.phi, p->dxf.tipoLetra, p->dxf.paraAutocad,
                                              p->dxf.juegoCaracteres == 1);
    if (s == NULL) {
        aviso_interno("#2554#", CIERTO, ruta.c_str());
        return 0;
    }
    prueper_dibuja(s, 0.0, 0.0, 0.2 * (p->dxf.divEscala > 0.0 ? p->dxf.divEscala : 1.0));
    vplan_cierra_salida(s);
    aviso_interno("#97#", CIERTO, ruta.c_str());
    return 0;
}
