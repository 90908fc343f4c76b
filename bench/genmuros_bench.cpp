// The automatic wall generation ("/GENMUROS") on a group 1 of 2,000 beams:
// the test job with its foundation emptied, the floors the generation would
// delete deleted first (it reopens the job after deleting them, and the
// beams, held only in memory, would go with group 1 read again), and group
// 1 given 1,994 free beams 4 m long beside its own six, one in two with
// slab on both sides (entered again as a beam), the others border beams
// (each a wall from the foundation to group 1): 1,003 walls.  Aims: the
// generation under 5 s; half the instructions counted below.  With
// GENMUROS_BENCH_UNIDAD set, the job's drive is copied there after the run,
// for comparing the files that two builds write.
//
// Instructions, whole run, optimised build (cmake --preset default):
//   valgrind --tool=callgrind --callgrind-out-file=genmuros.out build/default/bench/genmuros_bench
//   callgrind_annotate --inclusive=yes genmuros.out
//   Before: total 23.23 G (aim 11.6 G).  The two floor copies each wall's
//   group processing takes (pl_copia, 8.56 G over 2,006 copies) and their
//   release when the wall is in and the undo stack, switched off, keeps
//   nothing (procgr_libera 4.14 G): 12.7 G, 55 %; about 10 G of the whole
//   run was the allocator (_int_malloc, _int_free, malloc_consolidate).  In
//   the copy, 1.8 G went to the support tables (pl_apoyos 1.29 G, the
//   copies' table 0.52 G): a new array per copy, grown
//   an entry at a time, each of its 2 KB rows a request large enough to make
//   the allocator merge every small block freed since the last copy.  The
//   beam entry took 8.96 G, 7.1 G of it in the point search (2.46 G), the
//   crossings (2.39 G) and the overlap test (2.25 G), each a pass over
//   every beam of the floor for each wall, working out each wall beam's
//   widths (vsec_geometria_muro, 1.7 G) and copying the floor's beam list
//   for the crossings (0.8 G).
//   After: total 17.96 G (-23 %; aim not reached).  pl_copia 5.57 G: the
//   support tables kept from copy to copy (no array drawn per copy); the
//   release 4.18 G, unchanged (the records freed one by one).  The beam
//   entry 6.16 G (point search 1.67 G, crossings 1.70 G, overlap test
//   0.85 G): the searches reject a far beam on a bound of its widths
//   from the stored fields (vi_cota_anchos) before the exact test, the
//   crossings walk a kept table of the beams and reject a far free end
//   before making its foot.  What remains is mostly the allocator behind
//   some 10,000 records copied and freed per floor copy; half the count
//   needs fewer records copied per wall, not cheaper copies.
//   Files written: the job's drive byte-identical before and after
//   (GENMUROS_BENCH_UNIDAD, diff -r); wall time 6.8-12.8 s before, 5.1 s
//   after on this machine.
//   The copies are what puts both groups back when a wall fails part-way
//   (UnMuroQueFallaAMitadDeUnGrupoDejaLosGruposComoEstaban).
//   Then: total 7.50 G (-58 % on 17.96 G, -68 % on 23.23 G; aim reached).
//   The walls go in without copies from one checkpoint of groups 0 and 1
//   (the floors, the job's walls, the support-reference base); a failed
//   wall brings the checkpoint back, enters again the beams and walls since
//   it and then the failed wall with its copies (GeneraMurosFallado).
//   pl_copia and the release are gone from the count (two copies in the
//   run); what remains is the beam entry (6.18 G: crossings 1.69 G,
//   overlap test 0.67 G) and the allocator behind it (0.9 G).  Wall time
//   1.9 s.  Drive byte-identical (diff -r, 385 files), and so with
//   GENMUROS_BENCH_FALLOS (20 walls failing, 10 in each group: 993 walls,
//   4.8 s, most of it entering again the walls since each checkpoint).
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "apoyo.h"
#include "array.h"
#include "velkspy.h"   // before the grid helpers, which allocate with it
#include "banco_rejilla.h"
#include "banco_unidad.h"
#include "bv.h"
#include "confgce.h"
#include "entrprol.h"
#include "entrviga.h"
#include "fichplan.h"
#include "fobra.h"
#include "gma.h"
#include "leeplant.h"
#include "listas.h"
#include "murobra.h"
#include "obra.h"
#include "opciones.h"
#include "ope.h"
#include "planta.h"
#include "plantesp.h"
#include "procgr.h"
#include "prueba_floorprog_obra.h"
#include "prueba_pantalla_planta.h"
#include "panyo.h"
#include "punto.h"
#include "selo.h"
#include "trozovig.h"
#include "undoredo.h"
#include "uni.h"
#include "unrece.h"
#include "vdefobra.h"
#include "veassert.h"
#include "velkconf.h"
#include "viga.h"
#include "velkspy.h"
#include "vigincl.h"

namespace {

using reloj = std::chrono::steady_clock;
const char *const OBRA = "\\USR\\VELK\\Q8W\\DATOS\\PRUEBA.Q8E";
constexpr int VIGAS = 2000;

// A beam of two free ends.
viga_t *viga_libre(planta_uni_t *pl, double x, double y0, double y1)
{
    return banco_rejilla::viga_por(pl, 0.30, {ap_crea(APO_NADA, p_crea(x, y0), NULL), ap_crea(APO_NADA, p_crea(x, y1), NULL)});
}

}  // namespace

int main()
{
    BancoUnidad unidad;
    // the installed settings first: the new job takes its codes from them
    std::error_code ec;
    std::filesystem::copy(std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C" / "usr" / "VELK" / "CONFIG",
                          unidad.en("usr/VELK/CONFIG"), std::filesystem::copy_options::recursive, ec);
    conf_lee_internacional(NULL);
    Internacional.idioma = 1;
    if (!prueba_fp_unidad_con_obra(unidad.en(""), OBRA)) {
        std::printf("no se ha podido escribir la obra\n");
        return 1;
    }
    setenv("VELKTEST", "1", 1);   // the job's boxes to the run's log, nothing asked
    pantalla_planta_t pantalla;
    pantalla_planta_abre(&pantalla);
    uni_pon_nombre_obra("PRUEBA");
    ple_inicia_modo(PLANTESP_PERMITIR_VARIOS_GRUPOS);
    uni_registra_funciones_planta();
    mainobra = vdef_abre_obra(uni_nombreObra, NULL, NULL, obra_valida_obra);
    unre_crea();
    unrece_registra(&ope_GrupoActual);
    confgce_crea(0);
    confgce_datos_viga_actual()->tipoViga = VPLANA;
    confgce_datos_viga_actual()->ancho = 0.30;
    ep_fija_tolerancia_busqueda(0.02);
    // the foundation without its beam
    planta_uni_t *pl = ope_activa_grupo(0, 0, FALSO);
    array_t *trozos = arr_Crear(0, elem_PUNTERO, 0);
    for (nodo_lista_t *n = l_primero(pl_vigas(pl)); n != NULL; n = l_siguiente(n, pl_vigas(pl))) {
        viga_t *vi = (viga_t *)l_dato(n);
        for (uint16_t i = 0; i < vi_num_trozos_viga(vi); i++) arr_AnyadirPuntero(trozos, vi_trozos_viga(vi)[i]);
    }
    vinc_asigna_no_avisar(CIERTO);
    bv_borra_trozos(trozos, ope_GrupoActual);
    vinc_asigna_no_avisar(FALSO);
    arr_Reducir(trozos, 0);
    arr_Destruir(trozos);
    ope_graba_planta(ope_GrupoActual, FALSO, FALSO);
    // The floors the generation would delete go first: it reopens the job
    // after deleting them, and the beams below, which are only in memory,
    // would go with the floor read again.
    if (gma_simplifica_obra(&vdefObra)) {
        obra_graba(&vdefObra);
        selo_cierra_obra(&vdefObra);
        selo_reabre_obra(FALSO, 0);
    }
    // group 1: 2,000 beams
    pl = ope_cambia_grupo(1, ope_GrupoActual, FALSO, 0);
    static panyo_t losa{};   // a slab on both sides: only its presence is read
    const int libres = VIGAS - (int)l_longitud(pl_vigas(pl));
    // GENMUROS_BENCH_FALLOS: some walls fail, at groups 0 and 1: a border
    // beam twice (the second wall overlaps the first in the foundation), and
    // a beam with slab laid before a border beam on it (entered again in
    // group 1 first, the wall then overlaps it there).
    const bool fallos = getenv("GENMUROS_BENCH_FALLOS") != NULL;
    for (int i = 0; i < libres; i++) {
        const double x = 10.0 + (i % 100) * 1.0, y = (i / 100) * 6.0;
        if (fallos && i % 200 == 100) {
            viga_t *antes = viga_libre(pl, x, y, y + 4.0);
            antes->trozos_viga[0]->panyo1 = antes->trozos_viga[0]->panyo2 = &losa;
        }
        viga_t *vi = viga_libre(pl, x, y, y + 4.0);
        if (i % 2 == 1) vi->trozos_viga[0]->panyo1 = vi->trozos_viga[0]->panyo2 = &losa;
        if (fallos && i % 200 == 0) viga_libre(pl, x, y, y + 4.0);
    }
    // the failed walls' warnings held, not ending the run
    error_retenidos_t *avisos = fallos ? error_retenidos_crea() : NULL;
    if (avisos != NULL) error_retiene_en_hilo(avisos);
    const auto a = reloj::now();
    const int16_t r = gma_genera_muros(&vdefObra, &pl);
    const auto b = reloj::now();
    if (avisos != NULL) {
        error_retiene_en_hilo(NULL);
        error_retenidos_libera(avisos);
    }
    const double s = std::chrono::duration<double>(b - a).count();
    std::printf("generacion de muros: %d vigas en el grupo 1, %u muros, resultado %d: %.2f s; objetivo < 5 s\n",
                VIGAS, (unsigned)arr_GetNumElementos(obra_muros(&vdefObra)), (int)r, s);
    std::fflush(stdout);
    if (const char *guarda = getenv("GENMUROS_BENCH_UNIDAD"); guarda != NULL && guarda[0] != '\0') {
        std::filesystem::remove_all(guarda, ec);
        std::filesystem::copy(unidad.raiz, guarda, std::filesystem::copy_options::recursive, ec);
        if (ec) std::printf("no se ha podido copiar la unidad a %s\n", guarda);
    }
    // the records are not freed one by one: the drive goes, then the process
    std::filesystem::remove_all(unidad.raiz, ec);
    std::_Exit(0);
}
