// The joist-floor reinforcement of a large group: 2,000 joist alignments of
// ten spans, 20,000 negative bars (one over each inner support, a second
// layer over the first), the equalization table over every inner support.
// Times writing and reading its reinforcement file (aims under 0.2 s each),
// the equalization (under 1 s) and the listing of 50 such groups (under 5 s).
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "aliforj.h"
#include "banco_obra.h"
#include "banco_planta.h"
#include "banco_unidad.h"
#include "bararmfo.h"
#include "escrarm.h"
#include "fila.h"
#include "igunegvt.h"
#include "lectarm.h"
#include "lstarfce.h"
#include "obramat.h"
#include "plantarm.h"
#include "progvar.h"
#include "sepnegfo.h"
#include "vdefobra.h"
#include "velkdir.h"
#include "velknomb.h"
#include "velkspy.h"

namespace {

using reloj = std::chrono::steady_clock;
double s(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// Each alignment gets nine bars, one per inner support, plus one second-layer bar, so 2000 x 10 =
// 20,000. That total is a literal in the checks and in the printed summary, so changing either
// constant means changing it there too.
const int ALINEACIONES = 2000, VANOS = 10;

// Alignment a along y = 0.6 a, supports every 5 m.
alivta_t *alineacion(int a)
{
    const double y = 0.6 * a;
    alivta_t *avt = alivta_crea(CIERTO);
    // These entries are the numbers 1 to 10 cast to pointers, not addresses, so nothing may
    // dereference them.
    for (int i = 0; i < VANOS; i++) arr_AnyadirPuntero(avt->tramos, (void *)(uintptr_t)(i + 1));
    // Ten spans have eleven supports, hence the extra element here and the inclusive loop bound
    // below.
    avt->apoyos = (apnudo_t *)mem_calloc(VANOS + 1, sizeof(apnudo_t));
    avt->panyos = (int16_t *)mem_calloc(VANOS, sizeof(int16_t));
    for (int i = 0; i <= VANOS; i++) avt->apoyos[i] = {(int16_t)(i + 1), {5.0 * i, y}};
    avt->origen = {0.0, y};
    avt->extremo = {5.0 * VANOS, y};
    ali_forj_t *ali = avt->ali_forjado;
    aliforj_asigna(VIGUETA_PANYO, &avt->origen, &avt->extremo, &avt->origen, &avt->extremo, 0.5, 0.5, ali);
    aliforj_crea_elementos(VANOS, ali);
    for (int i = 0; i < VANOS; i++) {
        ali->longitud_elementos_m[i] = 5.0;
        ali->indices_panyos[i] = avt->panyos[i] = (int16_t)(i + 1);
    }
    for (int i = 0; i <= VANOS; i++) ali->eje_entrebarras_m[i] = 5.0 * i;
    // Bar lengths in cm to the left and right of the support, varied between alignments so that
    // neighbours differ. For a = 13, izq = 100 + 5 * 3 = 115 and der = 110 + 5 * 6 = 140, so the
    // bar over x = 5 runs from 3.85 to 6.40 m.
    const uint16_t izq = (uint16_t)(100 + 5 * (a % 10)), der = (uint16_t)(110 + 5 * (a % 7));
    for (int n = 1; n < VANOS; n++) {
        const double x = 5.0 * n;
        aliforj_inserta_barra_ordenada(bararmfo_crea(3, 1, izq, der, 0, 0, 0, 0, (uint16_t)n, (uint16_t)n, x - izq / 100.0,
                                                     x + der / 100.0, (uint16_t)(a + 1), 0, FALSO, FALSO, FALSO),
                                       ali);
        // The second-layer bar goes over the first inner support only, reaching 0.6 m to each
        // side.
        if (n == 1)
            aliforj_inserta_barra_ordenada(bararmfo_crea(2, 2, 60, 60, 0, 0, 1, 1, 1, 1, x - 0.6, x + 0.6,
                                                         (uint16_t)(a + 1), 0, FALSO, FALSO, FALSO),
                                           ali);
    }
    return avt;
}

uint32_t barras(const array_t *fila)
{
    uint32_t n = 0;
    // Components of the row count from 1, whereas the bar arrays walked in main count from 0.
    for (int i = 1; i <= fil_componentes(fila); i++)
        n += arr_GetNumElementos(((const alivta_t *)fil_componente(fila, i))->ali_forjado->armado_negativos);
    return n;
}

}   // namespace

int main()
{
    BancoUnidad unidad;
    unidad.copia_de_la_construida(VELK_UNIDAD_CONSTRUIDA, {"CONFIG", "Q8W", "BRALDEN"});
    conf_lee_internacional(NULL);
    Internacional.idioma = 1;
    banco_obra_de_grupos(&vdefObra, 50, "\\BENCH\\OBRA.Q8E", "Banco");
    vdef_anota_obra_abierta();
    std::filesystem::create_directories(unidad.en("BENCH"));
    std::filesystem::create_directories(unidad.en("usr/VELK/BRALDEN"));
    progEje = PARMADOS;

    array_t *fila = arr_CrearPunteros();
    for (int a = 0; a < ALINEACIONES; a++) arr_AnyadirPuntero(fila, alineacion(a));
    // The table: every inner support, support by support across the alignments.
    escrarm_asigna_num_tabla((int16_t)(ALINEACIONES * (VANOS - 1)));
    escrarm_crea_tabla();
    // The entry number is an int16_t and reaches 2000 * 9 = 18,000; with ten spans, more than
    // 3,640 alignments would pass 32,767.
    int16_t k = 1;
    // Inner support n is support n + 1 of the alignment, as the end support comes first. Alignment
    // a gets entry 2000 * (n - 1) + a, so alignment 5 at n = 2 gets 2005.
    for (int n = 1; n < VANOS; n++)
        for (int a = 1; a <= ALINEACIONES; a++) escrarm_asigna_tabla((int16_t)a, (uint8_t)(n + 1), k++);
    bool bien = barras(fila) == 20000;

    auto t0 = reloj::now();
    escrarm_graba_aru(fila, 1, snf_escr_sepneg);
    auto t1 = reloj::now();
    // Freed between t1 and t2, outside both reported times. Everything from here on works on the
    // row read back from the file.
    pla_libera_alivtas(fila);
    auto t2 = reloj::now();
    fila = lectarm_lee_aru(1, CIERTO);
    auto t3 = reloj::now();
    // Compares only the numbers of alignments and bars, not the contents of the bars.
    bien = bien && fil_componentes(fila) == ALINEACIONES && barras(fila) == 20000;

    ignf_asigna_separacion_cm(25);
    auto t4 = reloj::now();
    ignf_igualar_negativos(fila);
    auto t5 = reloj::now();
    uint32_t ocultas = 0;
    for (int i = 1; i <= fil_componentes(fila); i++) {
        const array_t *b = ((const alivta_t *)fil_componente(fila, i))->ali_forjado->armado_negativos;
        for (uint32_t j = 0; j < arr_GetNumElementos(b); j++) ocultas += bararmfo_cambiada((barra_arm_t *)arr_GetPuntero(b, j)) ? 1 : 0;
    }
    // Without one changed bar the equalization had no effect, and the run counts as wrong.
    bien = bien && ocultas > 0;

    // 50 groups of the same reinforcement.
    escrarm_graba_aru(fila, 1, snf_escr_sepneg);
    // The file just written holds the equalized bars; groups 2 to 50 become byte copies of it,
    // made before t6 so that copying stays out of the listing time.
    char *primero = pla_nombre_fichero(1, "ARU");
    char origen[VELK_MAX_PATH];
    vdir_ruta_sistema(primero, origen, sizeof origen);
    for (uint16_t g = 2; g <= 50; g++) {
        char *otro = pla_nombre_fichero(g, "ARU");
        char destino[VELK_MAX_PATH];
        vdir_ruta_sistema(otro, destino, sizeof destino);
        std::filesystem::copy_file(origen, destino, std::filesystem::copy_options::overwrite_existing);
        cad_libera(otro);
    }
    cad_libera(primero);
    auto t6 = reloj::now();
    lstarfce_lista_forjados(FALSO, NULL, 1, 50, FALSO, obra_diametros_barras_forjados(&vdefObra), &vdefObra, FALSO);
    auto t7 = reloj::now();

    printf("armforj: %d alineaciones, %u barras\n", ALINEACIONES, 20000u);
    printf("armforj: grabar GR001.ARU %.3f s (objetivo < 0.2 s); leerlo %.3f s (objetivo < 0.2 s)\n", s(t0, t1),
           s(t2, t3));
    printf("armforj: igualar %.3f s (objetivo < 1 s), %u barras ocultas, %u marcas\n", s(t4, t5), ocultas,
           snf_num_marcas());
    printf("armforj: listar 50 grupos %.3f s (objetivo < 5 s)\n", s(t6, t7));
    pla_libera_alivtas(fila);
    snf_libera();
    progEje = 0;
    // The verdict and the exit code depend on the counts alone; a missed time target is only
    // visible in the printed figures.
    printf(bien ? "armforj: resultados correctos\n" : "armforj: RESULTADOS INCORRECTOS\n");
    return bien ? 0 : 1;
}
