// The wall elevation plan and the beam group sheets of a tall job through
// the sheet builders TRABEX runs.
//
// Walls: a 20-floor job with 4 basement walls over every floor (3 m floors
// on 6 m walls, the wall design of each storey D12 at 0.20 vertical and
// D10 at 0.25 horizontal on both faces), its wall model of 4 containers of
// 20 pieces in the job's temporary folder; the plan's outline and section
// elevations, the legend and the steel summaries drawn into plot files and
// entered into a composition list.  Aim: the plan under 2 s, optimised.
// The materials are the drawings' test ones, which carry no steel grade:
// the steel summaries leave their bars out (said), the sheets are whole.
//
// Beams: one group of the job (its 20 floors) with 80 stored frames of two
// 4 m spans, no two equal (each its own count and diameter of bottom
// bars), drawn here: 80 frame plot files, the group's legend and quantity
// table, entered into a composition list.  Aim: under 5 s, optimised.
//
// The test materials carry no steel grade: the steel summaries leave their
// bars out (said), the sheets are whole.
//
// Measured best of five on the shared machine under load, optimised
// (RelWithDebInfo, this target alone): walls 5.9 ms, a list of 3,075 bytes
// and 98 KB of plot files; beams 68.3 ms, a list of 23,446 bytes and the
// 80 frame plot files.
#include <chrono>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "almuros.h"
#include "prueba_porticos_obra.h"
#include "vigasgrp.h"
#include "armado2d.h"
#include "banco_unidad.h"
#include "convers.h"
#include "datmater.h"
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

const uint16_t PLANTAS = 20, MUROS = 4, PORTICOS = 80;

}  // namespace

int main()
{
    BancoUnidad unidad;
    unidad.copia_de_la_construida(VELK_UNIDAD_CONSTRUIDA, {"BRALDEN", "PLANOS", "Q8W"});   // catalogs, plot fonts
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

    // the beam sheets: one group of the 20 floors, 80 distinct frames
    grupo_t grupo{};
    grupo.numPlantas = PLANTAS;
    serie_vigas_t serie{};   // one beam series of the job's bar steel, no tables
    serie.valor = 7;
    serie.acero_pos_vigas = serie.acero_neg_vigas = serie.acero_montaje_vigas = serie.acero_alma_vigas =
        serie.acero_estr_vigas = obra.acero_barras_pilares;
    obra.datosRes.numSeries = DatMater.numSeries;   // the test materials' diameter series
    obra.datosRes.serie = DatMater.serie;
    obra.datosRes.VigasNormales = lista_series_vigas_t{1, &serie};
    obra.datosRes.VigasCimentacion = lista_series_vigas_t{1, &serie};
    obra.numGrupos = 1;
    obra.normaHorm = 1;
    obra.grupo = &grupo;
    int16_t rv = 0;
    if (!prueba_porticos_calculados_dibujables(obra.nombre, {0, PORTICOS}) || !vig_abre_fichero_porticos(obra.nombre)) {
        std::fprintf(stderr, "the frames could not be written\n");
        rv = -1;
    } else {
        for (uint16_t j = 1; j <= PORTICOS && rv == 0; j++) {
            struct portico *p = vig_lee_portico(1, j);
            if (p == NULL) {
                rv = -1;
                break;
            }
            // frame j: 1 + (j - 1) % 20 more bottom bars of diameter index (j - 1) / 20
            for (uint16_t k = 0; k <= (j - 1) % 20; k++)
                prueba_portico_barra(p, BARRA_POS, 4.15, 7.85, (uint16_t)((j - 1) / 20));
            if (!vig_graba_portico(p, 1, j)) rv = -1;
            vig_libera_portico(p);
        }
        vig_cierra_fichero_porticos();
    }
    pl_vigas_t pv{};
    pv.inicial = pv.final = 1;
    pv.divEscala = 50;
    pv.divEscalaSecciones = 20;
    pv.con_resumen_medi = CIERTO;
    const int16_t porGrupo[1] = {PLANTAS};
    double mejorVigas = 1e30;
    long bytesVigas = 0;
    int dibujos = 0;
    for (int k = 0; k < 5 && rv == 0; k++) {
        FILE *lista = tmpfile();
        const auto a = reloj::now();
        const int16_t v = pln_plano_vigas(NULL, NULL, &obra, 1, porGrupo, 1, lista, NULL, NULL, &pv, NULL, NULL, NULL,
                                          NULL, NULL, NULL, CIERTO);
        const auto b = reloj::now();
        bytesVigas = ftell(lista);
        fclose(lista);
        if (v != 1) rv = -1;
        if (ms(a, b) < mejorVigas) mejorVigas = ms(a, b);
    }
    for (const auto &e : std::filesystem::directory_iterator(unidad.en("OBRAS/BANCO.TMP"), ec))
        if (e.path().filename().string().rfind("N01", 0) == 0 && e.path().extension() == ".FPL") dibujos++;
    std::printf("beam group sheets of one group of %u frames: %.1f ms (aim 5 s), answer %d; list %ld bytes, "
                "%d frame plot files\n",
                (unsigned)PORTICOS, mejorVigas, (int)(rv == 0), bytesVigas, dibujos);
    obra.grupo = NULL;
    obra.numGrupos = 0;
    obra.datosRes.VigasNormales = obra.datosRes.VigasCimentacion = lista_series_vigas_t{};
    obra.datosRes.numSeries = 0;
    obra.datosRes.serie = NULL;

    for (uint16_t w = 0; w < MUROS; w++) {
        arr_SetPuntero(obra.muros, w, NULL);
        for (armado2d_t *a : armados[w]) armado2d_Libera(a);
    }
    arr_Destruir(obra.muros);
    cad_libera(obra.nombre);
    conv_libera_textos();
    materiales.repone();
    return r == 1 && rv == 0 && dibujos == PORTICOS ? 0 : 1;
}
