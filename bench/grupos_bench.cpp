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

// The job: GRUPOS groups of one floor, PILARES rectangular column lines on a
// 5 m grid from the foundation to the last group.
void construye_obra(obra_t *o)
{
    obra_crea(o, CIERTO, FALSO);
    for (int g = 0; g < GRUPOS; g++) {
        planta_t p{};
        p.altura = 3.0;
        p.horm_pilares_y_pantallas = o->horm_pilares_y_pantallas;
        p.horm_adicional = o->horm_adicional;
        p.coefPilaresHorm[0] = p.coefPilaresHorm[1] = 1.0;
        p.anchoVientoX = p.anchoVientoY = -1.0;
        obra_inserta_planta(o, o->numPlantas, &p);
        grupo_t gr{};
        gr.numPlantas = 1;
        obra_inserta_grupo(o, o->numGrupos, &gr);
    }
    o->nombre = cad_duplica(OBRA);
    o->titulo_1 = cad_duplica("Banco de grupos");
    o->pilar = (pilar_t *)mem_calloc(PILARES, sizeof(pilar_t));
    for (int i = 0; i < PILARES; i++) {
        pilar_t *p = &o->pilar[i];
        p->ref = cad_formato("P%d", i + 1);
        p->cimentacion_o_apeo = 'C';
        p->gpi = 0;
        p->gpf = GRUPOS;
        obra_plantas_de_grupos(o, 0, GRUPOS, &p->primeraPlanta, &p->numPlantas);
        p->planta = (planta_pilar_t *)mem_calloc(p->numPlantas, sizeof(planta_pilar_t));
        for (uint16_t k = 0; k < p->numPlantas; k++) {
            p->planta[k].pieza = descpiez_crea_rectangulo(0.3, 0.5);
            p->planta[k].tramos.numTramos = 1;
            p->planta[k].tramos.tramo = (tramo_pilar_t *)mem_calloc(1, sizeof(tramo_pilar_t));
        }
        p->punto = prueba_anyade_punto(o->puntos, (i % 20) * 5.0, (i / 20) * 5.0);
        o->numPilares++;
    }
}

// The floor of group g: its column records, VIGAS beams of two pieces from
// column to column through an inner support shared by two beams, and the loads.
planta_uni_t *construye_planta(uint16_t g)
{
    lista_t *pilares = fpl_crea_pilares_grupo(g);
    std::vector<bigpilar_t *> cols;
    for (nodo_lista_t *n = l_primero(pilares); n != NULL; n = l_siguiente(n, pilares))
        cols.push_back((bigpilar_t *)l_dato(n));
    planta_uni_t *pl = pl_crea(pilares, NULL, NULL, "G", 1, 0.0, 0.30, NULL, NULL, NULL, l_crear(), g, &vdefObra);
    std::vector<apoyo_t *> interiores(VIGAS / 2);
    for (size_t k = 0; k < interiores.size(); k++)
        interiores[k] = ap_crea(APO_VIGA, p_crea(2.5 + 0.01 * (double)k, 2.5), NULL);
    datosSeccionViga s;
    vsec_inicia(&s);
    s.tipoViga = VT_CANTOF;
    s.ancho = 0.3;
    s.canto = 0.5;
    for (int b = 0; b < VIGAS; b++) {
        viga_t *vi = vi_crea(0.0, NULL, 0, &s);
        trozo_viga_t **t = (trozo_viga_t **)mem_malloc(2 * sizeof(trozo_viga_t *));
        bigpilar_t *c0 = cols[(size_t)(2 * b) % cols.size()], *c1 = cols[(size_t)(2 * b + 1) % cols.size()];
        apoyo_t *ext[3] = {ap_crea(APO_PILAR, p_crea(c0->centro.x, c0->centro.y), c0), interiores[(size_t)b / 2],
                           ap_crea(APO_PILAR, p_crea(c1->centro.x, c1->centro.y), c1)};
        for (int k = 0; k < 2; k++) {
            t[k] = trv_crea(ext[k], ext[k + 1], NULL, 0, NULL, 0, vi);
            ap_anade_trozo(t[k], t[k]->apOrg);
            ap_anade_trozo(t[k], t[k]->apExt);
            l_insertar_cola(t[k], pl->sinPanyo);
        }
        vi_asigna_trozos_viga(t, 2, vi);
        l_insertar_cola(vi, pl->vigas);
    }
    for (int i = 0; i < CARGAS; i++) {
        if (i % 2 == 0) l_insertar_cola(car_crea(p_crea(i * 0.01, 1.0), 2.0, 1), pl->cargasp);
        else l_insertar_cola(carl_crea(p_crea(i * 0.01, 1.0), p_crea(i * 0.01, 2.0), 2.0, 1), pl->cargasl);
    }
    return pl;
}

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
