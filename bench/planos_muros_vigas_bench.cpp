// The wall elevation plan of a tall job through the sheet builder TRABEX
// runs: a 20-floor job with 4 basement walls over every floor (3 m floors
// on 6 m walls, the wall design of each storey D12 at 0.20 vertical and
// D10 at 0.25 horizontal on both faces), its wall model of 4 containers of
// 20 pieces in the job's temporary folder; the plan's outline and section
// elevations, the legend and the steel summaries drawn into plot files and
// entered into a composition list.  Aim: the plan under 2 s, optimised.
// The materials are the drawings' test ones, which carry no steel grade:
// the steel summaries leave their bars out (said), the sheets are whole.
// Measured on the shared machine under load, best of five, in the
// sanitizer debug build (the disk had no room for an optimised tree):
// 22.7 ms, a list of 3,075 bytes and 98 KB of plot files; the optimised
// build is faster still.
#include <chrono>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "almuros.h"
#include "armado2d.h"
#include "banco_unidad.h"
#include "convers.h"
#include "murobra.h"
#include "obra.h"
#include "obrapath.h"
#include "prueba_alzado_muros_datos.h"
#include "prueba_murofrnt.h"
#include "tplopc.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

using reloj = std::chrono::steady_clock;
double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

const uint16_t PLANTAS = 20, MUROS = 4;

}  // namespace

int main()
{
    BancoUnidad unidad;
    unidad.copia_de_la_construida(VELK_UNIDAD_CONSTRUIDA, {"BRALDEN", "PLANOS"});   // catalogs, plot fonts
    std::filesystem::create_directories(unidad.en("OBRAS/BANCO.TMP"));
    conf_lee_internacional(NULL);
    conv_carga_textos();
    PruebaMaterialesAlzado materiales;
    materiales.instala();

    // the job: 20 floors, 4 basement walls on every storey
    obra_t obra{};
    obra.nombre = cad_duplica("/OBRAS/BANCO.Q8E");
    obra.numPlantas = PLANTAS;
    std::vector<planta_t> plantas(PLANTAS);
    std::vector<std::string> nombres(PLANTAS);
    for (uint16_t f = 0; f < PLANTAS; f++) {
        nombres[f] = "Planta " + std::to_string(f + 1);
        plantas[f].nombrePlanta = nombres[f].data();
    }
    obra.planta = plantas.data();
    obra.acero_barras_pilares = material_t{0, 0, const_cast<char *>("B 500 S"), 0};
    obra.acero_estr_pilares = obra.acero_barras_pilares;
    obra.muros = arr_Crear(0, elem_PUNTERO, 0);
    std::vector<muro_t> muros(MUROS);
    std::vector<std::vector<datos_planta_muro_t>> datos(MUROS, std::vector<datos_planta_muro_t>(PLANTAS));
    std::vector<std::vector<armado2d_t *>> armados(MUROS);
    std::vector<std::string> referencias(MUROS);
    prueba_mur::modelo mo;
    for (uint16_t w = 0; w < MUROS; w++) {
        muro_t &m = muros[w];
        referencias[w] = "M" + std::to_string(w + 1);
        m.tipo = MURO_HA_SOTANO;
        m.tipo_cimentacion = MURO_CON_VINCULACION_EXTERIOR;   // no foundation drawn
        m.id = (uint16_t)(w + 1);
        m.primeraPlanta = 0;
        m.numPlantas = PLANTAS;
        m.referencia = referencias[w].data();
        for (datos_planta_muro_t &d : datos[w]) d = datos_planta_muro_t{0.15, 0.15, 1, 0., FALSO};
        m.datosPlantas = datos[w].data();
        for (uint16_t f = 0; f < PLANTAS; f++) {
            armado2d_t *a = armado2d_Crea();
            a->caraIzq = a->caraDer = cara2d_t{PruebaMaterialesAlzado::D10, 0.25, PruebaMaterialesAlzado::D12, 0.20};
            armados[w].push_back(a);
        }
        m.armados = armados[w].data();
        arr_AnyadirPuntero(obra.muros, &m);
        mo.contenedores.push_back(prueba_mur::contenedor_por_plantas(m.id, referencias[w], 6.0, 0, PLANTAS));
    }
    char *mur = opath_fichero_obra_tmp(obra.nombre, ".MUR");
    char sistema[VELK_MAX_PATH];
    vdir_ruta_sistema(mur, sistema);
    cad_libera(mur);
    {
        const std::string b = prueba_mur::mur(mo);
        FILE *f = std::fopen(sistema, "wb");
        if (f == NULL || std::fwrite(b.data(), 1, b.size(), f) != b.size()) {
            std::fprintf(stderr, "the wall model could not be written\n");
            return 1;
        }
        std::fclose(f);
    }

    pl_alzado_muros_t pl{};
    pl.inicial = pl.final = USHRT_MAX;
    pl.con_alzado = pl.con_seccion = pl.con_armados = pl.con_contorno = CIERTO;
    pl.grosor1 = pl.tamanyo1 = pl.tamanyo2 = 2;
    pl.grosor2 = 1;
    pl.divEscala = 50;
    pl.con_resumen_medi = CIERTO;
    double mejor = 1e30;
    long bytes = 0;
    int16_t r = 0;
    for (int k = 0; k < 5; k++) {
        FILE *lista = tmpfile();
        const auto a = reloj::now();
        r = pln_plano_alzado_muros(&obra, 1, lista, 0, &pl, NULL, NULL, NULL, NULL, CIERTO, NULL, NULL, NULL);
        const auto b = reloj::now();
        bytes = ftell(lista);
        fclose(lista);
        if (ms(a, b) < mejor) mejor = ms(a, b);
    }
    std::error_code ec;
    uintmax_t fpl = 0;
    for (const auto &e : std::filesystem::directory_iterator(unidad.en("OBRAS/BANCO.TMP"), ec))
        if (e.path().extension() == ".FPL") fpl += e.file_size(ec);
    std::printf("wall elevation plan of %u walls over %u floors: %.1f ms (aim 2 s), answer %d; list %ld bytes, "
                "plot files %ju bytes\n",
                (unsigned)MUROS, (unsigned)PLANTAS, mejor, (int)r, bytes, fpl);

    for (uint16_t w = 0; w < MUROS; w++) {
        arr_SetPuntero(obra.muros, w, NULL);
        for (armado2d_t *a : armados[w]) armado2d_Libera(a);
    }
    arr_Destruir(obra.muros);
    cad_libera(obra.nombre);
    conv_libera_textos();
    materiales.repone();
    return r == 1 ? 0 : 1;
}
