// The quantity table of a setting-out sheet at size: a group of 20 floors
// of 500 columns each (one column row a floor, base plates and bolts under
// every floor), drawn into its plot file (aim: under 5 ms a table).  Then
// the nearest calculation node of the slab results, asked at 2000 points
// over the four meshes of a group of 20 floors (each a 60 x 40 grid of
// 0.5 m, three hypotheses), the results written by the test writer (aim:
// under 1 ms a query).  Last, the node force listing of those 20 floors per
// hypothesis, written into its listing file (aim: under 10 s).  The
// setting-out sheets of all the groups with their measurement tables, and
// the table of a group drawn from its floor's record, are measured with the
// floor plan sheets, on the large job's floor (planos_planta_bench.cpp).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "banco_obra.h"
#include "banco_tiempos.h"
#include "banco_unidad.h"
#include "medivig.h"
#include "obra.h"
#include "tabmedgr.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "ldib.h"
#include "llist.h"
#include "velklist.h"
#include "prueba_ldib.h"

int main()
{
    const int PLANTAS = 20, PILARES = 500;
    BancoUnidad unidad;
    unidad.copia_de_la_construida(VELK_UNIDAD_CONSTRUIDA, {"CONFIG", "Q8W", "BRALDEN", "PLANOS"});
    conf_lee_internacional(NULL);
    Internacional.idioma = 1;
    obra_crea(&vdefObra, CIERTO, FALSO);
    prueba_grupo_de_plantas(&vdefObra, PLANTAS);
    msg_selecciona_catalogo("/usr/VELK/BRALDEN/UNIDIR", 1);
    std::filesystem::create_directories(unidad.en("usr/VELK/PLANOS/BANCO"));

    // 500 columns of 0.40 x 0.40 m, 3 m high, 30 kg of steel and a 12 kg
    // base plate with 4 kg of bolts each; a 30 x 40 m floor.
    std::vector<double> sp(PLANTAS, PILARES * 4 * 0.4 * 3), vp(PLANTAS, PILARES * 0.16 * 3),
        kp(PLANTAS, PILARES * 30.0), pl(PLANTAS, PILARES * 12.0), pe(PLANTAS, PILARES * 4.0);
    mediRepl_t r{};
    r.calculado = 1;
    r.numPlantasGrupo = PLANTAS;
    r.superficie_total = 1200;
    r.superficie_losas = 400, r.volumen_losas = 100;
    r.superficie_unidireccional = 700, r.volumen_unidireccional = 105;
    r.kg_acero_losas = 9500;
    r.superficie_vigas = 100, r.volumen_vigas = 60, r.kg_acero_vigas = 7200;
    r.superficie_pilares = sp.data(), r.volumen_pilares = vp.data(), r.kg_acero_pilares = kp.data();
    r.kg_acero_placas = pl.data(), r.kg_acero_pernos = pe.data();
    r.bloques_reticular_perdido = 120;

    double w = 0, h = 0;
    const banco_tiempos_t t = banco_mide(20, [&] {
        if (!tabmedgr_dibuja_grupo(&r, 1, &vdefObra, "/usr/VELK/PLANOS/BANCO/ME01GR01.FPL", &w, &h)) std::abort();
    });
    printf("quantity table of a group of %d floors drawn (%.1f x %.1f mm): best %.2f ms, mean %.2f ms (aim < 5 ms)\n",
           PLANTAS, w * 1000, h * 1000, t.mejor, t.suma / 20);

    // the slab results of four meshes side by side, every one on the 20 floors
    const char *const OBRA = "\\OBRAS\\BANCO";
    prueba_ldib_t d;
    d.plantas = {1, (uint16_t)PLANTAS};   // the foundation, then the group
    d.mallas.resize(2);
    for (int m = 0; m < 4; m++) {
        prueba_ldib_malla_t g;
        g.baseX = m * 31.0, g.nx = 60, g.ny = 40, g.corte = 30;
        d.mallas[1].push_back(g);
    }
    prueba_ldib_graba(OBRA, d);
    if (ldib_abre_ficheros(OBRA, CIERTO, NULL) != 1) {
        printf("the slab results could not be read\n");
        return 1;
    }
    const int PREGUNTAS = 2000;
    int halladas = 0;
    const banco_tiempos_t c = banco_mide(5, [&] {
        halladas = 0;
        for (int k = 0; k < PREGUNTAS; k++) {
            const uint16_t m = (uint16_t)(k % 4);
            const double x = m * 31.0 + 0.5 + (k * 7919 % 2900) / 100.0, y = 0.5 + (k * 104729 % 1900) / 100.0;
            double xn, yn, *dd = NULL, *ff = NULL, *qq = NULL;
            uint16_t np = 0, nv = 0;
            if (ldib_valores_nudo(NULL, m, x, y, &xn, &yn, &np, &nv, &dd, &ff, &qq) == 1) {
                halladas++;
                ldib_libera_valores_nudo(dd, ff, qq);
            }
        }
    });
    datosCalc_t datos = *ldib_datos_calculo();
    ldib_cierra_ficheros();
    printf("nearest slab node of %d points (%d found) over 4 meshes of %d floors: best %.4f ms, mean %.4f ms a query "
           "(aim < 1 ms)\n",
           PREGUNTAS, halladas, PLANTAS, c.mejor / PREGUNTAS, c.suma / 5 / PREGUNTAS);

    // the force listing of the group's floors, the files opened by the listing
    if (vdefObra.nombre != NULL) cad_libera(vdefObra.nombre);
    vdefObra.nombre = cad_duplica(OBRA);
    bool escrito = true;
    const banco_tiempos_t e = banco_mide(3, [&] {
        listado_t *l = vlist_abre_listado("\\OBRAS\\ESFUERZOS.LST", VELKLIST_COMPRIMIDO_SEGUN_ANCHO);
        if (l == NULL) std::abort();
        escrito = escrito && llist_escribe(l, &vdefObra, &datos, LLIST_ESFUERZOS, 1, (uint16_t)PLANTAS, CIERTO);
        vlist_cierra_listado(l);
    });
    const auto largo = std::filesystem::file_size(unidad.en("OBRAS/ESFUERZOS.LST"));
    printf("node force listing of %d floors per hypothesis (%ju bytes): best %.1f ms, mean %.1f ms (aim < 10 s)\n",
           PLANTAS, (uintmax_t)largo, e.mejor, e.suma / 3);
    std::filesystem::remove(unidad.en("OBRAS/ESFUERZOS.LST"));
    cad_libera(vdefObra.nombre);   // the bench's job has no file of its own
    vdefObra.nombre = NULL;
    obra_libera(&vdefObra);
    return halladas > 0 && escrito ? 0 : 1;
}
