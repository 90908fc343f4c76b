// Tests of the automatic wall generation on the beam editor's test job:
// which beams of group 1 become walls, the groups the walls span, the
// columns they carry, the beams entered again, the refusals, and the job
// put back from the copies.
#include "gma.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "array.h"
#include "bigpilar.h"
#include "apoyo.h"
#include "bv.h"
#include "cajas_dialogo.h"
#include "datcalc.h"
#include "divvigas.h"
#include "entrviga.h"
#include "fmuros.h"
#include "fobra.h"
#include "glpilar.h"
#include "murobra.h"
#include "obrapath.h"
#include "prueba_obra_vigas.h"
#include "prueba_pantalla_planta.h"
#include "prueba_pilares_obra.h"
#include "punto.h"
#include "trozovig.h"
#include "undoredo.h"
#include "unrece.h"
#include "viga.h"
#include "veassert.h"
#include "velkspy.h"
#include "vigincl.h"

namespace {

class GeneraMuros : public ObraVigas {
protected:
    void TearDown() override
    {
        unsetenv("GEN_MUROS_INTERIORES");
        if (enPantalla) {
            pantalla_planta_cierra(&pantalla);
            unidad.quita("VELKTEST");
        }
        ObraVigas::TearDown();
    }
    // A test run on a screen: the job's checks write their boxes to the
    // run's log, the beam check asks nothing.
    void prueba_en_pantalla()
    {
        pantalla_planta_abre(&pantalla);
        unidad.pon("VELKTEST", "1");
        enPantalla = true;
    }
    pantalla_planta_t pantalla;
    bool enPantalla = false;
    // The foundation without its beam, saved, as a job ready for walls.
    void cimentacion_sin_vigas()
    {
        planta_uni_t *pl = ope_cambia_grupo(0, ope_GrupoActual, FALSO, 0);
        ASSERT_NE(pl, nullptr);
        array_t *trozos = arr_Crear(0, elem_PUNTERO, 0);
        for (nodo_lista_t *n = l_primero(pl_vigas(pl)); n != NULL; n = l_siguiente(n, pl_vigas(pl))) {
            viga_t *vi = (viga_t *)l_dato(n);
            for (uint16_t i = 0; i < vi_num_trozos_viga(vi); i++) arr_AnyadirPuntero(trozos, vi_trozos_viga(vi)[i]);
        }
        vinc_asigna_no_avisar(CIERTO);
        bv_borra_trozos(trozos, pl);
        vinc_asigna_no_avisar(FALSO);
        arr_Reducir(trozos, 0);
        arr_Destruir(trozos);
        ASSERT_TRUE(l_vacia(pl_vigas(ope_GrupoActual)));
        ope_graba_planta(ope_GrupoActual, FALSO, FALSO);
        pl_ = ope_cambia_grupo(2, ope_GrupoActual, FALSO, 0);
    }
    int16_t genera(std::vector<std::string> *informes = nullptr)
    {
        int16_t r = -1;
        planta_uni_t *pl = ope_GrupoActual;
        std::vector<std::string> t = prueba_informes([&] { r = gma_genera_muros(&vdefObra, &pl); });
        if (informes != nullptr) *informes = t;
        EXPECT_EQ(pl, ope_GrupoActual);
        return r;
    }
    static uint32_t num_muros() { return arr_GetNumElementos(obra_muros(&vdefObra)); }
    // Beams of group g by type.
    static std::map<int, int> tipos_grupo(uint16_t g)
    {
        std::map<int, int> t;
        planta_uni_t *pl = ple_grupo_numero(g);
        for (nodo_lista_t *n = l_primero(pl_vigas(pl)); n != NULL; n = l_siguiente(n, pl_vigas(pl)))
            t[vi_tipo((viga_t *)l_dato(n))]++;
        return t;
    }
    static std::string sistema(const std::string &ruta)
    {
        char r[VELK_MAX_PATH];
        vdir_ruta_sistema(ruta.c_str(), r, sizeof r);
        return r;
    }
    static std::string fichero(unsigned g, const char *ext)
    {
        char n[16];
        snprintf(n, sizeof n, "GR%03u%s", g, ext);
        return prueba_toma(opath_ruta_fichero(OBRA_VIGAS, "DAT", n, FALSO));
    }
    static std::string copia_obra() { return prueba_toma(opath_fichero_obra_tmp(OBRA_VIGAS, GMA_EXTENSION)); }
};

// The refusals before anything is copied: a beam in the foundation, a job
// that has walls (an information box outside a test run, never the
// internal warning; silently accepted in a test run), and nothing written.
TEST_F(GeneraMuros, RechazosSinCopias)
{
    std::vector<std::string> inf;
    EXPECT_EQ(genera(&inf), 0);
    ASSERT_EQ(inf.size(), 1u);
    EXPECT_NE(inf[0].find("No se generan muros por haber vigas en el grupo 0"), std::string::npos) << inf[0];
    EXPECT_FALSE(vdir_existe_fichero(copia_obra().c_str()));

    cimentacion_sin_vigas();
    muro_t *muro = mur_crea_defecto(0, 1, &vdefObra);
    arr_AnyadirPuntero(obra_muros(&vdefObra), muro);
    pantalla_planta_abre(&pantalla);
    enPantalla = true;
    cajas_abre();
    EXPECT_EQ(genera(&inf), 0);
    EXPECT_TRUE(inf.empty()) << ::testing::PrintToString(inf);
    ASSERT_EQ(cajas_mostradas.size(), 1u);
    EXPECT_NE(cajas_mostradas[0].find("No se generan muros por haber otros muros en esta obra"), std::string::npos)
        << cajas_mostradas[0];
    cajas_cierra();
    setenv("VELKTEST", "1", 1);
    EXPECT_EQ(genera(&inf), 1);
    EXPECT_TRUE(inf.empty());
    unsetenv("VELKTEST");
    EXPECT_FALSE(vdir_existe_fichero(copia_obra().c_str()));
    EXPECT_EQ(num_muros(), 1u);
}

// The refusals about the groups, each before anything is copied: a shear
// wall beam or a wall beam in group 1, an empty group 1, a shear wall beam
// in the foundation, a job of the foundation alone.
TEST_F(GeneraMuros, RechazosPorLosGrupos)
{
    cimentacion_sin_vigas();
    struct Caso {
        const char *mensaje;
        std::function<void()> prepara, deshace;
    };
    auto tipo_primera = [](uint16_t g, tipoViga_t t) {
        viga_t *vi = (viga_t *)l_cabeza(pl_vigas(ple_grupo_numero(g)));
        const tipoViga_t antes = vi->secViga.tipoViga;
        vi->secViga.tipoViga = t;
        return antes;
    };
    tipoViga_t antes = VPLANA;
    lista_t *vigas1 = nullptr;
    planta_uni_t *g0 = ple_grupo_numero(0);
    viga_t *cim = nullptr;
    const Caso casos[] = {
        {"No se generan muros por haber muros o pantallas en el grupo 1",
         [&] { antes = tipo_primera(1, VMURO_OBRA); }, [&] { tipo_primera(1, antes); }},
        {"No se generan muros por haber muros o pantallas en el grupo 1",
         [&] { antes = tipo_primera(1, VPIL_PANTALLA); }, [&] { tipo_primera(1, antes); }},
        {"No se generan muros por estar vacio el grupo 1",
         [&] {
             planta_uni_t *g1 = ple_grupo_numero(1);
             vigas1 = g1->vigas;
             g1->vigas = l_crear();
         },
         [&] {
             planta_uni_t *g1 = ple_grupo_numero(1);
             l_destruir(g1->vigas);
             g1->vigas = vigas1;
         }},
        {"No se generan muros por haber pantallas",
         [&] {
             cim = (viga_t *)l_cabeza(pl_vigas(ple_grupo_numero(1)));
             l_insertar_cola(cim, g0->vigas);
             antes = cim->secViga.tipoViga;
             cim->secViga.tipoViga = VPIL_PANTALLA;
         },
         [&] {
             cim->secViga.tipoViga = antes;
             l_extraer_cabeza(g0->vigas);
         }},
        {"No se generan muros por tener solo grupo de cimentacion", [&] { vdefObra.numGrupos = 0; },
         [&] { vdefObra.numGrupos = PRUEBA_TRABEX_GRUPOS; }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensaje);
        c.prepara();
        std::vector<std::string> inf;
        EXPECT_EQ(genera(&inf), 0);
        c.deshace();
        ASSERT_EQ(inf.size(), 1u);
        EXPECT_NE(inf[0].find(c.mensaje), std::string::npos) << inf[0];
        EXPECT_FALSE(vdir_existe_fichero(copia_obra().c_str()));
    }
}

// Group 1 has no panels: every beam is a border beam.  The four perimeter
// beams run column to column; the two interior ones end on beams.  Each
// becomes a wall of groups 0 to 1 with the web's width, the columns under
// the walls become carried, group 2 keeps its beams, and the floors above
// group 1 are handed to the floor deletion.
TEST_F(GeneraMuros, VigasDeBordeComoMuros)
{
    cimentacion_sin_vigas();
    prueba_en_pantalla();
    for (uint16_t gl = 1; gl <= PRUEBA_TRABEX_PILARES; gl++) gl_pilar(gl)->cimentacion_o_apeo = 'C';
    prueba_fp_llamadas.clear();
    std::vector<std::string> inf;
    ASSERT_EQ(genera(&inf), 1) << ::testing::PrintToString(inf);
    // group 2 went with the floors above group 1, so the top group is
    // current again, and no warning about inclined beams was shown
    EXPECT_EQ(vdefObra.numGrupos, 1);
    EXPECT_EQ(ope_nGrupoActual, 1);
    for (const std::string &t : inf) EXPECT_EQ(t.find("vigas inclinadas"), std::string::npos) << t;
    EXPECT_TRUE(vdir_existe_fichero(fichero(1, ".PLN").c_str()));
    EXPECT_FALSE(vdir_existe_fichero(fichero(2, ".PLN").c_str()));
    ASSERT_EQ(num_muros(), (uint32_t)PRUEBA_TRABEX_VIGAS);
    for (uint32_t i = 0; i < num_muros(); i++) {
        const muro_t *m = mur_muro(obra_muros(&vdefObra), i);
        uint16_t gpi = 9, gpf = 9;
        mur_grupos(m, &gpi, &gpf);
        EXPECT_EQ(gpi, 0);
        EXPECT_EQ(gpf, 1);
        EXPECT_EQ(mur_tipo_muro(m), MURO_HA_SOTANO);
        EXPECT_EQ(mur_tipo_cimentacion(m), MURO_VIGA_CIMENTACION);
        double izq = 0, der = 0;
        mur_espesor_planta(m->primeraPlanta + 1, m, &izq, &der);
        EXPECT_NEAR(izq + der, 0.30, 1e-9);
        // Each wall takes the first default reference no earlier wall has.
        EXPECT_EQ(std::string(mur_referencia(m)), "Muro " + std::to_string(i + 1));
    }
    // The perimeter walls from column to column.
    const muro_t *m0 = mur_muro(obra_muros(&vdefObra), 0);
    punto_t o{}, e{};
    mur_puntos(&o, &e, m0);
    EXPECT_NEAR(std::hypot(e.x - o.x, e.y - o.y), 6.0, 1e-6);
    EXPECT_EQ(tipos_grupo(1)[VMURO_OBRA], (int)PRUEBA_TRABEX_VIGAS);
    EXPECT_EQ(tipos_grupo(0)[VMURO_OBRA], (int)PRUEBA_TRABEX_VIGAS);
    for (uint16_t gl = 1; gl <= PRUEBA_TRABEX_PILARES; gl++) EXPECT_EQ(gl_cimentacion_o_apeo(gl), 'A') << gl;
    // the job on disk holds the floors left
    obra_t leida{};
    obra_crea(&leida, CIERTO, FALSO);
    leida.nombre = cad_duplica(vdefObra.nombre);
    ASSERT_TRUE(obra_lee(&leida, NULL));
    EXPECT_EQ(leida.numGrupos, 1);
    EXPECT_EQ(leida.numPlantas, vdefObra.numPlantas);
    obra_libera(&leida);
    EXPECT_TRUE(vdir_existe_fichero(copia_obra().c_str()));
    for (unsigned g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++) EXPECT_TRUE(vdir_existe_fichero(fichero(g, ".STS").c_str()));
    // The walls file, held back while the walls went in, holds every wall:
    // written again from the job's walls it comes out the same.
    EXPECT_FALSE(ev_fichero_muros_diferido());
    const std::string dat = sistema(prueba_toma(opath_fichero_dat(OBRA_VIGAS, "MUROS.DAT")));
    const std::string escrito = UnidadPrueba::lee(dat);
    EXPECT_FALSE(escrito.empty());
    mur_lee_graba_fichero(&vdefObra, CIERTO);
    EXPECT_EQ(UnidadPrueba::lee(dat), escrito);
}

// A wall that fails, in the foundation (a free border beam laid twice: the
// second wall overlaps the first one's) or in group 1 (a free beam with
// slab on both sides laid before a border beam on the same line: entered
// again first, the wall overlaps it there), after the first wall or the
// last: that wall is missing from both groups and from the job, every
// other one is in both, once, and the references run on without a gap.
struct muro_fallado_t {
    bool enGrupo1;
    int tras;   // the beam of group 1 beside which the extra one goes
};
class GeneraMurosFallado : public GeneraMuros, public ::testing::WithParamInterface<muro_fallado_t> {};

TEST_P(GeneraMurosFallado, NoDejaMedioMuroYLosDemasEntran)
{
    const muro_fallado_t c = GetParam();
    panyo_t losa{};   // only its presence is read
    {
        cimentacion_sin_vigas();
        prueba_en_pantalla();
        planta_uni_t *g1 = ple_grupo_numero(1);
        nodo_lista_t *n = l_primero(pl_vigas(g1));
        for (int i = 0; i < c.tras; i++) n = l_siguiente(n, pl_vigas(g1));
        // a free beam 4 m long away from the job's, not yet in the list
        auto libre = [&](bool conLosa) {
            datosSeccionViga s;
            vsec_inicia(&s);
            s.tipoViga = VPLANA;
            s.ancho = 0.30;
            viga_t *vi = vi_crea(0.0, NULL, 0, &s);
            trozo_viga_t **t = (trozo_viga_t **)mem_malloc(sizeof(trozo_viga_t *));
            t[0] = trv_crea(ap_crea(APO_NADA, p_crea(20.0, 0.0), NULL), ap_crea(APO_NADA, p_crea(20.0, 4.0), NULL),
                            NULL, 0, NULL, 0, vi);
            ap_anade_trozo(t[0], t[0]->apOrg);
            ap_anade_trozo(t[0], t[0]->apExt);
            l_insertar_cola(t[0], g1->sinPanyo);
            vi_asigna_trozos_viga(t, 1, vi);
            if (conLosa) t[0]->panyo1 = t[0]->panyo2 = &losa;
            return vi;
        };
        viga_t *primera = libre(c.enGrupo1);
        l_insertar_despues(primera, n, pl_vigas(g1));
        l_insertar_despues(libre(false), l_siguiente(n, pl_vigas(g1)), pl_vigas(g1));
        // a column from group 1 up keeps the floors above: the floor edited
        // here is the one generated, not the one on disk
        prueba_pilar_en_grupos(&vdefObra, "PX", 1, 2, 50.0, 50.0);
        // the warnings held (in a test run one would end it), shown after
        // as boxes
        error_retenidos_t *avisos = error_retenidos_crea();
        error_retiene_en_hilo(avisos);
        const int16_t r = genera();
        error_retiene_en_hilo(NULL);
        unidad.quita("VELKTEST");
        const std::vector<std::string> inf = prueba_informes([&] { error_muestra_retenidos(avisos); });
        error_retenidos_libera(avisos);
        ASSERT_EQ(r, 1) << ::testing::PrintToString(inf);
        int fallados = 0;
        for (const std::string &x : inf) fallados += x.find("No se ha podido generar el muro") != std::string::npos;
        EXPECT_EQ(fallados, 1) << ::testing::PrintToString(inf);
        const uint32_t esperados = PRUEBA_TRABEX_VIGAS + (c.enGrupo1 ? 0 : 1);
        ASSERT_EQ(num_muros(), esperados);
        EXPECT_EQ(tipos_grupo(0)[VMURO_OBRA], (int)esperados);
        EXPECT_EQ(tipos_grupo(1)[VMURO_OBRA], (int)esperados);
        for (uint32_t i = 0; i < num_muros(); i++)
            EXPECT_EQ(std::string(mur_referencia(mur_muro(obra_muros(&vdefObra), i))), "Muro " + std::to_string(i + 1));
    }
}

INSTANTIATE_TEST_SUITE_P(EnCadaGrupo, GeneraMurosFallado,
                         ::testing::Values(muro_fallado_t{false, 0}, muro_fallado_t{false, PRUEBA_TRABEX_VIGAS - 1},
                                           muro_fallado_t{true, 1}, muro_fallado_t{true, PRUEBA_TRABEX_VIGAS - 1}));

// The generation leaves nothing to undo, whatever the stack held before
// (undoing one of its walls would put the two groups back half generated),
// and the stack records again afterwards as it did before.
class GeneraMurosDeshacer : public GeneraMuros, public ::testing::WithParamInterface<bool> {};

TEST_P(GeneraMurosDeshacer, PilaVaciaTrasLaGeneracion)
{
    const bool activa = GetParam();
    cimentacion_sin_vigas();
    prueba_en_pantalla();
    unre_antes_de_accion(ope_GrupoActual, UNRECE_PLANTA, "#2#");
    unre_despues_de_accion(ope_GrupoActual, UNRECE_PLANTA, "#2#");
    ASSERT_TRUE(unre_posible_UNDO());
    if (!activa) unre_desactiva();
    ASSERT_EQ(genera(), 1);
    ASSERT_EQ(num_muros(), (uint32_t)PRUEBA_TRABEX_VIGAS);
    EXPECT_FALSE(unre_posible_UNDO());
    EXPECT_FALSE(unre_posible_REDO());
    ASSERT_NE(unre_pila(), nullptr);
    EXPECT_EQ(unre_pila()->activado != FALSO, activa);
}

INSTANTIATE_TEST_SUITE_P(ConYSinPila, GeneraMurosDeshacer, ::testing::Bool());

// A beam with panels on both sides stays a beam unless interior beams are
// asked for; a beam whose clear span is within 5 cm of its width stays a
// beam either way.
TEST_F(GeneraMuros, VigasInterioresYCortas)
{
    cimentacion_sin_vigas();
    prueba_en_pantalla();
    planta_uni_t *g1 = ple_grupo_numero(1);
    // One stand-in panel record on both sides of every piece of the interior
    // beam A-C-B: nothing reads the panel, only that there is one.
    panyo_t ficticio{};
    viga_t *interior = NULL;
    for (nodo_lista_t *n = l_primero(pl_vigas(g1)); n != NULL; n = l_siguiente(n, pl_vigas(g1))) {
        viga_t *vi = (viga_t *)l_dato(n);
        const punto_t *a = vi_punto_origen(vi), *b = vi_punto_extremo(vi);
        if (std::fabs(a->x - 3) < 1e-6 && std::fabs(b->x - 3) < 1e-6) interior = vi;
    }
    ASSERT_NE(interior, nullptr);
    for (uint16_t i = 0; i < vi_num_trozos_viga(interior); i++) {
        trozo_viga_t *t = vi_trozo_viga(i, interior);
        t->panyo1 = t->panyo2 = &ficticio;
    }
    // The short beam: the width of C-D brought to its clear span.
    viga_t *corta = NULL;
    for (nodo_lista_t *n = l_primero(pl_vigas(g1)); n != NULL; n = l_siguiente(n, pl_vigas(g1))) {
        viga_t *vi = (viga_t *)l_dato(n);
        if (std::fabs(vi_punto_origen(vi)->y - 2.5) < 1e-6 && std::fabs(vi_punto_extremo(vi)->y - 2.5) < 1e-6)
            corta = vi;
    }
    ASSERT_NE(corta, nullptr);
    const double libre = gma_longitud_libre(corta, &vdefObra);
    EXPECT_NEAR(libre, 3.0 - 0.15 - 0.15, 1e-6);   // from face to face of the beams it ends on
    vi_asigna_ancho_total(libre - 0.04, corta);
    // A column of the job from group 1 keeps the floors above it: the
    // simplification deletes nothing, and the floor edited here, not the one
    // on disk that a deletion would open again, is the one turned into walls.
    prueba_pilar_en_grupos(&vdefObra, "PX", 1, 2, 50.0, 50.0);
    std::vector<std::string> inf;
    ASSERT_EQ(genera(&inf), 1) << ::testing::PrintToString(inf);
    EXPECT_EQ(vdefObra.numGrupos, 2);
    EXPECT_EQ(num_muros(), 4u);
    std::map<int, int> t = tipos_grupo(1);
    EXPECT_EQ(t[VMURO_OBRA], 4);
    // entered again, and made hanging beams by the depth check: the new
    // floor has no slab yet
    EXPECT_EQ(t[VT_CANTOF], 2) << ::testing::PrintToString(t);
    EXPECT_EQ(t.size(), 2u) << ::testing::PrintToString(t);
}

// Two collinear beams of one section meeting at a support, one after the
// other in the list, make one wall; only the next beam is looked at.
TEST_F(GeneraMuros, VigasColinealesUnMuro)
{
    cimentacion_sin_vigas();
    prueba_en_pantalla();
    planta_uni_t *g1 = ple_grupo_numero(1);
    nodo_lista_t *n = l_primero(pl_vigas(g1));
    viga_t *p1p2 = (viga_t *)l_dato(n);   // P1-A-P2
    ASSERT_EQ(vi_num_trozos_viga(p1p2), 2);
    viga_t *ap2 = dvv_separa_viga(vi_trozo_viga(0, p1p2), p1p2);
    ASSERT_NE(ap2, nullptr);
    l_insertar_despues(ap2, n, pl_vigas(g1));
    std::vector<std::string> inf;
    ASSERT_EQ(genera(&inf), 1) << ::testing::PrintToString(inf);
    ASSERT_EQ(num_muros(), (uint32_t)PRUEBA_TRABEX_VIGAS);
    punto_t o{}, e{};
    mur_puntos(&o, &e, mur_muro(obra_muros(&vdefObra), 0));
    EXPECT_NEAR(std::min(o.x, e.x), 0.0, 1e-6);
    EXPECT_NEAR(std::max(o.x, e.x), 6.0, 1e-6);
    EXPECT_NEAR(o.y, 0.0, 1e-6);
    EXPECT_NEAR(e.y, 0.0, 1e-6);
}

TEST_F(GeneraMuros, InterioresConElInterruptor)
{
    cimentacion_sin_vigas();
    prueba_en_pantalla();
    planta_uni_t *g1 = ple_grupo_numero(1);
    panyo_t ficticio{};
    for (nodo_lista_t *n = l_primero(pl_vigas(g1)); n != NULL; n = l_siguiente(n, pl_vigas(g1))) {
        viga_t *vi = (viga_t *)l_dato(n);
        for (uint16_t i = 0; i < vi_num_trozos_viga(vi); i++) {
            trozo_viga_t *t = vi_trozo_viga(i, vi);
            t->panyo1 = t->panyo2 = &ficticio;
        }
    }
    setenv("GEN_MUROS_INTERIORES", "1", 1);
    std::vector<std::string> inf;
    ASSERT_EQ(genera(&inf), 1) << ::testing::PrintToString(inf);
    EXPECT_EQ(num_muros(), (uint32_t)PRUEBA_TRABEX_VIGAS);
}

// A job that gets walls loses its calculation and counts at least one
// hypothesis of every nature, and a refused job keeps them all.
TEST_F(GeneraMuros, ConMurosSeDejaElCalculoYCadaNaturalezaTieneUnaHipotesis)
{
    ASSERT_NE(vdefObra.datosCalc, nullptr);
    // the job is read again when the generation deletes floors: its
    // counts are looked up after each run
    auto tipos = [] { return vdefObra.datosCalc->numTipos; };
    // two hypotheses of the second nature and one of the fourth, none of
    // the others
    datosCalc_t *d = vdefObra.datosCalc;
    obcmb_vacia_datos_calc(d);
    datcalc_anyade_hipotesis(d, 1, 1., 0., FALSO, 0.);
    datcalc_anyade_hipotesis(d, 1, 1., 0., FALSO, 0.);
    datcalc_anyade_hipotesis(d, 3, 1., 0., FALSO, 0.);
    uint16_t *n = tipos();
    EXPECT_EQ(genera(), 0);   // refused: the foundation has a beam
    EXPECT_EQ(std::vector<uint16_t>(n, n + 5), (std::vector<uint16_t>{0, 2, 0, 1, 0}));
    cimentacion_sin_vigas();
    // calculated: the records of the foundation and of every group
    vdefObra.calculada = CIERTO;
    vdefObra.calcCim = (calc_grupo_t *)mem_calloc(1, sizeof(calc_grupo_t));
    for (uint16_t g = 0; g < vdefObra.numGrupos; g++)
        vdefObra.grupo[g].calc = (calc_grupo_t *)mem_calloc(1, sizeof(calc_grupo_t));
    prueba_en_pantalla();
    ASSERT_EQ(genera(), 1);
    EXPECT_FALSE(vdefObra.calculada);
    EXPECT_EQ(vdefObra.calcCim, nullptr);
    for (uint16_t g = 0; g < vdefObra.numGrupos; g++) EXPECT_EQ(vdefObra.grupo[g].calc, nullptr) << g;
    // read again after its floors above group 1 went: no nature is left
    // without a hypothesis
    n = tipos();
    for (int i = 0; i < 5; i++) EXPECT_GE(n[i], 1) << i;
}

// The copies the generation left put the job back byte for byte.
TEST_F(GeneraMuros, StsDevuelveLaObra)
{
    cimentacion_sin_vigas();
    prueba_en_pantalla();
    std::map<std::string, std::string> antes;
    antes[OBRA_VIGAS] = UnidadPrueba::lee(sistema(OBRA_VIGAS));
    for (unsigned g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++)
        antes[fichero(g, ".PLN")] = UnidadPrueba::lee(sistema(fichero(g, ".PLN")));
    ASSERT_EQ(genera(), 1);
    const std::string muros = prueba_toma(opath_fichero_dat(OBRA_VIGAS, "MUROS.DAT"));
    obra_graba(&vdefObra);
    EXPECT_NE(UnidadPrueba::lee(sistema(fichero(1, ".PLN"))), antes[fichero(1, ".PLN")]);
    EXPECT_TRUE(vdir_existe_fichero(muros.c_str()));
    gma_recupera_sts(OBRA_VIGAS);
    for (const auto &[f, c] : antes) EXPECT_EQ(UnidadPrueba::lee(sistema(f)), c) << f;
    EXPECT_FALSE(vdir_existe_fichero(muros.c_str()));
    EXPECT_FALSE(vdir_existe_fichero(copia_obra().c_str()));
}

}  // namespace
