// barras_retal.cpp - fuzz target of a patch's bars in a mesh's BARRAS file
// as the slab model step reads them back (lcelemretal.h): the input is the
// patch's records up to its closing 'S', read over a fixed mesh of seven
// slab nodes (two standing for building nodes, one with offsets, two
// interior groups, a node that receives loose bars) and written as elements
// of the patch's sub-structure.  Seeds: the bar writer's records of that
// mesh (lcbarras.h).
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "fz_gancho.h"
#include "lcelemretal.h"
#include "lcnudos.h"
#include "lcrechazo.h"
#include "lcretal.h"
#include "lcsst.h"
#include "lctablas.h"
#include "losacont.h"
#include "losanud.h"
#include "losasst.h"
#include "velkio.h"

namespace {

struct Nudo {
    double x, y, carga;
    int32_t general;   // > 0: stands for a building node
    uint16_t grado;    // > 0: an interior group
    double dx, dy;
    char letra;
};
// nodes 0 and 1 are the mesh's limits, 2..8 the slab's
const Nudo NUDOS[] = {{0, 0, 0, 0, 0, 0, 0, ' '},   {0, 0, 0, 0, 0, 0, 0, ' '},      {0, 0, 0, 45, 0, 0, 0, ' '},
                      {3, 0, 0, 0, 1, 0, 0, ' '},   {1, 0, 27, 0, 0, 0, 0, ' '},     {2, 0, 0, 0, 0, 0, 0, ' '},
                      {10, 20, 5, 46, 0, 0.2, 0.1, 'P'}, {11, 20, 3, 0, 2, 0, 0, ' '}, {0, 1, 0, 0, 2, 0, 0, ' '}};
const uint32_t NUM_NUDOS = sizeof NUDOS / sizeof NUDOS[0];

void libera(void)
{
    lc_cierra_ficheros_sst();
    lc_libera_nudos_metidos();
    lc_cierra_fichero_nudos(0);
    s_numNudosCont[0] = nullptr;
    s_DatosLosa = nullptr;
    s_numSueltasMalla = nullptr;
    s_tablaBarrasSueltas = nullptr;
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    if (!fz_escribe("usr/VELK/TEMPORAL/BARRAS.000", datos, tam)) return 0;
    std::filesystem::create_directories(fz_unidad_c() + "/obra");
    std::filesystem::create_directories(fz_unidad_c() + "/usr/VELK/FRONT");
    static uint32_t tabla[3];
    tabla[0] = 0, tabla[1] = 2, tabla[2] = NUM_NUDOS;
    memset(&s_malla, 0, sizeof s_malla);
    s_malla.cos_alfa = s_malla.sen_beta = 1;
    s_GoC = 0, s_primerNudoCont[0] = 0, s_numHipotesisFrontEstaticas = 1, s_numDeLosas = 1, s_numMallaAbsoluta = 0;
    static lc_losa_prulos_t losa;
    losa = lc_losa_prulos_t{};
    losa.permanencia = 0.5;
    s_DatosLosa = &losa;
    static DatosObra obra;
    obra = DatosObra{};
    obra.numHipotesisFrontEstaticas = 1, obra.numHipotesisRealEstaticas = 1, obra.numTipos[0] = 1;
    obra.indiceH = {0};
    obra.coefH = {1};
    int32_t conectados[2] = {45, 46};
    lc_nudosretal_t retal{};
    retal.nudosconex = 2, retal.nudosconectados = conectados, retal.nudosdesconex = 2;
    // the loose bars' receivers are spent as they are taken: fresh for every input
    lc_barra_suelta_t sueltas[2] = {{4, 2, 7, 99, 0.2}, {8, 98, 5, 2, 0.2}};
    uint16_t cuentas[2] = {0, 2};
    const lc_rutas_sst_t rutas{"/usr/VELK/FRONT/ELEMENTO.SST", "/usr/VELK/FRONT/NODFIJOS.SST",
                               "/usr/VELK/FRONT/COACC.SST", "/usr/VELK/FRONT/PARAMETR.SST"};
    const bool leido = fz_lee(
        [&] {
            lc_lee_entorno_barras_sst();
            lc_abre_ficheros_sst(&rutas, 0, 1);
            s_numNudosCont[0] = nullptr;
            lc_abre_fichero_nudos("/obra", 0, CIERTO);
            s_numNudosCont[0] = tabla;
            s_tablaBarrasSueltas = sueltas, s_numSueltasMalla = cuentas;
            lc_nudo_t *r = lc_crea_buffer_nudo();
            for (uint32_t i = 0; i < NUM_NUDOS; i++) {
                const Nudo &b = NUDOS[i];
                r->x = b.x, r->y = b.y, r->carga[0] = b.carga, r->ExtHuecoPilar = b.letra, r->dx = b.dx, r->dy = b.dy;
                r->CoefEmp = 1, r->nudoGeneral = b.general, r->numeroGrado = b.grado, r->coaccion = 'N';
                lc_graba_nudo(i, r);
            }
            lc_libera_buffer_nudo(r);
            lc_crea_nudos_metidos(NUM_NUDOS - 2);
            FILE *f = lc_fopen("\\usr\\VELK\\TEMPORAL\\BARRAS.000", "rb", "barras_retal (FUZZ)", __LINE__);
            lc_elementos_barras_retal(3e6, &retal, f, 0, 0, &obra);
            lc_fclose(f);
        },
        [] {
            lc_pon_fichero_rechazo(NULL, NULL);
            libera();
        });
    if (leido) libera();
    return 0;
}
