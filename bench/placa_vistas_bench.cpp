// The sheet of one base plate and one apply of its editor.  The plate:
// 400 x 400 x 25 round an HEB 200, two stiffeners each way tapered 150 to
// 50 mm, an edge stiffener 40 x 10 mm and four bolts d 20.  Timed: the
// whole sheet on a plot file (the 3D model built once, every view drawn on
// an extents channel and at its place, hidden lines removed for the two
// elevations and the isometric view), and what one change in the editor
// does (the check chain, the bolt layout, the plan and 3D previews drawn on
// an extents channel and a screen-like channel).  Aims, optimised, one
// thread: the sheet under 20 ms, the apply under 50 ms.  Measured on a
// shared machine: the sheet 3.5 ms (median), one apply 2.5 ms; under a load
// of 19 both rose to 80 to 90 ms.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "array.h"
#include "banco_placas.h"
#include "banco_unidad.h"
#include "complaca.h"
#include "cont2d.h"
#include "convers.h"
#include "dibpl3d.h"
#include "dibplac.h"
#include "placabas.h"
#include "placancl.h"
#include "planplac.h"
#include "rectng.h"
#include "velkconf.h"
#include "velkdir.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"
#include "vplrect.h"

namespace {

using reloj = std::chrono::steady_clock;
double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

void linea(void *, double x1, double y1, double x2, double y2) { vplan_linea(vplan_salida_actual(), x1, y1, x2, y2); }
void circulo(void *, double x, double y, double r) { vplan_circulo(vplan_salida_actual(), x, y, r); }

}  // namespace

int main()
{
    BancoUnidad unidad;
    unidad.copia_de_la_construida(VELK_UNIDAD_CONSTRUIDA, {"BRALDEN", "CONFIG", "PLANOS"});   // texts, units, fonts
    conf_lee_internacional(NULL);
    conv_inicia();
    BancoPlacas materiales;
    Cnt2D *perfil = Cnt2D_Crea();
    uint32_t k = 0;
    Cnt2D_AnyadePoligono(perfil, &k);
    for (auto [x, y] : {std::pair{-0.1, -0.1}, {0.1, -0.1}, {0.1, 0.1}, {-0.1, 0.1}}) Cnt2D_Plg2D_AnyadePunto(perfil, k, x, y);
    array_t *rect = arr_Crear(0, elem_PUNTERO, 0);   // flanges and web
    arr_AnyadirPuntero(rect, rec_Crea(-0.1, 0.085, 0.1, 0.1));
    arr_AnyadirPuntero(rect, rec_Crea(-0.1, -0.1, 0.1, -0.085));
    arr_AnyadirPuntero(rect, rec_Crea(-0.0045, -0.085, 0.0045, 0.085));
    array_t *pernos = arr_Crear(0, elem_PUNTO2D, 0);
    for (auto [x, y] : {std::pair{0.15, 0.15}, {-0.15, 0.15}, {0.15, -0.15}, {-0.15, -0.15}}) arr_AnyadirPunto2D(pernos, x, y);
    placancl_placa_t p{};
    p.contorno = perfil;
    p.ancho_x_placa = p.ancho_y_placa = 0.40;
    p.espesor = 0.025;
    p.indice_diametro_pernos = 1;   // 20 mm
    p.coord_pernos = pernos;
    p.rig_paralelos_x = p.rig_paralelos_y = 2;
    p.esp_paralelos_x = p.esp_paralelos_y = 0.010;
    p.altura_inicial_rig = 0.150;
    p.altura_final_rig = 0.050;
    p.esp_rigidizador_borde = 0.010;
    p.alt_rigidizador_borde = 0.040;
    p.longitud_anclaje = 0.50;
    p.disposicion_placa = 1;
    p.distancia_superficie_cimentacion = 0.03;
    p.tipo_placa = 1;
    planplac_registra_vistas();
    array_t *refs = arr_Crear(0, elem_CADENA, 0);
    arr_AnyadirCADENA(refs, "P1");

    const int VECES = 20;
    std::vector<double> hoja, aplica;
    vdir_crea_ruta("/PLANOS/PLACA.FPL", FALSO);
    for (int i = 0; i < VECES; i++) {
        const auto t0 = reloj::now();
        vplan_salida_t *s = vplan_crea_salida_fpl("/PLANOS/PLACA.FPL");
        for (BYTE c : {1, 2, 3}) vplan_define_capa(s, c, "PLACA", c, 7, 0, 0);
        placancl_hoja_placa(s, "P1", refs, &p, NULL, CIERTO, CIERTO, 1, 2, 3);
        vplan_cierra_salida(s);
        hoja.push_back(ms(t0, reloj::now()));
    }
    int fallos = 0;
    for (int i = 0; i < VECES; i++) {
        const auto t0 = reloj::now();
        const double esp_cim = 1.0;
        const int e = complaca_error_no_resistente(rect, p.ancho_x_placa, p.ancho_y_placa, p.rig_paralelos_x,
                                                   p.esp_paralelos_x, p.rig_paralelos_y, p.esp_paralelos_y,
                                                   p.altura_inicial_rig, p.altura_final_rig, p.esp_rigidizador_borde,
                                                   p.alt_rigidizador_borde, 0, 0, 1, 0.5, &esp_cim, p.tipo_placa);
        array_t *nuevos = placabas_coordenadas_pernos(rect, 0, 0, p.ancho_x_placa, p.ancho_y_placa, p.rig_paralelos_x,
                                                      p.esp_paralelos_x, p.rig_paralelos_y, p.esp_paralelos_y,
                                                      p.esp_rigidizador_borde, p.tipo_placa, 4, 0, 1, 0, CIERTO,
                                                      CIERTO, 0.05);
        fallos += e != 0 || nuevos == NULL;
        // both previews: measured, then drawn
        for (int pasada = 0; pasada < 2; pasada++) {
            vplan_salida_t *l = pasada == 0 ? vplan_crea_salida_limites() : vplan_crea_salida_fpl("/PLANOS/VISTA.FPL");
            dibplac_dibuja_placa_pernos(NULL, perfil, 0, 0, p.ancho_x_placa, p.ancho_y_placa,
                                        nuevos != NULL ? nuevos : pernos, 0, 1, p.rig_paralelos_x, p.esp_paralelos_x,
                                        p.rig_paralelos_y, p.esp_paralelos_y, p.altura_inicial_rig, p.altura_final_rig,
                                        p.esp_rigidizador_borde, p.tipo_placa, 1.0, 0, 0, 0, 0, 0, FALSO, linea,
                                        circulo);
            void *m = planplac_modelo_placa(&p);
            dibpl3d_dibuja_modelo(l, 0, 0, 1, static_cast<const array_t *>(m));
            planplac_libera_modelo(m);
            if (pasada == 0)
                vplan_destruye_salida(l);
            else
                vplan_cierra_salida(l);
        }
        if (nuevos != NULL) arr_Destruir(nuevos);
        aplica.push_back(ms(t0, reloj::now()));
    }
    std::sort(hoja.begin(), hoja.end());
    std::sort(aplica.begin(), aplica.end());
    std::error_code ec;
    const long bytes = (long)std::filesystem::file_size(unidad.raiz / "C" / "PLANOS" / "PLACA.FPL", ec);
    std::printf("the sheet (%ld bytes): median %.1f ms, worst %.1f ms; one apply: median %.1f ms, worst %.1f ms "
                "(%d failed)\n",
                bytes, hoja[hoja.size() / 2], hoja.back(), aplica[aplica.size() / 2], aplica.back(), fallos);
    arr_Destruir(refs);
    arr_Destruir(pernos);
    arr_DestruirPunteros(rect, rec_LiberaDato);
    Cnt2D_Libera(perfil);
    return fallos == 0 ? 0 : 1;
}
