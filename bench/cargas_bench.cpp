// The loads of a floor on a headless 1024 x 768 screen: 5,000 point, 2,000
// line and 500 surface loads of 8 load sets over a 200 x 150 m floor.
// Times the full redraw of every load (aim: under 100 ms), 1,000 picks of
// the nearest load of each kind (aim: under 1 ms each), and 200 assignments
// of the current value through the load operation with their undo (aim:
// under 50 ms each, undo included).
#include <chrono>
#include <cstdio>
#include <vector>

#include "banco_planta.h"
#include "banco_unidad.h"
#include "cargas.h"
#include "contorno.h"
#include "entestad.h"
#include "mc.h"
#include "mcent.h"
#include "planta.h"
#include "prueba_obra.h"
#include "prueba_pantalla_planta.h"
#include "undoredo.h"
#include "velkmsg.h"
#include "vkc.h"

namespace {

using reloj = std::chrono::steady_clock;
double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

constexpr int PUNTUALES = 5000, LINEALES = 2000, SUPERFICIALES = 500, CCE = 8;
constexpr int PICKS = 1000, ASIGNACIONES = 200;

punto_t s_puntero = {0, 0};
int16_t zona() { return ENTE_ZONA_DIBUJO; }
void puntero(punto_t *p) { *p = s_puntero; }
int16_t dialogo(obra_t *, int16_t *, int32_t *, double *, double *, double *, int8_t *, int16_t, int16_t, int16_t)
{
    return 3;   // assign the current value
}

double x_de(int i) { return (i * 37) % 200; }
double y_de(int i) { return (i * 53) % 150; }

}  // namespace

int main()
{
    BancoUnidad unidad;
    banco_planta_en_unidad(unidad);
    msg_selecciona_catalogo(MC_CATALOGO, 1);
    vdefObra.asigCCE->numCCE = CCE;
    planta_uni_t *pl = pl_crea(NULL, NULL, NULL, "G", 1, 0.0, 0.3, NULL, NULL, NULL, l_crear(), 1, &vdefObra);
    for (int i = 0; i < PUNTUALES; i++)
        l_insertar_cola(car_crea(p_crea(x_de(i), y_de(i)), 1.0 + i % 7, (int8_t)(1 + i % CCE)), pl->cargasp);
    for (int i = 0; i < LINEALES; i++)
        l_insertar_cola(carl_crea(p_crea(x_de(i), y_de(i)), p_crea(x_de(i) + 3, y_de(i) + 1), 2.0, (int8_t)(1 + i % CCE)),
                        pl->cargasl);
    for (int i = 0; i < SUPERFICIALES; i++) {
        lista_t *r = l_crear();
        const double x = x_de(i * 3), y = y_de(i * 3);
        for (auto [dx, dy] : {std::pair<double, double>{0, 0}, {4, 0}, {4, 3}, {0, 3}}) l_insertar_cola(p_crea(x + dx, y + dy), r);
        l_insertar_cola(mc_crea_carga_superficial(r, 0.5, (int8_t)(1 + i % CCE), pl), pl->cargass);
    }

    pantalla_planta_t pantalla;
    pantalla_planta_abre(&pantalla);
    punto_t o = {-5, -5}, e = {205, 155};
    esc_CambiaVentanaPantalla(&o, &e);

    // full redraws
    double mejor = 1e300, suma = 0;
    for (int k = 0; k < 5; k++) {
        auto a = reloj::now();
        vkc_dibuja_cargas(pl->cargasp, pl->cargasl, pl->cargass, 2);
        const double t = ms(a, reloj::now());
        mejor = t < mejor ? t : mejor;
        suma += t;
    }

    // picks of the nearest load of each kind
    auto a = reloj::now();
    int halladas = 0;
    for (int i = 0; i < PICKS; i++) {
        mc_pon_tipo_carga(i % 3);
        const punto_t p = {x_de(i * 7) + 0.3, y_de(i * 11) + 0.2};
        int tipo = -1;
        nodo_lista_t *nodo = NULL;
        mc_carga_mas_proxima(&p, pl->cargasp, pl->cargasl, pl->cargass, &tipo, NULL, NULL, &nodo, FALSO);
        halladas += nodo != NULL;
    }
    const double picks = ms(a, reloj::now());

    // assignments through the load operation, each undone
    ente_shell_t sh = {};
    sh.zona_pulsacion = zona;
    sh.punto_pulsacion = puntero;
    ente_registra(&sh);
    unre_crea();
    mc_registra_undo();
    mc_pon_dialogo(dialogo);
    mc_pon_tipo_carga(EDCARG_PUNTUAL);
    mc_asigna_valores_actuales(9.0, 2.0, 0.5, 2);
    mc_opcion_cargas('0', 30, pl);   // the dialog, then the marking of equal loads
    double peor = 0, total = 0;
    for (int i = 0; i < ASIGNACIONES; i++) {
        s_puntero = punto_t{x_de(i * 13), y_de(i * 13)};
        auto b = reloj::now();
        mc_opcion_cargas('1', 30, pl);
        unre_deshacer();
        const double t = ms(b, reloj::now());
        peor = t > peor ? t : peor;
        total += t;
    }
    mc_opcion_cargas((char)-1, -1, pl);
    mc_pon_dialogo(NULL);

    printf("loads: %d point, %d line, %d surface of %d load sets\n", PUNTUALES, LINEALES, SUPERFICIALES, CCE);
    printf("  full redraw            best %8.2f ms  mean %8.2f ms  (aim < 100 ms)\n", mejor, suma / 5);
    printf("  pick of the nearest    mean %8.4f ms  (%d found of %d; aim < 1 ms)\n", picks / PICKS, halladas, PICKS);
    printf("  assignment and undo    mean %8.2f ms  worst %8.2f ms  (aim < 50 ms)\n", total / ASIGNACIONES, peor);

    unre_libera();
    ente_reinicia();
    mc_reinicia_operacion();
    pantalla_planta_cierra(&pantalla);
    pl_borra(pl);
    msg_selecciona_catalogo(NULL, -1);
    return halladas == PICKS ? 0 : 1;
}
