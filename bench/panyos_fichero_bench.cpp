// The slab blocks of a large job in the floor-group file: 50 floor groups,
// each of 1,000 panels of mixed kinds (one-way panels with five joists and a
// moment, solid slabs, slabs on ground, waffles with their drop panels,
// hollow-core panels, openings; 100,000 joists in all, 200 hollow-core
// panels), an equalization line for every twenty panels and one
// reinforcement zone a group.  Times writing every group and reading every
// group back (under 2 s each is the aim), writing the hand-off files of the
// slab step for every group (under 1 s), and checks that each file read
// writes the same bytes again.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "apoyo.h"
#include "banco_planta.h"
#include "banco_unidad.h"
#include "caseton.h"
#include "escplant.h"
#include "leeplant.h"
#include "losacarm.h"
#include "ligu.h"
#include "momento.h"
#include "panyo.h"
#include "planta.h"
#include "raf.h"
#include "trozovig.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkspy.h"
#include "viga.h"
#include "vigueta.h"

namespace {

using reloj = std::chrono::steady_clock;
double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

const int GRUPOS = 50, PANYOS = 1000;

// A floor of PANYOS panels: panel j lies beside the pieces of beams j and
// j + 1 (each of one piece between shared beam supports), with a square
// outline; its kind follows j.
planta_uni_t *construye(int g)
{
    planta_uni_t *pl = pl_crea(NULL, NULL, NULL, "BANCO", 1, 0.0, 0.30, NULL, NULL, NULL, l_crear(), 1, &vdefObra);
    std::vector<apoyo_t *> apoyos;
    for (int k = 0; k <= PANYOS + 1; k++) {
        apoyos.push_back(ap_crea(APO_VIGA, p_crea(k, 0), NULL));
        ap_asigna_referencia("B1", apoyos.back());
    }
    std::vector<trozo_viga_t *> trozos = banco_vigas_entre_apoyos(pl, apoyos);
    panyo_t *reticular = NULL;
    for (int j = 0; j < PANYOS; j++) {
        static const int32_t tipos[10] = {PANYO_UNIDIR, PANYO_UNIDIR, PANYO_UNIDIR, PANYO_UNIDIR, PANYO_LOSA,
                                          PANYO_RETICULAR, PANYO_ABACO, PANYO_LOSA_CIMENTACION, PANYO_HUECO, PANYO_LOSA};
        int32_t tipo = tipos[j % 10];
        if (j % 250 == 9) tipo = PANYO_ALVEOPLACA;   // four a group
        const BOOL hueco = tipo == PANYO_HUECO;
        const double entre = tipo == PANYO_UNIDIR ? 0.70 : tipo == PANYO_ABACO ? 0.02 : tipo == PANYO_RETICULAR ? 0.03
                             : hueco || tipo == PANYO_ALVEOPLACA                  ? 0.0
                                                                                  : 0.01;
        lista_t *l = l_crear();
        l_insertar_cola(trozos[(size_t)j], l);
        l_insertar_cola(trozos[(size_t)j + 1], l);
        panyo_t *pa = pa_crea(tipo, entre, 0.12, 0.30, hueco ? NULL : p_crea(j, 1), 0.0, l,
                              tipo == PANYO_UNIDIR ? "T25" : tipo == PANYO_RETICULAR || tipo == PANYO_ABACO ? "C80" : "",
                              0, 0, pl);
        l_destruir(l);
        trozos[(size_t)j]->panyo2 = pa, trozos[(size_t)j]->lados[1] = LADO_TRV_DER;
        trozos[(size_t)j + 1]->panyo1 = pa, trozos[(size_t)j + 1]->lados[0] = LADO_TRV_IZQ;
        lista_t **recs = (lista_t **)mem_calloc(1, sizeof(lista_t *));
        recs[0] = l_crear();
        for (auto [x, y] : {std::pair{0.0, 0.0}, {0.0, 1.0}, {1.0, 1.0}, {1.0, 0.0}}) l_insertar_cola(p_crea(j + x, y), recs[0]);
        pa_asigna_recs(recs, 1, pa, FALSO);
        if (tipo == PANYO_UNIDIR) {
            pa->num_momentos = 1;
            pa->momentos = mem_calloc(1, sizeof(momento_m_t *));
            ((momento_m_t **)pa->momentos)[0] = mom_crea(5, 1, 0);
            for (int k = 0; k < 5; k++) {
                vigueta_t vt{};
                vt.org = punto_t{j + 0.1 + 0.2 * k, 0.0}, vt.ext = punto_t{j + 0.1 + 0.2 * k, 1.0}, vt.vt_id = '1';
                vt.longOrg = 150, vt.longExt = 200;
                l_insertar_cola(vt_crea(&vt), pa->viguetas);
            }
        }
        if (tipo == PANYO_RETICULAR || tipo == PANYO_ABACO) {
            pa->reticula[0] = pa->reticula[1] = 800;
            pa->nervios[0] = pa->nervios[1] = 120;
        }
        if (tipo == PANYO_LOSA || tipo == PANYO_RETICULAR || tipo == PANYO_LOSA_CIMENTACION) {
            pa_asigna_lo_malla(1 + j % 4, pa);   // four meshes a group, half the slabs to calculate
            if (j % 20 < 10) pa_lo_marca_calcular(pa);
        }
        if (tipo == PANYO_RETICULAR) reticular = pa;
        if (tipo == PANYO_ABACO) pa->momentos = reticular;
        l_insertar_cola(pa, pl->panyos);
    }
    for (int j = 0; j < PANYOS; j += 20) {
        const punto_t o{j + 0.5, 0.2}, e{j + 0.5, 0.8};
        linea_igualacion_t *li = ligu_crea(j % 4, &o, &e);
        ligu_asigna_long_org_m(1.5, li);
        arr_AnyadirPuntero(pl->array_lineas_igualacion, li);
    }
    datos_ref_barras_t d{};
    d.separacion = 20, d.nRedondos = 1, d.indDiam = (uint8_t)(g % 8);
    const punto_t o{0, 0.1}, e{20, 0.1}, lim{0, 0.9};
    ref_barras_t *rb = rb_crea(&d, &o, &e, &lim);
    rb->nBarras = 5;
    rb->barras = (barra_ref_t *)mem_calloc(5, sizeof(barra_ref_t));
    for (int k = 0; k < 5; k++) rb->barras[k] = barra_ref_t{{0.05, 0.1 + 0.2 * k}, {19.95, 0.1 + 0.2 * k}, {1, 1}};
    pl_anyade_refuerzoArmForjado(raf_crea(REF_ARM_BARRAS, rb), pl);
    return pl;
}

// The group's file on the benchmark's drive (never the current folder).
std::string nombre(int g)
{
    char b[32];
    snprintf(b, sizeof b, "/usr/VELK/GR%03d.PLN", g);
    return b;
}

std::string bytes(const std::string &fichero)
{
    std::string s;
    char ruta[VELK_MAX_PATH];
    vdir_ruta_sistema(fichero.c_str(), ruta, sizeof ruta);
    FILE *f = fopen(ruta, "rb");
    char b[65536];
    size_t n;
    while (f != NULL && (n = fread(b, 1, sizeof b, f)) > 0) s.append(b, n);
    if (f != NULL) fclose(f);
    return s;
}

void graba(planta_uni_t *pl, const std::string &fichero)
{
    FILE *f = lc_fopen(fichero.c_str(), "wb", "banco", __LINE__);
    epl_graba_planta(pl, f);
    lc_fclose(f);
}

planta_uni_t *lee(const std::string &fichero)
{
    FILE *f = lc_fopen(fichero.c_str(), "rb", "banco", __LINE__);
    int16_t rehacer = 0;
    lista_t *porRehacer = NULL;
    planta_uni_t *pl = lpl_lee_planta(NULL, NULL, NULL, f, &porRehacer, 1, 1, NULL, NULL, FALSO, &rehacer, NULL, NULL, NULL);
    lc_fclose(f);
    if (porRehacer != NULL) l_destruir(porRehacer);
    return pl;
}

// The dome C80 that the waffle panels name, written into the drive's dome
// library by the suite's writer: a removable 80 x 80 dome of depth 0.30 on
// ribs of 0.12, the panels' grid.
bool escribe_caseton(void)
{
    vdir_crea_directorios(CAS_BIBLIOTECA);
    caseton_t *c = cas_crea();
    cas_asigna_nombre("C80", c);
    cas_asigna_descripcion("Recuperable 80x80, canto 30", c);
    cas_asigna_tipo('R', c);
    cas_asigna_igual_xy(1, c);
    cas_asigna_num_piezas(0, c);   // removable: no pieces, as the panels' code says
    cas_asigna_capa_compresion(0.05, c);
    cas_asigna_canto(0.30, c);
    for (char e : {'X', 'Y'}) {
        cas_asigna_ancho_nervio(0.12, e, c);
        cas_asigna_entreeje(0.80, e, c);
        for (int i = 1; i <= 4; i++) cas_asigna_recup_h(0.06, i, e, c);
        for (int i = 1; i <= 3; i++) cas_asigna_recup_v(0.05, i, e, c);
    }
    double macizo = 0, minimo = 0;
    cas_pesos(c, &macizo, &minimo);
    cas_asigna_peso_propio(minimo, c);
    cas_asigna_volumen(minimo / 2.5, c);
    const bool bien = cas_graba_fichero(c, NULL, CIERTO);
    cas_libera(c);
    return bien;
}

}   // namespace

int main(int, char **)
{
    BancoUnidad unidad;
    banco_planta_en_unidad(unidad);
    if (!escribe_caseton()) {
        fprintf(stderr, "the dome C80 could not be written\n");
        return 1;
    }

    std::vector<planta_uni_t *> plantas;
    for (int g = 1; g <= GRUPOS; g++) plantas.push_back(construye(g));
    size_t viguetas = 0;
    for (planta_uni_t *pl : plantas)
        for (nodo_lista_t *n = l_primero(pl->panyos); n != NULL; n = l_siguiente(n, pl->panyos))
            viguetas += l_longitud(((panyo_t *)l_dato(n))->viguetas);

    auto a = reloj::now();
    for (int g = 1; g <= GRUPOS; g++) graba(plantas[(size_t)g - 1], nombre(g));
    const double tg = ms(a, reloj::now());
    std::vector<std::string> escritos;
    size_t total = 0;
    for (int g = 1; g <= GRUPOS; g++) escritos.push_back(bytes(nombre(g))), total += escritos.back().size();
    for (planta_uni_t *pl : plantas) pl_borra(pl);
    plantas.clear();

    a = reloj::now();
    for (int g = 1; g <= GRUPOS; g++) plantas.push_back(lee(nombre(g)));
    const double tl = ms(a, reloj::now());
    bool bien = true, iguales = true;
    for (int g = 1; g <= GRUPOS; g++) {
        planta_uni_t *pl = plantas[(size_t)g - 1];
        bien = bien && pl != NULL && l_longitud(pl->panyos) == (unsigned)PANYOS;
        if (pl == NULL) continue;
        graba(pl, nombre(g));
        iguales = iguales && bytes(nombre(g)) == escritos[(size_t)g - 1];
    }
    // The hand-off to the slab step: the meshes of every group and their
    // predetermined bars, as the floor program leaves them (it clears the
    // slabs' calculate marks, so it comes after the floors are written again).
    a = reloj::now();
    bool entrega = losacarm_abre_mallas("BANCO", 1);
    FILE *prede = entrega ? losacarm_abre_predeterminadas("BANCO", GRUPOS - 1) : NULL;
    int programa = 0;
    for (int g = 1; entrega && prede != NULL && g <= GRUPOS; g++) {
        planta_uni_t *pl = plantas[(size_t)g - 1];
        if (pl == NULL) continue;
        const uint16_t grupo = pl->nGrupo;
        pl->nGrupo = (uint16_t)(g - 1);   // every floor was read as group 1
        const int r = losacarm_mallas_grupo(pl, NULL);
        if (r > programa) programa = r;
        losacarm_predeterminadas_grupo(pl, prede);
        pl->nGrupo = grupo;
    }
    entrega = entrega && prede != NULL && losacarm_cierra_mallas();
    entrega = losacarm_cierra_predeterminadas(prede, prede == NULL) && entrega;
    const double te = ms(a, reloj::now());
    const size_t mallas = bytes(LOSACARM_FICHERO_MALLAS).size(), predeterminadas = bytes(LOSACARM_FICHERO_PREDETERMINADAS).size();

    for (planta_uni_t *pl : plantas)
        if (pl != NULL) pl_borra(pl);
    printf("%d floor groups of %d panels (%zu joists, %d hollow-core panels, %d zones), %zu bytes in all\n", GRUPOS,
           PANYOS, viguetas, GRUPOS * 4, GRUPOS, total);
    printf("  write every group  %8.2f ms  (aim 2000 ms)\n", tg);
    printf("  read every group   %8.2f ms  (aim 2000 ms)\n", tl);
    printf("  hand-off files     %8.2f ms  (aim 1000 ms): meshes %zu bytes, bars %zu bytes, %s\n", te, mallas,
           predeterminadas, entrega && programa > 0 ? "written" : "NOT WRITTEN");
    printf("  read back %s, written again %s\n", bien ? "as built" : "WRONG", iguales ? "the same" : "DIFFERENT");
    return bien && iguales && entrega && programa > 0 ? 0 : 1;
}
