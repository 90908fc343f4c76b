// Tests of the floor mode's listings box: the rows offered for a table of
// job states, in their order and with their codes and texts; the print of
// the inclined-beam file and that file gone by the time it is printed.
// The box itself, a row run from it and its states are the TRABEX
// sessions'.
#include "oplistad.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../../tests/cajas_dialogo.h"
#include "acciones.h"
#include "alialvpl.h"
#include "alvplapa.h"
#include "fal.h"
#include "losalist.h"
#include "ope.h"
#include "oplserv.h"
#include "panyo.h"
#include "planta.h"
#include "plantesp.h"
#include "prueba_floorprog_obra.h"
#include "prueba_ldib.h"
#include "prueba_planta.h"
#include "datcalc.h"
#include "estab.h"
#include "obrapath.h"
#include "prueba_pantalla_planta.h"
#include "prueba_obra_casa.h"
#include "velkdir.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "vigincl.h"

namespace {

class CajaListados : public PruebaObraCasa {
protected:
    std::vector<int> codigos(obra_t *o)
    {
        opl_filas_t f;
        opl_filas_listados(o, &f);
        return std::vector<int>(f.codigo, f.codigo + f.numFilas);
    }
    // A file of the job's folder of that kind, in the system's terms.
    std::filesystem::path sistema(char *ruta)
    {
        char sis[VELK_MAX_PATH];
        vdir_ruta_sistema(ruta, sis, sizeof sis);
        cad_libera(ruta);
        return sis;
    }
    void escribe(std::filesystem::path p, const std::string &texto)
    {
        std::filesystem::create_directories(p.parent_path());
        UnidadPrueba::escribe(p, texto);
    }
    std::filesystem::path viginc() { return sistema(vinc_fichero_texto(vdefObra.nombre)); }
    std::filesystem::path tmp(const char *f) { return sistema(opath_fichero_tmp(vdefObra.nombre, f)); }
};

TEST_F(CajaListados, FilasSegunElEstadoDeLaObra)
{
    pilar_t p[1] = {};
    datosCalc_t sinCoef{}, conCoef{}, conEstab{};
    coefParticipacion_t cp{};
    conCoef.coefParticipacion_calculados = CIERTO;
    conCoef.coefParticipacion = &cp;
    estab_global_t calculada{}, sinCalcular{};
    calculada.hay_resultados = CIERTO;
    conEstab.estab_global = &calculada;
    sinCoef.estab_global = &sinCalcular;
    struct Caso {
        const char *nombre;
        BOOL calculada, con_resultados;
        uint16_t pilares;
        int viento;
        datosCalc_t *datosCalc;
        std::vector<int> filas;
    } casos[] = {
        {"sin calcular", FALSO, FALSO, 1, VNT_NINGUNO, nullptr, {8}},
        {"calculada sin pilares", CIERTO, CIERTO, 0, VNT_NINGUNO, nullptr, {8}},
        {"calculada sin resultados", CIERTO, FALSO, 1, VNT_NINGUNO, nullptr, {8}},
        {"calculada con pilares", CIERTO, CIERTO, 1, VNT_NINGUNO, nullptr, {8, 10}},
        {"con viento", FALSO, FALSO, 0, VNT_GENERAL, nullptr, {8, 14}},
        {"coeficientes sin calcular", FALSO, FALSO, 0, VNT_NINGUNO, &sinCoef, {8}},
        {"participacion calculada", FALSO, FALSO, 0, VNT_NINGUNO, &conCoef, {8, 15}},
        {"estabilidad calculada", FALSO, FALSO, 0, VNT_NINGUNO, &conEstab, {8, 16}},
        {"todo", CIERTO, CIERTO, 1, VNT_GENERAL, &conCoef, {8, 10, 14, 15}},
    };
    for (const Caso &c : casos) {
        obra_t o = vdefObra;   // a view of the job with the state changed, never freed
        o.calculada = c.calculada;
        o.con_resultados = c.con_resultados;
        o.numPilares = c.pilares;
        o.pilar = c.pilares > 0 ? p : NULL;
        o.viento.viento = c.viento;
        o.datosCalc = c.datosCalc;
        EXPECT_EQ(codigos(&o), c.filas) << c.nombre;
    }
}

// The rows that hang on files of the job: the inclined-beam text in the
// results folder; the beam weights only as a pair, and then only with an
// alignment to list (this job has no floor open).
TEST_F(CajaListados, FilasSegunLosFicherosDeLaObra)
{
    EXPECT_EQ(codigos(&vdefObra), std::vector<int>({8}));
    escribe(viginc(), "VIGA 1\r\n");
    EXPECT_EQ(codigos(&vdefObra), std::vector<int>({8, 5}));
    escribe(tmp("barra.pes"), "x");
    EXPECT_FALSE(oplistad_hay_pesos_vigas(&vdefObra));   // its companion missing
    escribe(tmp("entrebar.pes"), "x");
    EXPECT_TRUE(oplistad_hay_pesos_vigas(&vdefObra));
    EXPECT_EQ(codigos(&vdefObra), std::vector<int>({8, 5}));
}

TEST_F(CajaListados, TextosDeLasFilas)
{
    obra_t o = vdefObra;
    o.viento.viento = VNT_GENERAL;
    opl_filas_t f;
    opl_filas_listados(&o, &f);
    ASSERT_EQ(f.numFilas, 2);
    EXPECT_EQ(std::string(f.texto[0]), msg_texto("/usr/VELK/BRALDEN/UNIDIR", 289));
    EXPECT_EQ(std::string(f.texto[1]), msg_texto("/usr/VELK/Q8W/ENTPIL2", 1250));
}

// Code 5 prints the inclined-beam text on the output chosen (a test run
// takes the default file, "ESFVINC.TXT" of the temporary folder); the file
// gone since the box was built is told and nothing is printed, and the
// box comes back in both cases.
TEST_F(CajaListados, ImprimeElFicheroDeVigasInclinadas)
{
    pantalla_planta_t pantalla;
    pantalla_planta_abre(&pantalla);
    cajas_abre();
    EXPECT_EQ(opl_ejecuta_listado(5, 0, nullptr), 0);
    ASSERT_EQ(cajas_mostradas.size(), 1u);
    EXPECT_NE(cajas_mostradas[0].find(msg_texto("/usr/VELK/BRALDEN/UNIDIR", OPL_TEXTO_FALTA_FICHERO)),
              std::string::npos)
        << cajas_mostradas[0];
    EXPECT_NE(cajas_mostradas[0].find("VIGINC.TXT"), std::string::npos) << cajas_mostradas[0];
    EXPECT_FALSE(std::filesystem::exists(tmp("ESFVINC.TXT")));

    escribe(viginc(), "VIGA INCLINADA 1\r\nAXIL 12.5\r\n");
    unidad.pon("VELKTEST", "1");   // the output choice takes its default file
    EXPECT_EQ(opl_ejecuta_listado(5, 0, nullptr), 0);
    const std::string t = UnidadPrueba::lee(tmp("ESFVINC.TXT"));
    EXPECT_NE(t.find("VIGA INCLINADA 1"), std::string::npos) << t;
    EXPECT_NE(t.find("AXIL 12.5"), std::string::npos) << t;
    cajas_cierra();
    pantalla_planta_cierra(&pantalla);
}

// The rows of the floor listings: a panel that is no opening on the
// current floor (12), hollow-core panels with every piece typed (21) and
// their alignments with their bars (22), the slab meshes (6) and, with
// the slab results listings registered and the job's results there, the
// results by alignments and meshes (17, 18) and, for the codes 3, 5, 6
// and 7, by alignments of the code (20).
class CajaListadosForjados : public PruebaPlanta {
protected:
    planta_uni_t *grupos_[3] = {};
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        prueba_fp_grupos_en_selector(grupos_);   // names the job \OBRAS\CASA.Q8E
        ope_fija_grupo_actual(1, grupos_[1]);
        opl_registra_servicios(NULL);
    }
    void TearDown() override
    {
        opl_registra_servicios(NULL);
        fal_cierra_fichero();
        ope_fija_grupo_actual(0, NULL);
        ple_termina();
        PruebaPlanta::TearDown();
    }
    panyo_t *en(planta_uni_t *pl, int32_t tipo)
    {
        panyo_t *pa = pa_crea(tipo, tipo == PANYO_UNIDIR ? 0.70 : 0.0, tipo == PANYO_UNIDIR ? 0.12 : 0.0, 0.30,
                              tipo == PANYO_HUECO ? NULL : p_crea(0, 0), 0.0, NULL, NULL, 5, 10, pl);
        l_insertar_cola(pa, pl_panyos(pl));
        return pa;
    }
    std::vector<int> codigos()
    {
        opl_filas_t f;
        opl_filas_listados(&vdefObra, &f);
        return std::vector<int>(f.codigo, f.codigo + f.numFilas);
    }
};

TEST_F(CajaListadosForjados, FilasDeForjadosYLosas)
{
    EXPECT_EQ(codigos(), std::vector<int>({8}));
    en(grupos_[1], PANYO_HUECO);
    EXPECT_EQ(codigos(), std::vector<int>({8})) << "an opening only";
    en(grupos_[1], PANYO_UNIDIR);
    EXPECT_EQ(codigos(), std::vector<int>({8, 12}));

    // hollow-core on group 2: a piece without its plate type keeps 21 out
    panyo_t *alv = en(grupos_[2], PANYO_ALVEOPLACA);
    const punto_t o = {0, 0}, e = {5, 0}, b[2] = {{0, 0}, {5, 0}};
    elemento_alveoplaca_t *pieza = alvplapa_anyade_elemento(prueba_alveoplaca(alv), &o, &e, 120, b, 1);
    EXPECT_EQ(codigos(), std::vector<int>({8, 12})) << "a piece without type";
    pieza->indice_alveoplaca = ALV_INDICE_ESPECIAL;
    EXPECT_EQ(codigos(), std::vector<int>({8, 12, 21}));
    arr_AnyadirPuntero(pl_alineaciones_alveoplacas(grupos_[2]), prueba_alineacion_alveoplaca());
    EXPECT_EQ(codigos(), std::vector<int>({8, 12, 21})) << "an alignment without its bars";
    arr_AnyadirPuntero(pl_alineaciones_alveoplacas(grupos_[2]), prueba_alineacion_con_barra({0, 0}, {4, 0}, 0, 4, 400));
    EXPECT_EQ(codigos(), std::vector<int>({8, 12, 21})) << "one of two alignments without its bars";
    arr_DestruirPunteros(pl_alineaciones_alveoplacas(grupos_[2]), alialvpl_libera);
    grupos_[2]->array_alineaciones_alveoplacas = arr_CrearPunteros();
    arr_AnyadirPuntero(pl_alineaciones_alveoplacas(grupos_[2]), prueba_alineacion_con_barra({0, 0}, {4, 0}, 0, 4, 400));
    EXPECT_EQ(codigos(), std::vector<int>({8, 12, 21, 22}));

    // a slab of mesh 1 on group 1: its reinforcement file missing, then there
    panyo_t *losa = en(grupos_[1], PANYO_LOSA);
    pa_asigna_lo_malla(1, losa);
    pa_asigna_lo_id_losa(1, losa);
    EXPECT_EQ(codigos(), std::vector<int>({8, 12, 21, 22})) << "the mesh file missing";
    int nl = 1, nh = 0, nv = 0;
    ASSERT_TRUE(fal_abre_fichero(vdefObra.nombre, 1, 'E', &nl, &nh, &nv, nullptr));
    int diam = 2, cada = 150;
    ASSERT_TRUE(fal_armadura_base('E', 'H', 'I', 1, &diam, &cada, 'L'));
    fal_cierra_fichero();
    EXPECT_EQ(codigos(), std::vector<int>({8, 12, 21, 22, 6}));

    // the slab results: the slots empty, then registered without the files,
    // then with them, for the concrete codes
    prueba_ldib_graba(vdefObra.nombre, prueba_ldib_obra());
    EXPECT_EQ(codigos(), std::vector<int>({8, 12, 21, 22, 6})) << "no slots";
    losalist_registra();
    struct Caso {
        int32_t norma;
        std::vector<int> filas;
    } casos[] = {
        {1, {8, 12, 21, 22, 6, 17, 18}}, {2, {8, 12, 21, 22, 6, 17, 18}}, {3, {8, 12, 21, 22, 6, 17, 18, 20}},
        {4, {8, 12, 21, 22, 6, 17, 18}}, {5, {8, 12, 21, 22, 6, 17, 18, 20}}, {7, {8, 12, 21, 22, 6, 17, 18, 20}},
    };
    const int32_t norma = vdefObra.normaHorm;
    for (const Caso &c : casos) {
        vdefObra.normaHorm = c.norma;
        EXPECT_EQ(codigos(), c.filas) << "norma " << c.norma;
    }
    vdefObra.normaHorm = norma;
    char *ali = lc_nombre_fichero_ls(vdefObra.nombre, "ali");
    vdir_borra_fichero(ali);
    cad_libera(ali);
    EXPECT_EQ(codigos(), std::vector<int>({8, 12, 21, 22, 6})) << "a slab results file missing";
}

// After a whole calculation the slabs carry no mesh number when the user
// never split them into meshes: the slab meshes row is not offered, but the
// slab results just calculated are, since their listings read the job's
// slab files alone.
TEST_F(CajaListadosForjados, ResultadosDeLosasSinNumerosDeMalla)
{
    panyo_t *losa = en(grupos_[1], PANYO_LOSA);
    pa_asigna_lo_malla(0, losa);
    prueba_ldib_graba(vdefObra.nombre, prueba_ldib_obra());
    losalist_registra();
    const int32_t norma = vdefObra.normaHorm;
    vdefObra.normaHorm = 3;
    EXPECT_EQ(codigos(), std::vector<int>({8, 12, 17, 18, 20}));
    vdefObra.normaHorm = 1;
    EXPECT_EQ(codigos(), std::vector<int>({8, 12, 17, 18}));
    vdefObra.normaHorm = norma;
    char *des = lc_nombre_fichero_ls(vdefObra.nombre, "des");
    vdir_borra_fichero(des);
    cad_libera(des);
    EXPECT_EQ(codigos(), std::vector<int>({8, 12})) << "a slab results file missing";
}

}  // namespace
