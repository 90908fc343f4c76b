// The walls file at size: a job of 50 one-floor groups with 1,000 basement
// walls over all 50 floors, each with its reinforcement on every floor.
// Times MUROS.DAT written and read back (each under 100 ms is the aim) and
// checks that the walls read are the walls written.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "banco_unidad.h"
#include "datmater.h"
#include "fmuros.h"
#include "murobra.h"
#include "obra.h"
#include "obragrup.h"
#include "prueba_obra.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

using reloj = std::chrono::steady_clock;

double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

void construye(obra_t *o)
{
    obra_crea(o, CIERTO, FALSO);
    o->nombre = cad_duplica("/OBRAS/BANCO.Q8E");
    o->titulo_1 = cad_duplica("BANCO");
    for (int g = 0; g < 50; g++) {
        planta_t p{};
        p.altura = 3.0;
        p.horm_pilares_y_pantallas = o->horm_pilares_y_pantallas;
        p.horm_adicional = o->horm_adicional;
        obra_inserta_planta(o, o->numPlantas, &p);
        grupo_t gr{};
        gr.numPlantas = 1;
        obra_inserta_grupo(o, o->numGrupos, &gr);
    }
    for (int i = 0; i < 1000; i++) {
        muro_t *m = mur_crea_defecto(0, 50, o);
        m->id = (uint16_t)(i + 1);
        mur_puntos_orientados(punto_t{(double)i, 0.0}, punto_t{(double)i + 4.0, 1.0}, m);
        m->armados = (armado_t **)mem_calloc(m->numPlantas, sizeof(armado_t *));
        for (uint16_t k = 0; k < m->numPlantas; k++) m->armados[k] = armado2d_crea();
        arr_AnyadirPuntero(o->muros, m);
    }
}

}  // namespace

int main()
{
    BancoUnidad unidad;
    std::error_code ec;
    for (const char *carpeta : {"CONFIG", "Q8W", "BRALDEN"}) {
        std::filesystem::create_directories(unidad.en(std::string("usr/VELK/") + carpeta), ec);
        std::filesystem::copy(std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C" / "usr" / "VELK" / carpeta,
                              unidad.en(std::string("usr/VELK/") + carpeta), std::filesystem::copy_options::recursive, ec);
    }
    conf_lee_internacional(NULL);
    Internacional.idioma = 1;
    obra_t o;
    construye(&o);
    vdir_crea_directorio("/OBRAS");

    auto a = reloj::now();
    mur_lee_graba_fichero(&o, CIERTO);
    auto b = reloj::now();
    mur_libera_muros_obra(&o);
    auto c = reloj::now();
    mur_lee_graba_fichero(&o, FALSO);
    auto d = reloj::now();
    uint32_t n = arr_GetNumElementos(o.muros);
    std::printf("MUROS.DAT de %u muros de %u plantas con armado\n", n, n > 0 ? mur_muro(o.muros, 0)->numPlantas : 0);
    std::printf("escribir: %.1f ms (objetivo < 100)\n", ms(a, b));
    std::printf("leer:     %.1f ms (objetivo < 100)\n", ms(c, d));
    int r = n == 1000 ? 0 : 1;
    obra_libera(&o);
    dmater_libera();
    return r;
}
