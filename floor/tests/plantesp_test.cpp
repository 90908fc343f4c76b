// Tests of the floor-group selector: the two modes, reloading, the
// foundation group, groups out of range and the group-name texts.
#include "plantesp.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "defectos.h"
#include "fichplan.h"
#include "leeplant.h"
#include "obranom.h"
#include "progvar.h"
#include "prueba_ficheros_obra.h"
#include "prueba_informes.h"
#include "vdefobra.h"
#include "velkspy.h"

namespace {

std::vector<uint16_t> g_leidos;   // the groups whose file was read, in order
uint16_t g_pasarEn = 0xFFFF;      // the load of this group asks for the column-entry mode

// Stands in for the floor loader: it notes the group number, then hands every argument on to
// lpl_lee_planta and returns its result unchanged, so the tests still work on floors really read
// from the files.
planta_uni_t *lector_que_cuenta(lista_t *pilares, lista_t *pantallas, lista_t *vigasPantallas, FILE *f,
                                lista_t **porRehacer, uint16_t o, uint16_t d, lista_t *pn, lista_t *vn, BOOL copia,
                                int16_t *rehacer, fpl_info2_t i2, fpl_fin_mensaje_t fin, progreso_t *prg)
{
    g_leidos.push_back(o);
    // Raised before the real load, so the selector finds the flag set when this load returns. With
    // g_pasarEn at 0xFFFF no group of these tests matches and the flag stays as it was.
    if (o == g_pasarEn) pasarAEntradaPilares = 1;
    return lpl_lee_planta(pilares, pantallas, vigasPantallas, f, porRehacer, o, d, pn, vn, copia, rehacer, i2, fin,
                          prg);
}

class Selector : public PruebaFicherosObra {
protected:
    // The order matters: LOSAS_CIM is cleared before def_lee_defectos reads the defaults, and the
    // counting reader goes in last, so g_leidos holds only loads made after the setup.
    void SetUp() override
    {
        PruebaFicherosObra::SetUp();
        unsetenv("LOSAS_CIM");
        def_inicializa();
        def_lee_defectos();
        g_leidos.clear();
        g_pasarEn = 0xFFFF;
        pasarAEntradaPilares = 0;
        ASSERT_TRUE(vdef_crea_ficheros_grupos());
        fpl_asigna_lector(lector_que_cuenta);
    }
    void TearDown() override
    {
        // The selector is ended first, while the defaults and the fixture's job are still in
        // place.
        ple_termina();
        fpl_asigna_lector(NULL);
        pasarAEntradaPilares = 0;
        unsetenv("LOSAS_CIM");
        def_libera();
        PruebaFicherosObra::TearDown();
    }
    // Saves for group ngr a floor with n beams.
    void graba_con_vigas(uint16_t ngr, int n)
    {
        // The beams are stacked at y = 0, 1, 2..., each from x = 0 to x = 4, so their number is
        // what tells one saved floor from another. The ASSERT at the end leaves only this helper;
        // the calling test goes on.
        planta_uni_t *p = planta();
        p->nGrupo = ngr;
        for (int i = 0; i < n; i++) viga(VPLANA, 0.3, {apoyo(APO_NADA, 0, i), apoyo(APO_NADA, 4, i)});
        ASSERT_TRUE(fpl_graba_planta(ngr, p));
    }
};

TEST_F(Selector, VariosGruposLeeTodosUnaVez)
{
    graba_con_vigas(2, 2);
    ple_inicia_modo(PLANTESP_PERMITIR_VARIOS_GRUPOS);
    planta_uni_t *p2 = ple_grupo_numero(2);
    ASSERT_NE(p2, nullptr);
    // The first request loads all the groups from 0 upwards, although only group 2 was asked for.
    EXPECT_THAT(g_leidos, ::testing::ElementsAre(0, 1, 2));
    EXPECT_EQ(l_longitud(pl_vigas(p2)), 2);
    EXPECT_EQ(pl_nGrupo_planta(p2), 2);
    EXPECT_STREQ(refBaseActual, p2->refBaseBrochal);
    EXPECT_EQ(vdefLectPlanta, 0);

    // Switching groups reads nothing.
    g_leidos.clear();
    EXPECT_EQ(ple_grupo_numero(2), p2);
    EXPECT_NE(ple_grupo_numero(0), nullptr);
    EXPECT_EQ(ple_grupo_numero_bas(1), ple_grupo_numero(1));
    EXPECT_THAT(g_leidos, ::testing::IsEmpty());
    EXPECT_FALSE(ple_hay_cimentacion());
}

TEST_F(Selector, RecargaDescartaLosCambios)
{
    graba_con_vigas(1, 1);
    ple_inicia_modo(PLANTESP_PERMITIR_VARIOS_GRUPOS);
    planta_uni_t *p = ple_grupo_numero(1);
    // viga() adds to the floor in pl_, so the extra beam goes into the held floor only; the file
    // keeps its single beam.
    pl_ = p;
    viga(VPLANA, 0.3, {apoyo(APO_NADA, 0, 9), apoyo(APO_NADA, 4, 9)});
    pl_asigna_hayCambios(p, 1);
    g_leidos.clear();
    planta_uni_t *r = ple_recarga_grupo(1);
    ASSERT_NE(r, nullptr);
    EXPECT_THAT(g_leidos, ::testing::ElementsAre(1));
    // One beam is the saved one. Two would mean that the beam added in memory had survived the
    // reload, in spite of the change mark.
    EXPECT_EQ(l_longitud(pl_vigas(r)), 1);
    EXPECT_EQ(ple_grupo_numero_bas(1), r);

    // A group dropped is read again on its next request, alone.
    g_leidos.clear();
    ple_borra_grupo(2);
    // In this mode the _bas call only looks up what is held: it gives NULL for the dropped group,
    // and the read comes with ple_grupo_numero.
    EXPECT_EQ(ple_grupo_numero_bas(2), nullptr);
    EXPECT_NE(ple_grupo_numero(2), nullptr);
    EXPECT_THAT(g_leidos, ::testing::ElementsAre(2));
}

TEST_F(Selector, SinGrupoDeCimentacionConLosasCim)
{
    setenv("LOSAS_CIM", "1", 1);
    // SetUp read the defaults with LOSAS_CIM unset, so they must be read again for the variable to
    // count.
    def_lee_defectos();
    ple_inicia_modo(PLANTESP_PERMITIR_VARIOS_GRUPOS);
    ASSERT_NE(ple_grupo_numero(1), nullptr);
    EXPECT_THAT(g_leidos, ::testing::ElementsAre(1, 2));
    EXPECT_EQ(ple_grupo_numero_bas(0), nullptr);
}

TEST_F(Selector, UnaCargaQuePasaAPilaresDetieneLaLectura)
{
    g_pasarEn = 1;
    ple_inicia_modo(PLANTESP_PERMITIR_VARIOS_GRUPOS);
    // No group has been loaded yet, so the lookup reports the failed condition instead of starting
    // a load.
    std::vector<std::string> cajas = prueba_informes([] { ple_grupo_numero_bas(0); });
    EXPECT_THAT(cajas, ::testing::ElementsAre(Informe("s_pleGrupos && ng >= 0 && ng <= obNgr")));
    EXPECT_THAT(g_leidos, ::testing::IsEmpty());   // never reads
    ple_grupo_numero(1);
    // The load starts at group 0, and the flag rises during group 1; group 2 is therefore left
    // unread and has no floor.
    EXPECT_THAT(g_leidos, ::testing::ElementsAre(0, 1));
    EXPECT_EQ(ple_grupo_numero_bas(2), nullptr);
}

TEST_F(Selector, UnSoloGrupoDaUnaPlantaNuevaCadaVez)
{
    ple_inicia_modo(PLANTESP_PERMITIR_SOLO_UN_GRUPO);
    planta_uni_t *a = ple_grupo_numero(1);
    planta_uni_t *b = ple_grupo_numero_bas(1);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    // Here the _bas call reads too: each call goes to the file and gives a separate floor, which
    // the test has to free itself.
    EXPECT_THAT(g_leidos, ::testing::ElementsAre(1, 1));
    pl_borra(a);
    pl_borra(b);
}

TEST_F(Selector, GrupoFueraDeRangoDaNull)
{
    ple_inicia_modo(PLANTESP_PERMITIR_VARIOS_GRUPOS);
    // Loads the groups first, so the reports below can only come from the number: the groups run
    // from 0 to 2, and 3 is the first one outside.
    ple_grupo_numero(0);
    // Non-null start values show that the NULLs checked below were really returned by the calls.
    planta_uni_t *r = (planta_uni_t *)1, *s = (planta_uni_t *)1;
    std::vector<std::string> cajas = prueba_informes([&] {
        r = ple_grupo_numero(3);
        s = ple_grupo_numero_bas(300);
        ple_asigna_grupo(NULL, 3);
    });
    EXPECT_EQ(r, nullptr);
    EXPECT_EQ(s, nullptr);
    EXPECT_THAT(cajas, ::testing::ElementsAre(Informe("ng >= 0 && ng <= obNgr"),
                                              Informe("s_pleGrupos && ng >= 0 && ng <= obNgr"),
                                              Informe("s_pleGrupos && ng >= 0 && ng <= obNgr")));
}

TEST_F(Selector, BaseDeReferenciasLargaSeCopiaCortada)
{
    ple_inicia_modo(PLANTESP_PERMITIR_VARIOS_GRUPOS);
    planta_uni_t *p = ple_grupo_numero(1);
    memcpy(p->refBaseBrochal, "ABCD", 4);   // no terminator
    std::vector<std::string> cajas = prueba_informes([] { ple_grupo_numero(1); });
    EXPECT_THAT(cajas, ::testing::ElementsAre(Informe("strlen(pl->refBaseBrochal) < 4")));
    // The copy keeps three characters and its own terminator.
    EXPECT_STREQ(refBaseActual, "ABC");
    // Three bytes take in the terminator, so the held floor has a well-formed text again before
    // TearDown.
    memcpy(p->refBaseBrochal, "B0", 3);
}

TEST_F(Selector, ModoUnaSolaVez)
{
    ple_inicia_modo(PLANTESP_PERMITIR_SOLO_UN_GRUPO);
    std::vector<std::string> cajas =
        prueba_informes([] { ple_inicia_modo(PLANTESP_PERMITIR_VARIOS_GRUPOS); });
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_EQ(ple_modo(), PLANTESP_PERMITIR_VARIOS_GRUPOS);   // set even so
}

TEST_F(Selector, TextoDeGruposConTipoDePanyo)
{
    ple_inicia_modo(PLANTESP_PERMITIR_VARIOS_GRUPOS);
    ple_grupo_numero(0);
    // Both groups need a beam, because the panels added later take a span of the first beam as
    // their border.
    for (uint16_t g : {1, 2}) {
        pl_ = ple_grupo_numero(g);
        viga(VPLANA, 0.3, {apoyo(APO_NADA, 0, 0), apoyo(APO_NADA, 4, 0)});
    }
    // Starts non-null, to show that a search without a match sets the text to NULL.
    char *texto = (char *)"x";
    EXPECT_FALSE(ple_primer_grupo_con_tipo_panyo(&vdefObra, PANYO_LOSA, &texto));
    EXPECT_EQ(texto, nullptr);

    pl_ = ple_grupo_numero(2);
    panyo(PANYO_LOSA, {{((viga_t *)l_cabeza(pl_->vigas))->trozos_viga[0], LADO_TRV_IZQ}});
    char *nombre2 = obra_nombre_grupo_o_cimentacion(&vdefObra, 2);
    EXPECT_TRUE(ple_primer_grupo_con_tipo_panyo(&vdefObra, PANYO_LOSA, &texto));
    EXPECT_EQ(prueba_toma(texto), std::string("Grupo: ") + nombre2);
    EXPECT_TRUE(ple_primer_grupo_con_tipo_panyo(&vdefObra, PANYO_LOSA, NULL));
    EXPECT_TRUE(ple_grupo_tiene_tipo_panyo(2, PANYO_LOSA));
    EXPECT_FALSE(ple_grupo_tiene_tipo_panyo(1, PANYO_LOSA));

    pl_ = ple_grupo_numero(1);
    panyo(PANYO_LOSA, {{((viga_t *)l_cabeza(pl_->vigas))->trozos_viga[0], LADO_TRV_IZQ}});
    char *nombre1 = obra_nombre_grupo_o_cimentacion(&vdefObra, 1);
    EXPECT_TRUE(ple_primer_grupo_con_tipo_panyo(&vdefObra, PANYO_LOSA, &texto));
    // Group 2 got its panel first, yet group 1 is named first: the text follows the group numbers.
    // The second name also turns "Grupo" into "Grupos".
    EXPECT_EQ(prueba_toma(texto), std::string("Grupos: ") + nombre1 + ", " + nombre2);
    cad_libera(nombre1);
    cad_libera(nombre2);

    // The beams of the held floors, named the same way.
    EXPECT_TRUE(vdef_grupos_con_vigas(&vdefObra, NULL));
    EXPECT_TRUE(vdef_grupos_con_vigas(&vdefObra, &texto));
    EXPECT_THAT(prueba_toma(texto), ::testing::StartsWith("Grupos: "));
}

TEST_F(Selector, GruposSinVigas)
{
    ple_inicia_modo(PLANTESP_PERMITIR_VARIOS_GRUPOS);
    ple_grupo_numero(0);
    char *texto = (char *)"x";
    EXPECT_FALSE(vdef_grupos_con_vigas(&vdefObra, &texto));
    EXPECT_EQ(texto, nullptr);
}

TEST_F(Selector, TextoDeNombresCortadoA243)
{
    struct Caso {
        std::vector<std::string> nombres;
        std::string esperado;
    };
    const std::string diez(10, 'n'), ciento(120, 'c');
    std::string veinte;   // 22 names of 10: 10 + 21 * 12 = 262 > 243
    std::vector<std::string> muchos(22, diez);
    for (int i = 0; i < 20; i++) veinte += (i ? ", " : "") + diez;   // 10 + 19 * 12 = 238
    // The limit of 243 counts names and separators, not the heading or the dots. Twenty names of
    // 10 take 238 and one more would make 250, so the text stops there. Two names of 120 take 120
    // + 2 + 120 = 242 and fit, but ", x" would make 245 and is dropped.
    const Caso casos[] = {
        {{}, ""},
        {{"A"}, "Grupo: A"},
        {{"A", "B"}, "Grupos: A, B"},
        {muchos, "Grupos: " + veinte + "..."},
        {{ciento, ciento, "x"}, "Grupos: " + ciento + ", " + ciento + "..."},
    };
    for (const Caso &c : casos) {
        lista_t *l = l_crear();
        // The list holds pointers into the strings of the case, so it must not outlive them.
        for (const std::string &n : c.nombres) l_insertar_cola((void *)n.c_str(), l);
        char *t = ple_texto_grupos(l);
        l_destruir(l);
        // An empty list gives NULL, not an empty text, so this case is checked apart.
        if (c.esperado.empty()) {
            EXPECT_EQ(t, nullptr);
            continue;
        }
        EXPECT_EQ(prueba_toma(t), c.esperado) << c.nombres.size();
    }
}

}  // namespace
