// The two sheets of a basement wall at size: the outline sheet and the
// section sheet of a 10-floor wall (3 m floors on a 6 m wall, an opening in
// floor 2, a strip footing, every floor cut), each drawn into a plot file
// of its own on the benchmark's drive, the file's creation and trailer
// included.  Aim: both sheets under 100 ms, optimised.
// Measured on the shared machine under load, best of five, two runs:
// 0.6 ms and 0.6 ms (outline 0.2 ms, 722 bytes; sections 0.4 ms, 10
// sections, 19 KB).
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "banco_unidad.h"
#include "convers.h"
#include "muroplan.h"
#include "prueba_alzado_muros_datos.h"
#include "velkconf.h"
#include "vplan.h"

namespace {

using reloj = std::chrono::steady_clock;
double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

const uint16_t PLANTAS = 10;
const double ESCALA = 50.;

// One sheet into a new plot file; FALSO when the file cannot be made.
template <class Dibujo>
bool hoja(const char *ruta, PruebaCapasMuro &capas, Dibujo dibuja)
{
    capas.reinicia();   // a new channel defines its layers again
    vplan_salida_t *s = vplan_crea_salida_fpl(ruta);
    if (s == NULL) return false;
    dibuja(s);
    vplan_cierra_salida(s);
    return true;
}

}  // namespace

int main()
{
    BancoUnidad unidad;
    unidad.copia_de_la_construida(VELK_UNIDAD_CONSTRUIDA, {"BRALDEN", "PLANOS"});   // catalogs, plot fonts
    std::filesystem::create_directories(unidad.en("usr/VELK/PLANOS/OBRA"));
    conf_lee_internacional(NULL);
    conv_carga_textos();
    PruebaMaterialesAlzado materiales;
    materiales.instala();

    lista_murofrnt *lista = prueba_muro_plantas(PLANTAS, 0., {2, 3});
    if (lista == NULL) {
        std::fprintf(stderr, "the wall model was refused\n");
        return 1;
    }
    PruebaOpcionesMuro o;
    o.planta_fin = PLANTAS;
    o.plantas.resize(PLANTAS);
    PruebaCapasMuro capas;
    datos_muros *d = prueba_datos_muro(lista, capas, o);
    if (d->secciones == NULL) {
        std::fprintf(stderr, "the wall's cut cannot be paired\n");
        return 1;
    }
    const uint32_t secciones = arr_GetNumElementos(d->secciones);

    double mejor = 1e30, contorno = 0., cortes = 0.;
    for (int k = 0; k < 5; k++) {
        const auto a = reloj::now();
        const bool bien1 = hoja("/usr/VELK/PLANOS/OBRA/MUROC.FPL", capas, [&](vplan_salida_t *s) {
            muroplan_dibuja_alzado_contorno(s, lista, 1, d, ESCALA);
        });
        const auto b = reloj::now();
        const bool bien2 = hoja("/usr/VELK/PLANOS/OBRA/MUROS.FPL", capas, [&](vplan_salida_t *s) {
            muroplan_dibuja_alzado_secciones(s, lista, 1, d, ESCALA);
        });
        const auto c = reloj::now();
        if (!bien1 || !bien2) {
            std::fprintf(stderr, "a plot file could not be made\n");
            return 1;
        }
        if (ms(a, c) < mejor) {
            mejor = ms(a, c);
            contorno = ms(a, b);
            cortes = ms(b, c);
        }
    }
    std::error_code ec;
    const auto t1 = std::filesystem::file_size(unidad.en("usr/VELK/PLANOS/OBRA/MUROC.FPL"), ec);
    const auto t2 = std::filesystem::file_size(unidad.en("usr/VELK/PLANOS/OBRA/MUROS.FPL"), ec);
    std::printf("both sheets of a %u-floor wall (%u sections): %.1f ms (aim 100 ms); outline %.1f ms, %ju bytes; "
                "sections %.1f ms, %ju bytes\n",
                (unsigned)PLANTAS, (unsigned)secciones, mejor, contorno, (uintmax_t)t1, cortes, (uintmax_t)t2);

    muroplan_libera_datos(&d);
    murofrnt_libera(lista);
    conv_libera_textos();
    materiales.repone();
    return 0;
}
