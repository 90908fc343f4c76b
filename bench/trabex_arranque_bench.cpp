// The floor program's shell on a large job: 20 groups of one floor, 400
// column lines through all of them, each group's file holding 2,000 beams.
// Every group is made current (read from its file, not drawn) and saved
// through the shell, as a user going through the groups does; the slowest
// activation and the slowest save are shown against their aim (200 ms
// each), then the program's end frees the job.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "apoyo.h"
#include "fin.h"
#include "ope.h"
#include "opciones.h"
#include "prueba_floorprog.h"
#include "uni.h"
#include "velkmsg.h"
#include "textuni.h"
#include "banco_unidad.h"
#include "bigpilar.h"
#include "cargas.h"
#include "datosobr.h"
#include "fichplan.h"
#include "leeplant.h"
#include "fobra.h"
#include "obra.h"
#include "obragrup.h"
#include "obrapil.h"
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

const int GRUPOS = 20, PILARES = 400, VIGAS = 2000, CARGAS = 0;
const char *const OBRA = "\\USR\\VELK\\Q8W\\DATOS\\ARRANQUE.Q8E";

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
    o->titulo_1 = cad_duplica("Banco de arranque");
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

}  // namespace

int main()
{
    BancoUnidad unidad;
    unidad.copia_de_la_construida(VELK_UNIDAD_CONSTRUIDA, {"CONFIG", "Q8W", "BRALDEN", "PLANOS"});
    std::filesystem::create_directories(unidad.en("usr/VELK/Q8W/DATOS"));
    conf_lee_internacional(NULL);
    Internacional.idioma = 1;
    msg_selecciona_catalogo(UNI_RECURSOS_UNIDIR, 1);
    progEje = PUNIDIR;
    tu_carga(TU_NOMBRE_UNI, 0);

    // The job and the files of its groups (not timed).
    construye_obra(&vdefObra);
    obra_graba(&vdefObra);
    for (uint16_t g = 0; g <= GRUPOS; g++) {
        planta_uni_t *pl = construye_planta(g);
        fpl_graba_planta(g, pl);
        pl_borra(pl);
    }
    obra_libera(&vdefObra);

    // The shell opens the job.
    progEje = PUNIDIR;
    uni_registra_funciones_planta();
    obra_crea(&vdefObra, CIERTO, FALSO);
    uni_pon_nombre_obra("ARRANQUE");
    ple_inicia_modo(PLANTESP_PERMITIR_VARIOS_GRUPOS);
    mainobra = vdef_abre_obra(uni_nombreObra, NULL, NULL, obra_valida_obra);

    // Every group made current and saved.
    double peorActiva = 0, peorGraba = 0, totalActiva = 0, totalGraba = 0;
    bool bien = mainobra != NULL;
    for (uint16_t g = 0; g <= GRUPOS && bien; g++) {
        auto a = reloj::now();
        planta_uni_t *pl = ope_activa_grupo(g, 0, FALSO);
        const double t1 = ms(a, reloj::now());
        bien = pl != NULL && l_longitud(pl_vigas(pl)) == VIGAS && l_longitud(pl_pilares(pl)) == PILARES;
        pl_asigna_hayCambios(pl, 1);
        a = reloj::now();
        bien = ope_graba_planta(pl, CIERTO, CIERTO) == 1 && bien;
        const double t2 = ms(a, reloj::now());
        peorActiva = std::max(peorActiva, t1), peorGraba = std::max(peorGraba, t2);
        totalActiva += t1, totalGraba += t2;
    }

    printf("job of %d groups, %d column lines; each floor %d beams, %d pieces\n", GRUPOS, PILARES, VIGAS, 2 * VIGAS);
    printf("  activate a group  slowest %7.1f ms, mean %7.1f ms  (aim 200 ms)\n", peorActiva,
           totalActiva / (GRUPOS + 1));
    printf("  save a group      slowest %7.1f ms, mean %7.1f ms  (aim 200 ms)\n", peorGraba,
           totalGraba / (GRUPOS + 1));
    printf("  every group %s\n", bien ? "made current and saved" : "WRONG");

    // The end of the program frees what the floor mode holds.
    ope_libera_grupo_actual(CIERTO);
    ple_termina();
    fpl_libera_funciones_cambios_carga_planta();
    lpl_libera_funciones_cambios_lectura_planta();
    obu_libera(mainobra);
    mainobra = NULL;
    obra_libera(&vdefObra);
    tu_cierra();
    return bien ? 0 : 1;
}
