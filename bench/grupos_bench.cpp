// The floor groups of a large job through the floor program's road: a job
// of 50 groups, 400 column lines through all of them, each group's file
// holding 1,000 beams between the columns and 2,000 loads.  Times the
// opening of the job with the loading of every group through the
// floor-group selector (aim: under 2 s), the saving of every group (aim:
// under 1.5 s) and the deep copy of one floor given 600 panels beside its
// pieces in memory (aim: under 50 ms), then checks that every group reads
// back as saved.  The floor-group file carries no panels yet: the saved
// floors have none.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "apoyo.h"
#include "banco_obra.h"
#include "banco_unidad.h"
#include "bigpilar.h"
#include "cargas.h"
#include "copiapl.h"
#include "datosobr.h"
#include "fichplan.h"
#include "fobra.h"
#include "obra.h"
#include "obragrup.h"
#include "obrapil.h"
#include "panyo.h"
#include "planta.h"
#include "plantesp.h"
#include "progvar.h"
#include "prueba_obra.h"
#include "trozovig.h"
#include "vdefobra.h"
#include "velkconf.h"
#include "velkspy.h"
#include "velkstr.h"
#include "viga.h"

namespace {

using reloj = std::chrono::steady_clock;
double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

const int GRUPOS = 50, PILARES = 400, VIGAS = 1000, CARGAS = 2000, PANYOS = 600;
const char *const OBRA = "\\USR\\VELK\\Q8W\\DATOS\\GRUPOS.Q8E";

// The job: GRUPOS groups of one floor, PILARES column lines through them;
// each floor VIGAS beams of two pieces and CARGAS loads.
void construye_obra(obra_t *o)
{
    banco_obra_de_grupos(o, GRUPOS, OBRA, "Banco de grupos");
    banco_obra_pilares(o, PILARES, GRUPOS);
}

planta_uni_t *construye_planta(uint16_t g) { return banco_planta_de_grupo(g, VIGAS, CARGAS); }

// PANYOS panels on the floor: piece k has panels k and k + 1 (modulo the
// count) on its left and right.
void anyade_panyos(planta_uni_t *pl)
{
    std::vector<panyo_t *> panyos;
    for (int i = 0; i < PANYOS; i++) {
        panyo_t *pa = pa_crea(PANYO_LOSA, 0.0, 0.0, 0.3, p_crea(i, i), 0.0, NULL, NULL, 0, 0, pl);
        l_insertar_cola(pa, pl->panyos);
        panyos.push_back(pa);
    }
    std::vector<std::vector<trozo_viga_t *>> de((size_t)PANYOS);
    size_t k = 0;
    for (nodo_lista_t *n = l_primero(pl->vigas); n != NULL; n = l_siguiente(n, pl->vigas)) {
        viga_t *vi = (viga_t *)l_dato(n);
        for (uint16_t j = 0; j < vi->num_trozos_viga; j++, k++) {
            trozo_viga_t *t = vi->trozos_viga[j];
            const size_t i1 = k % (size_t)PANYOS, i2 = (k + 1) % (size_t)PANYOS;
            t->panyo1 = panyos[i1];
            t->lados[0] = LADO_TRV_IZQ;
            t->panyo2 = panyos[i2];
            t->lados[1] = LADO_TRV_DER;
            de[i1].push_back(t);
            de[i2].push_back(t);
        }
    }
    l_destruir(pl->sinPanyo);   // every piece has both panels now
    pl->sinPanyo = l_crear();
    for (size_t i = 0; i < panyos.size(); i++) {
        lista_t *l = l_crear();
        for (trozo_viga_t *t : de[i]) l_insertar_cola(t, l);
        pa_asigna_trozos_viga(l, panyos[i]);
        l_destruir(l);
    }
}

// The shell's load callbacks: the job has no shear walls.
void generar(uint16_t, uint16_t, planta_uni_t *, lista_t *) {}
int16_t anyadir(planta_uni_t *, lista_t *, uint16_t) { return 0; }
void eliminar(uint16_t) {}
int16_t corregir(planta_uni_t *, int16_t, int16_t) { return 1; }
void rehacer(lista_t *, planta_uni_t *, int16_t, int16_t) {}
void info2(const char *, const char *) {}
void fin() {}
void recarga(obra_t *) {}

}  // namespace

int main()
{
    BancoUnidad unidad;
    unidad.copia_de_la_construida(VELK_UNIDAD_CONSTRUIDA, {"CONFIG", "Q8W", "BRALDEN", "PLANOS"});
    std::filesystem::create_directories(unidad.en("usr/VELK/Q8W/DATOS"));
    conf_lee_internacional(NULL);
    Internacional.idioma = 1;

    // The job and the files of its groups (not timed).
    construye_obra(&vdefObra);
    obra_graba(&vdefObra);
    for (uint16_t g = 0; g <= GRUPOS; g++) {
        planta_uni_t *pl = construye_planta(g);
        fpl_graba_planta(g, pl);
        pl_borra(pl);
    }
    obra_libera(&vdefObra);

    // Opening the job and loading every group through the selector.
    progEje = PUNIDIR;
    fpl_registra_funciones_cambios_carga_planta(generar, anyadir, eliminar, corregir, rehacer, info2, fin);
    obra_crea(&vdefObra, CIERTO, FALSO);
    char nombre[] = "GRUPOS";
    auto a = reloj::now();
    obra_uni_t *ob = vdef_abre_obra(nombre, NULL, NULL, recarga);
    ple_inicia_modo(PLANTESP_PERMITIR_VARIOS_GRUPOS);
    ple_grupo_numero(1);
    const double tAbre = ms(a, reloj::now());
    bool bien = true;
    for (uint16_t g = 0; g <= GRUPOS; g++) {
        planta_uni_t *pl = ple_grupo_numero_bas(g);
        bien = bien && pl != NULL && l_longitud(pl->vigas) == VIGAS && l_longitud(pl->pilares) == PILARES;
    }

    // Saving every group.
    a = reloj::now();
    for (uint16_t g = 0; g <= GRUPOS; g++) bien = fpl_graba_planta(g, ple_grupo_numero_bas(g)) && bien;
    const double tGraba = ms(a, reloj::now());

    // The deep copy of one floor with its panels.
    planta_uni_t *pl1 = ple_grupo_numero_bas(1);
    anyade_panyos(pl1);
    a = reloj::now();
    planta_uni_t *copia = pl_copia(pl1);
    const double tCopia = ms(a, reloj::now());
    bien = bien && copia != NULL && l_longitud(copia->vigas) == VIGAS && l_longitud(copia->panyos) == PANYOS;
    if (copia != NULL) pl_libera(copia);

    // Every group reads back as saved.
    ple_libera_grupos();
    for (uint16_t g = 0; g <= GRUPOS; g++) {
        planta_uni_t *pl = ple_grupo_numero(g);
        bien = bien && pl != NULL && l_longitud(pl->vigas) == VIGAS && l_longitud(pl->cargasp) == CARGAS / 2;
    }

    printf("job of %d groups, %d column lines; each floor %d beams, %d pieces, %d loads\n", GRUPOS, PILARES, VIGAS,
           2 * VIGAS, CARGAS);
    printf("  open and load all groups  %8.1f ms  (aim 2000 ms)\n", tAbre);
    printf("  save all groups           %8.1f ms  (aim 1500 ms)\n", tGraba);
    printf("  copy of one floor (%d panels) %6.1f ms  (aim 50 ms)\n", PANYOS, tCopia);
    printf("  every group read back %s\n", bien ? "as saved" : "WRONG");
    ple_termina();
    fpl_libera_funciones_cambios_carga_planta();
    obu_libera(ob);
    obra_libera(&vdefObra);
    return bien ? 0 : 1;
}
