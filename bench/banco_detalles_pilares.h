// banco_detalles_pilares.h - the job the column drawing benchmarks share: 20
// one-floor groups with 500 designed columns a floor (a 25 x 20 grid, every
// column over all floors, its bars lapped at every floor so that each
// storey is a piece of its own: 10,000 pieces), the columns falling into 60
// bar and tie layouts (60 drawing groups a floor); on a drive of the
// benchmark's own with the build's configuration, catalogs, materials and
// plot fonts, the layer services and the column measurement services
// registered.
#pragma once

#include <chrono>
#include <cstdio>

#include "banco_unidad.h"
#include "descapa.h"
#include "dibcpumed.h"
#include "lstmedpl.h"
#include "obra.h"
#include "obtramo.h"
#include "prueba_pilares_dibujo.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkstr.h"

namespace banco_detalles_pilares {

using reloj = std::chrono::steady_clock;
inline double ms(reloj::time_point a, reloj::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

const int PLANTAS = 20, NX = 25, NY = 20;

inline void construye(obra_t *o)
{
    obra_crea(o, CIERTO, FALSO);
    o->nombre = cad_duplica("/OBRAS/BANCO.Q8E");
    o->titulo_1 = cad_duplica("BANCO");
    for (int g = 0; g < PLANTAS; g++) prueba_grupo_de_plantas(o, 1);
    char ref[16];
    for (int i = 0; i < NX * NY; i++) {
        snprintf(ref, sizeof ref, "P%d", i + 1);
        prueba_pilar_en_grupos(o, ref, 0, PLANTAS, 6.0 * (i % NX), 6.0 * (i / NX));
    }
    for (uint16_t i = 0; i < o->numPilares; i++) {
        prueba_dib_zonas(o, i);
        prueba_dib_seccion_rect(o, i, 0.40, 0.40);
        // 60 layouts of one bar a face (the tie over the corners and the leg
        // stay those of the fixture): corner and face diameters, tie spacing
        const int k = i % 60;
        prueba_rect_t a = prueba_dib_armado_p1();
        a.indEsq = (uint8_t)(4 + k % 3);
        a.indX = a.indY = (uint8_t)(3 + (k / 3) % 4);
        a.separacion = 0.10 + 0.025 * (k / 12);
        pilar_t *p = &o->pilar[i];
        prueba_dib_crea_resultados(p);
        const uint16_t n = obtramo_num_tramos(p);
        for (uint16_t t = 0; t < n; t++) prueba_dib_rect(obtramo_resultado(p, t), a, FALSO, CIERTO);
    }
    o->con_resultados = CIERTO;
}

// The drive, the job and the services for the length of a benchmark.
struct Banco {
    BancoUnidad unidad;
    obra_t obra{};
    lstmedpl_servicios_t servicios{};

    Banco()
    {
        unidad.copia_de_la_construida(VELK_UNIDAD_CONSTRUIDA, {"CONFIG", "Q8W", "BRALDEN", "PLANOS"});
        conf_lee_internacional(NULL);
        Internacional.idioma = 1;
        vdir_crea_directorio("/OBRAS");
        vdir_crea_directorio("/OBRAS/BANCO.TMP");
        capa_registra_servicios();
        construye(&obra);
        servicios = dibcpumed_servicios();
        lstmedpl_registra_servicios(&servicios);
    }
    ~Banco()
    {
        lstmedpl_registra_servicios(NULL);
        obra_libera_resultados_pilares_y_pantallas(&obra);
        cad_libera(obra.nombre);
        obra.nombre = NULL;
        obra_libera(&obra);
    }
    Banco(const Banco &) = delete;
    Banco &operator=(const Banco &) = delete;

    void titulo() const
    {
        std::printf("obra de %d plantas y %d pilares por planta, disenados, cada planta un tramo de dibujo\n", PLANTAS,
                    NX * NY);
    }
};

}   // namespace banco_detalles_pilares
