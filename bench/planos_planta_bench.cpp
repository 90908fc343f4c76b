// The floor plan sheets of a large job through the main program's plans
// table: a building of 20 storeys in 4 groups of 5 (and a roof floor) whose
// every floor is the benchmark floor of banco_planta_planos.h at f = 1 (500
// columns, 1,867 beams, 1,368 one-way panels, each bound to its pieces), with
// 300 point and 300 line loads in 3 load hypotheses.  Measured (best and mean of the
// runs, aims of an optimised build beside them):
//   - the plain floor plan of the 4 groups with their legends (aim < 3 s);
//   - the load plan of the 4 groups, 3 drawings a group (aim < 5 s a group);
//   - the setting-out sheets of the 4 groups by group with their
//     measurement tables (aim < 5 s): each group's floor measured and its
//     table drawn beside the sheet;
//   - one measurement table, a group of 5 floors drawn into its plot file
//     from the floor's record (aim < 5 ms), and, beside it, the measurement
//     of the floor that fills the record, whose one-way slabs' area and
//     concrete are checked against the figures worked by hand;
//   - building and freeing the plans table (aim < 1 ms);
//   - reading a beam measurement file of 2,000 entries (aim < 20 ms).
// The floor routine of the table draws the one floor of the benchmark for
// every group (sp_dibuja_hoja on the plot file of the drawing's name), as
// the floor program's does for the current group.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "banco_planta.h"
#include "prueba_grupos_obra.h"
#include "banco_planta_planos.h"
#include "banco_tiempos.h"
#include "banco_unidad.h"
#include "cargas.h"
#include "defplano.h"
#include "dibcarga.h"
#include "dibcp.h"
#include "fncplano.h"
#include "medv.h"
#include "medivig.h"
#include "medvigas.h"
#include "planfpx.h"
#include "planos.h"
#include "planta.h"
#include "planuni.h"
#include "plplanta.h"
#include "plreplan.h"
#include "prueba_medicion_vigas.h"
#include "prueba_planos.h"
#include "servplan.h"
#include "tabmedgr.h"
#include "tipopl.h"
#include "tplopc.h"
#include "velkdir.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

planta_uni_t *s_planta = NULL;

int16_t planta_del_banco(const char *nombre, obra_t *obra, int16_t, int16_t, defplano_planta_t *def, double div,
                         int16_t, int16_t, BYTE hipotesis)
{
    char ruta[VELK_MAX_PATH];
    pil_nombre_fichero_fpl(NULL, NULL, nombre, obra, ruta);
    BYTE plumas[PLV_NUM_ELEMENTOS] = {0}, colores[PLV_NUM_ELEMENTOS] = {0};
    vplan_salida_t *s = fpx_abre_fichero(ruta, colores, reinterpret_cast<int8_t *>(plumas));
    if (s == NULL) return 0;
    const int16_t r = sp_dibuja_hoja(s, s_planta, obra, def, div, hipotesis, 0, plumas, colores);
    fpx_cierra_plano(s);
    return r;
}

// The same floor with the outputs a setting-out sheet asks for (its
// measurement record among them), standing for the sheet's group.
int16_t planta_del_banco_con_salidas(const char *nombre, obra_t *obra, int16_t g, int16_t, defplano_planta_t *def,
                                     double div, int16_t, int16_t, BYTE hipotesis, const sp_salidas_hoja_t *salidas)
{
    s_planta->nGrupo = (uint16_t)g;   // the floor stands for the sheet's group (its record's floor count)
    char ruta[VELK_MAX_PATH];
    pil_nombre_fichero_fpl(NULL, NULL, nombre, obra, ruta);
    BYTE plumas[PLV_NUM_ELEMENTOS] = {0}, colores[PLV_NUM_ELEMENTOS] = {0};
    vplan_salida_t *s = fpx_abre_fichero(ruta, colores, reinterpret_cast<int8_t *>(plumas));
    if (s == NULL) return 0;
    const int16_t r = sp_dibuja_hoja(s, s_planta, obra, def, div, hipotesis, 0, plumas, colores, salidas);
    fpx_cierra_plano(s);
    s_planta->nGrupo = 1;
    return r;
}

int32_t tres_hipotesis(obra_t *, int16_t, const defplano_planta_t *, BYTE *h, int32_t max)
{
    int32_t n = 0;
    for (BYTE x = 1; x <= 3 && n < max; x++) h[n++] = x;
    return n;
}

banco_tiempos_t plano(defplano_planta_t *def, int16_t esPlanoCargas, int veces, int *familias)
{
    static const int16_t porGrupo[4] = {5, 5, 5, 5};
    static char g1[] = "Grupo 1", g2[] = "Grupo 2", g3[] = "Grupo 3", g4[] = "Grupo 4", cim[] = "Cimentacion";
    static char *grupos[5] = {NULL, g1, g2, g3, g4};
    static char *plantas[1] = {cim};
    char ruta[VELK_MAX_PATH];
    vdir_ruta_sistema("/OBRAS/LISTA.TXT", ruta);
    return banco_mide(veces, [&] {
        FILE *lista = fopen(ruta, "wb");
        pln_plano_planta(NULL, NULL, &vdefObra, 4, 20, porGrupo, 1, lista, 0, 1, 4, def, grupos, plantas, 50, 0, 0, 0,
                         0, NULL, NULL, NULL, NULL, NULL, NULL, 1, 1, NULL, esPlanoCargas, planta_del_banco);
        fclose(lista);
        *familias = 0;
        FILE *f = fopen(ruta, "rb");
        for (char l[512]; f != NULL && fgets(l, sizeof l, f) != NULL;)
            if (strstr(l, " Cr.") != NULL) (*familias)++;
        if (f != NULL) fclose(f);
    });
}

}   // namespace

int main()
{
    BancoUnidad unidad;
    banco_planta_en_unidad(unidad);
    unidad.copia_de_la_construida(VELK_UNIDAD_CONSTRUIDA, {"PLANOS"});
    // the building's 4 groups of 5 floors (the measurement tables check the group's floor count), and a roof
    // of one floor above them (a column's defaults come from the top single-floor group)
    obra_libera(&vdefObra);
    obra_crea(&vdefObra, CIERTO, FALSO);
    for (int g = 0; g < 4; g++) prueba_grupo_de_plantas(&vdefObra, 5);
    prueba_grupo_de_plantas(&vdefObra, 1);
    vdir_crea_directorio_si_no_existe("/OBRAS");
    vdir_crea_directorio_si_no_existe("/OBRAS/BANCO.TMP");
    if (vdefObra.nombre != NULL) cad_libera(vdefObra.nombre);
    vdefObra.nombre = cad_duplica("/OBRAS/BANCO.Q8E");
    sp_servicios_t sv = *sp_servicios();
    sv.carga_puntual = dibcarga_sp_puntual;
    sv.carga_lineal = dibcarga_sp_lineal;
    sv.carga_superficial = dibcarga_sp_superficial;
    sp_registra_servicios(&sv);
    plplanta_registra_hipotesis(tres_hipotesis);

    if (!banco_tipo_forjado()) {
        printf("the floor type of the one-way panels cannot be written\n");
        return 1;
    }
    s_planta = banco_planta_planos(&vdefObra, 1.0);
    for (int i = 0; i < 300; i++) {
        const double x = 6.0 * (i % 20) + 3.0, y = 6.0 * (i / 20) + 3.0;
        l_insertar_cola(car_crea(p_crea(x, y), 1.5 + i % 7, (int8_t)(1 + i % 3)), pl_cargasp(s_planta));
        l_insertar_cola(carl_crea(p_crea(x - 2, y + 1), p_crea(x + 2, y + 1), 0.8, (int8_t)(1 + (i + 1) % 3)),
                        pl_cargasl(s_planta));
    }
    printf("floor: %d columns, %d beams, %d panels, %d point and %d line loads in 3 hypotheses\n",
           l_longitud(s_planta->pilares), l_longitud(s_planta->vigas), l_longitud(s_planta->panyos),
           l_longitud(pl_cargasp(s_planta)), l_longitud(pl_cargasl(s_planta)));
    int fallos = 0;

    const int VECES = 3;
    defplano_planta_t def = prueba_plano_planta();
    int partes = 0;
    const banco_tiempos_t planas = plano(&def, 0, VECES, &partes);
    printf("floor plan of 4 groups (%d floor drawings)   best %8.1f ms  mean %8.1f ms   (aim < 3000 ms)\n", partes,
           planas.mejor, planas.suma / VECES);
    if (partes != 4) fallos++;
    def.ot_cargas = def.cargas.con = 1;
    def.cargas_puntuales.con = def.cargas_lineales.con = 1;
    const banco_tiempos_t cargas = plano(&def, 1, VECES, &partes);
    printf("load plan of 4 groups (%d drawings)          best %8.1f ms  mean %8.1f ms   a group %.1f ms (aim < 5000 ms)\n",
           partes, cargas.mejor, cargas.suma / VECES, cargas.mejor / 4);
    if (partes != 12) fallos++;

    // the setting-out sheets of the 4 groups by group, through the sheet services the main program
    // registers (the floor with its outputs, a table drawn from its record)
    setenv("VELKTEST", "1", 1);   // the measurement's warning of a job without results answers at once
    plplanta_servicios_t hojas = {};
    hojas.con_salidas = planta_del_banco_con_salidas;
    hojas.tabla_medicion_grupo = [](const mediRepl_t *m, int16_t g, obra_t *o, const char *f, double *w, double *h) {
        return tabmedgr_dibuja_grupo(m, g, o, f, w, h);
    };
    hojas.libera_medicion = medivig_libera_grupo;
    plplanta_registra_servicios(&hojas);
    {
        plano_t p = {};
        p.tipo = PLANO_REPLANTEO;
        tpl_plano_por_defecto(&p, 1);
        replanteo_t rep = p.u.pl_replanteo;
        rep.por_grupo = 1;
        rep.primero = 1;
        rep.ultimo = 4;
        rep.con_medicion_forjados = 1;
        static const int16_t porGrupo[4] = {5, 5, 5, 5};
        static char g1[] = "Grupo 1", g2[] = "Grupo 2", g3[] = "Grupo 3", g4[] = "Grupo 4", cim[] = "Cimentacion";
        static char *grupos[5] = {NULL, g1, g2, g3, g4};
        static char *plantas[1] = {cim};
        char ruta[VELK_MAX_PATH];
        vdir_ruta_sistema("/OBRAS/LISTA.TXT", ruta);
        def.ot_cargas = def.cargas.con = 0;
        int hojasRe = 0, tablas = 0;
        const banco_tiempos_t replanteo = banco_mide(VECES, [&] {
            FILE *lista = fopen(ruta, "wb");
            pln_plano_replanteo(NULL, NULL, &vdefObra, 4, 20, porGrupo, 1, lista, 0, &rep, &def, grupos, plantas, 0, 0,
                                NULL, NULL, NULL, 0, 1, NULL, planta_del_banco);
            fclose(lista);
            hojasRe = tablas = 0;
            FILE *f = fopen(ruta, "rb");
            for (char l[512]; f != NULL && fgets(l, sizeof l, f) != NULL;) {
                if (strstr(l, "\\RE01GR0") != NULL) hojasRe++;
                if (strstr(l, "\\ME01GR0") != NULL) tablas++;
            }
            if (f != NULL) fclose(f);
        });
        printf("setting-out sheets of 4 groups (%d sheets, %d tables) best %8.1f ms  mean %8.1f ms   (aim < 5000 ms)\n",
               hojasRe, tablas, replanteo.mejor, replanteo.suma / VECES);
        if (hojasRe != 4 || tablas != 4) fallos++;

        // one measurement table: the floor's record (a group of 5 floors) drawn into its plot file
        mediRepl_t rec = {};
        const banco_tiempos_t mide = banco_mide(VECES, [&] {
            medivig_libera_grupo(&rec);
            medivig_medicion_grupo(1, s_planta, &rec);
        });
        printf("measurement of the floor (%.2f m2 of floor, %.2f m2 and %.2f m3 of one-way slabs, %.2f m2 of beams, "
               "%d floors) best %8.1f ms  mean %8.1f ms\n",
               rec.superficie_total, rec.superficie_unidireccional, rec.volumen_unidireccional, rec.superficie_vigas,
               (int)rec.numPlantasGrupo, mide.mejor, mide.suma / VECES);
        const char *rutaTabla = "/OBRAS/BANCO.TMP/ME01GR01.FPL";
        const int TABLAS_MED = 100;
        BOOL dibujada = FALSO;
        double w = 0, h = 0;
        const banco_tiempos_t tablaMed = banco_mide(5, [&] {
            for (int i = 0; i < TABLAS_MED; i++) dibujada = tabmedgr_dibuja_grupo(&rec, 1, &vdefObra, rutaTabla, &w, &h);
        });
        printf("measurement table of a group of 5 floors (%.3f x %.3f m) best %8.3f ms  mean %8.3f ms   (aim < 5 ms)\n",
               w, h, tablaMed.mejor / TABLAS_MED, tablaMed.suma / 5 / TABLAS_MED);
        // By hand: the one-way slabs are (1.75 + 1.80 + 1.75) x 5.70 m a cell, 456 cells = 13,775.76 m2;
        // their type's concrete a m2 is its ribbed minimum, (0.70 x 0.30 - 0.58 x 0.26) / 0.70 = 0.08457
        // m3, rounded up to 0.085; 13,775.76 x 0.085 = 1,170.94 m3.
        if (std::fabs(rec.superficie_unidireccional - 13775.76) > 0.005 ||
            std::fabs(rec.volumen_unidireccional - 1170.94) > 0.005) {
            printf("one-way slabs measured %.2f m2 and %.2f m3, by hand 13775.76 m2 and 1170.94 m3\n",
                   rec.superficie_unidireccional, rec.volumen_unidireccional);
            fallos++;
        }
        if (!dibujada) fallos++;
        medivig_libera_grupo(&rec);
        medivig_libera_caches();
        tpl_libera_opciones(p.tipo, &p.u);
    }
    plplanta_registra_servicios(NULL);

    const int TABLAS = 1000;
    const banco_tiempos_t tabla = banco_mide(5, [] {
        for (int i = 0; i < TABLAS; i++) fncplano_libera(dibcp_crea_fnc_planos(&vdefObra, planta_del_banco, NULL, NULL, NULL, NULL));
    });
    printf("plans table built and freed                  best %8.4f ms  mean %8.4f ms   (aim < 1 ms)\n",
           tabla.mejor / TABLAS, tabla.suma / 5 / TABLAS);

    // the beam steel of the job's first normal series, a series diameter each entry
    const lista_series_vigas_t &s = vdefObra.datosRes.VigasNormales;
    if (s.numSeries > 0 && s.serie != NULL) {
        std::vector<prueba_barra_viga_t> e;
        for (long i = 0; i < 2000; i++)
            e.push_back({i % 2, i % 4, 2 + i % 5, i % 2 == 0 ? 20 : 0, 300 + i % 400, i % 2 == 0 ? 15 : 0,
                         (long)s.serie[0].acero_pos_vigas.indice});
        char sistema[VELK_MAX_PATH];
        vdir_ruta_sistema("/OBRAS/BANCO.TMP/V01010001.MPL", sistema);
        prueba_medicion_vigas(sistema, e);
        int32_t leidas = 0;
        const banco_tiempos_t lee = banco_mide(5, [&] {
            entrada_barra_t *entradas = NULL;
            leidas = medv_lee_fichero_medicion("/OBRAS/BANCO.TMP/V01010001.MPL", &vdefObra, &entradas);
            if (entradas != NULL) mem_free(entradas);
        });
        printf("beam measurement file of 2,000 entries (%d read) best %8.2f ms  mean %8.2f ms   (aim < 20 ms)\n", leidas,
               lee.mejor, lee.suma / 5);
        if (leidas != 2000) fallos++;
    } else {
        printf("beam measurement file: the job has no beam series, not measured\n");
        fallos++;
    }
    pl_borra(s_planta);
    return fallos == 0 ? 0 : 1;
}
