// Tests of the walls on the floors: wall beam chains, the wall text, the
// slab levels beside a wall, the wall checks across floor groups (with the
// whole-wall deletion of the tests) and the walls joined through wall beams.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <map>

#include "alzmur.h"
#include "bordemur.h"
#include "progvar.h"
#include "recintos.h"
#include "pantuni.h"
#include "contmur.h"
#include "defectos.h"
#include "fichplan.h"
#include "intm.h"
#include "munidos.h"
#include "piezas.h"
#include "obrapil.h"
#include "obragrup.h"
#include "vikpilar.h"
#include "velkstr.h"
#include "obranom.h"
#include "trozovig.h"
#include "murobra.h"
#include "plantesp.h"
#include "prueba_ficheros_obra.h"
#include "prueba_muros_planta.h"
#include "vdefobra.h"
#include "vigageo.h"
#include "vigmuro.h"

namespace {

std::map<uint16_t, planta_uni_t *> g_plantas;   // what the selector's load gives each group

planta_uni_t *lector_de_prueba(lista_t *pilares, lista_t *, lista_t *, FILE *, lista_t **, uint16_t o, uint16_t, lista_t *,
                               lista_t *, BOOL, int16_t *, fpl_info2_t, fpl_fin_mensaje_t, progreso_t *)
{
    auto it = g_plantas.find(o);
    planta_uni_t *pl = it != g_plantas.end() ? it->second : NULL;
    if (pl != NULL) g_plantas.erase(it);
    if (pilares != NULL && l_longitud(pilares) == 0) l_destruir(pilares);   // the job has no column lines
    return pl;
}

// A job of five groups of one floor... and the floors of every group built in
// memory, handed to the selector by its load.
class MurosPlanta : public PruebaFicherosObra {
protected:
    void SetUp() override
    {
        PruebaFicherosObra::SetUp();
        for (int i = 0; i < 3; i++) anyade_grupo(1);
        unsetenv("LOSAS_CIM");
        def_inicializa();
        def_lee_defectos();
        ASSERT_TRUE(vdef_crea_ficheros_grupos());
        fpl_asigna_lector(lector_de_prueba);
        prueba_muros_borrados.clear();
        for (uint16_t g = 0; g <= vdefObra.numGrupos; g++) {
            planta_uni_t *p = planta();
            p->nGrupo = g;
            suelta(p);
            plantas[g] = p;
            g_plantas[g] = p;
        }
    }
    void TearDown() override
    {
        for (auto &[g, p] : g_plantas) pl_borra(p);   // never loaded
        g_plantas.clear();
        ple_termina();
        intm_registra_borrado_muro(NULL, NULL);
        fpl_asigna_lector(NULL);
        mur_libera_muros_obra(&vdefObra);
        def_libera();
        PruebaFicherosObra::TearDown();
    }
    // The selector loads the floors built so far.
    void carga()
    {
        ple_inicia_modo(PLANTESP_PERMITIR_VARIOS_GRUPOS);
        ASSERT_NE(ple_grupo_numero(0), nullptr);
        for (uint16_t g = 0; g <= vdefObra.numGrupos; g++) ASSERT_EQ(ple_grupo_numero_bas(g), plantas[g]);
    }
    muro_t *muro(uint16_t id, uint16_t gpi, uint16_t gpf, punto_t o, punto_t e)
    {
        muro_t *m = mur_crea_defecto(gpi, gpf, &vdefObra);
        m->id = id;
        mur_asigna_tipo_cimentacion(MURO_CON_VINCULACION_EXTERIOR, m);
        m->org = o;
        m->ext = e;
        arr_AnyadirPuntero(vdefObra.muros, m);
        return m;
    }
    // A wall beam of wall id on the floor of group g through the given ends,
    // with the wall's widths at the group's floor.
    viga_t *viga_muro(uint16_t g, uint16_t id, std::initializer_list<prueba_extremo_t> extremos)
    {
        pl_ = plantas[g];
        datosSeccionViga s;
        vsec_inicia(&s);
        s.tipoViga = VMURO_OBRA;
        vsec_inicia_muro(&s, id);
        s.ancho = 0.30;
        viga_t *vi = viga(s, extremos);
        for (int i = 0; i < 5; i++)   // one correction a call
            if (vi_anchos_en_viga_son_iguales_a_anchos_en_muro(vi, vdef_planta_activa_grupo(g), &vdefObra, CIERTO)) break;
        return vi;
    }
    apoyo_t *ap(uint16_t g, double x, double y)
    {
        pl_ = plantas[g];
        return apoyo(APO_NADA, x, y);
    }
    // The wall on every group of its range, one beam (a, b) a group.
    muro_t *muro_recto(uint16_t id, uint16_t gpi, uint16_t gpf, punto_t a, punto_t b)
    {
        muro_t *m = muro(id, gpi, gpf, a, b);
        for (uint16_t g = gpi; g <= gpf; g++) viga_muro(g, id, {ap(g, a.x, a.y), ap(g, b.x, b.y)});
        return m;
    }
    // The warning boxes f shows, as the test-run log holds them; failed
    // checks are answered Ignore and kept in cajas (a test failure unless
    // conCajas).
    std::string mensajes(const std::function<void()> &f, bool conCajas = false)
    {
        const std::filesystem::path lst = unidad.en("usr/VELK/BRALDEN/MENSAJES.LST");
        std::filesystem::remove(lst);
        unidad.pon("VELKTEST", "1");
        cajas = prueba_informes(f);
        unidad.quita("VELKTEST");
        if (!conCajas)
            for (const std::string &c : cajas) ADD_FAILURE() << c;
        return std::filesystem::exists(lst) ? UnidadPrueba::lee(lst) : "";
    }
    static int cuenta(const std::string &s, const std::string &que)
    {
        int n = 0;
        for (size_t p = s.find(que); p != std::string::npos; p = s.find(que, p + 1)) n++;
        return n;
    }
    std::map<uint16_t, planta_uni_t *> plantas;
    std::vector<std::string> cajas;
};

}   // namespace

/* ---------------------------------------------------------------- chains */

TEST_F(MurosPlanta, CadenaEnOrdenDelMuroAunqueSeEntraraAlReves)
{
    muro_t *m = muro(7, 0, 1, {0, 0}, {10, 0});
    apoyo_t *a = ap(1, 0, 0), *b = ap(1, 4, 0), *c = ap(1, 10, 0);
    // Entered from the far end, each beam against the wall's direction.
    viga_t *v2 = viga_muro(1, 7, {c, b});
    viga_t *v1 = viga_muro(1, 7, {b, a});
    apoyo_t *p = NULL, *u = NULL;
    punto_t o, e;
    uint16_t quedan = 9;
    lista_t *cad = contmur_vigas_muro(m, plantas[1], USHRT_MAX, &vdefObra, &p, &u, &o, &e, &quedan);
    ASSERT_NE(cad, nullptr);
    ASSERT_EQ(l_longitud(cad), 2);
    EXPECT_EQ(l_cabeza(cad), v1);
    EXPECT_EQ(l_cola(cad), v2);
    EXPECT_EQ(p, a);
    EXPECT_EQ(u, c);
    EXPECT_DOUBLE_EQ(o.x, 0);
    EXPECT_DOUBLE_EQ(e.x, 10);
    EXPECT_EQ(quedan, 0);
    l_destruir(cad);
    INVARIANTES_PLANTA(plantas[1]);
}

TEST_F(MurosPlanta, CadenaDeUnaVigaYFilasSeparadas)
{
    muro_t *m = muro(3, 0, 1, {0, 0}, {10, 0});
    apoyo_t *a = ap(1, 10, 0), *b = ap(1, 0, 0);
    viga_muro(1, 3, {a, b});   // one beam, against the wall
    apoyo_t *p = NULL, *u = NULL;
    lista_t *cad = contmur_vigas_muro(m, plantas[1], USHRT_MAX, &vdefObra, &p, &u, NULL, NULL, NULL);
    ASSERT_NE(cad, nullptr);
    EXPECT_EQ(l_longitud(cad), 1);
    EXPECT_EQ(p, b);
    EXPECT_EQ(u, a);
    l_destruir(cad);

    // A second row of the same wall, apart from the first.
    viga_muro(1, 3, {ap(1, 12, 0), ap(1, 14, 0)});
    uint16_t quedan = 0;
    cad = contmur_vigas_muro(m, plantas[1], USHRT_MAX, &vdefObra, &p, &u, NULL, NULL, &quedan);
    ASSERT_NE(cad, nullptr);
    EXPECT_EQ(quedan, 1);
    EXPECT_EQ(l_longitud(cad), 1);   // the row of the floor's first beam
    EXPECT_EQ(p, b);
    l_destruir(cad);
    // Without the flag the left-over row is a failed check.
    auto inf = prueba_informes([&] {
        lista_t *c = contmur_vigas_muro(m, plantas[1], USHRT_MAX, &vdefObra, NULL, NULL, NULL, NULL, NULL);
        if (c != NULL) l_destruir(c);
    });
    ASSERT_EQ(inf.size(), 1u);
    EXPECT_NE(inf[0].find("l_longitud(vigas) == 0"), std::string::npos) << inf[0];
    // A floor without beams of the wall: reported, no chain.
    inf = prueba_informes([&] {
        EXPECT_EQ(contmur_vigas_muro(m, plantas[2], USHRT_MAX, &vdefObra, NULL, NULL, NULL, NULL, NULL), nullptr);
    });
    EXPECT_EQ(inf.size(), 1u);
}

TEST_F(MurosPlanta, TextoDelMuroConYSinPlantaYAcotado)
{
    muro_t *m = muro(12, 0, 1, {-1234567.0, 0}, {1234567.0, 0});
    viga_muro(1, 12, {ap(1, -1234567.0, 0), ap(1, 1234567.0, 0)});
    char b[256];
    contmur_texto_muro(m, NULL, &vdefObra, sizeof b, b);
    EXPECT_STREQ(b, "12");
    contmur_texto_muro(m, plantas[1], &vdefObra, sizeof b, b);
    EXPECT_STREQ(b, "(-1234567.00, 0.00) - (1234567.00, 0.00)");
    // A short buffer is cut, terminated, and the cut reported.
    char corto[12];
    memset(corto, 'x', sizeof corto);
    auto inf = prueba_informes([&] { contmur_texto_muro(m, plantas[1], &vdefObra, sizeof corto, corto); });
    EXPECT_EQ(std::string(corto), "(-1234567.0");
    EXPECT_EQ(inf.size(), 1u);
}

TEST_F(MurosPlanta, TrozoEnExtremoDelMuro)
{
    muro_t *m = muro(4, 0, 1, {0, 0}, {10, 0});
    (void)m;
    viga_t *v1 = viga_muro(1, 4, {ap(1, 0, 0), ap(1, 5, 0)});
    apoyo_t *medio = v1->trozos_viga[0]->apExt;
    pl_ = plantas[1];
    viga_t *v2 = viga_muro(1, 4, {medio, ap(1, 7, 0), ap(1, 10, 0)});
    EXPECT_EQ(contmur_trozo_en_extremo_muro(v1->trozos_viga[0], plantas[1], &vdefObra), 1);
    EXPECT_EQ(contmur_trozo_en_extremo_muro(v2->trozos_viga[0], plantas[1], &vdefObra), 0);
    EXPECT_EQ(contmur_trozo_en_extremo_muro(v2->trozos_viga[1], plantas[1], &vdefObra), 1);
}

TEST_F(MurosPlanta, CotasDeForjadosJuntoAlMuro)
{
    muro_recto(5, 0, 1, {0, 0}, {10, 0});
    viga_t *vi = (viga_t *)l_cabeza(plantas[1]->vigas);
    carga();
    const double cota = obra_cota_planta(&vdefObra, 1);
    int32_t tipo = -1;
    double si, sd, ii, id;
    // Nothing beside it.
    contmur_obtener_cotas_forjados_junto_a_muros(&vdefObra, 5, 1, 5, 1, &tipo, &si, &sd, &ii, &id);
    EXPECT_EQ(tipo, CONTMUR_SIN_FORJADOS);
    EXPECT_LT(si, cota - 1.0);   // relative levels, no floor level added
    // Slabs on both sides.
    pl_ = plantas[1];
    panyo(PANYO_LOSA, {{vi->trozos_viga[0], LADO_TRV_IZQ}});
    panyo(PANYO_LOSA, {{vi->trozos_viga[0], LADO_TRV_DER}});
    contmur_obtener_cotas_forjados_junto_a_muros(&vdefObra, 5, 1, 5, -1, &tipo, &si, &sd, &ii, &id);
    EXPECT_EQ(tipo, CONTMUR_FORJADOS_AMBOS);
    EXPECT_NEAR(si, cota, 1e-9);
    EXPECT_NEAR(sd, cota, 1e-9);
    EXPECT_NEAR(ii, cota - 0.30, 1e-9);
}

/* ---------------------------------------------------------------- the full check */

TEST_F(MurosPlanta, VigasDeMurosDesconocidosConYSinBorrado)
{
    // Group 2 has two beams of wall 40 and one of 41, no job wall has them.
    viga_muro(2, 40, {ap(2, 0, 0), ap(2, 4, 0)});
    viga_muro(2, 41, {ap(2, 0, 5), ap(2, 4, 5)});
    viga_muro(2, 40, {ap(2, 4, 0), ap(2, 8, 0)});
    carga();
    std::string m = mensajes([&] { EXPECT_EQ(intm_comprueba_muros(&vdefObra, FALSO, NULL, NULL), 1); });
    EXPECT_EQ(cuenta(m, "Las vigas del muro 40 no"), 2) << m;
    EXPECT_EQ(cuenta(m, "Las vigas del muro 41 no"), 1) << m;
    EXPECT_EQ(l_longitud(plantas[2]->vigas), 3);

    m = mensajes([&] {
        EXPECT_EQ(intm_comprueba_muros(&vdefObra, CIERTO, NULL, prueba_borra_muro_completo), 1);
    });
    EXPECT_EQ(prueba_muros_borrados, (std::vector<uint16_t>{40, 41}));
    EXPECT_EQ(cuenta(m, "Las vigas del muro"), 2) << m;
    EXPECT_EQ(l_longitud(plantas[2]->vigas), 0);
    INVARIANTES_PLANTA(plantas[2]);
}

TEST_F(MurosPlanta, MuroQueFaltaEnUnGrupoIntermedio)
{
    muro(1, 1, 4, {0, 0}, {10, 0});
    for (uint16_t g : {1, 2, 4}) viga_muro(g, 1, {ap(g, 0, 0), ap(g, 10, 0)});   // missing in 3
    muro_recto(2, 1, 3, {0, 5}, {10, 5});
    carga();
    std::string m = mensajes([&] { EXPECT_EQ(intm_comprueba_muros(&vdefObra, FALSO, NULL, NULL), 1); });
    EXPECT_EQ(cuenta(m, "Las vigas del muro 1 no"), 1) << m;
    EXPECT_EQ(cuenta(m, "muro 2"), 0) << m;
    // With deletion the next wall is still examined (and is sound).
    m = mensajes([&] {
        EXPECT_EQ(intm_comprueba_muros(&vdefObra, CIERTO, NULL, prueba_borra_muro_completo), 1);
    });
    EXPECT_EQ(prueba_muros_borrados, (std::vector<uint16_t>{1}));
    EXPECT_EQ(arr_GetNumElementos(vdefObra.muros), 1u);
    EXPECT_EQ(mensajes([&] { EXPECT_EQ(intm_comprueba_muros(&vdefObra, FALSO, NULL, NULL), 0); }), "");
    for (uint16_t g = 1; g <= 4; g++) INVARIANTES_PLANTA(plantas[g]);
}

TEST_F(MurosPlanta, ChequeoAlAbrirConLaRanuraDeBorrado)
{
    muro(1, 1, 3, {0, 0}, {10, 0});
    viga_muro(1, 1, {ap(1, 0, 0), ap(1, 10, 0)});
    carga();
    // No deletion registered: reported, nothing deleted.
    std::string m = mensajes([&] { EXPECT_EQ(intm_comprueba_muros_al_abrir(&vdefObra), 1); });
    EXPECT_NE(m.find("Las vigas del muro 1 no"), std::string::npos) << m;
    EXPECT_EQ(arr_GetNumElementos(vdefObra.muros), 1u);
    intm_registra_borrado_muro(prueba_borra_muro_completo, NULL);
    m = mensajes([&] { EXPECT_EQ(intm_comprueba_muros_al_abrir(&vdefObra), 1); });
    EXPECT_EQ(prueba_muros_borrados, (std::vector<uint16_t>{1}));
    EXPECT_EQ(arr_GetNumElementos(vdefObra.muros), 0u);
    EXPECT_EQ(l_longitud(plantas[1]->vigas), 0);
}

TEST_F(MurosPlanta, ExtremoLibreDesplazadoYCasiIgual)
{
    muro_t *m = muro(1, 1, 3, {0, 0}, {10, 0});
    viga_muro(1, 1, {ap(1, 0, 0), ap(1, 10, 0)});
    viga_muro(2, 1, {ap(2, 3e-8, 0), ap(2, 10, 0)});   // within the point tolerance
    viga_muro(3, 1, {ap(3, 0, 0), ap(3, 10.5, 0)});     // moved
    carga();
    pl_asigna_hayCambios(plantas[2], 0);
    punto_t o, e;
    std::string t = mensajes([&] { EXPECT_EQ(intm_muro_desplazado(m, &vdefObra, &o, &e, FALSO, NULL), 1); });
    EXPECT_NE(t.find("El muro (0.00, 0.00) - (10.50, 0.00) del grupo 3 tiene los extremos desplazados respecto a "
                     "(0.00, 0.00) - (10.00, 0.00)."),
              std::string::npos)
        << t;
    viga_t *v2 = (viga_t *)l_cabeza(plantas[2]->vigas);
    EXPECT_DOUBLE_EQ(vi_apoyo_origen(v2)->punto.x, 0.0);   // moved onto the reference
    EXPECT_TRUE(pl_hayCambios(plantas[2]));
    EXPECT_DOUBLE_EQ(e.x, 10.0);
    // With the caller's text.
    t = mensajes([&] { intm_muro_desplazado(m, &vdefObra, NULL, NULL, CIERTO, "Muro M1"); });
    EXPECT_NE(t.find("Muro M1: el muro (0.00, 0.00) - (10.50, 0.00) del grupo 3"), std::string::npos) << t;
    EXPECT_EQ(mensajes([&] { intm_muro_desplazado(m, &vdefObra, NULL, NULL, CIERTO, NULL); }), "");
}

TEST_F(MurosPlanta, VigaFueraDeLineaMarcaElRedibujo)
{
    muro_t *m = muro(1, 3, 4, {0, 0}, {10, 0});
    viga_muro(3, 1, {ap(3, 0, 0), ap(3, 10, 0)});
    viga_t *v = viga_muro(4, 1, {ap(4, 0, 0), ap(4, 10, 0)});
    v->secViga.datos->anchoIzq += 0.05;   // other widths than the wall's
    carga();
    std::string t = mensajes([&] { EXPECT_EQ(intm_comprueba_muros(&vdefObra, FALSO, NULL, NULL), 1); });
    EXPECT_EQ(cuenta(t, "se rehara su dibujo"), 1) << t;
    EXPECT_NE(t.find(std::string(mur_referencia(m)) + " (0.00, 0.00) - (10.00, 0.00)"), std::string::npos) << t;
    EXPECT_EQ(mur_get_rehacer_dibujo(m), REH_POR_VIGAS_DE_MURO);
    EXPECT_TRUE(vi_anchos_en_viga_son_iguales_a_anchos_en_muro(v, vdef_planta_activa_grupo(4), &vdefObra, FALSO));
}

/* ---------------------------------------------------------------- joined walls */

TEST_F(MurosPlanta, MurosUnidosPorSusVigas)
{
    muro_t *a = muro_recto(1, 3, 5, {0, 0}, {10, 0});
    muro_t *b = muro(2, 3, 5, {10, 0}, {10, 8});
    for (uint16_t g = 3; g <= 5; g++) {
        apoyo_t *comun = g <= 4 ? ((viga_t *)l_cabeza(plantas[g]->vigas))->trozos_viga[0]->apExt : ap(g, 10, 0);
        viga_muro(g, 2, {comun, ap(g, 10, 8)});
    }
    muro_t *solo = muro_recto(3, 3, 4, {0, 20}, {10, 20});
    carga();
    array_t *u = mun_muros_unidos(a, &vdefObra);
    ASSERT_EQ(arr_GetNumElementos(u), 1u);
    EXPECT_EQ(arr_GetPuntero(u, 0), b);
    arr_DestruirPunteros(u, NULL);
    u = mun_muros_unidos(b, &vdefObra);
    ASSERT_EQ(arr_GetNumElementos(u), 1u);
    EXPECT_EQ(arr_GetPuntero(u, 0), a);
    arr_DestruirPunteros(u, NULL);
    u = mun_muros_unidos(solo, &vdefObra);
    EXPECT_EQ(arr_GetNumElementos(u), 0u);
    arr_DestruirPunteros(u, NULL);

    array_t *todos = arr_Crear(0, elem_PUNTERO, 0);
    arr_AnyadirPuntero(todos, a);
    arr_AnyadirPuntero(todos, b);
    EXPECT_EQ(mun_muros_desplazados(todos, &vdefObra), nullptr);
    EXPECT_FALSE(mun_avisa_muros_desplazados(todos, NULL, plantas[1], &vdefObra));
    // Wall 1 moved in group 4: found, and told unless excluded.
    viga_t *v = (viga_t *)l_cabeza(plantas[4]->vigas);
    v->trozos_viga[0]->apOrg->punto.x = -1.0;
    array_t *d = mun_muros_desplazados(todos, &vdefObra);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(arr_GetNumElementos(d), 1u);
    arr_DestruirPunteros(d, NULL);
    std::string t = mensajes([&] { EXPECT_TRUE(mun_avisa_muros_desplazados(todos, NULL, plantas[4], &vdefObra)); });
    EXPECT_NE(t.find("(-1.00, 0.00) - (10.00, 0.00): el muro"), std::string::npos) << t;
    array_t *excl = arr_Crear(0, elem_PUNTERO, 0);
    arr_AnyadirPuntero(excl, a);
    EXPECT_EQ(mensajes([&] { EXPECT_FALSE(mun_avisa_muros_desplazados(todos, excl, plantas[4], &vdefObra)); }), "");
    arr_DestruirPunteros(excl, NULL);
    arr_DestruirPunteros(todos, NULL);
}

/* ---------------------------------------------------------------- pieces of the checks */

// Two walls between the same column lines: the message depends on how
// their group ranges meet and on the order they are examined in.
TEST_F(MurosPlanta, MurosEntreLosMismosPilares)
{
    struct {
        const char *caso;
        uint16_t gi1, gf1, gi2, gf2;
        std::vector<uint16_t> pil1, pil2;
        bool aviso;
    } casos[] = {
        {"1-3 y 3-5", 1, 3, 3, 5, {4, 7}, {7, 4}, true},
        {"1-2 y 3-4", 1, 2, 3, 4, {4, 7}, {4, 7}, false},
        {"2-3 y luego 1-5", 2, 3, 1, 5, {4, 7}, {4, 7}, false},
        {"1-5 y luego 2-3", 1, 5, 2, 3, {4, 7}, {4, 7}, true},
        {"un solo pilar comun", 1, 3, 3, 5, {4, 7}, {7, 9}, false},
    };
    for (auto &c : casos) {
        SCOPED_TRACE(c.caso);
        array_t *tabla = arr_Crear(0, elem_PUNTERO, 0);
        auto lineas = [](const std::vector<uint16_t> &v) {
            array_t *a = arr_Crear(0, elem_U_SHORT, 0);
            for (uint16_t n : v) arr_AnyadirUShort(a, n);
            return a;
        };
        uint16_t r1 = 9, r2 = 9;
        std::string m = mensajes([&] {
            r1 = intm_comprueba_pilares_compartidos(lineas(c.pil1), "A", c.gi1, c.gf1, tabla);
            r2 = intm_comprueba_pilares_compartidos(lineas(c.pil2), "B", c.gi2, c.gf2, tabla);
        });
        EXPECT_EQ(r1, 1);
        EXPECT_EQ(r2, c.aviso ? 0 : 1);
        EXPECT_EQ(cuenta(m, "no se permite la introduccion de los muros A y B entre los mismos elementos lineales."),
                  c.aviso ? 1 : 0)
            << m;
        EXPECT_EQ(arr_GetNumElementos(tabla), 2u);   // appended in every case
        arr_DestruirPunteros(tabla, intm_libera_registro_muro);
    }
}

// The running extent of a wall end over the groups: a column's projection,
// a free point inside or outside it, projections that do not overlap.
TEST_F(MurosPlanta, ExtensionDeUnExtremo)
{
    auto proy = [](double a, double b) {
        static punto_t p[2];
        p[0] = {a, 0};
        p[1] = {b, 0};
        return p;
    };
    struct {
        const char *caso;
        double x0, x1;    // first projection (reversed on purpose)
        bool conSegunda;
        double y0, y1;    // the next one
        double libre;     // the free point tested, NAN none
        bool ok;
        double e0, e1;    // the extent afterwards
    } casos[] = {
        {"punto libre dentro", 0.3, -0.3, false, 0, 0, 0.1, true, -0.3, 0.3},
        {"punto libre fuera", 0.3, -0.3, false, 0, 0, 0.6, false, -0.3, 0.3},
        {"crece por los dos lados", 0.3, -0.3, true, -0.5, 0.4, NAN, true, -0.5, 0.4},
        {"sin solape", 0.3, -0.3, true, 0.5, 0.9, NAN, false, -0.3, 0.3},
        {"segunda con el punto libre fuera", 0.3, -0.3, true, -0.1, 0.2, 0.35, false, -0.3, 0.3},
    };
    for (auto &c : casos) {
        SCOPED_TRACE(c.caso);
        punto_t *ext[2] = {NULL, NULL};
        punto_t *p = proy(c.x0, c.x1);
        punto_t *a[2] = {&p[0], &p[1]};
        EXPECT_TRUE(intm_acumula_proyeccion(ext, a, NULL));
        ASSERT_NE(ext[0], nullptr);
        const punto_t libre{c.libre, 0};
        BOOL ok;
        if (c.conSegunda) {
            punto_t *q = proy(c.y0, c.y1);
            punto_t *b[2] = {&q[0], &q[1]};
            ok = intm_acumula_proyeccion(ext, b, std::isnan(c.libre) ? NULL : &libre);
        } else {
            ok = intm_acumula_proyeccion(ext, NULL, &libre);
        }
        EXPECT_EQ(ok != 0, c.ok);
        EXPECT_DOUBLE_EQ(fmin(ext[0]->x, ext[1]->x), c.e0);
        EXPECT_DOUBLE_EQ(fmax(ext[0]->x, ext[1]->x), c.e1);
        p_libera(ext[0]);
        p_libera(ext[1]);
    }
}

/* ---------------------------------------------------------------- merging into a border line */

namespace {

struct tramo_t {
    double a, b, y;
};

lista_t *linea_de(const std::vector<tramo_t> &t)
{
    lista_t *l = l_crear();
    for (const tramo_t &s : t) {
        l_insertar_cola(p_crea(s.a, s.y), l);
        l_insertar_cola(p_crea(s.b, s.y), l);
    }
    return l;
}

// The line's pairs, or a text naming the first broken rule of a line.
std::string comprueba_linea(const lista_t *l, std::vector<tramo_t> &t)
{
    t.clear();
    if (l_longitud(l) % 2 != 0) return "cuenta impar";
    for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(l_siguiente(n, l), l)) {
        const punto_t *a = (const punto_t *)l_dato(n), *b = (const punto_t *)l_dato(l_siguiente(n, l));
        if (!(a->x < b->x)) return "par sin longitud";
        if (a->y != b->y) return "par con dos niveles";
        if (!t.empty() && a->x < t.back().b - 0.00005) return "pares solapados";
        t.push_back({a->x, b->x, a->y});
    }
    return "";
}

double nivel_en(const std::vector<tramo_t> &t, double x)
{
    for (const tramo_t &s : t)
        if (x > s.a && x < s.b) return s.y;
    return NAN;
}

}   // namespace

TEST_F(MurosPlanta, FusionDeTramosEnUnaLineaDeBorde)
{
    struct {
        const char *caso;
        std::vector<tramo_t> linea;
        tramo_t nuevo;
        BOOL inferior;
        std::vector<std::pair<double, double>> niveles;   // (x, level) afterwards; NAN: nothing there
        size_t pares;
    } casos[] = {
        {"linea vacia", {}, {0, 1, 0}, FALSO, {{0.5, 0}}, 1},
        {"sin longitud", {{0, 1, 0}}, {3, 3.00001, 2}, FALSO, {{0.5, 0}, {3, NAN}}, 1},
        {"se tocan al mismo nivel", {{0, 1, 0}}, {2, 1, 0}, FALSO, {{0.5, 0}, {1.5, 0}}, 1},
        {"mas alto en medio, caras superiores", {{0, 10, 0}}, {3, 5, 1}, FALSO, {{1, 0}, {4, 1}, {7, 0}}, 3},
        {"mas bajo en medio, caras superiores", {{0, 10, 0}}, {3, 5, -1}, FALSO, {{1, 0}, {4, 0}, {7, 0}}, 1},
        {"mas bajo en medio, caras inferiores", {{0, 10, 0}}, {3, 5, -1}, CIERTO, {{1, 0}, {4, -1}, {7, 0}}, 3},
        {"mas alto en medio, caras inferiores", {{0, 10, 0}}, {3, 5, 1}, CIERTO, {{4, 0}}, 1},
        {"cubre uno y sigue", {{2, 4, 0}, {6, 8, 0}}, {1, 7, 1}, FALSO,
         {{1.5, 1}, {3, 1}, {5, 1}, {6.5, 1}, {7.5, 0}, {8.5, NAN}}, 0},
        {"mas debil que asoma por los dos lados", {{2, 4, 1}}, {1, 5, 0}, FALSO, {{1.5, 0}, {3, 1}, {4.5, 0}}, 3},
        {"mas fuerte desde el mismo origen", {{2, 6, 0}}, {2, 4, 1}, FALSO, {{3, 1}, {5, 0}}, 2},
        {"mas fuerte hasta el mismo final", {{2, 6, 0}}, {6, 4, 1}, FALSO, {{3, 0}, {5, 1}}, 2},
        {"delante de todo", {{2, 6, 0}}, {0, 1, 3}, FALSO, {{0.5, 3}, {1.5, NAN}, {3, 0}}, 2},
    };
    for (auto &c : casos) {
        SCOPED_TRACE(c.caso);
        lista_t *l = linea_de(c.linea);
        contmur_inserta_tramo_borde(p_crea(c.nuevo.a, c.nuevo.y), p_crea(c.nuevo.b, c.nuevo.y), l, c.inferior, 0);
        std::vector<tramo_t> t;
        EXPECT_EQ(comprueba_linea(l, t), "");
        for (auto [x, z] : c.niveles) {
            if (std::isnan(z)) {
                EXPECT_TRUE(std::isnan(nivel_en(t, x))) << "x = " << x;
            } else {
                EXPECT_DOUBLE_EQ(nivel_en(t, x), z) << "x = " << x;
            }
        }
        if (c.pares != 0) {
            EXPECT_EQ(t.size(), c.pares);
        }
        l_destruir_con_datos((l_destructor_t)p_libera, l);
    }
}

TEST_F(MurosPlanta, CasosDeRelacionDeTramos)
{
    struct {
        double xi, xd, y, xp, xq, xs, ypq;
        int caso, nivel;
    } casos[] = {
        {0, 2, 0, 1, 3, 9, 0, 11, 0},  {0, 1, 1, 1, 3, 9, 0, 1, 1},  {3, 4, 1, 1, 3, 9, 0, 2, 1},
        {1.5, 2, -1, 1, 3, 9, 0, 0, -1}, {0, 4, 1, 1, 3, 9, 0, 12, 1}, {0, 2, 1, 1, 3, 9, 0, 5, 1},
        {0, 4, -1, 1, 3, 9, 0, 8, -1}, {0, 3, -1, 1, 3, 9, 0, 9, -1}, {2, 4, 1, 1, 3, 9, 0, 6, 1},
        {1.5, 2, 1, 1, 3, 9, 0, 7, 1},  {2, 3, 1, 1, 3, 9, 0, 4, 1},  {1, 4, -1, 1, 3, 9, 0, 10, -1},
        {1, 2, 1, 1, 3, 9, 0, 3, 1},
    };
    for (auto &c : casos) {
        int32_t nivel = 7;
        EXPECT_EQ(contmur_relacion_tramos(c.xi, c.xd, c.y, c.xp, c.xq, c.xs, c.ypq, FALSO, &nivel), c.caso)
            << c.xi << " " << c.xd << " " << c.y;
        EXPECT_EQ(nivel, c.nivel);
    }
    // Bottom faces: the lower level is the stronger.
    int32_t nivel = 0;
    contmur_relacion_tramos(0, 1, -1, 2, 3, 9, 0, CIERTO, &nivel);
    EXPECT_EQ(nivel, 1);
}

// A wall without external restraint on the foundation slabs of its first
// group: the soil value must be one along it, and something must hold it.
TEST_F(MurosPlanta, LosasDeCimentacionDeUnMuroSinVinculacion)
{
    struct {
        uint16_t id;
        double y;
        std::vector<double> balastos;   // one beam each; NAN: no panel beside it
        const char *mensaje;
    } casos[] = {
        {1, 0, {100, 200}, "El muro (0.00, 0.00) - (10.00, 0.00) del grupo 0 apoya en losas de cimentacion con distinto"},
        {2, 5, {NAN}, "El muro (0.00, 5.00) - (10.00, 5.00) del grupo 0 no tiene losa de cimentacion"},
        {3, 10, {100, 100}, NULL},
    };
    for (auto &c : casos) {
        muro_t *m = muro(c.id, 0, 1, {0, c.y}, {10, c.y});
        mur_asigna_tipo_cimentacion(MURO_SIN_VINCULACION_EXTERIOR, m);
        for (uint16_t g = 0; g <= 1; g++) {
            const size_t n = c.balastos.size();
            std::vector<apoyo_t *> aps;
            for (size_t k = 0; k <= n; k++) aps.push_back(ap(g, 10.0 * (double)k / (double)n, c.y));
            for (size_t k = 0; k < n; k++) {
                viga_t *vi = viga_muro(g, c.id, {aps[k], aps[k + 1]});
                if (g == 0 && !std::isnan(c.balastos[k])) {
                    pl_ = plantas[0];
                    panyo_t *pa = panyo(PANYO_LOSA_CIMENTACION, {{vi->trozos_viga[0], LADO_TRV_IZQ}});
                    pa->moduloBalasto = c.balastos[k];
                }
            }
        }
    }
    carga();
    std::string t = mensajes([&] { intm_comprueba_muros(&vdefObra, FALSO, NULL, NULL); });
    for (auto &c : casos) {
        if (c.mensaje != NULL) {
            EXPECT_EQ(cuenta(t, c.mensaje), 1) << t;
        }
    }
    EXPECT_EQ(cuenta(t, "(0.00, 10.00) - (10.00, 10.00)"), 0) << t;
}

/* ---------------------------------------------------------------- border lines and elevation contours */

namespace {

// What one border line of a wall gives.
struct borde_t {
    std::vector<tramo_t> tramos;
    std::string error;
    uint16_t iv = 9, is = 9, dv = 9, ds = 9;
    double izq = NAN, der = NAN;
};

}   // namespace

class BordesMuro : public MurosPlanta {
protected:
    // A column line of the job at (x, y) over groups gpi..gpf, square of
    // side lado; its record on the floor of each of those groups.
    std::map<uint16_t, bigpilar_t *> linea(double x, double y, uint16_t gpi, uint16_t gpf, double lado)
    {
        obra_t *o = &vdefObra;
        o->pilar = (pilar_t *)mem_realloc(o->pilar, (o->numPilares + 1u) * sizeof(pilar_t));
        pilar_t *p = &o->pilar[o->numPilares];
        memset(p, 0, sizeof *p);
        p->ref = cad_formato("P%u", o->numPilares + 1u);
        p->cimentacion_o_apeo = 'C';
        p->gpi = gpi;
        p->gpf = gpf;
        obra_plantas_de_grupos(o, gpi, gpf, &p->primeraPlanta, &p->numPlantas);
        p->planta = (planta_pilar_t *)mem_calloc(p->numPlantas, sizeof(planta_pilar_t));
        for (uint16_t k = 0; k < p->numPlantas; k++) {
            p->planta[k].pieza = descpiez_crea_hormigon_rectangular(lado, lado);
            p->planta[k].tramos.numTramos = 1;
            p->planta[k].tramos.tramo = (tramo_pilar_t *)mem_calloc(1, sizeof(tramo_pilar_t));
        }
        p->punto = prueba_anyade_punto(o->puntos, x, y);
        const uint16_t gl = ++o->numPilares;
        std::map<uint16_t, bigpilar_t *> r;
        for (uint16_t g = std::max<uint16_t>(gpi, 1); g <= gpf; g++) {
            const uint16_t f = vdef_planta_activa_grupo(g);
            bigpilar_t *bp = bp_crea(vik_poligono_pilar(&o->pilar[gl - 1], f, o), gl, (int16_t)f);
            l_insertar_cola(bp, plantas[g]->pilares);
            r[g] = bp;
        }
        return r;
    }
    bigpilar_t *columna(uint16_t g, double x, double y, double h) { return linea(x, y, 0, 5, 2 * h)[g]; }
    apoyo_t *en_pilar(uint16_t g, bigpilar_t *bp, double x, double y)
    {
        pl_ = plantas[g];
        return ap_crea(APO_PILAR, p_crea(x, y), bp);
    }
    // The border line of wall m at the floor of group g.
    borde_t borde(muro_t *m, uint16_t g, BOOL inferior, BOOL descontar)
    {
        borde_t b;
        const uint16_t npl = vdef_planta_activa_grupo(g);
        apoyo_t *p = NULL, *u = NULL;
        lista_t *cad = contmur_vigas_muro(m, plantas[g], npl, &vdefObra, &p, &u, NULL, NULL, NULL);
        if (cad == NULL) {
            b.error = "sin cadena";
            return b;
        }
        double c = 0, s = 0;
        const punto_t origen = *ap_punto(p);
        lista_t *l = contmur_puntos_borde_planta(cad, plantas[g], inferior, p, u, npl, FALSO, FALSO, NULL, NULL,
                                                 descontar, CIERTO, &b.iv, &b.is, &b.dv, &b.ds, &b.izq, &b.der, &c,
                                                 &s, &origen, &vdefObra);
        l_destruir(cad);
        b.error = comprueba_linea(l, b.tramos);
        l_destruir_con_datos((l_destructor_t)p_libera, l);
        return b;
    }
    double cota(uint16_t g) { return obra_cota_planta(&vdefObra, vdef_planta_activa_grupo(g)); }
};

// Free ends, a beam support with a crossing beam, columns at both ends,
// trimmed and not, top and bottom faces.
TEST_F(BordesMuro, LineasDeBordeDeUnMuro)
{
    carga();   // the floors first: the job's column lines are placed on them by hand
    // Wall 1: two wall beams between free ends.
    muro_t *m1 = muro(1, 0, 1, {0, 0}, {10, 0});
    {
        apoyo_t *a = ap(1, 0, 0), *b = ap(1, 4, 0), *c = ap(1, 10, 0);
        viga_t *v1 = viga_muro(1, 1, {a, b});
        viga_t *v2 = viga_muro(1, 1, {b, c});
        pl_ = plantas[1];
        panyo(PANYO_LOSA, {{v1->trozos_viga[0], LADO_TRV_IZQ}, {v2->trozos_viga[0], LADO_TRV_IZQ}});
    }
    // Wall 2: a short cantilever ending free at the edge of the band of the
    // beam that takes it.
    muro_t *m2 = muro(2, 0, 1, {4.7, 5}, {5, 5});
    {
        pl_ = plantas[1];
        apoyo_t *s = apoyo(APO_VIGA, 5, 5);
        viga_t *v = viga(VPLANA, 0.6, {ap(1, 5, 2), s, ap(1, 5, 8)});
        panyo(PANYO_LOSA, {{v->trozos_viga[0], LADO_TRV_DER}}, 0.45);
        viga_muro(1, 2, {ap(1, 4.7, 5), s});
    }
    // Wall 3: one wall beam between two columns.
    muro_t *m3 = muro(3, 0, 1, {0, 10}, {10, 10});
    viga_muro(1, 3, {en_pilar(1, columna(1, 0, 10, 0.2), 0, 10), en_pilar(1, columna(1, 10, 10, 0.2), 10, 10)});
    const double z = cota(1);
    struct {
        const char *caso;
        muro_t *m;
        BOOL inferior, descontar;
        std::vector<tramo_t> esperado;
        double izq, der;
    } casos[] = {
        {"extremos libres, caras superiores", m1, FALSO, CIERTO, {{0, 10, z}}, 0, 10},
        {"extremos libres, caras inferiores", m1, CIERTO, CIERTO, {{0, 10, z - 0.30}}, 0, 10},
        // The beam that takes it is cut at the wall's end.
        {"voladizo sin descontar", m2, FALSO, FALSO, {{4.7, 5, z}}, 4.7, 5},
        {"voladizo: la cara inferior del forjado de la viga que lo recibe", m2, CIERTO, CIERTO, {{4.7, 5, z - 0.45}},
         4.7, 5},
        {"entre pilares sin descontar", m3, FALSO, FALSO, {{-0.2, 10.2, z}}, -0.2, 10.2},
        {"entre pilares descontado", m3, FALSO, CIERTO, {{0.2, 9.8, z}}, -0.2, 10.2},
    };
    for (auto &c : casos) {
        SCOPED_TRACE(c.caso);
        borde_t b;
        std::string m = mensajes([&] { b = borde(c.m, 1, c.inferior, c.descontar); });
        EXPECT_EQ(m, "");
        ASSERT_EQ(b.error, "");
        ASSERT_EQ(b.tramos.size(), c.esperado.size());
        for (size_t k = 0; k < b.tramos.size(); k++) {
            EXPECT_NEAR(b.tramos[k].a, c.esperado[k].a, 1e-6);
            EXPECT_NEAR(b.tramos[k].b, c.esperado[k].b, 1e-6);
            EXPECT_NEAR(b.tramos[k].y, c.esperado[k].y, 1e-6);
        }
        EXPECT_NEAR(b.izq, c.izq, 1e-6);
        EXPECT_NEAR(b.der, c.der, 1e-6);
        EXPECT_EQ(b.iv + b.is + b.dv + b.ds, 4);   // the columns go on through the group
    }
}

TEST_F(BordesMuro, PilarInteriorQueLlegaAlExtremoParaElPrograma)
{
    carga();
    muro_t *m = muro(1, 0, 1, {0, 0}, {10, 0});
    apoyo_t *c = en_pilar(1, columna(1, 9.9, 0, 0.2), 9.9, 0);
    viga_muro(1, 1, {ap(1, 0, 0), c});
    viga_muro(1, 1, {c, ap(1, 10, 0)});
    unidad.pon("VELKTEST", "1");
    EXPECT_EXIT(
        {
            borde(m, 1, FALSO, CIERTO);
        },
        ::testing::ExitedWithCode(4), "");
    unidad.quita("VELKTEST");
    const std::string lst = UnidadPrueba::lee(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST"));
    EXPECT_NE(lst.find("Hay un pilar dentro del muro (0.00, 0.00) - (10.00, 0.00) que llega hasta uno de sus extremos."),
              std::string::npos)
        << lst;
}

TEST_F(BordesMuro, HuecoEntreTramosParaElProgramaNombrandoLaPlanta)
{
    carga();
    muro_t *m = muro(1, 0, 1, {0, 0}, {10, 0});
    // The two beams meet at one column through two of its supports placed
    // apart: nothing of the floor covers the wall from 4 to the column's
    // face at 4.8.
    bigpilar_t *bp = columna(1, 5, 0, 0.2);
    viga_muro(1, 1, {ap(1, 0, 0), en_pilar(1, bp, 4, 0)});
    viga_muro(1, 1, {en_pilar(1, bp, 6, 0), ap(1, 10, 0)});
    obra_pon_nombre_planta(&vdefObra, 1, "Planta baja");
    auto con_hueco = [&] {
        unidad.pon("VELKTEST", "1");
        borde(m, 1, FALSO, CIERTO);
    };
    EXPECT_EXIT(con_hueco(), ::testing::ExitedWithCode(4), "");
    unidad.quita("VELKTEST");
    const std::string lst = UnidadPrueba::lee(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST"));
    EXPECT_NE(lst.find("El contorno del muro (0.00, 0.00) - (10.00, 0.00) queda abierto entre (4.00, 0.00) y (4.80, "
                       "0.00) en Planta baja."),
              std::string::npos)
        << lst;
}

// Contours of wall 1 on groups 3 and 4 (floors 5 and 6).
class ContornosMuro : public BordesMuro {
protected:
    void SetUp() override
    {
        BordesMuro::SetUp();
        antes_ = std::filesystem::current_path();
        std::filesystem::current_path(unidad.actual());   // the trace file goes to the current folder
    }
    void TearDown() override
    {
        std::filesystem::current_path(antes_);
        MIMAQUINA = 0;
        BordesMuro::TearDown();
    }
    static std::vector<std::pair<double, double>> puntos(const lista_t *l)
    {
        std::vector<std::pair<double, double>> v;
        for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l)) {
            const punto_t *p = (const punto_t *)l_dato(n);
            v.push_back({std::round(p->x * 1e4) / 1e4, std::round(p->y * 1e4) / 1e4});
        }
        return v;
    }
    std::filesystem::path antes_;
};

TEST_F(ContornosMuro, ContornoCompletoYDeUnaPlanta)
{
    carga();
    muro_recto(1, 3, 4, {0, 0}, {10, 0});
    const double z5 = obra_cota_planta(&vdefObra, 5), z6 = obra_cota_planta(&vdefObra, 6);
    lista_t *c = NULL;
    std::string m = mensajes([&] { contmur_contorno_muro(1, 5, 6, FALSO, FALSO, &c, NULL, &vdefObra); });
    EXPECT_EQ(m, "");
    ASSERT_NE(c, nullptr);
    using v = std::vector<std::pair<double, double>>;
    EXPECT_EQ(puntos(c), (v{{10, z5}, {10, z6}, {0, z6}, {0, z5}}));
    r_libera(c);
    // One storey: no interiors along a plain wall.
    lista_t *interiores = NULL;
    m = mensajes([&] { contmur_contorno_muro(1, 5, 6, CIERTO, CIERTO, &c, &interiores, &vdefObra); });
    EXPECT_EQ(m, "");
    ASSERT_NE(c, nullptr);
    ASSERT_NE(interiores, nullptr);
    EXPECT_EQ(l_longitud(interiores), 0);
    EXPECT_EQ(puntos(c).size(), 4u);
    r_libera(c);
    l_liberar(interiores);
}

// A column standing inside the wall over the storey, and an end column
// that starts at the upper floor: the right side steps at the lower
// line's end up to the upper line.
TEST_F(ContornosMuro, PilarInteriorYPilarDeExtremoQueNaceArriba)
{
    carga();
    muro_t *mu = muro(1, 3, 4, {0, 0}, {10, 0});
    (void)mu;
    auto dentro = linea(5, 0, 1, 5, 0.4);    // through both groups
    auto extremo = linea(10, 0, 4, 5, 0.4);  // starts in group 4
    for (uint16_t g : {3, 4}) {
        apoyo_t *c = en_pilar(g, dentro[g], 5, 0);
        viga_muro(g, 1, {ap(g, 0, 0), c});
        viga_muro(g, 1, {c, g == 4 ? en_pilar(g, extremo[g], 10, 0) : ap(g, 10, 0)});
    }
    const double z5 = obra_cota_planta(&vdefObra, 5), z6 = obra_cota_planta(&vdefObra, 6);
    lista_t *c = NULL, *interiores = NULL;
    std::string m = mensajes([&] { contmur_contorno_muro(1, 5, 6, CIERTO, CIERTO, &c, &interiores, &vdefObra); });
    EXPECT_EQ(m, "");
    ASSERT_NE(c, nullptr);
    ASSERT_NE(interiores, nullptr);
    using v = std::vector<std::pair<double, double>>;
    // The upper line runs on to the end column's far face (not trimmed: the
    // column starts in this group), the lower one stops at the free end at
    // 10: the side goes straight up at 10 and the upper line is cut there.
    EXPECT_EQ(puntos(c), (v{{10, z5}, {10, z6}, {0, z6}, {0, z5}}));
    ASSERT_EQ(l_longitud(interiores), 1);
    const interior_muro_t *r = (const interior_muro_t *)l_cabeza(interiores);
    EXPECT_EQ(r->tipo_interior_muro, INT_MURO_PILAR);
    EXPECT_EQ(r->elementoInterior, dentro[3]->glpilar);
    EXPECT_NEAR(r->xIzq, 4.8, 1e-6);
    EXPECT_NEAR(r->xDer, 5.2, 1e-6);
    EXPECT_NEAR(r->zInf, z5, 1e-6);
    EXPECT_NEAR(r->zSup, z6, 1e-6);
    EXPECT_NEAR(r->zSupVigaInfIzq, z5, 1e-6);
    EXPECT_NEAR(r->zSupVigaSupDer, z6, 1e-6);
    lista_t *rect = contmur_rectangulo_interior(r);
    EXPECT_EQ(puntos(rect), (v{{5.2, z5}, {4.8, z5}, {4.8, z6}, {5.2, z6}}));
    r_libera(rect);
    r_libera(c);
    l_liberar(interiores);
}

// A wall that starts at the foundation: its contour starts at floor 0, the
// foundation's, with no report.
TEST_F(ContornosMuro, MuroDesdeLaCimentacion)
{
    carga();
    muro_recto(1, 0, 1, {0, 0}, {10, 0});
    const double z0 = obra_cota_planta(&vdefObra, 0), z1 = obra_cota_planta(&vdefObra, 1);
    lista_t *c = NULL;
    std::string m = mensajes([&] { contmur_contorno_muro(1, 0, 1, FALSO, FALSO, &c, NULL, &vdefObra); });
    EXPECT_EQ(m, "");
    ASSERT_NE(c, nullptr);
    using v = std::vector<std::pair<double, double>>;
    EXPECT_EQ(puntos(c), (v{{10, z0}, {10, z1}, {0, z1}, {0, z0}}));
    r_libera(c);
}

TEST_F(ContornosMuro, ComprobacionSoloConMimaquina)
{
    carga();
    muro_recto(1, 3, 4, {0, 0}, {10, 0});
    const std::filesystem::path traza = unidad.actual() / "deprec.dat";
    MIMAQUINA = 0;
    EXPECT_EQ(mensajes([&] { contmur_comprueba_contornos(1, &vdefObra); }), "");
    EXPECT_FALSE(std::filesystem::exists(traza));
    MIMAQUINA = 1;
    EXPECT_EQ(mensajes([&] { contmur_comprueba_contornos(1, &vdefObra); }), "");
    ASSERT_TRUE(std::filesystem::exists(traza));
    // The exterior and the storey contour, four points each, no warning.
    const std::string t = UnidadPrueba::lee(traza);
    EXPECT_EQ(cuenta(t, "4 \r\n"), 2) << t;
}

// Joining a lower line [0, 10] at level 0 to an upper one at level 3, and
// the level of a line at a step.
TEST_F(MurosPlanta, UnionDeDosLineasYCotaEnUnEscalon)
{
    using v = std::vector<std::pair<double, double>>;
    auto pts = [](const lista_t *l) {
        v r;
        for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l))
            r.push_back({((punto_t *)l_dato(n))->x, ((punto_t *)l_dato(n))->y});
        return r;
    };
    struct {
        const char *caso;
        double supIzq, supDer;
        uint16_t vieneDer, sigueDer;
        v der, arriba;
    } casos[] = {
        {"mismos extremos", 0, 10, 1, 1, {{10, 0}}, {{0, 3}, {10, 3}}},
        {"el de arriba sigue mas alla y viene de abajo", 0, 12, 1, 1, {{10, 0}, {12, 0}}, {{0, 3}, {12, 3}}},
        {"el de arriba sigue mas alla y no viene de abajo", 0, 12, 0, 1, {{10, 0}}, {{0, 3}, {10, 3}}},
        {"el de arriba acaba antes y no viene de abajo", 0, 8, 0, 1, {{10, 0}, {10, 3}}, {{0, 3}, {8, 3}}},
        {"ninguno sigue: se toma como que viene", 0, 8, 0, 0, {{10, 0}, {8, 0}}, {{0, 3}, {8, 3}}},
    };
    for (auto &c : casos) {
        SCOPED_TRACE(c.caso);
        lista_t *inf = linea_de({{0, 10, 0}}), *sup = linea_de({{c.supIzq, c.supDer, 3}});
        lista_t *izq = l_crear(), *der = l_crear();
        contmur_une_bordes(inf, sup, 1, 1, c.sigueDer, c.vieneDer, FALSO, izq, der);
        EXPECT_EQ(pts(der), c.der);
        EXPECT_EQ(pts(sup), c.arriba);
        EXPECT_EQ(pts(izq), (v{{0, 0}}));
        for (lista_t *l : {inf, sup, izq, der}) l_destruir_con_datos((l_destructor_t)p_libera, l);
    }
    lista_t *l = linea_de({{0, 4, 1}, {4, 10, 2}});
    EXPECT_DOUBLE_EQ(contmur_cota_borde_en_x(4, l, CIERTO), 1);
    EXPECT_DOUBLE_EQ(contmur_cota_borde_en_x(4, l, FALSO), 2);
    EXPECT_DOUBLE_EQ(contmur_cota_borde_en_x(-1, l, CIERTO), 1);
    EXPECT_DOUBLE_EQ(contmur_cota_borde_en_x(11, l, CIERTO), 2);
    EXPECT_DOUBLE_EQ(contmur_cota_borde_en_x(7, l, CIERTO), 2);
    l_destruir_con_datos((l_destructor_t)p_libera, l);
}

/* ---------------------------------------------------------------- shear walls and columns at wall ends */

TEST_F(BordesMuro, MuroQueAcabaEnUnaPantalla)
{
    carga();
    muro(1, 1, 3, {0, 0}, {10, 0});
    muro_recto(2, 1, 3, {0, 5}, {10, 5});
    viga_t *enPantalla = NULL;
    for (uint16_t g = 1; g <= 3; g++) {
        pl_ = plantas[g];
        apoyo_t *s = g == 2 ? apoyo(APO_VIGA, 10, 0) : ap(g, 10, 0);
        viga_t *vi = viga_muro(g, 1, {ap(g, 0, 0), s});
        if (g != 2) continue;
        // Group 2 has a shear wall at the far end.
        pl_ = plantas[2];
        viga_t *pant = viga(VPIL_PANTALLA, 0.3, {s, ap(2, 10, 3)});
        pantalla_uni_t *p = (pantalla_uni_t *)mem_calloc(1, sizeof(pantalla_uni_t));
        p->nvigas = 1;
        p->vigas = (viga_t **)mem_calloc(1, sizeof(viga_t *));
        p->vigas[0] = pant;
        l_insertar_cola(p, plantas[2]->pantallas);
        enPantalla = vi;
    }
    uint16_t r = 9;
    std::string t = mensajes([&] { r = intm_viga_muro_en_pantalla(enPantalla, plantas[2], CIERTO); });
    EXPECT_EQ(r, 1);
    EXPECT_NE(t.find("No se puede introducir un muro que acabe en una pantalla: extremo (10.00, 0.00) del grupo 2."),
              std::string::npos)
        << t;
    t = mensajes([&] { r = intm_viga_muro_en_pantalla(enPantalla, plantas[2], FALSO); });
    EXPECT_NE(t.find("Hay un muro que acaba en una pantalla: extremo (10.00, 0.00) del grupo 2."), std::string::npos)
        << t;
    EXPECT_EQ(mensajes([&] {
                  r = intm_viga_muro_en_pantalla((viga_t *)l_cabeza(plantas[1]->vigas), plantas[1], CIERTO);
              }),
              "");
    EXPECT_EQ(r, 0);
    // The full check tells it once for the wall, nothing for the other one.
    t = mensajes([&] { EXPECT_EQ(intm_comprueba_muros(&vdefObra, FALSO, NULL, NULL), 1); });
    EXPECT_EQ(cuenta(t, "Hay un muro que acaba en una pantalla"), 1) << t;
    EXPECT_EQ(cuenta(t, "(10.00, 5.00)"), 0) << t;
}

// A wall end at a column in one group and at a free point in the next:
// inside the column's projection it is the same end, outside it moved.
TEST_F(BordesMuro, ExtremosEnPilarDentroDeLaComprobacion)
{
    carga();
    auto pil = linea(10, 0, 3, 5, 0.4);
    struct {
        uint16_t id;
        double y, libre;
        bool desplazado;
    } casos[] = {{1, 0, 10.1, false}, {2, 0, 10.5, true}};
    for (auto &c : casos) {
        muro(c.id, 3, 4, {0, c.y}, {10, c.y});
        viga_muro(3, c.id, {ap(3, 0, c.y), en_pilar(3, pil[3], 10, c.y)});
        viga_muro(4, c.id, {ap(4, 0, c.y), ap(4, c.libre, c.y)});
    }
    for (auto &c : casos) {
        SCOPED_TRACE(c.id);
        muro_t *m = mur_busca_muro(c.id, obra_muros(&vdefObra));
        std::string t = mensajes([&] { EXPECT_EQ(intm_muro_desplazado(m, &vdefObra, NULL, NULL, FALSO, NULL), c.desplazado ? 1 : 0); });
        EXPECT_EQ(cuenta(t, "tiene los extremos desplazados"), c.desplazado ? 1 : 0) << t;
        if (c.desplazado) {
            EXPECT_NE(t.find("El muro (0.00, 0.00) - (10.50, 0.00) del grupo 4 tiene los extremos desplazados respecto "
                             "a (0.00, 0.00) - (10.00, 0.00)."),
                      std::string::npos)
                << t;
        }
    }
    // The full check tells the moved wall only; the two walls share one
    // column line, not two, so nothing is said of that.
    std::string t = mensajes([&] { EXPECT_EQ(intm_comprueba_muros(&vdefObra, FALSO, NULL, NULL), 1); });
    EXPECT_EQ(cuenta(t, "tiene los extremos desplazados"), 1) << t;
    EXPECT_EQ(cuenta(t, "entre los mismos elementos lineales"), 0) << t;
}
